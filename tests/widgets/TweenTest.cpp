/*
 * Checks how tweens run over time and what they write to their targets. The fixture moves an
 * object from x 0 to 60 in one second, and at 60 frames a second that is one unit a frame, so x
 * reads as the number of frames counted. The timing tests step the world by frames, while the last
 * one calls Sample directly.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenColor.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/Widget.h"

using engine::Vector3;

namespace {

struct Tweens : ::testing::Test {
    // Declared first so that it exists before go is created and is destroyed last.
    engine::World world;
    engine::GameObject* go = engine::GameObject::Create("tweened");
    widgets::TweenPosition* tween = nullptr;

    void SetUp() override {
        tween = go->AddComponent<widgets::TweenPosition>();
        tween->from = {0, 0, 0};
        tween->to = {60, 0, 0};
        tween->duration = 1.0f;
    }
    float x() const { return go->transform().localPosition().x; }
};

}  // namespace

TEST_F(Tweens, ForwardReachesTheEndDisablesItselfAndCallsTheFinishedHandlersOnce) {
    int finished = 0;
    tween->SetOnFinished([&] { ++finished; });
    tween->AddOnFinished([&] { ++finished; });
    world.RunFrames(1);  // Start, and the first step only records the start time
    world.RunFrames(30);
    EXPECT_NEAR(x(), 30.0f, 0.01f);
    // 70 frames have counted by now, past the 60 needed, and x stops at exactly 60.
    world.RunFrames(40);
    EXPECT_EQ(x(), 60.0f);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(finished, 2);
}

TEST_F(Tweens, ReverseRunsBackFromTheEndAndResetGoesToTheStartOfTheDirection) {
    world.RunFrames(80);
    ASSERT_EQ(x(), 60.0f);
    tween->PlayReverse();  // counts on from where it stopped
    world.RunFrames(15);
    // 60 - 15 = 45: no frame is lost here to recording a start time, unlike on the first run.
    EXPECT_NEAR(x(), 45.0f, 0.01f);
    tween->ResetToBeginning();  // reverse: the start is the end value
    EXPECT_EQ(x(), 60.0f);
    tween->PlayForward();
    tween->ResetToBeginning();
    EXPECT_EQ(x(), 0.0f);
}

TEST_F(Tweens, DelayAndClockChoice) {
    tween->delay = 0.5f;
    // With the scale ignored, the tween would run on through the 120 frames below.
    tween->ignoreTimeScale = false;
    engine::Time::SetTimeScale(0);
    world.RunFrames(120);
    EXPECT_EQ(x(), 0.0f);  // scaled time stands still
    engine::Time::SetTimeScale(1);
    world.RunFrames(29);   // the delay
    EXPECT_EQ(x(), 0.0f);
    world.RunFrames(31);
    // 60 frames have run since the clock started again. Frame 30, where the 0.5 s delay ends,
    // already moves the tween by one, so x is 31.
    EXPECT_NEAR(x(), 31.0f, 0.01f);
}

TEST_F(Tweens, LoopAndPingPongKeepRunning) {
    tween->style = widgets::Tweener::Style::PingPong;
    // One frame records the start, 60 go forward and 30 come back: 60 - 30 = 30.
    world.RunFrames(1 + 90);  // 1.5 s: past the end and half way back
    EXPECT_NEAR(x(), 30.0f, 0.01f);
    EXPECT_TRUE(tween->enabled());
    EXPECT_EQ(tween->direction(), widgets::Tweener::Direction::Reverse);
}

TEST_F(Tweens, AlphaScaleAndColourApplyToTheirTargets) {
    tween->SetEnabled(false);
    auto* widget = go->AddComponent<widgets::Widget>();
    auto* alpha = go->AddComponent<widgets::TweenAlpha>();
    alpha->from = 1;
    alpha->to = 0;
    auto* scale = go->AddComponent<widgets::TweenScale>();
    scale->to = {3, 3, 3};
    auto* colour = go->AddComponent<widgets::TweenColor>();
    colour->from = engine::Color::black();
    colour->to = {1, 1, 1, 0.5f};
    alpha->Sample(0.5f, false);
    scale->Sample(1, true);
    // Read before the colour is sampled, because that writes the widget's whole colour, alpha
    // included.
    EXPECT_FLOAT_EQ(widget->alpha(), 0.5f);
    EXPECT_EQ(go->transform().localScale(), Vector3(3, 3, 3));
    colour->Sample(1, true);
    EXPECT_EQ(widget->color, (engine::Color{1, 1, 1, 0.5f}));
}
