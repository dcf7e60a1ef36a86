/*
 * Shapes sprites from points: one is stretched between two objects, one passes four corner points
 * to its material, and one maps corners onto a small grid and logs them. The first two cache their
 * renderer in Awake and then refresh every frame, so they follow later movement or scaling.
 */
#include "core/behaviours/SpriteShapes.h"

#include <algorithm>

#include "core/util/BehaviourHelpers.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"

using behaviour_detail::XY;

void StretchBetweenPoints::Awake() {
    spriteRenderer_ = GetObject().Get<eng::SpriteRenderer>();
}

void StretchBetweenPoints::LateUpdate() {
    eng::Object* a = pointA.transform.Get();
    eng::Object* b = pointB.transform.Get();
    if (!a || !b) return;
    auto offsetOf = [this](const Point& p, eng::Object& o) {
        if (!offsetLocally) return p.offset;
        // The offset's x and y turn with the point's own object, while z is used as given.
        eng::Vec2 d = o.LocalToWorld().ApplyDirection(XY(p.offset));
        return eng::Vec3{d.x, d.y, p.offset.z};
    };
    eng::Vec3 pa = a->Position() + offsetOf(pointA, *a);
    eng::Vec3 pb = b->Position() + offsetOf(pointB, *b);
    // The sprite is centred on the midpoint, so a length equal to the distance reaches both ends.
    // This assumes a centred pivot.
    GetObject().SetPosition((pa + pb) * 0.5f);
    float d = eng::Vec2::Distance(XY(pa), XY(pb));
    if (spriteRenderer_) {
        // A simple sprite keeps its own size, so stretching draws it sliced (no border: a plain stretch).
        if (spriteRenderer_->drawMode == eng::SpriteDrawMode::Simple)
            spriteRenderer_->drawMode = eng::SpriteDrawMode::Sliced;
        eng::Vec2 s = spriteRenderer_->size;
        // An unset size would leave the sprite with no thickness, so the sprite's natural size
        // supplies the side that is not stretched.
        if (s.x == 0 && s.y == 0 && spriteRenderer_->sprite) s = spriteRenderer_->sprite->Size();
        spriteRenderer_->size = stretchVertically ? eng::Vec2{s.x, d} : eng::Vec2{d, s.y};
    }
    // Aims from the midpoint set above to the second point, which is the same direction as from
    // first to second.
    GetObject().SetRotation(behaviour_detail::AngleTo(XY(GetObject().Position()), XY(pb)) + rotationOffset);
}

void DrawShape::Awake() {
    renderer_ = GetObject().Get<eng::SpriteRenderer>();
    // Works on a copy, so the corner values written in Update do not reach others using the named
    // material.
    if (renderer_ && material.IsSet()) renderer_->SetMaterial(eng::Material::Named(material.Name())->Copy());
    prevScale = GetObject().LossyScale();
}

void DrawShape::Update() {
    size = GetObject().LossyScale();
    // Static, so the property names are looked up once for all instances.
    static const int ids[4] = {eng::Shader::PropertyToID("_P0"), eng::Shader::PropertyToID("_P1"),
                               eng::Shader::PropertyToID("_P2"), eng::Shader::PropertyToID("_P3")};
    for (int i = 0; i < 4; ++i) {
        eng::Vec2& p = targetPositions[i];
        // The material gets corners relative to the scale: x 1 at scale 2 is sent as 0.5. Neither
        // scale axis may be zero.
        if (renderer_) renderer_->GetMaterial().SetVector(ids[i], {p.x / size.x, p.y / size.y, 0, 0});
        // Points grow with the object: when the scale goes from 2 to 3, x 1 becomes 1.5, and the
        // next frame sends 0.5 again.
        p.x *= size.x / prevScale.x;
        p.y *= size.y / prevScale.y;
    }
    prevScale = size;
}

void DrawShape::ResetShape() {
    float w = size.x, h = size.y;
    // Centres a rectangle on the origin using the size last measured by Update. The order is lower
    // left, upper left, lower right, upper right.
    targetPositions = {{{-w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}}};
}

eng::Vec2 QuadSpriteMaker::LocalToSprite(eng::Vec2 local) const {
    auto [minX, maxX] = std::minmax({topLeft.x, topRight.x, bottomLeft.x, bottomRight.x});
    auto [minY, maxY] = std::minmax({topLeft.y, topRight.y, bottomLeft.y, bottomRight.y});
    // Maps the corners' bounding box onto 0 to 4 per axis: in a box from -2 to 2, local 1 gives 3.
    // The box needs width and height, or this divides by zero.
    eng::Vec2 raw{4 * (local.x - minX) / (maxX - minX), 4 * (local.y - minY) / (maxY - minY)};
    eng::Log::Info("QuadSpriteMaker: " + std::to_string(raw.x) + ", " + std::to_string(raw.y));
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return {static_cast<float>(eng::RoundHalfEvenToInt(raw.x)),
            static_cast<float>(eng::RoundHalfEvenToInt(raw.y))};
}

void QuadSpriteMaker::Create() {
    for (eng::Vec2 corner : {topLeft, topRight, bottomLeft, bottomRight}) {
        eng::Vec2 g = LocalToSprite(corner);
        eng::Log::Info("QuadSpriteMaker: grid point " + std::to_string(g.x) + ", " + std::to_string(g.y));
    }
}

ENG_REGISTER(StretchBetweenPoints, void, [](eng::TypeBuilder<StretchBetweenPoints>& t) {
    t.Field("pointA", &StretchBetweenPoints::pointA)
        .Field("pointB", &StretchBetweenPoints::pointB)
        .Field("stretchVertically", &StretchBetweenPoints::stretchVertically)
        .Field("offsetLocally", &StretchBetweenPoints::offsetLocally)
        .Field("rotationOffset", &StretchBetweenPoints::rotationOffset);
})
ENG_REGISTER(DrawShape, void, [](eng::TypeBuilder<DrawShape>& t) {
    t.Field("material", &DrawShape::material)
        .Field("targetPositions", &DrawShape::targetPositions)
        .Method("ResetShape", &DrawShape::ResetShape);
})
ENG_REGISTER(QuadSpriteMaker, void, [](eng::TypeBuilder<QuadSpriteMaker>& t) {
    t.Field("topLeft", &QuadSpriteMaker::topLeft)
        .Field("topRight", &QuadSpriteMaker::topRight)
        .Field("bottomLeft", &QuadSpriteMaker::bottomLeft)
        .Field("bottomRight", &QuadSpriteMaker::bottomRight)
        .Method("Create", &QuadSpriteMaker::Create);
})
