// The scene "Strength Pro": a warm kitchen, the cook duck with its knife on the left, the waiter on
// the right, the recipe card at the top and the training frame around it all.
#include "core/behaviours/ColourBehaviours.h"
#include "core/behaviours/FadeBehaviours.h"
#include "core/tween/MultiAnimate.h"
#include "core/ui/AlignToSide.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoRig.h"
#include "training/Ragdoll.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/strength/StrengthPro.h"

namespace strength_pro_scene {
// Builds the playable scene and registers the templates it spawns from. Small helpers make
// sprites, UI images and particle bursts, and the template builders combine these with physics
// bodies and behaviours. BuildStrengthProWorld creates the duck, then the kitchen with its waiter,
// spawner and recipe card, then the spike-ball launcher, and links them to each other. Templates
// are found by name at run time, so the strings handed to the behaviours and the names registered
// at the end must agree.
constexpr const char* kArt = "Trainings/StrengthPro/";
constexpr float kFloorTop = -3.85f;
const eng::Color kWall{0.96f, 0.89f, 0.79f, 1};

// A bare name gets the folder in front, so "Tray" becomes "Trainings/StrengthPro/Tray". A name
// with a slash counts as a full path and passes through unchanged.
std::string Art(const std::string& name) {
    return name.find('/') == std::string::npos ? kArt + name : name;
}
eng::SpriteRenderer* Draw(eng::Object* o, const std::string& sprite, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(Art(sprite));
    r->sortingOrder = order;
    return r;
}
// The position is local to the parent, so with a null parent it is a place in the world.
eng::Object* Sprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                    eng::Vec3 at, int order, float scale = 1) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    o->SetLocalScale({scale, scale, 1});
    Draw(o, sprite, order);
    return o;
}
// Both anchors sit on the same point, so the size given is the real size and does not stretch with
// the parent.
eng::Object* UiImage(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                     eng::Vec2 anchor, eng::Vec2 at, eng::Vec2 size) {
    eng::Object* o = e.CreateObject(name, parent);
    o->layer = eng::kUiLayer;
    auto* rect = o->AddBehaviour<eng::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    auto* image = o->AddBehaviour<eng::Image>();
    if (!sprite.empty()) image->sprite = eng::Sprites::Load(Art(sprite));
    image->preserveAspect = true;
    // Pictures on the card are for looking at, so they must not swallow touches meant for controls
    // beneath them.
    image->raycastTarget = false;
    return o;
}

// The name is the bare sprite name; BuildIngredient puts the art folder in front of it. The two
// colours are the pair stored for that sprite.
struct Colours {
    const char* name;
    eng::Color a, b;
};
// The juice each ingredient sprays when it is cut.
const Colours kJuice[] = {
    {"Tomato", {0.91f, 0.26f, 0.23f, 1}, {1, 0.56f, 0.48f, 1}},
    {"Carrot", {0.95f, 0.54f, 0.14f, 1}, {1, 0.75f, 0.4f, 1}},
    {"Cheese", {1, 0.81f, 0.25f, 1}, {1, 0.9f, 0.5f, 1}},
    {"Bread", {0.85f, 0.6f, 0.3f, 1}, {0.97f, 0.88f, 0.69f, 1}},
    {"Onion", {0.78f, 0.48f, 0.82f, 1}, {0.91f, 0.71f, 0.93f, 1}},
    {"Mushroom", {0.85f, 0.28f, 0.23f, 1}, {0.96f, 0.94f, 0.9f, 1}},
    {"Lettuce", {0.49f, 0.79f, 0.34f, 1}, {0.84f, 0.95f, 0.72f, 1}},
    {"Egg", {1, 0.83f, 0.31f, 1}, {0.98f, 0.96f, 0.92f, 1}},
    {"Fish", {0.42f, 0.66f, 0.85f, 1}, {0.8f, 0.9f, 0.97f, 1}},
    {"Pepper", {0.23f, 0.63f, 0.29f, 1}, {0.56f, 0.88f, 0.56f, 1}},
};

// The tomato is just the starting picture. The ten entries of kJuice cover the ten ingredients
// used in StrengthProRecipes, so a new ingredient needs an entry there too.
eng::Object* BuildIngredient(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Ingredient");
    Draw(o, "Tomato", 30);
    o->SetLocalScale({0.9f, 0.9f, 1});
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    // Being kinematic keeps gravity off the ingredient, so the sideways velocity set by
    // moveIngredient carries it level across the screen.
    rb->SetKinematic(true);
    auto* c = o->AddBehaviour<eng::CircleCollider2D>();
    c->SetRadius(0.55f);
    c->SetTrigger(true);
    auto* colours = o->AddBehaviour<InheritSpriteColourParticles>();
    for (const Colours& j : kJuice) {
        InheritSpriteColourParticles::SpriteColours sc;
        // This path has to be built the same way as the ones in StrengthProRecipes, folder plus
        // name, for the sprite to be matched with its colours.
        sc.sprite = eng::SpriteRef(kArt + std::string(j.name));
        sc.colours = {j.a, j.b};
        colours->spriteCols.push_back(sc);
    }
    o->AddBehaviour<moveIngredient>();
    return o;
}

eng::Object* BuildDish(eng::Engine& e) {
    // RecipeCollision finds dishes by the word "Recipe" in the name, so this name must keep it.
    eng::Object* o = e.CreateObject("Recipe Dish");
    Draw(o, "Salad", 40);
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    // Unlike the ingredients, the dish is a normal falling body, so it flies in an arc once
    // thrown.
    rb->SetGravityScale(1.6f);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.6f);
    o->layer = 9;  // dishes meet the floor and the waiter, not the ingredients or the balls
    return o;
}

// Starts from the shared "Coin" template and adds the drift to it. If that template gives nothing,
// a bare object stands in, so the caller still gets an object, though one without body, picture or
// movement.
eng::Object* BuildKitchenCoin(eng::Engine& e) {
    eng::Object* o = eng::Templates::Instantiate("Coin", eng::Vec3{});
    if (!o) return e.CreateObject("Coin");
    o->SetLocalScale({1.3f, 1.3f, 1});
    // moveIngredient does nothing at its start without a Rigidbody2D on the same object, so the
    // body is required here.
    o->AddBehaviour<eng::Rigidbody2D>()->SetKinematic(true);
    o->AddBehaviour<moveIngredient>();  // leaves the kitchen on the left like everything else
    return o;
}

eng::Object* BuildSpikeBall(eng::Engine& e) {
    eng::Object* o = Sprite(e, "Spike Ball", nullptr, "Trainings/Strength/SpikeBall", {}, 35, 0.9f);
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    // The launcher replaces this gravity scale for floor balls and freezes the height of air
    // balls. The collider is solid, not a trigger, because SpikeShake reacts to real collisions.
    rb->SetGravityScale(2);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.5f);
    o->AddBehaviour<SpikeShake>();
    return o;
}

// The sign sits on a child at scale 5 because the launcher shrinks the whole warning to 0.2. The
// launcher also reads the flash settings to time the ball, so they are part of the difficulty: 5
// flashes in place of 4 would delay the ball from 1.26 to 1.575 seconds.
eng::Object* BuildWarning(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Spike Warning");
    Sprite(e, "Sign", o, "Trainings/Strength/SpikeMarker", {}, 70, 5);
    auto* align = o->AddBehaviour<AlignToSide>();
    align->side = AlignToSide::Side::right;
    align->offset = -1;
    auto* flash = o->AddBehaviour<FlashObject>();
    flash->flashTime = 0.15f;
    flash->flashCount = 4;
    return o;
}

// Makes a particle system that fires everything at once. The sprite goes straight to the loader
// without the folder added by Art, so it must be a full path; an empty one leaves the sprite
// unset. Speeds run from 0.4 of the given value up to it, and lifetimes from half the given value
// up to it.
eng::Object* Burst(eng::Engine& e, const char* name, const std::string& sprite, int count, eng::Color colour,
                   float speed, float life, bool once = true) {
    eng::Object* o = e.CreateObject(name);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    if (!sprite.empty()) p->sprite = eng::Sprites::Load(sprite);
    p->looping = false;
    p->duration = life;
    p->rateOverTime = 0;
    p->bursts = {{0, count, 1, 0.1f}};
    p->startLifetime = {life * 0.5f, life};
    p->startSpeed = {speed * 0.4f, speed};
    p->startSize = {0.15f, 0.35f};
    p->startColor = colour;
    p->gravityModifier = 1;
    p->endSizeMultiplier = 0;
    p->sortingOrder = 60;
    p->radius = 0.2f;
    // The extra 0.2 seconds lets the longest-lived particles finish before the object goes. A
    // burst that is to be played again must pass false here, or it would be removed after its
    // first use.
    if (once) e.Destroy(o, life + 0.2f);
    return o;
}

eng::Object* BuildPuff(eng::Engine& e) {
    eng::Object* o = Sprite(e, "Smoke Puff", nullptr, "Trainings/Strength/Puff", {}, 55, 0.9f);
    o->AddBehaviour<AlphaDecay>();
    e.Destroy(o, 0.5f);
    return o;
}

eng::Object* BuildStars(eng::Engine& e) {
    eng::Object* o = Sprite(e, "Knock-out Stars", nullptr, "Trainings/Speed/Stars", {}, 70);
    e.Destroy(o, 1.8f);
    return o;
}

eng::Object* BuildExplosion(eng::Engine& e) {
    // The object lives 0.6 + 0.2 = 0.8 seconds. The flash below is its child and is sorted at 59,
    // just behind the particles at 60.
    eng::Object* o = Burst(e, "Spike Ball Explosion", "", 22, {0.35f, 0.33f, 0.36f, 1}, 8, 0.6f);
    Sprite(e, "Flash", o, "Trainings/Strength/Puff", {}, 59, 1.6f)->AddBehaviour<AlphaDecay>();
    return o;
}

// Sets up the scenery and the two fixed colliders of the room, the counter to land on and the edge
// on the left. The scenery uses negative sorting orders so it stays behind the counter and the
// things that move.
void BuildKitchen(eng::Engine& e) {
    eng::Object* wall = e.CreateObject("Kitchen Wall");
    wall->SetPosition({0, 0, 10});
    auto* wr = Draw(wall, "Wall", -60);
    wr->drawMode = eng::SpriteDrawMode::Tiled;
    // Wider and taller than the view, which is 10.8 units high, so no bare background shows around
    // the wall.
    wr->size = {40, 16};
    Sprite(e, "Shelf", nullptr, "Shelf", {-3.5f, 2.6f, 9}, -50);
    Sprite(e, "Shelf", nullptr, "Shelf", {4.2f, 1.6f, 9}, -50, 0.8f);
    Sprite(e, "Stove", nullptr, "Stove", {0.8f, -2.6f, 9}, -45, 1.1f);
    Sprite(e, "Pot", nullptr, "Pot", {0.3f, -0.6f, 9}, -44, 0.8f);

    eng::Object* floor = e.CreateObject("Kitchen Counter");
    floor->SetPosition({0, kFloorTop, 0});
    auto* fr = Draw(floor, "Counter", 10);
    fr->drawMode = eng::SpriteDrawMode::Tiled;
    fr->size = {60, 4};
    floor->AddBehaviour<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Static);
    auto* box = floor->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({60, 4});
    // Shifts the box down by half its height, so its top lies at the object's own position: it
    // spans from -3.85 down to -7.85.
    box->SetOffset({0, -2});

    eng::Object* edge = e.CreateObject("Escape Edge");
    // The edge covers x from -11.5 to -10.5. It has to stay to the right of the -15 line where
    // drifting items are destroyed, or a missed ingredient would vanish before reaching it.
    edge->SetPosition({-11, 0, 0});
    auto* ec = edge->AddBehaviour<eng::BoxCollider2D>();
    ec->SetSize({1, 20});
    ec->SetTrigger(true);
    edge->AddBehaviour<DeathCollider>();
}

// Fills in the spawner's links to the card and returns the same spawner. With a null hud nothing
// is built, and the picture, ring and slot links are left as they were.
IngredientSpawnerV2* BuildRecipeCard(eng::Engine& e, eng::Object* hud, IngredientSpawnerV2* spawner) {
    if (!hud) return spawner;
    eng::Object* card = UiImage(e, "Recipe Card", hud, "Panel", {0.5f, 1}, {40, -150}, {860, 180});
    card->SetSiblingIndex(0);  // under the frame's panels
    // The panel has to stretch to its full 860 by 180, so the aspect rule set by UiImage is
    // lifted.
    card->Get<eng::Image>()->preserveAspect = false;
    eng::Object* back = UiImage(e, "Recipe Ring", card, "RingBack", {0, 0.5f}, {96, 8}, {220, 220});
    eng::Object* ring = UiImage(e, "Progress Ring", back, "Ring", {0.5f, 0.5f}, {0, 0}, {220, 220});
    auto* fill = ring->Get<eng::Image>();
    fill->type = eng::ImageType::Filled;
    fill->fillMethod = eng::FillMethod::Radial360;
    // The ring starts empty and is a radial fill, so progress is shown by raising fillAmount
    // towards 1.
    fill->fillAmount = 0;
    eng::Object* dish = UiImage(e, "Recipe Picture", back, "Salad", {0.5f, 0.5f}, {0, -4}, {150, 120});
    auto* pop = dish->AddBehaviour<MultiAnimate>();
    pop->animateOnEvent = MultiAnimate::AniEvent::none;
    MultiAnimate::AnimationSequence grow;
    grow.name = "Pop";
    grow.propertyToAnimate = MultiAnimate::Property::scale;
    // Absolute values make the picture end at scale 1 no matter what scale it had before.
    grow.valueType = MultiAnimate::ValueType::absolute;
    grow.duration = 0.35f;
    grow.startValue = 0.2f;
    grow.endValue = 1;
    grow.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    pop->animations = {grow};
    spawner->recipeUISprite.Bind(dish);
    spawner->spinner.Bind(ring);
    // Five slots match the longest recipes, Pizza and Fish Supper. They sit at 250, 368, 486, 604
    // and 722, and with a width of 108 that leaves a gap of 10 between neighbours. A recipe with
    // six parts would need another slot and a wider card.
    for (int i = 0; i < 5; ++i) {
        eng::Object* slot =
            UiImage(e, "Ingredient Slot", card, "Slot", {0, 0.5f}, {250.0f + i * 118, 2}, {108, 108});
        eng::Object* icon = UiImage(e, "Ingredient Icon", slot, "Tomato", {0.5f, 0.5f}, {0, 2}, {84, 84});
        // The question mark is a child of the icon and follows it when it is scaled or hidden,
        // while the tick hangs on the slot and is independent of the icon.
        eng::Object* question = UiImage(e, "Question Mark", icon, "Question", {0.5f, 0.5f}, {0, 0}, {60, 60});
        eng::Object* tick = UiImage(e, "Tick", slot, "Tick", {1, 0}, {-14, 14}, {46, 46});
        IngredientSpawnerV2::IngredientIcon record;
        record.icon.Bind(icon);
        record.questionMark.Bind(question);
        record.tick.Bind(tick);
        // Records go in from left to right, so the index in the list is the position on the card.
        spawner->ingredientIcons.push_back(record);
    }
    return spawner;
}
}  // namespace strength_pro_scene

// The list runs from short recipes to long ones, with 2, 3, 3, 4, 4, 5 and 5 parts. Keep that
// order when adding to it, because SpawnIngredient draws from the first entries at its earlier
// stages. The first kitchen copies its recipes from here as well.
std::vector<IngredientSpawnerV2::Recipe> StrengthProRecipes() {
    const std::string a = strength_pro_scene::kArt;
    // Puts the art folder in front of each part and of the dish, so the table below can use bare
    // names. Parts keep the order in which they are written.
    auto R = [&](const char* name, std::vector<const char*> parts, const char* dish) {
        IngredientSpawnerV2::Recipe r;
        r.name = name;
        for (const char* p : parts) r.ingredientSprite.push_back(a + p);
        r.finishedRecipe = a + dish;
        return r;
    };
    return {
        R("Cheese on Toast", {"Bread", "Cheese"}, "Toast"),
        R("Garden Salad", {"Lettuce", "Tomato", "Onion"}, "Salad"),
        R("Mushroom Omelette", {"Egg", "Mushroom", "Cheese"}, "Omelette"),
        R("Club Sandwich", {"Bread", "Lettuce", "Tomato", "Cheese"}, "Sandwich"),
        R("Vegetable Soup", {"Carrot", "Onion", "Tomato", "Pepper"}, "Soup"),
        R("Pizza", {"Bread", "Tomato", "Cheese", "Mushroom", "Pepper"}, "Pizza"),
        R("Fish Supper", {"Fish", "Carrot", "Onion", "Lettuce", "Egg"}, "FishSupper"),
    };
}

// Builds everything except the cook and the spike balls, so the current scene and both older ones
// can share it. The spawner comes back without its duck link, which the caller has to bind if it
// keeps the spawner. The hud may be null, which leaves out the recipe card.
StrengthProKitchen BuildStrengthProKitchen(eng::Engine& e, const eng::ScreenSetup& screen, eng::Object* hud) {
    using namespace strength_pro_scene;
    // Half the visible height, so the view reaches from -5.4 to 5.4.
    screen.mainCamera->orthographicSize = 5.4f;
    screen.mainCamera->backgroundColor = kWall;
    screen.mainCamera->GetObject().SetPosition({0, 0, -10});
    BuildKitchen(e);

    // The waiter: a body the spawner slides towards the dish, its trigger catching it, a drawing
    // wrapped so its first grandchild is the point over its head where the speech bubble hangs.
    eng::Object* waiter = e.CreateObject("Waiter");
    waiter->SetPosition({6.4f, kFloorTop + 0.85f, -1});
    auto* wrb = waiter->AddBehaviour<eng::Rigidbody2D>();
    // The waiter is moved by code, not by forces, so gravity and collisions must not shift it.
    wrb->SetKinematic(true);
    auto* catcher = waiter->AddBehaviour<eng::BoxCollider2D>();
    catcher->SetSize({1.4f, 2.2f});
    catcher->SetTrigger(true);
    eng::Object* drawing = e.CreateObject("Waiter Drawing", waiter);
    // Must be created before the graphics holder, since the speech bubble's point is reached
    // through the drawing's first child.
    eng::Object* anchor = e.CreateObject("Head Anchor", drawing);
    e.CreateObject("Head Point", anchor)->SetLocalPosition({0, 1.1f, 0});
    eng::Object* holder = e.CreateObject("Waiter Graphics Holder", drawing);
    holder->SetLocalScale({0.42f, 0.42f, 1});
    vavo::RigOptions options;
    options.isPlayer = false;
    options.direction = VavoGraphics::Direction::west;
    // Moves the waiter's sprites 20 orders back, so they sort behind a rig that has no offset,
    // such as the duck's.
    options.sortingOrderOffset = -20;
    vavo::CreateRig(e, holder, options)->DrawEveryFacing();
    Sprite(e, "Tray", waiter, "Tray", {-0.6f, -0.3f, 0}, 5, 0.6f);
    // Passing false keeps the burst alive, because the waiter moves and replays this one object at
    // each catch. Play on awake is then switched off so it does not go off as the scene opens.
    auto* catchFx = Burst(e, "Confetti", "Ui/Spark", 30, {1, 0.85f, 0.3f, 1}, 7, 1.0f, false);
    catchFx->Get<eng::ParticleSystem>()->playOnAwake = false;
    catchFx->Get<eng::ParticleSystem>()->startColor =
        eng::MinMaxColor(eng::Color{1, 0.5f, 0.6f, 1}, eng::Color{0.5f, 0.85f, 1, 1});
    waiter->AddBehaviour<RecipeCollision>()->confetti.Bind(catchFx);

    eng::Object* bubble = Sprite(e, "Trainer Speech", nullptr, "Bubble", {5.5f, 0, -2}, 80, 0.7f);
    eng::Object* bubbleIcon = Sprite(e, "Trainer Ingredient", bubble, "Tomato", {0, 0.12f, 0}, 81, 0.85f);

    eng::Object* spawnerObject = e.CreateObject("Ingredient Spawner");
    // On a 16:9 screen the right edge is at 5.4 * 16 / 9 = 9.6, so this point is one unit out of
    // sight.
    spawnerObject->SetPosition({10.6f, 0, 0});
    auto* spawner = spawnerObject->AddBehaviour<IngredientSpawnerV2>();
    spawner->recipes = StrengthProRecipes();
    spawner->ingredientTemplate = "Strength Pro Ingredient";
    spawner->coinTemplate = "Strength Pro Coin";
    spawner->dishTemplate = "Strength Pro Dish";
    spawner->waiter.Bind(waiter);
    spawner->waiterDG.Bind(drawing);
    spawner->trainerSpeech.Bind(bubble);
    spawner->trainerIngredientIcon.Bind(bubbleIcon);
    spawner->xpMultipliers = {2, 2.5f, 3.5f, 4, 5};
    BuildRecipeCard(e, hud, spawner);
    return {spawner, waiter, drawing};
}

// Needs an existing spawner, because air balls are placed around it. The velocity is set here
// before the behaviour starts, since Start saves it as the base for later launches.
StrengthProSpikeBall* BuildStrengthProSpikeBalls(eng::Engine& e, IngredientSpawnerV2& spawner) {
    eng::Object* balls = e.CreateObject("Spike Ball Start");
    // Floor balls are launched from this spot, beyond the right edge and 0.65 above the top of the
    // counter.
    balls->SetPosition({14, -3.2f, 0});
    auto* spikes = balls->AddBehaviour<StrengthProSpikeBall>();
    spikes->spikeBallTemplate = "Strength Pro Spike Ball";
    spikes->warningTemplate = "Strength Pro Warning";
    spikes->ingredientSpawner.Bind(&spawner.GetObject());
    // Floor balls start a little up, so they bounce once as they land and roll in.
    spikes->vel = {-6, 0.5f};
    return spikes;
}

// Creates the duck, the kitchen and the spike balls in that order, and returns the parts a caller
// may want to reach. A null hud gives the same world without the recipe card.
StrengthProParts BuildStrengthProWorld(eng::Engine& e, const eng::ScreenSetup& screen, eng::Object* hud) {
    using namespace strength_pro_scene;
    // The cook comes first, so its first frame resets the statics the kitchen reads on its own.
    eng::Object* duck = e.CreateObject("Vavo");
    duck->tag = "Vavo";
    duck->SetPosition({-5, -3, 0});
    auto* rb = duck->AddBehaviour<eng::Rigidbody2D>();
    rb->SetKinematic(true);
    // Holds the duck in its column at x -5, leaving its height and rotation free.
    rb->SetConstraints(eng::FreezePositionX);
    auto* body = duck->AddBehaviour<eng::CapsuleCollider2D>();
    body->SetSize({1.5f, 1.6f});
    body->SetTrigger(true);
    // A solid line under the duck for standing on things, separate from the body, which is a
    // trigger and blocks nothing. At the starting height of -3 it lies at -3.85, level with the
    // counter.
    eng::Object* feet = e.CreateObject("Feet", duck);
    auto* edge = feet->AddBehaviour<eng::EdgeCollider2D>();
    edge->SetPoints({{-0.5f, -0.85f}, {0.5f, -0.85f}});
    duck->AddBehaviour<Ragdoll>();
    eng::Object* holder = e.CreateObject("Vavo Graphics Holder", duck);
    holder->SetLocalScale({0.4f, 0.4f, 1});
    vavo::RigOptions options;
    options.isPlayer = true;
    options.direction = VavoGraphics::Direction::east;
    VavoGraphics* rig = vavo::CreateRig(e, holder, options);
    rig->DrawEveryFacing();
    eng::Object* knife = Sprite(e, "Knife", duck, "Knife", {0.55f, -0.05f, 0}, 45, 0.8f);
    auto* trail = knife->AddBehaviour<eng::TrailRenderer>();
    trail->time = 0.18f;
    trail->startWidth = 0.35f;
    trail->endWidth = 0;
    trail->emitting = false;
    trail->colorGradient =
        eng::Gradient({{eng::Color{1, 1, 1, 1}, 0}, {eng::Color{0.8f, 0.9f, 1, 1}, 1}}, {{0.8f, 0}, {0, 1}});
    // One order below the knife at 45, so the streak runs behind the blade. The hat at 48 sorts in
    // front of both.
    trail->sortingOrder = 44;
    eng::Object* hatPivot = e.CreateObject("Hat Pivot", duck);
    hatPivot->SetLocalPosition({0.12f, 0.78f, 0});
    // The -25 here offsets the resting 25 that LookAtIngredient gives the pivot, so the hat sits
    // upright. While a dish flies the pivot is at 60, and the hat leans by 35.
    Sprite(e, "Chef Hat", hatPivot, "ChefHat", {0, 0.2f, 0}, 48, 0.55f)->SetLocalRotation(-25);
    hatPivot->AddBehaviour<LookAtIngredient>()->body.Bind(duck);

    auto* player = duck->AddBehaviour<StrengthProVavoV3>();
    player->knife.Bind(knife);
    player->knifeTrail = eng::Ref<eng::TrailRenderer>(trail);
    player->vavoGraphics = eng::Ref<VavoGraphics>(rig);
    player->cutEffectTemplate = "Strength Pro Cut";
    player->smokePuffTemplate = "Strength Pro Puff";
    player->starsTemplate = "Strength Pro Stars";
    player->explosionTemplate = "Strength Pro Explosion";

    StrengthProKitchen kitchen = BuildStrengthProKitchen(e, screen, hud);
    // The kitchen is built without knowing the duck, so the link is made once both exist.
    kitchen.spawner->vavo.Bind(duck);
    StrengthProSpikeBall* spikes = BuildStrengthProSpikeBalls(e, *kitchen.spawner);
    return {player, kitchen.spawner, spikes, duck};
}

namespace {
// Keeps the camera from CreateScreen but drops its canvas, since the training frame serves as the
// hud.
void BuildStrengthPro(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, strength_pro_scene::kWall);
    // The frame comes first, so the run is frozen before the kitchen's own objects start.
    e.Destroy(screen.canvas);
    TrainingGame* frame = CreateTrainingFrame(e);
    // If no frame comes back, the world is still built, with a null hud and so without the recipe
    // card.
    BuildStrengthProWorld(e, screen, frame ? &frame->GetObject() : nullptr);
}
}  // namespace

// The spawner, the spike-ball launcher and the player hold these names as plain strings, so
// renaming a template means changing them in both places.
ENG_TEMPLATE("Strength Pro Ingredient", strength_pro_scene::BuildIngredient)
ENG_TEMPLATE("Strength Pro Dish", strength_pro_scene::BuildDish)
ENG_TEMPLATE("Strength Pro Coin", strength_pro_scene::BuildKitchenCoin)
ENG_TEMPLATE("Strength Pro Spike Ball", strength_pro_scene::BuildSpikeBall)
ENG_TEMPLATE("Strength Pro Warning", strength_pro_scene::BuildWarning)
ENG_TEMPLATE("Strength Pro Cut", [](eng::Engine& e) {
    // White leaves the particles untinted at first; the colours for the separate ingredients are
    // kept in kJuice. The object is gone after 0.5 + 0.2 = 0.7 seconds.
    return strength_pro_scene::Burst(e, "Cut Juice", "", 18, {1, 1, 1, 1}, 6, 0.5f);
})
ENG_TEMPLATE("Strength Pro Puff", strength_pro_scene::BuildPuff)
ENG_TEMPLATE("Strength Pro Stars", strength_pro_scene::BuildStars)
ENG_TEMPLATE("Strength Pro Explosion", strength_pro_scene::BuildExplosion)
ENG_SCENE("Strength Pro", -1, BuildStrengthPro)
