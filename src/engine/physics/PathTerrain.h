#pragma once
// Path terrain: ground shaped by an ordered list of points in the object's own space. A full build
// makes a fill mesh (the area inside the path, or below an open path) and an edge mesh (a strip
// along the path), as plain vertex and index data for the renderer, and a polygon collider of the
// fill's outline on the same object.
//
// Two point orders exist: the older terrain lists its points from the left joint to the right one,
// the newer from the right joint to the left. A closed path uses its first point as both joints.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class PolygonCollider2D;

struct TerrainVertex {
    Vec2 position;  // object space
    Vec2 uv;
};

struct TerrainMesh {
    std::vector<TerrainVertex> vertices;
    std::vector<uint32_t> indices;  // triangles, counter-clockwise
    bool Empty() const { return indices.empty(); }
};

// How the terrain looks; the renderer loads the textures by name.
struct TerrainMaterial {
    std::string fillTexture;
    std::string edgeTexture;
    float fillTiling = 0.25f;  // fill texture repeats per unit
    float edgeWidth = 0.5f;
    float edgeInset = 0.5f;       // share of the edge strip that lies over the fill
    float edgeTileLength = 2.0f;  // units per edge texture repeat
    float edgeMaxSlope = 180.0f;  // degrees from straight up beyond which a segment gets no edge
};

enum class PathOrder { LeftToRight, RightToLeft };
enum class TerrainColliderKind { Polygon, None };

class TerrainPath final : public Behaviour {
    ENG_BEHAVIOUR(TerrainPath)
  public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    bool Closed() const { return closed_; }
    void SetClosed(bool closed) { closed_ = closed; }
    PathOrder Order() const { return order_; }
    void SetOrder(PathOrder order) { order_ = order; }

    Vec2 FirstPoint() const { return points_.empty() ? Vec2{} : points_.front(); }
    Vec2 LastPoint() const { return points_.empty() ? Vec2{} : points_.back(); }
    Vec2 LeftJoint() const;
    Vec2 RightJoint() const;
    std::vector<Vec2> WorldPoints() const;

    // How far the fill of an open path reaches below its lowest point.
    float FillDepth() const { return fillDepth_; }
    void SetFillDepth(float depth);
    const TerrainMaterial& Material() const { return material_; }
    void SetMaterial(TerrainMaterial material) { material_ = std::move(material); }
    TerrainColliderKind ColliderKind() const { return colliderKind_; }
    void SetColliderKind(TerrainColliderKind kind) { colliderKind_ = kind; }
    void SetPhysicsMaterial(const PhysicsMaterial2D& material);
    bool BuildOnStart() const { return buildOnStart_; }
    void SetBuildOnStart(bool build) { buildOnStart_ = build; }

    // The fill's outline in object space (the path closed off below when open).
    std::vector<Vec2> Outline() const;
    void Build();
    void RebuildCollider();
    const TerrainMesh& FillMesh() const { return fill_; }
    const TerrainMesh& EdgeMesh() const { return edge_; }
    // Goes up with every build, so a renderer knows when to upload the meshes again.
    uint32_t BuildCount() const { return builds_; }
    PolygonCollider2D* Collider() const;

    void Start() override;

  private:
    void BuildFill(const std::vector<Vec2>& outline);
    void BuildEdge(bool outlineCounterClockwise);

    std::vector<Vec2> points_;
    bool closed_ = false;
    PathOrder order_ = PathOrder::RightToLeft;
    float fillDepth_ = 5.0f;
    TerrainMaterial material_;
    TerrainColliderKind colliderKind_ = TerrainColliderKind::Polygon;
    bool hasPhysicsMaterial_ = false;
    PhysicsMaterial2D physicsMaterial_;
    bool buildOnStart_ = true;
    TerrainMesh fill_, edge_;
    uint32_t builds_ = 0;
};

}  // namespace eng
