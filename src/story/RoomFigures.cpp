// The keepers and trainers standing in the rooms below the map, placed once the rooms are built:
// the shop keeper behind the shared counter (the shop doors dress it for the building entered), the
// training room's three trainer figures of which the doors show one, its ticket office, and the
// city dojo's pro trainer.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoRig.h"
#include "overworld/Door.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/Rooms.h"
#include "overworld/TrainingInterior.h"
#include "story/RoomFigures.h"
#include "story/ShopKeeperNPC.h"
#include "story/TrainingNPC.h"

namespace {
constexpr float kFigureScale = 0.3f;

eng::Object* RoomNamed(eng::Engine& e, size_t index) {
    const rooms::RoomPlan& plan = rooms::Plans()[index];
    eng::Object* room = e.Find(plan.name);
    if (!room)
        eng::Log::Error(std::string("Room figures: expected the room \"") + plan.name + "\"; found none");
    return room;
}

// A duck figure of the room: its behaviour (set up before it wakes) and a drawn duck facing south.
template <typename T>
T* Figure(eng::Engine& e, eng::Object* parent, const std::string& name, eng::Vec2 at,
          const VavoAppearance& look, int id, bool active = true) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetActive(false);
    o->SetPosition({at.x, at.y, 0});
    eng::Object* holder = e.CreateObject("Graphics Holder", o);
    holder->SetLocalScale({kFigureScale, kFigureScale, 1});
    holder->SetLocalPosition({0, 0.36f, 0});
    vavo::RigOptions options;
    options.isPlayer = false;
    options.mode = VavoGraphics::Mode::overworld;
    options.withController = false;
    VavoGraphics* graphics = vavo::CreateRig(e, holder, options);
    graphics->SetAppearance(look);
    graphics->UpdateGraphics(false);
    auto* shadow = e.CreateObject("Shadow", o)->AddBehaviour<eng::SpriteRenderer>();
    shadow->sprite = eng::Sprites::Load("Overworld/Shadow");
    shadow->sortingOrder = -5;
    shadow->color.a = 0.1f;
    T* npc = o->AddBehaviour<T>();
    npc->id = id;
    npc->vavoGraphics = graphics;
    o->AddBehaviour<DepthByRow>();
    o->SetActive(active);
    return npc;
}

void PlaceShopKeeper(eng::Engine& e) {
    eng::Object* room = RoomNamed(e, 0);
    if (!room) return;
    const float x = rooms::Plans()[0].middle.x;
    auto* npc = Figure<NPC>(e, room, "Shop Keeper", {x, -17.5f}, rooms::KeeperLook(), 116, false);
    npc->GetObject().AddBehaviour<ShopKeeperNPC>()->possibleAppearances = Door::keeperAppearances;
    npc->GetObject().SetActive(true);
}

void PlaceTrainers(eng::Engine& e) {
    eng::Object* room = RoomNamed(e, 2);
    auto* interior = room ? room->Get<TrainingInterior>() : nullptr;
    if (!interior) {
        eng::Log::Error("Room figures: expected the training room's dressing; no trainers placed");
        return;
    }
    using rooms::Look;
    const float x = rooms::Plans()[2].middle.x;
    const eng::Vec2 trainerAt{x, -17.5f};
    auto* coach = Figure<TrainingNPC>(e, room, "Trainer", trainerAt, Look(6, 0, 4, 0, 2, 29, 2, 0.54f), 142);
    auto* first = Figure<TrainingNPC>(e, room, "First Trainer", trainerAt, Look(6, 0, 3, 0, 3, 33, 19, 0.73f),
                                      TrainingNPC::kFirstTrainerId, false);
    first->overrideTraining = {eng::GetAssets().Load<TrainingInfo>("Training/SwimmingBeginner"),
                               eng::GetAssets().Load<TrainingInfo>("Training/FlyingBeginner")};
    auto* keeper = Figure<TrainingNPC>(e, room, "Trophy Keeper", trainerAt,
                                       Look(1, 0, 1, 0, 5, 35, 15, 0.65f), 145, false);
    interior->TrainingNPC = {&coach->GetObject(), &first->GetObject(), &keeper->GetObject()};
    Figure<TrainingNPC>(e, room, "Ticket Office", {x + 3, -18.5f}, Look(12, 0, 3, 0, 3, 12, 11, 0.17f),
                        TrainingNPC::kTicketOfficeId);
    // The coach is the room trainer until a door picks the figure shown.
    TrainingNPC::instance = coach;
}

void PlaceProTrainer(eng::Engine& e) {
    eng::Object* room = RoomNamed(e, 3);
    if (!room) return;
    const float x = rooms::Plans()[3].middle.x;
    Figure<TrainingNPC>(e, room, "Pro Trainer", {x, -17.5f}, rooms::Look(1, 28, 4, 15, 2, 44, 7, 0.76f),
                        TrainingNPC::kProTrainerId);
}

}  // namespace

void rooms::PlaceFigures(eng::Engine& e) {
    PlaceShopKeeper(e);
    PlaceTrainers(e);
    PlaceProTrainer(e);
}

// Parts run in name order: this one follows "Rooms".
ENG_OVERWORLD_PART("Rooms Figures", rooms::PlaceFigures);
