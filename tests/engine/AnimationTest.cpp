/*
 * Runs clips inside a live World, by seconds or by single steps, and checks the play state, the
 * sampled clip and time, and the events delivered. Each test constructs its World before it
 * creates objects. Most tests get theirs from Make, which puts an Animation with the half-second
 * clip "Pop" and a Listener on one object, so that the clip's event at 0.25 s raises the
 * listener's hit count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "support/TestComponent.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace {

struct Listener : engine::Behaviour {
    int hits = 0;
    void Hit() { ++hits; }
    // The clip's event reaches Hit through the name listed here, so it has to match the event name
    // given in Make.
    static constexpr auto Methods() { return engine::MethodList(engine::M("Hit", &Listener::Hit)); }
};
WHISK_TEST_COMPONENT(Listener, engine::Behaviour);

struct Played {
    engine::Animation* animation;
    Listener* listener;
};

Played Make(bool loop) {
    engine::GameObject* go = engine::GameObject::Create("animated");
    auto* animation = go->AddComponent<engine::Animation>();
    // Off, so that the clip runs only from the moment a test calls Play.
    animation->playAutomatically = false;
    animation->AddClip({"Pop", 0.5f, loop, {{0.25f, "Hit"}}});
    return {animation, go->AddComponent<Listener>()};
}

}  // namespace

TEST(Animation, ClipPlaysToItsEndFiringEventsOnce) {
    engine::World world;
    Played p = Make(false);
    ASSERT_TRUE(p.animation->Play("Pop"));
    EXPECT_FALSE(p.animation->Play("Missing"));
    // 0.4 s lies past the event at 0.25 and short of the end at 0.5: one hit, still playing.
    world.RunSeconds(0.4f);
    EXPECT_TRUE(p.animation->IsPlaying("Pop"));
    EXPECT_EQ(p.listener->hits, 1);
    // The total of 0.7 s passes the end, so the sampled time is held at 0.5 and the event is not
    // fired again.
    world.RunSeconds(0.3f);
    EXPECT_FALSE(p.animation->isPlaying());
    EXPECT_FLOAT_EQ(p.animation->sampledTime(), 0.5f) << "the last pose is the clip's end";
    EXPECT_EQ(p.listener->hits, 1);
}

TEST(Animation, LoopingClipWrapsAndBackwardsPlayEndsAtTheStart) {
    engine::World world;
    Played looping = Make(true);
    looping.animation->Play("Pop");
    // Unwrapped, the event falls at 0.25, 0.75 and 1.25 s, so 1.3 s of looping gives three hits.
    world.RunSeconds(1.3f);
    EXPECT_TRUE(looping.animation->isPlaying());
    EXPECT_EQ(looping.listener->hits, 3);

    Played backwards = Make(false);
    backwards.animation->Play("Pop");
    engine::AnimationState* state = backwards.animation->GetState("Pop");
    // Set after Play, so the run begins at the clip's end; at speed -1 it needs 0.5 of the 0.6 s
    // to reach 0 and crosses the event at 0.25 once.
    state->time = 0.5f;
    state->speed = -1;
    world.RunSeconds(0.6f);
    EXPECT_FALSE(backwards.animation->isPlaying());
    EXPECT_FLOAT_EQ(backwards.animation->sampledTime(), 0.0f);
    EXPECT_EQ(backwards.listener->hits, 1);
}

TEST(Animation, SampledClipFollowsEveryChangeOfClip) {
    engine::World world;
    Played p = Make(true);
    p.animation->AddClip({"Walk", 0.3f, true, {}});
    p.animation->Play("Pop");
    world.Step();
    EXPECT_EQ(p.animation->sampledClip(), "Pop");
    const engine::AnimationClip other{"Other", 1.0f, false, {}};
    // "Other" was not added to the component; sampling it poses the object by hand while "Pop"
    // goes on playing.
    p.animation->SampleClip(other, 0.5f);
    EXPECT_EQ(p.animation->sampledClip(), "Other");
    world.Step();
    EXPECT_EQ(p.animation->sampledClip(), "Pop") << "the playing clip is sampled again after a hand-made pose";
    p.animation->Play("Walk");
    world.Step();
    EXPECT_EQ(p.animation->sampledClip(), "Walk");
    // Going back to an earlier clip shows that the reported name follows the latest Play and is
    // not left over from "Walk".
    p.animation->Play("Pop");
    world.Step();
    EXPECT_EQ(p.animation->sampledClip(), "Pop");
}

// A looping clip's time after each step is the remainder of the unwrapped time, whether a step
// passes the end by less than one length or by several.
TEST(Animation, LoopWrapKeepsTheRemainderAtEverySpeed) {
    for (float speed : {1.0f, 7.0f, 29.0f, 30.0f, 45.0f, 61.0f}) {
        engine::World world;
        Played p = Make(true);
        p.animation->Play("Pop");
        engine::AnimationState* state = p.animation->GetState("Pop");
        state->speed = speed;
        float expected = 0;
        for (int frame = 0; frame < 40; ++frame) {
            world.Step();
            // The wrapped time is carried from frame to frame, as the state does, so rounding
            // builds up alike on both sides. From 0.4, a step of 0.75 gives 1.15, which wraps to
            // 0.15; landing exactly on 0.5 wraps to 0.
            const float to = expected + engine::Time::deltaTime() * speed;
            expected = to >= 0.5f ? std::fmod(to, 0.5f) : to;
            // Compared exactly, and stopped at the first difference because each later frame
            // builds on this one.
            ASSERT_EQ(state->time, expected) << "speed " << speed << ", frame " << frame;
        }
    }
}

namespace {
// Starts the clip and the effect it is given in its Update.
struct Starter : engine::Behaviour {
    engine::Animation* animation = nullptr;
    engine::ParticleSystem* effect = nullptr;
    void Update() override {
        if (animation) animation->Play("Pop");
        if (effect) effect->Play();
        // Cleared after use, so each assignment by the test causes one start and later Updates
        // leave the clip and effect alone.
        animation = nullptr;
        effect = nullptr;
    }
};
}  // namespace

// An idle clip or effect is out of the frame walk; started from another behaviour's Update, it
// steps in that frame exactly when it comes after that behaviour, and again once it has ended.
TEST(Animation, AClipStartedInTheFrameStepsWhenItComesAfterItsStarter) {
    for (const bool starterFirst : {true, false}) {
        engine::World world;
        Starter* starter = nullptr;
        // Creation order decides the order of the frame walk, so making the starter here or after
        // the animated object gives the two cases.
        if (starterFirst) starter = engine::GameObject::Create("starter")->AddComponent<Starter>();
        Played p = Make(false);
        auto* effect = p.animation->gameObject().AddComponent<engine::ParticleSystem>();
        effect->playOnAwake = false;
        effect->loop = false;
        effect->duration = 0.1f;
        if (!starterFirst) starter = engine::GameObject::Create("starter")->AddComponent<Starter>();
        for (int round = 0; round < 2; ++round) {
            // One second outlasts both the 0.5 s clip and the 0.1 s effect. Round 0 therefore
            // starts them from their first idle state, and round 1 after they have ended.
            world.RunSeconds(1);
            ASSERT_FALSE(p.animation->isPlaying());
            ASSERT_FALSE(effect->isPlaying());
            starter->animation = p.animation;
            starter->effect = effect;
            world.Step();
            // With the starter first, the walk still has the clip and effect ahead of it and they
            // advance by one delta. Otherwise it has already passed them, and their time stays 0
            // until the next frame.
            const float stepped = starterFirst ? engine::Time::deltaTime() : 0.0f;
            EXPECT_FLOAT_EQ(p.animation->GetState("Pop")->time, stepped) << starterFirst << " round " << round;
            EXPECT_FLOAT_EQ(effect->time(), stepped) << starterFirst << " round " << round;
        }
    }
}
