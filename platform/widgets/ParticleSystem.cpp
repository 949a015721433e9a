/*
 * Adds up scaled frame time from each Play, which restarts the clock, and clears the playing flag
 * once the duration is reached.
 */
#include "platform/widgets/ParticleSystem.h"

#include "platform/engine/Time.h"

namespace widgets {

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    ++playCount_;
}

void ParticleSystem::Update() {
    if (!playing_ || duration <= 0) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= duration) playing_ = false;
}

}  // namespace widgets
