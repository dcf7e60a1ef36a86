/*
 * Builds garment shapes that follow the body, taking neck, waist and hem heights from the pose's
 * anatomy in the BodyFrame. Pieces start as free outlines and are then cut against the body, wings
 * or silhouette, so they fit each view.
 */
#include "CostumeParts.h"

#include <cmath>
#include <vector>

namespace art {

// y0 is the lower height; swapped heights leave nothing.
Shape Between(const BodyFrame& b, double y0, double y1) {
    return Intersect(b.Above(y0), b.Below(y1));
}

// Starts 0.3 above the collar so the cut passes right through it. With the tip 0.3 below the
// collar, the opening there is half as wide as at its top.
Shape VNeck(const BodyFrame& b, double halfWidth, double depth) {
    const double n = b.a.neckY;
    return Polygon({{-halfWidth, n + 0.3}, {halfWidth, n + 0.3}, {0, b.Y(depth)}});
}

Shape Peeking(const BodyFrame& b, const Shape& cape) {
    return Subtract(cape, b.a.silhouette);
}

Shape Vest(const BodyFrame& b, double bottom) {
    // The wings are cut out with a 0.02 margin, so the vest stays clear of them.
    Shape vest = Subtract(Intersect(b.Torso(b.a.neckY), b.Above(b.Y(bottom))), Offset(b.a.wings, 0.02));
    if (b.Front())
        vest = Subtract(vest, Polygon({{-0.3, b.a.neckY + 0.2},
                                       {0.3, b.a.neckY + 0.2},
                                       {0.12, b.Y(bottom)},
                                       {-0.12, b.Y(bottom)}}));
    return vest;
}

Shape Cape(const BodyFrame& b) {
    const double n = b.a.neckY, hem = b.a.bottomY + 0.12;
    if (!b.Side()) {
        const Shape cape = Path({-0.95, n + 0.05})
                               .To({0.95, n + 0.05})
                               .CubicTo({1.3, n - 0.3}, {1.45, hem + 0.6}, {1.62, hem})
                               .QuadTo({0, hem - 0.14}, {-1.62, hem})
                               .CubicTo({-1.45, hem + 0.6}, {-1.3, n - 0.3}, {-0.95, n + 0.05})
                               .Fill();
        // From the front just the parts beside the body show; from behind the cape covers it.
        return b.Front() ? Peeking(b, cape) : Intersect(cape, b.Below(n + 0.1));
    }
    const Shape flow = Path({0.2, n + 0.05})
                           .CubicTo({-0.6, n + 0.1}, {-1.5, n - 0.6}, {-1.95, hem})
                           .QuadTo({-1.4, hem - 0.12}, {-0.9, hem})
                           .CubicTo({-0.6, n - 0.9}, {-0.2, n - 0.3}, {0.2, n + 0.05})
                           .Fill();
    const Shape mantle = Intersect(
        b.Body(), Intersect(Intersect(b.Below(n + 0.05), b.Above(n - 0.42)), HalfPlane({0.35, 0}, {1, 0})));
    return Union(Peeking(b, flow), mantle);
}

// Sides start at 0.8 of the hem's reach, so `front` = 1 begins at 0.8 on the waist. The hem's
// middle hangs 0.05 below `hem`.
Shape Flare(const BodyFrame& b, double back, double front, double hem) {
    const double w = b.a.waistY;
    return Path({back * 0.8, w})
        .To({front * 0.8, w})
        .CubicTo({front * 0.95, w - 0.3}, {front * 0.97, hem + 0.3}, {front, hem})
        .QuadTo({(front + back) * 0.5, hem - 0.1}, {back, hem})
        .CubicTo({back * 0.97, hem + 0.3}, {back * 0.95, w - 0.3}, {back * 0.8, w})
        .Fill();
}

Shape FurCollar(const BodyFrame& b, double puff) {
    const double n = b.a.neckY;
    std::vector<Shape> fur;
    const double cx = b.Side() ? 0.25 : 0, span = b.Side() ? 0.85 : 1.0;
    // The extra 0.01 absorbs rounding from repeated adding, so a span of 1.0 keeps its last puff,
    // 11 in all. Puffs sit 0.2 apart and need a radius above 0.1 to overlap.
    for (double x = -span; x <= span + 0.01; x += 0.2)
        fur.push_back(Circle({cx + x, n - 0.1 - 0.05 * std::abs(x)}, puff));
    // Lets the fur stand out at most 0.05 beyond the body.
    return Intersect(Union(fur), Offset(b.Body(), 0.05));
}

}  // namespace art
