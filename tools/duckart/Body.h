#pragma once
#include "Rig.h"
#include "Svg.h"

namespace art {

// The body of a view in the rig frame (the body part sits at the origin). `wingLift` turns the
// wings up (positive) or down about the shoulder, for flapping and cheering frames.
Sprite BodySprite(const View& view, double wingLift = 0);
// Beaks in their part's own frame; `front` is shared by the normal and top-down front views.
Sprite BeakFront();
Sprite BeakSide(bool overworld);
// Legs and feet in their part's own frame (the hip or ankle at the origin).
Sprite Leg();
Sprite FootSide();
Sprite FootFront(bool left);
// Seen from above, toes along `degrees` (0 = +x); the rig turns it further in top-down views.
Sprite FootTop(double degrees);

}  // namespace art
