/*
 * Turns a sprite, its draw mode and its object's transform into quads in a DrawList.
 * SpriteRenderer::Draw culls by bounds, opens one draw item, then adds quads in local units that
 * Quad moves into the world: one for a simple sprite, up to nine for a sliced one, a grid for a
 * tiled one. SpriteMask::Draw adds a single quad flagged as a mask, and Affects decides by sort
 * key which renderers that mask acts on. Both share the helpers for texture coordinates and world
 * bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
namespace {
constexpr int kMaxTiles = 1024;

struct SpriteUV {
    float u0, v0, u1, v1;
};
// The sprite's pixel rectangle as fractions of its texture: x 32 and width 16 on a texture 64 wide
// give u 0.5 to 0.75. The size of 1 used without a texture avoids a null read and a division by
// zero.
SpriteUV UVOf(const Sprite& s) {
    float tw = s.texture ? float(s.texture->Width()) : 1.0f,
          th = s.texture ? float(s.texture->Height()) : 1.0f;
    return {s.rect.x / tw, s.rect.y / th, (s.rect.x + s.rect.width) / tw, (s.rect.y + s.rect.height) / th};
}

// Takes in all four corners because under rotation any of them can be the outermost. Growing from
// the first corner, not from an empty box, keeps the world origin out of the result.
Bounds BoundsOf(const Affine& m, const Rect& local) {
    Vec2 lo = local.Min(), hi = local.Max();
    Vec3 p0 = m.Apply({lo.x, lo.y, 0});
    Bounds b{p0, {}};
    b.Encapsulate(m.Apply({hi.x, lo.y, 0}));
    b.Encapsulate(m.Apply({hi.x, hi.y, 0}));
    b.Encapsulate(m.Apply({lo.x, hi.y, 0}));
    return b;
}

// Positions and texture coordinates must list the corners in the same order: lower-left,
// lower-right, upper-right, upper-left.
void Quad(DrawList& list, const Affine& m, float x0, float y0, float x1, float y1, float u0, float v0,
          float u1, float v1, uint32_t color) {
    Vec2 p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (Vec2& c : p) {
        Vec3 w = m.Apply({c.x, c.y, 0});
        c = {w.x, w.y};
    }
    Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    list.AddQuad(p, uv, color);
}

// Three spans across one axis: border, stretched middle, border; borders shrink when they do not fit.
void Spans(float start, float length, float b0, float b1, float out[4]) {
    float total = b0 + b1;
    // With borders 1 and 3 and a length of 1, k is 0.25 and the cuts fall at 0, 0.25, 0.25 and 1,
    // so the middle span is empty.
    float k = total > std::fabs(length) && total > 0 ? std::fabs(length) / total : 1.0f;
    // A negative length runs the spans backwards: start 0, length -10 and borders 2 and 3 give 0,
    // -2, -7, -10.
    float dir = length < 0 ? -1.0f : 1.0f;
    out[0] = start;
    out[1] = start + dir * b0 * k;
    out[2] = start + length - dir * b1 * k;
    out[3] = start + length;
}
}  // namespace

Vec2 SpriteRenderer::DrawnSize() const {
    // One non-zero component is enough for `size` to be taken whole: {3, 0} gives a height of 0,
    // not the sprite's own height.
    if (drawMode != SpriteDrawMode::Simple && (size.x != 0 || size.y != 0)) return size;
    return sprite ? sprite->Size() : Vec2{0, 0};
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    if (drawMode == SpriteDrawMode::Simple) return sprite->LocalRect();
    Vec2 s = DrawnSize();
    // The pivot is a fraction of the size, so a pivot of 0.5, 0.5 and a size of 4 by 2 give a
    // rectangle from (-2, -1) to (2, 1).
    return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

Bounds SpriteRenderer::GetBounds() const {
    if (!sprite) return {GetObject().Position(), {}};
    return BoundsOf(GetObject().LocalToWorld(), LocalRect());
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite || !sprite->texture) return;
    Affine m = GetObject().LocalToWorld();
    Rect r = LocalRect();
    if (!list.Sees(BoundsOf(m, r))) return;
    // Flipping mirrors about the pivot, as a negative scale would.
    if (flipX) m.a = -m.a, m.b = -m.b;
    if (flipY) m.c = -m.c, m.d = -m.d;
    const Material& material = DrawMaterial();
    // The item is opened before any Quad call, since Quad is handed only the list and not the item
    // its vertices belong to.
    DrawItem& item = list.Begin(*this, material, sprite->texture.get(), {m.tx, m.ty, m.tz});
    item.sprite = sprite.get();
    item.color = color;
    uint32_t c = PackedColor(color);
    SpriteUV uv = UVOf(*sprite);

    if (drawMode == SpriteDrawMode::Simple) {
        Quad(list, m, r.x, r.y, r.x + r.width, r.y + r.height, uv.u0, uv.v0, uv.u1, uv.v1, c);
    } else if (drawMode == SpriteDrawMode::Sliced) {
        float ppu = sprite->pixelsPerUnit;
        float tw = float(sprite->texture->Width()), th = float(sprite->texture->Height());
        float xs[4], ys[4];
        // Border x, y, z, w are left, bottom, right and top in texture pixels. Dividing by pixels
        // per unit gives local lengths, dividing by the texture size gives texture coordinates: 8
        // pixels at 100 per unit on a 64-wide texture are 0.08 units and 0.125 of u. When Spans
        // shrinks the borders the texture coordinates stay, so the whole border image is squeezed
        // in.
        Spans(r.x, r.width, sprite->border.x / ppu, sprite->border.z / ppu, xs);
        Spans(r.y, r.height, sprite->border.y / ppu, sprite->border.w / ppu, ys);
        float us[4] = {uv.u0, uv.u0 + sprite->border.x / tw, uv.u1 - sprite->border.z / tw, uv.u1};
        float vs[4] = {uv.v0, uv.v0 + sprite->border.y / th, uv.v1 - sprite->border.w / th, uv.v1};
        // Spans of no width or height are skipped, so a sprite with no border adds just its middle
        // quad.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i] != xs[i + 1] && ys[j] != ys[j + 1])
                    Quad(list, m, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], c);
    } else {
        Vec2 tile = sprite->Size();
        // Guards the divisions below. The item already begun then holds no quads, and BuildBatches
        // passes over items without indices.
        if (tile.x <= 0 || tile.y <= 0) return;
        // The small subtraction keeps rounding error from adding a sliver of a tile: 3.00001 tiles
        // count as 3, while 2.5 still become 3.
        int nx = static_cast<int>(std::ceil(std::fabs(r.width) / tile.x - 1e-4f));
        int ny = static_cast<int>(std::ceil(std::fabs(r.height) / tile.y - 1e-4f));
        if (nx * ny > kMaxTiles) {
            Log::Warning(LogText("Tiled sprite on \"", GetObject().name, "\" needs ", nx * ny,
                                 " tiles; drawing ", kMaxTiles));
            ny = std::max(1, kMaxTiles / std::max(1, nx));
        }
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                float x0 = r.x + i * tile.x, y0 = r.y + j * tile.y;
                // The last column and row are cut to what is left, in position and texture alike:
                // in a width of 2.5 tiles the third has fx 0.5 and shows the left half of the
                // image.
                float fx = std::min(1.0f, (r.x + r.width - x0) / tile.x);
                float fy = std::min(1.0f, (r.y + r.height - y0) / tile.y);
                Quad(list, m, x0, y0, x0 + fx * tile.x, y0 + fy * tile.y, uv.u0, uv.v0,
                     uv.u0 + (uv.u1 - uv.u0) * fx, uv.v0 + (uv.v1 - uv.v0) * fy, c);
            }
    }
}

void SpriteMask::SetFrontSortingLayer(std::string_view name) {
    // An unknown name is kept all the same; Affects looks it up on each call and uses the Default
    // layer while it is not found.
    frontLayer_ = std::string(name);
    if (SortingLayers::IndexOf(name) < 0)
        Log::Warning(LogText("No sorting layer named \"", name, "\" for a mask's front"));
}

void SpriteMask::SetBackSortingLayer(std::string_view name) {
    backLayer_ = std::string(name);
    if (SortingLayers::IndexOf(name) < 0)
        Log::Warning(LogText("No sorting layer named \"", name, "\" for a mask's back"));
}

// The range leaves out its back end and includes its front end. With both ends on one layer, back
// order 0 and front order 5, orders 1 to 5 are affected, 0 and 6 are not; equal ends affect
// nothing.
bool SpriteMask::Affects(const SortKey& key) const {
    if (!isCustomRangeActive) return true;
    int def = std::max(0, SortingLayers::IndexOf("Default"));
    int front = SortingLayers::IndexOf(frontLayer_), back = SortingLayers::IndexOf(backLayer_);
    if (front < 0) front = def;
    if (back < 0) back = def;
    auto after = [&](int layer, int order) {
        return key.layer > layer || (key.layer == layer && key.order > order);
    };
    return after(back, backSortingOrder) && !after(front, frontSortingOrder);
}

Bounds SpriteMask::GetBounds() const {
    if (!sprite) return {GetObject().Position(), {}};
    return BoundsOf(GetObject().LocalToWorld(), sprite->LocalRect());
}

void SpriteMask::Draw(DrawList& list) const {
    if (!sprite || !sprite->texture) return;
    Affine m = GetObject().LocalToWorld();
    DrawItem& item = list.Begin(*this, DrawMaterial(), sprite->texture.get(), {m.tx, m.ty, m.tz});
    item.sprite = sprite.get();
    item.isMask = true;
    item.alphaCutoff = alphaCutoff;
    // The mask's own quad is drawn without regard to other masks.
    item.maskInteraction = MaskInteraction::None;
    Rect r = sprite->LocalRect();
    SpriteUV uv = UVOf(*sprite);
    Quad(list, m, r.x, r.y, r.x + r.width, r.y + r.height, uv.u0, uv.v0, uv.u1, uv.v1, 0xFFFFFFFFu);
}

ENG_REGISTER(SpriteRenderer, Renderer, [](TypeBuilder<SpriteRenderer>& t) {
    t.Field("flipX", &SpriteRenderer::flipX).Field("flipY", &SpriteRenderer::flipY);
})
ENG_REGISTER(SpriteMask, Renderer, [](TypeBuilder<SpriteMask>& t) {
    t.Field("alphaCutoff", &SpriteMask::alphaCutoff)
        .Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive)
        .Field("frontSortingOrder", &SpriteMask::frontSortingOrder)
        .Field("backSortingOrder", &SpriteMask::backSortingOrder);
})

}  // namespace eng
