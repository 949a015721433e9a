/*
 * Checks the two tutorial overlays: the pointer with its three hints, and the spotlight with its
 * window and mask. Pointer prepares the first one by taking the popup from the factory, showing it
 * and running a frame before a test sets a hint. The spotlight turns the manager's touch defence
 * on while its opening animation plays and must turn it off again, whether the animation ends or
 * is cut short. Delays are counted in frames, 60 to the second.
 */
#include <gtest/gtest.h>

#include "FrameworkFixture.h"
#include "platform/widgets/Root.h"
#include "ui/screens/PanelPopupTutoScreen.h"
#include "ui/screens/PanelPopupTutorial.h"

namespace {

struct TutorialOverlays : FrameworkFixture {
    PanelPopupTutorial* Pointer() {
        PanelPopupTutorial* popup = factory->Get<PanelPopupTutorial>();
        popup->Show();
        Frames(1);
        return popup;
    }
    // activeSelf is the object's own flag, so a hint counts as shown even under an inactive
    // parent; an unset Ref counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // Which hints are shown, as "1", "23", or "" for none.
    static std::string Hints(const PanelPopupTutorial& p) {
        return std::string(Shown(p.Tutorial1) ? "1" : "") + (Shown(p.Tutorial2) ? "2" : "") + (Shown(p.Tutorial3) ? "3" : "");
    }
};

}  // namespace

TEST_F(TutorialOverlays, HintTwoCountsAsShownOnlyAfterItsLeadTime) {
    PanelPopupTutorial* popup = Pointer();
    popup->SetType(2);
    // Not shown after 110 frames but shown after 122, so the lead time lies around 2 seconds.
    Frames(110);
    EXPECT_FALSE(popup->IsShowTutorial(2));
    EXPECT_FALSE(popup->IsShowTutorial(1));
    Frames(12);
    EXPECT_TRUE(popup->IsShowTutorial(2));
    popup->SetType(5);
    EXPECT_EQ(Hints(*popup), "") << "an unknown type hides all three";
}

TEST_F(TutorialOverlays, ADelayedReShowBringsBackThePreviousHintBehindABlocker) {
    PanelPopupTutorial* popup = Pointer();
    popup->SetType(3);
    // With a delay, the call hides the hints and puts up the blocker; after 0.5 s, 30 frames, the
    // earlier 3 returns and not the 1 passed here. The checks at 28 and 32 frames bracket that
    // moment.
    popup->SetType(1, 0.5f);
    EXPECT_EQ(Hints(*popup), "");
    EXPECT_TRUE(Shown(popup->boxCollider));
    Frames(28);
    EXPECT_TRUE(Shown(popup->boxCollider));
    Frames(4);
    EXPECT_EQ(Hints(*popup), "3");
    EXPECT_FALSE(Shown(popup->boxCollider));
}

TEST_F(TutorialOverlays, WithoutATargetThePointerHangsUnderTheInterfaceRoot) {
    PanelPopupTutorial* popup = Pointer();
    popup->SetPos(nullptr, {0, 100, 0});
    EXPECT_TRUE(popup->transform().parent()->GetComponent<widgets::Root>());
    EXPECT_EQ(popup->transform().localPosition(), (engine::Vector3{0, 100, 0}));
    EXPECT_EQ(popup->transform().localScale(), engine::Vector3::one());
}

TEST_F(TutorialOverlays, TheMaskKeepsItsProportionToTheWindow) {
    PanelPopupTutoScreen* spotlight = factory->Get<PanelPopupTutoScreen>();
    spotlight->SetWindowSize({186, 93});
    EXPECT_EQ(spotlight->texture->localSize(), (engine::Vector2{7000, 2500}));
    EXPECT_EQ(spotlight->widget->localSize(), (engine::Vector2{186, 93}));
    spotlight->SetOffset(-30, 30);
    EXPECT_EQ(spotlight->goOffset->transform().localPosition(), (engine::Vector3{-30, 30, 0}));
}

TEST_F(TutorialOverlays, TouchesAreBlockedWhileTheSpotlightOpensAndPassFromTheFrameAfter) {
    engine::GameObject* target = engine::GameObject::Create("Target", &manager->transform());
    PanelPopupTutoScreen* spotlight = factory->Get<PanelPopupTutoScreen>();
    spotlight->Show2DObj(*target, 220, 220, 0, 0);
    EXPECT_TRUE(spotlight->IsShown());
    EXPECT_EQ(spotlight->transform().parent(), &target->transform());
    Frames(1);
    int openingFrames = 0;
    // The limit of 60 ends the loop if the animation never stops. An opening of 0.3 s is 18
    // frames, one of which has already run, so asking for 15 leaves some slack.
    for (; spotlight->ani->isPlaying() && openingFrames < 60; ++openingFrames) {
        EXPECT_TRUE(manager->IsOpenTouchDefence()) << openingFrames;
        Frames(1);
    }
    EXPECT_GE(openingFrames, 15) << "the 0.3 s opening";
    Frames(1);
    EXPECT_FALSE(manager->IsOpenTouchDefence()) << "released on the first frame after the animation";

    // Hidden with its target and shown again, it replays its opening and releases again.
    target->SetActive(false);
    target->SetActive(true);
    Frames(3);
    // Asserted first, because the check after the next 30 frames would also pass if the blocker
    // had never come on.
    ASSERT_TRUE(manager->IsOpenTouchDefence());
    Frames(30);
    EXPECT_FALSE(manager->IsOpenTouchDefence());

    // Closed while it opens, it releases the blocker it put up.
    spotlight->CloseNow();
    spotlight->Show2DObj(*target, 220, 220, 0, 0);
    Frames(3);
    ASSERT_TRUE(manager->IsOpenTouchDefence());
    spotlight->CloseNow();
    EXPECT_FALSE(manager->IsOpenTouchDefence());
}
