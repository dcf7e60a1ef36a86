/*
 * Draws the visible cells of one tile layer as textured quads, grouped by tileset. SetMap picks
 * the map and layer and sizes the per-tileset atlas cache, which AtlasOf fills on first use. Draw
 * takes the camera's view into map space, clips it to the layer's bounds, then walks those cells
 * once per tileset. The raw cell value supplies both the tile id and the flip flags that
 * FlipCorners turns into a texture corner order.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/TileMapBehaviours.h"

namespace eng {
namespace {
// Corners lower-left, lower-right, upper-right, upper-left; Tiled flips the diagonal first, then
// across, then up and down.
void FlipCorners(uint32_t raw, int order[4]) {
    for (int k = 0; k < 4; ++k) order[k] = k;
    // The order of the three swaps matters. Diagonal alone gives {2, 1, 0, 3}; diagonal then
    // across gives {1, 2, 3, 0}, a quarter turn clockwise.
    if (raw & TileLayer::kFlipD) std::swap(order[0], order[2]);
    if (raw & TileLayer::kFlipH) std::swap(order[0], order[1]), std::swap(order[2], order[3]);
    if (raw & TileLayer::kFlipV) std::swap(order[0], order[3]), std::swap(order[1], order[2]);
}
}  // namespace

void TilemapRenderer::SetMap(std::shared_ptr<const TileMap> map, std::string layer) {
    map_ = std::move(map);
    layerName_ = std::move(layer);
    // Both lists run parallel to the map's tilesets. Resetting them here drops atlases of the old
    // map and lets problems in the new one be logged again.
    atlases_.assign(map_ ? map_->tilesets.size() : 0, nullptr);
    reported_.assign(atlases_.size(), false);
    if (map_ && !Layer())
        Log::Error(LogText("TilemapRenderer: the map has no tile layer \"", layerName_, "\""));
}

const TileLayer* TilemapRenderer::Layer() const {
    return map_ ? map_->FindTileLayer(layerName_) : nullptr;
}

// The index must be below the number of tilesets; it isn't checked. The test on columns and image
// size also protects Draw, which divides by all three. A tileset without a usable atlas is logged
// once per SetMap.
const Texture* TilemapRenderer::AtlasOf(size_t index) const {
    if (!atlases_[index]) {
        const Tileset& set = map_->tilesets[index];
        if (set.image.empty() || set.columns <= 0 || set.imageWidth <= 0 || set.imageHeight <= 0) {
            if (!reported_[index])
                Log::Error(LogText("TilemapRenderer: tileset \"", set.name,
                                   "\" is drawn from one atlas image; found none (collection tilesets "
                                   "are not drawn)"));
            reported_[index] = true;
            return nullptr;
        }
        atlases_[index] = Sprites::LoadTexture(set.image);
    }
    return atlases_[index].get();
}

Bounds TilemapRenderer::GetBounds() const {
    const TileLayer* layer = Layer();
    if (!layer || layer->Empty()) return {GetObject().Position(), {}};
    WorldRect r = map_->CellRectBounds(layer->Bounds());
    Affine m = GetObject().LocalToWorld();
    // All four corners are transformed, because under rotation any of them can be the outermost.
    Bounds b{m.Apply({r.min.x, r.min.y, 0}), {}};
    b.Encapsulate(m.Apply({r.max.x, r.min.y, 0}));
    b.Encapsulate(m.Apply({r.max.x, r.max.y, 0}));
    b.Encapsulate(m.Apply({r.min.x, r.max.y, 0}));
    return b;
}

void TilemapRenderer::Draw(DrawList& list) const {
    const TileLayer* layer = Layer();
    if (!layer || !layer->visible || layer->Empty() || !list.Sees(GetBounds())) return;
    Affine m = GetObject().LocalToWorld();

    // Only the cells the camera can see: its view taken into the map's space.
    Rect view = list.GetCamera().WorldView();
    Affine inv = m.Inverse();
    // Starting from opposite infinities makes the first corner set both limits.
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (Vec2 c : {Vec2{view.x, view.y}, Vec2{view.x + view.width, view.y},
                   Vec2{view.x + view.width, view.y + view.height}, Vec2{view.x, view.y + view.height}}) {
        Vec3 p = inv.Apply({c.x, c.y, 0});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    CellRect all = layer->Bounds();
    // The lowest point need not have the lowest cell index, so the code below takes the minimum
    // and maximum of both cells on each axis.
    Cell a = map_->WorldToCell(lo), b = map_->WorldToCell(hi);
    // Tiles taller or wider than a cell reach into the neighbours: look one cell further.
    CellRect cells{
        {std::max(all.min.i, std::min(a.i, b.i) - 1), std::max(all.min.j, std::min(a.j, b.j) - 1)},
        {std::min(all.max.i, std::max(a.i, b.i) + 1), std::min(all.max.j, std::max(a.j, b.j) + 1)}};
    if (cells.min.i > cells.max.i || cells.min.j > cells.max.j) return;

    Color tint = color;
    tint.a *= layer->opacity;
    uint32_t packed = PackedColor(tint);
    // Tilesets form the outer loop so that tiles sharing an atlas go into one draw item.
    for (size_t t = 0; t < map_->tilesets.size(); ++t) {
        const Tileset& set = map_->tilesets[t];
        // The range is half open: a first id of 1 with 64 tiles covers 1 to 64, and 65 falls to
        // another tileset. Empty cells hold 0 and match none, as first ids start at 1.
        uint32_t first = set.firstGid, last = set.firstGid + static_cast<uint32_t>(set.tileCount);
        bool opened = false;
        for (int j = cells.min.j; j <= cells.max.j; ++j)
            for (int i = cells.min.i; i <= cells.max.i; ++i) {
                uint32_t raw = layer->RawAt({i, j});
                uint32_t gid = raw & TileLayer::kGidMask;
                if (gid < first || gid >= last) continue;
                const Texture* atlas = AtlasOf(t);
                if (!atlas) break;
                // The item is begun at the first matching tile, so a tileset with nothing in view
                // adds no item.
                if (!opened) {
                    DrawItem& item = list.Begin(*this, DrawMaterial(), atlas, {m.tx, m.ty, m.tz});
                    item.color = tint;
                    opened = true;
                }
                int id = static_cast<int>(gid - first);
                // With margin 1, spacing 2, 16-pixel tiles and 8 columns, id 10 lies in column 2,
                // row 1, so px is 1 + 2 * 18 = 37 and py is 1 + 1 * 18 = 19.
                float px = float(set.margin + (id % set.columns) * (set.tileWidth + set.spacing));
                float py = float(set.margin + (id / set.columns) * (set.tileHeight + set.spacing));
                // A texel in from the edges: tiles rarely start on whole texels, and filtering must never
                // reach the next tile.
                float hu = 1.0f / std::max(1, atlas->Width()), hv = 1.0f / std::max(1, atlas->Height());
                float u0 = px / set.imageWidth + hu, u1 = (px + set.tileWidth) / set.imageWidth - hu;
                // Rows in the image count down from the top while v runs upwards, hence the 1
                // minus; v1 is the tile's top edge.
                float v1 = 1 - py / set.imageHeight - hv,
                      v0 = 1 - (py + set.tileHeight) / set.imageHeight + hv;
                const Vec2 base[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
                int order[4];
                FlipCorners(raw, order);
                Vec2 uvs[4];
                for (int k = 0; k < 4; ++k) uvs[k] = base[order[k]];

                // A tile sits on its cell's lower-left corner and keeps its size relative to the grid.
                WorldRect cell = map_->CellBounds({i, j});
                // A 32-pixel tile on a 16-pixel grid comes out two cells wide and reaches past its
                // own cell to the right.
                Vec2 size{cell.Size().x * set.tileWidth / std::max(1, map_->tileWidth),
                          cell.Size().y * set.tileHeight / std::max(1, map_->tileHeight)};
                const Vec2 local[4] = {cell.min,
                                       {cell.min.x + size.x, cell.min.y},
                                       {cell.min.x + size.x, cell.min.y + size.y},
                                       {cell.min.x, cell.min.y + size.y}};
                Vec2 corners[4];
                for (int k = 0; k < 4; ++k) {
                    Vec3 w = m.Apply({local[k].x, local[k].y, 0});
                    corners[k] = {w.x, w.y};
                }
                list.AddQuad(corners, uvs, packed);
            }
    }
}

ENG_REGISTER(TilemapRenderer, Renderer, nullptr)

}  // namespace eng
