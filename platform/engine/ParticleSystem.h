#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"

namespace engine {

// An effect that plays for `duration` seconds of scaled time. A looping one plays until it is
// stopped; a non-looping one stops by itself once its duration has passed. With playOnAwake it
// starts whenever its object becomes active; deactivating the object stops it.
class ParticleSystem : public Behaviour {
public:
    // Stepped only while it plays.
    ParticleSystem() { SetStepping(false); }

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;

    template <class Self = ParticleSystem>
    static constexpr auto Fields() {
        return FieldList(F("duration", &Self::duration), F("loop", &Self::loop),
                         F("playOnAwake", &Self::playOnAwake));
    }

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // How many times it was started.
    int playCount() const { return playCount_; }
    // Scaled seconds since the last Play.
    float time() const { return time_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing_ = false;
    int playCount_ = 0;
    float time_ = 0;
};

}  // namespace engine
