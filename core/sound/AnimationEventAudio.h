#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Methods.h"

// Plays a clip on the effect channel when an animation event of its object calls PlayAudio.
class AnimationEventAudio : public engine::Behaviour {
public:
    engine::AudioClipPtr eventAudioClip;

    template <class Self = AnimationEventAudio>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("eventAudioClip", &Self::eventAudioClip));
    }
    static constexpr auto Methods() {
        return engine::MethodList(engine::M("PlayAudio", &AnimationEventAudio::PlayAudio));
    }

    void PlayAudio();
};
