// The Swimming Pro hazards as templates: the torpedo and its edge arrow, the shark, the sea mine,
// the explosions, the pushes that knock torpedoes about and the mine's deadly blast.
#include "core/behaviours/Lifetime.h"
#include "core/ui/AlignToSide.h"
#include "engine/core/Scene.h"
#include "engine/math/Gradient.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/Ragdoll.h"
#include "trainings/swimming/SwimmingPro.h"

namespace swimmingpro_templates {
using swimmingpro::kArt;

// Takes the full sprite path, unlike Burst, which puts kArt in front itself; the shark's drawing
// relies on this because it is not loaded through kArt.
eng::SpriteRenderer* Drawing(eng::Engine& e, eng::Object* parent, const char* name, const std::string& sprite,
                             int order) {
    eng::Object* o = e.CreateObject(name, parent);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    return r;
}

// The colour stays the same throughout; alpha holds at 1 for the first 60 percent of the life,
// then falls to 0, passing 0.5 at 80 percent.
eng::Gradient Fade(eng::Color c) {
    return eng::Gradient({{c, 0}, {c, 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
}

// World space leaves each bubble where it was released, so a moving owner draws a trail behind it.
// The speed given is the upper end of a range that starts at 0.1.
eng::ParticleSystem* Bubbles(eng::Engine& e, eng::Object* parent, const char* name, float rate, float speed) {
    eng::Object* o = e.CreateObject(name, parent);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->simulationSpace = eng::SimulationSpace::World;
    p->rateOverTime = rate;
    p->radius = 0.15f;
    p->startLifetime = {0.5f, 1.2f};
    p->startSpeed = {0.1f, speed};
    p->startSize = {0.08f, 0.2f};
    p->gravityModifier = -0.08f;
    p->startColor = eng::Color{0.9f, 0.97f, 1, 0.75f};
    p->colorOverLifetime = Fade(eng::Color::White());
    p->sortingOrder = 40;
    // Enough for the busiest user: 45 bubbles a second living at most 1.2 seconds is about 54 at
    // once. A higher rate would need a higher cap.
    p->maxParticles = 60;
    return p;
}

// A one-shot burst of `count` particles, played by whoever makes the effect.
eng::ParticleSystem* Burst(eng::Engine& e, eng::Object* parent, const char* name, const char* art,
                           int count) {
    auto* p = e.CreateObject(name, parent)->AddBehaviour<eng::ParticleSystem>();
    p->sprite = eng::Sprites::Load(std::string(kArt) + art);
    // Nothing shows until Play is called: MineCollision::Explode does so for its effect, and
    // SharkMovement does so for its smoke puff.
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.1f;
    p->rateOverTime = 0;
    p->bursts = {{0, count, 1, 0}};
    p->colorOverLifetime = Fade(eng::Color::White());
    return p;
}

// A round trigger that grows for a moment and vanishes; its name tells what it does to whom.
eng::Object* Push(eng::Engine& e, const char* name, float radius, bool destroyOnContact, bool drawn) {
    // The name is part of the behaviour, since SharkMovement looks for "Destructive" in it.
    // Renaming a push can change what it kills.
    eng::Object* o = e.CreateObject(name);
    auto* circle = o->AddBehaviour<eng::CircleCollider2D>();
    circle->SetRadius(radius);
    // A trigger reports overlaps without physically blocking what it meets.
    circle->SetTrigger(true);
    // The flag also picks the growth range in MineExplosionCollision::Grow, so the radius passed
    // in is multiplied by 1 to 1.5 when it is true and by 2 to 2.5 when it is false.
    o->AddBehaviour<MineExplosionCollision>()->destroyOnContact = destroyOnContact;
    if (drawn) {
        eng::SpriteRenderer* ring = Drawing(e, o, "Ring", std::string(kArt) + "Blast", 45);
        // A radius of 2.6 gives a scale of about 1.73, making the ring 5.2 units across, the same
        // as the circle. As a child it grows along with the collider.
        const float s = radius * 2 / 3;  // the art is 3 units across
        ring->GetObject().SetLocalScale({s, s, 1});
    }
    return o;
}

// The flash is the root object and the smoke its child, so one search through the children finds
// both. The size scales distances and speeds but not lifetimes: at 2.2 the smoke starts at 3.3 to
// 9.9 units a second and still lasts at most 1.1 seconds.
eng::Object* Explosion(eng::Engine& e, const char* name, float size) {
    eng::ParticleSystem* flash = Burst(e, nullptr, name, "Flash", 1);
    eng::Object* o = flash->ObjectPtr();
    flash->startLifetime = {0.25f, 0.25f};
    flash->startSpeed = {0, 0};
    flash->startSize = {1.6f * size, 1.8f * size};
    flash->startRotation = {0, 360};
    flash->endSizeMultiplier = 1.4f;
    flash->sortingOrder = 70;

    eng::ParticleSystem* smoke = Burst(e, o, "Smoke", "Smoke", 14);
    smoke->radius = 0.3f * size;
    smoke->startLifetime = {0.5f, 1.1f};
    smoke->startSpeed = {1.5f * size, 4.5f * size};
    smoke->startSize = {0.4f * size, 0.9f * size};
    smoke->drag = 3;
    smoke->gravityModifier = -0.05f;
    smoke->startColor =
        eng::MinMaxColor(eng::Color{1, 0.78f, 0.35f, 0.9f}, eng::Color{0.85f, 0.92f, 1, 0.8f});
    smoke->endSizeMultiplier = 1.8f;
    smoke->sortingOrder = 69;
    smoke->simulationSpace = eng::SimulationSpace::World;
    // Must outlast the longest smoke particle, 1.1 seconds after a burst at the start, or the
    // cloud would be cut off before it fades.
    o->AddBehaviour<DestroyAfterDelay>()->delay = 1.5f;
    return o;
}

eng::Object* BuildTorpedo(eng::Engine& e) {
    // Mines and sharks recognise a torpedo by this word in the object's name, so it has to stay in
    // it.
    eng::Object* o = e.CreateObject("Torpedo");
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetAngularDrag(2);
    auto* capsule = o->AddBehaviour<eng::CapsuleCollider2D>();
    capsule->SetDirection(eng::CapsuleDirection::Horizontal);
    capsule->SetSize({1.4f, 0.46f});
    auto* ragdoll = o->AddBehaviour<Ragdoll>();
    ragdoll->rb = eng::Ref<eng::Rigidbody2D>(rb);
    Drawing(e, o, "Look", std::string(kArt) + "Torpedo", 30);
    eng::Object* wake = Bubbles(e, o, "Wake", 14, 0.4f)->ObjectPtr();
    // The capsule is 1.4 long and its tail ends at x -0.7, so the wake starts just behind it. The
    // torpedo points along positive x, the opposite of the shark.
    wake->SetLocalPosition({-0.75f, 0, 0});
    auto* torpedo = o->AddBehaviour<TorpedoScript>();
    torpedo->angleChangingSpeed = 95;
    torpedo->movementSpeed = 9;  // faster than the duck, but it turns far wider
    return o;
}

eng::Object* BuildArrow(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Warning Arrow");
    o->SetLocalScale({1.1f, 1.1f, 1});  // also the inset from the edge
    auto* hug = o->AddBehaviour<HugEdge>();
    eng::Object* inside = e.CreateObject("Inside", o);
    // Only the inner object is switched off; HugEdge sits on the outer one, which stays active,
    // and holds handles to the parts it works with.
    inside->SetActive(false);
    eng::SpriteRenderer* border = Drawing(e, inside, "Border", std::string(kArt) + "ArrowBorder", 90);
    border->GetObject().SetLocalScale({0.9f, 0.9f, 1});
    eng::SpriteRenderer* icon = Drawing(e, inside, "Torpedo", std::string(kArt) + "Torpedo", 91);
    icon->GetObject().SetLocalScale({0.38f, 0.38f, 1});
    hug->inside = eng::Handle<eng::Object>(inside);
    hug->border = eng::Handle<eng::Object>(&border->GetObject());
    hug->torpedo = eng::Handle<eng::Object>(&icon->GetObject());
    return o;
}

eng::Object* BuildShark(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Shark");
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetAngularDrag(2);
    auto* body = o->AddBehaviour<eng::PolygonCollider2D>();
    // The nose is the point at x -1.05, which is why SharkMovement takes minus Right as its
    // heading. The outline belongs to the root and does not flip when the drawing is mirrored, so
    // it is kept nearly even above and below.
    body->SetPoints({{-1.05f, 0.05f},
                     {-0.5f, 0.33f},
                     {0.5f, 0.32f},
                     {1.0f, 0.1f},
                     {1.0f, -0.1f},
                     {0.5f, -0.3f},
                     {-0.5f, -0.3f}});
    eng::SpriteRenderer* look = Drawing(e, o, "Look", "Trainings/Swimming/Shark", 32);
    // SharkMovement writes 0.8 itself when it mirrors and shrinks the drawing, so a new scale here
    // must be changed there too.
    look->GetObject().SetLocalScale({0.8f, 0.8f, 1});
    auto* shark = o->AddBehaviour<SharkMovement>();
    shark->look = eng::Ref<eng::SpriteRenderer>(look);
    shark->sharkDamaged = eng::Sprites::Load(std::string(kArt) + "SharkHurt");
    shark->angleChangingSpeed = 60;
    shark->movementSpeed = 5.5f;
    eng::ParticleSystem* dash = Bubbles(e, o, "Dash Bubbles", 45, 1.2f);
    // Just behind the tail, which ends at x 1. SharkMovement hides these bubbles at the start and
    // shows them only from the dash until the rest after it ends or the shark dies.
    dash->GetObject().SetLocalPosition({1.1f, 0, 0});
    shark->bubbles.Bind(dash->ObjectPtr());
    eng::ParticleSystem* slow = Bubbles(e, o, "Bubbles", 5, 0.3f);
    // Near the nose; this slower stream runs from the start and is switched off at death.
    slow->GetObject().SetLocalPosition({-0.9f, 0.1f, 0});
    shark->bubblesSlow.Bind(slow->ObjectPtr());
    eng::ParticleSystem* puff = Burst(e, o, "Smoke Puff", "Smoke", 10);
    puff->startLifetime = {0.6f, 1.2f};
    puff->startSpeed = {0.5f, 2};
    puff->startSize = {0.3f, 0.6f};
    puff->drag = 2;
    puff->startColor = eng::Color{0.75f, 0.8f, 0.86f, 0.8f};
    puff->sortingOrder = 41;
    // Played when a torpedo hits. As a child of the shark it is placed with it and needs no
    // separate cleanup.
    shark->smokepuff = eng::Ref<eng::ParticleSystem>(puff);
    return o;
}

// The mine is two objects: an outer root that DestroySeaMine clears away, and a child that carries
// the body, the drawing and the collision. The child can vanish in the explosion first, with the
// root following once it is marked dead.
eng::Object* BuildSeaMine(eng::Engine& e) {
    eng::Object* root = e.CreateObject("Sea Mine");
    root->AddBehaviour<DestroySeaMine>();
    eng::Object* o = e.CreateObject("Mine", root);
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    // A trace of gravity against heavy drag makes the mine sink slowly instead of hanging still.
    rb->SetGravityScale(0.02f);
    rb->SetDrag(2.5f);
    rb->SetAngularDrag(1.5f);
    rb->SetMass(4);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.78f);
    // The renderer sits on the same object as MineCollision because the blush looks for it there
    // and not among the children.
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(std::string(kArt) + "SeaMine");
    r->sortingOrder = 25;
    auto* mine = o->AddBehaviour<MineCollision>();
    // Without this link Explode could not mark the root as dead, and the empty root would stay
    // until it was far from the camera.
    mine->seaMine.Bind(root);
    // Falls from 1 to 0; Explode hands it to the vibration.
    mine->myCurve = eng::AnimationCurve::Linear(0, 1, 1, 0);
    return root;
}

eng::Object* BuildTorpedoExplosion(eng::Engine& e) {
    return Explosion(e, "Explosion", 1);
}
eng::Object* BuildMineExplosion(eng::Engine& e) {
    return Explosion(e, "Mine Explosion", 2.2f);
}
// Torpedo pushes only knock other torpedoes about: they are not drawn.
eng::Object* BuildTorpedoForce(eng::Engine& e) {
    // Without destroyOnContact the radius of 1.4 covers 2.8 to 3.5 units as it grows.
    return Push(e, "Explosion Force", 1.4f, false, false);
}
eng::Object* BuildMineForce(eng::Engine& e) {
    // Covers 4.4 to 5.5 units, so the push reaches farther than the deadly blast.
    return Push(e, "Mine Explosion Force", 2.2f, false, false);
}
// The blast is what kills: it is drawn as a growing ring so the player sees how far it reaches.
eng::Object* BuildMineBlast(eng::Engine& e) {
    // With destroyOnContact the radius grows from 2.6 to 3.9 units.
    return Push(e, "Mine Destructive Blast", 2.6f, true, true);
}
}  // namespace swimmingpro_templates

ENG_TEMPLATE("Swimming Pro Torpedo", swimmingpro_templates::BuildTorpedo)
ENG_TEMPLATE("Swimming Pro Torpedo Arrow", swimmingpro_templates::BuildArrow)
ENG_TEMPLATE("Swimming Pro Shark", swimmingpro_templates::BuildShark)
ENG_TEMPLATE("Swimming Pro Sea Mine", swimmingpro_templates::BuildSeaMine)
ENG_TEMPLATE("Swimming Pro Explosion", swimmingpro_templates::BuildTorpedoExplosion)
ENG_TEMPLATE("Swimming Pro Mine Explosion", swimmingpro_templates::BuildMineExplosion)
ENG_TEMPLATE("Swimming Pro Torpedo Force", swimmingpro_templates::BuildTorpedoForce)
ENG_TEMPLATE("Swimming Pro Mine Force", swimmingpro_templates::BuildMineForce)
ENG_TEMPLATE("Swimming Pro Mine Destructive Blast", swimmingpro_templates::BuildMineBlast)
