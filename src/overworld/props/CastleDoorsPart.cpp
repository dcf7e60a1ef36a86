// The three locked doors of Castle Plume's towers: each stands shut in its doorway until the duck
// walks up to it holding a castle key, then slides up for good and lets the duck into the castle room.
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorPlan.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/props/Castle.h"

namespace castle_doors {
namespace {
eng::Object* Picture(eng::Engine& e, eng::Object* parent, const char* name, const char* art, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(art);
    r->sortingOrder = order;
    return o;
}

void BuildCastleDoors(eng::Engine& e) {
    eng::Object* root = e.CreateObject("Castle Doors");
    for (const doors::DoorPlacement& p : doors::Plan()) {
        if (p.location != Door::Location::castleRoom || !doors::IsBuiltZone(p.zone)) continue;
        // The lock stands on the step in front of the doorway; the leaf fills the doorway itself.
        eng::Object* o = e.CreateObject("Castle Door " + std::to_string(p.castleDoor), root);
        o->SetActive(false);
        o->SetPosition({p.position.x, p.position.y - 0.5f, 0});
        const int order = overworld::RowOrder(p.position.y) + 64;
        auto* lock = o->AddBehaviour<CastleDoor>();
        lock->id = p.castleDoor;
        eng::Object* mask = Picture(e, o, "Doorway", "Overworld/CastleDoorway", order - 1);
        mask->SetLocalPosition({0, 0.3f, 0});
        eng::Object* leaf = Picture(e, o, "Leaf", "Overworld/CastleDoorLeaf", order);
        auto* box = leaf->AddBehaviour<eng::BoxCollider2D>();
        box->SetOffset({0, 0.0f});
        box->SetSize({0.9f, 0.4f});
        lock->door = eng::ObjectRef(leaf);
        lock->mask = eng::ObjectRef(mask);
        lock->closedPosition = {0, 0.5f, 0};
        lock->openPosition = {0, 1.4f, 0};
        leaf->SetLocalPosition(lock->closedPosition);
        o->SetActive(true);
    }
}
}  // namespace
}  // namespace castle_doors

ENG_OVERWORLD_PART("Castle Doors", castle_doors::BuildCastleDoors);
