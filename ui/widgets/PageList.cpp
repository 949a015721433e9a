/*
 * Rebuild takes a snapshot of the children, on which the lookups then work, so it has to run again
 * after children change.
 */
#include "ui/widgets/PageList.h"

#include <algorithm>

void PageList::Rebuild(const widgets::CenterOnChild& center, bool sortedByX) {
    pages_.clear();
    const engine::Transform& parent = center.transform();
    for (int i = 0; i < parent.childCount(); ++i) pages_.emplace_back(parent.GetChild(i));
    if (sortedByX)
        std::stable_sort(pages_.begin(), pages_.end(), [](const auto& a, const auto& b) { return a->position().x < b->position().x; });
}

// With 3 pages, -1 gives 0 and 5 gives 2. An empty list also gives 0, so at() needs a non-empty
// one.
int PageList::GetValidIndex(int index) const { return std::clamp(index, 0, std::max(static_cast<int>(pages_.size()) - 1, 0)); }

int PageList::PositionOf(const engine::GameObject* centred) const {
    if (!centred) return -1;
    for (size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i] && pages_[i]->gameObject().name() == centred->name()) return static_cast<int>(i);
    return -1;
}
