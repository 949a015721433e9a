#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/sound/AudioType.h"
#include "core/helpers/CommonDefine.h"
#include "core/singletons/MonoSingleton.h"
#include "core/helpers/UtilCoroutine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

// Plays every sound of the game on fixed pools of sources, one pool per channel, each routed
// into a group of the mixer; turns the music and effect volume settings into mixer decibels;
// holds the game clips indexed by CommonDefine::SoundTypes; runs the fades. The configured
// instance comes from the first scene (data/resources/Managers/AudioManager.json).
//
// A play never changes a source's volume from 1 (the volume arguments are kept for the
// callers' sake); loudness is set on the mixer. Plays that find no clip, a channel volume of 0
// or a full pool do nothing and answer nothing.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    using AudioClipPtr = engine::AudioClipPtr;
    using AudioSource = engine::AudioSource;

    // One pooled source and the clip the manager last gave it (kept after the clip ends).
    struct AudioSourceClip {
        engine::Ref<AudioSource> src;
        AudioClipPtr clip;
    };

    static constexpr const char* playerprefs_bgmvolume = "SoundBGValue";
    static constexpr const char* playerprefs_effectvolume = "SoundFXValue";
    static constexpr int32_t sameTimePlayBGMCount = 2;
    static constexpr int32_t sameTimePlayEffectCount = 20;
    static constexpr int32_t sameTimePlayUICount = 10;
    static constexpr int32_t SameTimePlay3DEffectCount = 10;

    // Scene data.
    std::shared_ptr<engine::AudioMixer> audioMixer;
    std::vector<AudioClipPtr> m_listGameAudioClip;
    std::vector<AudioClipPtr> m_listUIAudioClip;
    // A scene object carrying the positional source that the positional pool copies.
    engine::Ref<engine::GameObject> m_baseEffectSound3D;

    template <class Self = AudioManager>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("audioMixer", &Self::audioMixer),
                                 engine::F("m_listGameAudioClip", &Self::m_listGameAudioClip),
                                 engine::F("m_listUIAudioClip", &Self::m_listUIAudioClip),
                                 engine::F("m_baseEffectSound3D", &Self::m_baseEffectSound3D));
    }

    // --- volume ---
    // Mixer decibels of a volume from 0 to 1: -80 + 80 v, -80 below 0 and 0 above 1.
    static float ToDecibel(float volume);
    // Applies the stored music and effect volumes (preferences, default 1).
    void SetSettingVolume();
    // Mixer "BGM".
    void SetBGMVoulme(float volume);
    // Mixer "AMB", "Effect", "UI" and "ChangeStagePhase", all the same.
    void SetEffectVoulme(float volume);
    // Mixer "DefaultPhase" (everything but the stage-change sounds).
    void SetDefaltPhaseVolum(float volume);
    // Mixer "Master": -80 dB when muted, else 0 dB.
    void SetMute(bool isMute);
    void SaveVolume();
    float EffectVolume() const { return m_EffectVolume; }
    float BGMVolume() const { return m_BGMVolume; }
    // The channel volume is above 0 (only Effect, UI, BGM and AMB have one).
    bool IsOnAudioType(AudioType type) const;

    // --- playing; each answers the source used, or nothing ---
    AudioSource* PlayAudioClip(const AudioClipPtr& clip, bool isLoop, AudioType eAudioType, float volume,
                               float pitch);
    AudioSource* PlayAudioClip(const AudioClipPtr& clip, AudioType eAudioType);
    AudioSource* PlayAudioClip(const AudioClipPtr& clip, bool isLoop, AudioType eAudioType, float volume = 1);
    AudioSource* PlayAudioClip(const AudioClipPtr& clip, float volume, AudioType eAudioType);
    AudioSource* PlayBGMClip(const AudioClipPtr& clip, bool isLoop, float volume);
    AudioSource* PlayAMBClip(const AudioClipPtr& clip, bool isLoop, float volume);
    AudioSource* PlayWeatherClip(const AudioClipPtr& clip, bool isLoop, float volume);
    // A game clip on the effect channel; nothing for an index outside the clip list.
    AudioSource* PlaySound(CommonDefine::SoundTypes type, bool isLoop, float volume);
    // A game clip on another channel at volume 1; nothing for an index outside the clip list.
    AudioSource* PlaySound(CommonDefine::SoundTypes type, bool isLoop, AudioType eAudioType);
    // A game clip on the stage-change channel; an index outside the list is logged and ignored.
    AudioSource* PlayChangeStageSound(CommonDefine::SoundTypes type, bool isLoop, float volume);
    AudioSource* PlaySound(CommonDefine::UISoundType type, bool isLoop);
    AudioSource* PlaySound3D(CommonDefine::SoundTypes type, const engine::Vector3& pos, float minDistance,
                             float maxDistance, float volume, float pitch, bool isLoop);
    AudioSource* PlayAudioClip3D(const AudioClipPtr& clip, const engine::Vector3& pos, float minDistance,
                                 float maxDistance, float volume, float pitch, bool isLoop);

    // --- finding and querying ---
    // The pooled entry whose recorded clip is this clip (same clip object), playing or not:
    // None searches music, ambience, effect, interface and positional pools; Effect the effect
    // and positional pools; UI, BGM, AMB their own; Weather and ChangeStage nothing.
    AudioSourceClip* FindAudioSource(const AudioClipPtr& clip, AudioType type);
    AudioSourceClip* FindAudioSource(const AudioClipPtr& clip, AudioSource*& outSrc);
    AudioClipPtr FindPlayingBGMClip() const;
    bool IsPlaying(const AudioClipPtr& clip, AudioType type);
    bool IsPlaying(CommonDefine::UISoundType type);
    float GetVolume(const AudioClipPtr& clip);
    // The clip's source, when it plays: volume <- channel volume of type x volume.
    void SetVolume(AudioType type, const AudioClipPtr& clip, float volume);
    AudioSourceClip* GetEmptyEffectAudioSource();
    AudioSourceClip* GetEmptyUIAudioSource();
    AudioSourceClip* GetEmptyBGMAudioSource();
    AudioSourceClip* GetEmptyAMBAudioSource();
    AudioSourceClip* GetEmptyWeatherAudioSource();
    AudioSourceClip* GetEmptyChangeStageAudioSource();
    AudioSourceClip* GetEmpty3DEffectAudioSource();

    // --- stopping ---
    // Effect (with the positional pool), UI, BGM and AMB; the other channels are left playing.
    void StopAudioClip(AudioType type);
    void StopAudioClip(const AudioClipPtr& clip, AudioType type);
    void StopPlaySound(CommonDefine::SoundTypes type);
    void StopPlaySound(CommonDefine::UISoundType type);
    void PlaySoundChangeLoop(CommonDefine::UISoundType type);
    void StopBGM();
    void StopAMB();
    void StopAllAudioClip();
    void Initialize();
    void PauseBGM(const AudioClipPtr& clip);
    void PauseBGM();
    void ResumeBGM(const AudioClipPtr& clip);
    void ResumeBGM();

    // --- per-source volumes (the channel volumes behind the play guards) ---
    void BGMOnOff(bool isOn);
    void EffectOnOff(bool isOn);
    void UIOnOff(bool isOn);
    void SetBGMVolume(float volume);
    void SetEffectVolume(float volume);
    void SetAMBVolume(float volume);
    void BGMPitch(float pitch);

    // --- fades (AudioManagerFades.cpp) ---
    // Cross-fades the ambience pool to clip over time seconds of scaled time.
    void PlayAMB(const AudioClipPtr& clip, bool isLoop, float time);
    // Cross-fades the weather pool to clip; no clip fades every weather sound out.
    void PlayWeather(const AudioClipPtr& clip, bool isLoop, float time);
    void StopWeather(float time);
    void StopFadeAMB(float time);
    // 0 stops the music at once.
    void StopFadeBGM(float time);
    void ResumeFadeBGM();
    void PlayFadeInAudioClip(const AudioClipPtr& clip, AudioType eAudioType, float time);
    void PlayFadeOutAudioClip(const AudioClipPtr& clip, AudioType eAudioType, float time);
    void FadeOutSound(CommonDefine::SoundTypes type);
    void FadeOutSound(CommonDefine::UISoundType type);
    void FadeOutSound(CommonDefine::SoundTypes type, float time);
    void StopFadeAmbCoroutine();
    void StopFadeBgmCoroutine();
    void StopResumeFadeCoroutine();

    // Read-only views for tools and tests.
    const std::vector<AudioSourceClip>& bgmSources() const { return m_vBGMAudioSource; }
    const std::vector<AudioSourceClip>& ambSources() const { return m_vAMBAudioSources; }
    const std::vector<AudioSourceClip>& weatherSources() const { return m_vWeatherAudioSources; }
    const std::vector<AudioSourceClip>& effectSources() const { return m_vEffectAudioSources; }
    const std::vector<AudioSourceClip>& uiSources() const { return m_vUIAudioSources; }
    const std::vector<AudioSourceClip>& changeStageSources() const { return m_vChangeStageSources; }
    const std::vector<AudioSourceClip>& effect3DSources() const { return m_vEffect3DAudioSources; }
    const AudioClipPtr& currentAmbAudioClip() const { return m_currentAmbAudioClip; }
    const AudioClipPtr& currentWeatherAudioClip() const { return m_currentWeatherAudioClip; }
    const engine::Vector3& initPos3DEffectSound() const { return m_InitPos3DEffectSound; }

protected:
    void OnAwake() override;

private:
    using SourceVolumeMap = std::vector<std::pair<engine::Ref<AudioSource>, float>>;
    using Pool = std::vector<AudioSourceClip>;

    void CreatePool(engine::GameObject& holder, Pool& pool, int count, const char* groupName);
    void Create3DEffectSound();
    void SetMixerDecibels(const char* parameter, float decibels);
    float ChannelVolume(AudioType type) const;
    static AudioSourceClip* FirstIdle(Pool& pool);
    static AudioSourceClip* FindIn(Pool& pool, const AudioClipPtr& clip);
    const AudioClipPtr* GameClip(CommonDefine::SoundTypes type) const;
    const AudioClipPtr* UIClip(CommonDefine::UISoundType type) const;
    static void StopPlaying(Pool& pool);
    // Stops the playing positional sources (all of them with `playingOnly` false), each moved
    // to the rest position first.
    void Stop3DSources(bool playingOnly);
    static void SetBaseVolume(SourceVolumeMap& map, AudioSource& src, float volume);
    static void ScaleBaseVolumes(const SourceVolumeMap& map, float factor);

    // The sources a cross-fade lowers, stopped at its end: one list per cross-fade slot, kept
    // from fade to fade.
    using FadingOut = std::vector<engine::Ref<AudioSource>>;
    // The ambience and weather cross-fade: `clip` rises on `pool` (played on `channel`) while
    // every other clip of the pool falls and is stopped at the end. Matches clips by name.
    void StartCrossFade(engine::Coroutine& slot, FadingOut& fadingOut, Pool& pool, AudioType channel,
                        const AudioClipPtr& current, const AudioClipPtr& clip, bool isLoop, float time);
    engine::Routine CrossFade(FadingOut& fadingOut, Pool& pool, AudioType channel, AudioClipPtr clip, bool isLoop,
                              float time);
    engine::Routine AMBFadeOut(float time);
    engine::Routine BGMFadeOut(float time);
    engine::Routine BGMFadeIn();
    void StartClipFade(engine::Coroutine& slot, const AudioClipPtr& clip, AudioType eAudioType, float time, bool fadeIn);
    // Raises the source from 0 to baseVolum, or lowers it from 1 to silence and stops it.
    engine::Routine FadeAudioClip(engine::Ref<AudioSource> src, float baseVolum, float time, bool fadeIn);
    engine::Routine FadeOutSoundCoroutine(engine::Ref<AudioSource> src);
    engine::Routine FadeOutSoundTimeCoroutine(engine::Ref<AudioSource> src, float time);
    // The entry a clip fade works on: found on its channel, else played there and found again;
    // a found source that stopped is started again. Nothing when the clip cannot play.
    AudioSourceClip* PrepareClipFade(const AudioClipPtr& clip, AudioType eAudioType);

    Pool m_vAMBAudioSources;
    Pool m_vWeatherAudioSources;
    Pool m_vBGMAudioSource;
    Pool m_vEffectAudioSources;
    Pool m_vUIAudioSources;
    Pool m_vChangeStageSources;
    SourceVolumeMap m_dictABMAudioSourceVolume;
    SourceVolumeMap m_dictBGMAudioSourceVolume;
    SourceVolumeMap m_dictEffectAudioSourceVolume;
    SourceVolumeMap m_dictUIAudioSourceVolume;
    float m_AMBVolume = 1;
    float m_BGMVolume = 1;
    float m_EffectVolume = 1;
    float m_UIVolume = 1;
    engine::Coroutine m_StopFadeBgmCoroutine;
    engine::Coroutine m_ResumeFadeBgmCoroutine;
    engine::Coroutine m_StopFadeAmbCoroutine;
    engine::Coroutine m_PlayFadeInAmbCorotine;
    engine::Coroutine m_PlayFadeInWeatherCorotine;
    FadingOut m_ambFadingOut;
    FadingOut m_weatherFadingOut;
    engine::Coroutine m_PlayFadeInAudioClip;
    engine::Coroutine m_PlayFadeOutAudioClip;
    AudioClipPtr m_currentAmbAudioClip;
    AudioClipPtr m_currentWeatherAudioClip;
    Pool m_vEffect3DAudioSources;
    SourceVolumeMap m_dictEffect3DAudioSourceVolume;
    engine::Vector3 m_InitPos3DEffectSound;
};
