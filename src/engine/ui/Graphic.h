#pragma once
// What a canvas draws: images of sprites, raw images of any texture (render textures included),
// and rectangle masks that clip everything below them. Each graphic lays itself out in its
// object's rect transform and draws in the canvas's order, later siblings over earlier ones.
#include <functional>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace eng {

class Graphic : public Renderer {
    ENG_BEHAVIOUR(Graphic)
  public:
    Color color = Color::White();
    // Whether the pointer can hit it; a hit stops the search for anything drawn below.
    bool raycastTarget = true;

    Canvas* GetCanvas() const { return Canvas::Of(GetObject()); }
    RectTransform* GetRectTransform() const;
    // The graphic's rectangle in canvas units.
    Rect CanvasRect() const;
    // Whether a screen point falls inside it and inside every mask above it.
    bool HitTest(Vec2 screen) const;
    // The intersection of the masks above it in canvas units, or false when no mask clips it.
    bool ClipRect(Rect& out) const;
    // Whether a mask graphic that does not show itself hides this one.
    bool HiddenByOwnMask() const;

    Bounds GetBounds() const override;
    void Draw(DrawList& list) const final;
    bool CullsItself() const override { return true; }
    int DrawIndex() const { return drawIndex_; }

    // Emits this graphic's triangles; corners in canvas units, mapped to the world by Emit.
    struct Painter {
        DrawList& list;
        const Graphic& graphic;
        const Canvas& canvas;
        bool clipped;
        Rect clip;  // target pixels
        int item = 0;
        // Canvas to world is affine: the origin and the images of the unit axes, worked out once.
        Vec3 origin{}, axisX{}, axisY{};
        // The graphic's own turn and mirroring (its object's local z angle and negative scale),
        // about the pivot of its rectangle, in canvas units.
        bool turned = false;
        Vec2 pivot{};
        float cosA = 1, sinA = 0, mirrorX = 1, mirrorY = 1;
        Vec2 mirrorAbout;
        Vec2 World(Vec2 p) const {
            if (turned) {
                // Mirrored within its own rectangle, then turned about the pivot.
                float x = mirrorAbout.x + (p.x - mirrorAbout.x) * mirrorX - pivot.x;
                float y = mirrorAbout.y + (p.y - mirrorAbout.y) * mirrorY - pivot.y;
                p = {pivot.x + x * cosA - y * sinA, pivot.y + x * sinA + y * cosA};
            }
            return {origin.x + axisX.x * p.x + axisY.x * p.y, origin.y + axisX.y * p.x + axisY.y * p.y};
        }
        DrawItem& Begin(const Texture* texture, const Sprite* sprite = nullptr);
        void Quad(const Vec2 canvasCorners[4], const Vec2 uvs[4], Color color);
        void Vertex(Vec2 canvasPoint, Vec2 uv, Color color);
        void Triangle(uint32_t a, uint32_t b, uint32_t c) { list.AddTriangle(a, b, c); }
    };

  protected:
    virtual void Paint(Painter& painter) const = 0;
    // Fully transparent and drawn with the default shader: nothing of it would show.
    bool Invisible() const;

  private:
    friend class Canvas;
    mutable int drawIndex_ = 0;
};

enum class ImageType : uint8_t { Simple, Sliced, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
    ENG_BEHAVIOUR(Image)
  public:
    std::shared_ptr<Sprite> sprite;  // none draws a plain rectangle of the colour
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    // Keeps the sprite's shape by cropping it to fill the whole rectangle (a background on any
    // screen shape); wins over preserveAspect.
    bool coverRect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    // Horizontal and vertical fills grow from the left (bottom) unless set; radial 360 fills start at
    // the top, radial 90 ones pivot on the lower-left corner and radial 180 ones on the bottom edge
    // (the opposite corner or edge when set from the end); all run clockwise unless turned.
    bool fillFromEnd = false;
    bool fillClockwise = true;

    void SetNativeSize();

  protected:
    void Paint(Painter& painter) const override;

  private:
    void PaintSliced(Painter& painter, Rect r, Color c) const;
    void PaintRadial(Painter& painter, Rect r, Rect uv, Color c) const;
};

class RawImage : public Graphic {
    ENG_BEHAVIOUR(RawImage)
  public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

  protected:
    void Paint(Painter& painter) const override;
};

// Clips the graphics below it to its rectangle. Its own graphic shows only when asked.
class Mask : public Behaviour {
    ENG_BEHAVIOUR(Mask)
  public:
    bool showMaskGraphic = true;
};

}  // namespace eng
