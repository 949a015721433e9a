#pragma once
#include <optional>

#include "platform/engine/Bounds.h"
#include "platform/engine/Transform.h"

namespace widgets {

// The box around every active widget on `content` and below it, in the space of
// `relativeTo`; nothing when there is no such widget.
std::optional<engine::Bounds> RelativeWidgetBounds(const engine::Transform& relativeTo, const engine::Transform& content);
// The same, counting also the widgets of inactive objects and disabled widgets when
// `considerInactive`.
std::optional<engine::Bounds> RelativeWidgetBounds(const engine::Transform& relativeTo, const engine::Transform& content,
                                                   bool considerInactive);

}  // namespace widgets
