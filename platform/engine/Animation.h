#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Behaviour.h"

namespace engine {

// The play state of one clip of an Animation.
struct AnimationState {
    AnimationClip clip;
    float time = 0;
    float speed = 1;
    // Set by Play and Stop, which also put the Animation in or out of the frame walk; set by hand
    // only to sample it, and put back.
    bool enabled = false;
    // The clip's event functions as MethodName ids, resolved once when the state is made.
    std::vector<uint32_t> eventMethods;

    const std::string& name() const { return clip.name; }
    float length() const { return clip.length; }
    float normalizedTime() const { return clip.length > 0 ? time / clip.length : 1; }
};

// Plays clips on its object on the scaled clock. At most one clip plays at a time; the last
// pose sampled is kept (headless, the pose is the clip and time sampled).
class Animation : public Behaviour {
public:
    // Stepped only while a clip plays.
    Animation() { SetStepping(false); }

    // The default clip (name of one of `clips`), played on enable when playAutomatically.
    std::string clip;
    std::vector<AnimationClip> clips;
    bool playAutomatically = true;

    template <class Self = Animation>
    static constexpr auto Fields() {
        return FieldList(F("clip", &Self::clip), F("clips", &Self::clips),
                         F("playAutomatically", &Self::playAutomatically));
    }

    // Plays the named clip from its start, stopping the one playing; false when not held.
    bool Play(std::string_view name);
    bool Play() { return Play(clip); }
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    const AnimationClip* GetClip(std::string_view name) const;
    const AnimationClip* defaultClip() const { return GetClip(clip); }
    void AddClip(const AnimationClip& added);
    int GetClipCount() const { return static_cast<int>(clips.size()); }
    // The state of a held clip (its time and speed may be set by hand), or nullptr.
    AnimationState* GetState(std::string_view name);

    // Records the pose of every enabled state at its present time.
    void Sample();
    // Records the pose of `sampled` at `time` without playing it (the clip need not be held).
    void SampleClip(const AnimationClip& sampled, float time);
    const std::string& sampledClip() const { return sampledClip_; }
    float sampledTime() const { return sampledTime_; }

    // Makes room for a state per clip, so a clip first played in play allocates nothing.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::vector<AnimationState> states_;
    std::vector<uint32_t> fired_;  // the events passed in one Update, kept to reuse its storage
    void SetSampled(size_t state) {
        // States are only ever added and keep their clip's name, so an index stands for a name.
        if (sampledState_ != static_cast<std::ptrdiff_t>(state)) {
            sampledClip_ = states_[state].clip.name;
            sampledState_ = static_cast<std::ptrdiff_t>(state);
        }
        sampledTime_ = states_[state].time;
    }

    std::string sampledClip_;
    float sampledTime_ = 0;
    // The index of the state whose clip name sampledClip_ holds (-1: another name or none), so
    // sampling the playing clip again copies no string.
    std::ptrdiff_t sampledState_ = -1;
};

}  // namespace engine
