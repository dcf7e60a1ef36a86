// "AnimationSample": a duck rig of five parts (body, head, two legs, shadow) played by the sample
// controller. A director walks it, stops it and makes it hop on a loop, so the transitions and
// cross-fades show; the clips' events puff dust at each footstep and a splash at the end of a hop.
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"

namespace eng {
namespace {

// Receives the clip events, which find these methods through the names registered at the end of
// the file, and owns the list of puffs that are still fading.
class RigEvents final : public Behaviour {
    ENG_BEHAVIOUR(RigEvents)
  public:
    int footsteps = 0, hops = 0;
    void Footstep() {
        ++footsteps;
        Puff(0.6f, {1, 1, 1, 1});
    }
    void EndOfHop() {
        ++hops;
        Puff(1.1f, {0.75f, 0.9f, 1, 1});
    }
    void PlaySFX(std::string clip) { Log::Debug(LogText("AnimationSample: sound \"", clip, "\"")); }
    void Update() override {
        for (Object* p : puffs_) {
            if (!p || p->IsDestroyed()) continue;
            auto* r = p->Get<SpriteRenderer>();
            // Alpha falls by 1.5 a second, so a puff that starts at 1 is gone after about 0.67
            // seconds, having grown to nearly twice its size.
            r->color.a -= GetEngine().GetTime().deltaTime * 1.5f;
            p->SetLocalScale(p->LocalScale() * (1 + GetEngine().GetTime().deltaTime));
            if (r->color.a <= 0) GetEngine().Destroy(p);
        }
        // Dropped in a second pass, because erasing inside the loop above would break its
        // iteration. This also keeps pointers to destroyed puffs from staying in the list.
        std::erase_if(puffs_, [](Object* p) { return !p || p->IsDestroyed(); });
    }

  private:
    // The puff gets no parent, so it stays where it was made while the rig walks on, and is not
    // mirrored with it. Its sorting order of 5 is above the head's 4.
    void Puff(float scale, Color color) {
        Object* p = GetEngine().CreateObject("Puff");
        Vec3 at = GetObject().Position();
        p->SetPosition({at.x + 0.2f, at.y - 0.15f, 0});
        p->SetLocalScale({scale, scale, 1});
        auto* r = p->AddBehaviour<SpriteRenderer>();
        r->sprite = Sprites::Load("Samples/RigParts:splash");
        r->color = color;
        r->sortingOrder = 5;
        puffs_.push_back(p);
    }
    std::vector<Object*> puffs_;
};

// Stand, walk across, stand, hop, walk back: a six-second loop over the controller's parameters.
class Director final : public Behaviour {
  public:
    // Must be set before the first Update, which uses it unchecked. The builder does so as soon as
    // the behaviour is added.
    Animator* animator = nullptr;
    void Update() override {
        float dt = GetEngine().GetTime().deltaTime;
        float before = clock_;
        clock_ = std::fmod(clock_ + dt, 6.0f);
        // Walking covers seconds 1 to 3 and 4.5 to 6 of the loop. The hop at 3.6 falls in the
        // pause between them.
        bool walking = (clock_ > 1 && clock_ < 3) || clock_ > 4.5f;
        animator->SetInteger("CurrentAnimation", walking ? 1 : 0);
        // Fires only in the frame that crosses 3.6, for example from 3.59 to 3.61, so there is one
        // hop per loop. When the clock wraps, before is close to 6 and the test fails.
        if (before < 3.6f && clock_ >= 3.6f) animator->SetTrigger("Hop");
        // The parameter only asks for the walk. Waiting for the state itself keeps the rig from
        // sliding before the controller has got there.
        if (walking && animator->IsInState("Walk")) {
            float dir = clock_ < 3 ? -1.0f : 1.0f;
            Vec3 p = GetObject().Position();
            // The walk left lasts 2 seconds, up to 4.4 units, and the walk right 1.5 seconds, up
            // to 3.3. They don't cancel out, so the clamp is what holds the rig within 4.5 units
            // of the centre.
            GetObject().SetPosition({std::clamp(p.x + dir * 2.2f * dt, -4.5f, 4.5f), p.y, p.z});
            // The parts are laid out facing left, with the head at a negative x, so a scale of -1
            // mirrors the whole rig for the walk right.
            GetObject().SetLocalScale({dir < 0 ? 1.0f : -1.0f, 1, 1});
        }
    }

  private:
    float clock_ = 0;
};

// Adds one sprite as a child of the rig. The position is local to the rig, so moving or mirroring
// the rig carries every part along.
SpriteRenderer* Part(Engine& e, Object* rig, const char* name, const char* sprite, Vec2 at, int order) {
    Object* o = e.CreateObject(name, rig);
    o->SetLocalPosition({at.x, at.y, 0});
    auto* r = o->AddBehaviour<SpriteRenderer>();
    r->sprite = Sprites::Load(std::string("Samples/RigParts:") + sprite);
    r->spriteSheet = "Samples/RigParts";
    r->sortingOrder = order;
    return r;
}

void BuildAnimationSample(Engine& e) {
    AnimationSystem::Install(e);
    Object* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({0, 1.2f, -10});
    auto* camera = cam->AddBehaviour<Camera>();
    camera->orthographicSize = 3.5f;
    camera->backgroundColor = {0.98f, 0.93f, 0.82f, 1};

    Object* floor = e.CreateObject("Floor");
    floor->SetPosition({0, -1.3f, 0});
    auto* mesh = floor->AddBehaviour<MeshRenderer>();
    mesh->mesh = Mesh::Quad(20, 2.6f);
    mesh->color = {0.62f, 0.84f, 0.5f, 1};
    mesh->SetSortingLayer("Background");
    for (auto [name, x] : {std::pair{"Cloud L", -5.2f}, std::pair{"Cloud R", 5.0f}}) {
        Object* o = e.CreateObject(name);
        o->SetPosition({x, 3.2f, 0});
        o->SetLocalScale({0.8f, 0.8f, 1});
        auto* r = o->AddBehaviour<SpriteRenderer>();
        r->sprite = Sprites::Load("Samples/Cloud");
        r->SetSortingLayer("Background");
    }

    Object* rig = e.CreateObject("Duck Rig");
    // The orders stack the shadow at the back, then the legs, the body and the head.
    Part(e, rig, "Shadow", "shadow", {0, -0.12f}, 0);
    Part(e, rig, "LegL", "leg", {-0.3f, 0.42f}, 1);
    Part(e, rig, "LegR", "leg", {0.2f, 0.42f}, 1);
    Part(e, rig, "Body", "body_walk_a", {0, 0}, 2);
    Part(e, rig, "Head", "head", {-0.72f, 1.3f}, 4);
    rig->AddBehaviour<RigEvents>();
    auto* animator = rig->AddBehaviour<Animator>();
    animator->SetController(AnimatorController::Load("Animations/Samples/Rig.controller.json"));
    rig->AddBehaviour<Director>()->animator = animator;
}

}  // namespace

// The strings are what the clip events look up, so keep them as they are when renaming a method.
ENG_REGISTER(RigEvents, void, [](TypeBuilder<RigEvents>& t) {
    t.Method("Footstep", &RigEvents::Footstep)
        .Method("EndOfHop", &RigEvents::EndOfHop)
        .Method("PlaySFX", &RigEvents::PlaySFX);
})

ENG_SCENE("AnimationSample", -1, BuildAnimationSample)

}  // namespace eng
