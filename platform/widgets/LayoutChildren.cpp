/*
 * Collects the direct children in sibling order, filtering on each child's own active flag before
 * the optional sort.
 */
#include "platform/widgets/LayoutChildren.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace widgets {

std::vector<engine::Transform*> LayoutChildren(const engine::Transform& parent, bool hideInactive, bool byName) {
    std::vector<engine::Transform*> children;
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (!hideInactive || child->gameObject().activeSelf()) children.push_back(child);
    }
    // The stable sort leaves children with equal names in sibling order, so the layout does not
    // shuffle them between calls.
    if (byName)
        std::stable_sort(children.begin(), children.end(),
                         [](const engine::Transform* a, const engine::Transform* b) { return a->gameObject().name() < b->gameObject().name(); });
    return children;
}

}  // namespace widgets
