/*
 * Holds a corner with a signed size and puts the edges in order on reading, so containment,
 * overlap and clamping also work when width or height is negative.
 */
#pragma once
// An axis-aligned rectangle: its lower-left corner and its size.
#include "engine/math/Vec.h"

namespace eng {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    // With x 5 and width -2 the stored corner is the right one, and the edges are 3 and 5.
    constexpr float xMin() const { return width < 0 ? x + width : x; }
    constexpr float xMax() const { return width < 0 ? x : x + width; }
    constexpr float yMin() const { return height < 0 ? y + height : y; }
    constexpr float yMax() const { return height < 0 ? y : y + height; }
    constexpr Vec2 Min() const { return {xMin(), yMin()}; }
    constexpr Vec2 Max() const { return {xMax(), yMax()}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Keeps the sign of the stored size, unlike Max() - Min().
    constexpr Vec2 Size() const { return {width, height}; }
    // Edges included.
    constexpr bool Contains(Vec2 p) const { return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax(); }
    // Touching edges do not count as overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return xMin() < o.xMax() && o.xMin() < xMax() && yMin() < o.yMax() && o.yMin() < yMax();
    }
    constexpr Vec2 Clamp(Vec2 p) const {
        return {p.x < xMin() ? xMin() : (p.x > xMax() ? xMax() : p.x),
                p.y < yMin() ? yMin() : (p.y > yMax() ? yMax() : p.y)};
    }
    // Compares the stored numbers, so x 5 with width -2 differs from x 3 with width 2 although
    // both cover 3..5.
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
