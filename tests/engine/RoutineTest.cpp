/*
 * Drives coroutines and calls delayed by name through a World's frames and checks what ran, in
 * which order and when it ended. Runner's routines write to its steps list, and Caller counts its
 * pings. A routine starts on a component, runs at once to its first wait and is resumed by later
 * frames, so a test compares the record after a known number of Step calls. Stopping, hiding or
 * destroying the host must end the waiting work without a further entry.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/Time.h"

using engine::GameObject;
using engine::Routine;

namespace {

struct Runner : engine::Behaviour {
    std::vector<std::string> steps;

    // The tag is taken by value because the routine outlives the call that made it; a reference to
    // a temporary would dangle after the first wait. With frames = 2 it logs entry 0 at the start,
    // entry 1 on the next frame and "done" on the one after.
    Routine Count(std::string tag, int frames) {
        for (int i = 0; i < frames; ++i) {
            steps.push_back(tag + std::to_string(i));
            co_await engine::NextFrame();
        }
        steps.push_back(tag + " done");
    }
    Routine Outer() {
        steps.push_back("outer start");
        co_await Count("inner", 2);
        steps.push_back("outer end");
    }
    Routine Seconds(float s) {
        co_await engine::WaitForSeconds(s);
        steps.push_back("scaled");
    }
    Routine RealSeconds(float s) {
        co_await engine::WaitForSecondsRealtime(s);
        steps.push_back("real");
    }
    // Takes a pointer so that each check reads the caller's current value. The flag must therefore
    // outlive the routine.
    Routine Until(const bool* flag) {
        co_await engine::WaitUntil([flag] { return *flag; });
        steps.push_back("until");
    }
};

}  // namespace

TEST(Routines, RunSynchronouslyToFirstWaitThenOncePerFrame) {
    engine::World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Count("a", 2));
    EXPECT_EQ(r->steps, std::vector<std::string>{"a0"});
    world.Step();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"a0", "a1"}));
    world.Step();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"a0", "a1", "a done"}));
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    engine::World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Outer());
    // The inner routine waits twice, so three frames are enough for it to finish and for the outer
    // one to write its last entry.
    world.RunFrames(3);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"outer start", "inner0", "inner1", "inner done", "outer end"}));
}

TEST(Routines, EndWhenHostIsDeactivatedOrDestroyed) {
    engine::World world;
    GameObject* go = GameObject::Create("r");
    auto* r = go->AddComponent<Runner>();
    r->StartCoroutine(r->Count("a", 10));
    world.Step();
    // Hiding ends the routine for good: showing the object again does not resume it, so no "a2"
    // appears.
    go->SetActive(false);
    go->SetActive(true);
    world.RunFrames(3);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"a0", "a1"}));
    EXPECT_EQ(world.routines().runningCount(), 0u);

    r->StartCoroutine(r->Count("b", 10));
    // The component dies with its object, so from here the checks ask the world and no longer use
    // r. The frames after it must not resume the ended routine.
    engine::DestroyImmediate(go);
    EXPECT_EQ(world.routines().runningCount(), 0u);
    world.RunFrames(2);
}

TEST(Routines, StartOnInactiveObjectDoesNothing) {
    engine::World world;
    GameObject* go = GameObject::Create("r");
    auto* r = go->AddComponent<Runner>();
    go->SetActive(false);
    // Not even "a0" is logged, so calling Count only creates the routine; its body begins when
    // StartCoroutine accepts it.
    EXPECT_FALSE(r->StartCoroutine(r->Count("a", 1)));
    EXPECT_TRUE(r->steps.empty());
}

TEST(Routines, StopByNameStopsEveryInstanceAndByHandleOnlyOne) {
    engine::World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine("fade", r->Count("x", 5));
    r->StartCoroutine("fade", r->Count("y", 5));
    // z and w share a name on purpose: stopping z by its handle must leave w running, which a stop
    // by name would not.
    engine::Coroutine z = r->StartCoroutine("other", r->Count("z", 5));
    engine::Coroutine w = r->StartCoroutine("other", r->Count("w", 5));
    r->StopCoroutine("fade");
    r->StopCoroutine(z);
    world.Step();
    EXPECT_EQ(r->steps, (std::vector<std::string>{"x0", "y0", "z0", "w0", "w1"}));
    EXPECT_EQ(world.routines().runningCount(), 1u);
    EXPECT_FALSE(r->IsCoroutineRunning(z));
    EXPECT_TRUE(r->IsCoroutineRunning(w));
    world.RunFrames(5);
    EXPECT_FALSE(r->IsCoroutineRunning(w)) << "a routine that returned no longer runs";
}

// Routines come and go: those started after others ended (stopped, returned, some while they
// waited on a condition) run as new ones, and the handles and names of the ended ones reach
// none of them.
TEST(Routines, RoutinesStartedAfterOthersEndedRunAsNewOnes) {
    engine::World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    bool never = false;
    std::vector<engine::Coroutine> ended;
    // Twenty routines wait on a flag that stays false and twenty return after one frame, so the
    // stop by name meets both waiting and finished ones.
    for (int i = 0; i < 40; ++i)
        ended.push_back(i % 2 ? r->StartCoroutine("old", r->Until(&never)) : r->StartCoroutine("old", r->Count("o", 1)));
    world.Step();
    r->StopCoroutine("old");
    world.Step();
    ASSERT_EQ(world.routines().runningCount(), 0u);
    r->steps.clear();

    engine::Coroutine a = r->StartCoroutine("new", r->Count("a", 2));
    engine::Coroutine b = r->StartCoroutine("new", r->Outer());
    // The old handles and the old name are used while new routines run. A handle that could match
    // a later routine would stop a or b here and cut the record below short.
    for (const engine::Coroutine& old : ended) {
        EXPECT_FALSE(r->IsCoroutineRunning(old));
        r->StopCoroutine(old);
    }
    r->StopCoroutine("old");
    world.RunFrames(4);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"a0", "outer start", "inner0", "a1", "inner1", "a done", "inner done",
                                                  "outer end"}));
    EXPECT_FALSE(r->IsCoroutineRunning(a));
    EXPECT_FALSE(r->IsCoroutineRunning(b));
}

TEST(Routines, ScaledWaitsStallAtTimeScaleZeroRealWaitsDoNot) {
    engine::World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    engine::Time::SetTimeScale(0);
    r->StartCoroutine(r->Seconds(0.5f));
    r->StartCoroutine(r->RealSeconds(0.5f));
    // Real time goes on while game time stands still, so only the real wait ends. The scaled one
    // still has its whole 0.5 s to go, which the 0.6 s below covers.
    world.RunSeconds(1.0f);
    EXPECT_EQ(r->steps, std::vector<std::string>{"real"});
    engine::Time::SetTimeScale(1);
    world.RunSeconds(0.6f);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"real", "scaled"}));
}

TEST(Routines, WaitUntilIsCheckedEveryFrame) {
    engine::World world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    bool flag = false;
    r->StartCoroutine(r->Until(&flag));
    world.RunFrames(3);
    EXPECT_TRUE(r->steps.empty());
    flag = true;
    world.Step();
    EXPECT_EQ(r->steps, std::vector<std::string>{"until"});
}

namespace {
// Ping is listed by name so that Invoke and SendMessage can find it from a string.
struct Caller : engine::Behaviour {
    int pings = 0;
    void Ping() { ++pings; }
    static constexpr auto Methods() { return engine::MethodList(engine::M("Ping", &Caller::Ping)); }
};
WHISK_TEST_COMPONENT(Caller, engine::Behaviour);
}  // namespace

TEST(DelayedCalls, InvokeByNameOnceRepeatingAndCancelled) {
    engine::World world;
    GameObject* go = GameObject::Create("c");
    auto* c = go->AddComponent<Caller>();
    c->Invoke("Ping", 0.5f);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    world.RunSeconds(0.4f);
    EXPECT_EQ(c->pings, 0);
    world.RunSeconds(0.2f);
    EXPECT_EQ(c->pings, 1);
    EXPECT_FALSE(c->IsInvoking());

    c->InvokeRepeating("Ping", 0.0f, 0.25f);
    // The first call comes without delay and the others every 0.25 s: 0, 0.25, 0.5 and 0.75 fall
    // within 0.9 s, making four. The next, due at 1.0, is cancelled in time.
    world.RunSeconds(0.9f);
    EXPECT_EQ(c->pings, 1 + 4);
    c->CancelInvoke("Ping");
    world.RunSeconds(1.0f);
    EXPECT_EQ(c->pings, 5);

    EXPECT_TRUE(go->SendMessage("Ping"));
    EXPECT_FALSE(go->SendMessage("Missing"));
    EXPECT_EQ(c->pings, 6);
}

// Each behaviour knows whether calls of its own wait: a call that fires once, a cancel by name
// or of all, and another behaviour's calls each count only for their own.
TEST(DelayedCalls, EachBehaviourKnowsWhetherItsOwnCallsWait) {
    engine::World world;
    auto* a = GameObject::Create("a")->AddComponent<Caller>();
    auto* b = GameObject::Create("b")->AddComponent<Caller>();
    a->Invoke("Ping", 0.1f);
    a->InvokeRepeating("Ping", 0.5f, 0.5f);
    EXPECT_FALSE(b->IsInvoking());
    // Cancelling on b, which has nothing waiting, must leave a's calls of the same name alone.
    b->CancelInvoke();
    b->CancelInvoke("Ping");
    EXPECT_TRUE(a->IsInvoking("Ping"));
    // The single call at 0.1 s has fired and the repeating one is first due at 0.5 s, so a has one
    // ping and one call still waiting.
    world.RunSeconds(0.2f);
    EXPECT_EQ(a->pings, 1);
    EXPECT_TRUE(a->IsInvoking()) << "the repeating call still waits";
    a->CancelInvoke("NeverNamed");
    EXPECT_TRUE(a->IsInvoking());
    a->CancelInvoke("Ping");
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_FALSE(a->IsInvoking("Ping"));
    a->Invoke("Ping", 0.1f);
    b->Invoke("Ping", 0.1f);
    // Both behaviours have the same call pending, and cancelling all of a's must not reach b: a
    // stays at one ping and b gets its first.
    a->CancelInvoke();
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_TRUE(b->IsInvoking("Ping"));
    world.RunSeconds(0.2f);
    EXPECT_EQ(a->pings, 1);
    EXPECT_EQ(b->pings, 1);
    EXPECT_FALSE(b->IsInvoking());
}
