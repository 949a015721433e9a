#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"

namespace engine {

// Plays one clip at a time, once or looped, at its object's position, into a mixer group.
// Headless: playback is a position in the clip that moves with the unscaled frame time times
// the pitch, so the time scale never speeds up or slows down a sound. A clip that does not
// loop stops by itself at its end. See docs/audio.md.
class AudioSource : public Behaviour {
public:
    // Stepped only while it plays.
    AudioSource() { SetStepping(false); }

    template <class Self = AudioSource>
    static constexpr auto Fields() {
        return FieldList(F("clip", &Self::clip_), F("outputAudioMixerGroup", &Self::output_),
                         F("loop", &Self::loop_), F("volume", &Self::volume_),
                         F("pitch", &Self::pitch_), F("spatialBlend", &Self::spatialBlend_),
                         F("minDistance", &Self::minDistance_), F("maxDistance", &Self::maxDistance_));
    }

    const AudioClipPtr& clip() const { return clip_; }
    // Changing the clip stops the sound.
    void SetClip(AudioClipPtr clip);
    const AudioMixerGroupPtr& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(AudioMixerGroupPtr group) { output_ = std::move(group); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // 0 to 1; other values are clamped, a value that is not a number counts as 0.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    // 0 is a flat (2D) sound, 1 a fully positional one.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend) { spatialBlend_ = blend; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance) { minDistance_ = distance; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance) { maxDistance_ = distance; }

    // Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float seconds);

    // Plays the clip from its start, or from where it was paused. Nothing without a clip or
    // while the source is not active and enabled (with a logged warning).
    void Play();
    // Stops and rewinds.
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }

    // What a listener hears now: the volume through the output group's attenuation; 0 while not
    // playing. Positional settings do not attenuate.
    float audibleVolume() const;

    void Update() override;
    void OnDisable() override;

private:
    AudioClipPtr clip_;
    AudioMixerGroupPtr output_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    float time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
