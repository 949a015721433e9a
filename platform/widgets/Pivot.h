#pragma once
#include "platform/engine/Vector2.h"
#include "platform/widgets/EnumCodec.h"

namespace widgets {

// Which point of a rectangle its position stands for.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as fractions of the size: x from the left edge, y from the bottom edge.
inline engine::Vector2 PivotOffset(Pivot pivot) {
    const int i = static_cast<int>(pivot);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace widgets

WIDGETS_ENUM_CODEC(widgets::Pivot, "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom",
                   "BottomRight");
