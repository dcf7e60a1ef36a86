#pragma once
// Blends two colour gradients key by key.
#include "engine/math/Gradient.h"

namespace Util {

class Gradient {
  public:
    // Samples both at the times of their keys (colour keys unless `noColor`, alpha keys unless
    // `noAlpha`), blends each sample by t and makes a colour and an alpha key of it.
    static eng::Gradient Lerp(const eng::Gradient& a, const eng::Gradient& b, float t, bool noAlpha = false,
                              bool noColor = false);
};

}  // namespace Util
