/*
 * Connects the listed toggles to OnToggleCallback, which walks the list, switches the chosen
 * toggle on and the other active ones off, and calls the screen's callback if asked. The setters
 * for a single toggle find it with FirstWithIndex, by the ToggleIndex it carries, while GetToggle
 * takes a position in the list.
 */
#include "ui/widgets/UIObjectToggleController.h"

#include <algorithm>

#include "core/helpers/ExtensionFunction.h"
#include "platform/engine/GameObject.h"

void UIObjectToggleController::Awake() {
    engine::Ref<UIObjectToggleController> self = this;
    for (const auto& toggle : m_listToggles)
        if (toggle)
            toggle->SetCallBack([self](UIObjectToggle* chosen, bool isSeneMsg) {
                if (self) self->OnToggleCallback(chosen, isSeneMsg);
            });
}

void UIObjectToggleController::AddToggle(UIObjectToggle* toggle) {
    if (!toggle) return;
    if (std::none_of(m_listToggles.begin(), m_listToggles.end(), [toggle](const auto& t) { return t.get() == toggle; }))
        m_listToggles.emplace_back(toggle);
}

// With two toggles whose ToggleIndex is 10 and 20, GetToggle(1) returns the second, which
// SetLockToggle reaches as 20. The entry returned may be null.
UIObjectToggle* UIObjectToggleController::GetToggle(int index) const {
    if (index < 0 || index >= static_cast<int>(m_listToggles.size())) return nullptr;
    return m_listToggles[static_cast<size_t>(index)].get();
}

// If several toggles share an index, the first in list order is taken, active or not.
UIObjectToggle* UIObjectToggleController::FirstWithIndex(int index) const {
    for (const auto& t : m_listToggles)
        if (t && t->ToggleIndex() == index) return t.get();
    return nullptr;
}

engine::Vector3 UIObjectToggleController::GetPosToggle(int index) const {
    const UIObjectToggle* t = FirstWithIndex(index);
    // An unknown index gives the group's own position.
    return t ? t->transform().position() : transform().position();
}

void UIObjectToggleController::SetVisibleToggle(bool isVisible, int index) {
    if (UIObjectToggle* t = FirstWithIndex(index)) t->SetActive(isVisible);
}

void UIObjectToggleController::SetSelectIgnore(int index, bool isIgnore) {
    if (UIObjectToggle* t = FirstWithIndex(index)) t->SetToggleSelectIgnore(isIgnore);
}

void UIObjectToggleController::SetLockToggle(int index, bool isLock) {
    if (UIObjectToggle* t = FirstWithIndex(index)) t->SetLockToggle(isLock);
}

void UIObjectToggleController::SetDataIndex(int index, const std::vector<int64_t>& arg) {
    if (UIObjectToggle* t = FirstWithIndex(index)) t->SetData(arg);
}

void UIObjectToggleController::SetSelectIgnore(bool isIgnore) {
    for (const auto& t : m_listToggles)
        if (t) t->SetToggleSelectIgnore(isIgnore);
}

void UIObjectToggleController::SetData(const std::vector<int64_t>& arg) {
    for (const auto& t : m_listToggles)
        if (t) t->SetData(arg);
}

void UIObjectToggleController::ResetToggle(int toggleID, bool isSeneMsg) {
    // The front entry is used as it is; if it is null, nothing changes.
    if (toggleID >= 0) OnToggleCallback(toggleID, isSeneMsg);
    else if (!m_listToggles.empty()) OnToggleCallback(m_listToggles.front().get(), isSeneMsg);
}

void UIObjectToggleController::OnToggleCallback(UIObjectToggle* toggle, bool isSeneMsg) {
    if (!toggle) return;
    const auto toggles = m_listToggles;  // the screen's callback may change the group
    for (const auto& ref : toggles) {
        UIObjectToggle* t = ref.get();
        if (!t || !t->gameObject().activeSelf()) continue;
        if (t == toggle) {
            t->OnToggle(true);
            // Runs inside the loop, so toggles later in the list have not been switched yet.
            // Choosing B in A, B, C switches A off and B on, calls back, and only then switches C
            // off. A locked toggle ignores OnToggle but is still reported here.
            if (isSeneMsg) ExtensionFunction::SafeInvoke(m_Callback, t);
        } else {
            t->OnToggle(false);
        }
    }
}

// Every active toggle with this identifier is switched on and reported, not just the first; an
// identifier that matches none switches all active unlocked toggles off.
void UIObjectToggleController::OnToggleCallback(int toggleID, bool isSeneMsg) {
    const auto toggles = m_listToggles;
    for (const auto& ref : toggles) {
        UIObjectToggle* t = ref.get();
        if (!t || !t->gameObject().activeSelf()) continue;
        if (t->ToggleIndex() == toggleID) {
            t->OnToggle(true);
            if (isSeneMsg) ExtensionFunction::SafeInvoke(m_Callback, t);
        } else {
            t->OnToggle(false);
        }
    }
}
