#pragma once
// The duck's shapes in each pose, shared by the body sprites and by everything that is fitted to
// the body or head (hair, hats, costumes).
#include "Geometry.h"
#include "Rig.h"

namespace art {

struct Anatomy {
    Vec2 headCentre;
    double headRadius = 1.1;
    Shape head;
    Shape torso;
    Shape silhouette;  // head, torso, wings and tail as one outline
    Shape wings;       // the wing shapes (both in front views)
    Shape shade;       // the form shadow region, inside the silhouette
    Shape tail;        // side views only; empty bounds otherwise
    double neckY = 0;  // collar height at the middle of the neck
    double waistY = 0;
    double bottomY = 0;
    double frontX = 0;  // side views: the chest's front edge at the neck
};

// Front and back views share the front anatomy.
const Anatomy& AnatomyFor(const View& view);
// The form shadow of a silhouette in a view: light comes from above.
Shape FormShade(const Shape& silhouette, const View& view);

}  // namespace art
