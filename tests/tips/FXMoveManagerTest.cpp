/*
 * Tests the flights that carry an effect from one point to another and run a callback on arrival.
 * A flight is added through AddFX, moves when the world steps, and leaves the manager's list after
 * it arrives or is dropped. The fixture fixes the speed at 3 units per second, which at 60 frames
 * per second is 0.05 units a frame, and the frame counts in the tests rest on that. Record()
 * callbacks append a name to the arrivals, so both the number and the order of arrivals can be
 * checked.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/ParticleSystem.h"
#include "simulation/FXMoveManager.h"
#include "tests/stage/StageWorld.h"

namespace {

using stage_test::StageWorld;

class Flights : public StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        fx = engine::GameObject::Create("FXMoveManager")->AddComponent<FXMoveManager>();
        fx->speed = 3;
    }
    engine::GameObject* Coin(const std::string& name) {
        engine::GameObject* coin = engine::GameObject::Create(name);
        // The particles must not start by themselves on activation, or the play count would not
        // show the play that the flight starts.
        coin->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
        return coin;
    }
    FXMoveManager::ReachCallback Record(const std::string& name) {
        // The callback holds the fixture's address and a copy of the name, so the name may be a
        // temporary.
        return [this, name] { arrivals.push_back(name); };
    }

    FXMoveManager* fx = nullptr;
    std::vector<std::string> arrivals;
};

TEST_F(Flights, AFlightTakesDistanceOverSpeedThenItsEffectGoesAfterTheDelay) {
    fx->delayDeleteTime = 0.5f;
    engine::GameObject* coin = Coin("coin");
    // The Ref turns false once the object is destroyed, which the plain pointer cannot show.
    engine::Ref<engine::GameObject> kept = coin;
    fx->AddFX(coin, {0, 0, 0}, {3, 4, 0}, Record("coin"));  // 5 units at 3 per second: 100 frames
    EXPECT_FALSE(coin->activeSelf());
    const engine::ParticleSystem* particles = coin->GetComponent<engine::ParticleSystem>();
    const int plays = particles->playCount();
    world->Step();
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_EQ(particles->playCount(), plays + 1);
    // The first frame covers 0.05 units along (0.6, 0.8), which is 0.03 and 0.04.
    EXPECT_NEAR(coin->transform().position().x, 0.03f, 1e-4f);
    EXPECT_NEAR(coin->transform().position().y, 0.04f, 1e-4f);
    int frames = 1;
    // The count starts at 1 for the step already made, and the bound of 200 ends the loop if the
    // flight never arrives.
    while (arrivals.empty() && frames < 200) {
        world->Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 100, 1);
    EXPECT_EQ(arrivals, std::vector<std::string>{"coin"});
    EXPECT_NEAR(engine::Vector3::Distance(coin->transform().position(), {3, 4, 0}), 0, 1e-4f);
    // The delay of 0.5 s is 30 frames: after 25 the effect is still there, after 35 it is gone.
    world->RunFrames(25);
    EXPECT_TRUE(kept) << "kept for the delay after arriving";
    world->RunFrames(10);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(fx->FXInfos().empty());
    EXPECT_EQ(arrivals.size(), 1u);
}

// The manager leaves the frame walk while it has nothing to fly, and comes back with a flight.
TEST_F(Flights, AFlightAddedAfterFramesWithNothingToFlyArrives) {
    world->RunFrames(5);
    fx->AddFX(Coin("late"), {0, 0, 0}, {1, 0, 0}, Record("late"));  // 20 frames
    world->RunFrames(25);
    EXPECT_EQ(arrivals, std::vector<std::string>{"late"});
}

TEST_F(Flights, TwoArrivingInOneFrameCallBackInListOrder) {
    // Both flights are one unit long, so they arrive in the same frame, and only their order in
    // the list decides which callback runs first.
    fx->AddFX(Coin("a"), {0, 0, 0}, {1, 0, 0}, Record("a"));
    fx->AddFX(Coin("b"), {5, 0, 0}, {5, 1, 0}, Record("b"));
    world->RunFrames(25);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Flights, WithFlightsOffTheCountersRefreshAtOnceAndNothingFlies) {
    fx->OffFx(true);
    EXPECT_TRUE(fx->IsOffFx());
    const int before = screens->mainRefreshes;
    // With flights off no effect is needed, so null is passed; the callback is dropped and not run
    // early.
    fx->AddFX(nullptr, {0, 0, 0}, {1, 0, 0}, Record("coin"));
    EXPECT_EQ(screens->mainRefreshes, before + 2) << "the main screen with gems, then the coin displays";
    EXPECT_TRUE(fx->FXInfos().empty());
    world->RunFrames(30);
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(Flights, AFlightAddedOnArrivalWaitsForTheNextFrame) {
    engine::GameObject* second = Coin("second");
    // A flight of 0.05 units lasts one frame, so this callback adds to the list while the manager
    // is stepping it. The new flight must neither disturb that walk nor move in the same frame.
    fx->AddFX(Coin("first"), {0, 0, 0}, {0.05f, 0, 0}, [&] {
        arrivals.push_back("first");
        fx->AddFX(second, {0, 0, 0}, {0.05f, 0, 0}, Record("second"));
    });
    world->Step();
    EXPECT_EQ(arrivals, std::vector<std::string>{"first"});
    EXPECT_FALSE(second->activeSelf()) << "not stepped in the frame it was added";
    world->Step();
    EXPECT_EQ(arrivals, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Flights, AGoneEffectAndAZeroLengthFlightDropWithoutACallback) {
    engine::GameObject* gone = Coin("gone");
    fx->AddFX(gone, {0, 0, 0}, {1, 0, 0}, Record("gone"));
    fx->AddFX(Coin("still"), {2, 0, 0}, {2, 0, 0}, Record("still"));
    // The effect is destroyed after it was added, so the manager meets a dead reference on its
    // next step and must drop the flight.
    engine::DestroyImmediate(gone);
    world->Step();
    EXPECT_TRUE(fx->FXInfos().empty());
    world->RunFrames(30);
    EXPECT_TRUE(arrivals.empty());
}

}  // namespace

namespace {

TEST_F(Flights, AFlightOfNoFiniteLengthArrivesAtOnce) {
    engine::GameObject* coin = Coin("coin");
    engine::Ref<engine::GameObject> kept = coin;
    fx->AddFX(coin, {std::numeric_limits<float>::infinity(), 0, 0}, {0, 1, 0}, Record("coin"));
    // No frame is stepped here: the callback runs and the effect is destroyed inside AddFX, since
    // an infinite distance would never be covered.
    EXPECT_EQ(arrivals, std::vector<std::string>{"coin"});
    EXPECT_FALSE(kept);
    EXPECT_TRUE(fx->FXInfos().empty());
}

}  // namespace
