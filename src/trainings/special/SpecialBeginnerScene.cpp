// The scene "Special Beginner": a farm course of hills and jumps laid out ahead of the tractor, the
// tractor with the duck at the wheel, the camera that zooms out with speed, the stunt labels, and the
// training frame around them.
#include <memory>

#include "core/behaviours/Parallax.h"
#include "core/ui/Palette.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoRig.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "training/TrainingTemplates.h"
#include "training/terrain/TerrainPieces.h"
#include "trainings/special/SpecialBeginner.h"

namespace tractor_scene {
using special_beginner::kArt;
// Builds the stunt world in code. Small helpers make sprites, particle systems, wheels and labels.
// BuildTractor joins a body and two wheels into one vehicle and hands their behaviours back
// through SpecialBeginnerParts, while FarmKit describes the ground and props that TerrainBuilder
// lays. The scene entry point creates the screen and training frame, then calls
// BuildSpecialBeginnerWorld for layers, camera, tractor and course in that order. Crates, planks,
// labels and bursts are registered as templates under the names the header's behaviours use as
// defaults.
constexpr eng::Color kSky{0.6f, 0.84f, 0.97f, 1};
// Where the wheels sit on the body, and their sizes.
constexpr eng::Vec2 kRearAt{-0.9f, -0.55f}, kFrontAt{1.15f, -0.8f};
// With the offsets above, the wheel bottoms lie at -0.55 - 0.8 = -1.35 and -0.8 - 0.5 = -1.3 in
// body space, so the tractor stands almost level.
constexpr float kRearRadius = 0.8f, kFrontRadius = 0.5f;

eng::SpriteRenderer* Draw(eng::Object* o, const std::string& sprite, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    // A bare name is looked up in the tractor art folder, so "Body" becomes
    // "Trainings/Tractor/Body"; a name containing a slash is taken as a full path.
    r->sprite = eng::Sprites::Load(sprite.find('/') == std::string::npos ? kArt + sprite : sprite);
    r->sortingOrder = order;
    return r;
}

eng::Object* Sprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                    eng::Vec3 at, int order, float scale = 1) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    o->SetLocalScale({scale, scale, 1});
    Draw(o, sprite, order);
    return o;
}

// Sets the shared look of the smoke, flames and dirt; callers override what differs on the
// returned system.
eng::ParticleSystem* Puffs(eng::Engine& e, const char* name, eng::Object* parent, eng::Vec3 at,
                           eng::Color colour, float rate, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->rateOverTime = rate;
    p->startLifetime = {0.5f, 1.0f};
    p->startSpeed = {0.6f, 1.4f};
    p->startSize = {0.25f, 0.5f};
    p->endSizeMultiplier = 2.2f;
    p->arc = 60;
    p->shapeRotation = 70;
    p->radius = 0.08f;
    p->startColor = colour;
    p->colorOverLifetime =
        eng::Gradient({{eng::Color{1, 1, 1, 1}, 0}, {eng::Color{1, 1, 1, 1}, 1}}, {{0.9f, 0}, {0, 1}});
    // World space leaves puffs hanging where they were emitted, so they trail behind the moving
    // tractor.
    p->simulationSpace = eng::SimulationSpace::World;
    p->sprite = eng::Sprites::Load(std::string(kArt) + "Puff");
    p->sortingOrder = order;
    return p;
}

// The wheel has no parent, so its position is in world space and its own body moves it; the joint
// made in BuildTractor is what holds it to the tractor.
eng::Object* Wheel(eng::Engine& e, const char* name, const char* sprite, eng::Vec3 at, float radius,
                   int order) {
    eng::Object* o = e.CreateObject(name);
    o->SetPosition(at);
    Draw(o, sprite, order);
    // One blur sprite serves both wheels, scaled by radius: about 0.98 for the rear and 0.61 for
    // the front.
    eng::Object* blur = Sprite(e, "Blur", o, "WheelBlur", {}, order + 1, radius / 0.82f);
    // The blur is present from the start but fully transparent, so showing it takes no more than
    // raising its alpha.
    blur->Get<eng::SpriteRenderer>()->color.a = 0;
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    // The 0.6 threshold separates rear from front: radius 0.8 weighs 1.4 and radius 0.5 weighs
    // 0.8. Changing a radius across it changes the mass too.
    rb->SetMass(radius > 0.6f ? 1.4f : 0.8f);
    rb->SetAngularDrag(0);
    auto* c = o->AddBehaviour<eng::CircleCollider2D>();
    c->SetRadius(radius);
    // High friction and no bounce let the tyres grip the track instead of skipping over it.
    c->SetMaterial({1.2f, 0, "Tyre"});
    return o;
}

// The cab, bonnet and chassis are solid; the roof and the duck's head are the trigger that ends the
// run when they hit anything.
void BodyColliders(eng::Object* body) {
    auto* chassis = body->AddBehaviour<eng::PolygonCollider2D>();
    chassis->SetPoints(
        {{-1.5f, -0.55f}, {1.62f, -0.55f}, {1.62f, 0.3f}, {1.3f, 0.46f}, {-0.1f, 0.46f}, {-1.5f, 0.05f}});
    auto* cab = body->AddBehaviour<eng::BoxCollider2D>();
    cab->SetSize({1.5f, 0.55f});
    // The trigger spans y 0.505 to 1.055 (0.78 plus or minus 0.275), just above the chassis top at
    // 0.46, so ground that touches just the solid part does not set it off.
    cab->SetOffset({-0.55f, 0.78f});
    cab->SetTrigger(true);
}

eng::Object* BuildTractor(eng::Engine& e, eng::Vec3 at, SpecialBeginnerParts& parts) {
    eng::Object* body = e.CreateObject("Tractor");
    body->tag = "Vavo";  // coins pay whoever carries the duck's tag
    body->SetPosition(at);
    Draw(body, "Body", 30);
    auto* rb = body->AddBehaviour<eng::Rigidbody2D>();
    rb->SetMass(3);
    rb->SetAngularDrag(0.3f);
    // The centre of mass lies below the origin, which makes the body harder to tip over.
    rb->SetCenterOfMass({0.1f, -0.25f});
    BodyColliders(body);
    auto* sound = body->AddBehaviour<eng::AudioSource>();
    sound->clipPath = std::string("Audio/SFX/") + special_beginner::kEngineLoop + ".wav";
    sound->loop = true;
    sound->playOnAwake = true;
    // The loop plays from the start but silently; raising the volume is enough to make the engine
    // heard.
    sound->volume = 0;

    // The duck sits in the cab and leans only half as far as the tractor.
    eng::Object* seat = e.CreateObject("Driver Seat", body);
    seat->SetLocalPosition({-0.62f, 0.05f, 0.1f});
    eng::Object* holder = e.CreateObject("Vavo Graphics Holder", seat);
    holder->SetLocalScale({0.27f, 0.27f, 1});
    // The duck is held 0.55 above the seat, so turning the seat swings the duck about its base
    // instead of its middle.
    holder->SetLocalPosition({0, 0.55f, 0});
    vavo::RigOptions options;
    options.isPlayer = true;
    options.direction = VavoGraphics::Direction::east;
    VavoGraphics* rig = vavo::CreateRig(e, holder, options);
    rig->currentAnimation = VavoGraphics::AnimationName::standingSide;
    auto* flat = seat->AddBehaviour<TryToRemainFlat>();
    flat->parent.Bind(body);
    flat->minRotation = -25;
    flat->maxRotation = 25;

    eng::ParticleSystem* exhaust =
        Puffs(e, "Move Smoke", body, {0.9f, 0.92f, 0}, {0.85f, 0.85f, 0.85f, 0.8f}, 9, 28);
    eng::ParticleSystem* wreck =
        Puffs(e, "Dead Smoke", body, {0.6f, 0.5f, 0}, {0.3f, 0.28f, 0.3f, 0.9f}, 14, 45);
    wreck->startSize = {0.5f, 0.9f};
    // The wreck smoke waits with its whole object off, and TractorTilt gets an object link to it.
    // The flames below stay active but stopped, and BackWheelPower gets the particle system
    // itself.
    wreck->GetObject().SetActive(false);
    eng::ParticleSystem* flames =
        Puffs(e, "Exhaust Flames", body, {0.9f, 1.0f, 0}, {1, 0.6f, 0.15f, 1}, 30, 29);
    flames->startColor = eng::MinMaxColor(eng::Color{1, 0.85f, 0.3f, 1}, eng::Color{1, 0.4f, 0.1f, 1});
    flames->startLifetime = {0.15f, 0.3f};
    flames->startSpeed = {2, 3};
    flames->playOnAwake = false;
    flames->Stop(true, true);
    // The dirt leaves from behind and near the bottom of the rear wheel. Its start colour has zero
    // alpha, so it stays unseen until it is given a colour; the soil colour is passed separately
    // as dirtColour.
    eng::ParticleSystem* dirt =
        Puffs(e, "Dirt Spray", body, {kRearAt.x - 0.6f, kRearAt.y - 0.65f, 0}, {0, 0, 0, 0}, 22, 33);
    dirt->shapeRotation = 150;
    dirt->startSpeed = {2, 4};
    dirt->startSize = {0.12f, 0.26f};
    dirt->gravityModifier = 0.4f;
    dirt->sprite = nullptr;

    // The wheels are placed in world space from this point, so the body must already stand at its
    // start position.
    const eng::Vec3 base = body->Position();
    eng::Object* rear =
        Wheel(e, "Rear Wheel", "RearWheel", base + eng::Vec3{kRearAt.x, kRearAt.y, -0.1f}, kRearRadius, 34);
    eng::Object* front = Wheel(e, "Front Wheel", "FrontWheel",
                               base + eng::Vec3{kFrontAt.x, kFrontAt.y, -0.1f}, kFrontRadius, 34);
    auto Axle = [&](eng::Object* wheel, eng::Vec2 anchor, float hertz) {
        auto* joint = body->AddBehaviour<eng::WheelJoint2D>();
        joint->SetConnectedBody(wheel->Get<eng::Rigidbody2D>());
        // The anchor is the same offset the wheel was placed at, so the joint starts without
        // pulling the wheel sideways.
        joint->SetAnchor(anchor);
        joint->SetSuspension(hertz, 0.8f);
        // The rear wheel's circle overlaps the chassis polygon, as its centre lies on the
        // chassis's bottom edge. With collision on, the two would push each other apart.
        joint->SetEnableCollision(false);
    };
    // The rear spring is stiffer than the front one, 7 Hz against 5, with the same damping.
    Axle(rear, kRearAt, 7);
    Axle(front, kFrontAt, 5);

    auto* back = rear->AddBehaviour<BackWheelPower>();
    back->wheelSpeed = 300;
    back->dirtParticles = eng::Ref<eng::ParticleSystem>(dirt);
    back->exhaustFlames = eng::Ref<eng::ParticleSystem>(flames);
    back->dirtColour = {0.55f, 0.38f, 0.22f, 1};
    auto* frontPower = front->AddBehaviour<FrontWheelPower>();
    // Equal rim speed for both wheels: 300 * 0.8 / 0.5 = 480 degrees per second, since 300 * 0.8
    // and 480 * 0.5 are both 240. Otherwise one wheel would drag against the other.
    frontPower->frontWheelSpeed = 300 * kRearRadius / kFrontRadius;

    auto* tilt = body->AddBehaviour<TractorTilt>();
    tilt->wince = eng::Ref<VavoGraphics>(rig);
    tilt->moveSmoke.Bind(&exhaust->GetObject());
    tilt->deadSmoke.Bind(&wreck->GetObject());
    tilt->frontWheel.Bind(front);
    tilt->backWheel.Bind(rear);
    tilt->fastBody = std::string(kArt) + "BodyFast";
    // One multiplier for each of the stages 0 to 4, so the list must keep five entries.
    tilt->xpMultipliers = {1, 1.2f, 1.5f, 2, 2.5f};
    // The mask must name the layer FarmKit gives the ground, or the wheel probes find nothing.
    tilt->groundLayer = eng::LayerBit(special_beginner::kGroundLayer);
    // Measured from the start height, so a start at 1.6 puts the limit at -58.4.
    tilt->killHeight = at.y - 60;
    parts.tractor = tilt;
    parts.backWheel = back;
    parts.frontWheel = frontPower;
    return body;
}

void Backdrop(eng::Engine& e, eng::Camera& camera) {
    // Five copies of the hills side by side, sliding against the camera by one copy's width.
    constexpr float kScale = 1.4f, kWidth = 16 * kScale;
    // As a child of the camera the backdrop stays in view however far the tractor drives.
    eng::Object* hills = e.CreateObject("Hills", &camera.GetObject());
    hills->SetLocalPosition({0, 0.6f, 30});
    // Copies are 22.38 apart, 0.02 less than kWidth (16 * 1.4 = 22.4), so neighbours overlap
    // slightly and no seam shows.
    for (int i = -2; i <= 2; ++i)
        Sprite(e, "Hill", hills, "Hills", {i * (kWidth - 0.02f), 0, 0}, -50, kScale);
    auto* mid = hills->AddBehaviour<Midground>();
    mid->width = kWidth;
    mid->moveAmount = 8;
    // Matches the local height set above; change both together.
    mid->yOffset = 0.6f;
}

// A label of two texts, the shade under the coloured one; the first child is what moves.
eng::Object* BuildLabel(eng::Engine& e, const char* name, bool world, float fontSize, eng::Color colour) {
    eng::Object* root = e.CreateObject(name);
    auto* canvas = root->AddBehaviour<eng::Canvas>();
    canvas->renderMode = world ? eng::CanvasRenderMode::WorldSpace : eng::CanvasRenderMode::ScreenSpaceCamera;
    canvas->sortingOrder = 40;
    if (world) canvas->SetSortingLayer("Foreground");
    auto* rootRect = root->Get<eng::RectTransform>();
    // A RectTransform already on the root is reused, so a second one is not added.
    if (!rootRect) rootRect = root->AddBehaviour<eng::RectTransform>();
    if (world) {
        rootRect->sizeDelta = {600, 300};
        // The 600 x 300 canvas becomes 6 x 3 world units.
        root->SetLocalScale({0.01f, 0.01f, 1});
    }
    eng::Object* holder = e.CreateObject("Holder", root);
    auto* hr = holder->AddBehaviour<eng::RectTransform>();
    hr->sizeDelta = {600, 300};
    if (!world) {
        hr->SetAnchors({0.5f, 1}, {0.5f, 1});
        hr->anchoredPosition = {0, -300};
    }
    // Set before the loop, since each line copies its layer from the root.
    if (!world) root->layer = holder->layer = eng::kUiLayer;
    // The shade is created first so the coloured text, a later sibling, draws over it. The wording
    // is left for whoever spawns the label.
    for (int i = 0; i < 2; ++i) {
        eng::Object* line = e.CreateObject(i == 0 ? "Shade" : "Label", holder);
        line->layer = root->layer;
        auto* lr = line->AddBehaviour<eng::RectTransform>();
        lr->sizeDelta = {600, 300};
        // In the world the text sits 250 canvas units up, which is 2.5 world units above the root,
        // with the shade 5 units right and down. On screen the shade is offset by 6.
        lr->anchoredPosition = world ? eng::Vec2{i == 0 ? 5.0f : 0.0f, 250.0f - (i == 0 ? 5 : 0)}
                                     : eng::Vec2{i == 0 ? 6.0f : 0.0f, i == 0 ? -6.0f : 0.0f};
        auto* t = line->AddBehaviour<eng::Text>();
        t->fontSize = fontSize;
        t->bold = true;
        t->alignment = eng::TextAnchor::MiddleCenter;
        t->color = i == 0 ? palette::ink : colour;
        t->raycastTarget = false;
    }
    return root;
}

eng::Object* BuildCrate(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Crate");
    o->tag = "Crate";
    Draw(o, "Crate", 25);
    // The scale applies to the collider as well, so the crate's solid side is 1.1 * 0.95 = 1.045
    // units.
    o->SetLocalScale({0.95f, 0.95f, 1});
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetMass(0.6f);
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize({1.1f, 1.1f});
    auto* smash = o->AddBehaviour<CrateDestroy>();
    smash->crates.Bind(o);
    e.Destroy(o, 40);  // one the tractor never reached is gone long after it passed
    return o;
}

eng::Object* BuildPlank(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Plank");
    // This layer obeys the collision table from SetUpLayers, so loose planks cannot jolt the
    // tractor.
    o->layer = special_beginner::kDebrisLayer;
    Draw(o, "Plank", 26);
    o->AddBehaviour<eng::Rigidbody2D>()->SetGravityScale(2);
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize({0.8f, 0.2f});
    return o;
}

eng::Object* BuildBurst(eng::Engine& e, const char* name, const char* sprite, eng::Color colour, int count) {
    eng::Object* o = e.CreateObject(name);
    Sprite(e, "Flash", o, "Puff", {0, 0, 0}, 46, 1.6f);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->looping = false;
    p->duration = 0.6f;
    // Nothing is emitted over time; the single burst at time 0 supplies all the particles.
    p->rateOverTime = 0;
    p->bursts = {{0, count, 1, 0.1f}};
    p->startLifetime = {0.5f, 1.1f};
    p->startSpeed = {2, 6};
    p->startSize = {0.3f, 0.7f};
    p->endSizeMultiplier = 1.8f;
    p->startColor = colour;
    p->colorOverLifetime =
        eng::Gradient({{eng::Color{1, 1, 1, 1}, 0}, {eng::Color{1, 1, 1, 1}, 1}}, {{1, 0}, {0, 1}});
    p->sprite = eng::Sprites::Load(std::string(kArt) + sprite);
    p->sortingOrder = 47;
    e.Destroy(o->FindChild("Flash"), 0.15f);
    // The longest particle lives 1.1 s from the burst at 0, so the object goes after the last one
    // has faded.
    e.Destroy(o, 1.6f);
    return o;
}

eng::Object* BuildHayBale(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Hay Bale");
    Draw(o, "HayBale", 24);
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    // Freezing position and rotation pins the bale while it keeps its body, so changing the
    // constraints is enough to let it go.
    rb->SetConstraints(eng::FreezeAll);
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize({1.45f, 1.05f});
    o->AddBehaviour<HayBale>();
    return o;
}

void Coins(eng::Engine&, eng::Object& piece, const TerrainPiece::Prop& prop) {
    for (eng::Vec2 p : TerrainPiece::RowPositions(prop)) {
        // Coins are children of the piece, so their positions are local to it and they go when it
        // does.
        eng::Object* coin = eng::Templates::Instantiate(training_templates::kCoin, &piece);
        // If the template yields nothing, the rest of the row is skipped.
        if (!coin) return;
        coin->SetLocalPosition({p.x, p.y, 0});
        coin->SetLocalScale({1.3f, 1.3f, 1});
    }
}

// The defaults 2 and -1 fall outside the tests below, so a prop built with them gets no hiding
// behaviour. A fence passes 0.5 as hideAbove, a flag passes 0.5 as hideBelow, and hay passes
// neither.
TerrainKit::PropBuilder Decor(const char* sprite, int order, float hideAbove = 2, float hideBelow = -1) {
    // The returned builder outlives this call, so it captures by value. Of the sprite name just
    // the pointer is copied, so pass a string literal or other text that lasts.
    return [=](eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
        for (eng::Vec2 p : TerrainPiece::RowPositions(prop)) {
            eng::Object* o = Sprite(e, sprite, &piece, sprite, {p.x, p.y, 1}, order);
            // The prop's own size replaces the uniform scale that Sprite set.
            o->SetLocalScale({prop.size.x, prop.size.y, 1});
            if (hideAbove <= 1) o->AddBehaviour<HideIfProgressAboveValue>()->value = hideAbove;
            if (hideBelow >= 0) o->AddBehaviour<HideIfProgressBelowValue>()->value = hideBelow;
        }
    };
}

std::shared_ptr<const TerrainKit> FarmKit() {
    auto kit = std::make_shared<TerrainKit>();
    eng::TerrainMaterial farm;
    farm.fillTexture = std::string("Sprites/") + kArt + "Soil";
    farm.edgeTexture = std::string("Sprites/") + kArt + "Grass";
    farm.fillTiling = 0.3f;
    farm.edgeWidth = 0.64f;
    farm.edgeInset = 0.7f;
    farm.edgeTileLength = 2;
    kit->floorLook = farm;
    kit->ceilingLook = farm;
    kit->fillDepth = 30;
    kit->ground = {0.9f, 0, "Farm Track"};
    // The wheel probes and the debris collision rule both depend on this layer.
    kit->groundLayer = special_beginner::kGroundLayer;
    kit->sortingOrder = 10;
    kit->pointSpacing = 2;
    // Fences for the newest drivers, flags for the best ones.
    kit->props = {{"coins", Coins},
                  {"fence", Decor("Fence", 5, 0.5f)},
                  {"flag", Decor("Flag", 5, 2, 0.5f)},
                  {"hay", Decor("HayBale", 4)}};
    return kit;
}
}  // namespace tractor_scene

void special_beginner::SetUpLayers() {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    // Without a current physics world the call does nothing, so the world must exist before the
    // scene is built.
    if (!world) return;
    world->SetLayerName(kGroundLayer, "Farm Track");
    world->SetLayerName(kDebrisLayer, "Farm Debris");
    // Sets just the debris layer's pairings, one per layer; how the other layers meet each other
    // is left alone.
    for (int other = 0; other < eng::kLayerCount; ++other)
        world->SetLayersCollide(kDebrisLayer, other, other == kGroundLayer || other == kDebrisLayer);
}

SpecialBeginnerParts BuildSpecialBeginnerWorld(eng::Engine& e, const eng::ScreenSetup& screen) {
    using namespace tractor_scene;
    special_beginner::SetUpLayers();
    // The screen must come with a main camera, as the pointer is used unchecked.
    eng::Camera& camera = *screen.mainCamera;
    camera.backgroundColor = kSky;
    // Views narrower than 5:3 get a taller view to keep enough course in sight: 4:3 shows 8 *
    // 1.33, about 10.7 units each side, and 16:9 shows 5.4 * 1.78 = 9.6.
    camera.orthographicSize = camera.Aspect() < 1.6666666f ? 8 : 5.4f;
    Backdrop(e, camera);

    SpecialBeginnerParts parts;
    // The tractor first: its first frame reads the stage the wheels and the course go by.
    eng::Object* body = BuildTractor(e, {0, 1.6f, 0}, parts);
    // The camera starts 6.5 ahead of the tractor, which puts the tractor left of centre with more
    // course visible in front.
    camera.GetObject().SetPosition({6.5f, 1.6f, -10});

    eng::Object* o = e.CreateObject("Course Builder");
    auto* builder = o->AddBehaviour<TerrainBuilder>();
    builder->levelPieces =
        terrain::LoadPieces(special_beginner::kPiecesFolder, special_beginner::kPiecePrefix, FarmKit());
    // The course begins 20 units behind the tractor. At 16:9 the view's left edge is 6.5 - 9.6 =
    // -3.1, so the start of the ground is out of sight.
    builder->startPosition = {-20, 0, 0};
    builder->numberOfStartingPieces = 2;
    builder->distanceUntilCreated = -30;  // laid well before the view reaches the end
    builder->distanceUntilDestroyed = 2;
    parts.course = builder;

    auto* follow = camera.GetObject().AddBehaviour<TractorCamera>();
    follow->tractor.Bind(body);
    parts.camera = follow;
    return parts;
}

namespace {
void BuildSpecialBeginner(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, tractor_scene::kSky);
    // The training frame comes first, so the run is frozen before the tractor's own objects start.
    e.Destroy(screen.canvas);
    // From here screen.canvas refers to an object marked for destruction; the world builder below
    // uses just the camera from screen.
    CreateTrainingFrame(e);
    BuildSpecialBeginnerWorld(e, screen);
}
}  // namespace

ENG_TEMPLATE(special_beginner::kCrateTemplate, tractor_scene::BuildCrate)
ENG_TEMPLATE(special_beginner::kPlankTemplate, tractor_scene::BuildPlank)
ENG_TEMPLATE(special_beginner::kWheelieTemplate, [](eng::Engine& e) {
    return tractor_scene::BuildLabel(e, "Wheelie Label", true, 72, palette::gold);
})
ENG_TEMPLATE(special_beginner::kEndoTemplate, [](eng::Engine& e) {
    return tractor_scene::BuildLabel(e, "Endo Label", true, 72, palette::teal);
})
ENG_TEMPLATE(special_beginner::kFlipTemplate, [](eng::Engine& e) {
    // Unlike the wheelie and endo labels, which live in the world, this one is fixed to the
    // screen, 300 units below the top centre.
    return tractor_scene::BuildLabel(e, "Flip Message", false, 110, palette::accent);
})
ENG_TEMPLATE(special_beginner::kExplosionTemplate, [](eng::Engine& e) {
    return tractor_scene::BuildBurst(e, "Explosion Smoke", "Puff", {0.35f, 0.32f, 0.34f, 1}, 24);
})
ENG_TEMPLATE(special_beginner::kHayEffectTemplate, [](eng::Engine& e) {
    return tractor_scene::BuildBurst(e, "Hay Burst", "Puff", {0.95f, 0.8f, 0.36f, 1}, 18);
})
ENG_TEMPLATE("Tractor Hay Bale", tractor_scene::BuildHayBale)
ENG_SCENE("Special Beginner", -1, BuildSpecialBeginner)
