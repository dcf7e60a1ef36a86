/*
 * Places background layers from the main camera's position and scrolls a half-transparent
 * waterfall by moving its texture offset.
 */
#include "core/behaviours/Parallax.h"

#include <cmath>

#include "engine/render/Render.h"

void Midground::Place() {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) return;
    eng::Vec3 cam = camera->GetObject().Position();
    eng::Vec3 p = GetObject().LocalPosition();
    // fmod keeps the sign of its first argument, so x stays between -width and width: camera x 300
    // with moveAmount 10 and width 20.48 gives -9.52. Neither divisor may be zero.
    p.x = std::fmod(-(cam.x / moveAmount), width);
    if (y) p.y = yOffset - cam.y / moveAmount;
    GetObject().SetLocalPosition(p);
}

void MidgroundQuadWaterfall::Awake() {
    if (auto* r = GetObject().Get<eng::Renderer>()) {
        eng::Material& m = r->GetMaterial();
        m.SetColor(m.color().WithAlpha(0.5f));
    }
}

void MidgroundQuadWaterfall::Update() {
    // Advances half a texture length per second, independent of frame rate.
    move += 0.5f * eng::Time::deltaTime();
    if (auto* r = GetObject().Get<eng::Renderer>()) r->GetMaterial().SetTextureOffset("_MainTex", {0, move});
}

ENG_REGISTER(Midground, void, [](eng::TypeBuilder<Midground>& t) {
    t.Field("width", &Midground::width)
        .Field("yOffset", &Midground::yOffset)
        .Field("moveAmount", &Midground::moveAmount)
        .Field("y", &Midground::y);
})
ENG_REGISTER(Midgroundwaterfalls, Midground, nullptr)
ENG_REGISTER(MidgroundQuadWaterfall, void, [](eng::TypeBuilder<MidgroundQuadWaterfall>& t) {
    t.Field("move", &MidgroundQuadWaterfall::move);
})
