// The scripted player: its script format, its standing taps and ordered steps, holds and world
// taps, through the engine's touch injection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Input.h"
#include "platform/engine/Json.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/player/ScriptedPlayer.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/TouchReceiver.h"
#include "platform/widgets/Widget.h"
#include "support/TempFolder.h"
#include "support/TestComponent.h"
#include "support/UiRoot.h"

namespace {

// Notes every press, release and click of its object as "<name> <event> @<frame>".
struct TouchRecorder : engine::Behaviour, widgets::TouchReceiver {
    // One list serves every recorder, so events of different objects stand in the order they
    // happened. It outlives the world of a test, which is why SetUp empties it.
    static std::vector<std::string>& events() {
        static std::vector<std::string> list;
        return list;
    }
    static constexpr auto Fields() { return engine::FieldList(); }
    // Writes for instance "A click @12". Clicks and the hold test's frameOf cut this text apart at
    // " click " and at '@', so the format must change together with them. The name is read at the
    // time of the event, so a renamed object reports its new name.
    void Note(const std::string& what) {
        events().push_back(gameObject().name() + " " + what + " @" + std::to_string(engine::Time::frameCount()));
    }
    void OnPress(bool pressed) override { Note(pressed ? "down" : "up"); }
    void OnClick() override { Note("click"); }
};
WHISK_TEST_COMPONENT(TouchRecorder, engine::Behaviour);

// Notes where a finger first touched down, and where every touch began.
struct TouchWatcher : engine::Behaviour {
    // Stays empty until a first touch is seen and keeps that position afterwards, so the tests
    // also use it to ask whether anything was touched at all.
    static inline std::optional<engine::Vector2> firstTouch;
    static inline std::vector<engine::Vector2> touchesBegan;
    static constexpr auto Fields() { return engine::FieldList(); }
    void Update() override {
        // Without a touch there is no index 0 to read.
        if (engine::Input::touchCount() == 0) return;
        const engine::Touch touch = engine::Input::GetTouch(0);
        // Any phase counts here, whereas touchesBegan gets an entry just for the frame in which a
        // touch begins, so a finger that stays down is not counted twice.
        if (!firstTouch) firstTouch = touch.position;
        if (touch.phase == engine::TouchPhase::Began) touchesBegan.push_back(touch.position);
    }
};
WHISK_TEST_COMPONENT(TouchWatcher, engine::Behaviour);

// Describes a 60 by 60 widget with a collider to be hit and a recorder to tell of it. The
// fixture's top buttons stand 150 apart, so they don't overlap, while each B has x 0 under its
// parent.
engine::Json Button(const std::string& name, float x, std::vector<engine::Json> children = {}) {
    return {{"name", name},
            {"transform", {{"position", {x, 0, 0}}}},
            {"components", engine::Json::array({engine::Json{{"type", "Widget"}, {"width", 60}, {"height", 60}},
                                                engine::Json{{"type", "BoxCollider"}}, engine::Json{{"type", "TouchRecorder"}}})},
            {"children", children}};
}

class ScriptedPlayer : public ::testing::Test {
protected:
    // The recorders' static lists still hold what the previous test left, so they are emptied
    // before the new world is built.
    void SetUp() override {
        TouchRecorder::events().clear();
        TouchWatcher::firstTouch.reset();
        TouchWatcher::touchesBegan.clear();
        engine::WorldOptions options;
        // Points the world at the temporary folder, so that a script Play writes below
        // "resources/" is found by its resource name.
        options.services.generatedDataFolder = resources.path();
        world = std::make_unique<engine::World>(options);
        // Two objects named B: only the one under Right is on a path "Right/B".
        engine::Json ui = UiRootObject(engine::Json::array(
            {Button("Ok", -300), Button("A", -150), Button("Left", 0, {Button("B", 0)}), Button("Right", 150, {Button("B", 0)})}));
        ui["components"].push_back(engine::Json{{"type", "Panel"}});
        // Crate lies straight ahead of the camera, so its screen point is the middle of the
        // screen, under the button Left. Behind has the opposite depth and cannot come into view.
        // The camera also carries the watcher that notes touches missing every button.
        engine::Json world3d = engine::Json::parse(R"({"name": "MainCamera", "tag": "MainCamera",
            "components": [{"type": "Camera"}, {"type": "TouchWatcher"}],
            "children": [{"name": "Crate", "transform": {"position": [0, 0, 10]}},
                         {"name": "Behind", "transform": {"position": [0, 0, -10]}}]})");
        world->LoadSceneFromJson("test", engine::Json{{"objects", engine::Json::array({ui, world3d})}},
                                 engine::LoadSceneMode::Single);
    }

    // Each call overwrites the same file, so a test can load a second script after a first.
    // Loading does nothing in the world by itself; the returned player acts through Run. The
    // result is empty when the script is refused, with the reason in `error` if one was passed.
    std::optional<player::ScriptedPlayer> Play(const std::string& json, std::string* error = nullptr) {
        resources.Write("resources/Autoplay/Test.json", json);
        return player::ScriptedPlayer::FromResource("Autoplay/Test", error);
    }
    // The player acts after the frame, so a touch it injects is seen by the world in the following
    // step. A test that expects a tap must therefore leave at least one more frame for it. A
    // player that is no longer passed here stands still.
    void Run(player::ScriptedPlayer& p, int frames) {
        for (int i = 0; i < frames; ++i) {
            world->Step();
            p.AfterFrame();
        }
    }
    // Keeps the names of the clicks in order and drops presses and releases: "B down @4", "B up
    // @5", "B click @5" gives just "B".
    std::vector<std::string> Clicks() const {
        std::vector<std::string> clicks;
        for (const std::string& e : TouchRecorder::events())
            if (e.find(" click ") != std::string::npos) clicks.push_back(e.substr(0, e.find(" click ")));
        return clicks;
    }

    // Members are destroyed in reverse order, so the world goes first, while the log capture and
    // the folder it was given still exist.
    TempFolder resources;
    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
};

TEST_F(ScriptedPlayer, AMissingOrMalformedScriptIsRefusedWithItsProblem) {
    struct Case {
        const char* json;  // nullptr: no file
        const char* problem;
    };
    // Each row breaks one rule, and `problem` is a fragment looked for in the message. Steps are
    // counted from one: in the row with an empty second step the message says "step 2". An empty
    // name is refused like a missing one.
    const Case cases[] = {
        {nullptr, "no such script"},
        {"[1, 2", "not a script"},
        {R"({"taps": "Ok"})", "not a script"},
        {R"({"taps": [""]})", "names no object"},
        {R"({"steps": [{"tap": "A", "world": "Crate"}]})", "step 1: needs exactly one"},
        {R"({"steps": [{"await": "A", "tap": "A"}]})", "step 1: needs exactly one"},
        {R"({"needs": [{"atLeast": 3}]})", "a need names no preference"},
        {R"({"steps": [{"tap": "A"}, {}]})", "step 2: needs exactly one"},
        {R"({"steps": [{"hold": "A"}]})", "a hold needs"},
        {R"({"steps": [{"key": "Space"}]})", "\"key\" is \"Return\" or \"Escape\""},
        {R"({"steps": [{"key": "Return", "tap": "A"}]})", "step 1: needs exactly one"},
        {R"({"steps": [{"tap": "A", "seconds": 2}]})", "belongs to a hold"},
        {R"({"steps": [{"tap": "A", "times": 0}]})", "\"times\" must be"},
        {R"({"steps": [{"tap": "A", "wait": -1}]})", "\"wait\" must be"},
        {R"({"worldTaps": [{"world": "Crate", "rest": -1}]})", "\"rest\" must be"},
        {R"({"worldTaps": [{"rest": 1}]})", "a world tap names no object"},
        {R"({"blockers": [""]})", "a blocker names no object"},
        {R"({"spotlight": "Window", "spotlightRest": -2})", "\"spotlightRest\" must be"},
    };
    for (const Case& c : cases) {
        // The trace names the failing row; a null pointer can't be printed, hence the replacement
        // text.
        SCOPED_TRACE(c.json ? c.json : "(none)");
        std::string error;
        std::optional<player::ScriptedPlayer> p;
        if (c.json) {
            p = Play(c.json, &error);
        } else {
            // Asks for a name that Play does not write, since Test.json may still be there from
            // another row.
            p = player::ScriptedPlayer::FromResource("Autoplay/Nothing", &error);
        }
        EXPECT_FALSE(p);
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
    // The counterpart to the refusals: a hold may combine seconds, times and wait. No error string
    // is passed here, so the pointer may be null.
    EXPECT_TRUE(Play(R"({"taps": ["Ok"], "steps": [{"hold": "A", "seconds": 1, "times": 2, "wait": 0.5}], "note": "x"})"))
        << "keys naming no field are ignored";
}

// The script asks for three taps in two steps, as "times" repeats a tap within its step. The
// second step starts after both taps of the first.
TEST_F(ScriptedPlayer, StepsGoInOrderOnceEachAndStandingTapsAreAnsweredWhenReachable) {
    auto p = Play(R"({"taps": ["Ok"], "steps": [{"tap": "Right/B", "times": 2}, {"tap": "A"}]})");
    ASSERT_TRUE(p);
    engine::GameObject* ok = engine::GameObject::Find("Ok");
    // Hidden first, so that the standing tap cannot mix its clicks into the order of the steps.
    ok->SetActive(false);
    Run(*p, 100);
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"B", "B", "A"}));
    EXPECT_EQ(TouchRecorder::events()[1].substr(0, 2), "B ") << "the path picks the B under Right";
    EXPECT_EQ(p->stepsDone(), 2u);
    ok->SetActive(true);
    Run(*p, 12);
    EXPECT_EQ(Clicks().back(), "Ok") << "a standing tap is answered once it becomes reachable";
    Run(*p, 10);
    // Three taps came from the steps (B, B, A), so five means that Ok was tapped twice within the
    // 22 frames since it was shown.
    EXPECT_EQ(p->tapCount(), 5) << "and again whenever it is reachable";
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "scripted player: taps Right/B"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "scripted player: taps A"));
}

TEST_F(ScriptedPlayer, AKeyStepPressesTheKeyInItsTurn) {
    auto p = Play(R"({"steps": [{"tap": "A"}, {"key": "Escape"}, {"key": "Return", "times": 2}, {"tap": "Ok"}]})");
    ASSERT_TRUE(p);
    int escapes = 0, returns = 0;
    // Run is not used here because GetKeyDown has to be read in the very frame the key goes down,
    // between the step that delivers it and the player's next move. The comparisons below need
    // exact counts, so a key reported down for two frames would fail them.
    for (int i = 0; i < 80; ++i) {
        world->Step();
        escapes += engine::Input::GetKeyDown(engine::KeyCode::Escape);
        returns += engine::Input::GetKeyDown(engine::KeyCode::Return);
        p->AfterFrame();
    }
    EXPECT_EQ(escapes, 1);
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"A", "Ok"}));
    // Four steps but five actions: Return with "times" 2 is a single step. The taps on both sides
    // of the keys show that a key step neither skips nor overtakes its neighbours.
    EXPECT_EQ(p->stepsDone(), 4u);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "scripted player: presses Escape"));
}

// Two conditions hold a step back, its wait and its target. The first half shows that they run
// side by side, the second half measures the wait alone.
TEST_F(ScriptedPlayer, AStepWaitsForItsTargetAndForItsWait) {
    engine::GameObject* a = engine::GameObject::Find("A");
    a->SetActive(false);
    auto p = Play(R"({"steps": [{"tap": "A", "wait": 1}]})");
    ASSERT_TRUE(p);
    // The wait of one second takes 60 frames, so after 70 the hidden target is the one thing still
    // holding the step back.
    Run(*p, 70);
    EXPECT_TRUE(Clicks().empty()) << "an inactive target is not reachable";
    a->SetActive(true);
    // Five frames suffice because the wait is not started anew when the target appears.
    Run(*p, 5);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"A"}) << "the wait has passed meanwhile";

    // The first player's click must go, or the check for no clicks below would fail on it.
    TouchRecorder::events().clear();
    auto q = Play(R"({"steps": [{"tap": "A", "wait": 1}]})");
    // One frame short of the 60 that make a second; the four frames after it leave room for the
    // touch to go down, lift and be reported as a click.
    Run(*q, 59);
    EXPECT_TRUE(Clicks().empty()) << "a second of frames is waited before the tap";
    Run(*q, 4);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"A"});
}

TEST_F(ScriptedPlayer, AHoldKeepsTheFingerDownForItsSeconds) {
    auto p = Play(R"({"steps": [{"hold": "A", "seconds": 0.5}, {"tap": "Ok"}]})");
    ASSERT_TRUE(p);
    Run(*p, 80);
    // Stops the test here when events are missing, since the lines below index into the list.
    ASSERT_GE(TouchRecorder::events().size(), 3u);
    // Reads the frame behind the '@': "A up @45" gives 45.
    auto frameOf = [](const std::string& e) { return std::stoi(e.substr(e.find('@') + 1)); };
    EXPECT_EQ(TouchRecorder::events()[0].substr(0, 6), "A down");
    EXPECT_EQ(TouchRecorder::events()[1].substr(0, 4), "A up");
    // Half a second at 60 frames a second is 30 frames between press and release.
    EXPECT_EQ(frameOf(TouchRecorder::events()[1]) - frameOf(TouchRecorder::events()[0]), 30);
    // The release after a hold still counts as a click on A, and the step for Ok has to wait until
    // then.
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"A", "Ok"})) << "nothing else is touched while holding";
    EXPECT_EQ(p->holdCount(), 1);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "scripted player: holds A"));
}

TEST_F(ScriptedPlayer, AWorldTapTouchesTheObjectsScreenPointWhenInViewAndUncovered) {
    // Steps go in order, so the first one, whose target lies behind the camera, also keeps the
    // step for Crate from being tried.
    auto p = Play(R"({"steps": [{"world": "Behind"}, {"world": "Crate"}]})");
    ASSERT_TRUE(p);
    Run(*p, 3);
    EXPECT_FALSE(TouchWatcher::firstTouch) << "an object behind the camera is not in view";
    // A new script without the unreachable first step. The earlier player is not run any more, so
    // a touch from here on can only come from this one.
    auto q = Play(R"({"steps": [{"world": "Crate"}]})");
    Run(*q, 3);
    EXPECT_FALSE(TouchWatcher::firstTouch) << "the button Left lies over the crate";
    // Nothing of the interface covers the middle of the screen now, and the waiting step goes
    // through without a new script.
    engine::GameObject::Find("Left")->SetActive(false);
    Run(*q, 3);
    ASSERT_TRUE(TouchWatcher::firstTouch);
    const engine::Vector3 expected =
        widgets::Camera::main()->WorldToScreenPoint(engine::GameObject::Find("Crate")->transform().position());
    EXPECT_NEAR(TouchWatcher::firstTouch->x, expected.x, 0.5);
    EXPECT_NEAR(TouchWatcher::firstTouch->y, expected.y, 0.5);
    // Pins the expected value itself: straight ahead of the camera is x 640, so the check does not
    // rest on the camera's own projection alone.
    EXPECT_NEAR(expected.x, 640, 0.5);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "scripted player: taps world Crate"));
}

// Follows one script through four states: everything blocked, spotlight tapped, spotlight resting,
// and spotlight gone.
TEST_F(ScriptedPlayer, TheSpotlightWindowIsTappedFirstWhileTouchesPassThere) {
    engine::GameObject* camera = engine::GameObject::Find("Camera");
    engine::GameObject* window = engine::GameObject::Create("Window", &camera->transform());
    // 300 right of the centre, which is x 940 on the screen (640 + 300), well away from Ok at
    // -300. The two touches can't be confused.
    window->transform().SetLocalPosition({300, 0, 0});
    // The window gets no collider, so it takes no touch itself and a tap there shows up in the
    // watcher, not as a click.
    window->AddComponent<widgets::Widget>()->SetDimensions(100, 100);
    engine::GameObject* blocker = engine::GameObject::Create("Blocker", &camera->transform());
    // Larger than the screen, so with its collider it lies over the window and over every button.
    blocker->AddComponent<widgets::Widget>()->SetDimensions(2000, 2000);
    blocker->AddComponent<widgets::BoxCollider>();
    auto p = Play(R"({"spotlight": "Window", "spotlightRest": 1, "blockers": ["Blocker"], "taps": ["Ok"]})");
    ASSERT_TRUE(p);
    Run(*p, 3);
    EXPECT_FALSE(TouchWatcher::firstTouch) << "the blocker takes every touch: nothing to tap";
    blocker->SetActive(false);
    Run(*p, 3);
    ASSERT_TRUE(TouchWatcher::firstTouch);
    EXPECT_NEAR(TouchWatcher::firstTouch->x, 940, 0.5) << "the window's centre, before the standing tap";
    // The one touch so far was the spotlight's, although Ok was reachable as well.
    EXPECT_TRUE(Clicks().empty());
    Run(*p, 12);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"Ok"}) << "while the spotlight rests, the rest is tried";
    // Hidden before its second of rest ends, so that the spotlight is not tapped again in the 60
    // frames that follow.
    window->SetActive(false);
    Run(*p, 60);
    // One spotlight tap, and all others were clicks on Ok.
    EXPECT_EQ(p->tapCount(), 1 + static_cast<int>(Clicks().size()));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "scripted player: taps spotlight Window"));
}

// The three names stand for three cases: a button switched off, a button whose look is hidden, and
// a plain one that has no Button component and can be tapped.
TEST_F(ScriptedPlayer, ADisabledButtonOrOneWithoutItsEnabledLookIsNotTapped) {
    widgets::Button* a = engine::GameObject::Find("A")->AddComponent<widgets::Button>();
    a->isEnabled = false;
    engine::GameObject* ok = engine::GameObject::Find("Ok");
    // The look has a widget but neither a collider nor a recorder. A tap at its place therefore
    // lands on the button around it and is recorded as "Ok".
    engine::GameObject* look = engine::GameObject::Create("Enable", &ok->transform());
    look->AddComponent<widgets::Widget>()->SetDimensions(20, 20);
    look->SetActive(false);
    auto p = Play(R"({"taps": ["A", "Ok/Enable", "Right/B"]})");
    ASSERT_TRUE(p);
    Run(*p, 3);  // the names are looked up while the look is hidden
    EXPECT_EQ(Clicks(), std::vector<std::string>{"B"});
    // The name was looked up while hidden, so this also shows that the player notices the
    // activation later. A stays out of the clicks throughout because it is still disabled.
    look->SetActive(true);
    Run(*p, 12);
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"B", "Ok"})) << "a look inside a button taps the button";
}

TEST_F(ScriptedPlayer, AStandingWorldTapWaitsForAClearViewAndRestsAfterEachTap) {
    auto p = Play(R"({"worldTaps": [{"world": "Crate", "rest": 1}]})");
    ASSERT_TRUE(p);
    Run(*p, 5);
    EXPECT_EQ(p->tapCount(), 0) << "the button Left lies over the crate";
    engine::GameObject::Find("Left")->SetActive(false);
    // The first tap falls early in these 59 frames and its rest of 60 frames is not over by their
    // end; the three frames after them carry it past that point.
    Run(*p, 59);
    EXPECT_EQ(p->tapCount(), 1);
    Run(*p, 3);
    EXPECT_EQ(p->tapCount(), 2) << "tried again once its second of rest is over";
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "scripted player: taps world Crate"));
    // The point follows the object and the camera's lens.
    engine::GameObject& crate = *engine::GameObject::Find("Crate");
    widgets::Camera& camera = *widgets::Camera::main();
    // Runs just over one rest, so that exactly one touch may begin. The expected point is worked
    // out after the run, which is fine because crate and camera hold still meanwhile. A failed
    // ASSERT leaves this lambda, not the whole test.
    const auto expectNextTapOnTheCrate = [&](const char* after) {
        TouchWatcher::touchesBegan.clear();
        Run(*p, 62);
        ASSERT_EQ(TouchWatcher::touchesBegan.size(), 1u) << after;
        const engine::Vector3 expected = camera.WorldToScreenPoint(crate.transform().position());
        EXPECT_NEAR(TouchWatcher::touchesBegan[0].x, expected.x, 0.5) << after;
        EXPECT_NEAR(TouchWatcher::touchesBegan[0].y, expected.y, 0.5) << after;
    };
    // Off the camera's axis on purpose: a crate in the centre would stay in the middle of the
    // screen under any lens, and the change of lens below would prove nothing.
    crate.transform().SetLocalPosition({0, 1, 10});
    expectNextTapOnTheCrate("a move");
    camera.fieldOfView = 30;
    expectNextTapOnTheCrate("a narrower lens");
}

TEST_F(ScriptedPlayer, APatternNamesSeveralObjectsAndAStandingWorldTapTakesThemInTurn) {
    // Uncovers Crate, which lies behind this button at the middle of the screen.
    engine::GameObject::Find("Left")->SetActive(false);
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    // Cart and Coat are children of the camera at Crate's depth, 2 and 4 to its right, so the
    // three have clearly different x on the screen and each touch can be told by x alone.
    engine::GameObject::Create("Cart", &camera->transform())->transform().SetLocalPosition({2, 0, 10});
    engine::GameObject::Create("Coat", &camera->transform())->transform().SetLocalPosition({4, 0, 10});
    // '?' stands for one character and '*' for any run of them: Cr-a-te and Co-a-t have their 'a'
    // third, Cart has an 'r' there. With a rest of 0 the taps follow each other as fast as the
    // player allows.
    auto p = Play(R"({"worldTaps": [{"world": "C?a*", "rest": 0}]})");
    ASSERT_TRUE(p);
    Run(*p, 100);
    ASSERT_GE(TouchWatcher::touchesBegan.size(), 6u);
    // Crate (the middle of the screen) and Coat match; Cart does not.
    const float crate = widgets::Camera::main()->WorldToScreenPoint(engine::GameObject::Find("Crate")->transform().position()).x;
    const float coat = widgets::Camera::main()->WorldToScreenPoint(engine::GameObject::Find("Coat")->transform().position()).x;
    // Crate takes the even touches and Coat the odd ones; two taps in a row on one object would
    // break the pattern.
    for (size_t i = 0; i < TouchWatcher::touchesBegan.size(); ++i)
        EXPECT_NEAR(TouchWatcher::touchesBegan[i].x, i % 2 == 0 ? crate : coat, 0.5) << "touch " << i;
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "scripted player: taps world C?a*"));
    // A match that hides leaves the turns and takes its place again when it shows.
    engine::GameObject* coatObject = engine::GameObject::Find("Coat");
    coatObject->SetActive(false);
    Run(*p, 2);  // a tap made before shows in the next frame
    TouchWatcher::touchesBegan.clear();
    Run(*p, 50);
    ASSERT_GE(TouchWatcher::touchesBegan.size(), 2u);
    for (const engine::Vector2& touch : TouchWatcher::touchesBegan) EXPECT_NEAR(touch.x, crate, 0.5);
    coatObject->SetActive(true);
    Run(*p, 2);
    TouchWatcher::touchesBegan.clear();
    Run(*p, 50);
    ASSERT_GE(TouchWatcher::touchesBegan.size(), 4u);
    // Which of the two comes first after the return is left open. It is enough that the first two
    // differ and that each later touch repeats the one two places before it.
    EXPECT_NE(TouchWatcher::touchesBegan[0].x, TouchWatcher::touchesBegan[1].x);
    for (size_t i = 2; i < TouchWatcher::touchesBegan.size(); ++i)
        EXPECT_EQ(TouchWatcher::touchesBegan[i].x, TouchWatcher::touchesBegan[i - 2].x) << "touch " << i;
}

TEST_F(ScriptedPlayer, AnAwaitStepWaitsUntilItsTargetCouldBeTappedAndTouchesNothing) {
    engine::GameObject* a = engine::GameObject::Find("A");
    a->SetActive(false);
    auto p = Play(R"({"steps": [{"await": "A"}, {"tap": "Ok"}]})");
    ASSERT_TRUE(p);
    Run(*p, 30);
    EXPECT_TRUE(Clicks().empty());
    // The step for Ok was reachable all along, so its missing click shows that an unfulfilled
    // await holds back what follows.
    EXPECT_EQ(p->stepsDone(), 0u);
    a->SetActive(true);
    Run(*p, 30);
    // A is absent from the clicks: the await was satisfied by seeing it, without a touch.
    EXPECT_EQ(Clicks(), std::vector<std::string>{"Ok"});
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "scripted player: sees A"));
}

// Loading succeeds even though the need is not met; the check is a separate question asked through
// FolderProblem. An unset preference reads as 0. The bound is inclusive, so 35 is enough, and an
// empty text means that the folder fits.
TEST_F(ScriptedPlayer, AScriptSaysWhichDataFoldersItNeeds) {
    auto p = Play(R"({"needs": [{"preference": "TutorialStep", "atLeast": 35}]})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->FolderProblem(), "it needs a data folder whose \"TutorialStep\" is 35 or more (this one's is 0)");
    engine::PlayerPrefs::SetInt("TutorialStep", 35);
    EXPECT_EQ(p->FolderProblem(), "");
}

}  // namespace

// The player remembers which objects its names refer to. Each part changes names or objects behind
// its back and checks that it neither misses a new match nor keeps tapping an old one.
TEST_F(ScriptedPlayer, ItsLookUpsFollowRenamesAndDestructionsAndOutliveActivations) {
    auto p = Play(R"({"taps": ["Renamed"]})");
    ASSERT_TRUE(p);
    using Names = std::vector<std::string>;
    // No object has the name yet, which is not an error: the standing tap simply finds nothing.
    Run(*p, 30);
    EXPECT_EQ(Clicks(), Names{});
    engine::GameObject* a = engine::GameObject::Find("A");
    a->SetName("Renamed");
    Run(*p, 30);
    ASSERT_FALSE(Clicks().empty());
    // A standing tap may be repeated within 30 frames, so the first click is compared, not the
    // whole list.
    EXPECT_EQ(Clicks().front(), "Renamed");
    // The old name again, so the remembered match has to be dropped although the object is still
    // there and can be tapped.
    a->SetName("A");
    TouchRecorder::events().clear();
    Run(*p, 30);
    EXPECT_EQ(Clicks(), Names{});
    // Named while hidden, it is tapped once it shows, without a look-up in between.
    engine::GameObject* ok = engine::GameObject::Find("Ok");
    ok->SetActive(false);
    ok->SetName("Renamed");
    Run(*p, 30);
    EXPECT_EQ(Clicks(), Names{});
    ok->SetActive(true);
    Run(*p, 2 * player::ScriptedPlayer::FramesBetweenTaps);
    ASSERT_FALSE(Clicks().empty());
    EXPECT_EQ(Clicks().front(), "Renamed");
    // The object goes at once while the player may still remember it. `ok` must not be used after
    // this line.
    engine::DestroyImmediate(ok);
    TouchRecorder::events().clear();
    Run(*p, 30);
    EXPECT_EQ(Clicks(), Names{});
    // Named in the frames after a look-up, it is tapped once the names are looked up again,
    // though nothing changed meanwhile.
    engine::GameObject::Find("Left")->SetName("Looked");
    // One frame, so that the look-up caused by renaming Left is done before A gets its new name.
    Run(*p, 1);
    a->SetName("Renamed");
    // The interval between look-ups, and two frames more for the tap to be made and to arrive.
    Run(*p, player::ScriptedPlayer::FramesBetweenLookUps + 2);
    ASSERT_FALSE(Clicks().empty());
    EXPECT_EQ(Clicks().front(), "Renamed");
}
