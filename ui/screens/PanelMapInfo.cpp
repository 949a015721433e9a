/*
 * Plays the letter sequence as one coroutine, started by OnIn through StartAnim and held in
 * m_routine. Each step waits for its clip to end before the next object is switched.
 */
#include "ui/screens/PanelMapInfo.h"

#include "core/helpers/GameObjectUtility.h"
#include "core/helpers/UtilCoroutine.h"
#include "platform/engine/Animation.h"
#include "ui/framework/PrefabManager.h"
#include "ui/framework/UIPopupPanelManager.h"
#include "ui/screens/PanelPopupNewCampInvitation.h"

namespace {
// Gives null for an empty reference as well as for a missing component; PlayToEnd accepts both.
engine::Animation* AnimationOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::Animation>() : nullptr;
}

// Ends at once without an animation or when Play refuses the clip, so the sequence moves on
// instead of waiting.
engine::Routine PlayToEnd(engine::Animation* animation, const engine::AnimationClip& clip) {
    if (!animation || !animation->Play(clip.name)) co_return;
    while (animation->IsPlaying(clip.name)) co_await engine::NextFrame();
}
}  // namespace

void PanelMapInfo::Awake() {
    if (engine::Animation* letter = AnimationOf(goLetterBox)) {
        // PlayToEnd starts clips by name, so both must be registered before the sequence runs.
        letter->AddClip(letterIntro);
        letter->AddClip(letterOutro);
    }
    GameObjectUtility::SafeSetActive(goAnchorB, false);
}

void PanelMapInfo::OnIn(bool) { StartAnim(); }

void PanelMapInfo::StartAnim() { UtilCoroutine::PlayCoroutine(m_routine, PlayLetterAnim(), *this); }

engine::Routine PanelMapInfo::PlayLetterAnim() {
    // Keeps the letter out of sight until the intro clip is over.
    GameObjectUtility::SafeSetActive(goLetterBox, false);
    co_await PlayToEnd(AnimationOf(goIntro), intro);
    GameObjectUtility::SafeSetActive(goLetterBox, true);
    co_await PlayToEnd(AnimationOf(goLetterBox), letterIntro);
    GameObjectUtility::SafeSetActive(goAnchorB, true);
    co_await engine::WaitForSeconds(waitingTime);
    GameObjectUtility::SafeSetActive(goAnchorB, false);
    co_await PlayToEnd(AnimationOf(goLetterBox), letterOutro);
    GameObjectUtility::SafeSetActive(goLetterBox, false);
    if (onOutroFinished) onOutroFinished();
    if (PanelPopupNewCampInvitation* invitation = PrefabManager::Instance().Get<PanelPopupNewCampInvitation>())
        UIPopupPanelManager::Play(invitation, UIPopupLevel::Bottom);
    SetActive(false);
}
