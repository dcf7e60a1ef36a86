/*
 * Turns one tile layer into BoxCollider2D behaviours on its own object, one for each merged
 * rectangle of cells. SetMap only stores the map until Start has run; after that it rebuilds at
 * once. Material and enabled state are passed on to existing boxes, and Rebuild gives them to new
 * ones.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "engine/tilemap/TileMapBehaviours.h"

namespace eng {

void TilemapCollider::SetMap(std::shared_ptr<const TileMap> map, std::string layer) {
    map_ = std::move(map);
    layerName_ = std::move(layer);
    if (started_) Rebuild();
}

void TilemapCollider::SetMaterial(const PhysicsMaterial2D& material) {
    hasMaterial_ = true;
    material_ = material;
    for (BoxCollider2D* b : boxes_) b->SetMaterial(material);
}

void TilemapCollider::Clear() {
    for (BoxCollider2D* b : boxes_) GetEngine().Destroy(b);
    boxes_.clear();
    rects_.clear();
}

void TilemapCollider::Rebuild() {
    // Runs before the checks, so a null map or a missing layer leaves no boxes from the previous
    // map.
    Clear();
    if (!map_) return;
    const TileLayer* layer = map_->FindTileLayer(layerName_);
    if (!layer) {
        Log::Error(LogText("TilemapCollider: the map has no tile layer \"", layerName_, "\"; no colliders"));
        return;
    }
    std::function<bool(uint32_t)> solid;
    // With no property named, solid stays an empty std::function, and MergedBoxes must accept
    // that.
    if (!solidProperty.empty())
        solid = [this](uint32_t gid) {
            const TileInfo* tile = map_->TileFor(gid);
            return tile && tile->properties.GetBool(solidProperty);
        };
    for (const CellRect& cells : layer->MergedBoxes(solid)) {
        WorldRect r = map_->CellRectBounds(cells);
        rects_.push_back(r);
        auto* box = GetObject().AddBehaviour<BoxCollider2D>();
        box->SetOffset(r.Centre());
        box->SetSize(r.Size());
        if (hasMaterial_) box->SetMaterial(material_);
        // SetMap can rebuild while this behaviour is disabled, so new boxes take its current
        // state.
        box->SetEnabled(Enabled());
        boxes_.push_back(box);
    }
}

void TilemapCollider::SetBoxesEnabled(bool on) {
    for (BoxCollider2D* b : boxes_) b->SetEnabled(on);
}

void TilemapCollider::Start() {
    started_ = true;
    Rebuild();
}

void TilemapCollider::OnEnable() {
    SetBoxesEnabled(true);
}

void TilemapCollider::OnDisable() {
    SetBoxesEnabled(false);
}

void TilemapCollider::OnDestroy() {
    // Removed on its own, it takes its boxes along; with its object they go anyway.
    if (!GetObject().IsDestroyed()) Clear();
    boxes_.clear();
}

ENG_REGISTER(TilemapCollider, void, nullptr)

}  // namespace eng
