/*
 * Simulates a squashy coin as a ring of small bodies sprung to a middle body and to their
 * neighbours, and draws it as one textured mesh. Build assembles bodies, springs and skin; physics
 * then moves the parts, and each LateUpdate turns their positions into a fresh triangle fan. The
 * skin is a separate object holding world positions, so it has to be hidden and destroyed
 * explicitly. Part order matters throughout, because springs, outline and picture coordinates all
 * follow the ring by index.
 */
#include "training/sidegames/SoftCoin.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace {
// Point i of count spaced evenly round a circle, starting on the positive x axis and going
// anticlockwise: 3 of 12 is a quarter turn, (0, radius). Build and Reshape share it, so a reshaped
// coin returns to its built layout.
eng::Vec2 RingPoint(float radius, int i, int count) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    return {std::cos(a) * radius, std::sin(a) * radius};
}
}  // namespace

SoftCoin* SoftCoin::Build(eng::Engine& e, eng::Object* parent, const std::string& name,
                          std::shared_ptr<eng::Sprite> sprite, float radius, int parts, int sortingOrder) {
    eng::Object* root = e.CreateObject(name, parent);
    // Kept off while half built, and switched on once bodies, springs and skin are all in place.
    root->SetActive(false);
    auto* coin = root->AddBehaviour<SoftCoin>();
    coin->radius = radius;
    coin->partCount = parts;
    coin->partRadius = radius * 0.27f;
    auto* body = root->AddBehaviour<eng::Rigidbody2D>();
    body->SetGravityScale(1);
    body->SetAngularDrag(0.5f);
    // The middle keeps the ring from folding in on itself under a hard knock.
    root->AddBehaviour<eng::CircleCollider2D>()->SetRadius(radius * 0.45f);

    // The parts' centres sit inside the rim by one part radius, so their outer edges touch the
    // requested radius. For 0.45 the part radius is 0.1215 and the ring 0.3285.
    const float ring = radius - coin->partRadius;
    std::vector<eng::Object*> made;
    for (int i = 0; i < parts; ++i) {
        eng::Object* part = e.CreateObject("Part " + std::to_string(i), root);
        part->SetLocalPosition({RingPoint(ring, i, parts), 0});
        auto* pb = part->AddBehaviour<eng::Rigidbody2D>();
        pb->SetMass(0.15f);
        // The parts are round and the skin uses just their positions, so their own spin would add
        // nothing.
        pb->SetFreezeRotation(true);
        auto* collider = part->AddBehaviour<eng::CircleCollider2D>();
        collider->SetRadius(coin->partRadius);
        collider->SetMaterial({0.3f, 0.25f, "Jelly"});
        auto* toMiddle = part->AddBehaviour<eng::SpringJoint2D>();
        toMiddle->SetConnectedBody(body);
        toMiddle->SetFrequency(coin->springHertz, coin->springDamping);
        coin->parts_.push_back(part);
        made.push_back(part);
    }
    // A second pass, because each part is tied to the next and that one must already exist. The
    // modulo closes the ring by joining the last part to part 0.
    for (int i = 0; i < parts; ++i) {
        auto* toNext = made[static_cast<size_t>(i)]->AddBehaviour<eng::SpringJoint2D>();
        toNext->SetConnectedBody(made[static_cast<size_t>((i + 1) % parts)]->Get<eng::Rigidbody2D>());
        toNext->SetFrequency(coin->springHertz * 1.5f, coin->springDamping);
    }

    // Deliberately not a child of the coin: the vertices are world positions, and a parent's
    // transform would be applied on top. Switching the coin off therefore leaves the skin visible
    // until ShowSkin(false).
    eng::Object* skinObject = e.CreateObject(name + " Skin");
    auto* skin = skinObject->AddBehaviour<eng::MeshRenderer>();
    skin->sortingOrder = sortingOrder;
    // Coin and renderer share one mesh, so rewriting it in UpdateSkin changes what is drawn.
    skin->mesh = coin->mesh_ = std::make_shared<eng::Mesh>();
    coin->skin = skin;
    coin->SetSprite(std::move(sprite));
    root->SetActive(true);
    coin->UpdateSkin();
    return coin;
}

// The middle body comes first, then the parts that still exist.
std::vector<eng::Rigidbody2D*> SoftCoin::Bodies() const {
    std::vector<eng::Rigidbody2D*> bodies;
    if (auto* main = Main()) bodies.push_back(main);
    for (const eng::ObjectRef& part : parts_)
        if (eng::Object* o = part.Get())
            if (auto* b = o->Get<eng::Rigidbody2D>()) bodies.push_back(b);
    return bodies;
}

eng::Rigidbody2D* SoftCoin::Main() const {
    return GetObject().Get<eng::Rigidbody2D>();
}

void SoftCoin::SetKinematic(bool kinematic) {
    // Only the middle: the parts stay dynamic, hanging on their springs (springs between two
    // kinematic bodies have no mass to work with).
    if (auto* main = Main()) main->SetKinematic(kinematic);
}

void SoftCoin::SetVelocity(eng::Vec2 velocity) {
    // Set on every body at once, so the coin sets off as a whole; pushing just the middle would
    // leave the ring to be dragged along by its springs.
    for (eng::Rigidbody2D* b : Bodies()) b->SetVelocity(velocity);
}

void SoftCoin::SetGravityScale(float scale) {
    for (eng::Rigidbody2D* b : Bodies()) b->SetGravityScale(scale);
}

void SoftCoin::SetMass(float mass) {
    // The parts keep their own 0.15 each, so with 12 of them the coin weighs 1.8 more than the
    // value given here.
    if (auto* main = Main()) main->SetMass(mass);
}

// Stops all motion and pins the middle. The parts remain dynamic, so they can still sag or settle
// on their springs afterwards.
void SoftCoin::Freeze() {
    SetKinematic(true);
    for (eng::Rigidbody2D* b : Bodies()) {
        b->SetVelocity({});
        b->SetAngularVelocity(0);
    }
}

// Puts the parts back on a perfect circle around the middle, each at its original index even if
// others are gone. Velocities aren't touched.
void SoftCoin::Reshape() {
    const float ring = radius - partRadius;
    for (size_t i = 0; i < parts_.size(); ++i)
        if (eng::Object* o = parts_[i].Get()) {
            o->SetLocalPosition({RingPoint(ring, static_cast<int>(i), partCount), 0});
            o->SetLocalRotation(0);
        }
    UpdateSkin();
}

void SoftCoin::SetSprite(std::shared_ptr<eng::Sprite> sprite) {
    sprite_ = std::move(sprite);
    // A null sprite leaves the old texture on the material, and UpdateSkin then stops refreshing
    // the mesh.
    if (eng::MeshRenderer* r = skin.Get(); r && sprite_) r->GetMaterial().SetMainTexture(sprite_->texture);
}

void SoftCoin::ShowSkin(bool show) {
    if (eng::MeshRenderer* r = skin.Get()) r->GetObject().SetActive(show);
}

// Gives the middle first and then the rim in ring order, all in world space. UpdateSkin relies on
// entry 0 being the middle.
std::vector<eng::Vec2> SoftCoin::Outline() const {
    std::vector<eng::Vec2> points;
    const eng::Vec2 middle = GetObject().Position().xy();
    points.push_back(middle);
    for (const eng::ObjectRef& part : parts_) {
        eng::Object* o = part.Get();
        if (!o) continue;
        // The skin reaches the outer edge of each part, not its centre.
        const eng::Vec2 p = o->Position().xy();
        // Pushes the point outwards by one part radius: with the middle at the origin, a part at
        // (0.3285, 0) gives (0.45, 0).
        const eng::Vec2 out = (p - middle).Normalized();
        points.push_back(p + out * partRadius);
    }
    return points;
}

void SoftCoin::UpdateSkin() {
    if (!mesh_ || !sprite_ || !sprite_->texture) return;
    const std::vector<eng::Vec2> outline = Outline();
    const int n = static_cast<int>(outline.size()) - 1;
    // Fewer than three rim points enclose no area. Returning before Clear keeps the last mesh.
    if (n < 3) return;
    mesh_->Clear();
    const float tw = static_cast<float>(sprite_->texture->Width());
    const float th = static_cast<float>(sprite_->texture->Height());
    const eng::Rect& r = sprite_->rect;
    // Maps the coin face into the sprite's rectangle within its texture, which may hold other
    // pictures. With x 100, width 200 and a texture 400 wide, unit x 0 gives (100 + 100) / 400 =
    // 0.5.
    auto uv = [&](eng::Vec2 unit) {  // unit: -1..1 across the coin face
        return eng::Vec2{(r.x + (unit.x * 0.5f + 0.5f) * r.width) / tw,
                         (r.y + (unit.y * 0.5f + 0.5f) * r.height) / th};
    };
    mesh_->vertices.push_back({outline[0], 0});
    mesh_->uv.push_back(uv({0, 0}));
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        mesh_->vertices.push_back({outline[static_cast<size_t>(i + 1)], 0});
        // Each part keeps its own spot of the picture, so the face turns as the ring rolls.
        mesh_->uv.push_back(uv({std::cos(a), std::sin(a)}));
        // One slice of the fan: the middle, this rim point and the next. With 12 points the last
        // slice is 0, 12, 1, where the modulo wraps back to the first rim vertex.
        mesh_->triangles.insert(mesh_->triangles.end(),
                                {0u, static_cast<uint32_t>(i + 1), static_cast<uint32_t>((i + 1) % n + 1)});
    }
}

void SoftCoin::LateUpdate() {
    UpdateSkin();
}

void SoftCoin::OnDestroy() {
    // The skin isn't a child, so it would outlive the coin if it weren't destroyed here.
    if (eng::MeshRenderer* r = skin.Get()) eng::Destroy(&r->GetObject());
}

ENG_REGISTER(SoftCoin, void, [](eng::TypeBuilder<SoftCoin>& t) {
    t.Field("radius", &SoftCoin::radius).Field("partCount", &SoftCoin::partCount);
})
