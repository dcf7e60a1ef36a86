#pragma once
// Tile maps in the scene: a renderer that draws one tile layer from its tilesets' atlases (one batch
// per tileset), and a collider that turns a layer's filled cells into merged static boxes. Both read
// the map in the object's own space, so moving the object moves the map.
//
//   std::shared_ptr<const eng::TileMap> map = eng::TileMap::Load("Maps/Samples/Garden.tmj");
//   level->AddBehaviour<eng::TilemapRenderer>()->SetMap(map, "Ground");
//   level->AddBehaviour<eng::TilemapCollider>()->SetMap(map, "Ground");
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TileMap.h"

namespace eng {

class BoxCollider2D;
class Texture;

class TilemapRenderer : public Renderer {
    ENG_BEHAVIOUR(TilemapRenderer)
  public:
    Color color = Color::White();  // multiplies the tiles (and the layer's opacity)

    void SetMap(std::shared_ptr<const TileMap> map, std::string layer);
    const TileMap* Map() const { return map_.get(); }
    const std::string& LayerName() const { return layerName_; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) const override;
    bool CullsItself() const override { return true; }

  private:
    const TileLayer* Layer() const;
    const Texture* AtlasOf(size_t tileset) const;

    std::shared_ptr<const TileMap> map_;
    std::string layerName_;
    mutable std::vector<std::shared_ptr<Texture>> atlases_;
    mutable std::vector<bool> reported_;
};

class TilemapCollider : public Behaviour {
    ENG_BEHAVIOUR(TilemapCollider)
  public:
    // Only tiles with this bool property set count as solid; every tile when empty.
    std::string solidProperty;

    void SetMap(std::shared_ptr<const TileMap> map, std::string layer);
    void SetMaterial(const PhysicsMaterial2D& material);
    // Builds the boxes again (after changing `solidProperty`).
    void Rebuild();
    const std::vector<BoxCollider2D*>& Boxes() const { return boxes_; }
    // The merged boxes in the object's own space.
    const std::vector<WorldRect>& Rects() const { return rects_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Clear();
    void SetBoxesEnabled(bool on);

    std::shared_ptr<const TileMap> map_;
    std::string layerName_;
    std::vector<BoxCollider2D*> boxes_;
    std::vector<WorldRect> rects_;
    bool hasMaterial_ = false;
    PhysicsMaterial2D material_;
    bool started_ = false;
};

}  // namespace eng
