/*
 * Builds the source pools when the manager starts, then serves each play request by taking the
 * first idle source of the requested channel and recording the clip on its entry. That record is
 * what the later lookups, stops and volume changes search by. Loudness is kept in two separate
 * places: decibels on the mixer, set from the stored settings, and channel volumes in the
 * m_...Volume fields, which decide whether a play may start and scale the positional sources.
 * Changing one of the two does not change the other. The pools are filled at creation, so a play
 * finds nothing before OnAwake has run.
 */
#include "core/sound/AudioManager.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/World.h"

using engine::AudioSource;
using engine::Vector3;

// --- creation ---

void AudioManager::OnAwake() {
    // The pooled sources sit together on one child object at the manager's origin; the positional
    // ones need a place of their own and are made as separate objects by Create3DEffectSound.
    engine::GameObject* holder = engine::GameObject::Create("audiosource", &transform());
    holder->transform().SetLocalPosition(Vector3(0, 0, 0));
    holder->transform().SetLocalRotation(engine::Quaternion::identity());
    holder->transform().SetLocalScale(Vector3(1, 1, 1));
    if (!audioMixer) engine::Log::Warning("AudioManager has no mixer: its sources are not routed and volumes not applied");
    CreatePool(*holder, m_vBGMAudioSource, sameTimePlayBGMCount, "BGM");
    CreatePool(*holder, m_vAMBAudioSources, 2, "AMB");
    // Weather has its own two sources but shares the mixer group of the ambience, so a level set
    // on that group reaches both.
    CreatePool(*holder, m_vWeatherAudioSources, 2, "AMB");
    CreatePool(*holder, m_vEffectAudioSources, sameTimePlayEffectCount, "Effect");
    CreatePool(*holder, m_vUIAudioSources, sameTimePlayUICount, "UI");
    CreatePool(*holder, m_vChangeStageSources, 2, "ChangeStage");
    // A cross-fade lowers each source of its pool once at most.
    m_ambFadingOut.reserve(m_vAMBAudioSources.size());
    m_weatherFadingOut.reserve(m_vWeatherAudioSources.size());
    Create3DEffectSound();
    SetSettingVolume();
    // A listener already found in the scene is kept; the manager's own object gets one only when
    // the search finds none.
    if (!engine::FindObjectOfType<engine::AudioListener>()) gameObject().AddComponent<engine::AudioListener>();
}

// Adds count sources to holder, all routed to the first mixer group found for groupName, else to
// the master group with a warning. Without a mixer the group stays null and the sources are still
// made, so playing works unrouted. Each entry starts with a null clip, meaning that it has not
// been played yet.
void AudioManager::CreatePool(engine::GameObject& holder, Pool& pool, int count, const char* groupName) {
    engine::AudioMixerGroupPtr group;
    if (audioMixer) {
        std::vector<engine::AudioMixerGroupPtr> groups = audioMixer->FindMatchingGroups(groupName);
        if (!groups.empty()) {
            group = groups.front();
        } else {
            group = audioMixer->masterGroup();
            engine::Log::Warning(std::string("audio mixer ") + audioMixer->path() + " has no group " + groupName +
                                 ": its pool plays through the master group");
        }
    }
    for (int i = 0; i < count; ++i) {
        AudioSource* src = holder.AddComponent<AudioSource>();
        src->SetOutputAudioMixerGroup(group);
        pool.push_back({src, nullptr});
    }
}

void AudioManager::Create3DEffectSound() {
    // Set before the early return below, so the rest position is valid even when there is no base
    // object and the positional pool stays empty. With an empty pool each positional play answers
    // nothing.
    m_InitPos3DEffectSound = Vector3(0, -10000, 0);
    engine::GameObject* base = m_baseEffectSound3D.get();
    if (!base || !base->GetComponent<AudioSource>()) return;
    // The base object's own source is the first entry, which is why the loop starts at 1: nine
    // copies and the base make the ten of SameTimePlay3DEffectCount. The base keeps its scene
    // position here; only the copies are moved to the rest position.
    m_vEffect3DAudioSources.push_back({base->GetComponent<AudioSource>(), nullptr});
    for (int i = 1; i < SameTimePlay3DEffectCount; ++i) {
        engine::GameObject* copy = engine::Instantiate(base, &transform());
        copy->transform().SetPosition(m_InitPos3DEffectSound);
        copy->transform().SetRotation(engine::Quaternion::identity());
        copy->transform().SetLocalScale(Vector3(1, 1, 1));
        if (AudioSource* src = copy->GetComponent<AudioSource>()) m_vEffect3DAudioSources.push_back({src, nullptr});
    }
}

// --- volume ---

float AudioManager::ToDecibel(float volume) {
    // The negative case needs its own branch because the formula has no lower limit: -0.5 would
    // give -120. Within the range the scale is linear in decibels, so 0.5 gives -40 and 0.75 gives
    // -20; 1.5 is capped at 1 and gives 0.
    if (volume < 0) return -80.0f;
    return 80.0f * std::min(volume, 1.0f) - 80.0f;
}

// Without a mixer this does nothing and logs nothing, as OnAwake has already warned once. A
// parameter that the mixer refuses is logged and the others are still applied.
void AudioManager::SetMixerDecibels(const char* parameter, float decibels) {
    if (audioMixer && !audioMixer->SetFloat(parameter, decibels))
        engine::Log::Warning(std::string("audio mixer ") + audioMixer->path() + " has no parameter " + parameter);
}

// Reaches the mixer only; the channel volumes that guard the plays keep their values.
void AudioManager::SetSettingVolume() {
    SetBGMVoulme(engine::PlayerPrefs::GetFloat(playerprefs_bgmvolume, 1.0f));
    SetEffectVoulme(engine::PlayerPrefs::GetFloat(playerprefs_effectvolume, 1.0f));
}

void AudioManager::SetBGMVoulme(float volume) { SetMixerDecibels("BGM", ToDecibel(volume)); }

void AudioManager::SetEffectVoulme(float volume) {
    const float decibels = ToDecibel(volume);
    for (const char* parameter : {"AMB", "Effect", "UI", "ChangeStagePhase"}) SetMixerDecibels(parameter, decibels);
}

void AudioManager::SetDefaltPhaseVolum(float volume) { SetMixerDecibels("DefaultPhase", ToDecibel(volume)); }

void AudioManager::SetMute(bool isMute) { SetMixerDecibels("Master", isMute ? -80.0f : 0.0f); }

void AudioManager::SaveVolume() {
    engine::PlayerPrefs::SetFloat(playerprefs_bgmvolume, m_BGMVolume);
    engine::PlayerPrefs::SetFloat(playerprefs_effectvolume, m_EffectVolume);
}

// Weather and ChangeStage have no volume field and answer 1, so a factor taken from here leaves
// their volume unchanged. IsOnAudioType still answers false for them, which is why it lists its
// four channels instead of testing this result alone.
float AudioManager::ChannelVolume(AudioType type) const {
    switch (type) {
        case AudioType::Effect: return m_EffectVolume;
        case AudioType::UI: return m_UIVolume;
        case AudioType::BGM: return m_BGMVolume;
        case AudioType::AMB: return m_AMBVolume;
        default: return 1.0f;
    }
}

bool AudioManager::IsOnAudioType(AudioType type) const {
    switch (type) {
        case AudioType::Effect:
        case AudioType::UI:
        case AudioType::BGM:
        case AudioType::AMB: return ChannelVolume(type) > 0;
        default: return false;
    }
}

// --- playing ---

AudioManager::AudioSourceClip* AudioManager::FirstIdle(Pool& pool) {
    // Pool order decides: the lowest idle entry is taken, and entries whose source was destroyed
    // are passed over. The pointer leads into the vector, so it must not be held across anything
    // that adds to the pool.
    for (AudioSourceClip& entry : pool)
        if (entry.src && !entry.src->isPlaying()) return &entry;
    return nullptr;
}

// The common end of the non-positional plays. The unnamed fourth parameter is the volume, which is
// accepted and ignored.
AudioSource* AudioManager::PlayAudioClip(const AudioClipPtr& clip, bool isLoop, AudioType eAudioType, float,
                                         float pitch) {
    if (!clip) return nullptr;
    Pool* pool = nullptr;
    // A channel at volume 0 gets no pool, so the sound is dropped, not started silently, and
    // raising the volume later does not bring it back. Weather and ChangeStage have no such guard.
    // BGM is handled by the default branch, together with any type not named above it.
    switch (eAudioType) {
        case AudioType::Effect: pool = m_EffectVolume > 0 ? &m_vEffectAudioSources : nullptr; break;
        case AudioType::UI: pool = m_UIVolume > 0 ? &m_vUIAudioSources : nullptr; break;
        case AudioType::AMB: pool = m_AMBVolume > 0 ? &m_vAMBAudioSources : nullptr; break;
        case AudioType::Weather: pool = &m_vWeatherAudioSources; break;
        case AudioType::ChangeStage: pool = &m_vChangeStageSources; break;
        default: pool = m_BGMVolume > 0 ? &m_vBGMAudioSource : nullptr; break;
    }
    // A full pool drops the new sound and interrupts none: while all 20 effect sources play, a
    // 21st effect answers nullptr.
    AudioSourceClip* entry = pool ? FirstIdle(*pool) : nullptr;
    if (!entry) return nullptr;
    AudioSource* src = entry->src.get();
    src->SetClip(clip);
    entry->clip = clip;
    // Loop, volume and pitch are set on each play because the source is reused and may still carry
    // the values of its last sound, such as a volume from SetVolume or a pitch from BGMPitch.
    src->SetLoop(isLoop);
    src->SetVolume(1.0f);
    src->SetPitch(pitch);
    src->Play();
    return src;
}

AudioSource* AudioManager::PlayAudioClip(const AudioClipPtr& clip, AudioType eAudioType) {
    return PlayAudioClip(clip, false, eAudioType, 1.0f, 1.0f);
}

AudioSource* AudioManager::PlayAudioClip(const AudioClipPtr& clip, bool isLoop, AudioType eAudioType, float volume) {
    return PlayAudioClip(clip, isLoop, eAudioType, volume, 1.0f);
}

// Differs from the looping overload by float against bool in second place: 0.5f selects this one
// and true the other. An int or double converts equally well to both, so such a call is ambiguous
// and does not compile.
AudioSource* AudioManager::PlayAudioClip(const AudioClipPtr& clip, float volume, AudioType eAudioType) {
    return PlayAudioClip(clip, false, eAudioType, volume, 1.0f);
}

AudioSource* AudioManager::PlayBGMClip(const AudioClipPtr& clip, bool isLoop, float volume) {
    return PlayAudioClip(clip, isLoop, AudioType::BGM, volume, 1.0f);
}

AudioSource* AudioManager::PlayAMBClip(const AudioClipPtr& clip, bool isLoop, float volume) {
    return PlayAudioClip(clip, isLoop, AudioType::AMB, volume, 1.0f);
}

AudioSource* AudioManager::PlayWeatherClip(const AudioClipPtr& clip, bool isLoop, float volume) {
    return PlayAudioClip(clip, isLoop, AudioType::Weather, volume, 1.0f);
}

// Answers a pointer into the clip list, so it is valid only while the list is unchanged. With 30
// clips the indices 0 to 29 are accepted. The sign is tested before the cast to size_t, which
// would turn a negative index into a huge one. A slot inside the list may still hold a null clip,
// which the play methods refuse.
const AudioManager::AudioClipPtr* AudioManager::GameClip(CommonDefine::SoundTypes type) const {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || static_cast<size_t>(index) >= m_listGameAudioClip.size()) return nullptr;
    return &m_listGameAudioClip[static_cast<size_t>(index)];
}

const AudioManager::AudioClipPtr* AudioManager::UIClip(CommonDefine::UISoundType type) const {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || static_cast<size_t>(index) >= m_listUIAudioClip.size()) return nullptr;
    return &m_listUIAudioClip[static_cast<size_t>(index)];
}

AudioSource* AudioManager::PlaySound(CommonDefine::SoundTypes type, bool isLoop, float volume) {
    const AudioClipPtr* clip = GameClip(type);
    return clip ? PlayAudioClip(*clip, isLoop, AudioType::Effect, volume, 1.0f) : nullptr;
}

AudioSource* AudioManager::PlaySound(CommonDefine::SoundTypes type, bool isLoop, AudioType eAudioType) {
    const AudioClipPtr* clip = GameClip(type);
    return clip ? PlayAudioClip(*clip, isLoop, eAudioType, 1.0f) : nullptr;
}

AudioSource* AudioManager::PlayChangeStageSound(CommonDefine::SoundTypes type, bool isLoop, float volume) {
    const AudioClipPtr* clip = GameClip(type);
    // Only an index outside the list is logged; a null clip inside it is dropped quietly by
    // PlayAudioClip.
    if (!clip) {
        engine::Log::Error("AudioManager has no game clip " + std::to_string(static_cast<int32_t>(type)) +
                           " for the stage-change channel");
        return nullptr;
    }
    return PlayAudioClip(*clip, isLoop, AudioType::ChangeStage, volume, 1.0f);
}

// The clip comes from the interface list but plays on the effect channel, so m_EffectVolume guards
// it and not m_UIVolume. The queries and stops that take a UISoundType search the effect channel
// for the same reason and must change together with this line.
AudioSource* AudioManager::PlaySound(CommonDefine::UISoundType type, bool isLoop) {
    const AudioClipPtr* clip = UIClip(type);
    return clip ? PlayAudioClip(*clip, isLoop, AudioType::Effect, 1.0f, 1.0f) : nullptr;
}

AudioSource* AudioManager::PlaySound3D(CommonDefine::SoundTypes type, const Vector3& pos, float minDistance,
                                       float maxDistance, float volume, float pitch, bool isLoop) {
    const AudioClipPtr* clip = GameClip(type);
    return clip ? PlayAudioClip3D(*clip, pos, minDistance, maxDistance, volume, pitch, isLoop) : nullptr;
}

AudioSource* AudioManager::PlayAudioClip3D(const AudioClipPtr& clip, const Vector3& pos, float minDistance,
                                           float maxDistance, float volume, float pitch, bool isLoop) {
    if (!clip || m_EffectVolume <= 0) return nullptr;
    AudioSourceClip* entry = GetEmpty3DEffectAudioSource();
    if (!entry) return nullptr;
    AudioSource* src = entry->src.get();
    // Records the caller's volume unscaled, so that later channel changes can be computed from it.
    // With m_EffectVolume 0.5 and volume 0.8 the source plays at 0.4; SetEffectVolume(1) then
    // brings it to 0.8.
    SetBaseVolume(m_dictEffect3DAudioSourceVolume, *src, volume);
    src->SetClip(clip);
    entry->clip = clip;
    src->SetLoop(isLoop);
    src->SetVolume(m_EffectVolume * volume);
    src->SetPitch(pitch);
    src->SetMinDistance(minDistance);
    src->SetMaxDistance(maxDistance);
    // Placed before Play, since an idle source may still be at the rest position far below the
    // scene.
    src->transform().SetPosition(pos);
    src->Play();
    return src;
}

// --- finding and querying ---

AudioManager::AudioSourceClip* AudioManager::FindIn(Pool& pool, const AudioClipPtr& clip) {
    // Compares the clip recorded at the last play, so an entry whose sound has ended still matches
    // until the source is given another clip. When several entries hold the clip, the first in
    // pool order is answered.
    for (AudioSourceClip& entry : pool)
        if (entry.clip == clip) return &entry;
    return nullptr;
}

AudioManager::AudioSourceClip* AudioManager::FindAudioSource(const AudioClipPtr& clip, AudioType type) {
    std::vector<Pool*> pools;
    switch (type) {
        // The order of this list matters: a clip recorded in both the music and the effect pool is
        // answered from the music pool.
        case AudioType::None:
            pools = {&m_vBGMAudioSource, &m_vAMBAudioSources, &m_vEffectAudioSources, &m_vUIAudioSources,
                     &m_vEffect3DAudioSources};
            break;
        case AudioType::Effect: pools = {&m_vEffectAudioSources, &m_vEffect3DAudioSources}; break;
        case AudioType::UI: pools = {&m_vUIAudioSources}; break;
        case AudioType::BGM: pools = {&m_vBGMAudioSource}; break;
        case AudioType::AMB: pools = {&m_vAMBAudioSources}; break;
        default: break;
    }
    for (Pool* pool : pools)
        if (AudioSourceClip* entry = FindIn(*pool, clip)) return entry;
    return nullptr;
}

// Writes outSrc in every case; it is null when no entry matches or the entry's source has been
// destroyed.
AudioManager::AudioSourceClip* AudioManager::FindAudioSource(const AudioClipPtr& clip, AudioSource*& outSrc) {
    AudioSourceClip* entry = FindAudioSource(clip, AudioType::None);
    outSrc = entry ? entry->src.get() : nullptr;
    return entry;
}

AudioManager::AudioClipPtr AudioManager::FindPlayingBGMClip() const {
    // Reads the clip from the source itself and not from the entry's record, so it reports what
    // the source holds now.
    for (const AudioSourceClip& entry : m_vBGMAudioSource)
        if (entry.src && entry.src->isPlaying()) return entry.src->clip();
    return nullptr;
}

bool AudioManager::IsPlaying(const AudioClipPtr& clip, AudioType type) {
    AudioSourceClip* entry = FindAudioSource(clip, type);
    return entry && entry->src && entry->src->isPlaying();
}

bool AudioManager::IsPlaying(CommonDefine::UISoundType type) {
    const AudioClipPtr* clip = UIClip(type);
    return clip && IsPlaying(*clip, AudioType::Effect);
}

// An answer of 0 can mean a silent source as well as a clip that was not found. A source that has
// stopped still reports its volume.
float AudioManager::GetVolume(const AudioClipPtr& clip) {
    AudioSourceClip* entry = FindAudioSource(clip, AudioType::None);
    return entry && entry->src ? entry->src->volume() : 0.0f;
}

// The type only selects the channel factor; the search covers the pools of AudioType::None
// whatever the type is. With m_EffectVolume 0.5, type Effect and volume 0.6, the source is set to
// 0.3.
void AudioManager::SetVolume(AudioType type, const AudioClipPtr& clip, float volume) {
    AudioSourceClip* entry = FindAudioSource(clip, AudioType::None);
    if (entry && entry->src && entry->src->isPlaying()) entry->src->SetVolume(ChannelVolume(type) * volume);
}

// These getters reserve nothing: until the answered source starts playing, a second call answers
// the same entry.
AudioManager::AudioSourceClip* AudioManager::GetEmptyEffectAudioSource() { return FirstIdle(m_vEffectAudioSources); }
AudioManager::AudioSourceClip* AudioManager::GetEmptyUIAudioSource() { return FirstIdle(m_vUIAudioSources); }
AudioManager::AudioSourceClip* AudioManager::GetEmptyBGMAudioSource() { return FirstIdle(m_vBGMAudioSource); }
AudioManager::AudioSourceClip* AudioManager::GetEmptyAMBAudioSource() { return FirstIdle(m_vAMBAudioSources); }
AudioManager::AudioSourceClip* AudioManager::GetEmptyWeatherAudioSource() { return FirstIdle(m_vWeatherAudioSources); }
AudioManager::AudioSourceClip* AudioManager::GetEmptyChangeStageAudioSource() {
    return FirstIdle(m_vChangeStageSources);
}
AudioManager::AudioSourceClip* AudioManager::GetEmpty3DEffectAudioSource() { return FirstIdle(m_vEffect3DAudioSources); }

// --- stopping ---

void AudioManager::StopPlaying(Pool& pool) {
    for (AudioSourceClip& entry : pool)
        if (entry.src && entry.src->isPlaying()) entry.src->Stop();
}

void AudioManager::Stop3DSources(bool playingOnly) {
    for (AudioSourceClip& entry : m_vEffect3DAudioSources) {
        if (!entry.src || (playingOnly && !entry.src->isPlaying())) continue;
        entry.src->transform().SetPosition(m_InitPos3DEffectSound);
        entry.src->Stop();
    }
}

void AudioManager::StopAudioClip(AudioType type) {
    switch (type) {
        case AudioType::Effect:
            StopPlaying(m_vEffectAudioSources);
            Stop3DSources(true);
            break;
        case AudioType::UI: StopPlaying(m_vUIAudioSources); break;
        case AudioType::BGM: StopPlaying(m_vBGMAudioSource); break;
        case AudioType::AMB: StopPlaying(m_vAMBAudioSources); break;
        default: break;
    }
}

void AudioManager::StopAudioClip(const AudioClipPtr& clip, AudioType type) {
    // Entries not yet played record a null clip, so without this test a null argument would match
    // one of them.
    if (!clip) return;
    AudioSourceClip* entry = FindAudioSource(clip, type);
    if (entry && entry->src && entry->src->isPlaying()) entry->src->Stop();
}

void AudioManager::StopPlaySound(CommonDefine::SoundTypes type) {
    if (const AudioClipPtr* clip = GameClip(type)) StopAudioClip(*clip, AudioType::Effect);
}

void AudioManager::StopPlaySound(CommonDefine::UISoundType type) {
    if (const AudioClipPtr* clip = UIClip(type)) StopAudioClip(*clip, AudioType::Effect);
}

void AudioManager::PlaySoundChangeLoop(CommonDefine::UISoundType type) {
    const AudioClipPtr* clip = UIClip(type);
    AudioSourceClip* entry = clip ? FindAudioSource(*clip, AudioType::Effect) : nullptr;
    // Clearing the loop flag lets the current pass run to its end, where StopPlaySound would cut
    // it off.
    if (entry && entry->src && entry->src->isPlaying()) entry->src->SetLoop(false);
}

void AudioManager::StopBGM() {
    // Both music fades are cleared before the sources stop, so that neither goes on changing a
    // source that this call has stopped.
    UtilCoroutine::ClearCoroutine(m_StopFadeBgmCoroutine, *this);
    UtilCoroutine::ClearCoroutine(m_ResumeFadeBgmCoroutine, *this);
    for (AudioSourceClip& entry : m_vBGMAudioSource)
        if (entry.src && entry.clip) entry.src->Stop();
}

void AudioManager::StopAMB() {
    UtilCoroutine::ClearCoroutine(m_StopFadeAmbCoroutine, *this);
    UtilCoroutine::ClearCoroutine(m_PlayFadeInAmbCorotine, *this);
    for (AudioSourceClip& entry : m_vAMBAudioSources)
        if (entry.src) entry.src->Stop();
}

// The weather and stage-change pools are not in the list, so their sounds play on.
void AudioManager::StopAllAudioClip() {
    StopAllCoroutines();
    for (Pool* pool : {&m_vBGMAudioSource, &m_vAMBAudioSources, &m_vEffectAudioSources, &m_vUIAudioSources})
        StopPlaying(*pool);
    Stop3DSources(true);
}

// Stops each source without asking whether it plays, and moves all positional sources back to the
// rest position, idle ones included. Unlike StopAllAudioClip it leaves running coroutines alone.
void AudioManager::Initialize() {
    for (Pool* pool : {&m_vBGMAudioSource, &m_vAMBAudioSources, &m_vEffectAudioSources, &m_vUIAudioSources})
        for (AudioSourceClip& entry : *pool)
            if (entry.src) entry.src->Stop();
    Stop3DSources(false);
}

void AudioManager::PauseBGM(const AudioClipPtr& clip) {
    // Matches the clip held by the source, not the entry's record, and acts on every music source
    // that holds it.
    for (AudioSourceClip& entry : m_vBGMAudioSource)
        if (entry.src && entry.src->clip() == clip) entry.src->Pause();
}

void AudioManager::PauseBGM() {
    for (AudioSourceClip& entry : m_vBGMAudioSource)
        if (entry.src) entry.src->Pause();
}

void AudioManager::ResumeBGM(const AudioClipPtr& clip) {
    for (AudioSourceClip& entry : m_vBGMAudioSource)
        if (entry.src && entry.src->clip() == clip) entry.src->Play();
}

void AudioManager::ResumeBGM() {
    for (AudioSourceClip& entry : m_vBGMAudioSource)
        if (entry.src) entry.src->Play();
}

// --- per-source volumes ---

void AudioManager::SetBaseVolume(SourceVolumeMap& map, AudioSource& src, float volume) {
    // Keeps one record per source: a reused source has its volume replaced, so the map does not
    // grow with the number of plays.
    for (auto& [source, base] : map)
        if (source == &src) {
            base = volume;
            return;
        }
    map.emplace_back(&src, volume);
}

// Computes from the recorded volume and not from the current one, so repeated calls do not add up:
// a record of 0.8 goes to 0 with factor 0 and back to 0.8 with factor 1. Sources destroyed
// meanwhile are skipped.
void AudioManager::ScaleBaseVolumes(const SourceVolumeMap& map, float factor) {
    for (const auto& [source, base] : map)
        if (source) source->SetVolume(factor * base);
}

// Ambience follows the music switch. Off also closes the play guard of both channels; on sets both
// channel volumes to 1, whatever they were before.
void AudioManager::BGMOnOff(bool isOn) {
    const float x = isOn ? 1.0f : 0.0f;
    ScaleBaseVolumes(m_dictBGMAudioSourceVolume, x);
    m_BGMVolume = x;
    ScaleBaseVolumes(m_dictABMAudioSourceVolume, x);
    m_AMBVolume = x;
}

// Leaves the interface channel alone, which has its own switch in UIOnOff, whereas SetEffectVolume
// moves both.
void AudioManager::EffectOnOff(bool isOn) {
    const float x = isOn ? 1.0f : 0.0f;
    ScaleBaseVolumes(m_dictEffectAudioSourceVolume, x);
    ScaleBaseVolumes(m_dictEffect3DAudioSourceVolume, x);
    m_EffectVolume = x;
}

void AudioManager::UIOnOff(bool isOn) {
    const float x = isOn ? 1.0f : 0.0f;
    ScaleBaseVolumes(m_dictUIAudioSourceVolume, x);
    m_UIVolume = x;
}

// Sets the volume directly on every music and ambience source, idle ones included, without using
// the recorded volumes. A volume of 0 also keeps new music and ambience from starting.
void AudioManager::SetBGMVolume(float volume) {
    for (Pool* pool : {&m_vBGMAudioSource, &m_vAMBAudioSources})
        for (AudioSourceClip& entry : *pool)
            if (entry.src) entry.src->SetVolume(volume);
    m_BGMVolume = volume;
    m_AMBVolume = volume;
}

void AudioManager::SetEffectVolume(float volume) {
    ScaleBaseVolumes(m_dictEffectAudioSourceVolume, volume);
    ScaleBaseVolumes(m_dictEffect3DAudioSourceVolume, volume);
    ScaleBaseVolumes(m_dictUIAudioSourceVolume, volume);
    m_EffectVolume = volume;
    m_UIVolume = volume;
}

// Changes ambience alone, so a later SetBGMVolume or BGMOnOff overwrites the value set here.
void AudioManager::SetAMBVolume(float volume) {
    ScaleBaseVolumes(m_dictABMAudioSourceVolume, volume);
    m_AMBVolume = volume;
}

// Lasts for a source until its next play, which sets a pitch of its own.
void AudioManager::BGMPitch(float pitch) {
    for (Pool* pool : {&m_vBGMAudioSource, &m_vAMBAudioSources})
        for (AudioSourceClip& entry : *pool)
            if (entry.src) entry.src->SetPitch(pitch);
}
