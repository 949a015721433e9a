/*
 * Passes a click on the toggle's own object to m_Callback and shows or hides the three object
 * lists when the state is set. The lock flag stops both clicks and OnToggle.
 */
#include "ui/widgets/UIObjectToggle.h"

#include "core/helpers/ExtensionFunction.h"
#include "core/helpers/GameObjectUtility.h"

namespace {
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool show) {
    for (const auto& go : list) GameObjectUtility::SafeSetActive(go, show);
}
}  // namespace

void UIObjectToggle::Awake() {
    engine::Ref<UIObjectToggle> self = this;
    GameObjectUtility::SafeSetClickEvent(_gameObject(), [self](engine::GameObject* go) {
        if (self) self->OnClickFunction(go);
    });
    OnAwake();
}

// Leaves m_isToggle alone: unlocking shows the off objects whatever it holds, until OnToggle sets
// flag and lists together.
void UIObjectToggle::SetLockToggle(bool isLock) {
    m_isLock = isLock;
    ShowAll(m_listOnObjects, false);
    ShowAll(m_listOffObjects, !isLock);
    ShowAll(m_listLockObjects, isLock);
}

void UIObjectToggle::OnToggle(bool isToggle) {
    if (m_isLock) return;
    m_isToggle = isToggle;
    ShowAll(m_listLockObjects, false);
    ShowAll(m_listOnObjects, isToggle);
    ShowAll(m_listOffObjects, !isToggle);
}

void UIObjectToggle::OnClickFunction(engine::GameObject* go) {
    if (go != _gameObject() || m_isLock) return;
    // A toggle that is already on reports again only with m_isToggleSelectIgnore set.
    if (!m_isToggleSelectIgnore && m_isToggle) return;
    ExtensionFunction::SafeInvoke(m_Callback, this, true);
}
