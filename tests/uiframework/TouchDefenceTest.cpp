/*
 * Exercises the touch defence, a blocker that swallows touches above the popups, through the
 * manager that switches it. Time is driven by Frames at 60 frames a second, so the timed tests
 * look shortly before and shortly after a deadline. The defence can go off through a direct call,
 * a time given at opening, CloseAll or the manager's timeout, and the tests cover these ways one
 * by one.
 */
#include "platform/engine/LogCapture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/EventListener.h"
#include "platform/widgets/Panel.h"
#include "ui/framework/UserTouchDefence.h"
#include "tests/uiframework/FrameworkFixture.h"

namespace {

struct TouchDefence : FrameworkFixture {
    UserTouchDefence* defence() { return manager->touchDefence(); }
    bool IconShown() { return defence()->m_loadingIcon->activeSelf(); }
};

}  // namespace

TEST_F(TouchDefence, IsMadeOffAtDepth50000UnderTheUiCamera) {
    ASSERT_NE(defence(), nullptr);
    EXPECT_FALSE(manager->IsOpenTouchDefence());
    EXPECT_FALSE(UIPopupPanelManager::IsActiveInputDefence());
    EXPECT_EQ(defence()->GetComponent<widgets::Panel>()->depth, 50000);
    EXPECT_EQ(defence()->transform().parent(), factory->tranUI2DCamear.get());
    // The names run A, B, C, A, B, so the popups are raised five times while the defence stays at
    // 50000.
    for (int i = 0; i < 5; ++i) UIPopupPanelManager::PlayPopup(Panel(std::string(1, static_cast<char>('A' + i % 3))), false,
                                                                 UIPopupLevel::Bottom, true);
    EXPECT_EQ(defence()->GetComponent<widgets::Panel>()->depth, 50000);
}

TEST_F(TouchDefence, TheBlockerTakesEveryTouchAboveThePopups) {
    engine::Json button = {{"name", "Button"},
                           {"components", engine::Json::array({engine::Json{{"type", "Widget"}, {"width", 100}, {"height", 100}},
                                                               engine::Json{{"type", "BoxCollider"}}})}};
    WriteTemplate("Clicky", [&] {
        engine::Json t = PanelTemplate("Clicky");
        t["children"].push_back(button);
        return t;
    }());
    RecordingPanel* clicky = Panel("Clicky");
    UIPopupPanelManager::PlayPopup(clicky, false, UIPopupLevel::Bottom, true);
    int clicks = 0;
    widgets::EventListener::Get(&clicky->transform().Find("Button")->gameObject())->onClick = [&](engine::GameObject*) { ++clicks; };
    // Taps one and three reach the button and tap two meets the defence, hence two clicks. The
    // frames after a tap let it be handled before the defence is switched.
    engine::Input::InjectTap({640, 360});
    Frames(2);
    manager->OpenTouchDefence(0);
    engine::Input::InjectTap({640, 360});
    Frames(2);
    manager->CloseTouchDefence();
    engine::Input::InjectTap({640, 360});
    Frames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TouchDefence, ATimedCloseIsRescheduledAndRunsTheStoredCallbackFirst) {
    int callbacks = 0;
    manager->OpenTouchDefence(2);
    manager->SetInvokeTouchDefenceDelegate([&] {
        ++callbacks;
        EXPECT_TRUE(manager->IsOpenTouchDefence());
    });
    Frames(60);
    // Reopening restarts the 2 seconds: 60 + 119 frames are past the first deadline of 120, yet
    // the defence is still on, and 2 more frames pass the second deadline. The callback set before
    // the reopening is kept and runs once, while the defence is still open.
    manager->OpenTouchDefence(2);
    Frames(119);
    EXPECT_TRUE(manager->IsOpenTouchDefence());
    Frames(2);
    EXPECT_FALSE(manager->IsOpenTouchDefence());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TouchDefence, TheLoadingIconComesLaterUnlessClosedFirst) {
    manager->SetInputDefenceLoadingIcon(1, 0);
    EXPECT_TRUE(manager->IsOpenTouchDefence());
    EXPECT_FALSE(IconShown());
    Frames(62);
    EXPECT_TRUE(IconShown());
    manager->CloseTouchDefence();
    manager->SetInputDefenceLoadingIcon(1, 0);
    // Closed after 30 of the 60 frames, the pending icon must not turn up later: at frame 90 it is
    // still hidden.
    Frames(30);
    manager->CloseTouchDefence();
    Frames(60);
    EXPECT_FALSE(IconShown());
    manager->SetInputDefenceBlackBack(0);
    EXPECT_TRUE(defence()->m_blackBack->activeSelf());
}

TEST_F(TouchDefence, CloseAllAlwaysLeavesItOff) {
    manager->SetInputDefenceBlackBack(0);
    manager->CloseAll();
    EXPECT_FALSE(manager->IsOpenTouchDefence());
    EXPECT_FALSE(defence()->m_blackBack->activeSelf());
}

TEST_F(TouchDefence, IsReleasedWhenNobodyClosesItInTime) {
    engine::LogCapture log;
    manager->m_fTouchDefenceTimeout = 5;
    // A time of 0 sets no timed close, so the timeout of 5 seconds, 300 frames, has to end it: on
    // at 298, off at 301, with a warning.
    manager->OpenTouchDefence(0);
    Frames(60 * 5 - 2);
    EXPECT_TRUE(manager->IsOpenTouchDefence());
    Frames(3);
    EXPECT_FALSE(manager->IsOpenTouchDefence());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Warning, "touch defence"));
}
