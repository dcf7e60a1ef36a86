// The "Avatar" template: a duck rig that draws the look it is given (not the player's) and an
// orthographic camera framing its head and shoulders, all on the off-screen layer so that only the
// portrait's camera sees them.
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/AvatarGenerator.h"
#include "looks/VavoRig.h"

namespace {
// The rig stands with its feet just above the template's origin, so the full-body framing
// (size 3.3 at height 2.5) holds the whole duck and a hat.
constexpr eng::Vec3 kRigPosition{0, 2.2f, 0};
constexpr eng::Vec3 kCameraPosition{0, 3.5f, -10};
constexpr float kHeadAndShoulders = 2.0f;

void SetLayerDeep(eng::Object& o, int layer) {
    o.layer = layer;
    for (eng::Object* c : o.Children()) SetLayerDeep(*c, layer);
}

eng::Object* BuildAvatar(eng::Engine& engine) {
    eng::Object* root = engine.CreateObject(AvatarGenerator::kTemplate);
    vavo::RigOptions options;
    options.isPlayer = false;
    VavoGraphics* rig = vavo::CreateRig(engine, root, options);
    rig->GetObject().SetLocalPosition(kRigPosition);
    rig->blinkTime = 1.5f;

    eng::Object* cameraObject = engine.CreateObject("Avatar Camera", root);
    cameraObject->SetLocalPosition(kCameraPosition);
    auto* camera = cameraObject->AddBehaviour<eng::Camera>();
    camera->orthographicSize = kHeadAndShoulders;
    camera->backgroundColor = {0, 0, 0, 0};
    camera->cullingMask = 1u << eng::kOffscreenLayer;
    camera->depth = -10;
    SetLayerDeep(*root, eng::kOffscreenLayer);
    return root;
}
}  // namespace

ENG_TEMPLATE(AvatarGenerator::kTemplate, BuildAvatar)
