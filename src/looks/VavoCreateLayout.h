#pragma once
// The parts of the designer's panel, built by the "Create Your Vavo" scene.
#include "engine/core/Engine.h"
#include "engine/ui/UI.h"
#include "looks/VavoCreate.h"

namespace designer {
// A section caption with its icon; the caption's colour follows the body colour.
eng::Text* Header(eng::Engine& e, eng::Object* panel, const char* icon, const char* caption, float y);
void BuildOptions(eng::Engine& e, VavoCreate& d, eng::Object* panel, float hairY, float eyeY);
void BuildSlider(eng::Engine& e, VavoCreate& d, eng::Object* panel, float y);
void BuildName(eng::Engine& e, VavoCreate& d, eng::Object* panel, float y);
}  // namespace designer
