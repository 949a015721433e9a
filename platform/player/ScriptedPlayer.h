#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/FieldsFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/HitWitness.h"

namespace player {

// One ordered step of a script: exactly one of `tap`, `world`, `hold`, `key` and `await` says
// what it does.
struct ScriptStep {
    std::string tap;    // a widget: a name, or a path "A/B/Name" ending in its parents' names
    std::string world;  // a world object, tapped at its screen point through the main camera
    std::string hold;   // a widget pressed for `seconds`, then released
    std::string key;    // a key pressed and released: "Return" or "Escape" (the back key)
    std::string await;  // a widget waited for until it could be tapped; nothing is touched
    double seconds = 0;
    int times = 1;      // the step is done this many times
    double wait = 0;    // seconds of frames to let pass before each time

    template <class Self = ScriptStep>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("tap", &Self::tap), engine::F("world", &Self::world),
                                 engine::F("hold", &Self::hold), engine::F("key", &Self::key),
                                 engine::F("await", &Self::await),
                                 engine::F("seconds", &Self::seconds),
                                 engine::F("times", &Self::times), engine::F("wait", &Self::wait));
    }
};

// A standing world tap: an object tapped at its screen point whenever it is in view and no
// widget lies over it; after a tap it rests `rest` seconds before it is tried again. The
// objects its name (or pattern) matches take turns.
struct WorldTap {
    std::string world;
    double rest = 0;

    template <class Self = WorldTap>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("world", &Self::world), engine::F("rest", &Self::rest));
    }
};

// A preference the data folder must hold, at `atLeast` or more, for the script to be played
// (a script for a finished tutorial asks "TutorialStep" 35).
struct FolderNeed {
    std::string preference;
    int atLeast = 0;

    template <class Self = FolderNeed>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("preference", &Self::preference), engine::F("atLeast", &Self::atLeast));
    }
};

// A script. Tried in this order after each frame: the centre of the `spotlight` window while it
// is shown and a touch there passes (no `blockers` object is hit there), resting
// `spotlightRest` seconds after each tap; the standing widget `taps`; the standing `worldTaps`;
// then the ordered `steps`, each done once.
struct Script {
    std::string spotlight;
    double spotlightRest = 0;
    std::vector<std::string> blockers;
    std::vector<std::string> taps;
    std::vector<WorldTap> worldTaps;
    std::vector<ScriptStep> steps;
    std::vector<FolderNeed> needs;

    template <class Self = Script>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("needs", &Self::needs), engine::F("spotlight", &Self::spotlight),
                                 engine::F("spotlightRest", &Self::spotlightRest),
                                 engine::F("blockers", &Self::blockers),
                                 engine::F("taps", &Self::taps), engine::F("worldTaps", &Self::worldTaps),
                                 engine::F("steps", &Self::steps));
    }
    // Empty when the script can be played; else what is wrong with it.
    std::string Problem() const;
};

// Plays the part of the person at the device (docs/player.md). After each frame it answers the
// first reachable standing tap, else goes on with its current step. A widget is reachable when
// one of the active objects the name (or path) matches is what the UI camera's hit test answers
// at that object's screen point; the touch goes through the engine's touch injection, the same
// path a touch screen takes. It knows nothing of the game but the names in its script. The
// objects found for a name are kept as handles and looked up again only after the world's
// hierarchy has changed.
class ScriptedPlayer {
public:
    // Frames to wait after a tap or a release (two of them carry a tap), so that the screen
    // can react.
    static constexpr int FramesBetweenTaps = 10;
    // After the world's hierarchy changed, the names are looked up again at most this often
    // (frames): a new object is seen within a quarter second.
    static constexpr int FramesBetweenLookUps = 15;
    static constexpr const char* ScriptFolder = "Autoplay/";
    static constexpr const char* DefaultScript = "FirstTimePlayer";

    explicit ScriptedPlayer(Script script);
    // The script of a resource; nothing when it is missing or malformed, with the problem
    // logged and, when asked, put in `error`.
    static std::optional<ScriptedPlayer> FromResource(std::string_view path, std::string* error = nullptr);

    // Empty when the data folder's preferences hold what the script needs; else what is missing.
    std::string FolderProblem() const;

    void AfterFrame();
    // The key a step's "key" names; nothing for a name that is not one.
    static std::optional<engine::KeyCode> KeyOf(std::string_view name);

    const Script& script() const { return script_; }
    int tapCount() const { return tapCount_; }
    int holdCount() const { return holdCount_; }
    // Steps finished so far; all of them once it equals the number of steps.
    size_t stepsDone() const { return step_; }

private:
    // A match alive and active in the hierarchy, with its screen point as last worked out.
    struct Shown {
        size_t match = 0;       // its place in the target's matches
        uint64_t placedAt = 0;  // its transform's world version when `point` was worked out (0: never)
        widgets::Camera::View view;  // the camera's then
        engine::Vector3 point;
        widgets::HitWitness cover;  // the widget over `point` when one was last found there
    };
    struct Target {
        std::string text;                // as written in the script
        std::vector<std::string> names;  // the path's names, the object's own last
        bool pattern = false;            // the object's own name holds "*" or "?"
        std::vector<engine::Ref<engine::GameObject>> matches;
        size_t nextMatch = 0;            // where a standing world tap starts looking
        // The matches alive and active in the hierarchy, in order, as they were at the
        // hierarchy version `activeAt` (nothing: to be found again). A world tap looks at these
        // only: most of its matches (buildings, tips) are hidden.
        std::vector<Shown> active;
        std::optional<uint64_t> activeAt;
        std::vector<Shown> activeBefore;  // the list found before, kept to reuse its storage
    };
    static Target MakeTarget(const std::string& text);
    // The target's `active` matches, found again (FindActiveMatches) when the world's hierarchy
    // has changed: only then can a match die or change its active state. An entry found again
    // at a match's place keeps what was worked out there: the point, which serves only while
    // the world version it came from holds (versions never repeat, so another object's never
    // does), and the witness of the widget over that point, which serves whatever lies under it.
    static std::vector<Shown>& ActiveMatches(Target& target);
    static std::vector<Shown>& FindActiveMatches(Target& target);
    // Finds the objects of every target still to be looked at (ForEachTarget), when the
    // hierarchy has changed, through the world's name index (a pattern is tested once per name
    // in it). Left out while no object was added, removed, renamed or moved since the last
    // look-up (it would find the same objects in the same order).
    void ResolveTargets();
    // Calls `fn` on the spotlight, the blockers, the standing taps, the world taps and the
    // targets of the steps not yet done (a done step's target is never looked at again).
    template <class Fn>
    void ForEachTarget(Fn&& fn);
    // The screen point at which the UI camera's hit test answers one of the target's objects
    // (an enabled button, when it is one).
    static std::optional<engine::Vector2> ReachableWidget(Target& target);
    // The screen point through the camera of the first active match in view with no widget
    // over it, looking from the target's `nextMatch` on (and round); `matchIndex` receives which
    // match it is.
    static std::optional<engine::Vector2> WorldPoint(Target& target, const widgets::Camera& camera,
                                                     size_t* matchIndex = nullptr);
    // The centre of the spotlight window while a touch there passes.
    std::optional<engine::Vector2> SpotlightPoint();
    bool TryStandingTaps();
    bool TryWorldTaps();
    void Tap(engine::Vector2 point, const std::string& what);
    void TryStep();
    // One time of the current step is done; the step is done after its last time.
    void FinishStepTime(const ScriptStep& step);

    Script script_;
    std::optional<Target> spotlight_;
    std::vector<Target> blockers_;
    std::vector<Target> taps_;
    std::vector<Target> worldTaps_;
    std::vector<engine::GameObject*> named_;  // storage of the look-ups by name, kept to reuse
    std::vector<int> worldRest_;  // frames left before each world tap is tried again
    int spotlightRest_ = 0;
    // The hierarchy version at which no standing tap had an active match: while it holds (and
    // the targets are not found again) there is nothing to tap.
    std::optional<uint64_t> tapsIdleAt_;
    std::optional<uint64_t> resolvedAt_;  // hierarchy version of the targets' matches
    std::optional<uint64_t> walkedAt_;    // names version of the last walk that found them
    int framesSinceResolve_ = 0;
    std::vector<Target> stepTargets_;  // per step
    size_t step_ = 0;
    int timesDone_ = 0;     // of the current step
    int stepWait_ = -1;     // frames left before the current step is tried; -1: not started
    int wait_ = 0;          // frames left after the last touch
    int holdFrames_ = 0;    // frames left of a hold under way
    int tapCount_ = 0;
    int holdCount_ = 0;
};

}  // namespace player
