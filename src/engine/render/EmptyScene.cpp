// The scene every build has: a camera over a plain sky, to boot into when nothing else is asked for.
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {
void BuildEmpty(Engine& engine) {
    Object* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({0, 0, -10});
    cam->AddBehaviour<Camera>()->backgroundColor = Color{0.53f, 0.81f, 0.92f, 1};
}
}  // namespace
ENG_SCENE("Empty", -1, BuildEmpty)
}  // namespace eng
