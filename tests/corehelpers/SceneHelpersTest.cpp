/*
 * Runs the scene helpers against a real engine world: coroutine slots, null-tolerant activation, a
 * real-time timer, tree searches, instantiation and animation playback. Each test creates its
 * World first, builds objects in it and moves time on with Step(). A routine runs up to its first
 * wait inside the call that starts it, so some results are there before any step. Host, EventSink
 * and Player are small components that record calls or carry routines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/IgnoreTimeScaleTimer.h"
#include "core/helpers/UtilCoroutine.h"
#include "core/helpers/Utility.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Methods.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Time.h"
#include "support/TestComponent.h"
#include "platform/engine/World.h"

using engine::GameObject;
using engine::Routine;
using engine::Transform;

namespace {

// Records what its routines and SetActive calls do, so that tests can compare the exact sequence.
struct Host : MonoBehaviourObject {
    std::vector<std::string> steps;
    engine::Coroutine slot;
    int setActiveCalls = 0;

    // An endless routine that logs once per frame until it is stopped. The tag is taken by value
    // so that the routine's frame owns it; a reference to the caller's temporary would dangle
    // after the first wait.
    Routine Count(std::string tag) {
        for (int i = 0;; ++i) {
            steps.push_back(tag + std::to_string(i));
            co_await engine::NextFrame();
        }
    }
    // Counts calls to prove that a helper goes through this override and not straight to the game
    // object.
    void SetActive(bool state) override {
        ++setActiveCalls;
        MonoBehaviourObject::SetActive(state);
    }
};

// Starting a routine in an occupied slot stops the one already there. "a0" is logged at the start
// and "a1" by the step; then "b" takes over, and no "a2" may follow.
TEST(UtilCoroutineTest, ASlotKeepsOneRoutine) {
    engine::World world;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    UtilCoroutine::PlayCoroutine(host->slot, host->Count("a"), *host);
    world.Step();
    UtilCoroutine::PlayCoroutine(host->slot, host->Count("b"), *host);  // stops "a"
    world.Step();
    EXPECT_EQ(host->steps, (std::vector<std::string>{"a0", "a1", "b0", "b1"}));
    UtilCoroutine::ClearCoroutine(host->slot, *host);
    EXPECT_FALSE(host->slot);
    world.Step();
    EXPECT_EQ(host->steps.size(), 4u);
    UtilCoroutine::ClearCoroutine(host->slot, *host);  // an empty slot: nothing
}

// Deactivating the object ends "a" for good: it doesn't go on after reactivation. The refused "b"
// never logs, not even its first entry.
TEST(UtilCoroutineTest, AnInactiveHostStopsTheOldRoutineAndStartsNothing) {
    engine::World world;
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
    UtilCoroutine::PlayCoroutine(host->slot, host->Count("a"), *host);
    const engine::Coroutine before = host->slot;
    go->SetActive(false);
    UtilCoroutine::PlayCoroutine(host->slot, host->Count("b"), *host);
    EXPECT_EQ(host->slot.id, before.id);  // the stopped routine stays in the slot
    go->SetActive(true);
    world.Step();
    EXPECT_EQ(host->steps, std::vector<std::string>{"a0"});

    // The Value variants hand the new slot content back as a result, an empty one after clearing,
    // so the caller has to store it.
    const engine::Coroutine started = UtilCoroutine::PlayCoroutineValue(host->slot, host->Count("c"), *host);
    EXPECT_TRUE(started);
    EXPECT_FALSE(UtilCoroutine::ClearCoroutineValue(started, *host));
    world.Step();
    EXPECT_EQ(host->steps, (std::vector<std::string>{"a0", "c0"}));
}

TEST(GameObjectUtilityTest, MissingAndDestroyedTargetsAreSkipped) {
    engine::World world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    Host* host = child->AddComponent<Host>();
    // The child is now inactive in the hierarchy while its own flag stays true; the helpers read
    // that flag.
    parent->SetActive(false);
    EXPECT_TRUE(GameObjectUtility::IsSafeActive(child));  // its own flag
    EXPECT_TRUE(GameObjectUtility::IsSafeActvie(&child->transform()));
    EXPECT_TRUE(GameObjectUtility::IsSafeActive(host));
    // The cast picks the overload, as a bare nullptr could match several.
    EXPECT_FALSE(GameObjectUtility::IsSafeActive(static_cast<GameObject*>(nullptr)));

    GameObjectUtility::SafeSetActive(&child->transform(), false);
    EXPECT_FALSE(child->activeSelf());
    GameObjectUtility::SafeSetActive(host, true);  // through the virtual SetActive
    EXPECT_EQ(host->setActiveCalls, 1);
    EXPECT_TRUE(child->activeSelf());

    // The Ref outlives its object and must then be treated like a null pointer.
    const engine::Ref<GameObject> kept = child;
    engine::DestroyImmediate(child);
    EXPECT_FALSE(GameObjectUtility::IsSafeActive(kept));
    // No expectation follows: the point is that these calls return without touching an object.
    GameObjectUtility::SafeSetActive(kept, true);
    GameObjectUtility::SafeSetActive(static_cast<engine::Component*>(nullptr), true);
}

// The timer must run on real time, so the time scale is set to 0 while it plays. Six steps of 1/60
// s make 0.1 s.
TEST(IgnoreTimeScaleTimerTest, CountsRealTimeAndSkipsPauses) {
    engine::World world;
    auto* timer = GameObject::Create("timer")->AddComponent<IgnoreTimeScaleTimer>();
    EXPECT_EQ(timer->time(), 0.0f);
    EXPECT_FALSE(timer->IsPlaying());
    world.Step();
    timer->Play();
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 6; ++i) world.Step();
    EXPECT_NEAR(timer->time(), 0.1f, 1e-4f);
    timer->Pause();
    for (int i = 0; i < 6; ++i) world.Step();
    timer->Resume();
    // The six paused frames must not be added on resuming; they would double the time to 0.2.
    EXPECT_NEAR(timer->time(), 0.1f, 1e-4f);
    world.Step();
    timer->Resume();  // not paused any more: nothing
    EXPECT_NEAR(timer->time(), 0.1f + engine::Time::FrameStep, 1e-4f);
    timer->Stop();
    EXPECT_FALSE(timer->IsPlaying());
}

// The tree is Cat with the children Body and Tail, and cat_head_01 below Body. Tail is inactive to
// show that the searches don't skip inactive objects.
TEST(SceneSearchTest, FindChildByNameAndTreeWalks) {
    engine::World world;
    GameObject* root = GameObject::Create("Cat");
    GameObject* body = GameObject::Create("Body", &root->transform());
    GameObject* head = GameObject::Create("cat_head_01", &body->transform());
    GameObject* tail = GameObject::Create("Tail", &root->transform());
    tail->SetActive(false);
    using SC = Utility::StringConverts;
    using CMP = Utility::StringCompares;
    Transform* r = &root->transform();
    // An empty name returns the start itself.
    EXPECT_EQ(Utility::FindChildByName(r, ""), r);
    // Both sides are lowered before comparing, so "Head" is found inside "cat_head_01".
    EXPECT_EQ(Utility::FindChildByName(r, "Head", SC::Lower, CMP::Contains), &head->transform());
    EXPECT_EQ(Utility::FindChildByName(r, "Tail"), &tail->transform());
    EXPECT_EQ(Utility::FindChildByName(r, "Cat"), nullptr);  // never the start itself
    EXPECT_EQ(Utility::FindChildByNameRecursive(r, "Cat"), r);
    EXPECT_EQ(Utility::FindChildByName(r, "Missing"), nullptr);
    EXPECT_EQ(Utility::FindRootTransform(&head->transform()), r);
    EXPECT_EQ(Utility::Traverse(r).size(), 4u);
    // The walk is depth first: Cat, Body, cat_head_01, Tail. Breadth first would put Tail at index
    // 2.
    EXPECT_EQ(Utility::Traverse(r)[2], &head->transform());

    Host* host = root->AddComponent<Host>();
    // The search climbs from the head through Body to the root.
    EXPECT_EQ(Utility::FindInParents<Host>(head), host);
    EXPECT_EQ(Utility::FindInParents<Host>(nullptr), nullptr);
    tail->AddComponent<Host>();
    std::vector<Host*> hosts;
    Utility::GetAllComponents(hosts, root);
    EXPECT_EQ(hosts.size(), 2u);
    EXPECT_EQ(Utility::FindCompomentAll<Host>().size(), 2u);
}

// A panel made from a template starts inactive, so its caller has to show it, whereas a copy made
// from an object comes out active even when its source is not.
TEST(SceneObjectsTest, InstantiateFromTemplatesAndObjects) {
    engine::World world;
    GameObject* ui = GameObject::Create("UI");
    GameObject* panel = Utility::InstantiatePanel("FX/VFX_Sparkle", &ui->transform(), {1, 2, 0});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->transform().parent(), &ui->transform());
    EXPECT_EQ(panel->transform().localPosition(), (engine::Vector3{1, 2, 0}));
    // Must exist before the failing call in order to catch its log entry.
    engine::LogCapture log;
    EXPECT_EQ(Utility::InstantiatePanel("FX/NoSuchTemplate", nullptr, {}), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "FX/NoSuchTemplate"));

    Transform* copy = Utility::InstantiateGameObject(&panel->transform(), &ui->transform(), {3, 0, 0});
    ASSERT_NE(copy, &panel->transform());
    EXPECT_TRUE(copy->gameObject().activeSelf());
    EXPECT_EQ(copy->localPosition(), (engine::Vector3{3, 0, 0}));
    EXPECT_EQ(Utility::InstantiateGameObject(nullptr, nullptr, {}), nullptr);

    Host* made = Utility::EditmodeCreateGameObject<Host>("Host");
    EXPECT_EQ(made->gameObject().name(), "Editmode_Host");
}

// Methods() lists Hit by name, which lets a clip event that holds just the text "Hit" reach it.
struct EventSink : engine::Behaviour {
    int hits = 0;
    void Hit() { ++hits; }
    static constexpr auto Methods() { return engine::MethodList(engine::M("Hit", &EventSink::Hit)); }
};
WHISK_TEST_COMPONENT(EventSink, engine::Behaviour);

// Gives the object a clip of 0.5 s with one event halfway, at 0.25 s; the loop flag is the one
// thing that tests vary.
engine::Animation* MakeAnimated(GameObject* go, bool loop) {
    auto* ani = go->AddComponent<engine::Animation>();
    engine::AnimationClip clip;
    clip.name = "Pop";
    clip.length = 0.5f;
    clip.loop = loop;
    clip.events = {{0.25f, "Hit"}};
    ani->AddClip(clip);
    ani->clip = "Pop";
    return ani;
}

// Has no behaviour of its own; it carries the routines the tests start.
struct Player : engine::Behaviour {};

TEST(AnimationHelpersTest, InitAnimationShowsOneFrame) {
    engine::World world;
    engine::Animation* ani = MakeAnimated(GameObject::Create("a"), false);
    // A negative time means the end of the clip, here 0.5 s. The pose is sampled without starting
    // playback.
    Utility::InitAnimation(ani, "Pop", -1);
    EXPECT_EQ(ani->sampledClip(), "Pop");
    EXPECT_FLOAT_EQ(ani->sampledTime(), 0.5f);
    EXPECT_FALSE(ani->isPlaying());
    Utility::InitAnimation(ani, "Missing", 0.1f);
    // An unknown clip name leaves the earlier sample in place.
    EXPECT_FLOAT_EQ(ani->sampledTime(), 0.5f);
    Utility::InitAnimation(static_cast<engine::Animation*>(nullptr), "Pop", 0);

    // A clip the component does not hold, sampled directly on the object.
    engine::AnimationClip outro{"Outro", 2.0f, false, {}};
    Utility::InitAnimation(&ani->gameObject(), outro, -1);
    EXPECT_EQ(ani->sampledClip(), "Outro");
    EXPECT_FLOAT_EQ(ani->sampledTime(), 2.0f);
    Utility::InitAnimation(static_cast<GameObject*>(nullptr), outro, 0);
}

TEST(AnimationHelpersTest, AnimationPlayRunsOnRealTimeAndFiresEvents) {
    engine::World world;
    GameObject* go = GameObject::Create("a");
    engine::Animation* ani = MakeAnimated(go, false);
    auto* sink = go->AddComponent<EventSink>();
    auto* player = go->AddComponent<Player>();
    bool done = false;
    engine::Time::SetTimeScale(0);  // real time: keeps going while the game is frozen
    player->StartCoroutine(Utility::AnimationPlay(ani, "Pop", [&] { done = true; }, 0, 1));
    // 40 steps are about 0.67 s, enough for the 0.5 s clip, and the limit keeps a routine that
    // doesn't finish from hanging the test.
    for (int i = 0; i < 40 && !done; ++i) world.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(sink->hits, 1);

    bool missing = false;
    player->StartCoroutine(Utility::AnimationPlay(ani, "None", [&] { missing = true; }, 0, 1));
    // With no such clip the callback still runs, and at once, so code waiting for it isn't left
    // stuck.
    EXPECT_TRUE(missing);
}

TEST(AnimationHelpersTest, LoopingClipStopsAtEndTime) {
    engine::World world;
    GameObject* go = GameObject::Create("a");
    engine::Animation* ani = MakeAnimated(go, true);
    auto* sink = go->AddComponent<EventSink>();
    auto* player = go->AddComponent<Player>();
    bool done = false;
    // A looping clip has no end of its own, so the end time of 1 s stops it after two passes of
    // 0.5 s.
    player->StartCoroutine(Utility::AnimationPlay(ani, "Pop", [&] { done = true; }, 1.0f, 1));
    for (int i = 0; i < 120 && !done; ++i) world.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(sink->hits, 1);  // fired events stay fired across loops
}

TEST(RoutineHelpersTest, CoWaitAndCoDelay) {
    engine::World world;
    auto* player = GameObject::Create("p")->AddComponent<Player>();
    int checks = 0;
    bool ended = false;
    // Waits for as long as the test returns true: the checks count 1 at the start, 2 and 3 in the
    // two steps, and 3 < 3 ends it.
    player->StartCoroutine(Utility::CoWait([&] { return ++checks < 3; }, [&] { ended = true; }));
    EXPECT_EQ(checks, 1);  // the first test runs at once
    world.Step();
    world.Step();
    EXPECT_TRUE(ended);
    EXPECT_EQ(checks, 3);

    bool delayed = false;
    player->StartCoroutine(Utility::CoDelay(0.1f, [&] { delayed = true; }));
    // 0.1 s is six frames of 1/60 s, so five steps are too few, and eight leave room for rounding.
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_FALSE(delayed);
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_TRUE(delayed);
}

}  // namespace
