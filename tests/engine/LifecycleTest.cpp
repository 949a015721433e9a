#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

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

// Records under its own label, for cases with several behaviours on one object.
struct Labeled : engine::Behaviour {
    std::string label;
    void Note(const char* hook) { Recorder::log().push_back(label + "." + hook); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Destroys its sibling component `victim` in its own OnDisable.
struct SiblingKiller : Labeled {
    engine::Ref<engine::Behaviour> victim;
    void OnDisable() override {
        Labeled::OnDisable();
        engine::DestroyImmediate(victim.get());
    }
};

void SiblingDestroyedInOnDisable(engine::World& world) {
    GameObject* go = GameObject::Create("a");
    auto* victim = go->AddComponent<Labeled>();
    victim->label = "victim";
    auto* killer = go->AddComponent<SiblingKiller>();
    killer->label = "killer";
    killer->victim = victim;
    go->AddComponent<Labeled>()->label = "next";
    world.Step();
    Recorder::log().push_back("--destroy");
    engine::DestroyImmediate(go);
}

// Destroys itself, and then its object, in its own OnDestroy.
struct DestroysSelfInOnDestroy : Labeled {
    void OnDestroy() override {
        Labeled::OnDestroy();
        engine::DestroyImmediate(this);
        engine::DestroyImmediate(&gameObject());
    }
};

void SelfDestroyInOnDestroy(engine::World& world) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    go->AddComponent<DestroysSelfInOnDestroy>()->label = "self";
    world.Step();
    Recorder::log().push_back("--destroy component");
    engine::DestroyImmediate(go->GetComponent<DestroysSelfInOnDestroy>());
}

// At quit it notes whether the application still plays and stores a preference.
struct QuitWriter : Labeled {
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnDestroy() override {
        Labeled::OnDestroy();
        if (engine::Application::isPlaying()) Note("playing");
        engine::PlayerPrefs::SetInt("written at quit", 7);
    }
};

void QuitDestroysWhileServicesRun(engine::World& world) {
    GameObject::Create("a")->AddComponent<QuitWriter>()->label = "w";
    world.Step();
    Recorder::log().push_back("--quit");
    world.Quit();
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
    {"a sibling destroyed in OnDisable", SiblingDestroyedInOnDisable,
     {"--destroy", "victim.OnDisable", "killer.OnDisable", "next.OnDisable", "victim.OnDestroy", "killer.OnDestroy",
      "next.OnDestroy"}},
    {"a self-destroy in OnDestroy", SelfDestroyInOnDestroy,
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "--destroy component", "self.OnDisable",
      "self.OnDestroy", "a.OnDisable", "a.OnDestroy"}},
    {"preferences written in OnDestroy at quit", QuitDestroysWhileServicesRun,
     {"--quit", "w.OnApplicationQuit", "w.OnDisable", "w.OnDestroy", "w.playing"}},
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
    SelfDestroyer::awakes = 0;
    GameObject* go = GameObject::Create("dup");
    engine::Ref<GameObject> ref = go;
    go->AddComponent<Recorder>();
    EXPECT_EQ(go->AddComponent<SelfDestroyer>(), nullptr);
    EXPECT_EQ(SelfDestroyer::awakes, 1);
    EXPECT_FALSE(ref);
    world.RunFrames(2);
    EXPECT_EQ(Recorder::log(), (Log{"dup.Awake", "dup.OnEnable", "dup.OnDisable", "dup.OnDestroy"}));
}

TEST(Lifecycle, PreferenceSetInOnDestroyAtQuitIsSaved) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("whisk-quit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::WorldOptions options = TestWorldOptions();
    options.services.dataFolder = folder;
    {
        engine::World world(options);
        GameObject::Create("a")->AddComponent<QuitWriter>();
        world.Quit();
    }
    {
        engine::World world(options);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("written at quit"), 7);
    }
    std::filesystem::remove_all(folder);
}

TEST(Lifecycle, EveryCallPassesTheOneDispatchPoint) {
    engine::World world(TestWorldOptions());
    std::vector<std::string> seen;
    world.SetLifecycleObserver([&](const engine::Behaviour& b, engine::LifecycleEvent e) {
        seen.push_back(b.gameObject().name() + "." + engine::LifecycleEventName(e));
    });
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Labeled>();
    world.Step();
    world.NotifyPause(true);
    engine::Destroy(go);
    world.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.OnApplicationPause",
                                              "a.OnDisable", "a.OnDestroy"}));
}

// While behaviours are made and destroyed by the hundred (objects and lone components, at once
// and at the end of a frame), an application event reaches each living one once, in the order
// they were made.
TEST(Lifecycle, AnApplicationEventReachesEachLivingBehaviourOnceInCreationOrder) {
    engine::World world(TestWorldOptions());
    Log living;
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create(std::to_string(i));
        auto* b = go->AddComponent<Labeled>();
        switch (i % 4) {
            case 0: living.push_back(go->name()); break;
            case 1: engine::DestroyImmediate(go); break;
            case 2: engine::DestroyImmediate(b); break;
            case 3: engine::Destroy(go); break;
        }
        if (i % 7 == 0) world.Step();
    }
    world.Step();
    Log paused;
    world.SetLifecycleObserver([&](const engine::Behaviour& b, engine::LifecycleEvent e) {
        if (e == engine::LifecycleEvent::OnApplicationPause) paused.push_back(b.gameObject().name());
    });
    world.NotifyPause(true);
    EXPECT_EQ(paused, living);
}

namespace {
struct Early : Recorder {
    static constexpr int UpdateOrder = -10;
};
struct Late : Recorder {
    static constexpr int UpdateOrder = 5;
};
}  // namespace

TEST(Lifecycle, UpdateOrderThenCreationOrder) {
    engine::World world(TestWorldOptions());
    GameObject::Create("late")->AddComponent<Late>();
    GameObject::Create("plain1")->AddComponent<Recorder>();
    GameObject::Create("early")->AddComponent<Early>();
    GameObject::Create("plain2")->AddComponent<Recorder>();
    world.Step();
    Recorder::log().clear();
    world.Step();
    EXPECT_EQ(Recorder::log(), (Log{"early.Update", "plain1.Update", "plain2.Update", "late.Update", "early.LateUpdate",
                                    "plain1.LateUpdate", "plain2.LateUpdate", "late.LateUpdate"}));
}

namespace {
// Switches its targets back on in its Update.
struct Reactivator : engine::Behaviour {
    std::vector<engine::Ref<GameObject>> targets;
    void Update() override {
        for (const engine::Ref<GameObject>& target : targets)
            if (target && !target->activeSelf()) target->SetActive(true);
    }
};

Log FrameSteps() {
    Log steps;
    for (const std::string& entry : Recorder::log())
        if (entry.ends_with(".Update") || entry.ends_with(".LateUpdate")) steps.push_back(entry);
    return steps;
}
}  // namespace

// The frame walks only behaviours enabled on an active object, yet one switched off for a whole
// frame and on again keeps its place, and one switched on during the walk is stepped in it
// exactly when it comes after the behaviour that switched it on.
TEST(Lifecycle, ABehaviourSwitchedOnAgainKeepsItsPlaceInTheFrame) {
    engine::World world(TestWorldOptions());
    GameObject* before = GameObject::Create("before");
    before->AddComponent<Recorder>();
    auto* switcher = GameObject::Create("switch")->AddComponent<Reactivator>();
    GameObject* after = GameObject::Create("after");
    after->AddComponent<Recorder>();
    world.Step();
    before->SetActive(false);
    after->SetActive(false);
    Recorder::log().clear();
    world.Step();
    EXPECT_EQ(FrameSteps(), Log{});
    switcher->targets = {before, after};
    Recorder::log().clear();
    world.Step();
    EXPECT_EQ(FrameSteps(), (Log{"after.Update", "before.LateUpdate", "after.LateUpdate"}));
    Recorder::log().clear();
    world.Step();
    EXPECT_EQ(FrameSteps(), (Log{"before.Update", "after.Update", "before.LateUpdate", "after.LateUpdate"}));
}

namespace {
// Notes its Update; in it, switches the stepping of `toSwitch`, deactivates `toDeactivate` and
// destroys `toDestroy` (an object or a component).
struct Sometimes : engine::Behaviour {
    static inline Log steps;
    Sometimes* toSwitch = nullptr;
    bool switchTo = false;
    GameObject* toDeactivate = nullptr;
    engine::Object* toDestroy = nullptr;
    int toMake = 0;
    void Busy(bool busy) { SetStepping(busy); }
    void Update() override {
        steps.push_back(gameObject().name());
        for (; toMake > 0; --toMake) GameObject::Create("made")->AddComponent<Sometimes>();
        if (toSwitch) toSwitch->Busy(switchTo);
        if (toDeactivate) toDeactivate->SetActive(false);
        if (toDestroy) engine::DestroyImmediate(toDestroy);
        toSwitch = nullptr;
        toDeactivate = nullptr;
        toDestroy = nullptr;
    }
};
}  // namespace

// A behaviour that stops stepping leaves the walk and comes back in its place; switched during
// the walk, it is stepped in that frame exactly when it comes after the one being stepped.
TEST(Lifecycle, ABehaviourOutOfTheWalkComesBackInItsPlace) {
    engine::World world(TestWorldOptions());
    Sometimes* a = GameObject::Create("a")->AddComponent<Sometimes>();
    Sometimes* b = GameObject::Create("b")->AddComponent<Sometimes>();
    Sometimes* c = GameObject::Create("c")->AddComponent<Sometimes>();
    const auto frame = [&] {
        Sometimes::steps.clear();
        world.Step();
        return Sometimes::steps;
    };
    EXPECT_EQ(frame(), (Log{"a", "b", "c"}));
    b->Busy(false);
    EXPECT_EQ(frame(), (Log{"a", "c"}));
    EXPECT_EQ(frame(), (Log{"a", "c"}));
    b->Busy(true);
    EXPECT_EQ(frame(), (Log{"a", "b", "c"}));
    struct Case {
        Sometimes* switcher;
        bool on;
        Log thatFrame, next;
    };
    const Case cases[] = {
        {a, true, {"a", "b", "c"}, {"a", "b", "c"}},  // back before its turn
        {c, true, {"a", "c"}, {"a", "b", "c"}},       // back after its turn: from the next frame
        {a, false, {"a", "c"}, {"a", "c"}},           // out before its turn: passed over
    };
    for (const Case& k : cases) {
        b->Busy(!k.on);
        frame();
        k.switcher->toSwitch = b;
        k.switcher->switchTo = k.on;
        EXPECT_EQ(frame(), k.thatFrame) << k.switcher->gameObject().name() << " " << k.on;
        EXPECT_EQ(frame(), k.next) << k.switcher->gameObject().name() << " " << k.on;
    }
    // An object deactivated in the walk before its turn is passed over, and comes back in place.
    b->Busy(true);
    a->toDeactivate = &c->gameObject();
    EXPECT_EQ(frame(), (Log{"a", "b"}));
    c->gameObject().SetActive(true);
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    EXPECT_EQ(frame(), (Log{"a", "b", "c"}));
    // One that joins the walk switches on one after it: that one joins too, in its place.
    b->Busy(false);
    c->Busy(false);
    EXPECT_EQ(frame(), (Log{"a"}));
    a->toSwitch = b;
    a->switchTo = true;
    b->toSwitch = c;
    b->switchTo = true;
    EXPECT_EQ(frame(), (Log{"a", "b", "c"}));
    // One destroyed in the walk before its turn is passed over, in that frame and after.
    a->toDestroy = &c->gameObject();
    EXPECT_EQ(frame(), (Log{"a", "b"}));
    EXPECT_EQ(frame(), (Log{"a", "b"}));
    // So is one whose component alone is destroyed.
    a->toDestroy = b;
    EXPECT_EQ(frame(), (Log{"a"}));
    EXPECT_EQ(frame(), (Log{"a"}));
}

// Behaviours made during the walk, many more than the walk held: the walk goes on to its end,
// and from the next frame they are stepped after the ones there.
TEST(Lifecycle, ManyBehavioursMadeDuringTheWalkJoinIt) {
    engine::World world(TestWorldOptions());
    Sometimes* a = GameObject::Create("a")->AddComponent<Sometimes>();
    GameObject::Create("b")->AddComponent<Sometimes>();
    const auto frame = [&] {
        Sometimes::steps.clear();
        world.Step();
        return Sometimes::steps;
    };
    EXPECT_EQ(frame(), (Log{"a", "b"}));
    a->toMake = 500;
    Log all{"a", "b"};
    all.insert(all.end(), 500, "made");
    EXPECT_EQ(frame(), (Log{"a", "b"}));
    EXPECT_EQ(frame(), all);
}

// In a walk long enough to be visited in parts, one switched on during the walk joins it exactly
// when it comes after the one that switched it on, wherever the two stand; so does a chain of
// them, each switching on the next.
TEST(Lifecycle, AJoinerIsSteppedInItsPlaceAnywhereInALongWalk) {
    engine::World world(TestWorldOptions());
    constexpr int kCount = 9;
    std::vector<Sometimes*> all;
    Log everyone;
    for (int i = 0; i < kCount; ++i) {
        all.push_back(GameObject::Create(std::to_string(i))->AddComponent<Sometimes>());
        everyone.push_back(std::to_string(i));
    }
    const auto frame = [&] {
        Sometimes::steps.clear();
        world.Step();
        return Sometimes::steps;
    };
    const auto without = [&](std::vector<int> left) {
        Log steps;
        for (int i = 0; i < kCount; ++i)
            if (std::find(left.begin(), left.end(), i) == left.end()) steps.push_back(std::to_string(i));
        return steps;
    };
    for (int switcher = 0; switcher < kCount; ++switcher)
        for (int target = 0; target < kCount; ++target) {
            if (target == switcher) continue;
            all[target]->Busy(false);
            EXPECT_EQ(frame(), without({target}));
            all[switcher]->toSwitch = all[target];
            all[switcher]->switchTo = true;
            EXPECT_EQ(frame(), target > switcher ? everyone : without({target})) << switcher << " on " << target;
            EXPECT_EQ(frame(), everyone) << switcher << " on " << target;
        }
    const int chains[][3] = {{0, 1, 2}, {0, 5, 8}, {3, 4, 5}, {4, 6, 7}, {6, 7, 8}, {2, 8, 6}};
    for (const auto& chain : chains) {
        all[chain[1]]->Busy(false);
        all[chain[2]]->Busy(false);
        frame();
        all[chain[0]]->toSwitch = all[chain[1]];
        all[chain[0]]->switchTo = true;
        all[chain[1]]->toSwitch = all[chain[2]];
        all[chain[1]]->switchTo = true;
        // The last one joins only when it comes after the one before it.
        EXPECT_EQ(frame(), chain[2] > chain[1] ? everyone : without({chain[2]})) << chain[0] << chain[1] << chain[2];
        EXPECT_EQ(frame(), everyone);
    }
}

// However many leave the walk in one frame (by stepping no more, being disabled or their object
// deactivated), the next frames step exactly the others, and those that come back step in their
// places; one listed and gone again within a frame is not stepped, nor stepped twice later.
TEST(Lifecycle, ManyLeavingTheWalkInOneFrameLeaveExactlyThose) {
    engine::World world(TestWorldOptions());
    constexpr int kCount = 14;
    std::vector<Sometimes*> all;
    for (int i = 0; i < kCount; ++i) all.push_back(GameObject::Create(std::to_string(i))->AddComponent<Sometimes>());
    const auto frame = [&] {
        Sometimes::steps.clear();
        world.Step();
        return Sometimes::steps;
    };
    const auto stepping = [&](const std::vector<int>& left) {
        Log steps;
        for (int i = 0; i < kCount; ++i)
            if (std::find(left.begin(), left.end(), i) == left.end()) steps.push_back(std::to_string(i));
        return steps;
    };
    const std::vector<int> cases[] = {{5}, {0, 13}, {2, 3, 4}, {1, 3, 5, 7, 9, 11, 13, 0, 2, 4}, {}};
    for (const std::vector<int>& left : cases) {
        for (size_t k = 0; k < left.size(); ++k) {
            Sometimes* b = all[left[k]];
            if (k % 3 == 0) b->Busy(false);
            else if (k % 3 == 1) b->SetEnabled(false);
            else b->gameObject().SetActive(false);
        }
        EXPECT_EQ(frame(), stepping(left)) << left.size() << " left";
        EXPECT_EQ(frame(), stepping(left)) << left.size() << " left";
        for (int i : left) {
            all[i]->Busy(true);
            all[i]->SetEnabled(true);
            all[i]->gameObject().SetActive(true);
        }
        EXPECT_EQ(frame(), stepping({})) << left.size() << " back";
    }
    // Listed again in a frame after its turn and out again in the same frame.
    all[3]->Busy(false);
    frame();
    all[7]->toSwitch = all[3];
    all[7]->switchTo = true;
    all[9]->toSwitch = all[3];
    all[9]->switchTo = false;
    EXPECT_EQ(frame(), stepping({3}));
    EXPECT_EQ(frame(), stepping({3}));
    all[3]->Busy(true);
    EXPECT_EQ(frame(), stepping({}));
}

namespace {
// A type whose Update and LateUpdate a derived type overrides or inherits.
struct StepBase : engine::Behaviour {
    static inline Log steps;
    void Update() override { steps.push_back(gameObject().name() + ".base"); }
    void LateUpdate() override { steps.push_back(gameObject().name() + ".base late"); }
};
WHISK_TEST_COMPONENT(StepBase, engine::Behaviour);
struct StepOverriding : StepBase {
    void Update() override { steps.push_back(gameObject().name() + ".overriding"); }
};
WHISK_TEST_COMPONENT(StepOverriding, StepBase);
struct StepInheriting : StepBase {};
WHISK_TEST_COMPONENT(StepInheriting, StepBase);
}  // namespace

// The walk steps each behaviour by its own type's Update and LateUpdate, inherited or
// overridden, however it was made: added by type, by registered name, or as a copy.
TEST(Lifecycle, TheWalkCallsEachBehavioursOwnFrameHooks) {
    engine::World world(TestWorldOptions());
    GameObject::Create("a")->AddComponent<StepOverriding>();
    GameObject::Create("b")->AddComponent<StepInheriting>();
    GameObject* byName = GameObject::Create("c");
    byName->AddComponent(*engine::TypeRegistry::Find("StepOverriding"));
    GameObject* copy = engine::Instantiate(byName);
    copy->SetName("d");
    StepBase::steps.clear();
    world.Step();
    EXPECT_EQ(StepBase::steps, (Log{"a.overriding", "b.base", "c.overriding", "d.overriding", "a.base late", "b.base late",
                                    "c.base late", "d.base late"}));
}
