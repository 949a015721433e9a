/*
 * Steps clip playback and sends clip events to the animated object. A state is made on first use
 * of a clip and holds its own copy of it; Play enables one state, and Update moves its time,
 * records the pose and then sends the events passed. Stepping is switched along with playback, so
 * code that enables or stops a state has to keep the two in agreement.
 */
#include "platform/engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/MethodName.h"
#include "platform/engine/Time.h"

namespace engine {

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

void Animation::AddClip(const AnimationClip& added) {
    for (AnimationClip& c : clips)
        if (c.name == added.name) {
            // Replaces the held clip; a state already made keeps its earlier copy.
            c = added;
            return;
        }
    clips.push_back(added);
}

AnimationState* Animation::GetState(std::string_view name) {
    const AnimationClip* c = GetClip(name);
    if (!c) return nullptr;
    for (AnimationState& s : states_)
        if (s.clip.name == name) return &s;
    AnimationState& added = states_.emplace_back();
    // The returned pointer lasts only until states_ has to grow for another clip.
    added.clip = *c;
    // Kept parallel to the clip's events: Update uses one index for both.
    for (const AnimationEvent& e : c->events) added.eventMethods.push_back(MethodName::Intern(e.function));
    return &added;
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) return false;
    // Comes after the lookup, so an unknown name leaves the current clip playing.
    Stop();
    state = GetState(name);
    state->time = 0;
    state->enabled = true;
    SetStepping(true);
    Sample();
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.enabled = false;
        s.time = 0;
    }
    SetStepping(false);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
    }
    SetStepping(isPlaying());
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_)
        if (s.enabled) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const AnimationState& s : states_)
        if (s.enabled && s.clip.name == name) return true;
    return false;
}

void Animation::Sample() {
    // With several states enabled, the last one's pose is what remains.
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].enabled) SetSampled(i);
}

void Animation::SampleClip(const AnimationClip& sampled, float time) {
    sampledClip_ = sampled.name;
    // Makes the next SetSampled copy its clip name again.
    sampledState_ = -1;
    sampledTime_ = time;
}

void Animation::Awake() { states_.reserve(clips.size()); }

void Animation::OnEnable() {
    if (playAutomatically && !clip.empty()) Play(clip);
}

void Animation::Update() {
    // Turns false if a receiver destroys this object during the messages below.
    Ref<Animation> self = this;
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = states_[i];
        if (!s.enabled) continue;
        const float from = s.time;
        const float to = from + Time::deltaTime() * s.speed;
        fired_.clear();
        const float low = std::min(from, to), high = std::max(from, to);
        for (size_t k = 0; k < s.clip.events.size(); ++k) {
            const float t = s.clip.events[k].time;
            // The start of the step is excluded and its end included, so no event fires twice in a
            // row: a step from 0 to 0.25 fires events at 0 and 0.25, the next one to 0.5 neither.
            // Time 0 needs its own case, and a step of no length does not fire it.
            if ((t > low || (low == 0 && high > 0 && t == 0)) && t <= high) fired_.push_back(s.eventMethods[k]);
        }
        s.time = to;
        // Played forwards a clip ends at its length, backwards (negative speed) at its start.
        const bool pastEnd = s.speed >= 0 ? to >= s.clip.length : to <= 0;
        if (pastEnd) {
            if (s.clip.loop && s.clip.length > 0) {
                // Within one length past the end the remainder is the exact difference.
                const float length = s.clip.length;
                // With length 2, a time of 2.5 becomes 0.5 and 5 becomes 1. Played backwards, -0.5
                // stays negative here and becomes 1.5 on the next line.
                s.time = to >= length && to < 2 * length ? to - length : std::fmod(to, length);
                if (s.time < 0) s.time += s.clip.length;
            } else {
                s.time = s.speed >= 0 ? s.clip.length : 0;
                s.enabled = false;
                // The state is no longer enabled, so its end pose is recorded here.
                SetSampled(i);
            }
        }
        if (s.enabled) {
            // As Sample(): the last enabled state, which is this one or one after it.
            size_t last = i;
            for (size_t j = i + 1; j < states_.size(); ++j)
                if (states_[j].enabled) last = j;
            SetSampled(last);
        }
        // By index: a receiver may play another clip, but never steps this one.
        const size_t firedCount = fired_.size();
        for (size_t k = 0; k < firedCount && k < fired_.size(); ++k) {
            gameObject().SendMessage(fired_[k]);
            // Leaves before any member is touched again.
            if (!self) return;
        }
    }
    // The clip may have ended, or a receiver may have started or stopped one, so this is worked
    // out afresh.
    SetStepping(isPlaying());
}

}  // namespace engine
