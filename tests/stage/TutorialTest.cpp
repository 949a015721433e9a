/*
 * Runs the TutorialManager singleton in a real engine world against fake screens, and checks the
 * step it holds, the value it stores in PlayerPrefs, the funnel codes it logs and the calls it
 * makes on the popup and the spotlight. Both fakes write into one shared vector, so the order of
 * calls across them can be compared; step and funnel lines come from the engine's own log capture
 * instead. The fixture calls the tutorial's tick by hand after each world step. Because the
 * manager is a singleton, it is reset both before and after a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/World.h"
#include "simulation/StageScreens.h"
#include "simulation/TutorialManager.h"
#include "simulation/TutorialScreens.h"
#include "tests/support/TempFolder.h"

namespace {

using Step = TutorialManager::eTutorialStep;

// Truncates toward zero, so 186.9 reads as "186" and a fraction in a size or offset does not show
// in the compared text.
std::string Num(float v) { return std::to_string(static_cast<int>(v)); }

// The tutorial's screens, writing every call into one log.
struct FakeSpotlight : TutorialSpotlight {
    // The fixture points this at the list in TutorialScreensFake before any call; it is used
    // without a null check.
    std::vector<std::string>* log = nullptr;
    engine::GameObject* object = nullptr;
    bool shown = false;
    void Show2DObj(engine::GameObject& go, float w, float h, float x, float y) override { Show("2d", go, w, h, x, y); }
    void Show3DObj(engine::GameObject& go, float w, float h, float x, float y) override { Show("3d", go, w, h, x, y); }
    void Show(const char* kind, engine::GameObject& go, float w, float h, float x, float y) {
        shown = true;
        log->push_back(std::string("spotlight ") + kind + " " + go.name() + " " + Num(w) + "x" + Num(h) + " " + Num(x) +
                       "," + Num(y));
    }
    void InitParent() override { log->push_back("spotlight home"); }
    bool IsShown() override { return shown; }
    void CloseNow() override {
        shown = false;
        log->push_back("spotlight closed");
    }
    engine::GameObject& Object() override { return *object; }
};

struct FakePopup : TutorialPopupScreen {
    std::vector<std::string>* log = nullptr;
    bool shown = false;
    void SetType(int type) override { log->push_back("popup type " + std::to_string(type)); }
    void SetPos(engine::GameObject* go, const engine::Vector3& p) override {
        log->push_back("popup at " + (go ? go->name() : std::string("root")) + " " + Num(p.x) + "," + Num(p.y));
    }
    // Ignores the number, so the answer is the same for whichever tutorial is asked about.
    bool IsShowTutorial(int) override { return shown; }
    bool IsShown() override { return shown; }
    void Show() override {
        shown = true;
        log->push_back("popup shown");
    }
    void CloseNow() override {
        // Only a close that changes something is logged, unlike the spotlight's, which logs each
        // call.
        if (shown) log->push_back("popup closed");
        shown = false;
    }
};

struct TutorialScreensFake : StageScreens {
    std::vector<std::string> log;
    FakeSpotlight spotlight;
    FakePopup popup;
    bool hasSpotlight = true;
    // Empty unless a test sets it, which is a different answer from false.
    std::optional<bool> loading;
    // Holds just the last open or close: opens are not counted and the duration is ignored, so
    // only CloseTouchDefence or the test itself clears it.
    bool blocked = false;
    TutorialPopupScreen* TutorialPopup() override { return &popup; }
    TutorialSpotlight* Spotlight() override { return hasSpotlight ? &spotlight : nullptr; }
    std::optional<bool> LoadingShown() override { return loading; }
    void OpenTouchDefence(float) override { blocked = true; }
    void CloseTouchDefence() override { blocked = false; }
};

class Tutorial : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WorldOptions options;
        options.services.dataFolder = data.path();
        world = std::make_unique<engine::World>(options);
        TutorialManager::Instance().Reset();
        auto fake = std::make_unique<TutorialScreensFake>();
        // Taken before the move into Install, which leaves `fake` null. The pointer is not to be
        // used once TearDown has installed other screens.
        screens = fake.get();
        screens->spotlight.log = screens->popup.log = &screens->log;
        screens->spotlight.object = engine::GameObject::Create("Spotlight");
        StageScreens::Install(std::move(fake));
    }
    void TearDown() override {
        // The fakes are replaced before the world goes, since the spotlight fake holds a raw
        // pointer to an object created in that world.
        StageScreens::Install(std::make_unique<StageScreens>());
        TutorialManager::Instance().Reset();
        world.reset();
    }
    TutorialManager& tutorial() { return TutorialManager::Instance(); }
    // Frames as the stage runs them: the world's step, then the tutorial's tick.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->Step();
            tutorial().Update();
        }
    }
    // A fresh run that finds `saved` stored (nothing for nullopt).
    void Restart(std::optional<int> saved) {
        // Deleted first, so a value left by the previous case cannot stand in for nullopt.
        engine::PlayerPrefs::DeleteKey(TutorialManager::TutorialKey);
        if (saved) engine::PlayerPrefs::SetInt(TutorialManager::TutorialKey, *saved);
        tutorial().Reset();
    }
    // Keeps what follows the 17-character prefix, so "tutorial funnel: 1050" gives "1050"; a line
    // with the prefix further in is passed over.
    std::vector<std::string> Funnels() const {
        std::vector<std::string> out;
        for (const auto& e : log.entries())
            if (e.text.rfind("tutorial funnel: ", 0) == 0) out.push_back(e.text.substr(17));
        return out;
    }

    TempFolder data;
    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
    TutorialScreensFake* screens = nullptr;
};

}  // namespace

// Resuming can move either way: a saved 4 goes back to 0, a saved 6 goes on to 7. Values outside
// the range end at its borders, -1 at 0 and 99 at 35.
TEST_F(Tutorial, AStoredStepResumesWhereThatPartCanBeReplayed) {
    Restart(std::nullopt);
    EXPECT_EQ(tutorial().LoadTutorial(), 0) << "a first start";
    // Saved step -> resumed step, and the funnel code the resume passes on again.
    const std::map<int, int> resumed = {
        {-1, 0}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 5}, {6, 7}, {7, 7}, {8, 8}, {9, 8}, {10, 11},
        {11, 11}, {12, 12}, {13, 12}, {14, 15}, {15, 15}, {16, 16}, {17, 17}, {18, 18}, {19, 21}, {20, 21},
        {21, 21}, {22, 22}, {23, 23}, {24, 23}, {25, 23}, {26, 26}, {27, 27}, {28, 28}, {29, 29}, {30, 29},
        {31, 32}, {32, 32}, {33, 32}, {34, 34}, {35, 35}, {99, 35},
    };
    // A saved step not listed here must pass no code at all: 10 moves on to 11 silently, while 32
    // stays where it is and still sends "2030".
    const std::map<int, std::string> resent = {{14, "1050"}, {19, "1080"}, {20, "1080"},
                                               {31, "2030"}, {32, "2030"}, {33, "2030"}};
    for (const auto& [saved, at] : resumed) {
        SCOPED_TRACE(saved);
        Restart(saved);
        log.Clear();
        EXPECT_EQ(tutorial().LoadTutorial(), at);
        EXPECT_TRUE(log.Contains(engine::Log::Level::Info,
                                 "tutorial: resumed at " + std::to_string(at) + " from " + std::to_string(saved)));
        const auto code = resent.find(saved);
        EXPECT_EQ(Funnels(), code == resent.end() ? std::vector<std::string>{} : std::vector<std::string>{code->second});
        EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialManager::TutorialKey), saved) << "loading does not rewrite it";
    }
}

TEST_F(Tutorial, AppliedStepsAreStoredAnnouncedAndPassTheirCodes) {
    for (int step : {1, 3, 34}) tutorial().SetTutorialStep(step);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialManager::TutorialKey), 34);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Info, "tutorial: step 3"));
    // Three steps were applied but two codes are expected, so a step without a code must leave no
    // funnel line.
    EXPECT_EQ(Funnels(), (std::vector<std::string>{"1010", "2040"}));
    EXPECT_TRUE(tutorial().IsTutorialStep(Step::eChapter2Complete));
    // An earlier step is accepted after a later one, and the check for step 34 turns false again.
    tutorial().SetTutorialStep(33);
    EXPECT_FALSE(tutorial().IsTutorialStep(Step::eChapter2Complete));
}

TEST_F(Tutorial, TheNextStepIsAppliedLikeAnyAndTheLastStaysTheLast) {
    struct Case {
        int from, to;
    };
    for (const Case c : {Case{10, 11}, Case{33, 34}, Case{34, 35}, Case{35, 35}}) {
        tutorial().SetTutorialStep(c.from);
        // Setting the start step logs a line too; left in place, it would make the 35 to 35 case
        // find "tutorial: step 35".
        log.Clear();
        tutorial().NextTutorialStep();
        EXPECT_EQ(tutorial().GetTutorialStep(), c.to) << c.from;
        EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialManager::TutorialKey), c.to) << c.from;
        EXPECT_EQ(log.Contains(engine::Log::Level::Info, "tutorial: step " + std::to_string(c.to)), c.from != c.to);
        // The number form reads like the step form.
        EXPECT_TRUE(tutorial().IsTutorialStep(c.to));
        EXPECT_FALSE(tutorial().IsTutorialStep(c.to + 1));
        EXPECT_EQ(tutorial().IsTutorialStep(34), tutorial().IsTutorialStep(Step::eChapter2Complete));
    }
}

TEST_F(Tutorial, StepTwoReservesStepThreeASecondLaterBehindAPendingDelayedHighlight) {
    tutorial().SetTutorialStep(2);
    // Sixty frames make a second here, so 59 fall just short of the reserved step and 61 are just
    // past it.
    Frames(59);
    EXPECT_EQ(tutorial().GetTutorialStep(), 2);
    Frames(2);
    EXPECT_EQ(tutorial().GetTutorialStep(), 3);

    engine::GameObject* target = engine::GameObject::Create("Menu");
    tutorial().SetTutorialStep(2);
    tutorial().TutoscreenUpdate(target, false, true, 2.0f);
    EXPECT_TRUE(screens->blocked);
    // Ninety frames exceed the step's one second but not the highlight's two. The highlight is up
    // by frame 122, and the step's second is counted from then, which the last 60 frames cover.
    Frames(90);
    EXPECT_EQ(tutorial().GetTutorialStep(), 2) << "the reserved step waits for the highlight";
    EXPECT_FALSE(screens->spotlight.shown);
    Frames(32);
    EXPECT_TRUE(screens->spotlight.shown);
    EXPECT_EQ(tutorial().GetTutorialStep(), 2) << "its second starts once the highlight is up";
    Frames(60);
    EXPECT_EQ(tutorial().GetTutorialStep(), 3);
}

TEST_F(Tutorial, TheHighlightWindowFollowsTheStep) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    // Step -> window as "width x height offset".
    const std::map<std::string, std::vector<int>> windows = {
        {"150x150 0,0", {3, 8, 14, 20, 31}}, {"300x380 0,80", {4, 9}},   {"250x250 -30,30", {5}},
        {"220x220 0,0", {12, 18, 29}},       {"320x200 0,0", {13, 19}},   {"250x250 0,40", {15, 21}},
        {"300x250 0,-30", {27}},             {"380x200 0,0", {30}},       {"186x186 0,0", {0, 1, 7, 11, 23, 35}},
    };
    for (const auto& [window, steps] : windows)
        for (int step : steps) {
            SCOPED_TRACE(step);
            tutorial().SetTutorialStep(step);
            // Needed because a target that is already shown is not shown again, and the same
            // object serves for each step.
            screens->spotlight.shown = false;
            // Cleared after the step is set, since applying a step can write popup lines of its
            // own, as step 9 does.
            screens->log.clear();
            // Even steps ask for the 2D form and odd ones for the 3D form, so step 4 must log
            // "spotlight 2d Target 300x380 0,80".
            tutorial()._TutoscreenUpdate(target, step % 2 == 0);
            EXPECT_EQ(screens->log, std::vector<std::string>{std::string("spotlight ") + (step % 2 == 0 ? "2d" : "3d") +
                                                             " Target " + window});
        }
    screens->log.clear();
    // The map runs in key order, so the loop ended on step 30, an even one. This repeats that same
    // call with the spotlight still shown.
    tutorial()._TutoscreenUpdate(target, true);
    EXPECT_TRUE(screens->log.empty()) << "shown and aimed at the same object already";
}

TEST_F(Tutorial, StepActionsDriveThePopupAndTheSpotlight) {
    tutorial().SetTutorialStep(9);
    // The position is set after the popup is shown, relative to the spotlight's object, whose name
    // appears in the line.
    EXPECT_EQ(screens->log, (std::vector<std::string>{"popup type 1", "popup shown", "popup at Spotlight 420,0"}));
    screens->log.clear();
    tutorial().SetTutorialStep(10);
    EXPECT_EQ(screens->log, (std::vector<std::string>{"popup closed", "popup type 3", "popup shown",
                                                      "popup at Spotlight 0,190"}));
    screens->log.clear();
    tutorial().SetTutorialStep(11);
    // Step 11 passes no object to SetPos, which the fake writes as "root", and does so before the
    // close.
    EXPECT_EQ(screens->log, (std::vector<std::string>{"popup at root 0,0", "popup closed"}));
}

TEST_F(Tutorial, AHighlightAskedForWhileLoadingComesUpWhenTheLoadingPanelCloses) {
    engine::GameObject* target = engine::GameObject::Create("Box");
    tutorial().SetTutorialStep(5);
    for (bool delayed : {false, true}) {
        SCOPED_TRACE(delayed);
        screens->spotlight.shown = false;
        // The fake's Show does not clear this flag, so a block left by the first pass would reach
        // the check in the second.
        screens->blocked = false;
        screens->loading = true;
        tutorial().TutoscreenUpdate(target, false, delayed, 0);
        Frames(5);
        EXPECT_FALSE(screens->spotlight.shown);
        EXPECT_FALSE(screens->blocked) << "nothing blocks while the loading panel is up";
        screens->loading = false;
        Frames(1);
        // The plain request is up one frame after loading ends. The delayed one, although given a
        // delay of 0, is not up yet and has appeared by the seventh frame.
        EXPECT_EQ(screens->spotlight.shown, !delayed);
        Frames(6);
        EXPECT_TRUE(screens->spotlight.shown) << "a delayed one 0.1 s later";
    }
}

TEST_F(Tutorial, SkipStoresTheEndClosesTheScreensAndStopsTheTick) {
    tutorial().SetTutorialStep(12);
    tutorial()._TutoscreenUpdate(engine::GameObject::Create("Upgrade"), true);
    screens->popup.shown = true;
    // Reserved 0.5 s ahead, which is thirty frames; the sixty run after the skip would reveal a
    // reservation that survived it.
    tutorial().SetTutorialStep(Step::eTapAlbaBox, 0.5f);
    tutorial().TutorialSkip();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialManager::TutorialKey), 35);
    EXPECT_FALSE(screens->spotlight.shown);
    EXPECT_FALSE(screens->popup.shown);
    Frames(60);
    EXPECT_EQ(tutorial().GetTutorialStep(), 35) << "a reservation made before is not applied";
}

TEST_F(Tutorial, AGoneOrUnshowableTargetLeavesNothingBlocked) {
    // Without the spotlight panel nothing would release the blocker.
    screens->hasSpotlight = false;
    tutorial().TutoscreenUpdate(engine::GameObject::Create("A"), false, false, 0);
    EXPECT_FALSE(screens->blocked);
    screens->hasSpotlight = true;

    // Asked again for the target it shows already: nothing reopens, so nothing may block.
    engine::GameObject* shown = engine::GameObject::Create("Shown");
    tutorial().TutoscreenUpdate(shown, true, false, 0);
    ASSERT_TRUE(screens->spotlight.shown);
    screens->blocked = false;  // the screen's opening released it
    tutorial().TutoscreenUpdate(shown, true, false, 0);
    EXPECT_FALSE(screens->blocked);
    // Cleared so that the checks below see only what the destroyed targets cause.
    screens->spotlight.shown = false;

    // A delayed target destroyed before it is due.
    engine::GameObject* delayed = engine::GameObject::Create("Delayed");
    tutorial().TutoscreenUpdate(delayed, false, true, 0.5f);
    EXPECT_TRUE(screens->blocked);
    engine::DestroyImmediate(delayed);
    // The target was due after thirty frames, so forty take the tutorial past the moment it finds
    // the object gone and has to release the block.
    Frames(40);
    EXPECT_FALSE(screens->spotlight.shown);
    EXPECT_FALSE(screens->blocked);

    // A target kept while loading, destroyed before the loading panel closes.
    engine::GameObject* kept = engine::GameObject::Create("Kept");
    screens->loading = true;
    tutorial().TutoscreenUpdate(kept, false, false, 0);
    engine::DestroyImmediate(kept);
    // Raised by hand, because a request made while loading does not block; otherwise the last
    // check would pass without any release having happened.
    screens->blocked = true;
    screens->loading = false;
    Frames(2);
    EXPECT_FALSE(screens->spotlight.shown);
    EXPECT_FALSE(screens->blocked);
}
