#pragma once
// Sprites in the world, and sprite masks that let masked sprites show only inside (or outside) them.
#include <memory>

#include "engine/render/Renderer.h"

namespace eng {

enum class SpriteDrawMode : uint8_t { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
    ENG_BEHAVIOUR(SpriteRenderer)
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;  // a negative scale mirrors as well
    // Sliced sprites stretch between their border; tiled ones repeat. Both fill `size`
    // (local units; zero takes the sprite's own size).
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{0, 0};
    // Where animation clips' bare sprite names are looked up ("Duck/Rig" finds "Duck/Rig:body_a").
    std::string spriteSheet;

    Vec2 DrawnSize() const;
    // The drawn rectangle in local units, the pivot at the origin.
    Rect LocalRect() const;
    Bounds GetBounds() const override;
    void Draw(DrawList& list) const override;
    bool CullsItself() const override { return true; }
};

class SpriteMask : public Renderer {
    ENG_BEHAVIOUR(SpriteMask)
  public:
    std::shared_ptr<Sprite> sprite;
    float alphaCutoff = 0.2f;  // texels at or below this alpha are outside the mask
    // Without a custom range the mask acts on every masked renderer the camera draws; with one, on
    // those sorted after (back layer, back order) and up to (front layer, front order).
    bool isCustomRangeActive = false;
    int frontSortingOrder = 0;
    int backSortingOrder = 0;
    void SetFrontSortingLayer(std::string_view name);
    void SetBackSortingLayer(std::string_view name);
    bool Affects(const SortKey& key) const;

    Bounds GetBounds() const override;
    void Draw(DrawList& list) const override;

  private:
    std::string frontLayer_ = "Default", backLayer_ = "Default";
};

}  // namespace eng
