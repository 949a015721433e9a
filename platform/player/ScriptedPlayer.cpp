/*
 * Plays by a script, injecting at most one tap, key press or touch change into engine::Input per
 * call of AfterFrame. Each free frame tries the spotlight, then the standing taps, then the world
 * taps, and only then the current step. Names from the script become Targets; ResolveTargets finds
 * their objects, ActiveMatches narrows these to the active ones, and a hit test on the screen
 * point decides just before acting. The lookups are cached against the world's hierarchy and names
 * versions. A script must have passed Script::Problem before it is played, as FromResource sees
 * to, because the steps rely on its checks.
 */
#include "platform/player/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/JsonResource.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/UICamera.h"

namespace player {

namespace {

// Taps and holds share this one finger, so nothing else may be tapped while a hold lasts.
constexpr int Finger = 0;

int Frames(double seconds) { return static_cast<int>(std::lround(seconds / engine::Time::FrameStep)); }

bool IsPattern(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

// Whether `name` matches `pattern`, in which "*" stands for any run of characters and "?" for
// any one character.
bool GlobMatches(std::string_view pattern, std::string_view name) {
    // On a mismatch the search returns to the last "*" and lets it swallow one more character;
    // earlier stars need no second try. For "a*c" and "abcc" the star first takes nothing, then
    // "b", then "bc", after which the final "c" matches and the pattern is used up.
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// A path matches an object named after its last part (a name, or a pattern) whose parents,
// nearest first, carry the names before it.
bool Matches(const engine::GameObject& go, const std::vector<std::string>& names, bool pattern) {
    // Only the last part may be a pattern; the parents are compared literally.
    if (pattern ? !GlobMatches(names.back(), go.name()) : go.name() != names.back()) return false;
    // For "A/B/C" the parent must be B and its parent A, but A may itself have parents, so a path
    // need not start at a root. The step to the next parent runs only after the body has ruled out
    // null.
    const engine::Transform* parent = go.transform().parent();
    for (size_t i = names.size() - 1; i-- > 0; parent = parent->parent())
        if (!parent || parent->gameObject().name() != names[i]) return false;
    return true;
}

// A touch at a target's point lands on it when the hit test answers the target itself or the
// control it is a part of (a look inside a button: "BtnLevelUp/Enable" only while it shows).
bool TouchLandsOn(const engine::GameObject* hit, const engine::GameObject& target) {
    if (!hit) return false;
    // The walk goes up from the target, so a hit on the target or one of its ancestors counts,
    // while a hit on a child of the target does not.
    for (const engine::Transform* t = &target.transform(); t; t = t->parent())
        if (&t->gameObject() == hit) return true;
    return false;
}

}  // namespace

// Gives the first problem found, or an empty string for a playable script. The range checks are
// written as !(in range) so that a NaN is refused as well.
std::string Script::Problem() const {
    for (const FolderNeed& need : needs)
        if (need.preference.empty()) return "a need names no preference";
    for (const std::string& tap : taps)
        if (tap.empty()) return "a standing tap names no object";
    for (const std::string& blocker : blockers)
        if (blocker.empty()) return "a blocker names no object";
    if (!(spotlightRest >= 0 && spotlightRest <= 86400)) return "\"spotlightRest\" must be 0 to 86400 seconds";
    for (const WorldTap& w : worldTaps) {
        if (w.world.empty()) return "a world tap names no object";
        if (!(w.rest >= 0 && w.rest <= 86400)) return "world tap " + w.world + ": \"rest\" must be 0 to 86400 seconds";
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        const ScriptStep& s = steps[i];
        const std::string where = "step " + std::to_string(i + 1) + ": ";
        // Each comparison adds 0 or 1, so the sum is the number of kinds the step names. The
        // constructor relies on exactly one being set when it joins their texts.
        const int kinds = !s.tap.empty() + !s.world.empty() + !s.hold.empty() + !s.key.empty() + !s.await.empty();
        if (kinds != 1) return where + "needs exactly one of \"tap\", \"world\", \"hold\", \"key\" and \"await\"";
        // TryStep dereferences KeyOf's answer without looking, which is sound only because unknown
        // key names stop here.
        if (!s.key.empty() && !ScriptedPlayer::KeyOf(s.key)) return where + "\"key\" is \"Return\" or \"Escape\"";
        if (!s.hold.empty() && !(s.seconds > 0 && s.seconds <= 3600)) return where + "a hold needs 0 < \"seconds\" <= 3600";
        if (s.hold.empty() && s.seconds != 0) return where + "\"seconds\" belongs to a hold";
        if (s.times < 1) return where + "\"times\" must be 1 or more";
        if (!(s.wait >= 0 && s.wait <= 86400)) return where + "\"wait\" must be 0 to 86400 seconds";
    }
    return {};
}

// Each failure is logged and also written to `error` when one is given; on success `error` is left
// untouched.
std::optional<ScriptedPlayer> ScriptedPlayer::FromResource(std::string_view path, std::string* error) {
    auto fail = [&](const std::string& problem) -> std::optional<ScriptedPlayer> {
        engine::Log::Error("scripted player: " + std::string(path) + ": " + problem);
        if (error) *error = std::string(path) + ": " + problem;
        return std::nullopt;
    };
    auto [script, status] = engine::ReadJsonResourceWithStatus<Script>(path);
    if (status == engine::JsonResourceStatus::Missing) return fail("no such script");
    if (status == engine::JsonResourceStatus::Malformed || !script) return fail("not a script of taps and steps");
    if (std::string problem = script->Problem(); !problem.empty()) return fail(problem);
    return ScriptedPlayer(std::move(*script));
}

// The target lists run parallel to the script's lists, and the indexes must stay in step:
// worldTaps_[i], worldRest_[i] and script_.worldTaps[i] are one entry, as are stepTargets_[i] and
// script_.steps[i]. The body reads script_, since the parameter has been moved from.
ScriptedPlayer::ScriptedPlayer(Script script) : script_(std::move(script)) {
    if (!script_.spotlight.empty()) spotlight_ = MakeTarget(script_.spotlight);
    for (const std::string& blocker : script_.blockers) blockers_.push_back(MakeTarget(blocker));
    for (const std::string& tap : script_.taps) taps_.push_back(MakeTarget(tap));
    for (const WorldTap& w : script_.worldTaps) worldTaps_.push_back(MakeTarget(w.world));
    worldRest_.assign(worldTaps_.size(), 0);
    // At most one of the four texts is set, so joining them picks it out. A key step gets a target
    // with empty text, which keeps the indexes aligned.
    for (const ScriptStep& s : script_.steps) stepTargets_.push_back(MakeTarget(s.tap + s.world + s.hold + s.await));
}

// Reports the first unmet need only, and an empty string when all are met. A preference that was
// never set reads as 0.
std::string ScriptedPlayer::FolderProblem() const {
    for (const FolderNeed& need : script_.needs) {
        const int value = engine::PlayerPrefs::GetInt(need.preference, 0);
        if (value < need.atLeast)
            return "it needs a data folder whose \"" + need.preference + "\" is " + std::to_string(need.atLeast) +
                   " or more (this one's is " + std::to_string(value) + ")";
    }
    return {};
}

std::optional<engine::KeyCode> ScriptedPlayer::KeyOf(std::string_view name) {
    if (name == "Return") return engine::KeyCode::Return;
    if (name == "Escape") return engine::KeyCode::Escape;
    return std::nullopt;
}

ScriptedPlayer::Target ScriptedPlayer::MakeTarget(const std::string& text) {
    Target target;
    target.text = text;
    size_t start = 0;
    // "A/B/C" gives the names A, B and C, and a text without a slash gives itself, so `names` is
    // never empty and names.back() can be used freely.
    for (size_t slash; (slash = text.find('/', start)) != std::string::npos; start = slash + 1)
        target.names.push_back(text.substr(start, slash - start));
    target.names.push_back(text.substr(start));
    target.pattern = IsPattern(target.names.back());
    return target;
}

template <class Fn>
void ScriptedPlayer::ForEachTarget(Fn&& fn) {
    if (spotlight_) fn(*spotlight_);
    for (std::vector<Target>* list : {&blockers_, &taps_, &worldTaps_})
        for (Target& t : *list) fn(t);
    // Starts at the current step: step_ only ever rises, so finished steps need no further
    // lookups.
    for (size_t i = step_; i < stepTargets_.size(); ++i) fn(stepTargets_[i]);
}

void ScriptedPlayer::ResolveTargets() {
    const uint64_t version = engine::World::hierarchyVersion();
    // The first call looks up at once. Later ones wait for a hierarchy change and at least
    // FramesBetweenLookUps frames since the last lookup, so matches can lag behind the world;
    // users of them therefore check each object again.
    if (resolvedAt_ == version || (resolvedAt_ && framesSinceResolve_ < FramesBetweenLookUps)) return;
    resolvedAt_ = version;
    framesSinceResolve_ = 0;
    const uint64_t names = engine::World::namesVersion();
    // With no change in the names the matches stand, and the walk through the world is saved.
    if (walkedAt_ == names) return;
    walkedAt_ = names;
    // New matches may include active ones, so an earlier finding that the standing taps have
    // nothing to do no longer holds.
    tapsIdleAt_.reset();
    engine::World& world = engine::World::current();
    // Inactive objects too: activating one does not change the hierarchy, so it must be known
    // before it shows.
    ForEachTarget([&](Target& t) {
        t.matches.clear();
        // The active list refers to matches by index, so it has to be built again once the matches
        // are replaced.
        t.activeAt.reset();
        if (t.pattern) {
            const std::string& pattern = t.names.back();
            world.FindObjectsNamedLike([&](std::string_view name) { return GlobMatches(pattern, name); }, named_);
        } else {
            world.FindObjectsNamed(t.names.back(), named_);
        }
        for (engine::GameObject* go : named_)
            if (Matches(*go, t.names, t.pattern)) t.matches.emplace_back(go);
    });
}

// Hands out the target's own list, not a copy, so the screen points that WorldPoint stores in it
// last until the next rebuild.
inline std::vector<ScriptedPlayer::Shown>& ScriptedPlayer::ActiveMatches(Target& target) {
    return target.activeAt == engine::World::hierarchyVersion() ? target.active : FindActiveMatches(target);
}

// Rebuilds the active list but carries over the entry of a match that was active before, with its
// stored screen point. One pass over both ascending lists does it: with 0, 2, 5 before and 2, 3, 5
// now, entries 2 and 5 are carried and 3 starts fresh.
std::vector<ScriptedPlayer::Shown>& ScriptedPlayer::FindActiveMatches(Target& target) {
    target.activeAt = engine::World::hierarchyVersion();
    std::swap(target.active, target.activeBefore);
    target.active.clear();
    size_t before = 0;  // both lists run in the order of the matches
    for (size_t i = 0; i < target.matches.size(); ++i) {
        const engine::GameObject* go = target.matches[i].get();
        if (!go || !go->activeInHierarchy()) continue;
        while (before < target.activeBefore.size() && target.activeBefore[before].match < i) ++before;
        if (before < target.activeBefore.size() && target.activeBefore[before].match == i) {
            target.active.push_back(target.activeBefore[before]);
        } else {
            Shown& shown = target.active.emplace_back();
            shown.match = i;
        }
    }
    return target.active;
}

// Answers for the first match, in match order, that a touch would really reach. A match that is
// covered, off the widget hit test or a disabled button does not stop the later ones from being
// tried.
std::optional<engine::Vector2> ScriptedPlayer::ReachableWidget(Target& target) {
    for (const Shown& shown : ActiveMatches(target)) {
        engine::GameObject* go = target.matches[shown.match].get();
        // The active list is only as fresh as the hierarchy version it was built at, so the object
        // is checked again.
        if (!go || !go->activeInHierarchy()) continue;
        if (const widgets::Button* button = go->GetComponent<widgets::Button>(); button && !button->isEnabled) continue;
        std::optional<engine::Vector2> point = widgets::UICamera::ScreenPointOf(*go);
        if (point && TouchLandsOn(widgets::UICamera::Raycast(*point), *go)) return point;
    }
    return std::nullopt;
}

// The first active match with a screen point decides alone: if a blocker is hit there, no other
// match is tried. Unlike ReachableWidget, it does not ask that the touch land on the window, only
// that it does not land on a blocker.
std::optional<engine::Vector2> ScriptedPlayer::SpotlightPoint() {
    if (!spotlight_) return std::nullopt;
    for (const Shown& shown : ActiveMatches(*spotlight_)) {
        engine::GameObject* window = spotlight_->matches[shown.match].get();
        if (!window || !window->activeInHierarchy()) continue;
        std::optional<engine::Vector2> point = widgets::UICamera::ScreenPointOf(*window);
        if (!point) continue;
        const engine::GameObject* hit = widgets::UICamera::Raycast(*point);
        // The test for a null `hit` matters: without it, a touch that meets nothing would equal a
        // blocker reference whose object is gone.
        for (const Target& blocker : blockers_) {
            for (const engine::Ref<engine::GameObject>& b : blocker.matches)
                if (hit && b.get() == hit) return std::nullopt;
        }
        return point;
    }
    return std::nullopt;
}

std::optional<engine::Vector2> ScriptedPlayer::WorldPoint(Target& target, const widgets::Camera& camera,
                                                         size_t* matchIndex) {
    std::vector<Shown>& active = ActiveMatches(target);
    // Also protects the modulo below: an active entry implies at least one match, so the divisor
    // is not 0.
    if (active.empty()) return std::nullopt;
    const widgets::Camera::View view = camera.view();
    // From the first active match at or after `nextMatch` (taken round the matches), and round.
    const size_t start = target.nextMatch % target.matches.size();
    // With active matches 0, 1, 3 out of five and nextMatch 2, the order is 3, 0, 1. When none
    // lies at or after the start, `from` equals the list's size and the modulo in the loop brings
    // it back to the first.
    const size_t from = static_cast<size_t>(
        std::find_if(active.begin(), active.end(), [&](const Shown& s) { return s.match >= start; }) - active.begin());
    for (size_t k = 0; k < active.size(); ++k) {
        Shown& shown = active[(from + k) % active.size()];
        const size_t i = shown.match;
        engine::GameObject* go = target.matches[i].get();
        if (!go || !go->activeInHierarchy()) continue;
        // Worked out again only when the object or the camera moved, or the lens or screen changed.
        if (const uint64_t placedAt = go->transform().worldVersion(); shown.placedAt != placedAt || !(shown.view == view)) {
            shown.point = camera.WorldToScreenPoint(go->transform().position());
            shown.placedAt = placedAt;
            shown.view = view;
        }
        const engine::Vector3 p = shown.point;
        // Points behind the camera or off the screen are skipped. The upper edges are exclusive:
        // on a view 100 wide, x runs from 0 to just under 100.
        if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x >= view.width || p.y >= view.height) continue;
        // An object under a widget (a loading screen, a popup) is not reachable.
        if (widgets::UICamera::AnyHit(engine::Vector2(p.x, p.y), shown.cover)) continue;
        if (matchIndex) *matchIndex = i;
        return engine::Vector2(p.x, p.y);
    }
    return std::nullopt;
}

// Setting wait_ makes AfterFrame sit out the next FramesBetweenTaps calls, whichever kind of tap
// this was.
void ScriptedPlayer::Tap(engine::Vector2 point, const std::string& what) {
    engine::Log::Info("scripted player: taps " + what);
    engine::Input::InjectTap(point, Finger);
    ++tapCount_;
    wait_ = FramesBetweenTaps;
}

bool ScriptedPlayer::TryStandingTaps() {
    const uint64_t version = engine::World::hierarchyVersion();
    if (tapsIdleAt_ == version) return false;
    for (Target& target : taps_) {
        std::optional<engine::Vector2> point = ReachableWidget(target);
        if (!point) continue;
        Tap(*point, target.text);
        return true;
    }
    // The loop has just been through all targets, so their active lists are current. Idleness is
    // remembered only if every list is empty; an active but covered or disabled widget may become
    // reachable without a new hierarchy version, so it must be tried again each time.
    if (std::ranges::all_of(taps_, [](const Target& t) { return t.active.empty(); })) tapsIdleAt_ = version;
    return false;
}

bool ScriptedPlayer::TryWorldTaps() {
    if (worldTaps_.empty()) return false;
    const widgets::Camera* camera = widgets::Camera::main();
    if (!camera) return false;
    for (size_t i = 0; i < worldTaps_.size(); ++i) {
        // A resting entry gives way to those after it in the script.
        if (worldRest_[i] > 0) continue;
        size_t match = 0;
        std::optional<engine::Vector2> point = WorldPoint(worldTaps_[i], *camera, &match);
        if (!point) continue;
        // The next time this entry starts after the object tapped now: its matches take turns.
        worldTaps_[i].nextMatch = match + 1;
        Tap(*point, "world " + worldTaps_[i].text);
        worldRest_[i] = Frames(script_.worldTaps[i].rest);
        return true;
    }
    return false;
}

// Makes one attempt at the current step. A step whose target is not reachable stays current and is
// tried again on the next free frame, without a time limit.
void ScriptedPlayer::TryStep() {
    if (step_ >= script_.steps.size()) return;
    const ScriptStep& step = script_.steps[step_];
    // Below 0 means this round's wait has not begun. A wait of 3 frames uses up three calls and
    // the step acts on the fourth; the counter then stays at 0 while the target is out of reach,
    // so retries do not wait again. Frames in which something else was tapped do not count.
    if (stepWait_ < 0) stepWait_ = Frames(step.wait);
    if (stepWait_ > 0) {
        --stepWait_;
        return;
    }
    if (!step.key.empty()) {
        engine::Log::Info("scripted player: presses " + step.key);
        engine::Input::InjectKeyPress(*KeyOf(step.key));
        wait_ = FramesBetweenTaps;
        FinishStepTime(step);
        return;
    }
    Target& target = stepTargets_[step_];
    if (!step.await.empty()) {
        // Only looks and touches nothing, so no pause follows and the next step can start on the
        // next frame.
        if (!ReachableWidget(target)) return;
        engine::Log::Info("scripted player: sees " + target.text);
        FinishStepTime(step);
        return;
    }
    std::optional<engine::Vector2> point;
    if (step.world.empty()) point = ReachableWidget(target);
    else if (const widgets::Camera* camera = widgets::Camera::main()) point = WorldPoint(target, *camera);
    if (!point) return;
    if (!step.hold.empty()) {
        engine::Log::Info("scripted player: holds " + target.text);
        engine::Input::InjectTouchBegan(Finger, *point);
        // At least one frame, because AfterFrame takes 0 to mean that no hold is running and would
        // never end the touch.
        holdFrames_ = std::max(1, Frames(step.seconds));
        ++holdCount_;
    } else {
        Tap(*point, (step.world.empty() ? "" : "world ") + target.text);
    }
    FinishStepTime(step);
}

// Resetting the wait to -1 makes each repetition wait afresh. With times 2, the first call leaves
// the step current and the second moves on to the next with the count back at 0.
void ScriptedPlayer::FinishStepTime(const ScriptStep& step) {
    stepWait_ = -1;
    if (++timesDone_ >= step.times) {
        timesDone_ = 0;
        ++step_;
    }
}

// The rests count down on every call, during holds and pauses too, so they measure real frames and
// not free ones.
void ScriptedPlayer::AfterFrame() {
    for (int& rest : worldRest_)
        if (rest > 0) --rest;
    if (spotlightRest_ > 0) --spotlightRest_;
    ++framesSinceResolve_;
    // A running hold blocks everything else until its touch has ended, and the usual pause starts
    // from there.
    if (holdFrames_ > 0) {
        if (--holdFrames_ == 0) {
            engine::Input::InjectTouchEnded(Finger);
            wait_ = FramesBetweenTaps;
        }
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // Must come before any of the attempts below, which all read the matches it fills in.
    ResolveTargets();
    if (std::optional<engine::Vector2> window = spotlightRest_ > 0 ? std::nullopt : SpotlightPoint()) {
        Tap(*window, "spotlight " + spotlight_->text);
        spotlightRest_ = Frames(script_.spotlightRest);
        return;
    }
    // The short circuit gives the order of precedence: the script's steps, waits included, advance
    // only on frames where no standing tap or world tap was made.
    if (!TryStandingTaps() && !TryWorldTaps()) TryStep();
}

}  // namespace player
