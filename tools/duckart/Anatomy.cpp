/*
 * Builds the duck's body as distance shapes for front and side, each in a normal and a top-down
 * pose, and hands out shared copies by view. Each builder places the head and torso, sets the
 * fitting heights, blends the parts into a silhouette and derives the shade from that, so the
 * silhouette must be complete before FormShade runs.
 */
#include "Anatomy.h"

namespace art {

namespace {

// Negative distances count as inside, so 1e9 everywhere means no point belongs to the shape.
Shape Empty() {
    return {[](Vec2) { return 1e9; }, Box{}};
}

Anatomy FrontAnatomy(bool overworld) {
    Anatomy a;
    a.headCentre = {0, 0.8};
    a.head = Circle(a.headCentre, a.headRadius);
    if (!overworld) {
        a.torso = Ellipse({0, -0.66}, 1.32, 1.13);
        const Shape wing = Ellipse({1.24, -0.55}, 0.3, 0.54, 16);
        a.wings = Union(wing, MirrorX(wing));
        a.neckY = 0.22;
        a.waistY = -0.55;
        a.bottomY = -1.8;
    } else {
        a.torso = Ellipse({0, -0.3}, 1.2, 0.68);
        const Shape wing = Ellipse({1.13, -0.3}, 0.26, 0.44, 24);
        a.wings = Union(wing, MirrorX(wing));
        a.neckY = -0.05;
        a.waistY = -0.4;
        a.bottomY = -0.98;
    }
    a.tail = Empty();
    const Shape merged = SmoothUnion(a.head, a.torso, 0.45);
    // The wings get a tighter blend than head and torso, which keeps them distinct. FrontBody
    // repeats both radii and FrontWing the wing ellipses, so change them together or a lifted wing
    // will not match the resting one.
    a.silhouette = SmoothUnion(merged, a.wings, 0.12);
    a.shade = FormShade(a.silhouette, View{Facing::Front, overworld ? Mode::Overworld : Mode::Normal});
    return a;
}

Anatomy SideAnatomy(bool overworld) {
    Anatomy a;
    a.headCentre = {0.3, 0.8};
    a.head = Circle(a.headCentre, a.headRadius);
    if (!overworld) {
        a.torso = Ellipse({-0.12, -0.64}, 1.42, 1.15);
        a.tail = Tube(Quad({-1.2, -0.5}, {-1.68, -0.42}, {-1.92, 0.06}), 0.42, 0.1);
        a.wings = SmoothUnion(Ellipse({-0.22, -0.52}, 0.74, 0.48, -10),
                              Tube(Quad({-0.6, -0.42}, {-0.95, -0.3}, {-1.22, -0.12}), 0.3, 0.06), 0.2);
        a.neckY = 0.2;
        a.waistY = -0.55;
        a.bottomY = -1.8;
    } else {
        // As deep as the top-down front view: turning to walk sideways must not grow the duck.
        a.torso = Ellipse({-0.22, -0.28}, 1.3, 0.7);
        a.tail = Tube(Quad({-1.3, -0.22}, {-1.7, -0.14}, {-1.9, 0.26}), 0.34, 0.09);
        a.wings = SmoothUnion(Ellipse({-0.3, -0.26}, 0.64, 0.36, -10),
                              Tube(Quad({-0.64, -0.18}, {-0.96, -0.08}, {-1.2, 0.08}), 0.24, 0.05), 0.2);
        a.neckY = 0.05;
        a.waistY = -0.35;
        a.bottomY = -0.98;
    }
    const Shape merged = SmoothUnion(SmoothUnion(a.head, a.torso, 0.45), a.tail, 0.3);
    // Wings stay out of the side outline: SideBody lays them over the body, so lifting one leaves
    // this silhouette and its shade valid.
    a.silhouette = merged;
    a.frontX = 1.2;
    a.shade = FormShade(a.silhouette, View{Facing::Side, overworld ? Mode::Overworld : Mode::Normal});
    return a;
}

}  // namespace

Shape FormShade(const Shape& silhouette, const View& view) {
    // Removing a copy moved up by 0.2 leaves a rim along the lower edges: a body ending at -0.98
    // is shaded up to about -0.78 there.
    const Shape under = Subtract(silhouette, Translate(silhouette, {view.Side() ? 0.04 : 0.0, 0.2}));
    if (!view.Overworld() || view.Side()) return under;
    // Seen from above, the head overhangs the body and shades it.
    const Shape head = Circle({0, 0.8}, 1.1);
    return Union(under, Intersect(silhouette, Subtract(Translate(head, {0, -0.16}), head)));
}

// All four poses are built on the first call, once even with concurrent callers, and the
// references stay valid until the program ends.
const Anatomy& AnatomyFor(const View& view) {
    static const Anatomy front = FrontAnatomy(false);
    static const Anatomy side = SideAnatomy(false);
    static const Anatomy owFront = FrontAnatomy(true);
    static const Anatomy owSide = SideAnatomy(true);
    if (view.Overworld()) return view.Side() ? owSide : owFront;
    return view.Side() ? side : front;
}

}  // namespace art
