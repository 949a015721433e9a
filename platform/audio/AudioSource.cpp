/*
 * Moves a play position through a clip and works out how loud it is heard. Play, Pause, UnPause
 * and Stop set the two state flags and switch stepping to match, so Update runs only while the
 * position has to move.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip != clip_) Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    time_ = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, length);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play an audio source that is not active and enabled: " + gameObject().name());
        return;
    }
    // Only a paused source resumes; Play on one already playing starts it over.
    if (!paused_) time_ = 0;
    playing_ = true;
    paused_ = false;
    SetStepping(true);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    SetStepping(false);
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
    SetStepping(isPlaying());
}

void AudioSource::UnPause() {
    paused_ = false;
    SetStepping(isPlaying());
}

float AudioSource::audibleVolume() const {
    if (!isPlaying()) return 0;
    if (!output_) return volume_;
    const float db = output_->attenuationDb();
    // At or below MinDb is full silence. Otherwise -20 dB scales by 0.1, so volume 0.5 is heard as
    // 0.05.
    if (db <= AudioMixer::MinDb) return 0;
    return volume_ * std::pow(10.0f, db / 20.0f);
}

void AudioSource::Update() {
    if (!isPlaying()) return;
    const float length = clip_->length();
    // A negative pitch also moves forward.
    time_ += Time::unscaledDeltaTime() * std::abs(pitch_);
    if (time_ < length) return;
    // Keeps the overshoot: 2.3 s into a 2 s loop becomes 0.3 s. A looping clip of length 0 stays
    // at 0, as fmod by 0 is NaN.
    if (loop_ && length > 0) time_ = std::fmod(time_, length);
    else if (!loop_) Stop();
    else time_ = 0;
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
