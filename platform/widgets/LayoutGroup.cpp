#include "platform/widgets/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace widgets {

void LayoutGroup::Start() { Reposition(); }

void LayoutGroup::Update() {
    if (repositionNow) Reposition();
}

void LayoutGroup::Reposition() {
    repositionNow = false;
    const engine::Transform& parent = transform();
    std::vector<engine::Transform*> children;
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (!hideInactive || child->gameObject().activeSelf()) children.push_back(child);
    }
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(children.begin(), children.end(), [](const engine::Transform* a, const engine::Transform* b) {
            return a->gameObject().name() < b->gameObject().name();
        });
    Layout(children);
    if (auto handler = onReposition) handler();
}

}  // namespace widgets
