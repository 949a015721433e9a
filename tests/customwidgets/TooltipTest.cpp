/*
 * Checks three timed effects against the game clock: a tooltip that fades after a click, a
 * particle that plays after a delay, and text that appears character by character. Each timed test
 * notes the clock at its starting point, moves on with RunUntil and samples the state shortly
 * before and after an expected change. The samples keep a margin because time advances in whole
 * frames.
 */
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tests/widgets/UiFixture.h"
#include "ui/widgets/ButtonParticle.h"
#include "ui/widgets/TypingEffect.h"
#include "ui/widgets/UIToolTipButton.h"

using engine::Json;

// RunUntil can overshoot by up to a frame. It needs a running clock: with the time scale at 0 it
// would not return, so the paused part of the particle test counts frames instead.
struct Tooltips : UiFixture {
    // Runs frames until the game clock has reached `seconds` since the world started.
    void RunUntil(float seconds) {
        while (engine::Time::time() < seconds - 1e-4f) world.Step();
    }
};

TEST_F(Tooltips, AClickShowsTheTooltipForTwoSecondsThenItFadesOverOne) {
    BuildUi(Json::array({Json{{"name", "Tip"},
                              {"components", Json::array({Json{{"type", "Widget"}, {"width", 100}, {"height", 100}},
                                                          Json{{"type", "BoxCollider"}},
                                                          Json{{"type", "UIToolTipButton"}, {"m_btnClick", "UIRoot/Camera/Tip"},
                                                               {"m_TargerLabel", "UIRoot/Camera/Tip/Text"}}})},
                              {"children", Json::array({Json{{"name", "Text"}, {"components", Json::array({Json{{"type", "Label"}}})}}})}}}));
    auto* tip = Find("Tip")->GetComponent<UIToolTipButton>();
    EXPECT_FALSE(Find("Tip/Text")->activeSelf());
    engine::Input::InjectTap(Screen(0, 0));
    world.RunFrames(2);  // the click lands in the second frame
    // Read after the frame that handled the click, so later times count from the click and not
    // from the injected tap.
    const float clicked = engine::Time::time();
    EXPECT_TRUE(Find("Tip/Text")->activeSelf());
    RunUntil(clicked + 1.9f);
    EXPECT_FLOAT_EQ(tip->fadeAlpha(), 1.0f);
    RunUntil(clicked + 2.5f);
    // Half of the one-second fade has passed: 1 - (2.5 - 2.0) = 0.5. The tolerance absorbs the
    // frame in which the sample falls.
    EXPECT_NEAR(tip->fadeAlpha(), 0.5f, 0.04f);
    RunUntil(clicked + 3.1f);
    EXPECT_FLOAT_EQ(tip->fadeAlpha(), 0.0f);
    EXPECT_FALSE(Find("Tip/Text")->activeSelf());

    // Clicked again 1.5 s after a click: fully visible for 2 s from the second click.
    engine::Input::InjectTap(Screen(0, 0));
    world.RunFrames(2);
    const float first = engine::Time::time();
    RunUntil(first + 1.5f);
    engine::Input::InjectTap(Screen(0, 0));
    world.RunFrames(2);
    const float second = engine::Time::time();
    // This is at least 1.5 + 1.9 = 3.4 s after the first click, when a countdown that had not
    // restarted would have faded out at 3 s.
    RunUntil(second + 1.9f);
    EXPECT_FLOAT_EQ(tip->fadeAlpha(), 1.0f);
}

TEST_F(Tooltips, ATooltipWhoseClickObjectIsAnotherIgnoresTheClick) {
    BuildUi(Json::array({Json{{"name", "Other"},
                              {"components", Json::array({Json{{"type", "Widget"}}, Json{{"type", "BoxCollider"}}})}},
                         Json{{"name", "Tip"},
                              {"components", Json::array({Json{{"type", "UIToolTipButton"}, {"m_btnClick", "UIRoot/Camera/Other"},
                                                               {"m_TargerLabel", "UIRoot/Camera/Tip/Text"}}})},
                              {"children", Json::array({Json{{"name", "Text"}, {"components", Json::array({Json{{"type", "Label"}}})}}})}}}));
    // Tip has no collider, so the tap lands on Other. Naming Other in m_btnClick doesn't make the
    // tooltip listen to that object's clicks.
    Tap(Screen(0, 0));
    EXPECT_FALSE(Find("Tip/Text")->activeSelf());
}

TEST_F(Tooltips, AButtonParticlePlaysOnceAfterItsDelayOnTheGameClock) {
    BuildUi(Json::array({Json{{"name", "Btn"},
                              {"components", Json::array({Json{{"type", "Widget"}}, Json{{"type", "BoxCollider"}},
                                                          Json{{"type", "Button"}},
                                                          Json{{"type", "ButtonParticle"}, {"delayTime", 0.3},
                                                               {"particles", Json::array({"UIRoot/Camera/Btn/Fx"})}}})},
                              {"children", Json::array({Json{{"name", "Fx"}, {"components", Json::array({Json{{"type", "ParticleSystem"}, {"playOnAwake", false}}})}}})}}}));
    auto* fx = Find("Btn/Fx")->GetComponent<engine::ParticleSystem>();
    int clicks = 0;
    Find("Btn")->GetComponent<widgets::Button>()->onClick.push_back([&] { ++clicks; });
    engine::Input::InjectTap(Screen(0, 0));
    world.RunFrames(2);
    EXPECT_EQ(clicks, 1);  // the button's own handler stays
    const float clicked = engine::Time::time();
    // The delay is 0.3 s, so 0.28 and 0.34 lie on either side of it with room for frame steps.
    RunUntil(clicked + 0.28f);
    EXPECT_EQ(fx->playCount(), 0);
    RunUntil(clicked + 0.34f);
    EXPECT_EQ(fx->playCount(), 1);
    // Long enough for a second delay to run out, so a repeating effect would show up here.
    world.RunFrames(30);
    EXPECT_EQ(fx->playCount(), 1);

    // With the time scale at 0 it waits.
    engine::Input::InjectTap(Screen(0, 0));
    world.RunFrames(2);
    // Stopped only after the click has landed, so the delay is already pending when the clock
    // halts.
    engine::Time::SetTimeScale(0);
    world.RunFrames(60);
    EXPECT_EQ(fx->playCount(), 1);
    engine::Time::SetTimeScale(1);
    // The pending delay goes on from where it stood and the particle plays without a new click.
    world.RunFrames(30);
    EXPECT_EQ(fx->playCount(), 2);
}

TEST_F(Tooltips, TypingShowsOneMoreCharacterPerWaitAndStopFinishesAtOnce) {
    BuildUi(Json::array({Json{{"name", "Text"},
                              {"components", Json::array({Json{{"type", "Label"}},
                                                          Json{{"type", "TypingEffect"}, {"tx", "UIRoot/Camera/Text"},
                                                               {"localKey", "Typing_Test"}, {"startTime", 0.5}, {"waitTime", 0.1}}})}}}));
    // Set before the test moves the clock, since the steps below depend on the key giving "abc".
    LocalizationManager::SetTranslations("en", {{"Typing_Test", "abc"}});
    LocalizationManager::SetCurrentLanguage("en");
    auto* label = Find("Text")->GetComponent<widgets::Label>();
    auto* typing = Find("Text")->GetComponent<TypingEffect>();
    int done = 0;
    typing->callback = [&] { ++done; };
    const float start = engine::Time::time();
    // The first character comes one wait after the start time: "a" at 0.5 + 0.1 = 0.6 s, "b" at
    // 0.7, "c" at 0.8. Each sample falls midway between two steps.
    RunUntil(start + 0.55f);
    EXPECT_EQ(label->text, "");
    RunUntil(start + 0.65f);
    EXPECT_EQ(label->text, "a");
    RunUntil(start + 0.75f);
    EXPECT_EQ(label->text, "ab");
    // Stop answers true only while typing is under way; it then shows the whole text and runs the
    // callback before it returns.
    EXPECT_TRUE(typing->Stop());
    EXPECT_EQ(label->text, "abc");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(typing->Stop());
    // Well past 0.8 s, when typing would have ended by itself: the callback must not run a second
    // time.
    RunUntil(start + 1.2f);
    EXPECT_EQ(done, 1);
}
