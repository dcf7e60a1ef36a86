/*
 * Answers questions about a loaded tile map: typed property values, what a cell holds, where cells
 * and pixels lie in the world, and which boxes cover a layer's filled cells. Layers keep raw ids
 * in a flat array over an inclusive cell rectangle. Lookups by layer name and cell read that
 * array, strip the flip bits and go through the tileset that owns the id to the tile's details.
 * The grid conversions share cellSize, cellCentred and originCell, so these must be set before
 * positions are converted. Missing names and cells outside a layer give null, zero or empty
 * results.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>

namespace eng {

// ---------------------------------------------------------------- properties

std::string TileProperties::GetString(std::string_view name, std::string fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    // std::to_string writes six decimals, so 0.5 comes back as "0.500000".
    if (auto* f = std::get_if<float>(&it->second)) return std::to_string(*f);
    return std::get<bool>(it->second) ? "true" : "false";
}

int TileProperties::GetInt(std::string_view name, int fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    if (auto* f = std::get_if<float>(&it->second))  // a float outside int's range gives the fallback
        return *f > -2147483648.0f && *f < 2147483648.0f ? static_cast<int>(*f) : fallback;
    if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return fallback;
}

float TileProperties::GetFloat(std::string_view name, float fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

// An int counts as true when it is not zero, but a float or a text, even "true", gives the
// fallback.
bool TileProperties::GetBool(std::string_view name, bool fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    if (auto* i = std::get_if<int>(&it->second)) return *i != 0;
    return fallback;
}

// ---------------------------------------------------------------- tilesets and layers

const TileInfo* Tileset::Tile(int id) const {
    auto it = tiles.find(id);
    return it == tiles.end() ? nullptr : &it->second;
}

// Discards earlier contents and fixes the area that Put and RawAt index by, so it has to run
// before the first Put. Both corners of `bounds` are included.
void TileLayer::Reset(CellRect bounds) {
    bounds_ = bounds;
    cells_.assign(static_cast<size_t>(bounds.Width()) * static_cast<size_t>(bounds.Height()), 0);
}

void TileLayer::Put(Cell c, uint32_t raw) {
    if (c.i < bounds_.min.i || c.i > bounds_.max.i || c.j < bounds_.min.j || c.j > bounds_.max.j) return;
    // Rows start at the lowest j. With bounds (-2, -1) to (3, 4) the width is 6, so cell (0, 1)
    // lands at (1 + 1) * 6 + (0 + 2) = 14.
    cells_[static_cast<size_t>(c.j - bounds_.min.j) * static_cast<size_t>(bounds_.Width()) +
           static_cast<size_t>(c.i - bounds_.min.i)] = raw;
}

uint32_t TileLayer::RawAt(Cell c) const {
    // The empty test is needed because default bounds already include cell (0, 0) while no storage
    // exists.
    if (cells_.empty() || c.i < bounds_.min.i || c.i > bounds_.max.i || c.j < bounds_.min.j ||
        c.j > bounds_.max.j)
        return 0;
    return cells_[static_cast<size_t>(c.j - bounds_.min.j) * static_cast<size_t>(bounds_.Width()) +
                  static_cast<size_t>(c.i - bounds_.min.i)];
}

size_t TileLayer::TileCount() const {
    return static_cast<size_t>(
        std::count_if(cells_.begin(), cells_.end(), [](uint32_t v) { return (v & kGidMask) != 0; }));
}

// Sweeps the rows upwards, with `open` holding the boxes that reach the previous row. If rows 0
// and 1 fill columns 0 to 2 and row 2 fills 0 to 1, the result is (0, 0)-(2, 1) and (0, 2)-(1, 2).
std::vector<CellRect> TileLayer::MergedBoxes(const std::function<bool(uint32_t)>& solid) const {
    std::vector<CellRect> done, open;
    if (cells_.empty()) return done;
    for (int j = bounds_.min.j; j <= bounds_.max.j; ++j) {
        std::vector<CellRect> next;
        for (int i = bounds_.min.i; i <= bounds_.max.i;) {
            auto filled = [&](int x) {
                uint32_t gid = GidAt({x, j});
                return gid != 0 && (!solid || solid(gid));
            };
            if (!filled(i)) {
                ++i;
                continue;
            }
            int start = i;
            while (i + 1 <= bounds_.max.i && filled(i + 1)) ++i;
            CellRect run{{start, j}, {i, j}};
            // A box grows only when the run has exactly its left and right ends; otherwise the
            // union would not be a rectangle.
            auto match = std::find_if(open.begin(), open.end(), [&](const CellRect& r) {
                return r.min.i == run.min.i && r.max.i == run.max.i;
            });
            if (match != open.end()) {
                // The run takes over the lower edge of the box it extends, and that box leaves
                // `open` so it is not also reported as finished.
                run.min.j = match->min.j;
                open.erase(match);
            }
            next.push_back(run);
            ++i;
        }
        // Boxes still in `open` found no matching run in this row, so they can grow no further.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    // Boxes finish in an order that depends on their height; sorting by lowest row, then left
    // column, gives a predictable list.
    std::sort(done.begin(), done.end(), [](const CellRect& a, const CellRect& b) {
        return a.min.j != b.min.j ? a.min.j < b.min.j : a.min.i < b.min.i;
    });
    return done;
}

// ---------------------------------------------------------------- objects

Vec2 MapObject::Centre() const {
    if (shape == Shape::Point) return position;
    float rad = rotation * kDegToRad;
    // The anchor is the top-left corner (bottom-left for tile objects); rotation turns about it.
    Vec2 half = shape == Shape::Tile ? Vec2{size.x / 2, size.y / 2} : Vec2{size.x / 2, -size.y / 2};
    // Turns the offset from anchor to centre counter-clockwise. A 4 x 2 rectangle at (0, 0) has
    // the offset (2, -1); at 90 degrees its centre is (1, 2).
    return position + Vec2{half.x * std::cos(rad) - half.y * std::sin(rad),
                           half.x * std::sin(rad) + half.y * std::cos(rad)};
}

const MapObject* ObjectLayer::Find(std::string_view objectName) const {
    for (const auto& o : objects)
        if (o.name == objectName) return &o;
    return nullptr;
}

// ---------------------------------------------------------------- the map

Cell TileMap::WorldToCell(Vec2 world) const {
    // A centred cell reaches half a cell to each side of its position, hence the shift before
    // rounding. floor keeps negative positions right where a cast would round towards zero: with 1
    // x 0.5 cells, (0.6, -0.3) gives floor(1.1) = 1 and floor(-0.1) = -1.
    float a = cellCentred ? 0.5f : 0.0f;
    return {static_cast<int>(std::floor(world.x / cellSize.x + a)),
            static_cast<int>(std::floor(world.y / cellSize.y + a))};
}

Vec2 TileMap::CellToWorld(Cell c) const {
    float a = cellCentred ? 0.5f : 0.0f;
    return {(static_cast<float>(c.i) + 0.5f - a) * cellSize.x,
            (static_cast<float>(c.j) + 0.5f - a) * cellSize.y};
}

WorldRect TileMap::CellBounds(Cell c) const {
    return CellRectBounds({c, c});
}

WorldRect TileMap::CellRectBounds(const CellRect& r) const {
    float a = cellCentred ? 0.5f : 0.0f;
    // The last cell is part of the rectangle, so the far edge lies one cell beyond its index.
    return {{(static_cast<float>(r.min.i) - a) * cellSize.x, (static_cast<float>(r.min.j) - a) * cellSize.y},
            {(static_cast<float>(r.max.i) + 1 - a) * cellSize.x,
             (static_cast<float>(r.max.j) + 1 - a) * cellSize.y}};
}

Vec2 TileMap::PixelToWorld(Vec2 pixel) const {
    float a = cellCentred ? 0.5f : 0.0f;
    float tw = tileWidth > 0 ? static_cast<float>(tileWidth) : 1,
          th = tileHeight > 0 ? static_cast<float>(tileHeight) : 1;
    // Pixel (0, 0) is the top-left corner of the origin cell, and the 1 in the y term puts it on
    // that cell's upper edge. With centred 1 x 0.5 cells, 32 x 16 tiles and origin (0, 0), pixel
    // (16, 8) gives (0, 0), the cell's centre.
    return {(pixel.x / tw - a + static_cast<float>(originCell.i)) * cellSize.x,
            (1 - a - pixel.y / th + static_cast<float>(originCell.j)) * cellSize.y};
}

const TileLayer* TileMap::FindTileLayer(std::string_view name) const {
    for (const auto& l : tileLayers)
        if (l.name == name) return &l;
    return nullptr;
}

const ObjectLayer* TileMap::FindObjectLayer(std::string_view name) const {
    for (const auto& l : objectLayers)
        if (l.name == name) return &l;
    return nullptr;
}

const Tileset* TileMap::TilesetFor(uint32_t gid) const {
    gid &= TileLayer::kGidMask;
    const Tileset* best = nullptr;
    // The owner is the tileset with the highest firstGid not above the id, whatever order the list
    // has. With firstGid 1 and 101, id 150 belongs to the second, as its local tile 49.
    for (const auto& ts : tilesets)
        if (gid >= ts.firstGid && (!best || ts.firstGid > best->firstGid)) best = &ts;
    return best;
}

// Null means either that no tileset owns the id or that the tileset stores no details for the
// tile, so it does not prove the cell is empty.
const TileInfo* TileMap::TileFor(uint32_t gid) const {
    const Tileset* ts = TilesetFor(gid);
    return ts ? ts->Tile(static_cast<int>((gid & TileLayer::kGidMask) - ts->firstGid)) : nullptr;
}

bool TileMap::HasTile(std::string_view layer, Cell c) const {
    const TileLayer* l = FindTileLayer(layer);
    return l && l->HasTile(c);
}

const TileInfo* TileMap::TileAt(std::string_view layer, Cell c) const {
    const TileLayer* l = FindTileLayer(layer);
    uint32_t gid = l ? l->GidAt(c) : 0;
    return gid ? TileFor(gid) : nullptr;
}

// The view points into the map's own tile data and must not outlive it.
std::string_view TileMap::TileNameAt(std::string_view layer, Cell c) const {
    const TileInfo* t = TileAt(layer, c);
    return t ? std::string_view(t->name) : std::string_view();
}

std::vector<WorldRect> TileMap::SolidBoxes(std::string_view layer) const {
    std::vector<WorldRect> out;
    if (const TileLayer* l = FindTileLayer(layer))
        for (const CellRect& r : l->MergedBoxes()) out.push_back(CellRectBounds(r));
    return out;
}

}  // namespace eng
