#pragma once
// Behaviours that fit an object to the screen's shape: move or scale it between its 4:3 and 16:9
// layouts, size a background to cover the view, and follow the main camera's zoom. Those that act
// once do so before their first frame, after the scene has set their fields.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

namespace eng {
class Camera;
class SpriteRenderer;
}  // namespace eng

// The scene holds the 16:9 layout; `position` (world) and `scale` (local) are the 4:3 one.
class TransformFor43 : public eng::Behaviour {
    ENG_BEHAVIOUR(TransformFor43)
  public:
    eng::Vec3 position{};
    eng::Vec3 scale{1, 1, 1};
    bool smooth = false;  // mix the two layouts by the aspect, else switch below 1.4

    void Start() override;
    void CopyCurrent();
    static float InverseLerp(float a, float b, float value) { return (value - a) / (b - a); }
};

// Scales a sprite up, uniformly, until it covers the height or else the width of the view.
class BackgroundScaler : public eng::Behaviour {
    ENG_BEHAVIOUR(BackgroundScaler)
  public:
    static constexpr float Offset = 0.01f;  // added to the factor so no seam shows at the edges
    eng::SpriteRenderer* background = nullptr;
    eng::Vec2 sizeInWorld{};

    void Start() override;
};

// Uniform scale scaleAt169 on 16:9 and wider, scaleAt43 on 4:3 and narrower, mixed between.
class ScaleToRatio : public eng::Behaviour {
    ENG_BEHAVIOUR(ScaleToRatio)
  public:
    float scaleAt169 = 1;
    float scaleAt43 = 1;
    bool showPreview = false;  // an authoring aid; play always updates

    void Update() override;
};

// Local position between its 16:9 and 4:3 places, carried on beyond both.
class PositionToRatio : public eng::Behaviour {
    ENG_BEHAVIOUR(PositionToRatio)
  public:
    eng::Vec3 positionAt169{};
    eng::Vec3 positionAt43{};
    bool showPreview = false;

    void Update() override;
    static float InverseLerp(float xx, float yy, float value) { return (value - xx) / (yy - xx); }
};

// Keeps the camera on this object at the main camera's zoom.
class MatchCameraSize : public eng::Behaviour {
    ENG_BEHAVIOUR(MatchCameraSize)
  public:
    void Start() override { Match(); }
    void LateUpdate() override { Match(); }

  private:
    void Match();
};

// Scales x and y with the main camera's size, so the object keeps its size on screen while it zooms.
class AdjustSizeWithCamera : public eng::Behaviour {
    ENG_BEHAVIOUR(AdjustSizeWithCamera)
  public:
    float multiplier = 0.2f;

    void LateUpdate() override;
};
