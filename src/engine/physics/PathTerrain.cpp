/*
 * Turns a list of points into a fill mesh, an edge strip and a polygon collider. Build closes the
 * path into an outline, triangulates it, lays the strip along the points using the outline's
 * winding, and then has the collider rebuilt. Most setters only store a value that the next build
 * reads, while a physics material also goes straight to an existing collider.
 */
#include "engine/physics/PathTerrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/internal/Decompose.h"

namespace eng {

ENG_REGISTER(TerrainPath, void, [](TypeBuilder<TerrainPath>& t) {
    t.Field("closed", &TerrainPath::closed_)
        .Field("order", &TerrainPath::order_)
        .Field("fillDepth", &TerrainPath::fillDepth_)
        .Field("colliderKind", &TerrainPath::colliderKind_)
        .Field("buildOnStart", &TerrainPath::buildOnStart_)
        .Method("Build", &TerrainPath::Build)
        .Method("RebuildCollider", &TerrainPath::RebuildCollider);
})

void TerrainPath::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
}

void TerrainPath::SetFillDepth(float depth) {
    fillDepth_ = std::max(0.0f, depth);
}

Vec2 TerrainPath::LeftJoint() const {
    if (closed_) return FirstPoint();
    return order_ == PathOrder::LeftToRight ? FirstPoint() : LastPoint();
}

Vec2 TerrainPath::RightJoint() const {
    if (closed_) return FirstPoint();
    return order_ == PathOrder::LeftToRight ? LastPoint() : FirstPoint();
}

std::vector<Vec2> TerrainPath::WorldPoints() const {
    std::vector<Vec2> out;
    out.reserve(points_.size());
    Affine m = GetObject().LocalToWorld();
    for (Vec2 p : points_) out.push_back(m.Apply({p, 0}).xy());
    return out;
}

// An open path is closed below its last point first and then below its first, so the outline runs
// on without crossing over. For (0,2), (4,1) and a depth of 5, low is 1 - 5 = -4 and the added
// corners are (4,-4) and (0,-4).
std::vector<Vec2> TerrainPath::Outline() const {
    std::vector<Vec2> out = points_;
    if (closed_ || points_.size() < 2) return out;
    float low = points_.front().y;
    for (Vec2 p : points_) low = std::min(low, p.y);
    low -= fillDepth_;
    out.push_back({points_.back().x, low});
    out.push_back({points_.front().x, low});
    return out;
}

PolygonCollider2D* TerrainPath::Collider() const {
    return GetObject().Get<PolygonCollider2D>();
}

void TerrainPath::SetPhysicsMaterial(const PhysicsMaterial2D& material) {
    hasPhysicsMaterial_ = true;
    physicsMaterial_ = material;
    if (PolygonCollider2D* c = Collider()) c->SetMaterial(material);
}

void TerrainPath::Start() {
    // A path already built by hand before Start is not built again.
    if (buildOnStart_ && builds_ == 0) Build();
}

void TerrainPath::Build() {
    std::vector<Vec2> outline = Outline();
    // An open path of two points passes, as Outline makes four of them. On failure the meshes are
    // emptied but the build still counts, so a renderer drops the old picture.
    if (outline.size() < 3) {
        Log::Warning(LogText("\"", GetObject().name, "\": a terrain path needs at least ",
                             closed_ ? "3 points when closed" : "2 points", ", found ", points_.size()));
        fill_ = {};
        edge_ = {};
    } else {
        BuildFill(outline);
        BuildEdge(physics_detail::SignedArea2(outline) > 0);
    }
    ++builds_;
    RebuildCollider();
}

void TerrainPath::RebuildCollider() {
    PolygonCollider2D* c = Collider();
    if (colliderKind_ == TerrainColliderKind::None) {
        // The collider is switched off rather than removed, so a later change of kind can use it
        // again.
        if (c) c->SetEnabled(false);
        return;
    }
    if (!c) c = GetObject().AddBehaviour<PolygonCollider2D>();
    c->SetEnabled(true);
    if (hasPhysicsMaterial_) c->SetMaterial(physicsMaterial_);
    c->SetPoints(Outline());
}

void TerrainPath::BuildFill(const std::vector<Vec2>& outline) {
    fill_ = {};
    if (!physics_detail::Triangulate(outline, fill_.indices)) {
        Log::Warning(
            LogText("\"", GetObject().name, "\": the terrain outline crosses itself; no fill is drawn"));
        return;
    }
    // The indices refer to positions in the outline, so the vertices keep its order. Texture
    // coordinates follow object space: at a tiling of 0.25, the point (4,8) gets (1,2).
    for (Vec2 p : outline) fill_.vertices.push_back({p, p * material_.fillTiling});
}

void TerrainPath::BuildEdge(bool ccw) {
    edge_ = {};
    size_t n = points_.size();
    if (n < 2 || material_.edgeWidth <= 0) return;
    std::vector<Vec2> path = points_;
    // Repeating the first point gives the closing segment its own end vertices, where u can differ
    // from the 0 at the start.
    if (closed_) path.push_back(points_.front());
    size_t segments = path.size() - 1;
    // Outward normals: the fill lies to the left of a counter-clockwise outline's direction.
    std::vector<Vec2> normals(segments);
    for (size_t i = 0; i < segments; ++i) {
        Vec2 d = (path[i + 1] - path[i]).Normalized();
        // A counter-clockwise path running left has d = (-1,0), which gives the normal (0,1), up
        // and away from the fill.
        normals[i] = ccw ? Vec2{d.y, -d.x} : Vec2{-d.y, d.x};
    }
    float outside = material_.edgeWidth * (1 - material_.edgeInset);
    float inside = material_.edgeWidth * material_.edgeInset;
    float u = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        // A closed path wraps round to the neighbouring segment. An open end uses its single
        // normal twice, which cuts the strip off square.
        Vec2 a = i > 0 ? normals[i - 1] : (closed_ ? normals[segments - 1] : normals[0]);
        Vec2 b = i < segments ? normals[i] : (closed_ ? normals[0] : normals[segments - 1]);
        // Mitred corner, its length capped so sharp spikes stay tidy.
        Vec2 m = (a + b).Normalized();
        // Opposite normals, where the path doubles back, cancel out and leave no direction to use.
        if (m.SqrLength() == 0) m = b;
        // At a right angle cosHalf is about 0.71 and the offset grows about 1.41 times. The floor
        // of 0.5 limits it to twice the width.
        float cosHalf = std::max(0.5f, Vec2::Dot(m, b));
        m = m / cosHalf;
        if (i > 0) u += Vec2::Distance(path[i], path[i - 1]) / std::max(1e-4f, material_.edgeTileLength);
        edge_.vertices.push_back({path[i] - m * inside, {u, 0}});
        edge_.vertices.push_back({path[i] + m * outside, {u, 1}});
    }
    float maxSlope = material_.edgeMaxSlope;
    for (size_t i = 0; i < segments; ++i) {
        // The y of a unit normal is the cosine of its angle from straight up: flat ground gives 0
        // degrees, a wall 90, a ceiling about 180. The clamp keeps rounding errors inside acos's
        // domain.
        float slope = std::acos(std::clamp(normals[i].y, -1.0f, 1.0f)) * kRadToDeg;
        if (slope > maxSlope) continue;
        // Each path point owns two vertices, inner then outer, so segment i starts at 2 * i.
        // Skipped segments keep their vertices, which keeps this numbering right.
        auto b0 = static_cast<uint32_t>(2 * i), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        // Counter-clockwise whichever way the path runs.
        if (ccw)
            edge_.indices.insert(edge_.indices.end(), {b0, t0, t1, b0, t1, b1});
        else
            edge_.indices.insert(edge_.indices.end(), {b0, t1, t0, b0, b1, t1});
    }
}

}  // namespace eng
