#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

// Plays its positional source, at the effect channel volume, from each activation of its
// object until the clip ends or the object is deactivated.
class AudioObject3D : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> m_3DAudioSource;

    template <class Self = AudioObject3D>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("m_3DAudioSource", &Self::m_3DAudioSource));
    }

    void PlayAudio();
    void StopAudio();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine UpdateCoroutine();
};
