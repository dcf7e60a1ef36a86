/*
 * Turns each collider's stored settings into calls on a ShapeSink and registers the collider
 * types. Setters store the new value, with sizes and radii held at zero or above, and then call
 * ShapeChanged; BuildShapes reads the members and applies Offset() itself, so points and paths
 * stay stored without it. A polygon also caches its convex pieces and splits its paths again only
 * after they have changed.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/internal/Decompose.h"
#include "engine/physics/internal/ShapeSink.h"

namespace eng {

using physics_detail::ShapeSink;

ENG_REGISTER(BoxCollider2D, Collider2D,
             [](TypeBuilder<BoxCollider2D>& t) { t.Field("edgeRadius", &BoxCollider2D::edgeRadius_); })
ENG_REGISTER(CircleCollider2D, Collider2D,
             [](TypeBuilder<CircleCollider2D>& t) { t.Field("radius", &CircleCollider2D::radius_); })
ENG_REGISTER(CapsuleCollider2D, Collider2D,
             [](TypeBuilder<CapsuleCollider2D>& t) { t.Field("direction", &CapsuleCollider2D::direction_); })
ENG_REGISTER(PolygonCollider2D, Collider2D, nullptr)
ENG_REGISTER(EdgeCollider2D, Collider2D,
             [](TypeBuilder<EdgeCollider2D>& t) { t.Field("edgeRadius", &EdgeCollider2D::edgeRadius_); })
ENG_REGISTER(ChainCollider2D, Collider2D,
             [](TypeBuilder<ChainCollider2D>& t) { t.Field("loop", &ChainCollider2D::loop_); })

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = std::max(0.0f, radius);
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeSink& sink) const {
    sink.Box(Offset(), size_, edgeRadius_);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::max(0.0f, radius);
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeSink& sink) const {
    sink.Circle(Offset(), radius_);
}

void CapsuleCollider2D::SetSize(Vec2 size) {
    size_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ShapeSink& sink) const {
    bool vertical = direction_ == CapsuleDirection::Vertical;
    float across = vertical ? size_.x : size_.y;
    float along = vertical ? size_.y : size_.x;
    // With the default size of 0.5 by 1, vertical, r and half are both 0.25: the circles sit at y
    // = 0.25 and y = -0.25 and together span the full height of 1.
    float r = across * 0.5f;
    float half = std::max(0.0f, along * 0.5f - r);  // from the centre to each end circle
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    if (half < 1e-4f) {
        // Too short for two separate circles. A vertical size of 2 by 1 gives r = 1 and half = 0,
        // so one circle of radius 1. The max counts when half is tiny but above zero: the circle
        // then keeps the full length.
        sink.Circle(Offset(), std::max(r, along * 0.5f));
        return;
    }
    sink.Circle(Offset() + axis * half, r);
    sink.Circle(Offset() - axis * half, r);
    // The box's skin would poke out past the circles; shrink it by that much.
    float inner = std::max(0.0f, r - b2_polygonRadius) * 2;
    // The box stops at the circle centres; the circles alone form the round ends.
    sink.Box(Offset(), vertical ? Vec2{inner, half * 2} : Vec2{half * 2, inner});
}

const std::vector<Vec2>& PolygonCollider2D::Points() const {
    return Path(0);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    // Drops every earlier path: a collider with several outlines is left with this one, at index
    // 0.
    paths_.assign(1, std::move(points));
    // Set before ShapeChanged, so that a rebuild started by that call cannot use the old pieces.
    piecesDirty_ = true;
    ShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
    // Growing adds empty paths, which yield no pieces until they are filled; shrinking drops the
    // paths at the end.
    paths_.resize(static_cast<size_t>(std::max(0, count)));
    piecesDirty_ = true;
    ShapeChanged();
}

const std::vector<Vec2>& PolygonCollider2D::Path(int index) const {
    // The result is a reference, so a bad index needs an empty list that outlives the call.
    static const std::vector<Vec2> none;
    return index >= 0 && index < PathCount() ? paths_[static_cast<size_t>(index)] : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0) {
        Log::Error(LogText("PolygonCollider2D.SetPath: index ", index, " is below 0"));
        return;
    }
    // Setting index 3 on a collider with one path leaves paths 1 and 2 empty and makes the count
    // 4.
    if (index >= PathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    piecesDirty_ = true;
    ShapeChanged();
}

// Splits the paths on first use after a change; the cache members are mutable because this and
// BuildShapes are const.
int PolygonCollider2D::PieceCount() const {
    if (piecesDirty_) {
        pieces_.clear();
        for (size_t i = 0; i < paths_.size(); ++i) {
            // Fewer than three points enclose no area.
            if (paths_[i].size() < 3) continue;
            bool hull = false;
            auto parts = physics_detail::ConvexPieces(paths_[i], b2_maxPolygonVertices, &hull);
            if (hull)
                Log::Warning(LogText("\"", GetObject().name, "\": polygon path ", i,
                                     " crosses itself; using its convex hull"));
            for (auto& p : parts) pieces_.push_back(std::move(p));
        }
        piecesDirty_ = false;
    }
    return static_cast<int>(pieces_.size());
}

void PolygonCollider2D::BuildShapes(ShapeSink& sink) const {
    // Called only to refresh pieces_; the count is not needed.
    PieceCount();
    for (const auto& piece : pieces_) {
        // Moves a copy, so the cached pieces survive a change of offset without a new split.
        std::vector<Vec2> moved = piece;
        for (Vec2& p : moved) p += Offset();
        sink.Polygon(moved);
    }
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = std::max(0.0f, radius);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeSink& sink) const {
    // Starts at 1 to pair each point with the one before it: n points give n - 1 segments, and an
    // empty list or a single point gives none.
    for (size_t i = 1; i < points_.size(); ++i)
        sink.Segment(points_[i - 1] + Offset(), points_[i] + Offset(), edgeRadius_);
}

void ChainCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void ChainCollider2D::SetLoop(bool loop) {
    loop_ = loop;
    ShapeChanged();
}

void ChainCollider2D::BuildShapes(ShapeSink& sink) const {
    std::vector<Vec2> moved = points_;
    for (Vec2& p : moved) p += Offset();
    // The whole line goes over in one call, not as separate segments as in EdgeCollider2D.
    sink.Chain(moved, loop_);
}

}  // namespace eng
