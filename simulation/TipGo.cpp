/*
 * Pays out a tip once and then removes it. GetTip decides whether a tap may collect, _GetTipe
 * credits the coins and switches stepping on, and the next Update takes the tip off the stage's
 * list and destroys the object. Until then hide blocks a second payment.
 */
#include "simulation/TipGo.h"

#include "platform/engine/World.h"
#include "platform/widgets/BoxCollider.h"
#include "simulation/ActBehaviorManager.h"
#include "simulation/SpeechBubble.h"
#include "simulation/Stage.h"
#include "simulation/StageScreens.h"
#include "simulation/StageTimeline.h"
#include "simulation/TutorialManager.h"
#include "simulation/TutorialScreens.h"

using Step = TutorialManager::eTutorialStep;

void TipGo::Init(int place_id, const BigDecimal& value, bool /*is_hide*/) {
    placeid = place_id;
    price = value;
    gameObject().AddComponent<SpeechBubble>();
    TutorialManager& tutorial = TutorialManager::Instance();
    // Points the tutorial's highlight at this tip, as a 3D object, after 0.1 seconds.
    if (tutorial.GetTutorialStep() == static_cast<int>(Step::eTabTip))
        tutorial.TutoscreenUpdate(&gameObject(), false, true, 0.1f);
}

void TipGo::SetPrice(const BigDecimal& add) { price = price + add; }

void TipGo::GetTip() {
    if (hide) return;
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.GetTutorialStep() != static_cast<int>(Step::eTabTip)) {
        _GetTipe();
        return;
    }
    TutorialPopupScreen* popup = StageScreens::Current().TutorialPopup();
    if (!popup || !popup->IsShowTutorial(2)) return;
    _GetTipe();
    // Moved on only after the payment; a tap refused above leaves tip and step as they were.
    tutorial.SetTutorialStep(Step::eChapter2Complete, 0);
}

void TipGo::_GetTipe() {
    // Set before anything else, so a tap during the calls below pays nothing more.
    hide = true;
    SetStepping(true);
    if (auto* collider = GetComponent<widgets::BoxCollider>()) collider->SetEnabled(false);
    // The coins first: a flight that cannot fly refreshes the counter at once, with them in it.
    if (Stage* stage = Stage::Instance_noneCreate()) stage->IncreaseCoin(price, false);
    StageTimeline::Earned(StageTimeline::Source::Tips, price);
    StageScreens::Current().CoinsEarnedAt(transform().position());
}

void TipGo::Update() {
    if (!hide) {
        SetStepping(false);  // out of the frame walk until there is work again
        return;
    }
    hide = false;
    if (Stage* stage = Stage::Instance_noneCreate())
        if (::ActBehaviorManager* actors = stage->ActBehaviorManager()) actors->DeleteTip(*this);
    // Stays last: this component goes with its object, so no member may be used afterwards.
    engine::DestroyImmediate(&gameObject());
}
