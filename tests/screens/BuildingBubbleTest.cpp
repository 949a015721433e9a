// The dish bubble of the building panel on the first built-in stage: opening and toggling,
// activation and held level-ups, a band's bonus lines and gem flight, and its tutorial steps.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/widgets/UICamera.h"
#include "simulation/BuildingMenu.h"
#include "simulation/FXMoveManager.h"
#include "tests/screens/ScreensWorld.h"
#include "ui/screens/CookingUpgrade.h"
#include "ui/screens/PanelBuilding.h"

namespace screens_test {
namespace {

// SetUp loads the stage first, then takes the panel, initialises and shows it, and keeps the
// bubble it owns. Active() accepts an empty reference and looks at the whole hierarchy, so a part
// under a hidden parent counts as inactive.
class BuildingBubble : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        ASSERT_TRUE(Load(1001));
        SetStep(35);
        panel = PrefabManager::Instance().Get<PanelBuilding>();
        ASSERT_NE(panel, nullptr);
        panel->InIt();
        UIPopupPanelManager::Play(panel, UIPopupLevel::Bottom);
        bubble = panel->_cookingUpgrade.get();
        ASSERT_NE(bubble, nullptr);
    }
    // The cast is unchecked, so the group must have a menu and it must really be a BuildingMenu.
    BuildingMenu& Menu(int group) { return *static_cast<BuildingMenu*>(Group(group).MenuBuilding()); }
    bool Shown() const { return panel->IsBubbleShown(); }
    bool Active(const engine::Ref<engine::GameObject>& go) const { return go && go->activeInHierarchy(); }

    PanelBuilding* panel = nullptr;
    CookingUpgrade* bubble = nullptr;
};

// The same call opens, rebinds or closes, depending on which dish the bubble is bound to. Dish 1
// opens it, dish 2 takes it over while it stays open, and dish 2 again closes it.
TEST_F(BuildingBubble, ATapOpensTheBubbleASecondTapOnTheSameDishClosesItAnotherRebindsIt) {
    panel->TryOpenBuildingGroupUpgrade(Menu(1));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(bubble->GetBuildingMenu(), &Menu(1));
    EXPECT_EQ(bubble->_labelCookingNames[0]->text, "Tuna Onigiri");
    EXPECT_TRUE(Active(bubble->_acitveObject)) << "a dish not yet open shows its activation";
    EXPECT_EQ(bubble->_labelLevelUpCosts[0]->text, "50");
    panel->TryOpenBuildingGroupUpgrade(Menu(2));
    EXPECT_TRUE(Shown()) << "another dish rebinds without hiding";
    EXPECT_EQ(bubble->GetBuildingMenu(), &Menu(2));
    panel->TryOpenBuildingGroupUpgrade(Menu(2));
    EXPECT_FALSE(Shown());
    // The bubble is closed at this point, so the next call would open it if the step did not
    // forbid it.
    SetStep(2);
    panel->TryOpenBuildingGroupUpgrade(Menu(1));
    EXPECT_FALSE(Shown()) << "nothing opens before the tutorial shows the menu";
}

TEST_F(BuildingBubble, GroundTapsKeepItAtTheBuildingStepsOfTheTutorialOnly) {
    struct Case {
        int step;
        bool stays;
    };
    for (const Case c : {Case{4, true}, Case{9, true}, Case{5, false}, Case{35, false}}) {
        SCOPED_TRACE(c.step);
        // The bubble is opened at step 35, where opening is allowed, and the step under test is
        // set only afterwards. That way only the closing depends on it.
        SetStep(35);
        panel->TryOpenBuildingGroupUpgrade(Menu(1));
        SetStep(c.step);
        panel->CloseBuildingGroupUpgrade();
        EXPECT_EQ(Shown(), c.stays);
        // This call closes the bubble at each of the steps. It also leaves it closed for the next
        // case, where a tap on the same dish would otherwise close it instead of opening it.
        panel->CloseBuildingTutorial();
        EXPECT_FALSE(Shown());
    }
}

// The touch goes through the input and the camera's raycast instead of calling the button, so the
// button must be visible and uncovered for the test to work.
TEST_F(BuildingBubble, HoldingTheButtonActivatesThenLevelsUntilTheCoinsRunOut) {
    panel->TryOpenBuildingGroupUpgrade(Menu(1));
    Frames(2);
    engine::GameObject& button = bubble->_btnEnableLevelUp->gameObject();
    const std::optional<engine::Vector2> point = widgets::UICamera::ScreenPointOf(button);
    ASSERT_TRUE(point);
    // If something lay over the button, the held touch would go there and the later checks would
    // fail for another reason.
    ASSERT_EQ(widgets::UICamera::Raycast(*point), &button);
    engine::Input::InjectTouchBegan(0, *point);
    // Three seconds of holding leave time for the activation and the repeated level-ups until the
    // balance is below the next cost.
    Frames(3 * 60);
    engine::Input::InjectTouchEnded(0);
    Frames(2);
    BuildingGroup& group = Group(1);
    EXPECT_TRUE(group.IsActive());
    EXPECT_GT(group.CurrentLevel(), 1) << "100 coins: the activation (50) and a level or more";
    EXPECT_LT(stage->CurrentCoin(), group.CurrentLevelUpCost()) << "it stopped when the coins ran out";
    EXPECT_TRUE(Active(bubble->_levelUpObject));
    EXPECT_TRUE(Active(bubble->_levelUpDisableObject));
    EXPECT_FALSE(Active(bubble->_levelUpEnableObject));
    // The balance is set to exactly the next cost, the limit case. Refresh then lets the bubble
    // judge it again before its parts are checked.
    SetCoins(group.CurrentLevelUpCost());
    bubble->Refresh();
    EXPECT_TRUE(Active(bubble->_levelUpEnableObject)) << "coins equal to the cost are enough";
    EXPECT_TRUE(bubble->ClickLevelUp());
}

TEST_F(BuildingBubble, ABandsFirstLevelShowsItsBonusLinesForASecondAndAHalfAndFliesItsGems) {
    SetCoins(BigDecimal(1000000));
    ASSERT_TRUE(Group(1).TryBuildingGroupActive());
    for (const bool flightsOff : {false, true}) {
        SCOPED_TRACE(flightsOff);
        // Level 9 is the last of its band, so a single click reaches 10, where the bonus lines
        // appear.
        stage->StageSaveData()->SetGroupLevel(1, 9, false);
        FXMoveManager& flights = FXMoveManager::Instance();
        flights.OffFx(flightsOff);
        // The count is taken before the click, so flights still under way from the earlier round
        // do not disturb the comparison.
        const size_t flying = flights.FXInfos().size();
        panel->TryOpenBuildingGroupUpgrade(Menu(1));
        ASSERT_TRUE(bubble->ClickLevelUp());
        EXPECT_EQ(Group(1).CurrentLevel(), 10);
        EXPECT_TRUE(Active(bubble->_rewardObjects[0]));
        EXPECT_EQ(bubble->_rewardLabels[0]->text, "Dish price x1.5!");
        EXPECT_EQ(bubble->_rewardLabels[1]->text, "A new cooking table opens!");
        EXPECT_EQ(flights.FXInfos().size(), flying + (flightsOff ? 0 : 1)) << "no gem flies while the flights are off";
        // 80 frames are about 1.33 seconds, still inside the second and a half. The 15 after them
        // make 95 frames, about 1.58 seconds, and the lines must be gone.
        Frames(80);
        EXPECT_TRUE(Active(bubble->_rewardObjects[1]));
        Frames(15);
        EXPECT_FALSE(Active(bubble->_rewardObjects[0]));
        EXPECT_FALSE(Active(bubble->_rewardObjects[1]));
        ASSERT_TRUE(bubble->ClickLevelUp());
        EXPECT_FALSE(Active(bubble->_rewardObjects[0])) << "a level inside a band shows no line";
        // Both the bubble and the flights are put back, so the second round starts from the same
        // state as the first.
        panel->CloseBuildingTutorial();
        flights.OffFx(false);
    }
}

TEST_F(BuildingBubble, TheTutorialGatesAndMovesOnAtItsLevels) {
    SetCoins(BigDecimal(1000000));
    stage->StageSaveData()->SetGroupLevel(1, 5, false);
    // Coins are plentiful and the dish is open, so a refusal here comes from the tutorial step and
    // not from the price.
    for (const int step : {6, 7, 10}) {
        SetStep(step);
        panel->TryOpenBuildingGroupUpgrade(Menu(1));
        EXPECT_FALSE(bubble->ClickLevelUp()) << step;
    }
    struct Case {
        int step, level, next;
        bool stays;
    };
    // Each row gives the step, the dish level, the step expected afterwards and whether the bubble
    // stays. At step 11 level 6 moves on to 12 but level 7 does not. Step 16 at level 10 moves on
    // and keeps the bubble open, while step 22 waits at level 24 and moves at 25.
    const Case cases[] = {{4, 3, 4, false},   {9, 3, 10, false},  {11, 6, 12, false}, {11, 7, 11, true},
                          {16, 10, 17, true}, {17, 13, 18, false}, {22, 25, 23, false}, {22, 24, 22, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " at level " + std::to_string(c.level));
        SetStep(35);
        panel->TryOpenBuildingGroupUpgrade(Menu(1));
        SetStep(c.step);
        // The level is written directly, without a click, so the step can only move through the
        // TutorialCheck call that follows.
        stage->StageSaveData()->SetGroupLevel(1, c.level, false);
        bubble->TutorialCheck();
        EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), c.next);
        EXPECT_EQ(Shown(), c.stays);
        panel->CloseBuildingTutorial();
    }
}

TEST_F(BuildingBubble, ABubbleWhoseMenuBoardHasGoneHidesItself) {
    panel->TryOpenBuildingGroupUpgrade(Menu(1));
    // The board is destroyed at once while the bubble is still bound to it. The frames after it
    // give the bubble the chance to notice and hide, and Menu(1) must not be used again.
    engine::DestroyImmediate(&Menu(1).gameObject());
    Frames(2);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace screens_test
