#include "platform/widgets/PanelAbove.h"

#include "platform/engine/ComponentIndex.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Panel.h"

namespace widgets {

Panel* PanelAbove::Of(const engine::Transform& from) const {
    const uint64_t placedAt = from.worldVersion(), components = engine::ComponentIndex::version();
    if (placedAt == placedAt_ && components == components_) return panel_.get();
    Panel* found = nullptr;
    for (const engine::Transform* t = &from; t && !found; t = t->parent()) found = t->GetComponent<Panel>();
    placedAt_ = placedAt;
    components_ = components;
    panel_ = found;
    return found;
}

}  // namespace widgets
