// The older kitchens' scenes: the current kitchen and waiter, with the first spawner and its sword
// duck in place of today's, or with the charged-jump duck beside today's spawner.
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "looks/VavoRig.h"
#include "training/Ragdoll.h"
#include "trainings/strength/StrengthPro.h"
#include "trainings/strength/StrengthProOlder.h"

namespace strength_pro_older_world {
// Puts together two playable scenes from the same parts. A shared helper makes the duck with its
// body, rig, sword and trail and hands back pointers to them; each scene builder then adds its own
// player behaviour to that duck and links the pieces in. Both take the surroundings from
// BuildStrengthProKitchen. One of them strips the spawner out of that kitchen and puts
// SpawnIngredient on the same object, while the other keeps the spawner, links it to the duck and
// adds spike balls.
struct Cook {
    eng::Object* duck;
    VavoGraphics* rig;
    eng::Object* sword;
    eng::TrailRenderer* trail;
};
// The duck that comes back has no player behaviour yet, so the caller has to add one and pass it
// the sword, trail and rig. The pointers are plain references to objects created in the engine.
Cook BuildCook(eng::Engine& e) {
    eng::Object* duck = e.CreateObject("Vavo");
    duck->tag = "Vavo";
    duck->SetPosition({-5, -3, 0});
    // A kinematic body is not pulled down by gravity, and the trigger shape below reports overlaps
    // without pushing anything, so the duck's height is left to its player behaviour.
    duck->AddBehaviour<eng::Rigidbody2D>()->SetKinematic(true);
    auto* body = duck->AddBehaviour<eng::CapsuleCollider2D>();
    body->SetSize({1.5f, 1.6f});
    body->SetTrigger(true);
    duck->AddBehaviour<Ragdoll>();
    eng::Object* holder = e.CreateObject("Vavo Graphics Holder", duck);
    holder->SetLocalScale({0.4f, 0.4f, 1});
    vavo::RigOptions options;
    options.direction = VavoGraphics::Direction::east;
    VavoGraphics* rig = vavo::CreateRig(e, holder, options);
    rig->DrawEveryFacing();
    eng::Object* sword = e.CreateObject("Sword", duck);
    sword->SetLocalPosition({0.55f, -0.05f, 0});
    sword->SetLocalScale({1.1f, 1.1f, 1});
    auto* r = sword->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load("Trainings/StrengthPro/Knife");
    r->sortingOrder = 45;
    auto* trail = sword->AddBehaviour<eng::TrailRenderer>();
    trail->time = 0.2f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0;
    // The trail starts switched off, so no streak is drawn until something turns emitting on.
    trail->emitting = false;
    trail->sortingOrder = 44;
    return {duck, rig, sword, trail};
}
}  // namespace strength_pro_older_world

void BuildStrengthProV1World(eng::Engine& e, const eng::ScreenSetup& screen, eng::Object* hud) {
    using namespace strength_pro_older_world;
    Cook cook = BuildCook(e);
    // Passing null instead of the hud makes BuildRecipeCard return early, so no recipe card
    // appears. The hud is used further down for the single text label.
    StrengthProKitchen kitchen = BuildStrengthProKitchen(e, screen, nullptr);
    // Today's spawner and its bubble make way for the first one.
    e.Destroy(kitchen.spawner->trainerSpeech.Get());
    // The object is fetched while the component still exists, because kitchen.spawner must not be
    // used after the next line. Reusing the object keeps the spawn point at x 10.6.
    eng::Object* spawnerObject = &kitchen.spawner->GetObject();
    e.Destroy(kitchen.spawner);
    auto* spawner = spawnerObject->AddBehaviour<SpawnIngredient>();
    // The older Recipe holds a name and ingredient sprites, so the finished dish picture is left
    // behind in this copy.
    for (const IngredientSpawnerV2::Recipe& r : StrengthProRecipes())
        spawner->recipes.push_back({r.name, r.ingredientSprite});
    spawner->ingredient = "Strength Pro Ingredient";
    spawner->coin = "Strength Pro Coin";
    spawner->vavo.Bind(cook.duck);
    spawner->waiter.Bind(kitchen.waiter);
    spawner->npcAnimation.Bind(kitchen.waiterDrawing);
    eng::Object* holder = e.CreateObject("Next Ingredient Sprite");
    holder->SetPosition({0, 3.6f, 0});
    holder->AddBehaviour<eng::SpriteRenderer>()->sortingOrder = 80;
    spawner->spriteHolder.Bind(holder);
    eng::Object* orb = e.CreateObject("Recipe Orb");
    // The orb waits out of sight: the camera shows heights from -5.4 to 5.4, and this is far
    // below.
    orb->SetPosition({-20, -20, -5});
    auto* glow = orb->AddBehaviour<eng::SpriteRenderer>();
    glow->sprite = eng::Sprites::Load("Ui/Spark");
    glow->sortingOrder = 85;
    orb->SetLocalScale({3, 3, 1});
    spawner->orbEffect.Bind(orb);
    eng::Object* confetti = e.CreateObject("Confetti");
    auto* ps = confetti->AddBehaviour<eng::ParticleSystem>();
    // With no looping, no steady rate and no play on awake, the confetti stays idle until it is
    // played, then throws its one burst of 30.
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0;
    ps->bursts = {{0, 30, 1, 0.1f}};
    ps->startColor = eng::MinMaxColor(eng::Color{1, 0.5f, 0.6f, 1}, eng::Color{0.5f, 0.85f, 1, 1});
    ps->sortingOrder = 86;
    spawner->confetti.Bind(confetti);
    // Without a hud there is no label, and ingredientText stays unbound.
    if (hud) {
        eng::Object* label = e.CreateObject("Next Ingredient Text", hud);
        label->layer = eng::kUiLayer;
        label->SetSiblingIndex(0);
        auto* rect = label->AddBehaviour<eng::RectTransform>();
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->sizeDelta = {900, 80};
        rect->anchoredPosition = {0, -80};
        auto* text = label->AddBehaviour<eng::Text>();
        text->fontSize = 56;
        text->alignment = eng::TextAnchor::MiddleCenter;
        text->color = {0.23f, 0.16f, 0.14f, 1};
        spawner->ingredientText.Bind(label);
    }
    auto* player = cook.duck->AddBehaviour<StrengthProVavo>();
    player->sword.Bind(cook.sword);
    player->swordTrail = eng::Ref<eng::TrailRenderer>(cook.trail);
    player->vavoAnimation = eng::Ref<VavoGraphics>(cook.rig);
}

void BuildStrengthProV2World(eng::Engine& e, const eng::ScreenSetup& screen, eng::Object* hud) {
    using namespace strength_pro_older_world;
    Cook cook = BuildCook(e);
    auto* player = cook.duck->AddBehaviour<StrengthProV2Vavo>();
    player->sword.Bind(cook.sword);
    player->swordTrail = eng::Ref<eng::TrailRenderer>(cook.trail);
    player->animator = eng::Ref<VavoGraphics>(cook.rig);
    // These names are looked up as templates, so they must match the ENG_TEMPLATE names in
    // StrengthProScene.cpp exactly.
    player->cutEffect = "Strength Pro Cut";
    player->smokePuff = "Strength Pro Puff";
    player->stars = "Strength Pro Stars";
    player->explosion = "Strength Pro Explosion";
    StrengthProKitchen kitchen = BuildStrengthProKitchen(e, screen, hud);
    // The kitchen builder leaves the spawner's duck link empty, so it is filled in here once both
    // exist.
    kitchen.spawner->vavo.Bind(cook.duck);
    BuildStrengthProSpikeBalls(e, *kitchen.spawner);
}
