#pragma once
// Orthographic cameras. A camera sees `orthographicSize` world units above and below its centre and
// as far across as its aspect allows; it draws the layers in its culling mask into its target
// texture, or onto the screen when it has none. Screen points are pixels from the lower-left corner
// of the screen; viewport points run 0..1 across the camera's own rectangle; z is the distance from
// the camera along its view.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/render/Texture.h"

namespace eng {

enum class CameraClear : uint8_t { SolidColor, Nothing };

class Camera : public Behaviour {
    ENG_BEHAVIOUR(Camera)
  public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClear clearFlags = CameraClear::SolidColor;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: draws objects of layer n
    float depth = 0;                     // cameras draw in rising depth
    Rect rect{0, 0, 1, 1};               // the part of the target it draws into
    std::shared_ptr<RenderTexture> targetTexture;
    // Sorting depth is measured along this axis; (0, 1, 0) draws lower objects in front.
    bool useCustomSortAxis = false;
    Vec3 customSortAxis{0, 1, 0};
    // Added on top of the object's position when drawing (camera shake).
    Vec3 renderOffset{};

    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }
    Vec3 SortAxis() const { return useCustomSortAxis ? customSortAxis : Vec3{0, 0, 1}; }

    // The size of what it draws into: its target texture, else the screen.
    Vec2 TargetSize() const;
    Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    float Aspect() const;
    // Where it looks from (the object's position plus the render offset) and its z angle.
    Vec3 ViewPosition() const;
    float ViewRotation() const;
    // The world rectangle it sees (bounding the view when the camera is turned).
    Rect WorldView() const;

    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    // Draws this camera now into its target (a camera kept disabled draws only when asked).
    void Render();

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    // Enabled cameras of the running engine, oldest first.
    static std::vector<Camera*> AllCameras();
    uint64_t Serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    uint64_t serial_;
    bool registered_ = false;
};

}  // namespace eng
