/*
 * Switches between three tutorial hints and runs two timers in OnUpdate. One timer ends a delayed
 * re-show by calling SetType again; the other holds back the moment at which IsShowTutorial
 * reports hint 2.
 */
#include "ui/screens/PanelPopupTutorial.h"

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "ui/framework/UIPopupPanelManager.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* object = go.get()) object->SetActive(shown);
}

}  // namespace

void PanelPopupTutorial::Start() {
    if (!uiRoot) uiRoot = engine::FindObjectOfType<widgets::Root>();
    SetShown(boxCollider, false);
}

void PanelPopupTutorial::SetType(int type) {
    _type = type;
    SetShown(boxCollider, false);
    SetShown(Tutorial1, type == 1);
    SetShown(Tutorial2, type == 2);
    SetShown(Tutorial3, type == 3);
    // Starts the wait that IsShowTutorial checks for type 2, and starts it afresh each time that
    // type is selected.
    if (type == 2) _time = 2.0f;
}

void PanelPopupTutorial::SetType(int /*type*/, float delay) {
    _delay = delay;
    // Remembers the selected type, since the hints are only hidden here and OnUpdate needs it to
    // bring the right one back.
    _backType = _type;
    SetShown(Tutorial1, false);
    SetShown(Tutorial2, false);
    SetShown(Tutorial3, false);
    if (delay > 0) SetShown(boxCollider, true);
}

void PanelPopupTutorial::OnUpdate() {
    if (_delay > 0) {
        _delay -= engine::Time::deltaTime();
        // Going through SetType also drops the touch blocker and restarts the wait of type 2:
        // after a delay of 0.5 s, that hint counts as shown about 2.5 s after the call.
        if (_delay <= 0) SetType(_backType);
    }
    if (_time > 0) _time -= engine::Time::deltaTime();
}

bool PanelPopupTutorial::IsShowTutorial(int type) {
    const auto active = [](const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); };
    switch (type) {
        case 1: return active(Tutorial1);
        case 2: return active(Tutorial2) && _time <= 0;
        case 3: return active(Tutorial3);
        default: return false;
    }
}

void PanelPopupTutorial::SetPos(engine::GameObject* go, const engine::Vector3& position) {
    // Looked up here too, so that SetPos also works before Start has run.
    if (!uiRoot) uiRoot = engine::FindObjectOfType<widgets::Root>();
    engine::Transform* parent = go ? &go->transform() : (uiRoot ? &uiRoot->transform() : nullptr);
    if (!parent) return;
    transform().SetParent(parent, false);
    transform().SetLocalPosition(position);
    // Resets the scale so that one left from an earlier placement does not carry over.
    transform().SetLocalScale(engine::Vector3::one());
}

void PanelPopupTutorial::Show() { UIPopupPanelManager::PlayPopup(this, false, UIPopupLevel::Bottom, true); }
