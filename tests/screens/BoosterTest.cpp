// The advertisement booster: minutes per advertisement with the collection bonus, the cap, the
// cool-down, the countdown and warning, the gauge maximum, and a boost kept across a restart.
#include <gtest/gtest.h>

#include "platform/engine/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "simulation/AdIncomeBoostClock.h"
#include "simulation/CollectionManager.h"
#include "support/CommonConfig.h"
#include "tests/screens/ScreensWorld.h"
#include "ui/screens/BtnAdBoost.h"

namespace screens_test {
namespace {

// The fixture starts at tutorial step 35 with one button ready in `boost`. Buttons made later work
// on the same boost, which belongs to the stage, so a test sees the effect of any of them through
// Boost().
class Booster : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        SetStep(35);
        boost = NewButton();
    }
    // A boost button with the boost's clock before it, as on the main screen.
    static BtnAdBoost* NewButton() {
        engine::GameObject* button = engine::GameObject::Create("Boost");
        button->AddComponent<AdIncomeBoostClock>();
        return button->AddComponent<BtnAdBoost>();
    }
    // The minutes and the cap are set before Init, so that Init works with them and not with the
    // defaults. Making another button also affects the stage's boost: after an earlier one it
    // reads -1 again.
    BtnAdBoost* Make(float minutes, float capMinutes) {
        BtnAdBoost* made = NewButton();
        made->AdsRevenueBoosterTimeMin = minutes;
        made->AdsRevenueBoosterMaxTimeMin = capMinutes;
        made->Init();
        return made;
    }
    AdIncomeBoost& Boost() { return stage->AdIncomeBoost(); }
    BtnAdBoost* boost = nullptr;
};

TEST_F(Booster, AnAdvertisementAddsItsMinutesWithTheCollectionBonusUpToTheCap) {
    CollectionItem* bonus = CollectionManager::Instance().GetData(CollectionManager::ConditionType::eAdIncomeBoostTime);
    ASSERT_NE(bonus, nullptr);
    const int level = bonus->level;
    // The bonus is raised only around Init, which works out the reward: 3 minutes plus 50 % are
    // 4.5. The old level is put back before the checks, since the item is shared through the
    // manager.
    bonus->level = 5;  // + 50 %
    boost->labelAddTime = engine::Ref<widgets::Label>(engine::GameObject::Create("Add")->AddComponent<widgets::Label>());
    boost->AdsRevenueBoosterTimeMin = 3;
    boost->Init();
    bonus->level = level;
    EXPECT_FLOAT_EQ(boost->AddTimeReward, 4.5f);
    EXPECT_EQ(boost->labelAddTime->text, "+4.5M");

    BtnAdBoost* capped = Make(5, 10);
    // The first two calls add 5 minutes each and reach the cap of 10, which is 600 seconds. The
    // third adds nothing.
    for (int i = 0; i < 3; ++i) capped->ShowAd();
    EXPECT_FLOAT_EQ(Boost().RewardIntervalTime, 600) << "three of 5 minutes under a cap of 10";
    BtnAdBoost* first = Make(5, 10);
    EXPECT_FLOAT_EQ(Boost().RewardIntervalTime, -1) << "a new button starts without a boost";
    first->ShowAd();
    EXPECT_FLOAT_EQ(Boost().RewardIntervalTime, 300) << "a first boost lasts its full time";
}

TEST_F(Booster, TheGaugeMaximumIsTheNextMultipleOfTheCapNumberInSeconds) {
    struct Case {
        float before, maximum;
    };
    // Each advertisement adds 300 seconds, and the cap number 10 serves as the step for rounding
    // up. From 0 the total 300 is already a multiple, from 1 the total 301 goes up to 310, and -1
    // counts as no boost, not as a second owed.
    for (const Case c : {Case{0, 300}, Case{1, 310}, Case{-1, 300}}) {
        BtnAdBoost* made = Make(5, 10);
        Boost().RewardIntervalTime = c.before;
        made->ShowAd();
        EXPECT_FLOAT_EQ(Boost().maxRewardIntervalTime, c.maximum) << c.before;
    }
}

TEST_F(Booster, TheCoolDownIsTheConfiguredValueInWholeSeconds) {
    // The configured 15000 gives a cool-down of 1, with the fraction dropped.
    SetCommonConfig({{"AdBoostCoolTime", "15000"}});
    EXPECT_FLOAT_EQ(BtnAdBoost::SetCoolTime(), 1);
    boost->ShowAd();
    EXPECT_FALSE(boost->IsCanUseBoost());
    // At 60 frames a second, 61 frames are just over the one second of the cool-down.
    Frames(61);
    EXPECT_TRUE(boost->IsCanUseBoost());
    SetCommonConfig({{"Other", "1"}});
    EXPECT_FLOAT_EQ(BtnAdBoost::SetCoolTime(), -1) << "none configured";
}

TEST_F(Booster, TheCountdownAndTheLastMinuteWarning) {
    // Fractions are cut off, not rounded: 125.7 seconds are 2 minutes and 5 seconds, and 299.99
    // does not become five minutes.
    EXPECT_EQ(AdIncomeBoost::TimeText(125.7f), "02m05s");
    EXPECT_EQ(AdIncomeBoost::TimeText(299.99f), "04m59s");
    auto* warning = engine::GameObject::Create("Warning");
    boost->goAdBoostWarning = engine::Ref<engine::GameObject>(warning);
    Frames(1);
    struct Case {
        float left;
        bool warned;
    };
    for (const Case c : {Case{61, false}, Case{60, true}}) {
        // The frame that follows takes one step off the remaining time. Adding that step first
        // makes the value exactly the one in the table when it is judged, which matters at the
        // limit: 60 already warns, 61 does not.
        Boost().RewardIntervalTime = c.left + engine::Time::FrameStep;
        Frames(1);
        EXPECT_EQ(warning->activeSelf(), c.warned) << c.left;
    }
}

TEST_F(Booster, TheCountdownLabelFollowsEachSecondAndANewLabelShowsItAtOnce) {
    auto* first = engine::GameObject::Create("Time")->AddComponent<widgets::Label>();
    boost->labelTime = engine::Ref<widgets::Label>(first);
    struct Case {
        float left;
        const char* shown;
    };
    // 125.5 and 125.2 lie in the same second and show the same text. 124.9 falls into the next one
    // and must change the label.
    for (const Case c : {Case{125.5f, "02m05s"}, Case{125.2f, "02m05s"}, Case{124.9f, "02m04s"}, Case{3, "00m03s"}}) {
        Boost().RewardIntervalTime = c.left + engine::Time::FrameStep;
        Frames(1);
        EXPECT_EQ(first->text, c.shown) << c.left;
    }
    // The last value shown on the first label was also 3 seconds. A label update that only
    // compared seconds would leave the new label without its text.
    auto* second = engine::GameObject::Create("Time2")->AddComponent<widgets::Label>();
    boost->labelTime = engine::Ref<widgets::Label>(second);
    Boost().RewardIntervalTime = 3 + engine::Time::FrameStep;
    Frames(1);
    EXPECT_EQ(second->text, "00m03s") << "the same second on another label";
}

// The restart is played by destroying the world and building another on the same data folder, so
// whatever survives has come from stored data.
TEST_F(Booster, ABoostOutlivesARestartOnTheSameFolderAndEndsWhenItsTimeHasPassed) {
    BtnAdBoost* running = Make(5, 10);
    running->ShowAd();
    // The moment of quitting is read while the old world still exists, and later becomes the start
    // of each new world's clock.
    const engine::DateTime quitAt = engine::Clock::UtcNow();
    world.reset();

    struct Case {
        double awaySeconds;
        float left;  // -1: no boost
    };
    // The boost had 300 seconds left at the quit. After 100 seconds away 200 remain, and after 400
    // it is over.
    for (const Case c : {Case{100, 200}, Case{400, -1}}) {
        SCOPED_TRACE(c.awaySeconds);
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        options.services.clockStart = quitAt;
        world = std::make_unique<engine::World>(options);
        engine::Clock::Skip(engine::TimeSpan::FromSeconds(c.awaySeconds));
        // The old stage went with its world, so a new one is made before the button that works on
        // its boost.
        stage = engine::GameObject::Create("Stage")->AddComponent<Stage>();
        Make(5, 10);
        Frames(1);
        if (c.left < 0) {
            EXPECT_LE(Boost().RewardIntervalTime, 0);
        } else {
            EXPECT_NEAR(Boost().RewardIntervalTime, c.left, 1.1);
            EXPECT_NEAR(Boost().maxRewardIntervalTime, 200, 1.1) << "the gauge end is restored too";
        }
        world.reset();
    }
    // The loop leaves no world behind, so an empty one is put in place before the fixture is torn
    // down.
    world = std::make_unique<engine::World>(engine::WorldOptions{});
}

}  // namespace
}  // namespace screens_test
