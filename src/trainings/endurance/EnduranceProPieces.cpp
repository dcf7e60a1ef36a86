// How the running course is drawn and what its level pieces place: jump points before the gaps,
// pools the duck swims across, and the park's bushes, trees and flags.
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/terrain/TerrainPieces.h"
#include "trainings/endurance/EndurancePro.h"

namespace endurancepro_pieces {
using endurancepro::kArt;

eng::Object* Child(eng::Engine& e, eng::Object& piece, const char* name, eng::Vec2 at) {
    eng::Object* o = e.CreateObject(name, &piece);
    o->SetLocalPosition({at.x, at.y, 0});
    return o;
}

eng::SpriteRenderer* Draw(eng::Object* o, const std::string& sprite, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    // A bare name such as "Bush" is looked up in the course's own art folder; a name containing a
    // slash is taken as a full sprite path.
    r->sprite = eng::Sprites::Load(sprite.find('/') == std::string::npos ? kArt + sprite : sprite);
    r->sortingOrder = order;
    return r;
}

eng::BoxCollider2D* Trigger(eng::Object* o, const char* tag, eng::Vec2 size, eng::Vec2 offset) {
    o->tag = tag;
    o->layer = endurancepro::kTriggerLayer;
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetTrigger(true);
    return box;
}

// A tall trigger the duck runs into just before a gap: it jumps from there.
void JumpPoint(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    eng::Object* o = Child(e, piece, "Jump Point", prop.position);
    // The offset is half the height, so the trigger stands on the prop's position and reaches 4
    // units up from it.
    Trigger(o, "JumpPoint", {0.4f, 4}, {0, 2});
    eng::Object* sign = Child(e, *o, "Arrow", {-0.6f, 0.55f});
    Draw(sign, "JumpArrow", 8);
}

// Water filling a dip of the floor: `size` is its width and depth, `position` its surface's left end.
void Pool(eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
    eng::Object* o = Child(e, piece, "Pool", prop.position);
    // Boxes are centred on their offset, so half the width right and half the depth down puts the
    // surface's left end at the prop's position. A 6 by 2 pool gets the offset (3, -1) and covers
    // x from 0 to 6 and y from -2 to 0.
    Trigger(o, "Water", {prop.size.x, prop.size.y}, {prop.size.x / 2, -prop.size.y / 2});
    // Order 30 draws the water over the ground, which is at 10.
    auto* r = Draw(Child(e, *o, "Water", {prop.size.x / 2, -prop.size.y / 2}), "Pool", 30);
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = {prop.size.x, prop.size.y};
}

// Returns a builder that places one drawing at each of the prop's row positions, with the prop's
// size used as a scale. The sprite name is kept as a bare pointer, so it must outlive the kit; the
// string literals passed in CourseKit do.
TerrainKit::PropBuilder Decor(const char* sprite, int order) {
    return [sprite, order](eng::Engine& e, eng::Object& piece, const TerrainPiece::Prop& prop) {
        for (eng::Vec2 at : TerrainPiece::RowPositions(prop)) {
            eng::Object* o = Child(e, piece, sprite, at);
            Draw(o, sprite, order);
            o->SetLocalScale({prop.size.x, prop.size.y, 1});
        }
    };
}
}  // namespace endurancepro_pieces

namespace endurancepro {
eng::SpriteRenderer* Drawing(eng::Engine& e, eng::Object* parent, const char* name, const std::string& art,
                             int order) {
    return endurancepro_pieces::Draw(e.CreateObject(name, parent), art, order);
}

std::shared_ptr<const TerrainKit> CourseKit() {
    auto kit = std::make_shared<TerrainKit>();
    eng::TerrainMaterial grass;
    // Terrain textures are given by full path, so the "Sprites/" folder is added here, unlike the
    // sprite names passed to Draw.
    grass.fillTexture = std::string("Sprites/") + kArt + "Dirt";
    grass.edgeTexture = std::string("Sprites/") + kArt + "GrassEdge";
    grass.fillTiling = 0.25f;
    grass.edgeWidth = 0.7f;
    grass.edgeInset = 0.8f;
    grass.edgeTileLength = 2.4f;
    kit->floorLook = grass;
    kit->ceilingLook = grass;
    kit->fillDepth = 14;
    kit->ground = {0.5f, 0, "Turf"};
    kit->groundLayer = kGroundLayer;
    kit->tag = "Ground";
    // The props are ordered around this value: trees, flags, bushes, cones and jump arrows (4 to
    // 8) are drawn behind the ground, pools in front.
    kit->sortingOrder = 10;
    kit->pointSpacing = 3;
    // Maps each prop kind to the function that builds it; a new kind of prop for this course needs
    // an entry here.
    kit->props = {
        {"jump", endurancepro_pieces::JumpPoint},        {"pool", endurancepro_pieces::Pool},
        {"bush", endurancepro_pieces::Decor("Bush", 6)}, {"tree", endurancepro_pieces::Decor("Tree", 4)},
        {"flag", endurancepro_pieces::Decor("Flag", 5)}, {"cone", endurancepro_pieces::Decor("Cone", 7)}};
    return kit;
}
}  // namespace endurancepro
