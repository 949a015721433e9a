/*
 * OnEnable rewinds the default clip and hands it to a coroutine that plays it, waits frame by
 * frame and then sets the end pose; OnDisable stops that coroutine and drops its handle.
 */
#include "ui/widgets/GuaranteedAnimation.h"

#include "platform/engine/GameObject.h"

void GuaranteedAnimation::OnEnable() {
    if (!m_ani) m_ani = GetComponent<engine::Animation>();
    engine::Animation* ani = m_ani.get();
    if (!ani || !ani->defaultClip() || !ani->playAutomatically) return;
    if (engine::AnimationState* state = ani->GetState(ani->clip)) state->time = 0;
    m_enumerator = StartCoroutine(CoPlayCallback(m_ani, ani->clip, 1.0f));
}

void GuaranteedAnimation::OnDisable() {
    if (m_enumerator) StopCoroutine(m_enumerator);
    m_enumerator = {};
}

engine::Routine GuaranteedAnimation::CoPlayCallback(engine::Ref<engine::Animation> anim, std::string aniName, float speed) {
    if (!anim) co_return;
    if (anim->isPlaying()) anim->Stop();
    const engine::AnimationClip* clip = anim->GetClip(aniName);
    if (!clip) co_return;
    anim->Play(aniName);
    if (engine::AnimationState* state = anim->GetState(aniName)) state->speed = speed;
    while (anim && anim->isPlaying()) co_await engine::NextFrame();
    // The component can be destroyed while the loop waits, so the reference is tested again before
    // use.
    if (!anim) co_return;
    // Sampling at the full length sets the last pose, whatever pose playback stopped on.
    if (const engine::AnimationClip* played = anim->GetClip(aniName)) anim->SampleClip(*played, played->length);
    if (engine::AnimationState* state = anim->GetState(aniName)) state->speed = 1.0f;
    m_enumerator = {};
}
