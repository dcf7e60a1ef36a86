// The scene "Jumping Pro": a shaft of leapfrogging walls, floors each with its ice block (and often
// a spike block) made below the view, the duck with its three sets of equipment, and the sinking
// camera, all inside the training frame.
#include "core/tween/MultiAnimate.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoRig.h"
#include "training/Coin.h"
#include "training/Ragdoll.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "training/TrainingTemplates.h"
#include "trainings/jumping/JumpingPro.h"

namespace jumping_pro_scene {
constexpr const char* kArt = "Trainings/Jumping/";
constexpr eng::Color kShaftColour{0.12f, 0.2f, 0.25f, 1};
// Distance from the centre line to each wall's inner face, which leaves a shaft 16 units wide.
constexpr float kWallX = 8;
constexpr float kFloorGap = 6.5f;

eng::SpriteRenderer* Draw(eng::Object* o, const char* sprite, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(std::string(kArt) + sprite);
    r->sortingOrder = order;
    return r;
}

// The position is relative to the parent. Callers that need the renderer fetch it from the
// returned object.
eng::Object* Piece(eng::Engine& e, const char* name, eng::Object* parent, const char* sprite, eng::Vec3 at,
                   int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    Draw(o, sprite, order);
    return o;
}

// x0 and x1 are the plank's left and right edges in the row's units, with x0 the smaller. Edges -9
// and -1 give a centre of -5 and a width of 8. The picture is tiled on a child, so a wider plank
// shows more boards instead of stretched ones.
eng::Object* Plank(eng::Engine& e, const char* name, eng::Object* row, float x0, float x1) {
    eng::Object* plank = e.CreateObject(name, row);
    plank->SetLocalPosition({(x0 + x1) / 2, 0, 0});
    auto* box = plank->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({x1 - x0, 0.5f});
    eng::Object* look = Piece(e, "Planks", plank, "Floor", {}, 10);
    auto* r = look->Get<eng::SpriteRenderer>();
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = {x1 - x0, 0.5f};
    return plank;
}

// One floor across the shaft: planks either side of an ice block, a spike block that the placer
// shows or hides, and the stage-4 spike rows against the walls.
eng::Object* BuildFloor(eng::Engine& e) {
    eng::Object* row = e.CreateObject("Floor Row");
    auto* placer = row->AddBehaviour<IceBlockSpawn>();
    // The planks run one unit into the walls, so no gap opens at the sides. The hole from -1 to 1
    // is only a starting size.
    placer->floorLeft.Bind(Plank(e, "Floor Left", row, -kWallX - 1, -1));
    placer->floorRight.Bind(Plank(e, "Floor Right", row, 1, kWallX + 1));
    eng::Object* holder = e.CreateObject("Ice Holder", row);
    eng::Object* ice = Piece(e, "IceBlock", holder, "Ice", {}, 12);
    // The placer scales the holder, not the ice itself, and this factor turns that scale into
    // units: 0.03 on the holder makes the ice 6 units wide. The collider is 1 wide before scaling,
    // so it always matches.
    ice->SetLocalScale({IceBlockSpawn::kIceUnitsPerScale, 1, 1});
    ice->AddBehaviour<eng::BoxCollider2D>()->SetSize({1, 0.6f});
    placer->iceBlock.Bind(holder);
    eng::Object* spike = Piece(e, "Spike Block", row, "SpikeBlock", {0, 0.25f, 0}, 13);
    auto* spikeBox = spike->AddBehaviour<eng::BoxCollider2D>();
    spikeBox->SetSize({1, 0.9f});
    // Raises the box by half its height so it starts at the block's origin. That origin is 0.25
    // above the row, level with the planks' top.
    spikeBox->SetOffset({0, 0.45f});
    placer->spikeBlock.Bind(spike);
    for (int side : {-1, 1}) {
        eng::Object* spikes = e.CreateObject(side < 0 ? "Spike Row Left" : "Spike Row Right", row);
        auto* r = Draw(spikes, "Spikes", 13);
        r->drawMode = eng::SpriteDrawMode::Tiled;
        r->size = {1.6f, 0.6f};
        // Half the row's 1.6 width in from the wall face, so the spikes fill the strip from 6.4 to
        // 8 on each side.
        spikes->SetLocalPosition({side * (kWallX - 0.8f), 0.85f, 0});
        auto* box = spikes->AddBehaviour<eng::BoxCollider2D>();
        box->SetSize({1.6f, 0.4f});
        // Puts the box between 0.35 and 0.75 above the row's centre, just clear of the planks,
        // whose top is at 0.25.
        box->SetOffset({0, -0.3f});
        spikes->AddBehaviour<SpikeSpawnJumpPro>();
    }
    return row;
}

eng::Object* BuildCoin(eng::Engine& e) {
    eng::Object* coin = eng::Templates::Instantiate(training_templates::kCoin);
    // With no shared coin to copy, a plain object still gets the body and the behaviour, so the
    // template never returns null.
    if (!coin) coin = e.CreateObject("Coin");
    if (auto* c = coin->Get<Coin>()) c->floating = false;
    auto* body = coin->AddBehaviour<eng::Rigidbody2D>();
    // Holds the coin at its height until JumpingProCoin::Start sets rotation as the only
    // constraint.
    body->SetConstraints(static_cast<uint8_t>(eng::FreezePositionY | eng::FreezeRotation));
    body->SetGravityScale(0.6f);
    coin->AddBehaviour<JumpingProCoin>()->rb = body;
    return coin;
}

eng::Object* BuildWarning(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Coin Warning");
    // The highest sorting order used in this scene's own pieces, so walls, duck and particles
    // cannot hide it.
    Draw(o, "Warning", 70);
    o->SetLocalScale({0.7f, 0.7f, 1});
    return o;
}

// A one-shot effect that cleans up after itself. The rate is zero, so everything comes from the
// single burst, and each piece lives between 60% and 100% of life.
eng::ParticleSystem* Burst(eng::Engine& e, const char* name, eng::Color colour, int count, float life) {
    eng::Object* o = e.CreateObject(name);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->looping = false;
    p->duration = 0.3f;
    p->rateOverTime = 0;
    p->bursts = {{0, count, 1, 0.1f}};
    p->startLifetime = {life * 0.6f, life};
    p->startSpeed = {3, 7};
    p->startSize = {0.15f, 0.35f};
    p->startColor = colour;
    p->gravityModifier = 1;
    p->sortingOrder = 60;
    // Has to outlast the longest-lived piece: a life of 0.7 removes the object after 1.1 s.
    e.Destroy(o, life + 0.4f);
    return p;
}

eng::Object* BuildStars(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Knock Stars");
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load("Trainings/Speed/Stars");
    r->sortingOrder = 65;
    e.Destroy(o, 0.6f);
    return o;
}

// side is -1 or 1 and works as a sign: it places the wall and pushes both picture and box outward,
// so the inner face stays on kWallX.
eng::Object* BuildWall(eng::Engine& e, int side, float y) {
    eng::Object* wall = e.CreateObject(side < 0 ? "Wall Left" : "Wall Right");
    wall->SetPosition({side * kWallX, y, 0});
    eng::Object* look = Piece(e, "Stones", wall, "ShaftWall", {side * 2.0f, 0, 0}, 30);
    auto* r = look->Get<eng::SpriteRenderer>();
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = {4, JumpingProwallMove::kSegment};
    r->flipX = side > 0;
    auto* box = wall->AddBehaviour<eng::BoxCollider2D>();
    // As tall as the spacing between stacked walls: segments centred on 0 and -32.4 meet at -16.2
    // without gap or overlap.
    box->SetSize({4, JumpingProwallMove::kSegment});
    box->SetOffset({side * 2.0f, 0});
    wall->AddBehaviour<JumpingProwallMove>();
    return wall;
}

// Adds a squash that waits to be played, as no event starts it. The values are absolute, so scale
// must be the object's resting height scale: 0.36 snaps to 0.288 and eases back to 0.36 within
// 0.25 s.
MultiAnimate* Squash(eng::Object* o, float scale) {
    auto* m = o->AddBehaviour<MultiAnimate>();
    m->playOrder = MultiAnimate::PlayOrder::single;
    m->animateOnEvent = MultiAnimate::AniEvent::none;
    MultiAnimate::AnimationSequence squash;
    squash.name = "Squash";
    squash.propertyToAnimate = MultiAnimate::Property::scaleY;
    squash.valueType = MultiAnimate::ValueType::absolute;
    squash.duration = 0.25f;
    squash.startValue = scale * 0.8f;
    squash.endValue = scale;
    squash.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    m->animations = {squash};
    return m;
}

// The pogo's spring squeezes and stretches in its own units: 13.5 to 14.875 of them.
eng::AnimationCurve PogoCurve() {
    // A value of 0 stands for the spring's minimum and 1 for its maximum, so the -1 at 35% of the
    // time squeezes it below the minimum, to 13.5 - 1.375 = 12.125, before it stretches to 14.875.
    return eng::AnimationCurve({{0, 0, 0, 0}, {0.35f, -1, 0, 0}, {1, 1, 0, 0}});
}
}  // namespace jumping_pro_scene

// Needs a screen with a main camera, which is used unchecked. The returned pointers only refer to
// behaviours on objects that the engine holds.
JumpingProParts BuildJumpingProWorld(eng::Engine& e, const eng::ScreenSetup& screen) {
    namespace s = jumping_pro_scene;
    screen.mainCamera->orthographicSize = 9;
    screen.mainCamera->backgroundColor = s::kShaftColour;
    eng::Object& camObject = screen.mainCamera->GetObject();
    camObject.SetPosition({0, 0, -10});
    // A child of the camera, so the backdrop sinks with the view. It is 20 units tall against a
    // view of 18, leaving one spare at top and bottom.
    eng::Object* back = s::Piece(e, "Shaft Back", &camObject, "ShaftBack", {0, 0, 20}, -50);
    auto* backLook = back->Get<eng::SpriteRenderer>();
    backLook->drawMode = eng::SpriteDrawMode::Tiled;
    backLook->size = {2 * s::kWallX + 2, 20};

    // Walls first, then the duck: both write what the floors' placers read on their first frame.
    for (int side : {-1, 1})
        for (float y : {0.0f, -JumpingProwallMove::kSegment}) s::BuildWall(e, side, y);

    eng::Object* duck = e.CreateObject("Vavo");
    duck->tag = "Vavo";
    duck->SetPosition({0, 1.5f, 0});
    auto* rb = duck->AddBehaviour<eng::Rigidbody2D>();
    rb->SetFreezeRotation(true);
    rb->SetGravityScale(1.5f);
    // Continuous detection keeps a fast fall from skipping through planks only half a unit thick.
    rb->SetContinuous(true);
    auto* body = duck->AddBehaviour<eng::CircleCollider2D>();
    body->SetRadius(0.75f);
    // With both values zero, the contact itself neither grips nor bounces the duck.
    body->SetMaterial({0, 0, "Duck"});
    auto* ragdoll = duck->AddBehaviour<Ragdoll>();
    ragdoll->rb = eng::Ref<eng::Rigidbody2D>(rb);
    vavo::RigOptions options;
    options.isPlayer = true;
    options.direction = VavoGraphics::Direction::east;
    VavoGraphics* rig = vavo::CreateRig(e, duck, options);
    rig->DrawEveryFacing();
    rig->GetObject().SetLocalScale({0.36f, 0.36f, 1});
    rig->GetObject().SetLocalPosition({0, 0.05f, 0});
    rig->currentAnimation = VavoGraphics::AnimationName::jumpingSide;
    s::Squash(&rig->GetObject(), 0.36f);

    eng::Object* shoes = e.CreateObject("Spring Shoes", duck);
    for (float x : {-0.3f, 0.3f}) {
        eng::Object* shoe = s::Piece(e, "Spring Shoe", shoes, "SpringShoe", {x, -0.62f, 0}, 45);
        shoe->SetLocalScale({0.6f, 0.6f, 1});
        // Each shoe has its own copy, so the two fly apart with different random speeds.
        shoe->AddBehaviour<RagDollDeath>();
    }
    eng::Object* ball = s::Piece(e, "Bubble Ball", duck, "Bubble", {}, 50);
    ball->SetLocalScale({1.1f, 1.1f, 1});
    // Scaled by 1.1 the radius is about 1.27, wider than the duck's 0.75, so the ball touches
    // things before the duck's body does.
    ball->AddBehaviour<eng::CircleCollider2D>()->SetRadius(1.15f);
    auto* pop = ball->AddBehaviour<JumpingBubblePop>();
    pop->vavo.Bind(duck);
    eng::Object* pogo = s::Piece(e, "Pogo", duck, "PogoStick", {0, -0.2f, 0}, 44);
    pogo->SetLocalScale({0.6f, 0.6f, 1});
    pogo->AddBehaviour<RagDollDeath>();
    eng::Object* springObject = e.CreateObject("Pogo Spring", pogo);
    springObject->SetLocalPosition({0, -1.25f, 0});
    // Inside the pogo's 0.6 the spring ends up at 0.03 of its own units, so a height of 14.875
    // shows as roughly 0.45.
    springObject->SetLocalScale({0.05f, 0.05f, 1});
    // Must stay the first child of the spring object, because PogoStick::JumpAnimation takes the
    // front child's renderer to stretch.
    eng::Object* springLook = s::Piece(e, "Spring", springObject, "PogoSpring", {}, 43);
    auto* springSprite = springLook->Get<eng::SpriteRenderer>();
    springSprite->drawMode = eng::SpriteDrawMode::Sliced;
    springSprite->size = {10, 14.875f};
    springObject->AddBehaviour<eng::CircleCollider2D>()->SetRadius(5);
    // From here the parent is the pogo and the grandparent the duck, which is the rotation
    // PogoStick::LateUpdate reads.
    springObject->AddBehaviour<PogoStick>()->animationCurve = s::PogoCurve();

    eng::Object* coinMarker = e.CreateObject("Coin Spawn");
    auto* player = duck->AddBehaviour<JumpingProVavo>();
    player->rb = rb;
    player->vavoAnimation = eng::Ref<VavoGraphics>(rig);
    player->springShoes.Bind(shoes);
    player->vavoBall.Bind(ball);
    player->pogo.Bind(pogo);
    player->coinSpawn.Bind(coinMarker);

    eng::Object* floor1 = eng::Templates::Instantiate("Jumping Pro Floor", {0, -2, 0});
    // The second floor lies at -8.5, one gap under the first at -2.
    eng::Object* floor2 = eng::Templates::Instantiate("Jumping Pro Floor", {0, -2 - s::kFloorGap, 0});
    eng::Object* maker = e.CreateObject("Floor Maker");
    auto* floors = maker->AddBehaviour<JumpingProFloorSpawn>();
    floors->floor1.Bind(floor1);
    floors->floor2.Bind(floor2);

    auto* camera = camObject.AddBehaviour<JumpngProCamera>();
    camera->vavo.Bind(duck);
    camera->left = camera->right = 0;
    return {player, camera, floors};
}

namespace jumping_pro_scene {
void BuildJumpingPro(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, kShaftColour);
    // The training frame comes first, so the run is frozen before the shaft's own objects start.
    e.Destroy(screen.canvas);
    // Only the main camera of screen is used after this, so the canvas destroyed above is not
    // touched again.
    CreateTrainingFrame(e);
    BuildJumpingProWorld(e, screen);
}
}  // namespace jumping_pro_scene

// These names are looked up as plain strings by the defaults in JumpingPro.h and by
// BuildJumpingProWorld, so a rename has to be made on both sides.
ENG_TEMPLATE("Jumping Pro Floor", jumping_pro_scene::BuildFloor)
ENG_TEMPLATE("Jumping Pro Coin", jumping_pro_scene::BuildCoin)
ENG_TEMPLATE("Jumping Pro Coin Warning", jumping_pro_scene::BuildWarning)
ENG_TEMPLATE("Jumping Pro Stars", jumping_pro_scene::BuildStars)
ENG_TEMPLATE("Jumping Pro Splinters", [](eng::Engine& e) {
    return &jumping_pro_scene::Burst(e, "Ice Splinters", {0.75f, 0.93f, 1, 1}, 16, 0.7f)->GetObject();
})
ENG_TEMPLATE("Jumping Pro Bubble Pop", [](eng::Engine& e) {
    return &jumping_pro_scene::Burst(e, "Bubble Pop", {1, 1, 1, 0.9f}, 26, 0.5f)->GetObject();
})
ENG_SCENE("Jumping Pro", -1, jumping_pro_scene::BuildJumpingPro)
