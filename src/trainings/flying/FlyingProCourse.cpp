// How the "Flying Pro" course is built: the grassy cliffs of each piece (assets/TerrainPieces/
// FlyingPro), the cannons over its gap, jump points, bounce pads, spikes and swinging spiked balls,
// and the small templates of the run (aim dot, smoke, stars).
#include "core/tween/MultiAnimate.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetStore.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/TrainingTemplates.h"
#include "trainings/flying/FlyingPro.h"

// Turns the stored course pieces into templates that the terrain builder can create by name.
// LoadCourse registers one template per piece; when it runs, terrain::BuildPiece makes the piece
// with the shared kit, whose table maps prop names to the small builder functions here, and
// BuildCannon then adds the planned cannons. The tags and colliders set along the way are the
// contract with the duck, whose contact handlers decide by JumpPoint, BouncePad, Killer and
// Ground. The remaining builders make short-lived or hidden objects for the run.
ENG_ASSET_KIND(FlyingProPiece, TerrainPiece, "FlyingProPiece")

namespace flying_pro_course {
using flying_pro::kArt;

// A name without a slash is looked up in this training's art folder: "JumpSign" becomes kArt +
// "JumpSign", while "Trainings/Speed/Stars" is used as it stands.
eng::SpriteRenderer* Draw(eng::Object* o, const std::string& sprite, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite.find('/') == std::string::npos ? kArt + sprite : sprite);
    r->sortingOrder = order;
    return r;
}

eng::Object* Child(eng::Engine& e, eng::Object& parent, const char* name, eng::Vec2 at) {
    eng::Object* o = e.CreateObject(name, &parent);
    o->SetLocalPosition({at.x, at.y, 0});
    return o;
}

// A quick swell of the drawing, played when a cannon fires or a pad throws.
void AddPop(eng::Object& o, float scale) {
    auto* m = o.AddBehaviour<MultiAnimate>();
    m->playOrder = MultiAnimate::PlayOrder::allAtOnce;
    // Nothing starts this by itself; Fire and Bounce call Play.
    m->animateOnEvent = MultiAnimate::AniEvent::none;
    MultiAnimate::AnimationSequence grow;
    grow.name = "Pop";
    grow.valueType = MultiAnimate::ValueType::absolute;
    grow.duration = 0.25f;
    // The values are absolute, so scale must be the resting scale of the drawing. At 1 it jumps to
    // 1.25 and settles back to 1 within a quarter of a second.
    grow.startValue = scale * 1.25f;
    grow.endValue = scale;
    grow.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    grow.propertyToAnimate = MultiAnimate::Property::scaleX;
    // One sequence drives one property, so y needs its own copy; both run at once and keep the
    // proportions.
    MultiAnimate::AnimationSequence growY = grow;
    growY.propertyToAnimate = MultiAnimate::Property::scaleY;
    m->animations = {grow, growY};
}

// The run-up's end: the duck leaps into the start cannon at its next hop.
void JumpPoint(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    // EndOfHop accepts a start cannon from 0.1 to 5 units to the right of the duck, so the point
    // has to stand close enough before its cannon for the hop to end in that range.
    eng::Object* o = Child(e, piece, "Jump Point", prop.position);
    o->tag = "JumpPoint";
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({0.6f, 6});
    // Half the height as offset puts the box's foot at the prop's position, so it reaches 6 units
    // up and also meets a duck in mid-hop.
    box->SetOffset({0, 3});
    box->SetTrigger(true);
    eng::Object* sign = Child(e, *o, "Jump Sign", {-0.6f, 0});
    Draw(sign, "JumpSign", 8);
}

void BouncePad(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    for (eng::Vec2 at : TerrainPiece::RowPositions(prop)) {
        eng::Object* o = Child(e, piece, "Bounce Pad", at);
        o->tag = "BouncePad";
        auto* box = o->AddBehaviour<eng::BoxCollider2D>();
        box->SetSize({4.2f, 1.4f});
        // As a trigger the pad does not stop the duck, so Bounce still finds the falling speed it
        // has to turn round.
        box->SetTrigger(true);
        // The drawing is a separate child so that its pop does not scale the collider.
        eng::Object* look = Child(e, *o, "Pad Look", {0, -0.2f});
        Draw(look, "BouncePad", 14);
        AddPop(*look, 1);
    }
}

// The box stays solid on purpose of the contact rules: the duck dies by Killer in its collision
// handler, and its trigger handler has no case for that tag.
void Spikes(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    eng::Object* o = Child(e, piece, "Gap Spikes", prop.position);
    o->tag = "Killer";
    auto* r = Draw(o, "Trainings/SpeedPro/Spikes", 12);
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = {prop.size.x, 1.2f};
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({prop.size.x, 0.9f});
    // Lifts the box so it spans 0 to 0.9 above the prop's position.
    box->SetOffset({0, 0.45f});
}

// A spiked ball swinging on its chain: `size` is the swing (x and y), `step` the speeds, `arc` the tilt.
void Swing(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    // The holder carries the prop's position and the ball starts at its origin, so the swing is
    // centred on the prop.
    eng::Object* holder = Child(e, piece, "Swing Holder", prop.position);
    eng::Object* o = Child(e, *holder, "Spiky Swing", {});
    o->tag = "Killer";
    Draw(o, "SpikeBall", 16);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(1.05f);
    auto* swing = o->AddBehaviour<SpikySwing>();
    swing->amount = prop.size;
    swing->speed = prop.step;
    swing->tiltAmount = prop.arc;
    // The tilt has no speed of its own in the data: steps of 1.2 and 0.8 give it 2.
    swing->tiltSpeed = prop.step.x + prop.step.y;
}

void Coins(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    for (eng::Vec2 at : TerrainPiece::RowPositions(prop)) {
        eng::Object* coin = eng::Templates::Instantiate(training_templates::kCoin, &piece);
        // Every coin comes from the same template, so one failure ends the row.
        if (!coin) return;
        coin->SetLocalPosition({at.x, at.y, 0});
        coin->SetLocalScale({2.6f, 2.6f, 1});
    }
}

void Cloud(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    eng::Object* o = Child(e, piece, "Cloud", prop.position);
    // Order -40 lies behind the terrain at 10 and in front of the far hills at -90.
    Draw(o, "Samples/Cloud", -40);
    o->SetLocalScale({prop.size.x * 3, prop.size.y * 2.4f, 1});
}

void Flowers(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    // Order 13 draws them over the terrain and spikes but under the bounce pads.
    for (eng::Vec2 at : TerrainPiece::RowPositions(prop)) Draw(Child(e, piece, "Flowers", at), "Flowers", 13);
}

eng::Object* BuildAimCircle(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Aim Circle");
    // Starts invisible because AimPreview raises the alpha from there.
    Draw(o, "AimDot", 60)->color.a = 0;
    return o;
}

eng::Object* BuildSmoke(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Cannon Smoke");
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->sprite = eng::Sprites::Load("Trainings/Flying/Puff");
    p->looping = false;
    p->duration = 0.6f;
    // With no steady rate, the burst is the one source of puffs.
    p->rateOverTime = 0;
    p->bursts = {{0, 14, 1, 0.1f}};
    p->startLifetime = {0.4f, 0.8f};
    p->startSpeed = {2, 6};
    p->startSize = {0.8f, 1.6f};
    p->radius = 0.8f;
    p->arc = 70;
    // Half the arc, turned back, centres the fan on the object's right. Fire gives the smoke the
    // cannon's rotation, so it opens along the barrel.
    p->shapeRotation = -35;
    p->endSizeMultiplier = 2;
    p->colorOverLifetime =
        eng::Gradient({{eng::Color::White(), 0}, {eng::Color{0.8f, 0.8f, 0.8f, 1}, 1}}, {{0.95f, 0}, {0, 1}});
    p->sortingOrder = 70;
    // Outlasts the longest puff of 0.8 seconds; Fire keeps no handle to the smoke, so it has to
    // remove itself.
    e.Destroy(o, 1.2f);
    return o;
}

eng::Object* BuildStars(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Knock-out Stars");
    Draw(o, "Trainings/Speed/Stars", 200);
    o->SetLocalScale({2.5f, 2.5f, 1});
    // Die drops the result of creating the stars, so their removal is arranged here.
    e.Destroy(o, 1.5f);
    return o;
}
}  // namespace flying_pro_course

namespace flying_pro {
using flying_pro_course::AddPop;
using flying_pro_course::Child;
using flying_pro_course::Draw;

// The cannon must be a direct child of the piece: FrameSegment takes the cannon's parent as the
// segment and looks through its children for the other cannons.
eng::Object* BuildCannon(eng::Engine& e, eng::Object& piece, const FlyingProPiece::CannonPlan& plan) {
    const bool start = plan.kind == "start";
    eng::Object* o = Child(e, piece, start ? "Start Cannon" : "Cannon", plan.position);
    o->SetLocalRotation(plan.rotation);
    // Touching this circle is what catches a flying duck. A duck leaping into a start cannon has
    // already made it currentCannon, so the touch is ignored and the end of the leap does the
    // catch.
    auto* trigger = o->AddBehaviour<eng::CircleCollider2D>();
    trigger->SetRadius(start ? 0.8f : 1.6f);
    trigger->SetTrigger(true);
    const char* sprite = start                     ? "StartCannon"
                         : plan.kind == "spinning" ? "SpinCannon"
                         : plan.kind == "moving"   ? "SlideCannon"
                                                   : "Cannon";
    // Barrel and trigger are separate objects, so the pop leaves the catching radius unchanged.
    eng::Object* look = Child(e, *o, "Barrel", {});
    Draw(look, sprite, 300);  // over the duck: it sits inside the barrel
    AddPop(*look, 1);
    // Every branch below fills this in, which lets the fields shared by all kinds be set once at
    // the end.
    Cannon* cannon = nullptr;
    if (start) {
        auto* c = o->AddBehaviour<StartCannon>();
        c->minAngle = plan.minAngle;
        c->maxAngle = plan.maxAngle;
        c->turnSpeed = plan.turnSpeed;
        cannon = c;
        // The stand stays upright while the barrel swings.
        eng::Object* stand = Child(e, piece, "Cannon Stand", plan.position);
        Draw(stand, "CannonStand", 299);
    } else if (plan.kind == "spinning") {
        auto* c = o->AddBehaviour<SpinningCannon>();
        c->turnSpeed = plan.turnSpeed;
        cannon = c;
    } else if (plan.kind == "moving") {
        auto* c = o->AddBehaviour<MovingCannon>();
        c->moveSpeed = plan.moveSpeed;
        c->xAmount = plan.xAmount;
        c->yAmount = plan.yAmount;
        c->startMoving = plan.startMoving;
        cannon = c;
        // The rail it slides along.
        eng::Object* rail =
            Child(e, piece, "Cannon Rail", plan.position + eng::Vec2{plan.xAmount, plan.yAmount} * 0.5f);
        auto* r = Draw(rail, "Rail", 4);
        r->drawMode = eng::SpriteDrawMode::Tiled;
        const float length = std::sqrt(plan.xAmount * plan.xAmount + plan.yAmount * plan.yAmount);
        // One unit of rail extends past each end of the travel: 3 across and 4 up is 5 long and
        // gives a rail of 7.
        r->size = {0.5f, length + 2};
        // The rail's length runs along its local up, so the angle is measured from up: travel (0,
        // 5) gives 0 and (5, 0) gives -90.
        rail->SetLocalRotation(std::atan2(-plan.xAmount, plan.yAmount) * 57.29578f);
    } else {
        // A misspelt kind is reported but still yields a usable cannon, so the gap is not left
        // without one.
        if (plan.kind != "cannon")
            eng::Log::Warning(
                eng::LogText("Flying Pro: no cannon of kind \"", plan.kind, "\"; a still one stands in"));
        cannon = o->AddBehaviour<Cannon>();
    }
    cannon->power = plan.power;
    cannon->aimAtPlayer = plan.aimAtPlayer;
    return o;
}

std::shared_ptr<const TerrainKit> CourseKit() {
    auto kit = std::make_shared<TerrainKit>();
    eng::TerrainMaterial grass;
    grass.fillTexture = "Sprites/Trainings/Flying/Dirt";
    grass.edgeTexture = std::string("Sprites/") + kArt + "GrassEdge";
    grass.fillTiling = 0.12f;
    grass.edgeWidth = 1.4f;
    grass.edgeInset = 0.7f;
    grass.edgeTileLength = 5;
    grass.edgeMaxSlope = 60;
    kit->floorLook = grass;
    kit->ceilingLook = grass;
    kit->fillDepth = 14;
    kit->ground = {0.1f, 0, "Grass"};
    // The other orders are chosen around this 10: rail 4 and jump sign 8 lie behind the terrain,
    // spikes 12 and pads 14 in front.
    kit->sortingOrder = 10;
    kit->pointSpacing = 4;
    namespace c = flying_pro_course;
    // These keys are the prop names used in the piece data; renaming one means changing the pieces
    // as well.
    kit->props = {{"jumpPoint", c::JumpPoint}, {"bouncePad", c::BouncePad}, {"spikes", c::Spikes},
                  {"swing", c::Swing},         {"coins", c::Coins},         {"cloud", c::Cloud},
                  {"flowers", c::Flowers}};
    return kit;
}

std::vector<TerrainBuilder::LevelPiece> LoadCourse() {
    auto kit = CourseKit();
    std::vector<TerrainBuilder::LevelPiece> catalogue;
    for (const auto& piece : eng::GetAssets().LoadAll<FlyingProPiece>(kPiecesFolder)) {
        TerrainBuilder::LevelPiece entry = piece->entry;
        // The piece's name is part of the key, so names must be unique or two catalogue entries
        // would point to one template.
        entry.pieceTemplate = kPiecePrefix + piece->Name();
        // The function runs after LoadCourse has returned, so it holds its own copies of both
        // handles; captured references would dangle.
        eng::Templates::Get().Add(entry.pieceTemplate, [piece, kit](eng::Engine& e) {
            eng::Object* root = terrain::BuildPiece(e, *piece, *kit);
            // The floor is what a landing must find; cannons follow the props, in the file's order.
            root->tag = "Ground";
            for (const FlyingProPiece::CannonPlan& plan : piece->cannons) BuildCannon(e, *root, plan);
            return root;
        });
        catalogue.push_back(entry);
    }
    // An empty catalogue is logged and still returned, so the caller has to cope with having no
    // pieces.
    if (catalogue.empty())
        eng::Log::Error(eng::LogText("Flying Pro: no course pieces under \"", kPiecesFolder, "\""));
    return catalogue;
}
}  // namespace flying_pro

// AimPreview, Fire and Die create their objects by template name, so a string changed here must
// also change where that name is kept.
ENG_TEMPLATE("Flying Pro Aim Circle", flying_pro_course::BuildAimCircle)
ENG_TEMPLATE("Flying Pro Smoke", flying_pro_course::BuildSmoke)
ENG_TEMPLATE("Flying Pro Stars", flying_pro_course::BuildStars)
