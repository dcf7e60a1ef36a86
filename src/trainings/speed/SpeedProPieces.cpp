// How the Speed Pro rooftops are drawn and what stands on them: the kit the level pieces of
// assets/TerrainPieces/SpeedPro are built with, and the debris and stars templates.
#include "trainings/speed/SpeedProPieces.h"

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/TrainingTemplates.h"
#include "trainings/speed/SpeedPro.h"

namespace speedpro_pieces {
using speedpro::kArt;

// Loads the sprite from the kArt folder, so callers pass a bare name such as "Crate". The renderer
// is handed back because some props, like Spikes and the chains of Sign, go on to switch it to
// tiled drawing.
eng::SpriteRenderer* Draw(eng::Object* o, const std::string& sprite, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(kArt + sprite);
    r->sortingOrder = order;
    return r;
}

// Parents the object to the piece and places it in the piece's own space, so a prop keeps its
// place on the roof wherever the piece is set down.
eng::Object* Child(eng::Engine& e, eng::Object& piece, const char* name, eng::Vec2 at) {
    eng::Object* o = e.CreateObject(name, &piece);
    o->SetLocalPosition({at.x, at.y, 0});
    return o;
}

// A solid box that ends the run. Its name also reads as an obstacle to the older runners.
void Killer(eng::Object* o, eng::Vec2 size, eng::Vec2 offset) {
    // The callers choose the name: SpeedProTest::Update looks for "Running" in the name of what it
    // hits, so a killer renamed without that word would no longer stop that runner.
    o->tag = "Killer";
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
}

void Crate(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    for (eng::Vec2 at : TerrainPiece::RowPositions(prop)) {
        eng::Object* o = Child(e, piece, "Crate", at);
        // Crates share the layer of the roofs, the same one BuildDuck puts in the duck's ground
        // mask, so their tops count as ground to run on.
        o->layer = speedpro::kGroundLayer;
        Draw(o, "Crate", 22);
        auto* c = o->AddBehaviour<eng::PolygonCollider2D>();
        const float h = speedpro::kCrateSize / 2;
        // With kCrateSize 1.5 the corners lie 0.75 from the middle, so a row position marks the
        // centre of a crate, not its base. The collider must stay a polygon, because
        // SpeedProCrateDestroy looks it up by that type to switch it between solid and trigger.
        c->SetPoints({{-h, -h}, {h, -h}, {h, h}, {-h, h}});
        o->AddBehaviour<SpeedProCrateDestroy>()->planks = speedpro::kPlankTemplate;
    }
}

void Pad(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    for (eng::Vec2 at : TerrainPiece::RowPositions(prop)) {
        eng::Object* o = Child(e, piece, "Boost Pad", at);
        Draw(o, "BoostPad", 16);
        auto* trigger = o->AddBehaviour<eng::BoxCollider2D>();
        trigger->SetSize({2.4f, 1.2f});
        // Half the height as offset puts the lower edge of the trigger at the pad's own origin:
        // 0.6 - 1.2 / 2 = 0.
        trigger->SetOffset({0, 0.6f});
        trigger->SetTrigger(true);
        eng::Object* glow = Child(e, *o, "Glow", {0, 0.3f});
        auto* p = glow->AddBehaviour<eng::ParticleSystem>();
        // The glow waits for SpeedProBoost::OnTriggerBegin to call Play. With a zero rate and no
        // looping, one play gives just the single burst of 18 sparks.
        p->playOnAwake = false;
        p->looping = false;
        p->duration = 0.5f;
        p->rateOverTime = 0;
        p->bursts = {eng::ParticleBurst{0, 18, 1, 0.1f}};
        p->startLifetime = {0.35f, 0.7f};
        p->startSpeed = {3, 7};
        p->startSize = {0.2f, 0.4f};
        p->arc = 120;
        p->shapeRotation = 30;
        p->radius = 0.6f;
        p->startColor = eng::MinMaxColor(eng::Color{0.33f, 0.86f, 0.9f, 1}, eng::Color{1, 0.85f, 0.3f, 1});
        p->endSizeMultiplier = 0;
        p->sprite = eng::Sprites::Load("Ui/Spark");
        p->sortingOrder = 60;
        // Without this reference the pad would still boost, but the glow would never be played.
        o->AddBehaviour<SpeedProBoost>()->glow = eng::Ref<eng::ParticleSystem>(p);
    }
}

void Spikes(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    eng::Object* o = Child(e, piece, "Running Spikes", prop.position);
    auto* r = Draw(o, "Spikes", 16);
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = {prop.size.x, 0.62f};
    // The deadly box is kinder than the art: 0.1 narrower at each end and 0.45 high against 0.62.
    // A strip 3 wide kills over 2.8, so prop.size.x has to be more than 0.2 to leave a box at all.
    Killer(o, {prop.size.x - 0.2f, 0.45f}, {0, 0.22f});
}

// A board hanging on two chains; its lower edge stands `size.y` above the roof. Only a slide gets
// under it, and it hangs too low to jump.
void Sign(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    // The object's origin is the lower edge of the board, and the box below spans 0 to 2.1 above
    // it. With size.y at 1.3 the sign is deadly from 1.3 to 3.4 above the prop's position.
    eng::Object* o = Child(e, piece, "Running Sign", prop.position + eng::Vec2{0, prop.size.y});
    Draw(o, "HangingSign", 24);
    Killer(o, {2.8f, 2.1f}, {0, 1.05f});
    for (float x : {-0.95f, 0.95f}) {
        // The chains hang from the board as its children, one sorting order behind it, and have no
        // collider.
        eng::Object* chain = Child(e, *o, "Chain", {x, 2.0f});
        auto* r = Draw(chain, "Chain", 23);
        r->drawMode = eng::SpriteDrawMode::Tiled;
        r->size = {0.2f, 14};
    }
}

// Where a roof breaks off: a drop between buildings, with the alley far below.
void Pit(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    eng::Object* o = Child(e, piece, "Running Pit", prop.position);
    // The box is 1 high and centred on the prop, so the prop's own height sets how deep a fall
    // ends the run: it reaches from 0.5 below that point to 0.5 above.
    Killer(o, {prop.size.x, 1}, {});
}

void Coins(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    for (eng::Vec2 at : TerrainPiece::RowPositions(prop)) {
        eng::Object* coin = eng::Templates::Instantiate(training_templates::kCoin, &piece);
        // A null coin ends the whole row, since every coin comes from the same template.
        if (!coin) return;
        coin->SetLocalPosition({at.x, at.y, 0});
        coin->SetLocalScale({1.4f, 1.4f, 1});
    }
}

// Makes a builder for props that are only looked at; they get no collider. The lambda keeps the
// sprite pointer, not a copy of the text, so the name must outlive the kit, as a string literal
// does.
TerrainKit::PropBuilder Decor(const char* sprite, int order) {
    return [sprite, order](eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
        for (eng::Vec2 at : TerrainPiece::RowPositions(prop)) {
            eng::Object* o = Child(e, piece, sprite, at);
            Draw(o, sprite, order);
            // Here the prop's size is a scale on the art, not a measure in units as it is for
            // spikes and pits.
            o->SetLocalScale({prop.size.x, prop.size.y, 1});
        }
    };
}

eng::Object* BuildPlank(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Plank");
    o->layer = speedpro::kDebrisLayer;
    Draw(o, "Plank", 26);
    // SpeedProCrateDestroy::Smash looks for this body to throw the plank, and also sets its
    // lifetime; the template itself sets none.
    o->AddBehaviour<eng::Rigidbody2D>()->SetGravityScale(3);
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize({0.7f, 0.18f});
    return o;
}

eng::Object* BuildStars(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Knock-out Stars");
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    // Loaded by its full path rather than through Draw, which would put the kArt folder in front.
    r->sprite = eng::Sprites::Load("Trainings/Speed/Stars");
    r->sortingOrder = 200;
    // The stars take their lifetime from the template, so whoever spawns them need not clear them
    // away.
    e.Destroy(o, 1.5f);
    return o;
}
}  // namespace speedpro_pieces

namespace speedpro {

std::shared_ptr<const TerrainKit> RooftopKit() {
    auto kit = std::make_shared<TerrainKit>();
    eng::TerrainMaterial roof;
    roof.fillTexture = std::string("Sprites/") + kArt + "Brick";
    roof.edgeTexture = std::string("Sprites/") + kArt + "RoofEdge";
    roof.fillTiling = 0.25f;
    roof.edgeWidth = 0.7f;
    roof.edgeInset = 0.85f;
    roof.edgeTileLength = 2.4f;
    kit->floorLook = roof;
    kit->ceilingLook = roof;
    kit->fillDepth = 16;
    kit->ground = {0.4f, 0, "Roof"};
    // Has to match the layer in the duck's groundLayer mask, or the roofs would not count as
    // ground.
    kit->groundLayer = kGroundLayer;
    // Order 10 sets the roof between the decor (3 to 5), which it covers, and the duck's shadow
    // (12), pads and spikes (16) and crates (22), which are drawn over it.
    kit->sortingOrder = 10;
    kit->pointSpacing = 3;
    kit->guideHeadroom = kGuideHeadroom;
    // Each prop name is tied to its builder, and all builders share one signature. The decor
    // differs only in sprite and order: tanks stand behind antennas, and antennas behind chimneys
    // and vents.
    kit->props = {{"crate", speedpro_pieces::Crate},
                  {"pad", speedpro_pieces::Pad},
                  {"spikes", speedpro_pieces::Spikes},
                  {"sign", speedpro_pieces::Sign},
                  {"pit", speedpro_pieces::Pit},
                  {"coins", speedpro_pieces::Coins},
                  {"chimney", speedpro_pieces::Decor("Chimney", 5)},
                  {"antenna", speedpro_pieces::Decor("Antenna", 4)},
                  {"tank", speedpro_pieces::Decor("WaterTower", 3)},
                  {"vent", speedpro_pieces::Decor("Vent", 5)}};
    return kit;
}

}  // namespace speedpro

// Crates and the duck hold only these names, so a template must be registered under the same
// constant they are given.
ENG_TEMPLATE(speedpro::kPlankTemplate, speedpro_pieces::BuildPlank)
ENG_TEMPLATE(speedpro::kStarsTemplate, speedpro_pieces::BuildStars)
