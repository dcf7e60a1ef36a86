// The scene "Endurance Beginner": a sky course of swing rings, vaulting poles and moving rings over
// a long drop, with rock pillars, hanging stalactites and mushroom jump pads in the way.
#include "core/behaviours/SpriteShapes.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoRig.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/endurance/EnduranceBeginner.h"

namespace {
// Builds the whole training from code: helpers make sprites, solid obstacles and swing points,
// BuildCourse strings them out to the right, and BuildEnduranceBeginnerWorld adds the sky, the
// duck, its rope and the camera zoom. Both the course and the clouds come from seeded generators,
// so a build gives the same layout each time. The scene entry makes the screen and the training
// frame first and then the world. The rope and the obstacles agree on one physics layer, which is
// how the rope knows what blocks it.
constexpr const char* kArt = "Trainings/Endurance/";
constexpr int kObstacleLayer = 12;  // what a thrown rope cannot see through
constexpr int kPoints = 90;

eng::Object* Sprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                    eng::Vec3 at, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    // A name without a slash is looked up in this training's folder, one with a slash is a full
    // path: "Ring" becomes "Trainings/Endurance/Ring", while "Samples/Cloud" stays as it is.
    r->sprite = eng::Sprites::Load(sprite.find('/') == std::string::npos ? kArt + sprite : sprite);
    r->sortingOrder = order;
    return o;
}

// A sprite with a box collider on the obstacle layer. An offset of minus half the box height puts
// the box's top at the object's own y, so for ledges, islands and pillars `at` is the height of
// the surface.
eng::Object* Solid(eng::Engine& e, const char* name, const char* sprite, eng::Vec3 at, eng::Vec2 box,
                   eng::Vec2 boxOffset, int order) {
    eng::Object* o = Sprite(e, name, nullptr, sprite, at, order);
    o->layer = kObstacleLayer;
    auto* c = o->AddBehaviour<eng::BoxCollider2D>();
    c->SetSize(box);
    c->SetOffset(boxOffset);
    return o;
}

// Stays silent until other code plays it: it neither starts by itself nor loops, and with a rate
// of zero its particles come from the burst alone.
eng::Object* Sparkle(eng::Engine& e, eng::Object* parent) {
    eng::Object* o = e.CreateObject("Sparkle", parent);
    o->SetLocalPosition({0, -1, 0});
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.4f;
    p->rateOverTime = 0;
    p->bursts = {{0, 10, 1, 0.1f}};
    p->startLifetime = {0.3f, 0.5f};
    p->startSpeed = {1.5f, 3};
    p->startSize = {0.15f, 0.3f};
    p->startColor = eng::Color{1, 0.92f, 0.5f, 1};
    p->sortingOrder = 30;
    return o;
}

// Makes a ring or a pole together with its camera guide. The guide has no parent, so it stays put
// when a ring is given movement.
eng::Object* SwingPoint(eng::Engine& e, const std::string& name, eng::Vec3 at, bool vault) {
    eng::Object* o = Sprite(e, name.c_str(), nullptr, vault ? "Pole" : "Ring", at, 5);
    if (!vault) o->SetLocalScale({1.4f, 1.4f, 1});
    o->AddBehaviour<addToList>()->vault = vault;
    Sparkle(e, o);
    eng::Object* guide = e.CreateObject("Camera Guide");
    // Guides lie nearer the middle of the picture than their points: a pole at -3.5 gives 1.5, and
    // rings between 4.5 and 7 give 2 to 4.5.
    guide->SetPosition({at.x, vault ? at.y + 5 : at.y - 2.5f, 0});
    guide->AddBehaviour<EnduranceBeginnerCameraGuide>();
    return o;
}

// Walks x to the right, placing one swing point per step and at most one obstacle group in the gap
// after it. All draws come from one generator in sequence, so adding, removing or reordering a
// draw changes everything further along the course.
void BuildCourse(eng::Engine& e) {
    eng::Random layout(2026);
    // The run-in ledge.
    Solid(e, "Start Ground", "Island", {-18, -3, 0}, {6, 1.2f}, {0, -0.6f}, 2)->SetLocalScale({2.4f, 1, 1});
    float x = 4;
    for (int i = 0; i < kPoints; ++i) {
        float dx = layout.Range(7.0f, 9.5f);
        // Poles fall on 3, 10, 17 and so on. They stand at a fixed height and draw no y.
        if (i > 2 && i % 7 == 3) {
            SwingPoint(e, "Pole " + std::to_string(i), {x, -3.5f, 0}, true);
        } else {
            float y = layout.Range(4.5f, 7.0f);
            eng::Object* ring = SwingPoint(e, "Swing " + std::to_string(i), {x, y, 0}, false);
            // Every fifth ring from 5 on moves, unless that index is already a pole, as 10 and 45
            // are. Multiples of ten such as 20 get moveY and the shorter distance of 1.5; the
            // others, such as 5 and 15, get 2.5.
            if (i > 4 && i % 5 == 0) {
                auto* body = ring->AddBehaviour<eng::Rigidbody2D>();
                body->SetBodyType(eng::BodyType::Kinematic);
                auto* move = ring->AddBehaviour<MovingSwingPoint>();
                move->moveY = i % 10 == 0;
                move->moveSpeed = 1.5f;
                move->xDistanceLeft = move->xDistanceRight = move->moveY ? 1.5f : 2.5f;
                move->animationCurve = eng::AnimationCurve::EaseInOut(0, 0.4f, 1, 0.4f);
            }
        }
        // Obstacles stand halfway to the next point, which is why dx is drawn before the point is
        // built. The gaps after points 0 to 3 stay clear, as each branch below needs a higher
        // index or another remainder.
        float mid = x + dx / 2;
        if (i > 3 && layout.Chance(0.3f)) {
            float top = layout.Range(-1.5f, 1.5f);
            // The box reaches from `top` down 7 units, and the stick floats 1.4 above it.
            Solid(e, "Endurance Pillar", "Pillar", {mid, top, 0}, {1.3f, 7}, {0, -3.5f}, 3);
            Sprite(e, "Stick", nullptr, "Stick", {mid, top + 1.4f, 0}, 6)->AddBehaviour<addToList>();
        } else if (i > 6 && layout.Chance(0.25f)) {
            // The y scale of -1 turns the rock upside down and its box with it, so the box hangs
            // from 0.5 to 3.5 below the object. At a height of 10 the tip is at 6.5.
            Solid(e, "Top Stalactite", "Stalactite", {mid, layout.Range(9.5f, 10.5f), 0}, {0.6f, 3}, {0, 2},
                  3)
                ->SetLocalScale({1, -1, 1});
            Sprite(e, "Stick", nullptr, "Stick", {mid, 7.2f, 0}, 6)->AddBehaviour<addToList>();
        } else if (i > 2 && i % 9 == 5) {
            Solid(e, "Island", "Island", {mid, -4, 0}, {5.6f, 1}, {0, -0.5f}, 2);
            // Shares the island's position; its box spans -3.8 to -2.6, just above the island's
            // surface at -4.
            Solid(e, "Jump Pad", "Mushroom", {mid, -4, 0}, {2.2f, 1.2f}, {0, 0.8f}, 4);
        }
        x += dx;
    }
}

eng::Object* BuildAnchor(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Swing Anchor");
    o->AddBehaviour<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Static);
    return o;
}

// Both ends are left unbound here, so whoever instantiates the template has to set them.
eng::Object* BuildRopeSegment(eng::Engine& e) {
    eng::Object* o = Sprite(e, "Rope Segment", nullptr, "Rope", {}, 8);
    auto* stretch = o->AddBehaviour<StretchBetweenPoints>();
    stretch->stretchVertically = true;
    stretch->rotationOffset = -90;
    return o;
}

eng::Object* BuildStars(eng::Engine& e) {
    eng::Object* o = Sprite(e, "Knock-out Stars", nullptr, "Trainings/Speed/Stars", {}, 50);
    // The timed destroy is part of the template's build, so the stars need no owner to clear them
    // away.
    e.Destroy(o, 1.5f);
    return o;
}
}  // namespace

EnduranceBeginnerParts BuildEnduranceBeginnerWorld(eng::Engine& e, const eng::ScreenSetup& screen) {
    // Only names the layer; without a physics world the rest is still built.
    if (auto* physics = eng::PhysicsWorld::Find(e)) physics->SetLayerName(kObstacleLayer, "Obstacles");
    screen.mainCamera->orthographicSize = 8;
    screen.mainCamera->backgroundColor = {0.62f, 0.85f, 0.96f, 1};
    auto* hills = Sprite(e, "Hills", nullptr, "Hills", {400, -9, 0}, -20)->Get<eng::SpriteRenderer>();
    hills->drawMode = eng::SpriteDrawMode::Tiled;
    hills->size = {1000, 5};
    // A generator apart from the course's, so the clouds can be changed without moving a single
    // ring.
    eng::Random clouds(7);
    for (float cx = -20; cx < 1000; cx += clouds.Range(9.0f, 16.0f)) {
        auto* cloud = Sprite(e, "Cloud", nullptr, "Samples/Cloud", {cx, clouds.Range(9.0f, 15.0f), 0}, -15);
        cloud->SetLocalScale({clouds.Range(1.2f, 2.0f), clouds.Range(1.0f, 1.4f), 1});
    }
    // The camera's guide list starts empty when the camera is made, so it comes before the course.
    auto* zoom = screen.mainCamera->GetObject().AddBehaviour<EnduranceBegZoom>();
    zoom->minZoom = 7;
    zoom->maxZoom = 11;
    BuildCourse(e);

    eng::Object* duck = e.CreateObject("Vavo");
    duck->tag = "Vavo";
    // The circle's lowest point is at -2.2 - 0.7 = -2.9, a tenth above the ledge's surface at -3,
    // so the duck starts clear of the ground and settles onto it.
    duck->SetPosition({-16, -2.2f, 0});
    auto* rb = duck->AddBehaviour<eng::Rigidbody2D>();
    // Without this the round collider would roll the duck over.
    rb->SetFreezeRotation(true);
    rb->SetGravityScale(1.6f);
    duck->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.7f);
    vavo::RigOptions options;
    options.direction = VavoGraphics::Direction::east;
    VavoGraphics* rig = vavo::CreateRig(e, duck, options);
    rig->DrawEveryFacing();
    rig->GetObject().SetLocalScale({0.4f, 0.4f, 1});
    rig->GetObject().SetLocalPosition({0, 0.1f, 0});
    rig->currentAnimation = VavoGraphics::AnimationName::runningSide;

    eng::Object* wing = Sprite(e, "Wing", duck, "Wing", {-0.1f, 0.1f, 0}, 40);
    wing->SetLocalScale({1.1f, 1.1f, 1});
    wing->Get<eng::SpriteRenderer>()->color = VavoGraphics::playerBodyColour;
    // A child of the wing, so the rope's near end follows the wing as it turns.
    eng::Object* wingTip = e.CreateObject("Wing Tip", wing);
    wingTip->SetLocalPosition({0.1f, 1.2f, 0});

    // Not a child of the duck: the far end must be able to stay in place while the duck swings.
    // Only the rope's near end is bound here, and the rope is hidden until it is needed.
    eng::Object* ropeEnd = e.CreateObject("Rope End");
    eng::Object* ropeObject = Sprite(e, "Rope", nullptr, "Rope", {}, 8);
    auto* rope = ropeObject->AddBehaviour<StretchBetweenPoints>();
    rope->stretchVertically = true;
    rope->rotationOffset = -90;
    rope->pointA.transform.Bind(wingTip);
    ropeObject->SetActive(false);

    auto* guideLine = e.CreateObject("Guide Line")->AddBehaviour<eng::LineRenderer>();
    guideLine->SetPositionCount(2);
    // Both points start far off the course, so no stray line shows before the first real positions
    // are set.
    guideLine->SetPosition(0, {-100, -100, 0});
    guideLine->SetPosition(1, {-101, -101, 0});

    auto* swing = duck->AddBehaviour<RopeSwing>();
    swing->vavoAnimation = eng::Ref<VavoGraphics>(rig);
    swing->wing.Bind(wing);
    swing->wingPos.Bind(wingTip);
    swing->ropeEnd.Bind(ropeEnd);
    swing->ropePole.Bind(ropeObject);
    swing->rope = eng::Ref<StretchBetweenPoints>(rope);
    swing->ropeSprite = eng::Sprites::Load(std::string(kArt) + "Rope");
    swing->poleSprite = eng::Sprites::Load(std::string(kArt) + "PoleRope");
    swing->lr = eng::Ref<eng::LineRenderer>(guideLine);
    // The same layer Solid uses. Rings, poles and sticks are not put on it, so they do not block
    // the rope themselves.
    swing->ropeContactLayers = eng::LayerBit(kObstacleLayer);

    // The zoom was added before the course, when there was no duck yet, so it gets its target only
    // now.
    zoom->vavo.Bind(duck);
    screen.mainCamera->GetObject().SetPosition({-2.7f, 2, -10});
    return {swing, zoom};
}

namespace {
// The canvas from CreateScreen is dropped, so `screen.canvas` must not be used afterwards; the
// world builder needs only the camera.
void BuildEnduranceBeginner(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.62f, 0.85f, 0.96f, 1});
    // The training frame comes first, so the run is frozen before the course's own objects start.
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e);
    BuildEnduranceBeginnerWorld(e, screen);
}
}  // namespace

ENG_TEMPLATE("Endurance Swing Anchor", BuildAnchor)
ENG_TEMPLATE("Endurance Rope Segment", BuildRopeSegment)
ENG_TEMPLATE("Endurance Stars", BuildStars)
ENG_SCENE("Endurance Beginner", -1, BuildEnduranceBeginner)
