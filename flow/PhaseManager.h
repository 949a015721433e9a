#pragma once
#include <cstdint>
#include <vector>

#include "core/sound/AudioType.h"
#include "core/singletons/MonoSingleton.h"
#include "flow/Phase.h"
#include "flow/PhaseBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "refdata/OrderedDictionary.h"
#include "ui/framework/UIPopupPanel.h"

// The registry of phases and the one way to change phase, in a fixed order; switches the
// background music and an optional background panel per phase from the scene's table. The
// scene holds the game's subclass QZRPhaseManager, which registers the phases and starts.
class PhaseManager : public MonoSingleton<PhaseManager> {
public:
    // One row of the per-phase table (scene data); any field may be empty.
    struct PhaseInfo {
        Phase phase = Phase::None;
        engine::AudioClipPtr bgmAudioClip;
        float bgmVol = 1;
        // Shown while the phase is current, outside the popup manager's lists.
        engine::Ref<UIPopupPanel> backPanel;

        template <class Self = PhaseInfo>
        static constexpr auto Fields() {
            return engine::FieldList(engine::F("phase", &Self::phase),
                                     engine::F("bgmAudioClip", &Self::bgmAudioClip),
                                     engine::F("bgmVol", &Self::bgmVol),
                                     engine::F("backPanel", &Self::backPanel));
        }
    };

    std::vector<PhaseInfo> phaseInfo;

    template <class Self = PhaseManager>
    static constexpr auto Fields() { return engine::FieldList(engine::F("phaseInfo", &Self::phaseInfo)); }

    // In this order: time scale back to normal; the current phase left and hidden; effect and
    // ambience sounds stopped (per flag); every panel closed (per flag); last and current phase
    // recorded; the new phase shown, its music and back panel applied, entered; then a garbage
    // collection. There is no guard against changing to the current phase.
    void ChangePhase(Phase phase, bool isSound, bool isEffectSoundStop, bool isAmbSoundStop, bool close_all_panels,
                     float BGMfadeOut);

    Phase CurrentPhase() const { return m_currentPhase; }
    Phase LastPhase() const { return m_lastPhase; }
    bool CheckPhase(Phase p) const { return m_currentPhase == p; }
    // The current phase's entry count; 0 when the current phase is not registered.
    int32_t CurrentPhaseCount() const;
    PhaseBase* GetPhaseBase(Phase phase) const;

    // Adds the pair and hides the phase; nothing for a missing phase object or a phase already
    // registered.
    void RegisterPhase(Phase phase, PhaseBase* phaseBase);

    // Stops all music when the last chosen clip is playing.
    void StopLastBGM();
    // Plays the last chosen clip looped on the music channel.
    void PlayLastBGM();
    // Mutes or restores the last chosen clip while it plays.
    void BGMMute(bool isMute);

protected:
    // Warms up the shader collection "shaders", registers the phases and starts the game.
    void OnAwake() override;
    virtual void InitPhase() {}
    virtual void StartGame() {}

    const OrderedDictionary<Phase, engine::Ref<PhaseBase>>& registeredPhases() const { return m_dictPhase; }

private:
    void PlayPhaseInfo(Phase phase, bool isSound, float BGMfadeOut);

    OrderedDictionary<Phase, engine::Ref<PhaseBase>> m_dictPhase;
    Phase m_lastPhase = Phase::None;
    Phase m_currentPhase = Phase::None;
    engine::Ref<UIPopupPanel> m_lastPanelBackPanel;
    engine::AudioClipPtr m_lastBGMClip;
    float m_lastMuteVolume = 0;
};
