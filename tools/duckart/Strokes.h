#pragma once
// Tapered strokes and leaf shapes that hair, feathers, horns and trims are built from.
#include "Geometry.h"

namespace art {

// A leaf along a quadratic curve: thin at the base, widest near the middle, rounded at the tip.
Shape Leaf(Vec2 a, Vec2 ctrl, Vec2 b, double rBase, double rMid, double rTip);
Shape Bent(Vec2 a, Vec2 ctrl, Vec2 b, double r0, double r1);
Shape Spike(Vec2 a, Vec2 b, double r0, double r1 = 0.03);
// A spiral around `centre` from angle a0 to a1 (degrees) while its radius runs from r0 to r1.
std::vector<Vec2> SpiralPoints(Vec2 centre, double r0, double r1, double a0, double a1, int steps = 40);
Shape Spiral(Vec2 centre, double r0, double r1, double a0, double a1, double t0, double t1);
Shape Star(Vec2 c, double outer, double inner, int points, double turnDegrees = 90, double round = 0.008);
Shape Heart(Vec2 c, double size);

}  // namespace art
