/*
 * Exercises the UIUtility coroutines by stepping a private engine::World frame by frame and
 * reading back what the labels, bars and transforms show. Each test starts from a fresh world with
 * a Host component to run coroutines on and a Label to write to. StartCoroutine runs a routine up
 * to its first wait at once, so checks placed before the first RunFrames see the first step. The
 * frame counts rest on 60 frames making one second, and many waits run a little past the end so
 * that rounding cannot leave a routine unfinished.
 */
#include <gtest/gtest.h>

#include "core/formatting/CultureInfo.h"
#include "core/helpers/UIUtility.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/TestComponent.h"
#include "platform/engine/World.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"

namespace {

struct Host : engine::Behaviour {};

struct UiRoutines : ::testing::Test {
    engine::World world;
    Host* host = nullptr;
    widgets::Label* label = nullptr;

    void SetUp() override {
        // The expected texts such as "1,000" depend on the culture's thousands separator, so it is
        // fixed here rather than taken from whatever was set before.
        UIUtility::SetCultureInfo(CultureInfo::Get("en-US"));
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        label = engine::GameObject::Create("Label")->AddComponent<widgets::Label>();
    }
    // Puts the image and the bar on one new object and hands the image over as the bar's
    // foreground. Repeated calls make several objects named "Bar", so tests hold the returned
    // pointer instead of looking one up by name.
    widgets::ProgressBar* Bar() {
        engine::GameObject* go = engine::GameObject::Create("Bar");
        auto* fill = go->AddComponent<widgets::ImageWidget>();
        fill->imageType = widgets::ImageWidget::Type::Filled;
        auto* bar = go->AddComponent<widgets::ProgressBar>();
        bar->foregroundWidget = fill;
        return bar;
    }
};

}  // namespace

WHISK_TEST_COMPONENT(Host, engine::Behaviour);

TEST_F(UiRoutines, LabelAnimCountsUpOnTheScaledClockAndStopsForPause) {
    int done = 0;
    host->StartCoroutine(UIUtility::LabelAnim(label, 0, 1, 1000, 2000, false, [&] { ++done; }));
    EXPECT_EQ(label->text, "1,000");  // the first step shows the first value at once
    // 30 frames are half of the one-second count: 1000 + 0.5 * 1000 = 1500.
    world.RunFrames(30);
    EXPECT_EQ(label->text, "1,500");
    engine::Time::SetTimeScale(0);
    world.RunFrames(120);
    EXPECT_EQ(label->text, "1,500");
    EXPECT_EQ(done, 0);
    engine::Time::SetTimeScale(1);
    // 30 frames were left when the clock stopped; the 31st gives the routine a step past its end,
    // where the final value and the callback are due.
    world.RunFrames(31);
    EXPECT_EQ(label->text, "2,000");
    EXPECT_EQ(done, 1);
}

TEST_F(UiRoutines, LabelAnimWaitsItsStartAndShowsTheFirstValueWhenAsked) {
    // The third argument is the end time, not a duration: after 60 frames, at 1.0 s, the count is
    // (1.0 - 0.5) / (1.5 - 0.5) = half way, hence "50".
    host->StartCoroutine(UIUtility::LabelAnim(label, 0.5f, 1.5f, 0, 100, true, nullptr));
    EXPECT_EQ(label->text, "0");
    world.RunFrames(29);
    EXPECT_EQ(label->text, "0");
    world.RunFrames(31);
    EXPECT_EQ(label->text, "50");
}

TEST_F(UiRoutines, AMissingLabelStillCallsLabelAnimBack) {
    int done = 0;
    host->StartCoroutine(UIUtility::LabelAnim(nullptr, 0, 1, 0, 10, false, [&] { ++done; }));
    // No frame is run before this check, so the callback has to come within StartCoroutine itself.
    EXPECT_EQ(done, 1);
}

TEST_F(UiRoutines, ScoreLabelCountsOnRealTimeWhateverTheTimeScale) {
    auto* ani = host->gameObject().AddComponent<engine::Animation>();
    ani->AddClip({"count", 1.0f, false, {}});
    int done = 0;
    engine::Time::SetTimeScale(0);
    host->StartCoroutine(UIUtility::ScoreLabelCoroutine(ani, "count", label, 0, 60, [&] { ++done; }));
    world.RunFrames(30);
    EXPECT_EQ(label->text, "30");  // half a second of real time
    world.RunFrames(40);
    EXPECT_EQ(label->text, "60");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ani->isPlaying());
}

TEST_F(UiRoutines, AmountBarsEndExactlyAndShowTheFullMarkOnlyWhenFull) {
    struct Case {
        int prev, curr, max;
        float fill;
        bool full;
    };
    // The cases are a partly filled bar (5 / 10 = 0.5), an amount over the maximum, where the fill
    // stops at 1 but the label still reads "12 / 10", and a maximum of zero, which counts as full.
    const Case cases[] = {{2, 5, 10, 0.5f, false}, {5, 12, 10, 1.0f, true}, {0, 3, 0, 1.0f, true}};
    for (const Case& c : cases) {
        widgets::ProgressBar* bar = Bar();
        engine::GameObject* full = engine::GameObject::Create("Full");
        host->StartCoroutine(UIUtility::AmountAcquireDirectCoroutine(bar, label, c.prev, c.curr, c.max, 0.5f, 0, nullptr, full));
        // The mark is hidden by the routine's first step, even in the cases that end full.
        EXPECT_FALSE(full->activeSelf());
        world.RunFrames(40);
        EXPECT_FLOAT_EQ(bar->value(), c.fill) << c.curr;
        EXPECT_EQ(label->text, std::to_string(c.curr) + " / " + std::to_string(c.max));
        EXPECT_EQ(full->activeSelf(), c.full) << c.curr;
    }
}

TEST_F(UiRoutines, WithTimeZeroTheFinalValuesComeOnTheSecondStep) {
    widgets::ProgressBar* bar = Bar();
    host->StartCoroutine(UIUtility::UpgradeDirectCoroutine("{0} / {1}", label, 10, 20, bar, 0.8f, 0, 1, 3));
    EXPECT_EQ(label->text, "1 / 10");
    world.RunFrames(1);
    EXPECT_EQ(label->text, "3 / 20");
    EXPECT_FLOAT_EQ(bar->value(), 0.8f);
}

TEST_F(UiRoutines, SlotsSwapPlacesAndCreateObjectLeavesNothingWithoutItsComponent) {
    engine::Transform& a = engine::GameObject::Create("a")->transform();
    engine::Transform& b = engine::GameObject::Create("b")->transform();
    a.SetLocalPosition({0, 0, 0});
    b.SetLocalPosition({10, 0, 0});
    engine::Transform* first = nullptr;
    host->StartCoroutine(UIUtility::MoveSlotPosChange(&a, &b, 0, 0.5f, [&](engine::Transform* x, engine::Transform*) { first = x; }));
    world.RunFrames(15);
    // 15 frames are 0.25 s of the 0.5 s move, so the slot is about half way from 0 to 10.
    EXPECT_NEAR(a.localPosition().x, 5.0f, 0.2f);
    world.RunFrames(20);
    EXPECT_EQ(a.localPosition(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(first, &a);

    engine::GameObject* parent = engine::GameObject::Create("Parent");
    EXPECT_NE(UIUtility::CreateObject<widgets::Label>(&label->gameObject(), &parent->transform()), nullptr);
    // The source object has a Label but no ProgressBar, so the call gives null. The child count
    // below shows that no stray copy stays under the parent: the one child is from the successful
    // call.
    EXPECT_EQ(UIUtility::CreateObject<widgets::ProgressBar>(&label->gameObject(), &parent->transform()), nullptr);
    EXPECT_EQ(parent->transform().childCount(), 1);
}
