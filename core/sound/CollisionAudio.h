#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Collision.h"
#include "platform/engine/FieldsFwd.h"

// Plays a clip on the effect channel when its object touches an object with the tag checktag.
class CollisionAudio : public engine::Behaviour, public engine::CollisionListener {
public:
    engine::AudioClipPtr audioClip;
    std::string checktag = "ball";

    template <class Self = CollisionAudio>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("audioClip", &Self::audioClip),
                                 engine::F("checktag", &Self::checktag));
    }

    void OnCollisionEnter(const engine::Collision& collision) override;
};
