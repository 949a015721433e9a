/*
 * Creates, searches and animates scene objects. Searches walk the transform tree depth first
 * through shared helpers, and the routines advance frame by frame, calling back when they finish.
 * Objects can be destroyed between frames, so liveness is checked again after each wait.
 */
#include <algorithm>

#include "core/helpers/ExtensionFunction.h"
#include "core/helpers/Utility.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"

using engine::GameObject;
using engine::Transform;

namespace {

bool Matches(const Transform& t, std::string_view name, Utility::StringConverts convert,
             Utility::StringCompares compare) {
    return Utility::CompareString(Utility::ConvertString(t.gameObject().name(), convert),
                                  Utility::ConvertString(name, convert), compare);
}

// Looks through a child's whole subtree before its next sibling, so a deep match under the first
// child wins over a direct second child. The starting transform itself is not tested.
Transform* FindBelow(Transform* trans, std::string_view name, Utility::StringConverts convert,
                     Utility::StringCompares compare) {
    for (int i = 0; i < trans->childCount(); ++i) {
        Transform* child = trans->GetChild(i);
        if (Matches(*child, name, convert, compare)) return child;
        if (Transform* found = FindBelow(child, name, convert, compare)) return found;
    }
    return nullptr;
}

void Collect(Transform* trans, std::vector<Transform*>& out) {
    out.push_back(trans);
    for (int i = 0; i < trans->childCount(); ++i) Collect(trans->GetChild(i), out);
}

// Attaches with local values kept, then sets position and scale; the local rotation remains as
// copied.
void Place(Transform& t, Transform* parent, engine::Vector3 position) {
    t.SetParent(parent, false);
    t.SetLocalPosition(position);
    t.SetLocalScale(engine::Vector3::one());
}

}  // namespace

// The panel is returned inactive, so the caller must activate it. A null result means the template
// did not load or could not be copied.
GameObject* Utility::InstantiatePanel(std::string_view path, Transform* parent, engine::Vector3 pos) {
    const std::shared_ptr<const engine::Template> tmpl = engine::Template::Load(path);
    if (!tmpl) return nullptr;
    GameObject* copy = engine::Instantiate(tmpl.get(), parent);
    if (!copy) return nullptr;
    Place(copy->transform(), parent, pos);
    copy->SetActive(false);
    return copy;
}

// Returns tfOrg itself when no copy could be made, so a caller detects failure by comparing
// pointers, not by testing for null.
Transform* Utility::InstantiateGameObject(Transform* tfOrg, Transform* parent, engine::Vector3 vtPos) {
    if (!engine::IsAlive(tfOrg)) return tfOrg;
    GameObject* copy = engine::Instantiate(&tfOrg->gameObject(), parent);
    if (!copy) return tfOrg;
    copy->SetActive(true);
    Place(copy->transform(), parent, vtPos);
    return &copy->transform();
}

// Freezes the object in the clip's pose at the given time; a negative time means the end of the
// clip. Sample needs the clip playing, and the last Stop keeps it from running on.
void Utility::InitAnimation(engine::Animation* ani, std::string_view name, float time) {
    if (!engine::IsAlive(ani) || !ani->GetClip(name)) return;
    ani->Stop();
    ani->Play(name);
    engine::AnimationState* state = ani->GetState(name);
    state->time = time < 0 ? state->length() : time;
    ani->Sample();
    ani->Stop();
}

void Utility::InitAnimation(engine::Animation* ani, const engine::AnimationClip& clip, float time) {
    if (!clip) return;
    InitAnimation(ani, clip.name, time);
}

void Utility::InitAnimation(engine::GameObject* aniObject, const engine::AnimationClip& clip, float time) {
    if (!engine::IsAlive(aniObject) || !clip) return;
    if (auto* ani = aniObject->GetComponent<engine::Animation>())
        ani->SampleClip(clip, time < 0 ? clip.length : time);
}

// Plays a clip on real time, so the engine's time scale does not affect it. The name and callback
// are taken by value because the routine outlives the call. If the component is destroyed midway,
// the routine ends without calling onComplete.
engine::Routine Utility::AnimationPlay(engine::Ref<engine::Animation> ani, std::string clipName,
                                       Callback<void()> onComplete, float endTime, float speed) {
    if (!ani || !ani->GetClip(clipName)) {
        // A missing clip still completes, so a caller waiting on the callback is not left hanging.
        ExtensionFunction::SafeInvoke(onComplete);
        co_return;
    }
    const std::vector<engine::AnimationEvent> events = ani->GetClip(clipName)->events;
    std::vector<bool> fired(events.size(), false);
    ani->Stop();
    ani->Play(clipName);
    ani->GetState(clipName)->speed = 0;  // driven by hand below, not by the engine's clock
    const float start = engine::Time::realtimeSinceStartup();
    float last = start;
    float progress = 0;
    while (true) {
        if (!ani) co_return;
        engine::AnimationState* state = ani->GetState(clipName);
        const float now = engine::Time::realtimeSinceStartup();
        // The limit counts real seconds and ignores speed: at speed 2 with endTime 1, the clip
        // stops about two seconds into its own time. Zero or less means no limit.
        if (endTime > 0 && now - start >= endTime) break;
        progress += (now - last) * speed;
        last = now;
        state->time = progress;
        ani->Sample();
        for (std::size_t i = 0; i < events.size(); ++i) {
            // An event fires on the first frame at or past its time, so a long frame cannot skip
            // it.
            if (fired[i] || events[i].time > state->time) continue;
            fired[i] = true;
            ani->gameObject().SendMessage(events[i].function);
            // The message handler may have destroyed the object, and state would then dangle.
            if (!ani) co_return;
        }
        if (progress >= state->length()) {
            if (!state->clip.loop) break;
            progress = 0;
        }
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    ExtensionFunction::SafeInvoke(onComplete);
}

// The condition is tested before the first wait, so if it is already false onEnd runs without a
// frame's delay.
engine::Routine Utility::CoWait(Callback<bool()> onWait, Callback<void()> onEnd) {
    while (onWait()) co_await engine::NextFrame();
    ExtensionFunction::SafeInvoke(onEnd);
}

engine::Routine Utility::CoDelay(float time, Callback<void()> onCallback) {
    co_await engine::WaitForSeconds(time);
    ExtensionFunction::SafeInvoke(onCallback);
}

Transform* Utility::FindChildByName(Transform* trans, std::string_view name, StringConverts convert,
                                    StringCompares compare) {
    if (!engine::IsAlive(trans)) return nullptr;
    // An empty name returns the starting transform, the one case where this search yields trans
    // itself.
    if (name.empty()) return trans;
    return FindBelow(trans, name, convert, compare);
}

// Unlike FindChildByName, tests the starting transform first and gives an empty name no special
// treatment.
Transform* Utility::FindChildByNameRecursive(Transform* trans, std::string_view name, StringConverts convert,
                                             StringCompares compare) {
    if (!engine::IsAlive(trans)) return nullptr;
    if (Matches(*trans, name, convert, compare)) return trans;
    return FindBelow(trans, name, convert, compare);
}

Transform* Utility::FindRootTransform(Transform* trans) { return engine::IsAlive(trans) ? trans->root() : nullptr; }

std::vector<Transform*> Utility::Traverse(Transform* trans) {
    std::vector<Transform*> out;
    if (engine::IsAlive(trans)) Collect(trans, out);
    return out;
}
