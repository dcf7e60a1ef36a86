// The scene "Strength Beginner": a gym floor under an open sky, the duck with its tray (or its car),
// the pieces and spike balls that fall on it, the hearts in the corner and the training frame.
#include "core/tween/MultiAnimate.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoRig.h"
#include "training/Ragdoll.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/strength/StrengthBeginner.h"

namespace {
// Draw puts this folder in front of sprite names that have no slash, so a bare name means this
// training's own art.
constexpr const char* kArt = "Trainings/Strength/";
// The height of the floor's surface. The floor, wall, sky, shadow and duck are placed from it,
// while the clouds have fixed heights of their own.
constexpr float kFloorY = -4.4f;
// Half of the duck's 1.6 high body box above the floor, so the box starts with its lower edge
// exactly on the surface: -4.4 + 0.8 = -3.6.
constexpr float kDuckY = kFloorY + 0.8f;
// The centre of a side stop, not its face: the stops are 1 wide, so the free space between them
// runs from -8.5 to 8.5.
constexpr float kSideStop = 9;
// Drops fall at about 6 units a second at the first drag (10) and 10 at its floor (6).
constexpr float kFallGravity = 6;

// A bare name such as "Crate" is loaded as "Trainings/Strength/Crate", while a name with a slash,
// such as "Samples/Cloud", is taken as it stands. The renderer is returned so that the caller can
// go on to make it tiled.
eng::SpriteRenderer* Draw(eng::Object* o, const std::string& sprite, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite.find('/') == std::string::npos ? kArt + sprite : sprite);
    r->sortingOrder = order;
    return r;
}

// Position and scale are local to the parent. The clouds, the shadow and the two lines pass null
// and so are placed in the world itself, where they don't follow the duck.
eng::Object* SpriteObject(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                          eng::Vec3 at, int order, float scale = 1) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    o->SetLocalScale({scale, scale, 1});
    Draw(o, sprite, order);
    return o;
}

// A falling piece: a body, its drawing, a fading trail and the stacking trigger under it.
eng::Object* BuildPiece(eng::Engine& e, const char* name, const char* sprite, eng::Vec2 size) {
    eng::Object* o = e.CreateObject(name);
    Draw(o, sprite, 20);
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(kFallGravity);
    rb->SetMass(1);
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize(size);
    auto* trail = o->AddBehaviour<eng::TrailRenderer>();
    trail->time = 0.35f;
    // Trail, collider and trigger all follow from `size`, so a new piece needs no other measures.
    // A crate 1.1 wide gets a trail that starts 0.66 wide.
    trail->startWidth = size.x * 0.6f;
    trail->endWidth = 0;
    // The colour stays white from end to end; the second list is the opacity, which fades from
    // 0.35 at the piece to 0 at the tail.
    trail->colorGradient =
        eng::Gradient({{eng::Color{1, 1, 1, 1}, 0}, {eng::Color{1, 1, 1, 1}, 1}}, {{0.35f, 0}, {0, 1}});
    trail->sortingOrder = 19;
    eng::Object* trigger = e.CreateObject("Tray Trigger", o);
    // The trigger straddles the lower edge of the piece. For the plate, 0.46 high, the edge is at
    // -0.23 and the trigger's centre at -0.27, so it reaches from -0.19 inside the piece to -0.35
    // below it.
    trigger->SetLocalPosition({0, -size.y / 2 - 0.04f, 0});
    auto* box = trigger->AddBehaviour<eng::BoxCollider2D>();
    box->SetTrigger(true);
    // A little narrower than the piece, so that something touching just its side doesn't count as
    // being under it: 1.84 for the plate's 2.0, which leaves 0.08 free at either end.
    box->SetSize({size.x * 0.92f, 0.16f});
    trigger->AddBehaviour<TrayPosition>();
    return o;
}

eng::Object* BuildSpikeBall(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Spike Ball");
    o->SetLocalScale({0.8f, 0.8f, 1});
    Draw(o, "SpikeBall", 22);
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(kFallGravity);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.5f);
    // This is the name of a template registered at the end of the file, so the two strings must
    // stay the same.
    o->AddBehaviour<SpikeBall>()->explosion = "Strength Explosion";
    return o;
}

eng::Object* BuildCoin(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Strength Coin");
    o->SetLocalScale({0.55f, 0.55f, 1});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    // Loaded directly and not through Draw, which would put the training's folder in front of a
    // name without a slash.
    r->sprite = eng::Sprites::Load("CoinBronze");
    r->sortingOrder = 21;
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(kFallGravity);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.5f);
    o->AddBehaviour<StackingCoin>();
    return o;
}

// The scale goes on the "Sign" child, so the object that carries WarningSign keeps a scale of 1
// whatever size the drawing has.
eng::Object* BuildMarker(eng::Engine& e, const char* sprite, float scale) {
    eng::Object* o = e.CreateObject("Drop Marker");
    eng::Object* art = SpriteObject(e, "Sign", o, sprite, {}, 60, scale);
    art->SetLocalPosition({0, 0, 0});
    o->AddBehaviour<WarningSign>();
    return o;
}

eng::Object* BuildExplosion(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Spike Ball Explosion");
    SpriteObject(e, "Flash", o, "Puff", {}, 45, 1.2f);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->looping = false;
    p->duration = 0.5f;
    // With no steady rate, the burst at time 0 is the one source of particles, and as the system
    // doesn't loop it comes once.
    p->rateOverTime = 0;
    p->bursts = {{0, 18, 1, 0.1f}};
    p->startLifetime = {0.3f, 0.6f};
    p->startSpeed = {3, 7};
    p->startSize = {0.15f, 0.35f};
    p->startColor = eng::Color{0.35f, 0.33f, 0.36f, 1};
    p->sortingOrder = 46;
    // The removal is booked while the object is being built, so whoever creates an explosion
    // doesn't have to clear it away.
    e.Destroy(o, 0.45f);
    return o;
}

// One band of sky; its "Point" child is where the next band starts.
eng::Object* BuildSkyTile(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Sky Band");
    auto* r = Draw(o, "SkyTile", -60);
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = {48, 10};
    eng::Object* point = e.CreateObject("Point", o);
    // The offset equals the band's height of 10, so the next band joins this one with neither a
    // gap nor an overlap. Change the two numbers together.
    point->SetLocalPosition({0, 10, 0});
    return o;
}

// Builds one eased step between two absolute values. Steps in a list don't pick up where the last
// one stopped, so each has to start at the value the previous one ended on, as 1 to 1.5 and then
// 1.5 to 0.
MultiAnimate::AnimationSequence Step(const char* name, MultiAnimate::Property property, float from, float to,
                                     float seconds) {
    MultiAnimate::AnimationSequence s;
    s.name = name;
    s.propertyToAnimate = property;
    s.valueType = MultiAnimate::ValueType::absolute;
    s.duration = seconds;
    s.startValue = from;
    s.endValue = to;
    s.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return s;
}

// Three hearts top left, each breaking (a pop, then gone) as a life is lost.
LivesLost* BuildHearts(eng::Engine& e, eng::Object* hud) {
    eng::Object* row = e.CreateObject("Hearts", hud);
    row->SetSiblingIndex(0);  // under the frame's panels
    row->layer = eng::kUiLayer;
    auto* rect = row->AddBehaviour<eng::RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    // Anchor and pivot are both the top left corner, so the position below reads as 36 in from the
    // left edge and 196 down from the top.
    rect->pivot = {0, 1};
    rect->sizeDelta = {360, 110};
    rect->anchoredPosition = {36, -196};
    auto* lives = row->AddBehaviour<LivesLost>();
    // The slots are filled from the left, so the leftmost heart is heart3 and the rightmost
    // heart1. Reversing this list would change the side from which the hearts go.
    eng::Ref<MultiAnimate>* slots[3] = {&lives->heart3, &lives->heart2, &lives->heart1};
    for (int i = 0; i < 3; ++i) {
        eng::Object* holder = e.CreateObject("Heart Holder", row);
        holder->layer = eng::kUiLayer;
        auto* hr = holder->AddBehaviour<eng::RectTransform>();
        hr->SetAnchors({0, 0.5f}, {0, 0.5f});
        hr->sizeDelta = {100, 92};
        // The three holders stand at 60, 175 and 290, within the row's width of 360.
        hr->anchoredPosition = {60.0f + i * 115, 0};
        eng::Object* heart = e.CreateObject("Heart", holder);
        heart->layer = eng::kUiLayer;
        auto* r = heart->AddBehaviour<eng::RectTransform>();
        // Stretched anchors with no extra size make the heart fill its holder, so the holder alone
        // sets how big it is.
        r->SetAnchors({0, 0}, {1, 1});
        r->sizeDelta = {0, 0};
        auto* image = heart->AddBehaviour<eng::Image>();
        image->sprite = eng::Sprites::Load(std::string(kArt) + "Heart");
        image->raycastTarget = false;
        auto* pop = heart->AddBehaviour<MultiAnimate>();
        // The pop must not start by itself: it waits until it is played through the LivesLost slot
        // set below.
        pop->animateOnEvent = MultiAnimate::AniEvent::none;
        pop->animations = {Step("Pop", MultiAnimate::Property::scale, 1, 1.5f, 0.12f),
                           Step("Gone", MultiAnimate::Property::scale, 1.5f, 0, 0.25f)};
        *slots[i] = eng::Ref<MultiAnimate>(pop);
        // Added after the heart, so its start state holds the heart's full opacity.
        auto* bob = holder->AddBehaviour<MultiAnimate>();
        // The idle beat runs on the holder and the pop on the heart inside it. Both animate scale,
        // so on one object they would overwrite each other.
        bob->playMode = MultiAnimate::PlayMode::loop;
        bob->animations = {Step("Grow", MultiAnimate::Property::scale, 1, 1.08f, 0.5f),
                           Step("Shrink", MultiAnimate::Property::scale, 1.08f, 1, 0.5f)};
        // Delays of 0, 0.15 and 0.3 seconds keep the three hearts from beating in step.
        bob->animations[0].delay = i * 0.15f;
    }
    return lives;
}

// Builds all that stands around the duck and hands the sky back through `sky`. The duck has to
// exist already, because both side stops are bound to it here.
void BuildGym(eng::Engine& e, eng::Object* duck, StrengthBeginnerBG*& sky) {
    eng::Object* floor = e.CreateObject("Gym Floor");
    floor->SetPosition({0, kFloorY, 0});
    auto* fr = Draw(floor, "Floor", 10);
    fr->drawMode = eng::SpriteDrawMode::Tiled;
    fr->size = {60, 8};
    auto* fc = floor->AddBehaviour<eng::BoxCollider2D>();
    fc->SetSize({60, 8});
    // The box is 8 high and moved down by 4, so its top lies at the object's own height, kFloorY,
    // and the rest reaches down to -12.4.
    fc->SetOffset({0, -4});
    floor->AddBehaviour<StrengthFloorScript>();

    eng::Object* wall = e.CreateObject("Gym Wall");
    wall->SetPosition({0, kFloorY, 0});
    wall->SetLocalScale({1.6f, 1.6f, 1});
    auto* wr = Draw(wall, "Gym", -40);
    wr->drawMode = eng::SpriteDrawMode::Tiled;
    wr->size = {40, 3};

    for (float x : {-kSideStop, kSideStop}) {
        eng::Object* stop = e.CreateObject("Side Stop");
        stop->SetPosition({x, 0, 0});
        // Centred on height 0, the stop reaches from -100 to 100, so a tall stack can't pass over
        // it.
        stop->AddBehaviour<eng::BoxCollider2D>()->SetSize({1, 200});
        stop->AddBehaviour<SetVelocityToZero>()->vavo.Bind(duck);
    }

    eng::Object* skyRoot = e.CreateObject("Sky");
    // The wall is 3 high at a scale of 1.6, which makes 4.8. The sky begins that far above the
    // floor, at 0.4, so a change to the wall's size or scale needs the same change here.
    skyRoot->SetPosition({0, kFloorY + 4.8f, 0});
    sky = skyRoot->AddBehaviour<StrengthBeginnerBG>();
    sky->bgTile = "Strength Sky Tile";
    // Pointers to the four separate links let one loop build and bind the clouds; the order
    // matches the positions in `at`.
    eng::ObjectLink* clouds[4] = {&sky->clouds, &sky->clouds1, &sky->clouds2, &sky->clouds3};
    const eng::Vec3 at[4] = {{-30, 4, 5}, {10, 7.5f, 5}, {-6, 11, 5}, {34, 15, 5}};
    for (int i = 0; i < 4; ++i) {
        eng::Object* c = SpriteObject(e, "Cloud", nullptr, "Samples/Cloud", at[i], -30, i < 2 ? 1.6f : 1.2f);
        clouds[i]->Bind(c);
    }
}

}  // namespace

// Builds the playable world without the training frame. The duck and its parts come first, since
// the movement, the side stops and the camera all bind to them. `hud` may be null: then no hearts
// are made and that part of the result is null.
StrengthBeginnerParts BuildStrengthBeginnerWorld(eng::Engine& e, const eng::ScreenSetup& screen,
                                                 eng::Object* hud) {
    screen.mainCamera->orthographicSize = 5.4f;
    screen.mainCamera->backgroundColor = {0.62f, 0.85f, 0.96f, 1};
    screen.mainCamera->GetObject().SetPosition({0, 0, -10});

    // The duck: a body the player steers, its drawing, the tray on its head and the car it rides from
    // stage 3; every piece caught becomes a child of this body.
    eng::Object* duck = e.CreateObject("Vavo");
    duck->tag = "Vavo";
    duck->SetPosition({0, kDuckY, 0});
    auto* rb = duck->AddBehaviour<eng::Rigidbody2D>();
    // Without this, a piece landing off centre would tip the duck over, and its tray with it.
    rb->SetFreezeRotation(true);
    rb->SetMass(1);
    rb->SetDrag(6);  // the first stages' duck stops soon after a key is let go
    auto* body = duck->AddBehaviour<eng::BoxCollider2D>();
    body->SetSize({1.1f, 1.6f});
    duck->AddBehaviour<Ragdoll>();
    vavo::RigOptions options;
    options.isPlayer = true;
    options.direction = VavoGraphics::Direction::east;
    // The walk animates the rig's own scale, so the duck's size sits on a holder above it.
    eng::Object* holder = e.CreateObject("Vavo Graphics Holder", duck);
    holder->SetLocalScale({0.4f, 0.4f, 1});
    holder->SetLocalPosition({0, 0.02f, 0});
    VavoGraphics* rig = vavo::CreateRig(e, holder, options);
    rig->DrawEveryFacing();

    // The box is 2 wide in the tray's own units and the scale brings it to `width`: 2.6 gives a
    // scale of 1.3. Its lower edge is at 0.95 + 0.02 - 0.15 = 0.82, just clear of the body box,
    // which ends at 0.8. The parent is the duck, for the car's tray as well.
    auto MakeTray = [&](const char* name, float y, float width) {
        eng::Object* tray = SpriteObject(e, name, duck, "Tray", {0, y, 0}, 30);
        tray->SetLocalScale({width / 2, 1, 1});
        tray->tag = "Terrain";
        auto* box = tray->AddBehaviour<eng::BoxCollider2D>();
        box->SetSize({2, 0.3f});
        box->SetOffset({0, 0.02f});
        return tray;
    };
    eng::Object* tray = MakeTray("Tray", 0.95f, 2);

    eng::Object* shoes = e.CreateObject("Shoes", duck);
    eng::Object* lShoe = SpriteObject(e, "Left Shoe", shoes, "Shoe", {-0.08f, -0.76f, 0}, 11, 0.55f);
    eng::Object* rShoe = SpriteObject(e, "Right Shoe", shoes, "Shoe", {0.12f, -0.74f, 0}, 12, 0.55f);

    // The car sits under the duck (raised 0.7 at those stages), its wheels on the floor.
    eng::Object* car = e.CreateObject("Car", duck);
    eng::Object* carBody = SpriteObject(e, "Car Body", car, "Car", {0, -0.95f, 0}, 35, 0.8f);
    auto* carBox = car->AddBehaviour<eng::BoxCollider2D>();
    // The box ends 1.5 below the duck's centre (1.1 + 0.4). With the duck raised by 0.7 to -2.9,
    // that is -4.4, exactly the floor. Changing the size, the offset or the raise alone would sink
    // the car or leave it hanging.
    carBox->SetSize({2.2f, 0.8f});
    carBox->SetOffset({0, -1.1f});
    for (float x : {-0.72f, 0.72f}) {
        eng::Object* hub = e.CreateObject("Wheel Hub", carBody);
        // The hub is a child of the car body, which is scaled by 0.8, so x is divided by that
        // first: 0.72 / 0.8 = 0.9, which the scale turns back into 0.72. The wheel hangs on the
        // unscaled car and needs no such step.
        hub->SetLocalPosition({x / 0.8f, -0.45f, 0});
        eng::Object* wheel = SpriteObject(e, "Wheel", car, "Wheel", {x, -1.22f, 0}, 36, 0.8f);
        wheel->AddBehaviour<CarWheel>()->wheelPos.Bind(hub);
    }
    auto* dust = e.CreateObject("Brake Dust", car)->AddBehaviour<eng::ParticleSystem>();
    dust->GetObject().SetLocalPosition({0, -1.45f, 0});
    // The dust stays still until it is played; the movement behaviour gets it as breakSmoke.
    dust->playOnAwake = false;
    dust->rateOverTime = 30;
    dust->startLifetime = {0.3f, 0.6f};
    dust->startSpeed = {0.5f, 1.5f};
    dust->startSize = {0.2f, 0.4f};
    dust->startColor = eng::Color{0.85f, 0.78f, 0.68f, 0.8f};
    dust->sortingOrder = 37;
    eng::Object* carTray = MakeTray("Car Tray", 0.95f, 2.6f);
    eng::Object* wing = e.CreateObject("Wing", duck);

    eng::Object* shadow = SpriteObject(e, "Shadow", nullptr, "Shadow", {0, kFloorY, 0}, 11, 1.3f);
    // Starts at -1000, far below the view, so it isn't seen until something moves it.
    eng::Object* bestLine =
        SpriteObject(e, "Best Line", nullptr, "Trainings/Speed/BestLine", {0, -1000, 0}, -5);
    eng::Object* missLine = SpriteObject(e, "Miss Line", nullptr, "MissLine", {0, -10, -1}, -4);
    missLine->AddBehaviour<DeathLine>();

    // Added after every part it links to has been made. Both trays and the car exist from the
    // start, whatever the stage.
    auto* player = duck->AddBehaviour<StrengthVavoMovement>();
    player->vavoGraphics = eng::Ref<VavoGraphics>(rig);
    player->shoes.Bind(shoes);
    player->lShoe.Bind(lShoe);
    player->rShoe.Bind(rShoe);
    player->car.Bind(car);
    player->carBody.Bind(carBody);
    player->vavoTray.Bind(tray);
    player->carTray.Bind(carTray);
    player->wing.Bind(wing);
    player->breakSmoke = eng::Ref<eng::ParticleSystem>(dust);
    player->shadow.Bind(shadow);
    player->bestLine.Bind(bestLine);

    StrengthBeginnerBG* sky = nullptr;
    BuildGym(e, duck, sky);

    eng::Object* spawnerObject = e.CreateObject("Stack Spawner");
    auto* spawner = spawnerObject->AddBehaviour<StackItemSpawn>();
    // Templates are found by these strings, so they must match the names registered at the end of
    // the file.
    spawner->Stacks = {"Strength Stack Plate", "Strength Stack Crate", "Strength Stack Brick",
                       "Strength Stack Mat", "Strength Spike Ball"};
    spawner->coinTemplate = "Strength Coin";
    spawner->warning = "Strength Piece Marker";
    spawner->warning2 = "Strength Spike Marker";
    spawner->coinWarning = "Strength Coin Marker";
    // Less drag means a faster fall: by the figures at kFallGravity, 6 lets a drop reach about 10
    // units a second and 10 holds it to about 6.
    spawner->spikeDrag = 6;
    spawner->objectDrag = 10;

    auto* zoom = screen.mainCamera->GetObject().AddBehaviour<StrengthZoomCamera>();
    zoom->vavo.Bind(duck);
    zoom->zoomCO = 0.9f;
    // Solved so that zoomCO times the duck's depth of 3.6 plus zoomAdd gives the starting size:
    // 0.9 * 3.6 = 3.24, which leaves 2.16 to reach 5.4. A change to 5.4 has to be made here, in
    // minZoom and in the camera's size above.
    zoom->zoomAdd = 5.4f - zoom->zoomCO * (0 - kDuckY);
    zoom->minZoom = 5.4f;
    zoom->maxZoom = 12;

    LivesLost* hearts = hud ? BuildHearts(e, hud) : nullptr;
    return {player, spawner, zoom, hearts};
}

namespace {
void BuildStrengthBeginner(eng::Engine& e) {
    // Just the camera of this screen is kept. Its canvas is dropped, and the hearts go on the
    // training frame instead.
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.62f, 0.85f, 0.96f, 1});
    // The training frame comes first, so the run is frozen before the gym's own objects start.
    e.Destroy(screen.canvas);
    TrainingGame* frame = CreateTrainingFrame(e);
    BuildStrengthBeginnerWorld(e, screen, &frame->GetObject());
}
}  // namespace

// The size given here is the collider's, in world units since the piece isn't scaled, so it should
// fit the drawing.
ENG_TEMPLATE("Strength Stack Plate", [](eng::Engine& e) {
    return BuildPiece(e, "Stack Plate", "Plate", {2.0f, 0.46f});
})
ENG_TEMPLATE("Strength Stack Crate", [](eng::Engine& e) {
    return BuildPiece(e, "Stack Crate", "Crate", {1.1f, 0.9f});
})
ENG_TEMPLATE("Strength Stack Brick", [](eng::Engine& e) {
    return BuildPiece(e, "Stack Brick", "Brick", {1.5f, 0.54f});
})
ENG_TEMPLATE("Strength Stack Mat", [](eng::Engine& e) {
    return BuildPiece(e, "Stack Mat", "Mat", {1.7f, 0.6f});
})
ENG_TEMPLATE("Strength Spike Ball", BuildSpikeBall)
ENG_TEMPLATE("Strength Coin", BuildCoin)
ENG_TEMPLATE("Strength Piece Marker", [](eng::Engine& e) { return BuildMarker(e, "Marker", 0.7f); })
ENG_TEMPLATE("Strength Spike Marker", [](eng::Engine& e) { return BuildMarker(e, "SpikeMarker", 0.8f); })
ENG_TEMPLATE("Strength Coin Marker", [](eng::Engine& e) { return BuildMarker(e, "CoinMarker", 0.6f); })
ENG_TEMPLATE("Strength Explosion", BuildExplosion)
ENG_TEMPLATE("Strength Sky Tile", BuildSkyTile)
ENG_SCENE("Strength Beginner", -1, BuildStrengthBeginner)
