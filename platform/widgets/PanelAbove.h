#pragma once
#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace widgets {

class Panel;

// The nearest panel on a transform or above it (active or not), kept: looked up again only
// after the transform's world version moved (it moved, or it or a parent moved in the
// hierarchy) or a component was attached or went (engine::ComponentIndex::version).
class PanelAbove {
public:
    Panel* Of(const engine::Transform& from) const;
    // The same, looked up now.
    static Panel* Find(const engine::Transform& from);

private:
    mutable uint64_t placedAt_ = 0;  // no transform's: versions start at 1
    mutable uint64_t components_ = 0;
    mutable engine::Ref<Panel> panel_;
};

}  // namespace widgets
