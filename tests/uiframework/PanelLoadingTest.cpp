/*
 * Tests the loading panel: its progress gauge, start button, tip text with moving dots, and
 * version line. SetUp shows the panel once, so each test begins with it open, and some play it
 * again to check what showing resets. The version line depends on a static hook, which its test
 * sets back to null.
 */
#include "platform/widgets/UICamera.h"
#include "ui/screens/PanelLoading.h"
#include "tests/uiframework/FrameworkFixture.h"

namespace {

struct Loading : FrameworkFixture {
    PanelLoading* panel = nullptr;
    void SetUp() override {
        FrameworkFixture::SetUp();
        panel = factory->Get<PanelLoading>();
        ASSERT_NE(panel, nullptr);
        UIPopupPanelManager::Play(panel, UIPopupLevel::Bottom);
    }
    float Fill() { return panel->m_LoadingResource->fillAmount; }
};

}  // namespace

TEST_F(Loading, TheGaugeShowsTheProgressCappedAtOneAndCallsBackOnce) {
    int completions = 0;
    panel->m_OnComplteCallback = [&] { ++completions; };
    panel->SetTitleProgress(0.4f);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_EQ(completions, 0);
    // Progress above 1 is cut to 1 and counts as complete, so this call fires the callback. The
    // next call with exactly 1 must not fire it again.
    panel->SetTitleProgress(1.7f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    panel->SetTitleProgress(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Loading, AnInactiveGaugeShowsNothing) {
    panel->SetTitleProgress(0.6f);
    panel->m_LoadingResource->gameObject().SetActive(false);
    panel->SetTitleProgress(0.9f);
    // The gauge drops to 0; it neither keeps the earlier 0.6 nor takes the new 0.9.
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(Loading, ShowingHidesTheStartButtonAndTheTipAndTouchToStartSetsTheFlag) {
    EXPECT_FALSE(panel->m_btnTouchStart->activeSelf());
    EXPECT_FALSE(panel->m_labelLoading->gameObject().activeSelf());
    // Showing has hidden the button, so the test turns it on and gives it a frame before tapping
    // it.
    panel->m_btnTouchStart->SetActive(true);
    Frames();
    engine::Input::InjectTap(*widgets::UICamera::ScreenPointOf(*panel->m_btnTouchStart));
    Frames(2);
    EXPECT_TRUE(panel->isStart());
    UIPopupPanelManager::Play(panel, UIPopupLevel::Bottom);  // shown again: reset
    EXPECT_FALSE(panel->isStart());
}

TEST_F(Loading, TheTipDotsCycleEveryHalfSecondAndTheAutomaticStartComesAfterASecond) {
    panel->m_szLoadingTip = "Cooking";
    panel->StartCoroutine(panel->LoadingTipCoroutine());
    panel->StartCoroutine(panel->AutoSkipCoroutine());
    // After three dots the text goes back to one. The first text is checked before any frame has
    // run, so the routine must write it as soon as it starts.
    const std::string expected[] = {"Cooking.", "Cooking..", "Cooking...", "Cooking."};
    for (const std::string& text : expected) {
        EXPECT_EQ(panel->m_labelLoading->text, text);
        Frames(30);
    }
    // Four rounds of 30 frames are 2 s, well past the 1 s of the automatic start.
    EXPECT_TRUE(panel->isStart());
    const std::string shown = panel->m_labelLoading->text;
    UIPopupPanelManager::Play(panel, UIPopupLevel::Bottom);  // showing stops the panel's routines
    // 40 frames are more than one half-second step, so a routine still running would have changed
    // the text.
    Frames(40);
    EXPECT_EQ(panel->m_labelLoading->text, shown);
}

TEST_F(Loading, TheVersionLineShowsWhenTheFlowSaysSo) {
    auto show = [&](bool shown) {
        // The flag is captured by value because the hook stays installed after this helper
        // returns.
        PanelLoading::isVersionShown = [shown] { return shown; };
        UIPopupPanelManager::Play(panel, UIPopupLevel::Bottom);
        return panel->goVersion->activeSelf();
    };
    EXPECT_TRUE(show(true));
    EXPECT_FALSE(show(false));
    EXPECT_TRUE(show(true));
    // Without a hook the line must be hidden, even though the showing before had it visible.
    PanelLoading::isVersionShown = nullptr;
    UIPopupPanelManager::Play(panel, UIPopupLevel::Bottom);
    EXPECT_FALSE(panel->goVersion->activeSelf()) << "hidden when nobody says";
}
