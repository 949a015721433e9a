/*
 * Follows panels from opening to closing: the order of their hooks, intro and outro clips, and the
 * components that close a panel by back key, button or timer. The fixture writes one template for
 * each way of closing, and the tests check the panel shortly before and shortly after the moment
 * it should go. A frame counts as 1/60 s, so a delay of 0.5 s is 30 frames. The last fixture does
 * the same for two real panels that keep no log.
 */
#include "platform/engine/Animation.h"
#include "tests/uiframework/FrameworkFixture.h"
#include "ui/screens/PanelBlackScreen.h"
#include "ui/screens/PanelPopupSetting.h"

using engine::Json;

namespace {

// "Anim": intro clip "in" (0.5 s) and outro "out" (0.5 s); "AutoOut" closes after its intro;
// "BackClose" closes on the back key after 0.5 s; "ButtonClose" has a close button.
struct PanelLifecycle : FrameworkFixture {
    void WriteExtraTemplates() override {
        const Json animation = {{"type", "Animation"},
                                {"clip", "idle"},
                                {"playAutomatically", false},
                                {"clips", Json::array({Json{{"name", "idle"}, {"length", 1.0}},
                                                       Json{{"name", "in"}, {"length", 0.5}},
                                                       Json{{"name", "out"}, {"length", 0.5}}})}};
        WriteTemplate("Anim", PanelTemplate("Anim", {{"IntroAnimation", {{"name", "in"}}}, {"OutroAnimation", {{"name", "out"}}}},
                                            Json::array({animation})));
        WriteTemplate("AutoOut", PanelTemplate("AutoOut", {{"IntroAnimation", {{"name", "in"}}}, {"isAutomaticallyOut", true}},
                                               Json::array({animation})));
        WriteTemplate("BackClose", PanelTemplate("BackClose", Json::object(),
                                                 Json::array({Json{{"type", "UIPopupPanelOutFromBackButton"}, {"delayTime", 0.5}}})));
        Json buttonClose = PanelTemplate("ButtonClose");
        // The button is a child placed 100 to the right of the panel's centre, with a collider so
        // that a tap can hit it.
        buttonClose["children"].push_back(
            {{"name", "Close"},
             {"transform", {{"position", {100, 0, 0}}}},
             {"components", Json::array({Json{{"type", "Widget"}, {"width", 50}, {"height", 50}}, Json{{"type", "BoxCollider"}},
                                         Json{{"type", "UIPopupPanelOutFromButton"}, {"delayTime", 0.25}}})}});
        WriteTemplate("ButtonClose", buttonClose);
        // The timer sits on a child and names the panel to close in outPopupPanel. It needs no
        // click: bIsDelayAutoOut starts the 1 s countdown.
        WriteTemplate("AutoClose", [] {
            Json t = PanelTemplate("AutoClose");
            t["children"].push_back({{"name", "Timer"},
                                     {"components", Json::array({Json{{"type", "UIPopupPanelOutFromButton"},
                                                                      {"outPopupPanel", "AutoClose"},
                                                                      {"bIsDelayAutoOut", true},
                                                                      {"delayAutoTime", 1.0}}})}});
            return t;
        }());
    }
    void Show(const std::string& name) { UIPopupPanelManager::PlayPopup(Panel(name), false, UIPopupLevel::Bottom, true); }
};

}  // namespace

TEST_F(PanelLifecycle, InCallsOnInFirstOnlyAfterAClose) {
    RecordingPanel* a = Panel("A");
    a->In();
    // The panel is already open, so this logs "In" without "first". Only the close below makes the
    // next opening count as a first one again.
    a->In();
    a->OutNow(false);
    a->OutNow(false);  // inactive: no hook
    a->In();
    EXPECT_EQ(RecordingPanel::log(), (std::vector<std::string>{"A.In(first)", "A.In", "A.Out", "A.In(first)"}));
}

TEST_F(PanelLifecycle, OutKeepsThePanelUntilItsOutroHasPlayed) {
    Show("Anim");
    RecordingPanel* p = Panel("Anim");
    // 40 frames are 0.67 s, past the 0.5 s intro.
    Frames(40);  // the intro has ended
    EXPECT_EQ(p->GetComponent<engine::Animation>()->sampledClip(), "idle");  // posed at the default clip's end
    p->Out(false);
    // 20 frames are 0.33 s, so the outro is still playing and the panel stays active and current.
    // The 12 frames below bring it to 0.53 s, past the end.
    Frames(20);
    EXPECT_TRUE(p->_activeSelf());
    EXPECT_EQ(Current(), "Anim");
    Frames(12);
    EXPECT_FALSE(p->_activeSelf());
    Panel("A")->Out(false);  // inactive: nothing
    EXPECT_EQ(RecordingPanel::log(), (std::vector<std::string>{"Anim.In(first)", "Anim.Out"}));
}

TEST_F(PanelLifecycle, AnAutomaticallyClosingPanelGoesWhenItsIntroEndsWithoutOnOut) {
    Show("AutoOut");
    // 0.33 s is still inside the 0.5 s intro. With the next 15 frames it is 0.58 s, and the panel
    // has closed itself.
    Frames(20);
    EXPECT_TRUE(Panel("AutoOut")->_activeSelf());
    Frames(15);
    EXPECT_FALSE(Panel("AutoOut")->_activeSelf());
    // The log has no "AutoOut.Out": this way of closing skips the hook.
    EXPECT_EQ(RecordingPanel::log(), (std::vector<std::string>{"AutoOut.In(first)"}));
}

TEST_F(PanelLifecycle, TheBackKeyCloseComponentWaitsItsDelayAndNeedsTheFocus) {
    Show("BackClose");
    Frames();
    Show("A");  // BackClose loses the focus
    PressBack();
    // Twice the 0.5 s delay, so a press that had wrongly reached BackClose would have closed it by
    // now.
    Frames(60);
    EXPECT_TRUE(Panel("BackClose")->_activeSelf());
    Panel("A")->OutNow(false);
    // With A gone, BackClose gets a frame to regain the focus before the second press.
    Frames();
    PressBack();
    // PressBack has already run 2 frames, so this makes 29, one short of the 30 in the delay.
    // Three more make 32.
    Frames(27);
    EXPECT_TRUE(Panel("BackClose")->_activeSelf());
    Frames(3);
    EXPECT_FALSE(Panel("BackClose")->_activeSelf());
}

TEST_F(PanelLifecycle, TheCloseButtonClosesOnClickAfterItsDelay) {
    Show("ButtonClose");
    Frames();
    // The screen's centre is (640, 360) and the button lies 100 to its right.
    engine::Input::InjectTap({640 + 100, 360});
    // The 0.25 s delay is 15 frames, but it starts only when the tap has become a click. The panel
    // is therefore still open after 16 frames and closed after 18.
    Frames(2 + 14);
    EXPECT_TRUE(Panel("ButtonClose")->_activeSelf());
    Frames(2);
    EXPECT_FALSE(Panel("ButtonClose")->_activeSelf());
    EXPECT_EQ(RecordingPanel::log().back(), "ButtonClose.Out");
}

TEST_F(PanelLifecycle, AnAutoCloseButtonClosesItsPanelAfterEachEnabling) {
    // The second round shows that the countdown starts afresh when the panel is enabled again. In
    // each round 55 frames (0.92 s) are too few and 63 (1.05 s) are enough.
    for (int round = 0; round < 2; ++round) {
        Show("AutoClose");
        Frames(55);
        EXPECT_TRUE(Panel("AutoClose")->_activeSelf()) << round;
        Frames(8);
        EXPECT_FALSE(Panel("AutoClose")->_activeSelf()) << round;
    }
}

// The two bare panels are panels like any other: made from a template, shown and closed.
struct BarePanels : FrameworkFixture {
    void WriteExtraTemplates() override {
        // The component type is the template's own name and not RecordingPanel, so the fixture's
        // Panel(), Depth() and Current() helpers don't fit these panels.
        for (const char* name : {"PanelBlackScreen", "PanelPopupSetting"})
            WriteTemplate(name, {{"name", name},
                                 {"components", engine::Json::array({engine::Json{{"type", "Panel"}, {"depth", 5}},
                                                                     engine::Json{{"type", name}}})}});
    }
    template <class T>
    void ShowAndClose() {
        T* panel = factory->Get<T>();
        // A fatal assertion only leaves this function, so the caller still goes on to its next
        // panel.
        ASSERT_NE(panel, nullptr);
        // The factory hands the panel over inactive; playing it is what turns it on.
        EXPECT_FALSE(panel->gameObject().activeSelf());
        UIPopupPanelManager::Play(panel, UIPopupLevel::Bottom);
        EXPECT_TRUE(panel->gameObject().activeSelf());
        manager->CloseAll();
        // Closing may take until a later frame, so the check waits for two.
        Frames(2);
        EXPECT_FALSE(panel->gameObject().activeSelf());
    }
};

TEST_F(BarePanels, TheBlackScreenAndTheOldSettingsPopupShowAndClose) {
    ShowAndClose<PanelBlackScreen>();
    ShowAndClose<PanelPopupSetting>();
}
