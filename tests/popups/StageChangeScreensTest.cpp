// The stage-completed popup, the campfire, the reward popup and the stage advance, the clear
// effect and the new-stage invitation, on the three built-in stages 1001-1003.
#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sprite.h"
#include "simulation/ActBehaviorManager.h"
#include "support/CommonConfig.h"
#include "tests/popups/PopupWorld.h"
#include "ui/screens/PanelCampfire.h"
#include "ui/screens/PanelClearEffect.h"
#include "ui/screens/PanelMain.h"
#include "ui/screens/PanelPopupNewCampInvitation.h"
#include "ui/screens/PanelPopupReward.h"
#include "ui/screens/PanelPopupStageCompleted.h"
#include "ui/screens/RewardItem.h"
#include "ui/screens/StageAdvance.h"
#include "ui/screens/StagePhases.h"

namespace popups_test {
namespace {

// Follows the end of a stage through its screens: the completed popup, the campfire, the reward,
// the stored advance to the next stage, and the invitation that opens it. The fixture replaces the
// two StagePhases callbacks with counters, so a test sees how often a change or a ready signal was
// requested without the stage really changing. Timed screens are driven by counted frames at 60 a
// second, and progress between stages is read from PlayerPrefs.
class StageChange : public PopupWorld {
protected:
    // The base set-up loads the stage, so it has to run before the stage list is filled in.
    void SetUp() override {
        PopupWorld::SetUp();
        stage->StageIndexes = {1001, 1002, 1003};
        StagePhases::changeStage = [this] { ++changeStageRequests; };
        StagePhases::ready = [this] { ++readyRequests; };
    }
    // The callbacks are static and capture this fixture; left in place they would point to a
    // destroyed object.
    void TearDown() override {
        StagePhases::changeStage = nullptr;
        StagePhases::ready = nullptr;
        PopupWorld::TearDown();
    }
    // Spreads `total` levels over the stage's dish groups.
    void SetTotalLevel(int total) {
        // Each group takes as much as its maximum allows and passes the rest on: if the first
        // stops at 10, a total of 25 leaves 15 for the others. Once nothing is left, groups are
        // set to 0, so a repeated call starts afresh. Levels beyond the sum of all maxima are
        // dropped.
        for (const auto& entry : stage->BuildingGroups()) {
            const int level = std::min(total, entry.second->MaxLevel());
            stage->StageSaveData()->SetGroupLevel(entry.first, level, false);
            total -= level;
        }
    }
    // One "sprite count" text per grid child, in display order. The children must carry a
    // RewardItem, as the result is not checked for null.
    static std::vector<std::string> Lines(const widgets::Grid& grid) {
        std::vector<std::string> out;
        for (int i = 0; i < grid.transform().childCount(); ++i) {
            const RewardItem* item = grid.transform().GetChild(i)->gameObject().GetComponent<RewardItem>();
            out.push_back(item->icon->spriteName + " " + item->labelCount->text);
        }
        return out;
    }
    int changeStageRequests = 0;
    int readyRequests = 0;
};

TEST_F(StageChange, GoNextIsGreenAndActsOnceOnlyWhenTheClearLevelIsReached) {
    struct Case {
        int total;
        const char* sprite;
        int requests;
    };
    // 24 and 25 lie on either side of the clear level.
    for (const Case& c : {Case{24, "Btn_NormalGray", 0}, Case{25, "Btn_NormalGreen", 1}}) {
        SetTotalLevel(c.total);
        changeStageRequests = 0;
        auto* popup = Open<PanelPopupStageCompleted>();
        EXPECT_EQ(popup->btnGotoNextStage->GetComponent<widgets::Sprite>()->spriteName, c.sprite);
        EXPECT_EQ(popup->btnGotoNextStage->GetComponent<widgets::Button>()->isEnabled, c.total >= 25) << "gray is disabled";
        EXPECT_EQ(Shown(popup->labelExpansion.get()), c.total < 25);
        EXPECT_EQ(Shown(popup->labelExpansionEnable.get()), c.total >= 25);
        Click(popup->btnGotoNextStage);
        // The second tap must add no request: the count stays at 1 when green and at 0 when gray.
        Click(popup->btnGotoNextStage);
        EXPECT_EQ(changeStageRequests, c.requests) << c.total;
        popup->OutNow(false);
    }
}

TEST_F(StageChange, TheCompletedPopupCarriesTutorialStepsTwentyFourToTwentySixAndThirtyFive) {
    // Reaches the clear level, since the next-stage button would otherwise be disabled and the
    // tutorial could not go on.
    SetTotalLevel(25);
    SetStep(24);
    auto* popup = Open<PanelPopupStageCompleted>();
    EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), 25);
    EXPECT_FALSE(Shown(popup->btnClose));
    Click(popup->btnBack);
    EXPECT_TRUE(Shown(popup)) << "closing is ignored at step 25";
    Click(popup->btnGotoNextStage);
    EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), 26);
    // Closed from code, then opened again at step 34 to check the later tutorial step on the same
    // button.
    popup->OutNow(false);
    SetStep(34);
    popup = Open<PanelPopupStageCompleted>();
    Click(popup->btnGotoNextStage);
    EXPECT_EQ(TutorialManager::Instance().GetTutorialStep(), 35);
}

TEST_F(StageChange, TheRewardPopupListsTheRewardsAndCreditsOnlyTheGemsOnce) {
    // Starting from zero makes the final balance equal to the credited gems.
    SetGems(0);
    auto* popup = Open<PanelPopupReward>();
    // The None entry must produce no line in the grid.
    const std::vector<StageReward> rewards{{StageReward::RewardType::Coin, 500},
                                           {StageReward::RewardType::Gem, 30},
                                           {StageReward::RewardType::None, 0}};
    popup->SetReward(&rewards);
    EXPECT_EQ(Lines(*popup->grid), (std::vector<std::string>{"Main_Icon_Coin x500", "Main_Icon_Dia x30"}));
    const BigDecimal coins = stage->CurrentCoin();
    // Both buttons lead to the same claim, so using one after the other must still credit 30 gems
    // and signal ready just once.
    Click(popup->_btnReward);
    Click(popup->_btnClose);
    EXPECT_EQ(AccountManager::Instance().Cash(), 30);
    EXPECT_EQ(stage->CurrentCoin(), coins) << "coin rewards are shown, not credited";
    EXPECT_EQ(readyRequests, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NewStage", 0), 1);
}

TEST_F(StageChange, TheAdvanceStoresTheNextStageAndRaisesTheRoundAfterTheLast) {
    struct Case {
        int stored;  // 0: nothing stored
        int next;
        int round;
    };
    // The last stage, 1003, wraps to 1001 and raises the round. A stored stage outside the list,
    // 4242, is treated the same way, while an empty store starts at 1001 with the round left at 0.
    for (const Case& c : {Case{1001, 1002, 0}, Case{1002, 1003, 0}, Case{1003, 1001, 1}, Case{4242, 1001, 1},
                          Case{0, 1001, 0}}) {
        // Clears the stage, round and flag of the preceding case; a kept round would add up over
        // the cases.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) engine::PlayerPrefs::SetInt("StageIndex", c.stored);
        StageAdvance::StoreNextStage(*stage);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("StageIndex", 0), c.next) << c.stored;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("StageRound", 0), c.round) << c.stored;
        EXPECT_EQ(engine::PlayerPrefs::GetInt("NewStage", 0), 1);
    }
}

TEST_F(StageChange, TheCampfireOpensTheRewardOnceAfterItsLineAndFade) {
    // Switched on first, so that finding it off at the end shows the campfire stopped it.
    stage->ActBehaviorManager()->Playing = true;
    auto* campfire = Open<PanelCampfire>();
    auto* reward = PrefabManager::Instance().Get<PanelPopupReward>();
    // -1 means not opened yet; the loop records the first frame on which the reward is visible.
    int openedAt = -1;
    for (int frame = 1; frame <= 60 * 6; ++frame) {
        Frames();
        if (openedAt < 0 && Shown(reward)) openedAt = frame;
        // Closes the reward about a second after it should have opened and leaves 60 more frames
        // in which a second opening would show.
        if (frame == 60 * 5) reward->OutNow(false);
    }
    EXPECT_NEAR(openedAt, 60 * 4, 2) << "2 s of text, 2 s of fade at 60 frames a second";
    EXPECT_FALSE(Shown(reward)) << "not opened again while the campfire stays";
    EXPECT_TRUE(Shown(campfire));
    EXPECT_FALSE(stage->ActBehaviorManager()->Playing);
}

TEST_F(StageChange, TheClearEffectClosesWhenItsClipHasRun) {
    auto* effect = PrefabManager::Instance().Get<PanelClearEffect>();
    UIPopupPanelManager::Play(effect, UIPopupLevel::Bottom);
    // Still visible after 87 frames and gone after 93, which places the end of the clip near 1.5
    // seconds.
    Frames(87);
    EXPECT_TRUE(Shown(effect));
    Frames(6);
    EXPECT_FALSE(Shown(effect));
}

TEST_F(StageChange, TheInvitationGreetsPausesAndResumesAfterItsClosingClip) {
    auto* invitation = PrefabManager::Instance().Get<PanelPopupNewCampInvitation>();
    UIPopupPanelManager::Play(invitation, UIPopupLevel::Bottom);
    EXPECT_EQ(invitation->desc->text, "Welcome to the Seaside Diner! The first guests are on their way.");
    EXPECT_FALSE(stage->ActBehaviorManager()->Playing);
    Frames(60);
    EXPECT_TRUE(Shown(invitation)) << "it stays until closed";
    Click(invitation->closeButton);
    EXPECT_TRUE(Shown(PrefabManager::Instance().Get<PanelClearEffect>())) << "the clear effect at once";
    // The main panel stays hidden until the closing clip has run, and play resumes with it.
    EXPECT_FALSE(Shown(PrefabManager::Instance().Get<PanelMain>()));
    Frames(30);
    EXPECT_FALSE(Shown(invitation));
    EXPECT_TRUE(Shown(PrefabManager::Instance().Get<PanelMain>()));
    EXPECT_TRUE(stage->ActBehaviorManager()->Playing);
}

TEST_F(StageChange, TapsWhileTheInvitationClosesDoNotRestartItsClosingClip) {
    auto* invitation = PrefabManager::Instance().Get<PanelPopupNewCampInvitation>();
    UIPopupPanelManager::Play(invitation, UIPopupLevel::Bottom);
    Click(invitation->closeButton);
    // The further taps fall on frames 6 and 12 of the closing clip. If the last one restarted it,
    // just 8 frames would have run by the final check at frame 20, and the invitation would still
    // be visible.
    for (int tap = 0; tap < 2; ++tap) {
        Frames(6);
        ASSERT_TRUE(Shown(invitation)) << "still closing";
        Click(invitation->closeButton);
    }
    Frames(8);
    EXPECT_FALSE(Shown(invitation)) << "closed when the first tap's clip has run";
    EXPECT_TRUE(stage->ActBehaviorManager()->Playing);
}

TEST_F(StageChange, TheLastStageFormShowsItsTextsAndOpensTheSurveyOnce) {
    engine::PlayerPrefs::SetInt("StageIndex", 1003);
    SetTotalLevel(stage->GetBuildingMaxLevel());
    SetCommonConfig({{"IsReGameEnable", "1"}, {"SurveyLinkURL", "https://survey.example/q"}});
    android::AndroidBridge::Reset();
    auto* invitation = PrefabManager::Instance().Get<PanelPopupNewCampInvitation>();
    // Set before Play, because the texts are chosen when the invitation is shown.
    invitation->is_last = true;
    UIPopupPanelManager::Play(invitation, UIPopupLevel::Bottom);
    EXPECT_EQ(invitation->labelTitle->text, "Every restaurant is complete!");
    invitation->OnBackButton();
    // The second press must not open the survey again; the list below holds a single address.
    invitation->OnBackButton();
    EXPECT_EQ(OpenedAddresses(), (std::vector<std::string>{"https://survey.example/q"}));

    SetCommonConfig({{"IsReGameEnable", "0"}});
    // A marker text: with the setting off, SetDesc has to leave the title untouched, and any write
    // would replace it.
    invitation->labelTitle->text = "template title";
    invitation->SetDesc();
    EXPECT_EQ(invitation->labelTitle->text, "template title");
}

}  // namespace
}  // namespace popups_test
