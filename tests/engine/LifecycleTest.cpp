#include <gtest/gtest.h>

#include "EngineTestSupport.h"

using engine::GameObject;
using Log = std::vector<std::string>;

namespace {

struct LifecycleCase {
    const char* name;
    void (*act)(engine::World&);
    Log expected;
};

void ActiveObject(engine::World& world) {
    GameObject::Create("a")->AddComponent<Recorder>();
    Recorder::log().push_back("--frame 1");
    world.Step();
}

void InactiveThenActivated(engine::World& world) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    Recorder::log().push_back("--frame 1");
    world.Step();
    go->SetActive(true);
    Recorder::log().push_back("--frame 2");
    world.Step();
}

void DisabledThenEnabled(engine::World& world) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    r->SetEnabled(false);
    Recorder::log().push_back("--frame 1");
    world.Step();
    r->SetEnabled(true);
    Recorder::log().push_back("--frame 2");
    world.Step();
}

void DestroyedInFrame(engine::World& world) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    world.Step();
    Recorder::log().push_back("--destroy");
    engine::Destroy(go);
    Recorder::log().push_back("--frame 2");
    world.Step();
}

void ParentDeactivated(engine::World& world) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", &parent->transform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    world.Step();
    Recorder::log().push_back("--deactivate");
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

// An object activated while frame N runs is started and stepped from frame N + 1.
struct Activator : engine::Behaviour {
    engine::Ref<GameObject> target;
    void Update() override {
        if (target && !target->activeSelf()) {
            Recorder::log().push_back("activate");
            target->SetActive(true);
        }
    }
};

void ActivatedDuringUpdate(engine::World& world) {
    GameObject* b = GameObject::Create("b");
    b->SetActive(false);
    b->AddComponent<Recorder>();
    GameObject::Create("a")->AddComponent<Activator>()->target = b;
    Recorder::log().push_back("--frame 1");
    world.Step();
    Recorder::log().push_back("--frame 2");
    world.Step();
}

const LifecycleCase kCases[] = {
    {"active object", ActiveObject,
     {"a.Awake", "a.OnEnable", "--frame 1", "a.Start", "a.Update", "a.LateUpdate"}},
    {"inactive, activated later", InactiveThenActivated,
     {"--frame 1", "a.Awake", "a.OnEnable", "--frame 2", "a.Start", "a.Update", "a.LateUpdate"}},
    {"disabled, enabled later", DisabledThenEnabled,
     {"a.Awake", "a.OnEnable", "a.OnDisable", "--frame 1", "a.OnEnable", "--frame 2", "a.Start", "a.Update",
      "a.LateUpdate"}},
    {"destroyed at the end of the frame", DestroyedInFrame,
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "--destroy", "--frame 2", "a.Update",
      "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
    {"parent deactivated", ParentDeactivated,
     {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "p.Start", "c.Start", "p.Update", "c.Update",
      "p.LateUpdate", "c.LateUpdate", "--deactivate", "p.OnDisable", "c.OnDisable"}},
    {"activated during a frame step", ActivatedDuringUpdate,
     {"--frame 1", "activate", "b.Awake", "b.OnEnable", "--frame 2", "b.Start", "b.Update", "b.LateUpdate"}},
};

}  // namespace

TEST(Lifecycle, CallOrder) {
    for (const LifecycleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Recorder::log().clear();
        {
            engine::World world(TestWorldOptions());
            c.act(world);
            // Anything the world's teardown adds is not part of the case.
            Log seen = Recorder::log();
            EXPECT_EQ(seen, c.expected);
        }
    }
}

TEST(Lifecycle, DisabledComponentStillAwakesButIsNotStepped) {
    engine::World world(TestWorldOptions());
    Recorder::log().clear();
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->SetEnabled(false);
    go->SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(Recorder::log(), Log{"a.Awake"});
}

namespace {
// Destroys its own object in its creation step, as a rejected duplicate does.
struct SelfDestroyer : engine::Behaviour {
    static int awakes;
    void Awake() override {
        ++awakes;
        engine::DestroyImmediate(&gameObject());
    }
    void Start() override { ADD_FAILURE() << "a destroyed component must not start"; }
};
int SelfDestroyer::awakes = 0;
}  // namespace

TEST(Lifecycle, DestroyImmediateInsideCreationStep) {
    engine::World world(TestWorldOptions());
    Recorder::log().clear();
    GameObject* go = GameObject::Create("dup");
    engine::Ref<GameObject> ref = go;
    go->AddComponent<Recorder>();
    EXPECT_EQ(go->AddComponent<SelfDestroyer>(), nullptr);
    EXPECT_EQ(SelfDestroyer::awakes, 1);
    EXPECT_FALSE(ref);
    world.RunFrames(2);
    EXPECT_EQ(Recorder::log(), (Log{"dup.Awake", "dup.OnEnable", "dup.OnDisable", "dup.OnDestroy"}));
}
