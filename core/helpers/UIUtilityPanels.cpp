#include <algorithm>

#include "core/helpers/UIUtility.h"
#include "platform/engine/GameObject.h"

void UIUtility::CalculationPanelDepth(int depth, engine::Transform* trans, std::vector<UIPanelChild>* list) {
    if (!list) return;
    if (list->empty() && engine::IsAlive(trans)) {
        for (widgets::Panel* panel : trans->gameObject().GetComponentsInChildren<widgets::Panel>(true))
            list->push_back({panel, panel->depth});
        std::stable_sort(list->begin(), list->end(),
                         [](const UIPanelChild& a, const UIPanelChild& b) { return a.oridepth < b.oridepth; });
    }
    for (UIPanelChild& child : *list)
        if (widgets::Panel* panel = child.panel.get()) panel->SetDepth(depth + child.oridepth);
}
