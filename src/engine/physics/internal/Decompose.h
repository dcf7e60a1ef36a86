#pragma once
// Polygon helpers for colliders and terrain meshes: clean-up, ear-clipping triangulation and the
// split of a concave outline into convex pieces small enough for Box2D (8 corners at most).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vec.h"

namespace eng::physics_detail {

// Twice the signed area: positive for counter-clockwise outlines.
float SignedArea2(std::span<const Vec2> points);

// Indices of the points that remain once repeats (closer than `weld`) and straight-through corners
// are dropped, in the original order.
std::vector<uint32_t> CleanOutline(std::span<const Vec2> points, float weld);

// Triangles of a simple outline of either winding, as counter-clockwise index triples into `points`.
// Returns false (and leaves `out` empty) when the outline crosses itself or has no area.
bool Triangulate(std::span<const Vec2> points, std::vector<uint32_t>& out);

// Convex pieces covering the outline, each counter-clockwise with at most `maxCorners` corners.
// An outline that cannot be triangulated comes back as its convex hull (split if too many corners).
std::vector<std::vector<Vec2>> ConvexPieces(std::span<const Vec2> points, int maxCorners,
                                            bool* usedHull = nullptr);

std::vector<Vec2> ConvexHull(std::span<const Vec2> points);
bool IsConvex(std::span<const Vec2> ccwPoints);

}  // namespace eng::physics_detail
