/*
 * Decides when a layout runs and in which order its children are handed over. Start, a pending
 * repositionNow and direct calls all end in Reposition, which passes the list from GetChildList to
 * the subclass's Layout and then notifies onReposition. Subclasses can also replace the TakesPart
 * filter and the fallback Sort.
 */
#include "platform/widgets/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace widgets {

void LayoutGroup::Start() { Reposition(); }

void LayoutGroup::Update() {
    if (repositionNow) Reposition();
}

bool LayoutGroup::TakesPart(const engine::Transform& child) const {
    return !hideInactive || child.gameObject().activeSelf();
}

namespace {
bool ByName(const engine::Transform* a, const engine::Transform* b) { return a->gameObject().name() < b->gameObject().name(); }
}  // namespace

void LayoutGroup::Sort(std::vector<engine::Transform*>& list) const { std::stable_sort(list.begin(), list.end(), ByName); }

std::vector<engine::Transform*> LayoutGroup::GetChildList() const {
    const engine::Transform& parent = transform();
    std::vector<engine::Transform*> children;
    for (int i = 0; i < parent.childCount(); ++i)
        if (TakesPart(*parent.GetChild(i))) children.push_back(parent.GetChild(i));
    using T = const engine::Transform*;
    switch (sorting) {
        case Sorting::None: break;
        case Sorting::Alphabetic: std::stable_sort(children.begin(), children.end(), ByName); break;
        case Sorting::Horizontal:
            std::stable_sort(children.begin(), children.end(),
                             [](T a, T b) { return a->localPosition().x < b->localPosition().x; });
            break;
        case Sorting::Vertical:
            // The comparison is reversed because larger y is higher: 0, -50 and 20 come out as 20,
            // 0, -50.
            std::stable_sort(children.begin(), children.end(),
                             [](T a, T b) { return a->localPosition().y > b->localPosition().y; });
            break;
        case Sorting::Custom:
            // Children that compare as 0 both ways keep their sibling order.
            if (const CustomSort& compare = onCustomSort)
                std::stable_sort(children.begin(), children.end(), [&](T a, T b) { return compare(a, b) < 0; });
            else
                Sort(children);
            break;
    }
    return children;
}

void LayoutGroup::Reposition() {
    // Cleared before the layout, so a request made by Layout or the handler survives for the next
    // Update.
    repositionNow = false;
    Layout(GetChildList());
    // Calls a copy, so the handler may reassign onReposition while running.
    if (auto handler = onReposition) handler();
}

}  // namespace widgets
