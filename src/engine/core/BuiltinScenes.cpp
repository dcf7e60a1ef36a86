// Scenes every build has: an empty one to boot into when nothing else is asked for.
#include "engine/core/Engine.h"

namespace eng {
namespace {
void BuildEmpty(Engine& engine) { engine.CreateObject("Main Camera")->tag = "MainCamera"; }
}  // namespace
ENG_SCENE("Empty", -1, BuildEmpty)
}  // namespace eng
