/*
 * Runs the playback clock of an effect: Play restarts it and turns stepping on, Update adds scaled
 * time, and Stop turns stepping off, keeping the time.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/engine/Time.h"

namespace engine {

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    ++playCount_;
    SetStepping(true);
}

void ParticleSystem::Stop() {
    playing_ = false;
    SetStepping(false);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (!loop && time_ >= duration) Stop();
}

}  // namespace engine
