/*
 * Holds the registered phase objects and swaps them in ChangePhase, which leaves the old phase
 * before the new one is shown and entered. Music and back panel follow the table row of the new
 * phase; the last clip and panel are remembered, so what two phases in a row share is not started
 * again. OnAwake sets the hooks that the screens call, lets the subclass register its phases and
 * then starts the game. The music methods at the end work on the remembered clip, not on the
 * table.
 */
#include "flow/PhaseManager.h"
#include "platform/engine/Ref.h"

#include <string>

#include "core/sound/AudioManager.h"
#include "core/helpers/TimeHelper.h"
#include "platform/engine/GC.h"
#include "platform/engine/Log.h"
#include "platform/engine/ShaderVariantCollection.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelLoading.h"
#include "ui/screens/StagePhases.h"

void PhaseManager::OnAwake() {
    if (auto shaders = engine::ShaderVariantCollection::Load("shaders")) shaders->WarmUp();
    // The loading panel shows the version right after the title, not in the title itself nor
    // after a stage change.
    PanelLoading::isVersionShown = [] {
        // During Title the last phase is still None; after Title -> Ready it is Title, which gives
        // true.
        const PhaseManager* phases = Instance_noneCreate();
        return phases && phases->LastPhase() == Phase::Title;
    };
    StagePhases::changeStage = [] {
        if (PhaseManager* phases = Instance_noneCreate()) phases->ChangePhase(Phase::ChangeStage, true, true, true, true, 0);
    };
    StagePhases::ready = [] {
        if (PhaseManager* phases = Instance_noneCreate()) phases->ChangePhase(Phase::Ready, true, true, true, true, 0);
    };
    // The hooks must be set and the phases registered before StartGame, since the subclass enters
    // Title from there.
    InitPhase();
    StartGame();
}

void PhaseManager::ChangePhase(Phase phase, bool isSound, bool isEffectSoundStop, bool isAmbSoundStop,
                               bool close_all_panels, float BGMfadeOut) {
    TimeHelper::Reset();
    // The first change starts from None, which has no phase object, so nothing is left.
    if (PhaseBase* current = GetPhaseBase(m_currentPhase)) {
        current->Leave();
        current->SetActive(false);
    }
    if (isEffectSoundStop) AudioManager::Instance().StopAudioClip(AudioType::Effect);
    if (isAmbSoundStop) AudioManager::Instance().StopAudioClip(AudioType::AMB);
    if (close_all_panels) UIPopupPanelManager::Instance().CloseAll();
    // Recorded between Leave and Enter: Leave still sees the old current phase, Enter already sees
    // the new one.
    m_lastPhase = m_currentPhase;
    m_currentPhase = phase;
    engine::Log::Info("phase: " + std::string(ToString(m_lastPhase)) + " -> " + std::string(ToString(phase)));
    if (PhaseBase* next = GetPhaseBase(phase)) {
        next->SetActive(true);
        PlayPhaseInfo(phase, isSound, BGMfadeOut);
        next->Enter();
    }
    engine::GC::Collect();
}

int32_t PhaseManager::CurrentPhaseCount() const {
    const PhaseBase* current = GetPhaseBase(m_currentPhase);
    return current ? current->PhaseCount() : 0;
}

PhaseBase* PhaseManager::GetPhaseBase(Phase phase) const {
    const engine::Ref<PhaseBase>* found = m_dictPhase.Find(phase);
    return found ? found->get() : nullptr;
}

void PhaseManager::RegisterPhase(Phase phase, PhaseBase* phaseBase) {
    if (!engine::IsAlive(phaseBase) || m_dictPhase.contains(phase)) return;
    m_dictPhase.Add(phase, phaseBase);
    phaseBase->SetActive(false);
}

void PhaseManager::PlayPhaseInfo(Phase phase, bool isSound, float BGMfadeOut) {
    const PhaseInfo* row = nullptr;
    for (const PhaseInfo& info : phaseInfo)
        if (info.phase == phase) {
            row = &info;
            break;
        }
    // A phase without a row counts as having no clip and no back panel, so the music stops and an
    // old panel goes away.
    const engine::AudioClipPtr clip = row ? row->bgmAudioClip : nullptr;
    const float volume = row ? row->bgmVol : 1.0f;
    UIPopupPanel* backPanel = row ? row->backPanel.get() : nullptr;

    AudioManager& audio = AudioManager::Instance();
    // m_lastBGMClip is kept here, so PlayLastBGM can bring the music back and a later phase with
    // the same clip can restart it below.
    if (!clip) {
        audio.StopFadeBGM(BGMfadeOut);
    } else if (clip != m_lastBGMClip) {
        if (isSound) {
            audio.StopFadeBGM(BGMfadeOut);
            audio.PlayBGMClip(clip, true, volume);
        }
        m_lastBGMClip = clip;
    } else if (isSound) {
        if (audio.IsPlaying(clip, AudioType::None)) {
            audio.SetVolume(AudioType::BGM, clip, volume);
        } else {
            audio.StopFadeBGM(BGMfadeOut);
            audio.PlayBGMClip(clip, true, volume);
        }
    }

    // A panel shared by both phases stays up untouched.
    if (backPanel != m_lastPanelBackPanel.get()) {
        if (UIPopupPanel* old = m_lastPanelBackPanel.get()) old->OutNow(false);
        if (backPanel) backPanel->In();
        m_lastPanelBackPanel = backPanel;
    }
}

void PhaseManager::StopLastBGM() {
    if (m_lastBGMClip && AudioManager::Instance().IsPlaying(m_lastBGMClip, AudioType::None))
        AudioManager::Instance().StopBGM();
}

void PhaseManager::PlayLastBGM() {
    if (m_lastBGMClip) AudioManager::Instance().PlayBGMClip(m_lastBGMClip, true, 1);
}

void PhaseManager::BGMMute(bool isMute) {
    AudioManager& audio = AudioManager::Instance();
    if (!m_lastBGMClip || !audio.IsPlaying(m_lastBGMClip, AudioType::None)) return;
    if (isMute) {
        // The volume must be read before it is set to 0, or unmuting would restore silence.
        m_lastMuteVolume = audio.GetVolume(m_lastBGMClip);
        audio.SetVolume(AudioType::BGM, m_lastBGMClip, 0);
    } else {
        audio.SetVolume(AudioType::BGM, m_lastBGMClip, m_lastMuteVolume);
    }
}
