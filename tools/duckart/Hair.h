#pragma once
#include "Rig.h"
#include "Svg.h"

namespace art {

inline constexpr int kHairStyles = 21;

// A hair style for a view, in the rig frame. Hair takes the body colour, so it is drawn in greys;
// where it grows out of the head it has no outline, so it reads as part of the head's feathers.
Sprite HairSprite(int id, const View& view);

}  // namespace art
