// The main screen's progress button and hold-to-repeat buttons.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/Widget.h"
#include "tests/screens/ScreensWorld.h"
#include "ui/screens/AutoPressButton.h"
#include "ui/screens/BtnAdReward.h"
#include "ui/screens/BtnStageComplete.h"

namespace screens_test {
namespace {

class Buttons : public ScreensWorld {};

TEST_F(Buttons, ProgressMilestonesOfTheFirstRound) {
    struct Case {
        int stage, level, maximum, code;
    };
    // A code of 0 means there is nothing to report, as at 25 of 50, which lies between milestones,
    // or at 20 of 50 in stages 1001 and 2001. Stage 2001 has a code for 50 of 50.
    const Case cases[] = {
        {1003, 0, 50, 30000},  {1003, 10, 50, 30000}, {1003, 20, 50, 30200}, {1003, 30, 50, 30000},
        {1003, 25, 50, 0},     {1001, 20, 50, 0},     {2001, 20, 50, 0},     {2001, 50, 50, 110500},
        {1003, 50, 50, 30000},  // completion counts from the second chapter on
    };
    for (const Case& c : cases)
        EXPECT_EQ(BtnStageComplete::FunnelCode(c.stage, c.level, c.maximum), c.code)
            << c.stage << " at " << c.level << "/" << c.maximum;
}

// The last reported code is kept in the preferences, so the test reads that key to see whether a
// report was made and sets it to play an earlier one.
TEST_F(Buttons, AMilestoneIsReportedOnlyWhenHigherThanTheLastAndOnlyInTheFirstRound) {
    ASSERT_TRUE(Load(1003));
    auto* progress = engine::GameObject::Create("Progress")->AddComponent<BtnStageComplete>();
    progress->UpdateProgress(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BtnStageComplete::LastUpgradeLevelKey, 0), 30000) << "total level 0";
    progress->UpdateProgress(false);
    // A higher code is stored beforehand. The stage is still at total level 0, whose code is
    // 30000, so 30200 must stay.
    engine::PlayerPrefs::SetInt(BtnStageComplete::LastUpgradeLevelKey, 30200);
    progress->UpdateProgress(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BtnStageComplete::LastUpgradeLevelKey, 0), 30200) << "nothing lower is sent";
    // With the stored code back at 0, any milestone would count as higher. Only the round set on
    // the next line can hold the report back.
    engine::PlayerPrefs::SetInt(BtnStageComplete::LastUpgradeLevelKey, 0);
    engine::PlayerPrefs::SetInt("StageRound", 1);
    progress->UpdateProgress(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BtnStageComplete::LastUpgradeLevelKey, 0), 0) << "later rounds report nothing";
}

// Calls of a held button, in seconds from the first.
class AutoPress : public ScreensWorld {
protected:
    // The step is set once the finger is down, so that the tutorial's highlight does not take
    // the touch; the button reads it after its first wait.
    std::vector<double> Hold(int step, double seconds) {
        // The button is a 100 by 100 widget with a collider, placed under the camera so that a
        // touch at its screen point reaches it. The times of its calls are collected and then
        // shifted so that the first is at 0.
        SetStep(35);
        engine::GameObject* camera = engine::GameObject::Find("Camera");
        auto* object = engine::GameObject::Create("Held", &camera->transform());
        auto* area = object->AddComponent<widgets::Widget>();
        area->width = area->height = 100;
        object->AddComponent<widgets::BoxCollider>();
        auto* button = object->AddComponent<AutoPressButton>();
        std::vector<double> calls;
        // The callback writes into a local vector by reference, so the touch has to be ended
        // before this method returns.
        button->onTouch = [&calls] {
            calls.push_back(engine::Time::timeAsDouble());
            return true;
        };
        Frames(2);
        engine::Input::InjectTouchBegan(0, *widgets::UICamera::ScreenPointOf(*object));
        Frames(1);
        SetStep(step);
        // One frame has already run with the finger down, so it is taken off: one second means 59
        // more frames.
        Frames(static_cast<int>(seconds * 60) - 1);
        engine::Input::InjectTouchEnded(0);
        Frames(2);
        // Without any call there is no first time to read, and the empty list is returned as it
        // is.
        const double start = calls.empty() ? 0 : calls.front();
        for (double& t : calls) t -= start;
        return calls;
    }
};

TEST_F(AutoPress, HeldItCallsAtOnceThenAfterShorterWaitsThenEveryTwentiethOfASecond) {
    const std::vector<double> calls = Hold(35, 0.7);
    // The waits halve from 0.3 to 0.15 and 0.075, and then stay at 0.05. Adding them up gives the
    // times listed.
    const double expected[] = {0, 0.3, 0.45, 0.525, 0.575, 0.625, 0.675};
    // More calls than listed are allowed, fewer are not, which also keeps the index below within
    // the list. The tolerance is just over one frame, because calls can only fall on frames.
    ASSERT_GE(calls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_NEAR(calls[i], expected[i], 1.01 / 60) << i;
}

// One world per step: the tutorial's highlight at the first step would take the second hold.
TEST_F(AutoPress, AtTheFirstUpgradeStepOfTheTutorialOnlyTheFirstCallIsMade) { EXPECT_EQ(Hold(12, 1.0).size(), 1u); }

// A full second would give many calls at step 35. Here the step is read after the first wait and
// ends the repetition, so one call remains.
TEST_F(AutoPress, AtTheSecondUpgradeStepOfTheTutorialOnlyTheFirstCallIsMade) { EXPECT_EQ(Hold(18, 1.0).size(), 1u); }

}  // namespace
}  // namespace screens_test

namespace screens_test {
namespace {

// The instant reward button over a stage whose first dish earns.
class InstantReward : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        // The save file has to be written before the stage is loaded, since the load takes the
        // dish's state from it. The short times below let whole cycles pass within a few frames.
        data.Write("SaveData/1001_StageSaveData.json", R"({"_buildingStates": {"10102": 2}})");
        ASSERT_TRUE(Load(1001));
        reward = engine::GameObject::Create("Reward")->AddComponent<BtnAdReward>();
        reward->InstantRewardIntervalTimeSec = 2;
        reward->InstantRewardOpenTimeSec = 1;
        reward->InstantRewardGemAmount = 5;
        reward->InstantRewardCoinMultiple = 10;
        reward->ExpectedRevenueMultiple = 0.3f;
    }
    float X() const { return reward->transform().localPosition().x; }
    BtnAdReward* reward = nullptr;
};

TEST_F(InstantReward, TheOfferIsGemsByChanceElseMinutesOfIncome) {
    // The two ratios are extremes that take chance out of the test: the huge one always gives
    // gems, zero always gives coins.
    for (const float ratio : {1000000.0f, 0.0f}) {
        reward->InstantRewardGemRatio = ratio;
        reward->ShowBtnAdReward(true);
        EXPECT_TRUE(reward->isShow);
        EXPECT_EQ(reward->type, ratio > 0 ? BtnAdReward::RewardType::eCash : BtnAdReward::RewardType::eCoin);
        // 200 coins a minute (price 10 every 3 s): ten minutes times 0.3.
        EXPECT_EQ(reward->value, ratio > 0 ? BigDecimal(5) : BigDecimal(600)) << ratio;
    }
}

// The frame counts follow one cycle of the button: it slides in, stays open for one second, slides
// out, waits for the two-second interval and shows again.
TEST_F(InstantReward, TheIntervalRestartsOnceWhenTheButtonHasSlidOut) {
    reward->ShowBtnAdReward(true);
    Frames(5);
    EXPECT_FLOAT_EQ(X(), BtnAdReward::ShownX);
    // With the 5 frames before, this makes 65, just past the open time of one second.
    Frames(60);
    EXPECT_FALSE(reward->isShow) << "its open time ran out";
    Frames(10);
    EXPECT_FLOAT_EQ(X(), BtnAdReward::HiddenX);
    const float interval = reward->RewardIntervalTime;
    // The interval was restarted at 2 seconds when the button had slid out, and only a few frames
    // can have gone since.
    EXPECT_GT(interval, 1.5f);
    // Half a second passes here, so the interval must drop by more than 0.4. If it were restarted
    // in every frame it would stay near 2.
    Frames(30);
    EXPECT_LT(reward->RewardIntervalTime, interval - 0.4f) << "at rest the interval runs down, not restarted every frame";
    Frames(90);
    EXPECT_TRUE(reward->isShow) << "and the button comes back";
}

TEST_F(InstantReward, NothingIsOfferedWhileNoDishEarns) {
    // The save written in SetUp belongs to stage 1001, so in stage 1002 no dish earns and there is
    // no income to base an offer on.
    ASSERT_TRUE(Load(1002));
    reward->ShowBtnAdReward(true);
    EXPECT_FALSE(reward->isShow);
    EXPECT_FLOAT_EQ(reward->RewardIntervalTime, 2) << "the interval simply restarts";
}

}  // namespace
}  // namespace screens_test
