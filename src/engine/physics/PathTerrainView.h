#pragma once
// Draws a TerrainPath: its fill and edge meshes through two mesh renderers on child objects ("Fill"
// and "Edge"), textured from the terrain material's fill and edge textures (asset paths under
// assets/, repeating), and rebuilt whenever the path is built again.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

class MeshRenderer;

class PathTerrainView : public Behaviour {
    ENG_BEHAVIOUR(PathTerrainView)
  public:
    int sortingOrder = 0;  // the edge draws one above the fill

    MeshRenderer* Fill() const { return fill_; }
    MeshRenderer* Edge() const { return edge_; }
    // Takes the path's latest meshes now (LateUpdate does it when they change).
    void Refresh();

    void Start() override;
    void LateUpdate() override;

  private:
    MeshRenderer* fill_ = nullptr;
    MeshRenderer* edge_ = nullptr;
    uint32_t seenBuild_ = 0;
};

}  // namespace eng
