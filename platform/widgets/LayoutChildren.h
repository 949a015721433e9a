#pragma once
#include <vector>

#include "platform/engine/Transform.h"

namespace widgets {

// The children a layout places: in sibling order (or by name), without inactive ones when
// asked.
std::vector<engine::Transform*> LayoutChildren(const engine::Transform& parent, bool hideInactive, bool byName);

}  // namespace widgets
