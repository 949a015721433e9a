/*
 * Describes a rectangle whose size may be negative: the edge methods put the bounds in order, and
 * the hit tests work from those edges rather than from the stored fields.
 */
#pragma once
#include "platform/engine/Vector2.h"

namespace engine {

// An axis-aligned rectangle given by its minimum corner (x, y) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    // With x = 10 and width = -4 the rectangle runs from 6 to 10, so xMin gives 6 and xMax gives
    // 10.
    constexpr float xMin() const { return width < 0.0f ? x + width : x; }
    constexpr float xMax() const { return width < 0.0f ? x : x + width; }
    constexpr float yMin() const { return height < 0.0f ? y + height : y; }
    constexpr float yMax() const { return height < 0.0f ? y : y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    // True when p lies inside, the minimum edges included and the maximum edges excluded.
    constexpr bool Contains(Vector2 p) const {
        // Excluding the maximum edges means a point on the border shared by two adjacent
        // rectangles belongs to one of them.
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // Rectangles that merely touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    // Compares the stored fields, so equal areas with opposite size signs differ.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
