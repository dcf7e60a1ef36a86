/*
 * Polls the duck against the doorway and carries a visit from the doorstep to the dressed room.
 * Update finds the duck in the box, EnterDoor decides whether the visit may begin, and
 * DoTransition records the return point and starts the move. Arena, arcade and salon load another
 * scene and stop there; the other locations move the duck below the map and call RoomAction from
 * the transition's callback. What later screens need travels through the state shared by all
 * doors, while the inside flag of each door keeps one visit from starting twice.
 */
#include "overworld/Door.h"

#include "core/audio/SFX.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldGrid.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "overworld/TrainingInterior.h"
#include "profile/Items.h"
#include "profile/Transition.h"
#include "shop/ShopInsideState.h"
#include "story/ShopKeeperNPCState.h"
#include "story/TrainingNPCState.h"
#include "training/TrainingInfo.h"
#include "training/TrainingState.h"

namespace {
constexpr int kPollFrames = 11;
constexpr float kRoomEntranceY = -20;
constexpr const char* kDojoTraining = "Training/EndurancePro";

// The registered camera comes first and the search through the engine is the fallback; with no
// engine or no camera the result is null, so callers must test it.
SmoothFollowHardBoundaries* Camera() {
    if (auto* c = SmoothFollowHardBoundaries::instance.Get()) return c;
    if (auto* e = eng::Engine::CurrentOrNull()) return e->FindFirst<SmoothFollowHardBoundaries>();
    return nullptr;
}

// The rooms of the world plan, for a camera whose fixed positions are not set yet.
eng::Vec3 PlannedRoom(Door::Location location) {
    using L = Door::Location;
    switch (location) {
        case L::castleRoom:
            return {-108, -18, -20};
        case L::proTraining:
            return {-78, -18.3f, -20};
        case L::beginnerTraining:
        case L::arcade:
        case L::salon:
        case L::arena:
            return {-63, -18.2f, -20};
        default:
            return {-93, -18, -20};
    }
}

// The result points into the camera itself, so writing through it changes the live view.
SmoothFollowHardBoundaries::FixedPosition* RoomPosition(SmoothFollowHardBoundaries& c, Door::Location l) {
    using L = Door::Location;
    // This compares enum order: the shop locations must stay declared no later than cityShop, or a
    // shop would get the training room's view.
    if (static_cast<int>(l) <= static_cast<int>(L::cityShop)) return &c.shop;
    if (l == L::castleRoom) return &c.castle;
    if (l == L::proTraining) return &c.cityDojo;
    return &c.training;
}

void EnableRoom(Door::Location location) {
    if (SmoothFollowHardBoundaries* c = Camera())
        RoomPosition(*c, location)->enabled = true;
    else
        eng::Log::Warning("Door: no overworld camera to hold the room's view");
}
}  // namespace

eng::Object* Door::trainingShop() {
    // The handle empties when its object is gone, which makes the next call search again. A search
    // that finds nothing leaves it empty too, so calls keep searching until an interior exists.
    static eng::ObjectRef cached;
    if (!cached) {
        auto* e = eng::Engine::CurrentOrNull();
        TrainingInterior* interior = e ? e->FindFirst<TrainingInterior>(true) : nullptr;
        cached = interior ? &interior->GetObject() : nullptr;
    }
    return cached.Get();
}

eng::Vec3 Door::RoomCameraPosition(Location location) {
    if (SmoothFollowHardBoundaries* c = Camera()) {
        eng::Vec3 p = RoomPosition(*c, location)->position;
        // A position with x and y both 0 counts as not set, whatever its z: (0, 0, -20) falls back
        // to the planned room, while (0, -18, -20) is used.
        if (p.x != 0 || p.y != 0) return p;
    }
    return PlannedRoom(location);
}

// The entrance shares the camera's x but has its own fixed y: a planned shop at (-93, -18, -20)
// gives (-93, -20, 0), two units below the view's centre.
eng::Vec3 Door::GetRoomEntrance() const {
    return {RoomCameraPosition(location).x, kRoomEntranceY, 0};
}

// With the default doorway of 1 by 0.5, a door at (28, 6) covers x 27.5 to 28.5 and y 5.75 to
// 6.25; z plays no part. A lost duck counts as outside, which also lets Update end the visit.
bool Door::Contains() const {
    const eng::Object* duck = vavo.Get();
    if (!duck) return false;
    const eng::Vec3 d = duck->Position();
    const eng::Vec3 c = GetObject().Position();
    const eng::Vec2 half = doorway * 0.5f;
    return d.x >= c.x - half.x && d.x <= c.x + half.x && d.y >= c.y - half.y && d.y <= c.y + half.y;
}

void Door::Start() {
    // If several doors carry the flag, the one that starts last is kept.
    if (loneTrainer) loneTrainerDoor = this;
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) vavo = &duck->GetObject();
}

void Door::Update() {
    // Ten calls return here and the eleventh does the work, so entering and leaving are noticed up
    // to eleven frames late.
    if (++j < kPollFrames) return;
    j = 0;
    if (!vavo)
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) vavo = &duck->GetObject();
    // EnterDoor may refuse and leave the flag false, in which case the next poll tries again. Once
    // it is set, standing in the box does nothing more until the duck has left.
    if (!inside && Contains()) EnterDoor();
    if (inside && !Contains()) {
        inside = false;
        i = 0;
    }
}

void Door::EnterDoor() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (eng::Time::timeSinceLevelLoad() < 1) {
        // A profile saved on a doorway must not walk straight back through the door it woke in.
        if (duck) {
            eng::Vec3 p = duck->GetObject().Position();
            // Half a unit is twice the default box's half height: a duck at the centre of a door
            // at y 6 lands at 5.5, under the lower edge at 5.75.
            duck->TeleportToPosition({p.x, p.y - 0.5f}, false);
            duck->Turn(VavoGraphics::Direction::south);
        }
        eng::Log::Info("Starting scene inside doorway so moving duck down");
        return;
    }
    // A transition already running would drop this door's move; its return point must not replace
    // the one of the door the duck is really going through.
    if (Transition::isTransitioning) {
        eng::Log::Info("Door: a transition is running; the door waits for the next poll");
        return;
    }
    // Set before the move starts, so that later polls do not begin a second transition while the
    // duck still stands in the box.
    inside = true;
    i = 1;
    DoTransition();
}

void Door::DoTransition() {
    type = buildingType;
    const eng::Object* duck = vavo.Get();
    // Without a duck the door's own position stands in, so the return point is still near this
    // building.
    const eng::Vec3 at = duck ? duck->Position() : GetObject().Position();
    // The return point lies half a unit below the duck before snapping, so that coming back does
    // not put it on the spot that triggered the door.
    const eng::Vec3 p = SnapToGrid::Snap(at - eng::Vec3{0, 0.5f, 0});
    const eng::Vec2 spotlightIn{at.x, at.y + 0.5f};
    switch (location) {
        case Location::arena:
        case Location::arcade:
            Transition::ToScene(location == Location::arena ? "Arena" : "Arcade", Transition::Type::spotlight,
                                1, spotlightIn, {0, 0});
            sceneChangeSaveFixPos = p;
            return;
        case Location::salon:
            salonScene = true;
            SFX::Play("Shop Bell");
            Transition::ToScene("Create Your Vavo", Transition::Type::spotlight, 1, spotlightIn, {0, 0});
            sceneChangeSaveFixPos = p;
            return;
        default:
            break;
    }
    // From here on the move stays in the overworld; the scene changes above have already returned
    // and never reach RoomAction.
    currentLocation = location;
    sceneChangeSaveFixPos = p;
    entrancePosition = p;
    const eng::Vec3 entrance = GetRoomEntrance();
    // The callback runs later, when the door may be gone. The handle then gives null and the room
    // action is skipped, where a captured raw pointer would dangle.
    eng::Ref<Door> self(this);
    Transition::ToOverworldPosition({entrance.x, entrance.y}, [self] {
        if (Door* door = self.Get()) door->RoomAction();
    });
}

// The castle and training cases return early; what is left is treated as a shop, which rings the
// bell, dresses the keeper and fills the shelves.
void Door::RoomAction() {
    switch (location) {
        case Location::castleRoom:
            castleChestId = castleDoorId;
            EnableRoom(location);
            return;
        case Location::proTraining:
            currentTraining = eng::GetAssets().Load<TrainingInfo>(kDojoTraining);
            // The trainer gets the same training that was just made current, so the two must be
            // set together.
            TrainingNPCState::trainingInfo = currentTraining;
            EnableRoom(location);
            return;
        case Location::beginnerTraining:
            Training();
            EnableRoom(location);
            return;
        default:
            break;
    }
    SFX::Play("Shop Bell");
    EnableRoom(location);
    SetShopKeeperAppearance();
    ShopInsideState::UpdateShop(static_cast<int>(buildingType));
}

// The usual id is 116 plus the type's number, so a type numbered 2 gives 118. The special ids
// replace that sum: 163 for a dye shop when the bag holds no hat or costume, and 168 for race
// items in zone 23 or battle items in zone 21.
int Door::KeeperId(Type buildingType, int zoneId, bool ownsHatOrCostume) {
    int id = 116 + static_cast<int>(buildingType);
    if (buildingType == Type::dyeShop && !ownsHatOrCostume) id = 163;
    if ((buildingType == Type::raceItem && zoneId == 23) ||
        (buildingType == Type::battleItem && zoneId == 21))
        id = 168;
    return id;
}

void Door::SetShopKeeperAppearance() {
    // The unsigned index lets one bound check cover both ends, since a negative type would wrap to
    // a huge number. A type without a stored look passes null on.
    const auto index = static_cast<size_t>(buildingType);
    const VavoAppearance* look = index < keeperAppearances.size() ? &keeperAppearances[index] : nullptr;
    // The keeper takes the dialogue of its new id.
    const int id = KeeperId(buildingType, MapZones::CurrentZoneId(), Items::InventoryContainsHatOrCostume());
    if (!ShopKeeperNPCState::DressKeeper(static_cast<int>(buildingType), id, look))
        eng::Log::Warning("Door: the shop room has no keeper to dress");
}

eng::Routine Door::Wait() {
    co_await eng::WaitSeconds(1);
    TrainingState::JustQuitTraining = false;
}

// Where the doors sent the duck is the session's; the door and keeper looks the loaded scene's.
ENG_STATE_RESET(session, "Doors", [] { DoorState::Reset(); });
ENG_STATE_RESET(program, "Door scene", [] {
    Door::loneTrainerDoor = {};
    Door::keeperAppearances.clear();
});

ENG_REGISTER(Door, void, [](eng::TypeBuilder<Door>& t) {
    t.Field("location", &Door::location)
        .Field("buildingType", &Door::buildingType)
        .Field("setTrainingsHere", &Door::setTrainingsHere)
        .Field("loneTrainer", &Door::loneTrainer)
        .Field("doorway", &Door::doorway)
        .Field("inside", &Door::inside);
})
