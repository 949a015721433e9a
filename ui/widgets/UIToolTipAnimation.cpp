/*
 * Runs a coroutine on showing that plays the clip, waits and hides the tooltip. Showing it again
 * stops the running coroutine by name first, so the cycle starts over.
 */
#include "ui/widgets/UIToolTipAnimation.h"

#include "core/helpers/GameObjectUtility.h"

void UIToolTipAnimation::SetActive(bool state) {
    MonoBehaviourObject::SetActive(state);
    if (state) StartActiveCoroutine();
}

void UIToolTipAnimation::SetToolTipMsg(std::string_view msg, std::string_view title) {
    GameObjectUtility::SafeText(m_labelMsg.get(), msg);
    GameObjectUtility::SafeText(m_labelTitle.get(), title);
}

void UIToolTipAnimation::StartActiveCoroutine() {
    StopCoroutine("StartActiveOff");
    StartCoroutine("StartActiveOff", StartActiveOff());
}

engine::Routine UIToolTipAnimation::StartActiveOff() {
    if (!m_Animation) m_Animation = _animation();
    if (engine::Animation* ani = m_Animation.get(); ani && ani->defaultClip()) {
        ani->Stop();
        ani->Play();
        while (m_Animation && m_Animation->isPlaying()) co_await engine::NextFrame();
    }
    // Counted from the clip's end: a 1.5 second clip and a 2 second wait hide it after about 3.5
    // seconds.
    if (m_ActiveTime > 0) co_await engine::WaitForSeconds(m_ActiveTime);
    SetActive(false);
}
