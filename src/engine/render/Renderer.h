#pragma once
// What every drawn behaviour shares: a sorting layer and order, a material (shared, or a copy of its
// own), world bounds, and the way it hands its triangles to the frame's draw list. Draw order within a
// camera: sorting layer, then order in layer, then depth along the camera's sort axis (farther first),
// then creation order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace eng {

class Camera;
class Renderer;

// Sorting layers by name, drawn in list order (the first is drawn first, behind the others).
class SortingLayers {
  public:
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    // The layer's place in the list; -1 when there is no such layer.
    static int IndexOf(std::string_view name);
    // Counts changes to the list, so cached places can be looked up again.
    static uint32_t Version();
};

struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    static Bounds MinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    Rect Rect2D() const { return {center.x - extents.x, center.y - extents.y, extents.x * 2, extents.y * 2}; }
    bool Contains2D(Vec2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y;
    }
    void Encapsulate(Vec3 p);
};

enum class MaskInteraction : uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

struct SortKey {
    int layer = 0;    // sorting layer index
    int order = 0;    // order in layer
    float depth = 0;  // along the camera's sort axis; larger is farther
    uint64_t sequence = 0;
    bool operator<(const SortKey& o) const {
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        if (depth != o.depth) return depth > o.depth;
        return sequence < o.sequence;
    }
};

// A vertex colour: the bytes r, g, b, a in memory order.
inline uint32_t PackedColor(const Color& c) {
    Color32 b = ToColor32(c);
    return uint32_t(b.r) | uint32_t(b.g) << 8 | uint32_t(b.b) << 16 | uint32_t(b.a) << 24;
}

struct DrawVertex {
    float x, y;  // world units
    float u, v;
    uint32_t color;  // r, g, b, a bytes
};

// One thing to draw: a run of triangles with one material and texture.
struct DrawItem {
    const Renderer* renderer = nullptr;
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    const Sprite* sprite = nullptr;
    Color color;
    SortKey key;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    uint8_t stencilBits = 0;  // the masks that act on it, filled in by the pass
    bool isMask = false;      // writes the stencil, draws no colour
    float alphaCutoff = 0.2f;
    bool clipped = false;  // a clip rectangle in target pixels (interface masks)
    Rect clipRect;
    std::string text;  // the text a label draws, for the draw record
};

// Collects the frame's items for one camera. Renderers open an item and add its vertices and
// triangles (indices counted from the item's first vertex).
class DrawList {
  public:
    DrawItem& Begin(const Renderer& renderer, const Material& material, const Texture* texture,
                    Vec3 sortPoint);
    uint32_t AddVertex(Vec2 position, Vec2 uv, uint32_t color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Corners in order lower-left, lower-right, upper-right, upper-left.
    void AddQuad(const Vec2 corners[4], const Vec2 uvs[4], uint32_t color);
    const Camera& GetCamera() const { return *camera_; }
    // Whether the camera's view reaches these bounds (edges touching count).
    bool Sees(const Bounds& bounds) const;

    void Reset(const Camera* camera, Vec3 sortAxis, Rect view, uint64_t frame);
    std::vector<DrawItem>& Items() { return items_; }
    const std::vector<DrawItem>& Items() const { return items_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }

  private:
    const Camera* camera_ = nullptr;
    Vec3 sortAxis_{0, 0, 1};
    Rect view_;
    uint64_t frame_ = 0;
    uint32_t itemInRenderer_ = 0;
    const Renderer* lastRenderer_ = nullptr;
    std::vector<DrawItem> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
};

class Renderer : public Behaviour {
    ENG_BEHAVIOUR(Renderer)
  public:
    Renderer();
    ~Renderer() override;

    void SetSortingLayer(std::string_view name);
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    int SortingLayerIndex() const;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    // The material many renderers may share; a change shows on all of them.
    const std::shared_ptr<Material>& SharedMaterial() const { return shared_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of its material, made from the shared one on first use.
    Material& GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material);
    bool HasOwnMaterial() const { return own_ != nullptr; }
    // What it draws with: its own copy, else the shared material, else the default.
    const Material& DrawMaterial() const;

    virtual Bounds GetBounds() const = 0;
    // Whether any camera drew it in the last frame.
    bool IsVisible() const { return visibleFrame_ + 1 >= currentFrame_ && visibleFrame_ != 0; }

    // Hands this renderer's items for one camera to the draw list.
    virtual void Draw(DrawList& list) const = 0;
    // Renderers that test list.Sees() inside Draw, where their transform is at hand anyway.
    virtual bool CullsItself() const { return false; }
    uint64_t Serial() const { return serial_; }
    void MarkDrawn(uint64_t frame) const { visibleFrame_ = frame; }
    static void SetCurrentFrame(uint64_t frame) { currentFrame_ = frame; }

    void OnEnable() final;
    void OnDisable() final;

  protected:
    // Hooks for subclasses in place of OnEnable / OnDisable.
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

  private:
    void Unregister();
    std::string sortingLayerName_ = "Default";
    mutable int sortingLayer_;
    mutable uint32_t layerVersion_;
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> own_;
    uint64_t serial_;
    bool registered_ = false;
    size_t registryIndex_ = 0;
    mutable uint64_t visibleFrame_ = 0;
    static inline uint64_t currentFrame_ = 0;
};

// Renderers enabled on active objects, for the frame's collection.
const std::vector<Renderer*>& EnabledRenderers();

}  // namespace eng
