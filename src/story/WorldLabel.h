#pragma once
// A line of text standing in the world over a character (speech bubbles, the thought cloud, the
// quest preview): a world-space canvas at 100 canvas units per world unit holding one centred label.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vec.h"
#include "engine/ui/UI.h"

namespace story {
// The canvas object is named `name` under `parent`; its child "Text" carries the label returned.
eng::Text* WorldLabel(eng::Object* parent, const std::string& name, eng::Vec2 size, float fontSize,
                      int sortingOrder);
}  // namespace story
