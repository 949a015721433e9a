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
#include "ui/screens/BtnStageComplete.h"

namespace screens_test {
namespace {

class Buttons : public ScreensWorld {};

TEST_F(Buttons, ProgressMilestonesOfTheFirstRound) {
    struct Case {
        int stage, level, maximum, code;
    };
    const Case cases[] = {
        {1003, 0, 50, 30000},  {1003, 10, 50, 30000}, {1003, 20, 50, 30200}, {1003, 30, 50, 30000},
        {1003, 25, 50, 0},     {1001, 20, 50, 0},     {2001, 20, 50, 0},     {2001, 50, 50, 110500},
        {1003, 50, 50, 30000},  // completion counts from the second chapter on
    };
    for (const Case& c : cases)
        EXPECT_EQ(BtnStageComplete::FunnelCode(c.stage, c.level, c.maximum), c.code)
            << c.stage << " at " << c.level << "/" << c.maximum;
}

TEST_F(Buttons, AMilestoneIsReportedOnlyWhenHigherThanTheLastAndOnlyInTheFirstRound) {
    ASSERT_TRUE(Load(1003));
    auto* progress = engine::GameObject::Create("Progress")->AddComponent<BtnStageComplete>();
    progress->UpdateProgress(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BtnStageComplete::LastUpgradeLevelKey, 0), 30000) << "total level 0";
    progress->UpdateProgress(false);
    engine::PlayerPrefs::SetInt(BtnStageComplete::LastUpgradeLevelKey, 30200);
    progress->UpdateProgress(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BtnStageComplete::LastUpgradeLevelKey, 0), 30200) << "nothing lower is sent";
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
        SetStep(35);
        engine::GameObject* camera = engine::GameObject::Find("Camera");
        auto* object = engine::GameObject::Create("Held", &camera->transform());
        auto* area = object->AddComponent<widgets::Widget>();
        area->width = area->height = 100;
        object->AddComponent<widgets::BoxCollider>();
        auto* button = object->AddComponent<AutoPressButton>();
        std::vector<double> calls;
        button->onTouch = [&calls] {
            calls.push_back(engine::Time::timeAsDouble());
            return true;
        };
        Frames(2);
        engine::Input::InjectTouchBegan(0, *widgets::UICamera::ScreenPointOf(*object));
        Frames(1);
        SetStep(step);
        Frames(static_cast<int>(seconds * 60) - 1);
        engine::Input::InjectTouchEnded(0);
        Frames(2);
        const double start = calls.empty() ? 0 : calls.front();
        for (double& t : calls) t -= start;
        return calls;
    }
};

TEST_F(AutoPress, HeldItCallsAtOnceThenAfterShorterWaitsThenEveryTwentiethOfASecond) {
    const std::vector<double> calls = Hold(35, 0.7);
    const double expected[] = {0, 0.3, 0.45, 0.525, 0.575, 0.625, 0.675};
    ASSERT_GE(calls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_NEAR(calls[i], expected[i], 1.01 / 60) << i;
}

// One world per step: the tutorial's highlight at the first step would take the second hold.
TEST_F(AutoPress, AtTheFirstUpgradeStepOfTheTutorialOnlyTheFirstCallIsMade) { EXPECT_EQ(Hold(12, 1.0).size(), 1u); }

TEST_F(AutoPress, AtTheSecondUpgradeStepOfTheTutorialOnlyTheFirstCallIsMade) { EXPECT_EQ(Hold(18, 1.0).size(), 1u); }

}  // namespace
}  // namespace screens_test
