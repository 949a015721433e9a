/*
 * Plays the firework sound and starts a routine that closes the panel, so its time on screen
 * follows the clip's length.
 */
#include "ui/screens/PanelClearEffect.h"

#include "core/helpers/UtilCoroutine.h"
#include "core/sound/AudioManager.h"

void PanelClearEffect::OnIn(bool) {
    const engine::AnimationClip* clip = animation ? animation->defaultClip() : nullptr;
    UtilCoroutine::PlayCoroutine(m_routine, CloseAfterAnimation(clip ? clip->length : 0), *this);
    AudioManager::Instance().PlaySound(CommonDefine::SoundTypes::FireWork, false, AudioType::Effect);
}

engine::Routine PanelClearEffect::CloseAfterAnimation(float seconds) {
    // Zero means no animation or clip; waiting for the next frame keeps OutNow from running inside
    // OnIn.
    if (seconds > 0)
        co_await engine::WaitForSeconds(seconds);
    else
        co_await engine::NextFrame();
    OutNow(false);
}
