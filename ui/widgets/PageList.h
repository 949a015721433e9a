#pragma once
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/CenterOnChild.h"

// The pages of a paging scroll view: every child of the centre-on-child component's object,
// inactive ones included, in child order or by world x.
class PageList {
public:
    void Rebuild(const widgets::CenterOnChild& center, bool sortedByX);
    bool empty() const { return pages_.empty(); }
    // index clamped to 0 .. count - 1.
    int GetValidIndex(int index) const;
    // The position of the page named like the centred object; -1 without one.
    int PositionOf(const engine::GameObject* centred) const;
    engine::Transform* at(int index) const { return pages_[static_cast<size_t>(GetValidIndex(index))].get(); }

private:
    std::vector<engine::Ref<engine::Transform>> pages_;
};
