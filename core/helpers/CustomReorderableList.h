#pragma once
#include <functional>
#include <span>
#include <vector>

#include "platform/engine/Rect.h"

// Column layout and callbacks of a reorderable list drawn by a tool; the drawing itself is
// a tool's concern, so at run time the list only holds its settings.
template <class T>
class CustomReorderableList {
public:
    float Interval = 0;
    std::vector<float> widths{1.0f, 1.0f};
    bool IsFoldout = false;

    std::function<void(engine::Rect, std::span<const float>)> onDrawHeader;
    std::function<void(T&, engine::Rect, int, std::span<const float>)> onDrawElement;
    std::function<void(T&)> onSelect, onChanged, onAdd, onRemove;

    void SetWidthRatios(std::span<const float> ratios) { widths.assign(ratios.begin(), ratios.end()); }
};
