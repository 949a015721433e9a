/*
 * Answers repeated lookups of the nearest Panel from a stored result, and walks up the parents
 * again only when one of two version counters differs from the value stored with it.
 */
#include "platform/widgets/PanelAbove.h"

#include "platform/engine/ComponentIndex.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Panel.h"

namespace widgets {

Panel* PanelAbove::Of(const engine::Transform& from) const {
    const uint64_t placedAt = from.worldVersion(), components = engine::ComponentIndex::version();
    // A null result is kept as well, so a miss is not searched again.
    if (placedAt == placedAt_ && components == components_) return panel_.get();
    Panel* found = Find(from);
    placedAt_ = placedAt;
    components_ = components;
    panel_ = found;
    return found;
}

Panel* PanelAbove::Find(const engine::Transform& from) {
    for (const engine::Transform* t = &from; t; t = t->parent())
        if (Panel* p = t->GetComponent<Panel>()) return p;
    return nullptr;
}

}  // namespace widgets
