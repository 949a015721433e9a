// The volume ramps of AudioManager, each a frame-stepped routine on the manager. The two
// cross-fades step with the scaled frame time (they stand still at time scale 0); the music,
// ambience and clip fades step with TimeHelper::CheckDeltaTime, so they go on while the game
// is slowed or paused. A fade time of 0 or less finishes in one step.
#include <algorithm>

#include "core/sound/AudioManager.h"
#include "platform/engine/Ref.h"
#include "core/helpers/TimeHelper.h"
#include "platform/engine/Time.h"

using engine::AudioSource;
using engine::NextFrame;
using engine::Ref;
using engine::Routine;

namespace {

// The part of a whole volume a fade of `time` seconds moves in a step of dt seconds.
float FadeStep(float dt, float time) { return time > 0 ? dt / time : 1.0f; }

std::vector<Ref<AudioSource>> PlayingSources(const std::vector<AudioManager::AudioSourceClip>& pool) {
    std::vector<Ref<AudioSource>> playing;
    for (const AudioManager::AudioSourceClip& entry : pool)
        if (entry.src && entry.src->isPlaying()) playing.push_back(entry.src);
    return playing;
}

void SilenceAndStop(const std::vector<Ref<AudioSource>>& sources) {
    for (const Ref<AudioSource>& src : sources)
        if (src) {
            src->SetVolume(0);
            src->Stop();
        }
}

}  // namespace

// --- cross-fades ---

void AudioManager::PlayAMB(const AudioClipPtr& clip, bool isLoop, float time) {
    if (!clip) return;
    StartCrossFade(m_PlayFadeInAmbCorotine, m_ambFadingOut, m_vAMBAudioSources, AudioType::AMB, m_currentAmbAudioClip,
                   clip, isLoop, time);
    m_currentAmbAudioClip = clip;
}

void AudioManager::PlayWeather(const AudioClipPtr& clip, bool isLoop, float time) {
    StartCrossFade(m_PlayFadeInWeatherCorotine, m_weatherFadingOut, m_vWeatherAudioSources, AudioType::Weather,
                   m_currentWeatherAudioClip, clip, isLoop, time);
    m_currentWeatherAudioClip = clip;
}

void AudioManager::StopWeather(float time) { PlayWeather(nullptr, false, time); }

void AudioManager::StartCrossFade(engine::Coroutine& slot, FadingOut& fadingOut, Pool& pool, AudioType channel,
                                  const AudioClipPtr& current, const AudioClipPtr& clip, bool isLoop, float time) {
    if (IsCoroutineRunning(slot)) {
        // An interrupted cross-fade: its rising clip keeps the volume it reached, the sounds it
        // was fading out stop now.
        UtilCoroutine::ClearCoroutine(slot, *this);
        for (AudioSourceClip& entry : pool)
            if (entry.src && entry.src->clip() != current) entry.src->Stop();
    }
    UtilCoroutine::PlayCoroutine(slot, CrossFade(fadingOut, pool, channel, clip, isLoop, time), *this);
}

Routine AudioManager::CrossFade(FadingOut& fadingOut, Pool& pool, AudioType channel, AudioClipPtr clip, bool isLoop,
                                float time) {
    // The slot's list, left by an interrupted fade whose sources were stopped then.
    fadingOut.clear();
    if (clip) PlayAudioClip(clip, isLoop, channel, 1.0f, 1.0f);
    float elapsed = 0;
    while (true) {
        elapsed += engine::Time::deltaTime();
        const float a = time > 0 ? std::min(elapsed / time, 1.0f) : 1.0f;
        for (AudioSourceClip& entry : pool) {
            AudioSource* src = entry.src.get();
            if (!src || !src->clip()) continue;
            // By name: every source of the new clip's name rises together.
            if (clip && src->clip()->name() == clip->name()) {
                src->SetVolume(a);
            } else {
                src->SetVolume(1.0f - a);
                // Listed once, in the frame it starts to fall.
                if (std::find(fadingOut.begin(), fadingOut.end(), src) == fadingOut.end()) fadingOut.push_back(entry.src);
            }
        }
        if (a == 1.0f) break;
        co_await NextFrame();
    }
    for (const Ref<AudioSource>& src : fadingOut)
        if (src) src->Stop();
}

// --- music and ambience fade-out, music resume ---

void AudioManager::StopFadeAMB(float time) {
    if (IsCoroutineRunning(m_StopFadeAmbCoroutine)) return;
    UtilCoroutine::PlayCoroutine(m_StopFadeAmbCoroutine, AMBFadeOut(time), *this);
}

Routine AudioManager::AMBFadeOut(float time) {
    const std::vector<Ref<AudioSource>> faded = PlayingSources(m_vAMBAudioSources);
    if (faded.empty()) co_return;
    float v = 1;
    while (true) {
        const float step = FadeStep(TimeHelper::CheckDeltaTime(), time);
        v -= step;
        for (const Ref<AudioSource>& src : faded)
            if (src && src->volume() > 0) src->SetVolume(src->volume() - step);
        co_await NextFrame();
        if (!(v > 0)) break;
    }
    SilenceAndStop(faded);
}

void AudioManager::StopFadeBGM(float time) {
    if (time == 0) {
        StopBGM();
        return;
    }
    if (IsCoroutineRunning(m_StopFadeBgmCoroutine)) return;
    UtilCoroutine::PlayCoroutine(m_StopFadeBgmCoroutine, BGMFadeOut(time), *this);
}

Routine AudioManager::BGMFadeOut(float time) {
    const std::vector<Ref<AudioSource>> faded = PlayingSources(m_vBGMAudioSource);
    if (faded.empty()) co_return;
    float remaining = time;
    while (remaining > 0) {
        // One whole volume per second, whatever the fade time.
        const float dt = TimeHelper::CheckDeltaTime();
        remaining -= dt;
        for (const Ref<AudioSource>& src : faded)
            if (src && src->volume() > 0) src->SetVolume(src->volume() - dt);
        co_await NextFrame();
    }
    SilenceAndStop(faded);
}

void AudioManager::ResumeFadeBGM() {
    UtilCoroutine::ClearCoroutine(m_StopFadeBgmCoroutine, *this);
    if (IsCoroutineRunning(m_ResumeFadeBgmCoroutine)) return;
    UtilCoroutine::PlayCoroutine(m_ResumeFadeBgmCoroutine, BGMFadeIn(), *this);
}

Routine AudioManager::BGMFadeIn() {
    for (AudioSourceClip& entry : m_vBGMAudioSource)
        if (entry.src) {
            entry.src->Play();
            entry.src->SetVolume(0);
        }
    co_await NextFrame();
    auto target = [this](AudioSource& src) {
        float base = 1.0f;
        for (const auto& [source, volume] : m_dictBGMAudioSourceVolume)
            if (source == &src) base = volume;
        return base * m_BGMVolume;
    };
    float v = 0;
    while (true) {
        const float dt = TimeHelper::CheckDeltaTime();
        v += dt;
        for (AudioSourceClip& entry : m_vBGMAudioSource)
            if (entry.src && entry.src->volume() < target(*entry.src)) entry.src->SetVolume(entry.src->volume() + dt);
        co_await NextFrame();
        if (!(v < 1)) break;
    }
    for (AudioSourceClip& entry : m_vBGMAudioSource)
        if (entry.src) entry.src->SetVolume(target(*entry.src));
}

void AudioManager::StopFadeAmbCoroutine() {
    UtilCoroutine::ClearCoroutine(m_StopFadeAmbCoroutine, *this);
    UtilCoroutine::ClearCoroutine(m_PlayFadeInAmbCorotine, *this);
}

void AudioManager::StopFadeBgmCoroutine() { UtilCoroutine::ClearCoroutine(m_StopFadeBgmCoroutine, *this); }

void AudioManager::StopResumeFadeCoroutine() { UtilCoroutine::ClearCoroutine(m_ResumeFadeBgmCoroutine, *this); }

// --- clip fades ---

AudioManager::AudioSourceClip* AudioManager::PrepareClipFade(const AudioClipPtr& clip, AudioType eAudioType) {
    if (!clip) return nullptr;
    AudioSourceClip* entry = FindAudioSource(clip, eAudioType);
    if (!entry) {
        PlayAudioClip(clip, false, eAudioType, 1.0f, 1.0f);
        entry = FindAudioSource(clip, eAudioType);
    } else if (entry->src && !entry->src->isPlaying()) {
        entry->src->Play();
    }
    return entry;
}

void AudioManager::PlayFadeInAudioClip(const AudioClipPtr& clip, AudioType eAudioType, float time) {
    StartClipFade(m_PlayFadeInAudioClip, clip, eAudioType, time, true);
}

void AudioManager::PlayFadeOutAudioClip(const AudioClipPtr& clip, AudioType eAudioType, float time) {
    StartClipFade(m_PlayFadeOutAudioClip, clip, eAudioType, time, false);
}

void AudioManager::StartClipFade(engine::Coroutine& slot, const AudioClipPtr& clip, AudioType eAudioType, float time,
                                 bool fadeIn) {
    AudioSourceClip* entry = PrepareClipFade(clip, eAudioType);
    // While a fade of its kind runs, the clip just plays at its source volume.
    if (!entry || IsCoroutineRunning(slot)) return;
    const float base = ChannelVolume(eAudioType);
    UtilCoroutine::PlayCoroutine(slot, FadeAudioClip(entry->src, base, time, fadeIn), *this);
}

Routine AudioManager::FadeAudioClip(Ref<AudioSource> src, float baseVolum, float time, bool fadeIn) {
    float v = fadeIn ? 0.0f : 1.0f;
    if (src) src->SetVolume(v);
    while (src && src->isPlaying()) {
        const float step = FadeStep(TimeHelper::CheckDeltaTime(), time);
        v += fadeIn ? step : -step;
        src->SetVolume(v * baseVolum);
        co_await NextFrame();
        if (fadeIn ? !(v < 1) : !(v > 0)) break;
    }
    // A fade-out ends its clip; a fade-in leaves the last volume.
    if (!fadeIn && src && src->isPlaying()) src->Stop();
}

// --- sound fade-outs, several at once ---

void AudioManager::FadeOutSound(CommonDefine::SoundTypes type) {
    const AudioClipPtr* clip = GameClip(type);
    AudioSourceClip* entry = clip ? FindAudioSource(*clip, AudioType::Effect) : nullptr;
    if (entry) StartCoroutine(FadeOutSoundCoroutine(entry->src));
}

void AudioManager::FadeOutSound(CommonDefine::UISoundType type) {
    const AudioClipPtr* clip = UIClip(type);
    AudioSourceClip* entry = clip ? FindAudioSource(*clip, AudioType::Effect) : nullptr;
    if (entry) StartCoroutine(FadeOutSoundCoroutine(entry->src));
}

void AudioManager::FadeOutSound(CommonDefine::SoundTypes type, float time) {
    const AudioClipPtr* clip = GameClip(type);
    AudioSourceClip* entry = clip ? FindAudioSource(*clip, AudioType::Effect) : nullptr;
    if (entry) StartCoroutine(FadeOutSoundTimeCoroutine(entry->src, time));
}

Routine AudioManager::FadeOutSoundCoroutine(Ref<AudioSource> src) {
    float v = src ? src->volume() : 0.0f;
    while (v > 0 && src && src->isPlaying()) {
        v -= TimeHelper::CheckDeltaTime();
        src->SetVolume(v);
        co_await NextFrame();
    }
    if (src && src->isPlaying()) src->Stop();
}

Routine AudioManager::FadeOutSoundTimeCoroutine(Ref<AudioSource> src, float time) {
    // Falls from the volume it had to silence over time seconds of scaled time, then stops.
    const float start = engine::Time::time();
    const float from = src ? src->volume() : 0.0f;
    while (src && src->isPlaying()) {
        const float elapsed = engine::Time::time() - start;
        if (!(elapsed < time)) break;
        src->SetVolume(from * (1.0f - elapsed / time));
        co_await NextFrame();
    }
    if (src && src->isPlaying()) src->Stop();
}
