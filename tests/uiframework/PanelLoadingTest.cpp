#include "core/flow/PhaseManager.h"
#include "platform/engine/TypeRegistry.h"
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
    panel->SetTitleProgress(1.7f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    panel->SetTitleProgress(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Loading, AnInactiveGaugeShowsNothing) {
    panel->SetTitleProgress(0.6f);
    panel->m_LoadingResource->gameObject().SetActive(false);
    panel->SetTitleProgress(0.9f);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
}

TEST_F(Loading, ShowingHidesTheStartButtonAndTheTipAndTouchToStartSetsTheFlag) {
    EXPECT_FALSE(panel->m_btnTouchStart->activeSelf());
    EXPECT_FALSE(panel->m_labelLoading->gameObject().activeSelf());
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
    const std::string expected[] = {"Cooking.", "Cooking..", "Cooking...", "Cooking."};
    for (const std::string& text : expected) {
        EXPECT_EQ(panel->m_labelLoading->text, text);
        Frames(30);
    }
    EXPECT_TRUE(panel->isStart());
    const std::string shown = panel->m_labelLoading->text;
    UIPopupPanelManager::Play(panel, UIPopupLevel::Bottom);  // showing stops the panel's routines
    Frames(40);
    EXPECT_EQ(panel->m_labelLoading->text, shown);
}

namespace {

struct TwoPhases : PhaseManager {
    void InitPhase() override {
        const Phase phases[] = {Phase::Title, Phase::Ready, Phase::ChangeStage};
        for (Phase phase : phases) {
            engine::GameObject* go = engine::GameObject::Create(std::string(ToString(phase)));
            RegisterPhase(phase, go->AddComponent<PhaseBase>());
        }
    }
};

}  // namespace

WHISK_COMPONENT(TwoPhases, PhaseManager);

TEST_F(Loading, TheVersionShowsOnlyInTheLoadingRightAfterTheTitle) {
    auto* phases = engine::GameObject::Create("Phases")->AddComponent<TwoPhases>();
    auto show = [&](Phase phase) {
        phases->ChangePhase(phase, false, true, true, true, 0);
        UIPopupPanelManager::Play(panel, UIPopupLevel::Bottom);
        return panel->goVersion->activeSelf();
    };
    EXPECT_FALSE(show(Phase::Title));
    EXPECT_TRUE(show(Phase::Ready));
    EXPECT_FALSE(show(Phase::ChangeStage));
    EXPECT_FALSE(show(Phase::Ready));
}
