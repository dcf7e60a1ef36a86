#pragma once
#include "Assets.h"

namespace art {

// The duck's shared sprite asset: palette, hair and eye lists, faces, bodies, beaks and the rig.
Json BuildHolder(AssetSet& set);
// The worn sprites and colour lists of every hat and costume.
Json BuildItemGraphics(AssetSet& set);

Json ColourJson(const std::string& hex, double alpha = 1);

}  // namespace art
