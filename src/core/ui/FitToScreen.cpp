/*
 * Adjusts transforms and camera sizes from the screen's aspect ratio or the camera's view.
 * TransformFor43 and BackgroundScaler work once in Start, starting from the object's current
 * transform, so running them again would build on their own result. The ratio behaviours recompute
 * from their fields in every Update, and the camera followers do so in LateUpdate, so their
 * results do not accumulate.
 */
#include "core/ui/FitToScreen.h"

#include "core/util/CameraFinder.h"
#include "core/util/ScreenRatio.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using eng::Vec3;

void TransformFor43::Start() {
    eng::Object& o = GetObject();
    float aspect = Aspect::value();
    if (smooth) {
        // At 4:3 t is 0 and the stored layout applies in full; at the other end of the range t is
        // 1 and the object keeps the layout the scene gave it.
        float t = (aspect - Aspect::k43) / Aspect::kRange;
        o.SetPosition(Vec3::Lerp(position, o.Position(), t));
        o.SetLocalScale(Vec3::Lerp(scale, o.LocalScale(), t));
    } else if (aspect < 1.4f) {
        o.SetPosition(position);
        o.SetLocalScale(scale);
    }
}

// Records world position and local scale, the same spaces Start writes them back in.
void TransformFor43::CopyCurrent() {
    position = GetObject().Position();
    scale = GetObject().LocalScale();
}

void BackgroundScaler::Start() {
    background = GetObject().Get<eng::SpriteRenderer>();
    auto cameras = eng::Camera::AllCameras();
    if (!background || cameras.empty()) {
        eng::Log::Error(eng::LogText("BackgroundScaler on \"", GetObject().name,
                                     "\" expected a sprite renderer on its object and a camera; found ",
                                     background ? "no camera" : "no sprite renderer",
                                     ", leaving it as it is"));
        return;
    }
    const eng::Camera& cam = *cameras.front();
    eng::RenderSystem* rs = eng::CurrentRenderSystem();
    // Without a render system a 1280 x 720 screen stands in, so the view can still be measured.
    eng::Vec2 screen = rs ? rs->ScreenSize() : eng::Vec2{1280, 720};
    // Subtracting the world point of the screen's origin cancels the camera's position and leaves
    // the view's width and height.
    Vec3 origin = cam.ScreenToWorldPoint({0, 0, 0});
    sizeInWorld = {cam.ScreenToWorldPoint({screen.x, 0, 0}).x - origin.x,
                   cam.ScreenToWorldPoint({0, screen.y, 0}).y - origin.y};
    Vec3 size = background->GetBounds().Size();
    // Height is tested first, and width matters just when the height is already covered. A sprite
    // 8 units high in a view of 10 gets 10 / 8 + 0.01 = 1.26, which multiplies the scale it
    // already has; one that covers both is left alone.
    float factor = 1;
    if (size.y < sizeInWorld.y)
        factor = sizeInWorld.y / size.y + Offset;
    else if (size.x < sizeInWorld.x)
        factor = sizeInWorld.x / size.x + Offset;
    else
        return;
    GetObject().SetLocalScale(GetObject().LocalScale() * factor);
}

void ScaleToRatio::Update() {
    float t = (Aspect::value() - Aspect::k169) / (Aspect::k43 - Aspect::k169);
    // The clamp holds the end scales beyond both ratios. Halfway between them t is 0.5, so scales
    // of 1 and 0.8 give 0.9.
    t = t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
    float s = scaleAt169 + (scaleAt43 - scaleAt169) * t;
    GetObject().SetLocalScale({s, s, s});
}

void PositionToRatio::Update() {
    // The range is negated because the aspect shrinks on the way from 16:9 to 4:3, which makes t
    // rise from 0 to 1. With no clamp, t goes negative on wider screens: at -0.5, x places of 0
    // and 100 give -50.
    float t = (Aspect::value() - Aspect::k169) / -Aspect::kRange;
    GetObject().SetLocalPosition(positionAt169 + (positionAt43 - positionAt169) * t);
}

void MatchCameraSize::Match() {
    eng::Camera* own = GetObject().Get<eng::Camera>();
    eng::Camera* mainCamera = CameraFinder::camera();
    if (own && mainCamera) own->orthographicSize = mainCamera->orthographicSize;
}

void AdjustSizeWithCamera::LateUpdate() {
    eng::Camera* mainCamera = CameraFinder::main();
    if (!mainCamera) return;
    // With the default multiplier of 0.2, a camera size of 5 gives a scale of 0.1. This replaces
    // the x and y scale set in the scene; z is kept.
    float s = mainCamera->orthographicSize * (multiplier / 10);
    Vec3 scale = GetObject().LocalScale();
    GetObject().SetLocalScale({s, s, scale.z});
}

ENG_REGISTER(TransformFor43, void, [](eng::TypeBuilder<TransformFor43>& t) {
    t.Field("position", &TransformFor43::position)
        .Field("scale", &TransformFor43::scale)
        .Field("smooth", &TransformFor43::smooth)
        .Method("CopyCurrent", &TransformFor43::CopyCurrent);
})
ENG_REGISTER(BackgroundScaler, void, [](eng::TypeBuilder<BackgroundScaler>&) {})
ENG_REGISTER(ScaleToRatio, void, [](eng::TypeBuilder<ScaleToRatio>& t) {
    t.Field("scaleAt169", &ScaleToRatio::scaleAt169)
        .Field("scaleAt43", &ScaleToRatio::scaleAt43)
        .Field("showPreview", &ScaleToRatio::showPreview);
})
ENG_REGISTER(PositionToRatio, void, [](eng::TypeBuilder<PositionToRatio>& t) {
    t.Field("positionAt169", &PositionToRatio::positionAt169)
        .Field("positionAt43", &PositionToRatio::positionAt43)
        .Field("showPreview", &PositionToRatio::showPreview);
})
ENG_REGISTER(MatchCameraSize, void, [](eng::TypeBuilder<MatchCameraSize>&) {})
ENG_REGISTER(AdjustSizeWithCamera, void, [](eng::TypeBuilder<AdjustSizeWithCamera>& t) {
    t.Field("multiplier", &AdjustSizeWithCamera::multiplier);
})
