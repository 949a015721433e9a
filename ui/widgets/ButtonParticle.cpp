/*
 * A click just stores a due time; the frame update plays the particles once it is reached, then
 * clears it.
 */
#include "ui/widgets/ButtonParticle.h"

#include "core/helpers/TimeHelper.h"

void ButtonParticle::Play(engine::GameObject*) { m_fPlayTime = TimeHelper::time() + delayTime; }

void ButtonParticle::PlayParticles() {
    for (const auto& p : particles)
        if (p) p->Play();
}

void ButtonParticle::Update() {
    if (m_fPlayTime <= 0 || TimeHelper::time() < m_fPlayTime) return;
    PlayParticles();
    m_fPlayTime = 0;
}
