/*
 * Each activation starts one routine that plays the source, polls it every frame and stops it at
 * the end; the effect volume is read once per play.
 */
#include "core/sound/AudioObject3D.h"

#include "core/sound/AudioManager.h"

void AudioObject3D::PlayAudio() {
    if (!m_3DAudioSource) return;
    m_3DAudioSource->SetVolume(AudioManager::Instance().EffectVolume());
    m_3DAudioSource->Play();
}

void AudioObject3D::StopAudio() {
    if (m_3DAudioSource) m_3DAudioSource->Stop();
}

void AudioObject3D::OnEnable() {
    // Ends a wait left from an earlier activation, so two routines never watch the same source.
    StopAllCoroutines();
    StartCoroutine(UpdateCoroutine());
}

void AudioObject3D::OnDisable() { StopAudio(); }

engine::Routine AudioObject3D::UpdateCoroutine() {
    PlayAudio();
    while (m_3DAudioSource && m_3DAudioSource->isPlaying()) co_await engine::NextFrame();
    StopAudio();
}
