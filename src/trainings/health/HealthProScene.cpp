// The scene "Health Pro": both sets of the ride (the bike with its trailer, meadow track and hills;
// the five-car coaster with its rail track and fairground), their follow cameras, and the controller
// that keeps the one for the stage, all inside the training frame.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoRig.h"
#include "training/Ragdoll.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "training/terrain/TerrainBuilder.h"
#include "trainings/health/HealthPro.h"
#include "trainings/health/HealthProPieces.h"
#include "trainings/health/HealthProTrack.h"

namespace health_pro_scene {
constexpr const char* kArt = "Trainings/HealthPro/";
constexpr eng::Color kMeadowSky{0.62f, 0.84f, 0.96f, 1};
constexpr eng::Color kFairSky{0.33f, 0.27f, 0.5f, 1};
// Both vehicles are built around this one point. The bike set and the coaster set therefore
// overlap until the controller leaves just one of them on.
constexpr eng::Vec3 kStart{0, 2.2f, 0};

eng::SpriteRenderer* Look(eng::Object* o, const char* sprite, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(std::string(kArt) + sprite);
    r->sortingOrder = order;
    return r;
}

// The position goes through SetPosition, so it is a world position even under a parent. Callers
// therefore add kStart or the car's position again for children; a bare offset would land near the
// world origin.
eng::Object* Part(eng::Engine& e, const char* name, eng::Object* parent, eng::Vec3 at) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetPosition(at);
    return o;
}

// A wheel body on a stiff spring to its frame; the spring is what a crash tears off.
HealthProWheel Wheel(eng::Engine& e, const char* name, eng::Object* set, eng::Rigidbody2D& frame,
                     eng::Vec3 at, float radius, int order, eng::Ref<eng::SpringJoint2D>* spring) {
    // The wheel hangs from the set, not from the frame, so its body moves freely and only the
    // spring ties the two together. Anything that hides or removes a vehicle piece by piece must
    // name its wheels too.
    eng::Object* o = Part(e, name, set, at);
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    auto* circle = o->AddBehaviour<eng::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetDensity(1.2f);
    circle->SetMaterial({1.2f, 0, "Tyre"});
    eng::SpriteRenderer* look = Look(o, "Wheel", order);
    look->SetSharedMaterial(eng::Material::Create("Custom/WheelBlur"));
    o->SetLocalScale({radius * 2, radius * 2, 1});
    auto* joint = o->AddBehaviour<eng::SpringJoint2D>();
    joint->SetConnectedBody(&frame);
    // The rest length is close to zero, so the spring keeps pulling the wheel back to its mount
    // instead of letting it settle at a distance.
    joint->SetDistance(0.01f);
    joint->SetFrequency(9, 0.9f);
    // The spring is handed out through the pointer so the caller can put it on a break-up list;
    // pass null when nobody needs it.
    if (spring) *spring = joint;
    HealthProWheel w;
    w.gameObject.Bind(o);
    w.rb = rb;
    w.spriteRenderer = look;
    return w;
}

// Unlike Part, this places the rig in the parent's local space, so callers pass plain offsets
// without kStart.
VavoGraphics* Rider(eng::Engine& e, eng::Object* parent, eng::Vec3 local, float scale, bool player) {
    vavo::RigOptions options;
    options.isPlayer = player;
    options.direction = VavoGraphics::Direction::east;
    VavoGraphics* rig = vavo::CreateRig(e, parent, options);
    rig->GetObject().SetLocalScale({scale, scale, 1});
    rig->GetObject().SetLocalPosition(local);
    return rig;
}

// Returns the whole set, which is what the controller switches, and gives the bike behaviour back
// through `out`, which the follow camera and the controller's caller need. The frame's body has to
// exist first, because the wheels and the trailer hitch connect to it.
eng::Object* BuildBike(eng::Engine& e, HealthProBike*& out) {
    eng::Object* set = e.CreateObject("Bike Set");
    eng::Object* frame = Part(e, "Bike", set, kStart);
    auto* rb = frame->AddBehaviour<eng::Rigidbody2D>();
    rb->SetAngularDrag(1);
    auto* box = frame->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({1.7f, 0.3f});
    box->SetOffset({0, -0.1f});
    box->SetDensity(2);
    // The picture is a child of its own so that a crash can give it a collider and a body apart
    // from the frame. The break-up list below finds it by the name "Frame Look", so the two
    // strings must stay the same.
    Look(Part(e, "Frame Look", frame, kStart), "BikeFrame", 30);
    auto* bike = frame->AddBehaviour<HealthProBike>();
    bike->pedalSpeed = 650;
    bike->maxPedalSpeed = 1500;
    bike->pedalSpeedIncreasePerSecond = 8;

    // The rider: a crash is any knock to the duck that is not one of the bike's own wheels.
    eng::Object* rider = Part(e, "Rider", frame, kStart + eng::Vec3{-0.3f, 0.75f, 0});
    auto* head = rider->AddBehaviour<eng::CircleCollider2D>();
    head->SetRadius(0.36f);
    head->SetOffset({0.1f, 0.3f});
    head->SetDensity(0.5f);
    // Handler 0 stands for the bike; the coaster's head sensors use their car number, 1 to 3, in
    // the same field.
    rider->AddBehaviour<HealthProCrashRelay>()->handler = 0;
    VavoGraphics* duck = Rider(e, rider, {0, 0.1f, 0}, 0.24f, true);
    duck->currentAnimation = VavoGraphics::AnimationName::standingSide;

    eng::Ref<eng::SpringJoint2D> frontSpring, backSpring, trailerSpring;
    bike->frontWheel =
        Wheel(e, "Front Wheel", set, *rb, kStart + eng::Vec3{0.85f, -0.45f, 0}, 0.5f, 31, &frontSpring);
    bike->backWheel =
        Wheel(e, "Back Wheel", set, *rb, kStart + eng::Vec3{-0.85f, -0.45f, 0}, 0.5f, 31, &backSpring);

    // The trailer, hitched behind, with a box of fruit and its own wheel; shown from stage 1.
    eng::Object* trailerSet = Part(e, "Trailer Set", set, {});
    eng::Object* trailer = Part(e, "Trailer", trailerSet, kStart + eng::Vec3{-2.35f, -0.3f, 0});
    auto* trailerBody = trailer->AddBehaviour<eng::Rigidbody2D>();
    auto* trailerBox = trailer->AddBehaviour<eng::BoxCollider2D>();
    trailerBox->SetSize({1.4f, 0.5f});
    trailerBox->SetDensity(0.8f);
    Look(trailer, "Trailer", 29);
    auto* hitch = trailer->AddBehaviour<eng::HingeJoint2D>();
    hitch->SetConnectedBody(rb);
    // Measured from the bike's centre, the hitch lies at x = -2.35 + 0.85 = -1.5. That is in the
    // gap between the back wheel's rim at -0.85 - 0.5 = -1.35 and the front of the trailer's box
    // at -2.35 + 0.7 = -1.65, so the trailer can tilt without its pivot sitting inside either.
    hitch->SetAnchor({0.85f, 0.12f});
    bike->trailerWheel = Wheel(e, "Trailer Wheel", trailerSet, *trailerBody,
                               kStart + eng::Vec3{-2.6f, -0.75f, 0}, 0.35f, 30, &trailerSpring);
    // The link goes to the group, not to the trailer body, so the body and its wheel are shown or
    // hidden together.
    bike->trailer.Bind(trailerSet);

    // The roll of the tyres.
    auto* rolling = frame->AddBehaviour<eng::AudioSource>();
    rolling->clip = eng::LoadClip("Audio/SFX/Bike Roll.wav");
    rolling->loop = true;
    // The loop plays from the start but silently; the bike gets the source and can bring the sound
    // in through the volume alone.
    rolling->volume = 0;
    rolling->playOnAwake = true;
    bike->rolling = rolling;

    auto& boom = bike->deathExplosion;
    // On a crash the two wheel springs go, the frame's picture gets a polygon collider and a body,
    // and the rider gets a body, so the pieces can fall separately. Each link is added empty and
    // then bound in place.
    boom.springJointsToDestroy = {frontSpring, backSpring};
    boom.polygonCollidersToAdd = {eng::ObjectLink()};
    boom.polygonCollidersToAdd.back().Bind(frame->FindDescendant("Frame Look"));
    boom.rigidbodiesToAdd = {eng::ObjectLink()};
    boom.rigidbodiesToAdd.back().Bind(frame->FindDescendant("Frame Look"));
    boom.rigidbodiesToAdd.emplace_back();
    boom.rigidbodiesToAdd.back().Bind(rider);
    boom.ducksToHurt = {duck};
    out = bike;
    return set;
}

// What one finished car hands back to BuildCoaster. The parts are kept together until the
// couplings exist, because the crash record is complete only once its coupling has been added.
struct CoasterCarParts {
    eng::Object* car = nullptr;
    HealthProCoaster::Car record;
    HealthProWheel front, back;
    eng::Ref<eng::TrailRenderer> trail;
};

// Cars are numbered from 1 at the front. The number decides the object's name, the weight, whether
// the rider is the player's, and whether there is a head sensor; cars 4 and 5 have none.
CoasterCarParts CoasterCar(eng::Engine& e, eng::Object* set, int number, eng::Vec3 at) {
    CoasterCarParts parts;
    eng::Object* car = Part(e, number == 1 ? "Coaster" : "Coaster Car", set, at);
    auto* rb = car->AddBehaviour<eng::Rigidbody2D>();
    rb->SetAngularDrag(0.5f);
    auto* box = car->AddBehaviour<eng::BoxCollider2D>();
    // The box covers 2.2 x 0.6 = 1.32 units, so with the densities below the front car's box
    // weighs about 1.98 and that of each other car about 0.92.
    box->SetSize({2.2f, 0.6f});
    box->SetOffset({0, -0.05f});
    // The back cars are lighter, so the front car's drive can haul the train up a climb.
    box->SetDensity(number == 1 ? 1.5f : 0.7f);
    box->SetMaterial({0.2f, 0, "Car"});
    Look(car, "CoasterCar", 32);
    VavoGraphics* duck = Rider(e, car, {0.1f, 0.6f, 0}, 0.22f, number == 1);
    duck->currentAnimation = VavoGraphics::AnimationName::standingSide;
    // The riders' heads: a car that knocks one crashes (cars 1 to 3 say which break-up follows).
    if (number <= 3) {
        eng::Object* sensor = Part(e, "Rider Head", car, at + eng::Vec3{0.15f, 1.05f, 0});
        auto* head = sensor->AddBehaviour<eng::CircleCollider2D>();
        head->SetRadius(0.3f);
        head->SetDensity(0.3f);
        sensor->AddBehaviour<HealthProCrashRelay>()->handler = number;
    }
    eng::Ref<eng::SpringJoint2D> front, back;
    parts.front = Wheel(e, "Coaster Wheel", set, *rb, at + eng::Vec3{0.75f, -0.55f, 0}, 0.3f, 33, &front);
    parts.back = Wheel(e, "Coaster Wheel", set, *rb, at + eng::Vec3{-0.75f, -0.55f, 0}, 0.3f, 33, &back);
    // The trail starts at the car's rear edge, half of the 2.2 box behind its centre. It is
    // switched off here, so a car shows none until its trail is enabled.
    eng::Object* trailObject = Part(e, "Trail", car, at + eng::Vec3{-1.1f, -0.1f, 0});
    auto* trail = trailObject->AddBehaviour<eng::TrailRenderer>();
    trail->time = 0.6f;
    trail->startWidth = 0.45f;
    trail->endWidth = 0;
    trail->sortingOrder = 25;
    trail->SetEnabled(false);
    parts.trail = trail;
    parts.car = car;
    parts.record.rb = rb;
    parts.record.springJointsToDestroy = {front, back};
    parts.record.ducksToHurt = {duck};
    return parts;
}

// The colour runs from `head` to white along the trail while the opacity runs from `alpha` to
// nothing, so the far end fades out instead of stopping at a hard edge.
eng::Gradient TrailColours(eng::Color head, float alpha) {
    return eng::Gradient({{head, 0}, {{1, 1, 1, 1}, 1}}, {{alpha, 0}, {0, 1}});
}

// Five cars are built at every stage; at stage 3 the lists given to the behaviour are cut to
// three. All cars must exist before the couplings, since coupling n needs the bodies of cars n and
// n - 1.
eng::Object* BuildCoaster(eng::Engine& e, HealthProCoaster*& out, int stage) {
    eng::Object* set = e.CreateObject("Coaster Set");
    constexpr float kSpacing = 2.6f;
    std::vector<CoasterCarParts> cars;
    // Car n stands 2.6 x (n - 1) behind the start, so car 5 is at x = -10.4. With boxes 2.2 long
    // this leaves a gap of 0.4 between neighbours for the coupling.
    for (int n = 1; n <= 5; ++n)
        cars.push_back(CoasterCar(e, set, n, kStart + eng::Vec3{-kSpacing * (n - 1), 0, 0}));
    auto* coaster = cars[0].car->AddBehaviour<HealthProCoaster>();
    coaster->pedalSpeed = 1200;
    coaster->maxPedalSpeed = 2600;
    coaster->pedalSpeedIncreasePerSecond = 12;
    coaster->carCount = stage == 3 ? 3 : 5;
    coaster->smallTrail = TrailColours({1, 0.85f, 0.4f, 1}, 0.35f);
    coaster->bigTrail = TrailColours({1, 0.35f, 0.6f, 1}, 0.9f);
    // Indexed by car number, hence six places for five cars. Places 0 and 1 stay null because
    // nothing is coupled ahead of car 1.
    std::vector<eng::Object*> couplings(6, nullptr);
    for (int n = 2; n <= 5; ++n) {
        // The coupling ahead of car n: a small body pinned to both cars; if it snaps, car n and every
        // car behind it come apart.
        const eng::Vec3 at = kStart + eng::Vec3{-kSpacing * (n - 1.5f), -0.2f, 0};
        // The factor n - 1.5 puts the link midway between its cars: for n = 2 it is at x = -1.3,
        // between cars at 0 and -2.6.
        eng::Object* link = Part(e, "Coupling", set, at);
        auto* body = link->AddBehaviour<eng::Rigidbody2D>();
        body->SetMass(0.1f);
        eng::Object* graphic = Part(e, "Coupling Look", link, at);
        Look(graphic, "Coupling", 31);
        // Side 0 pins car n, behind the link, at -0.3; side 1 pins car n - 1, ahead of it, at 0.3.
        // For n = 2 the pins are at x = -1.6 and -1.0, each 0.1 inside its car's box. Swapping the
        // signs would cross the pins over.
        for (int side : {0, 1}) {
            auto* pin = link->AddBehaviour<eng::HingeJoint2D>();
            pin->SetConnectedBody(cars[n - 1 - side].car->Get<eng::Rigidbody2D>());
            pin->SetAnchor({side ? 0.3f : -0.3f, 0});
            pin->SetBreakForce(900);
        }
        auto* coupling = link->AddBehaviour<CoasterLink>();
        coupling->id = n;
        coupling->graphic.Bind(graphic);
        // This must happen before the records are copied into deathExplosion below; a link added
        // later would not reach the copy.
        cars[n - 1].record.linksToBreak = {coupling};
        couplings[n] = link;
    }
    const int total = stage == 3 ? 3 : 5;
    for (int n = 1; n <= 5; ++n) {
        // Wheels go in as front, back for each car in turn, so car n owns entries 2n - 2 and 2n -
        // 1. The cut to six entries for stage 3 relies on this order to drop exactly the wheels of
        // cars 4 and 5.
        coaster->wheels.push_back(cars[n - 1].front);
        coaster->wheels.push_back(cars[n - 1].back);
        coaster->deathExplosion.cars.push_back(cars[n - 1].record);
    }
    // Trail i sits on car (cars in the run - i), so the drawn one is always on the last whole car.
    for (int i = 0; i < total; ++i) coaster->trails.push_back(cars[total - 1 - i].trail);
    // The back cars go with their wheels and the couplings ahead of them.
    for (int n = 4; n <= 5; ++n)
        for (eng::Object* o : {cars[n - 1].car, cars[n - 1].front.gameObject.Get(),
                               cars[n - 1].back.gameObject.Get(), couplings[n]}) {
            // Wheels and couplings are siblings of the cars under the set, so each is listed by
            // itself: four objects for each car, eight in all. Riders and trails are children of
            // their car and need no entry.
            coaster->backCarts.emplace_back();
            coaster->backCarts.back().Bind(o);
        }
    if (stage == 3) coaster->deathExplosion.cars.resize(3);
    if (stage == 3) coaster->wheels.resize(6);
    out = coaster;
    return set;
}

eng::Object* Backdrop(eng::Engine& e, eng::Camera& camera, const char* name, const char* sprite,
                      eng::Color tint) {
    eng::Object* back = e.CreateObject(name, &camera.GetObject());
    // The backdrop is a child of the camera, so it stays put in the view while the ride moves.
    // With the camera at z = -10 it ends up at z = 10, behind the track.
    back->SetLocalPosition({0, -3, 20});
    eng::SpriteRenderer* r = Look(back, sprite, -40);
    r->color = tint;
    back->SetLocalScale({2.8f, 2.8f, 1});  // wide enough for the widest zone camera at 16:9 and 4:3
    return back;
}

TerrainBuilder* Track(eng::Engine& e, const char* name, const char* folder, const char* prefix,
                      std::shared_ptr<const TerrainKit> kit) {
    eng::Object* o = e.CreateObject(name);
    auto* builder = o->AddBehaviour<TerrainBuilder>();
    builder->levelPieces = terrain::LoadPieces(folder, prefix, std::move(kit));
    // The track begins 20 units behind the vehicle. The longest train reaches back to about x =
    // -11.5, so its last car also has ground under it from the start.
    builder->startPosition = {-20, 0, 0};
    builder->numberOfStartingPieces = 3;
    builder->distanceUntilCreated = -30;  // laid well before the view, zoomed out in a zone, reaches the end
    builder->distanceUntilDestroyed = 6;
    return builder;
}

// Inside its set, so the camera of the set not in use is off with it.
eng::VirtualCamera* FollowCam(eng::Engine& e, const char* name, eng::Object* set, eng::Object* target,
                              float size, eng::Vec2 offset) {
    auto* cam = e.CreateObject(name, set)->AddBehaviour<eng::VirtualCamera>();
    // Zone cameras take over by raising their own priority in CameraZone::Update, so this value
    // must lie between their outside and inside priorities.
    cam->priority = 5;
    cam->Follow(target);
    cam->orthographicSize = size;
    cam->offset = offset;
    cam->damping = 0.25f;
    return cam;
}
}  // namespace health_pro_scene

HealthProParts BuildHealthProWorld(eng::Engine& e, const eng::ScreenSetup& screen) {
    namespace s = health_pro_scene;
    const int stage = TrainingGame::GetLevel();
    eng::Camera& camera = *screen.mainCamera;
    camera.orthographicSize = 9;
    // Stages 1 and 2 belong to the bike and its meadow, later ones to the coaster.
    // CameraZone::Update makes the same split, and the two must agree.
    camera.backgroundColor = stage > 2 ? s::kFairSky : s::kMeadowSky;
    camera.GetObject().SetPosition({6, 3, -10});

    // The controller first: it switches off the set not in use before that set's track starts.
    HealthProParts parts;
    eng::Object* o = e.CreateObject("Health Pro");
    o->SetPosition(s::kStart);
    parts.controller = o->AddBehaviour<HealthPro>();
    eng::Object* bikeSet = s::BuildBike(e, parts.bike);
    eng::Object* coasterSet = s::BuildCoaster(e, parts.coaster, stage);
    eng::Object* bgBike = s::Backdrop(e, camera, "Meadow", "Hills", {1, 1, 1, 1});
    eng::Object* bgCoaster = s::Backdrop(e, camera, "Fairground", "Fair", {1, 1, 1, 1});
    TerrainBuilder* bikeTrack =
        s::Track(e, "Bike Track", health_pro::kBikePieces, "Health Pro Bike Piece ", health_pro::BikeKit());
    TerrainBuilder* coasterTrack = s::Track(e, "Coaster Track", health_pro::kCoasterPieces,
                                            "Health Pro Coaster Piece ", health_pro::CoasterKit());

    s::FollowCam(e, "Bike Cam", bikeSet, &parts.bike->GetObject(), 8.5f, {5, 1.5f});
    eng::VirtualCamera* coasterCam =
        s::FollowCam(e, "Coaster Cam", coasterSet, &parts.coaster->GetObject(), 10, {6, 1.5f});
    parts.coaster->followCam = coasterCam;

    // The links can be filled only now that everything exists. Each vehicle has three: its set,
    // its terrain and its backdrop. Terrain and backdrop live outside the set, so switching the
    // set alone would leave them in view.
    parts.controller->bike.Bind(bikeSet);
    parts.controller->terrainBike.Bind(&bikeTrack->GetObject());
    parts.controller->bgBike.Bind(bgBike);
    parts.controller->coaster.Bind(coasterSet);
    parts.controller->terrainCoaster.Bind(&coasterTrack->GetObject());
    parts.controller->bgCoaster.Bind(bgCoaster);
    return parts;
}

namespace health_pro_scene {
void BuildHealthPro(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, kMeadowSky);
    // The screen's own canvas is removed before the training frame is made. From here on only
    // screen.mainCamera may be used; screen.canvas must not be touched again.
    e.Destroy(screen.canvas);
    CreateTrainingFrame(e);
    BuildHealthProWorld(e, screen);
}

eng::Object* BuildStars(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Crash Stars");
    Look(o, "Stars", 65)->GetObject().SetLocalScale({1.2f, 1.2f, 1});
    e.Destroy(o, 0.8f);
    return o;
}

eng::Object* BuildExplosion(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Cart Explosion");
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->looping = false;
    p->duration = 0.3f;
    // With no steady rate and no looping, the single burst of 24 is the only source of particles.
    p->rateOverTime = 0;
    p->bursts = {{0, 24, 1, 0.1f}};
    p->startLifetime = {0.4f, 0.8f};
    p->startSpeed = {3, 8};
    p->startSize = {0.2f, 0.5f};
    p->startColor = eng::Color{1, 0.7f, 0.3f, 1};
    p->gravityModifier = 0.5f;
    p->sortingOrder = 60;
    // The longest particle life of 0.8 after the 0.3 of the system's duration makes 1.1, so the
    // object outlasts its last spark before it is removed.
    e.Destroy(o, 1.2f);
    return o;
}
}  // namespace health_pro_scene

ENG_TEMPLATE("Health Pro Stars", health_pro_scene::BuildStars)
ENG_TEMPLATE("Health Pro Explosion", health_pro_scene::BuildExplosion)
ENG_SCENE("Health Pro", -1, health_pro_scene::BuildHealthPro)
