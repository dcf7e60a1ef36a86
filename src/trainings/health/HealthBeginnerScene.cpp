// The scene "Health Beginner": a kitchen with the duck at the counter, the fork it holds, the
// turning target above it, the side walls a fork can rebound from, and the bomb's barrier ring.
#include <cmath>

#include "core/behaviours/ColourBehaviours.h"
#include "core/behaviours/SpriteShapes.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoRig.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/health/HealthBeginner.h"

namespace health_scene {
// Builds the playfield of the scene and registers, at the end, the templates that can be spawned
// while it runs. The functions for forks, targets and the bomb return a finished object, while
// BuildHealthBeginnerWorld places the lasting parts and wires them together through object links.
// The spawner is created first because kitchen, barrier and timer are bound into it, and the aim
// markers exist before the lasers that stretch between them. Sorting orders decide what covers
// what: lasers -2, targets 2, pre-placed forks 4, barrier parts 5, thrown forks 6, splat 8.
constexpr eng::Color kWall{0.95f, 0.91f, 0.84f, 1};
constexpr float kDegToRad = 0.01745329f;
// Used for the spawner, the centre of the barrier and the rebound lines.
// ProjectilePrefabTriggerCollision::fruitPosition holds its own copy of 0, 3, 0, so moving the
// target means changing both.
constexpr eng::Vec3 kTargetAt{0, 3, 0};
constexpr eng::Vec3 kThrowerAt{0, -3.6f, 0};
constexpr int kSlots = 8;  // forks that can sit in a target from the start

// Returns the renderer so that a caller can adjust it further, as BuildTarget does when it
// switches one off.
eng::SpriteRenderer* AddSprite(eng::Object* o, const std::string& name, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load("Trainings/Health/" + name);
    r->sortingOrder = order;
    return r;
}
// The position is local to the parent. The kitchen pieces and lasers pass a null parent and give
// scene coordinates instead.
eng::Object* SpriteObject(eng::Engine& e, const std::string& objectName, eng::Object* parent,
                          const std::string& sprite, eng::Vec3 at, int order) {
    eng::Object* o = e.CreateObject(objectName, parent);
    o->SetLocalPosition(at);
    AddSprite(o, sprite, order);
    return o;
}

// A fork's outline along its drawing, which points 45 degrees to the right of its object's up.
std::vector<eng::Vec2> ForkOutline(float halfLength, float halfWidth) {
    // A turn by -45 degrees about the origin, with c about 0.707 and s about -0.707. The middle of
    // the tip at (0, 0.63) lands on (0.445, 0.445), up and to the right, and the corners keep
    // their counter-clockwise order.
    const float c = std::cos(-45 * kDegToRad), s = std::sin(-45 * kDegToRad);
    std::vector<eng::Vec2> points;
    for (eng::Vec2 p : {eng::Vec2{-halfWidth, -halfLength},
                        {halfWidth, -halfLength},
                        {halfWidth, halfLength},
                        {-halfWidth, halfLength}})
        points.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
    return points;
}
// The picture sits on a child turned by the same -45 degrees that ForkOutline applies to the
// collider. If one angle changes, the other has to follow or forks will touch where none is drawn.
void AddForkLook(eng::Engine& e, eng::Object* fork, int order) {
    eng::Object* look = SpriteObject(e, "Look", fork, "Fork", {0, 0, 0}, order);
    look->SetLocalRotation(-45);
}

// A thrown fork has a solid collider, unlike the pre-placed ones in BuildTarget, which are
// triggers.
eng::Object* BuildFork(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Projectile Fork");
    o->tag = "Killer";  // stuck forks keep it, which is what makes them block later throws
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    // Without gravity the fork keeps a straight path, which the straight aim lines of a wall throw
    // rely on.
    rb->SetGravityScale(0);
    rb->SetUseAutoMass(false);
    rb->SetMass(1);
    // Continuous detection checks the way between two physics steps, so a thin body is less likely
    // to skip past a solid collider.
    rb->SetContinuous(true);
    auto* c = o->AddBehaviour<eng::PolygonCollider2D>();
    // Same measures as the pre-placed forks, so a fork blocks with the same shape whether it was
    // thrown or was there from the start.
    c->SetPoints(ForkOutline(0.63f, 0.1f));
    AddForkLook(e, o, 6);
    o->AddBehaviour<ProjectilePrefabTriggerCollision>();
    // Cancels the -45 degrees of look and outline: the object is turned by 45, so the fork stands
    // upright on screen.
    o->SetRotation(45);
    return o;
}

eng::Object* BuildForkIcon(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Fork Icon");
    // The picture must stay child 0 and not move to the root: ForkCountText::Update detaches
    // Child(0) and lets it fall, while the root stays in the row until Reset destroys it.
    eng::Object* piece = SpriteObject(e, "Icon Fork", o, "ForkIcon", {0, 0, 0}, 40);
    piece->SetLocalScale({0.8f, 0.8f, 1});
    return o;
}

eng::Object* BuildSplat(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Fruit Splat");
    SpriteObject(e, "Juice", o, "Splat", {0, 0, 0}, 8)->SetLocalScale({0.9f, 0.9f, 1});
    // The splat schedules its own removal when it is built, so whoever spawns it has nothing to
    // clean up. BuildExplosion does the same with 0.6 seconds.
    e.Destroy(o, 0.35f);
    return o;
}

eng::Object* BuildExplosion(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Explosion");
    AddSprite(o, "Explosion", 30);
    o->SetLocalScale({1.6f, 1.6f, 1});
    e.Destroy(o, 0.6f);
    return o;
}

// A target: the slots of its pre-placed forks (children 0..7, off), the visible look, and the
// colours its juice takes.
eng::Object* BuildTarget(eng::Engine& e, const std::string& name, const std::string& sprite, float radius,
                         eng::Color juice1, eng::Color juice2, bool coin) {
    eng::Object* o = e.CreateObject(name);
    if (coin) o->tag = "Coin";
    // Kinematic, so code turns and moves the target and the impact of a fork does not push it.
    o->AddBehaviour<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    // Runs before the look and the colours are added, so that the forks take the child indices 0
    // to 7. Creating another child earlier would shift them.
    for (int k = 0; k < kSlots; ++k) {
        // Slots are 45 degrees apart and offset by half a step: k = 0 gives -67.5 degrees and k =
        // 7 gives 247.5, which is -112.5. The point straight down at -90 therefore lies midway
        // between two slots while the target is unturned.
        const float a = (-90 + 360.0f * static_cast<float>(k) / kSlots + 22.5f) * kDegToRad;
        eng::Object* fork = e.CreateObject("Stuck Fork", o);
        fork->tag = "Killer";
        // The centre of the fork lies 0.3 outside the radius and half its length is 0.63, so the
        // tip reaches 0.33 into the target. For the melon with radius 1.32 the fork spans 0.99 to
        // 2.25 from the centre.
        fork->SetLocalPosition({std::cos(a) * (radius + 0.3f), std::sin(a) * (radius + 0.3f), 0});
        // The outline points 45 degrees from the object's x axis, so adding a + 135 makes it point
        // along a + 180, back towards the centre. The variable a is in radians and is converted
        // back to degrees here.
        fork->SetLocalRotation(a / kDegToRad + 135);
        auto* c = fork->AddBehaviour<eng::PolygonCollider2D>();
        c->SetPoints(ForkOutline(0.63f, 0.1f));
        c->SetTrigger(true);
        AddForkLook(e, fork, 4);
        // Slots start switched off, so a target without pre-placed forks needs no further step.
        fork->SetActive(false);
    }
    SpriteObject(e, "Look", o, sprite, {0, 0, 0}, 2);
    if (coin) {
        auto* c = o->AddBehaviour<eng::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetTrigger(true);
    } else {
        // The root carries the same sprite with its renderer disabled; the visible picture is the
        // Look child, so the fruit is not drawn twice.
        AddSprite(o, sprite, 2)->SetEnabled(false);
        auto* c = o->AddBehaviour<eng::PolygonCollider2D>();
        // A square with sides of twice the radius, turning with the target. Its corners reach
        // about 1.41 times the radius, for the melon about 1.87, while the coin uses a true
        // circle.
        c->SetPoints({{-radius, -radius}, {radius, -radius}, {radius, radius}, {-radius, radius}});
        c->SetTrigger(true);
    }
    eng::Object* colours = e.CreateObject("Juice Colours", o);
    auto* juice = colours->AddBehaviour<InheritSpriteColourParticles>();
    juice->colour1 = juice1;
    juice->colour2 = juice2;
    return o;
}

eng::Object* BuildMelon(eng::Engine& e) {
    return BuildTarget(e, "Fruit Melon", "Melon", 1.32f, {0.91f, 0.28f, 0.35f, 1}, {0.55f, 0.85f, 0.45f, 1},
                       false);
}
eng::Object* BuildApple(eng::Engine& e) {
    return BuildTarget(e, "Fruit Apple", "Apple", 1.08f, {0.98f, 0.95f, 0.8f, 1}, {0.85f, 0.22f, 0.24f, 1},
                       false);
}
eng::Object* BuildLemon(eng::Engine& e) {
    return BuildTarget(e, "Fruit Lemon", "Lemon", 1.04f, {0.98f, 0.9f, 0.3f, 1}, {1, 0.97f, 0.7f, 1}, false);
}
eng::Object* BuildBanana(eng::Engine& e) {
    return BuildTarget(e, "Fruit Banana", "Banana", 1.1f, {0.98f, 0.9f, 0.45f, 1}, {1, 0.98f, 0.85f, 1},
                       false);
}
eng::Object* BuildCherry(eng::Engine& e) {
    return BuildTarget(e, "Fruit Cherry", "Cherry", 1.0f, {0.77f, 0.13f, 0.23f, 1}, {0.6f, 0.08f, 0.15f, 1},
                       false);
}
eng::Object* BuildCoin(eng::Engine& e) {
    return BuildTarget(e, "Fruit Coin", "Coin1", 1.2f, {1, 0.85f, 0.3f, 1}, {1, 0.95f, 0.6f, 1}, true);
}

eng::Object* BuildBomb(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Health Bomb");
    o->AddBehaviour<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    SpriteObject(e, "Shell", o, "Bomb", {0, 0, 0}, 2);  // the first child: it reddens as time runs out
    // Body and fuse have their colliders on separate objects, so a contact can tell a hit on the
    // shell from a hit on the wire.
    auto* body = o->AddBehaviour<eng::CircleCollider2D>();
    body->SetRadius(0.95f);
    body->SetOffset({0, 0.08f});
    body->SetTrigger(true);
    // With the bomb unturned the wire's box covers y from -1.65 to -1.05, and the body's circle
    // ends at -0.87. A fork rising along the middle thus meets the fuse first.
    eng::Object* fuse = SpriteObject(e, "Fuse", o, "Fuse", {0, -1.35f, 0}, 3);
    fuse->SetLocalRotation(180);
    auto* wire = fuse->AddBehaviour<eng::BoxCollider2D>();
    wire->SetSize({0.5f, 0.6f});
    wire->SetTrigger(true);
    auto* bomb = o->AddBehaviour<EnduranceBomb>();
    // The bomb keeps a link to the fuse and not to its own shell, next to the sprite for the cut
    // state.
    bomb->bombObject.Bind(fuse);
    bomb->cut = eng::SpriteRef("Trainings/Health/FuseCut");
    return o;
}

eng::Object* BuildBombTimer(eng::Engine& e, eng::Object* canvas) {
    eng::Object* o = e.CreateObject("Bomb Timer", canvas);
    o->SetSiblingIndex(0);  // under the frame's panels
    o->layer = eng::kUiLayer;
    auto* rect = o->AddBehaviour<eng::RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {500, 130};
    rect->anchoredPosition = {0, -150};
    auto* text = o->AddBehaviour<eng::Text>();
    // Matches the five seconds in EnduranceBomb::actualTimer, written in the form that TimerText
    // describes.
    text->text = "5:00";
    text->fontSize = 100;
    text->bold = true;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = {0.85f, 0.2f, 0.17f, 1};
    text->raycastTarget = false;
    // Hidden from the start, so the countdown does not show while there is no bomb.
    o->SetActive(false);
    return o;
}

// Fills the wardrobe and hanging links of the spawner as it goes, so the spawner has to exist
// before the kitchen is built.
void BuildKitchen(eng::Engine& e, FruitSpawn& spawner) {
    eng::Object* tiles = SpriteObject(e, "Tiles", nullptr, "Tiles", {0, 1, 20}, -50);
    tiles->SetLocalScale({6.7f, 9.5f, 1});
    for (float side : {-1.0f, 1.0f}) {
        // The centre lies 5 beyond kWallX, half of the scale of 10 set below, so a sprite one unit
        // wide has its inner face at kWallX, where the aim points are.
        eng::Object* wall = SpriteObject(e, side < 0 ? "Left Wall" : "Right Wall", nullptr, "WallSide",
                                         {side * (health::kWallX + 5), 1, 15}, -30);
        wall->SetLocalScale({10, 19, 1});
        eng::Object* wardrobe = SpriteObject(e, side < 0 ? "Left Wardrobe" : "Right Wardrobe", nullptr,
                                             "Wardrobe", {side * 8.4f, -2.6f, 10}, -25);
        // A scale of -1 on the left mirrors the drawing, so one sprite serves both sides.
        wardrobe->SetLocalScale({side, 1, 1});
        (side < 0 ? spawner.lWardrobe : spawner.rWardrobe).Bind(wardrobe);
    }
    eng::Object* pan = SpriteObject(e, "Hanging Pan", nullptr, "Pan", {-5.9f, 5.6f, 5}, -10);
    pan->SetLocalRotation(-8);
    spawner.holdingL.Bind(pan);
    spawner.holdingR.Bind(SpriteObject(e, "Hanging Ladle", nullptr, "Ladle", {6.0f, 5.4f, 5}, -10));
    eng::Object* counter = SpriteObject(e, "Counter", nullptr, "Counter", {0, -6.45f, 5}, -5);
    counter->SetLocalScale({7.5f, 1.2f, 1});
}

// The ring that circles a bomb: eight red parts around the target, opened by the barrier layout.
BombBarrier* BuildBarrier(eng::Engine& e, FruitSpawn& spawner) {
    eng::Object* blocker = e.CreateObject("Orbiting Blocker");
    blocker->SetPosition(kTargetAt);
    blocker->AddBehaviour<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    spawner.orbitingBlocker.Bind(blocker);
    // The ring is a child of the blocker, so turning the blocker carries all parts along while
    // their places within the ring stay fixed.
    eng::Object* ring = e.CreateObject("Barrier", blocker);
    auto* barrier = ring->AddBehaviour<BombBarrier>();
    constexpr float kRadius = 2.45f;
    for (int k = 0; k < 8; ++k) {
        const float a = 45.0f * static_cast<float>(k);
        // The name has to contain kBlockerMarker, because that is how a fork recognises a part
        // that loses it.
        eng::Object* part = SpriteObject(
            e, std::string(health::kBlockerMarker) + " Part " + std::to_string(k), ring, "BlockerPart",
            {std::cos(a * kDegToRad) * kRadius, std::sin(a * kDegToRad) * kRadius, 0}, 5);
        // Turns the long side along the circle: the part at 0 degrees is rotated by -90 and stands
        // upright at the right edge.
        part->SetLocalRotation(a - 90);
        auto* box = part->AddBehaviour<eng::BoxCollider2D>();
        // Neighbouring centres are about 1.88 apart at this radius, so parts 1.8 long leave slits
        // of less than 0.1, narrower than the fork's 0.2. A way through opens when parts are taken
        // out.
        box->SetSize({1.8f, 0.34f});
        box->SetTrigger(true);
        eng::ObjectLink link;
        link.Bind(part);
        // Parts are stored in order of angle, index k at 45 * k degrees, so neighbours in the list
        // are neighbours on the ring, and the last one borders the first.
        barrier->barrierParts.push_back(link);
    }
    return barrier;
}

void SetLooks(FruitSpawn& spawner) {
    using T = FruitSpawn::FruitType;
    // Makes one table entry from a fruit type and its pictures, each with its own scale.
    // GreenApple, for instance, is listed at 0.95 next to Apple at 1.
    auto entry = [](T type, std::vector<std::pair<const char*, float>> looks) {
        FruitSpawn::IngredientSprite s;
        s.fruitID = type;
        for (auto& [name, scale] : looks)
            s.spriteOverrides.push_back({eng::SpriteRef(std::string("Trainings/Health/") + name), scale});
        return s;
    };
    spawner.ingredientSprites = {
        entry(T::melon, {{"Melon", 1}, {"MelonSlice", 1}}),
        entry(T::apple, {{"Apple", 1}, {"GreenApple", 0.95f}}),
        entry(T::lemon, {{"Lemon", 1}, {"Orange", 0.95f}}),
        entry(T::banana, {{"Banana", 1}}),
        entry(T::cherry, {{"Cherry", 1.05f}}),
        entry(T::coin, {{"Coin1", 1}, {"Coin2", 1}, {"Coin3", 1}, {"Coin4", 1}, {"Coin5", 1}}),
    };
    // Listed in the order of the FruitType values, melon = 0 to coin = 5. The names must match the
    // templates registered at the end.
    spawner.fruitPrefabs = {"Health Melon",  "Health Apple",  "Health Lemon",
                            "Health Banana", "Health Cherry", "Health Coin"};
}

eng::Object* Marker(eng::Engine& e, const char* name, eng::Vec3 at) {
    eng::Object* o = e.CreateObject(name);
    o->SetPosition(at);
    return o;
}

// The line keeps links to both end objects, not fixed coordinates, so HealthBeginnerVavo::Update
// can aim it by binding other ends.
StretchBetweenPoints* Laser(eng::Engine& e, const char* name, eng::Object* a, eng::Object* b) {
    eng::Object* o = SpriteObject(e, name, nullptr, "Laser", {0, 0, 0}, -2);
    auto* line = o->AddBehaviour<StretchBetweenPoints>();
    line->pointA.transform.Bind(a);
    line->pointB.transform.Bind(b);
    return line;
}
}  // namespace health_scene

HealthBeginnerParts BuildHealthBeginnerWorld(eng::Engine& e, const eng::ScreenSetup& screen,
                                             eng::Object* canvas) {
    using namespace health_scene;
    screen.mainCamera->orthographicSize = 8;
    screen.mainCamera->backgroundColor = kWall;
    screen.mainCamera->GetObject().SetPosition({0, 1, -10});

    eng::Object* spawnerObject = e.CreateObject("Fruit Spawn");
    spawnerObject->SetPosition(kTargetAt);
    auto* spawner = spawnerObject->AddBehaviour<FruitSpawn>();
    SetLooks(*spawner);
    FillHealthBeginnerLevels(*spawner);
    BuildKitchen(e, *spawner);
    HealthBeginnerParts parts;
    parts.spawner = spawner;
    parts.barrier = BuildBarrier(e, *spawner);
    // Without a canvas no timer label is made and bombTimerText stays unbound.
    if (canvas) spawner->bombTimerText.Bind(BuildBombTimer(e, canvas));

    eng::Object* duck = e.CreateObject("Vavo");
    duck->tag = "Vavo";
    duck->SetPosition({0, -5.0f, 0});
    vavo::RigOptions options;
    options.isPlayer = true;
    options.direction = VavoGraphics::Direction::south;
    VavoGraphics* rig = vavo::CreateRig(e, duck, options);
    rig->DrawEveryFacing();
    rig->GetObject().SetLocalScale({0.38f, 0.38f, 1});
    parts.player = duck->AddBehaviour<HealthBeginnerVavo>();
    parts.player->vavoAnimation = eng::Ref<VavoGraphics>(rig);

    // The throwing arm: a wing raised with the fork, swung forward as it lets go.
    eng::Object* thrower = e.CreateObject("Projectile Spawn");
    thrower->SetPosition(kThrowerAt);
    auto* spawn = thrower->AddBehaviour<ProjectileSpawn>();
    parts.thrower = spawn;
    spawn->vavoAnimation = eng::Ref<VavoGraphics>(rig);
    struct Pose {
        eng::ObjectLink* link;
        const char* name;
        const char* sprite;
        eng::Vec3 at;
        float rotation;
    };
    // Each row names the link to fill, so adding a pose takes one more row and a matching field in
    // ProjectileSpawn.
    for (const Pose& p : {Pose{&spawn->holding, "Holding", "Wing", {0.45f, -0.35f, 0}, 70},
                          Pose{&spawn->released, "Released", "Swish", {0, 0.5f, 0}, 0},
                          Pose{&spawn->holdingLeft, "Holding Left", "Wing", {-0.45f, -0.35f, 0}, 160},
                          Pose{&spawn->releasedLeft, "Released Left", "Swish", {-0.6f, 0.3f, 0}, 30},
                          Pose{&spawn->holdingRight, "Holding Right", "Wing", {0.45f, -0.35f, 0}, 20},
                          Pose{&spawn->releasedRight, "Released Right", "Swish", {0.6f, 0.3f, 0}, 150}}) {
        eng::Object* o = SpriteObject(e, p.name, thrower, p.sprite, p.at, 12);
        o->SetLocalRotation(p.rotation);
        o->SetLocalScale({0.6f, 0.6f, 1});
        // Compares the addresses of the links, so just the plain holding pose is visible at the
        // start.
        o->SetActive(p.link == &spawn->holding);
        p.link->Bind(o);
    }
    // Both points lie on the wall lines at a height of -1.5, between the thrower at -3.6 and the
    // target at 3.
    const eng::Vec3 leftAim{-health::kWallX, -1.5f, 0}, rightAim{health::kWallX, -1.5f, 0};
    spawn->leftWallPosition.Bind(Marker(e, "Left Wall Aim", leftAim));
    spawn->rightWallPosition.Bind(Marker(e, "Right Wall Aim", rightAim));

    HealthBeginnerVavo& player = *parts.player;
    player.LL.Bind(spawn->leftWallPosition.Get());
    player.RL.Bind(spawn->rightWallPosition.Get());
    // The rebound lines run on past the target; the cast stops them where they meet it.
    player.LLEnd.Bind(Marker(e, "Left Rebound End", leftAim + (kTargetAt - leftAim) * 1.6f));
    // From (6.69, -1.5) the way to the target is (-6.69, 4.5); 1.6 times that ends at about
    // (-4.01, 5.7). The left line mirrors this.
    player.RLEnd.Bind(Marker(e, "Right Rebound End", rightAim + (kTargetAt - rightAim) * 1.6f));
    player.colliderHitPoint.Bind(Marker(e, "Rebound Hit", kTargetAt));
    // Starts out aimed at the left wall; the player's Update binds its far end to whichever wall
    // is in play.
    StretchBetweenPoints* bottom = Laser(e, "Bottom Laser", thrower, spawn->leftWallPosition.Get());
    StretchBetweenPoints* topL =
        Laser(e, "Top Left Laser", spawn->leftWallPosition.Get(), player.LLEnd.Get());
    StretchBetweenPoints* topR =
        Laser(e, "Top Right Laser", spawn->rightWallPosition.Get(), player.RLEnd.Get());
    player.bottomLaser = eng::Ref<StretchBetweenPoints>(bottom);
    player.topLLaser = eng::Ref<StretchBetweenPoints>(topL);
    player.topRLaser = eng::Ref<StretchBetweenPoints>(topR);
    for (StretchBetweenPoints* line : {bottom, topL, topR}) {
        eng::ObjectLink link;
        link.Bind(&line->GetObject());
        // Off until a wall throw; the list filled here is what the player's Update switches on and
        // off.
        line->GetObject().SetActive(false);
        player.lasers.push_back(link);
    }

    eng::Object* counter = e.CreateObject("Fork Count");
    // Position of the first icon; ForkCountText::Reset lays the others out to its right.
    counter->SetPosition({-5.9f, -6.35f, 0});
    parts.counter = counter->AddBehaviour<ForkCountText>();
    spawner->projectileCounterUI.Bind(counter);
    return parts;
}

namespace health_scene {
void BuildHealthBeginner(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, kWall);
    // The training frame comes first, so the run is frozen before the kitchen's own objects start.
    e.Destroy(screen.canvas);
    // The frame's object then serves as the canvas for the bomb timer. If no frame comes back, the
    // world is still built, without that label.
    TrainingGame* frame = CreateTrainingFrame(e);
    BuildHealthBeginnerWorld(e, screen, frame ? &frame->GetObject() : nullptr);
}
}  // namespace health_scene

// These names are the keys for spawning, matched as text by defaults such as projectilePrefab,
// forkUIPrefab and bombPrefab and by the fruitPrefabs list. Renaming one here means renaming it
// there.
ENG_TEMPLATE("Health Fork", health_scene::BuildFork)
ENG_TEMPLATE("Health Fork Icon", health_scene::BuildForkIcon)
ENG_TEMPLATE("Health Fruit Splat", health_scene::BuildSplat)
ENG_TEMPLATE("Health Explosion", health_scene::BuildExplosion)
ENG_TEMPLATE("Health Melon", health_scene::BuildMelon)
ENG_TEMPLATE("Health Apple", health_scene::BuildApple)
ENG_TEMPLATE("Health Lemon", health_scene::BuildLemon)
ENG_TEMPLATE("Health Banana", health_scene::BuildBanana)
ENG_TEMPLATE("Health Cherry", health_scene::BuildCherry)
ENG_TEMPLATE("Health Coin", health_scene::BuildCoin)
ENG_TEMPLATE("Health Bomb", health_scene::BuildBomb)
ENG_SCENE("Health Beginner", -1, health_scene::BuildHealthBeginner)
