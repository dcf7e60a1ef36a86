// The map's coordinate spaces and the fog it clears around the duck.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Round.h"
#include "engine/render/Camera.h"
#include "overworld/OverworldVavo.h"
#include "overworld/map/MapCover.h"
#include "overworld/map/MapNew.h"
#include "profile/SaveData.h"

namespace {
// What the static conversions use before the map stands (tests, other scenes).
const eng::Rect kDefaultWorldRect = eng::Rect::FromCenter({0, 80}, {255, 180});

const eng::Rect& WorldRect() {
    const MapNew* map = MapNew::instance.Get();
    return map ? map->worldRect : kDefaultWorldRect;
}

eng::Vec2 Normalised(const eng::Rect& rect, eng::Vec2 w) {
    return {eng::InverseLerp(rect.xMin(), rect.xMax(), w.x), eng::InverseLerp(rect.yMin(), rect.yMax(), w.y)};
}

// The right and top edges belong to the last column and row, not to a 51st.
eng::Vec2 CellOf(const eng::Rect& rect, eng::Vec2 w) {
    const eng::Vec2 n = Normalised(rect, w);
    const float last = MapNew::kColumns - 1;
    return {std::min(std::floor(MapNew::kColumns * n.x), last),
            std::min(std::floor(MapNew::kColumns * n.y), last)};
}

int IdOf(eng::Vec2 cell) {
    return static_cast<int>(cell.x) + MapNew::kColumns * static_cast<int>(cell.y);
}

std::vector<int>& Cells() {
    auto& cells = SaveData::currentSaveProfile.clearedMapPixels;
    // A profile is brought to 2500 cells when it loads; this only guards a profile set up by hand.
    if (cells.size() != static_cast<size_t>(MapNew::kCells)) {
        eng::Log::Warning(eng::LogText("Map: expected ", MapNew::kCells, " fog cells in the profile, found ",
                                       cells.size(), "; the grid is resized and what it held is kept"));
        cells.resize(MapNew::kCells, 0);
    }
    return cells;
}
}  // namespace

eng::Vec2 MapNew::WorldToMapPosition(eng::Vec2 w) const {
    return eng::Vec2{wScaleX * w.x, wScaleY * w.y} + wOffset;
}

eng::Vec2 MapNew::MapToWorldPosition(eng::Vec2 m) const {
    const eng::Vec2 d = m - wOffset;
    return {d.x / wScaleX, d.y / wScaleY};
}

eng::Vec3 MapNew::WorldToNormalisedPoint(eng::Vec3 w) {
    return eng::Vec3(Normalised(WorldRect(), w.xy()), 0);
}

eng::Vec3 MapNew::WorldToMapPoint(eng::Vec3 w) {
    const eng::Vec3 n = WorldToNormalisedPoint(w);
    return {eng::Lerp(-4.4f, 4.4f, n.x), eng::Lerp(-4.4f, 4.4f, n.y), 0};
}

int MapNew::MapPositionToPixelID(eng::Vec3 m) {
    const MapNew* map = instance.Get();
    if (map) return map->WorldPointToPixelID(eng::Vec3(map->MapToWorldPosition(m.xy()), 0));
    // The scene's own constants, for a lookup before the map stands.
    return IdOf(CellOf(kDefaultWorldRect, {m.x / kScaleX, (m.y - kOffsetY) / kScaleY}));
}

eng::Vec2 MapNew::WorldToPixelPoint(eng::Vec3 w) const {
    return CellOf(worldRect, w.xy());
}

int MapNew::WorldPointToPixelID(eng::Vec3 w) const {
    return IdOf(WorldToPixelPoint(w));
}

float MapNew::ZoomFactor() const {
    const eng::Camera* camera = minimapCamera.Get();
    const float size = camera ? camera->orthographicSize : kSmallCamera;
    return 1 + (size - kSmallCamera) * scale2;
}

eng::Vec2 MapNew::IconOffset(eng::Vec2 mapPosition) const {
    const eng::Object* camera = minimapCamera.Get() ? &minimapCamera.Get()->GetObject() : nullptr;
    const eng::Vec2 at = camera ? camera->LocalPosition().xy() : eng::Vec2{};
    return (mapPosition - at) * (scale * ZoomFactor());
}

void MapNew::UpdateClearedPixels() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec3 at = duck->GetObject().Position();
    // The rooms and the Nest lie below the map: standing there uncovers nothing.
    if (!worldRect.Contains(at.xy())) return;
    const eng::Vec2 cell = WorldToPixelPoint(at);
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    const int id = x + kColumns * y;
    pixelUpdated = false;
    // Neighbours beyond the grid's edges are skipped, never wrapped into the next row.
    if (x > 0) ClearPixel(id - 1);
    ClearPixel(id);
    if (x < kColumns - 1) ClearPixel(id + 1);
    if (y > 0) ClearPixel(id - kColumns);
    if (y < kColumns - 1) ClearPixel(id + kColumns);
    if (pixelUpdated)
        if (MapCover* cover = MapCover::instance.Get()) cover->UpdateMap();
}

void MapNew::ClearPixel(int pixelId) {
    std::vector<int>& cells = Cells();
    if (pixelId < 0 || pixelId >= static_cast<int>(cells.size())) return;
    if (cells[static_cast<size_t>(pixelId)] != 0) return;
    cells[static_cast<size_t>(pixelId)] = 1;
    pixelUpdated = true;
}
