#pragma once
#include "Svg.h"

namespace art {

inline constexpr int kEyeStyles = 20;

// Eye layers in the eye group's own frame. The bottom layer is untinted (whites, lids, lashes and
// the shine dots); the top layer takes the eye colour (irises drawn in greys, pupils black) and has
// holes where the shine dots below show through.
Sprite EyeBottom(int id, bool side);
Sprite EyeTop(int id, bool side);

// Faces shown on the top eye layer while the bottom layer is cleared.
Sprite FaceClosed(bool side);
Sprite FaceHurt(bool side);
Sprite FaceHappy(bool side);

}  // namespace art
