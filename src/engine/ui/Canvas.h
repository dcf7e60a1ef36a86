#pragma once
// Interface canvases and the rectangles laid out on them. Canvas units run from the canvas's
// lower-left corner, x right and y up; a screen-space canvas is scaled so that its reference
// resolution (1920 x 1080) fits the screen, blending between matching the width and the height.
// A world-space canvas sits on its object: one canvas unit is one local unit of the object's
// transform (scale the object down to place a canvas in the world).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace eng {

class Camera;
class Graphic;

class RectTransform : public Behaviour {
    ENG_BEHAVIOUR(RectTransform)
  public:
    // Anchors are fractions of the parent rectangle; equal anchors pin a point, spread ones stretch.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};     // the size beyond what the anchors span
    Vec2 anchoredPosition{0, 0};  // the pivot's offset from the anchors' reference point

    // The rectangle in canvas units (the object's scale applied about the pivot).
    Rect CanvasRect() const;
    Vec2 Size() const { return CanvasRect().Size(); }
    void SetSize(Vec2 size);
    // Places the rectangle to cover its parent entirely.
    void Stretch(Vec2 inset = {0, 0});
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    Rect ParentRect() const;
    // The scales of the rectangles above this one, multiplied up to the canvas: a scaled panel
    // scales the positions, sizes and text of everything inside it.
    Vec2 ParentScale() const;
};

enum class CanvasRenderMode : uint8_t { ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
    ENG_BEHAVIOUR(Canvas)
  public:
    Canvas();
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceCamera;
    // The camera that draws a screen-space canvas; the main camera when unset.
    Handle<Camera> worldCamera;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;  // 0 matches the width, 1 the height
    float planeDistance = 10;         // in front of the camera, for screen-space canvases
    int sortingOrder = 0;             // canvases with higher orders draw over and take clicks first
    void SetSortingLayer(std::string_view name) {
        sortingLayer_ = std::string(name);
        layerVersion_ = 0;
    }
    int SortingLayerIndex() const;
    const std::string& SortingLayerName() const { return sortingLayer_; }

    Camera* GetCamera() const;
    // Screen pixels per canvas unit (screen-space canvases; 1 for world-space ones).
    float ScaleFactor() const;
    // The canvas's size in canvas units (a world-space canvas takes its rect transform's size).
    Vec2 Size() const;
    Rect CanvasRect() const { return {0, 0, Size().x, Size().y}; }

    Vec3 CanvasToWorld(Vec2 canvasPoint) const;
    Vec2 WorldToCanvas(Vec3 world) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    // A rectangle of the canvas in the drawing camera's target pixels (for clipping).
    Rect CanvasToScreenRect(Rect canvasRect) const;
    // World units per canvas unit.
    float WorldScale() const;

    // Graphics of the canvas in draw order (sibling order, parents before children), refreshed
    // once a frame; the event system reads it backwards to find the topmost.
    const std::vector<Graphic*>& Graphics() const;
    int DrawIndexOf(const Graphic* graphic) const;
    uint64_t Serial() const { return serial_; }

    // The canvas a rectangle or graphic lays out on: the nearest one above it, or null.
    static Canvas* Of(const Object& object);
    // Enabled canvases of the running engine.
    static std::vector<Canvas*> All();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Refresh() const;
    std::string sortingLayer_ = "Default";
    mutable int layerIndex_ = 0;
    mutable uint32_t layerVersion_ = 0;
    uint64_t serial_;
    mutable uint64_t refreshedFrame_ = ~0ull;
    mutable std::vector<Graphic*> graphics_;
};

}  // namespace eng
