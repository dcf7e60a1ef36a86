// The padlocked gate in the foothills' western ridge, the one way into Emberdune: shut with its
// padlock until the duck walks up holding both key halves.
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorPlan.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/props/Gates.h"

namespace padlock_gate {
namespace {
constexpr int kZone = 18;
constexpr eng::Vec2 kAt{-74, 101};

eng::Object* Picture(eng::Engine& e, eng::Object* parent, const char* name, const char* art) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetPosition({kAt.x, kAt.y - 0.25f, 0});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(art);
    r->sortingOrder = overworld::RowOrder(kAt.y) + 62;
    return o;
}

void BuildPadlockGate(eng::Engine& e) {
    if (!doors::IsBuiltZone(kZone)) return;
    eng::Object* o = e.CreateObject("Padlocked Gate");
    o->SetPosition({kAt.x, kAt.y, 0});
    auto* box = o->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({0.9f, 0.45f});
    auto* gate = o->AddBehaviour<Gate>();
    eng::Object* shut = Picture(e, o, "Shut", "Overworld/PadlockGate");
    eng::Object* open = Picture(e, o, "Open", "Overworld/PadlockGateOpen");
    open->SetActive(false);
    gate->closedGate = eng::ObjectRef(shut);
    gate->leftGate = eng::ObjectRef(open);
}
}  // namespace
}  // namespace padlock_gate

ENG_OVERWORLD_PART("Padlocked Gate", padlock_gate::BuildPadlockGate);
