#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace widgets {

// A particle effect, headless: what tests and screens read is whether it plays and how many
// times it was started. It plays for `duration` seconds of scaled time (0: until stopped).
class ParticleSystem : public engine::Behaviour {
public:
    float duration = 1.0f;

    static constexpr auto Fields() { return engine::FieldList(engine::F("duration", &ParticleSystem::duration)); }

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }

    void Update() override;

private:
    bool playing_ = false;
    int playCount_ = 0;
    float elapsed_ = 0;
};

}  // namespace widgets
