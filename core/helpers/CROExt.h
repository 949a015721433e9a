#pragma once
#include <span>

#include "platform/engine/Rect.h"

// Rectangle arithmetic for laying out list rows in columns. Every operation returns a new
// rectangle; only GetRectH and GetRectV move the rectangle they are given.
class CROExt {
public:
    static engine::Rect X(engine::Rect r, float value) { return r.x = value, r; }
    static engine::Rect Y(engine::Rect r, float value) { return r.y = value, r; }
    static engine::Rect W(engine::Rect r, float value) { return r.width = value, r; }
    static engine::Rect H(engine::Rect r, float value) { return r.height = value, r; }
    static engine::Rect AddX(engine::Rect r, float value) { return r.x += value, r; }
    static engine::Rect AddY(engine::Rect r, float value) { return r.y += value, r; }
    static engine::Rect AddW(engine::Rect r, float value) { return r.width += value, r; }
    static engine::Rect AddH(engine::Rect r, float value) { return r.height += value, r; }

    // rate[index] as a share of all entries.
    static float GetRate(std::span<const float> rate, int index, int interval);
    // The column's share of the width left after one interval per column.
    static float GetWidth(engine::Rect rect, std::span<const float> rate, int index, int interval);
    // The x after the columns 0 to index, each followed by an interval; rect.x for index < 0.
    static float GetPos(engine::Rect rect, std::span<const float> rate, int index, int interval);
    static engine::Rect GetRect(engine::Rect rect, std::span<const float> rate, int index, int interval);
    // Cuts a piece of width `w` (negative: all that is left) off the left of `rect`.
    static engine::Rect GetRectH(engine::Rect& rect, float w, int interval);
    // Cuts a row of height `h` (at least 25) off the top of `rect`.
    static engine::Rect GetRectV(engine::Rect& rect, float w, float h, int interval);
};
