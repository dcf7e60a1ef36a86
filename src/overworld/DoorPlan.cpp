/*
 * Holds the table of the overworld's doors and builds each row whose zone is built into a building
 * object with a door, an arrow and, for beginner training, a sign. The row's values are copied
 * onto the door, which reads them when the duck walks in, so the table decides where each door
 * leads. Objects that need settings are created switched off, filled and then switched on. The
 * table itself is constant and shared, so placing doors never changes it.
 */
#include "overworld/DoorPlan.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorProps.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/TrainingSwap.h"

namespace doors {
namespace {
using L = Door::Location;
using T = Door::Type;

// Maps a training to the picture set of its skill, for example strength to
// "Training/Skills/Strength". A null training gives null, so callers can pass on a failed or empty
// load unchecked.
eng::AssetPtr<TrainingImageInfo> ImageOf(const eng::AssetPtr<TrainingInfo>& training) {
    if (!training) return nullptr;
    // The starting value also covers a skill number that matches no case below, which then shows
    // the speed pictures.
    std::string skill = "Speed";
    switch (training->skill) {
        case Skills::Skill::speed:
            skill = "Speed";
            break;
        case Skills::Skill::strength:
            skill = "Strength";
            break;
        case Skills::Skill::health:
            skill = "Health";
            break;
        case Skills::Skill::endurance:
            skill = "Endurance";
            break;
        case Skills::Skill::special:
            skill = "Special";
            break;
        case Skills::Skill::jumping:
            skill = "Jumping";
            break;
        case Skills::Skill::flying:
            skill = "Flying";
            break;
        case Skills::Skill::swimming:
            skill = "Swimming";
            break;
    }
    // The words above are parts of asset paths, so changing one means renaming the asset with it.
    return eng::GetAssets().Load<TrainingImageInfo>("Training/Skills/" + skill);
}

// Rows without a training carry an empty path, which gives null here without asking the asset
// store.
eng::AssetPtr<TrainingInfo> TrainingAt(const char* path) {
    if (!path || !*path) return nullptr;
    return eng::GetAssets().Load<TrainingInfo>(path);
}

void BuildDoors(eng::Engine& engine) {
    eng::Object* root = engine.CreateObject("Doors");
    int placed = 0;
    // Rows of unbuilt zones are skipped without a message; the logged count covers the placed
    // doors alone.
    for (const DoorPlacement& p : Plan())
        if (IsBuiltZone(p.zone)) {
            PlaceDoor(engine, p, root);
            ++placed;
        }
    eng::Log::Info("Doors: placed " + std::to_string(placed) + " doors of the built zones");
}
}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid and callers may hold on to it.
const std::vector<DoorPlacement>& Plan() {
    // Rows are filled by position, so reordering the struct's fields would shift values between
    // them. The last number tells the castle doors apart: 0, 1 and 2 become the door's
    // castleDoorId and later choose the chest. The meadow barn is the one row with its three flags
    // set, which makes it the lone trainer's door. The dojo's paths are empty because the door
    // loads that training itself on entry.
    static const std::vector<DoorPlacement> plan = {
        {"brawlbury-weapons", 3, {-28, 6}, L::grasslandShop, T::weapon, "", "", false, false, false, 0},
        {"brawlbury-battle-items",
         3,
         {-34, 12},
         L::grasslandShop,
         T::battleItem,
         "",
         "",
         false,
         false,
         false,
         0},
        {"brawlbury-gym",
         3,
         {-46, 2},
         L::beginnerTraining,
         T::strength,
         "Training/StrengthBeginner",
         "Training/JumpingBeginner",
         false,
         false,
         false,
         0},
        {"dashford-race-items", 5, {28, 6}, L::grasslandShop, T::raceItem, "", "", false, false, false, 0},
        {"dashford-costumes", 5, {34, 12}, L::grasslandShop, T::costume, "", "", false, false, false, 0},
        {"dashford-gym",
         5,
         {46, 2},
         L::beginnerTraining,
         T::endurance,
         "Training/JumpingBeginner",
         "Training/EnduranceBeginner",
         false,
         false,
         false,
         0},
        {"whisperwood-costumes", 7, {-104, 16}, L::forestShop, T::costume, "", "", false, false, false, 0},
        {"whisperwood-weapons", 7, {-112, 8}, L::forestShop, T::weapon, "", "", false, false, false, 0},
        {"whisperwood-lumber-gym",
         7,
         {-88, -6},
         L::beginnerTraining,
         T::endurance,
         "Training/EnduranceBeginner",
         "Training/EnduranceBeginner",
         false,
         false,
         false,
         0},
        {"lagoon-race-items", 10, {104, 16}, L::lagoonShop, T::raceItem, "", "", false, false, false, 0},
        {"lagoon-costumes", 10, {112, 8}, L::lagoonShop, T::costume, "", "", false, false, false, 0},
        {"coral-rowing-gym",
         11,
         {100, 40},
         L::beginnerTraining,
         T::strength,
         "Training/StrengthBeginner",
         "Training/StrengthBeginner",
         false,
         false,
         false,
         0},
        {"waterfall-items", 21, {8, 38}, L::mountainShop, T::battleItem, "", "", false, false, false, 0},
        {"meadow-barn",
         15,
         {5, 76},
         L::beginnerTraining,
         T::swimming,
         "Training/SwimmingBeginner",
         "Training/FlyingBeginner",
         true,
         true,
         true,
         0},
        {"plume-weapons", 19, {-5, 108}, L::mountainShop, T::weapon, "", "", false, false, false, 0},
        {"plume-costumes", 19, {14, 100}, L::mountainShop, T::costume, "", "", false, false, false, 0},
        {"plume-swim-school",
         19,
         {-15, 114},
         L::beginnerTraining,
         T::swimming,
         "Training/SwimmingBeginner",
         "Training/SwimmingBeginner",
         false,
         false,
         false,
         0},
        {"plume-flight-school",
         19,
         {25, 104},
         L::beginnerTraining,
         T::flying,
         "Training/FlyingBeginner",
         "Training/FlyingBeginner",
         false,
         false,
         false,
         0},
        {"plume-speed-track",
         19,
         {35, 98},
         L::beginnerTraining,
         T::speed,
         "Training/SpeedBeginner",
         "Training/SpeedBeginner",
         false,
         false,
         false,
         0},
        {"castle-door-0", 20, {50, 110}, L::castleRoom, T::notApplicable, "", "", false, false, false, 0},
        {"castle-door-1", 20, {57, 112}, L::castleRoom, T::notApplicable, "", "", false, false, false, 1},
        {"castle-door-2", 20, {64, 110}, L::castleRoom, T::notApplicable, "", "", false, false, false, 2},
        {"duckport-items", 23, {-25, 128}, L::cityShop, T::raceItem, "", "", false, false, false, 0},
        {"duckport-dyes", 23, {-15, 136}, L::cityShop, T::dyeShop, "", "", false, false, false, 0},
        {"duckport-weapons", 23, {15, 136}, L::cityShop, T::weapon, "", "", false, false, false, 0},
        {"duckport-costumes", 23, {25, 128}, L::cityShop, T::costume, "", "", false, false, false, 0},
        {"duckport-special-school",
         23,
         {-38, 132},
         L::beginnerTraining,
         T::special,
         "Training/SpecialBeginner",
         "Training/SpecialBeginner",
         false,
         false,
         false,
         0},
        {"duckport-health-clinic",
         23,
         {38, 130},
         L::beginnerTraining,
         T::health,
         "Training/HealthBeginner",
         "Training/HealthBeginner",
         false,
         false,
         false,
         0},
        {"city-dojo", 23, {-1, 139}, L::proTraining, T::endurance, "", "", false, false, false, 0},
        {"heights-arcade", 30, {55, 130}, L::arcade, T::notApplicable, "", "", false, false, false, 0},
        {"heights-salon", 30, {65, 128}, L::salon, T::salon, "", "", false, false, false, 0},
        {"heights-arena", 30, {70, 132}, L::arena, T::notApplicable, "", "", false, false, false, 0},
    };
    return plan;
}

// Returns the building, the parent of all the pieces, so moving or destroying it takes the door,
// arrow and sign along.
eng::Object* PlaceDoor(eng::Engine& engine, const DoorPlacement& p, eng::Object* parent) {
    eng::Object* building = engine.CreateObject(std::string("Building ") + p.id, parent);
    building->SetPosition({p.position.x, p.position.y, 0});
    eng::Object* doorObject = engine.CreateObject("Door", building);
    // Door::Start reads loneTrainer, so the object stays off until the row's values are in;
    // otherwise the door could start with the defaults.
    doorObject->SetActive(false);
    auto* door = doorObject->AddBehaviour<Door>();
    door->location = p.location;
    door->buildingType = p.buildingType;
    door->setTrainingsHere = p.setTrainingsHere;
    door->loneTrainer = p.loneTrainer;
    door->castleDoorId = p.castleDoor;

    eng::Object* arrow = engine.CreateObject("Arrow", building);
    // The offset is relative to the building: for a door at (28, 6) the arrow hangs at (28, 6.9).
    arrow->SetLocalPosition({0, 0.9f, 0});
    arrow->SetLocalScale({0.45f, 0.45f, 1});
    auto* marker = arrow->AddBehaviour<eng::SpriteRenderer>();
    marker->sprite = eng::Sprites::Load("Rooms/Door Arrow");
    // The order follows the building's row, and the 80 here against the sign's 70 keeps the arrow
    // ten steps above the sign of the same building.
    marker->sortingOrder = overworld::RowOrder(p.position.y) + 80;
    arrow->AddBehaviour<DirectionArrow>()->inside = doorObject;

    // Beginner training is the one location with a sign. The dojo is a training room too, but its
    // location differs and it gets none.
    if (p.location == L::beginnerTraining) {
        eng::Object* sign = engine.CreateObject("Sign", building);
        // Kept off for the same reason as the door: the swap's trainings, images and choice flag
        // are filled in before it is switched on.
        sign->SetActive(false);
        sign->SetLocalPosition({1.3f, 0.6f, 0});
        sign->SetLocalScale({0.5f, 0.5f, 1});
        auto* art = sign->AddBehaviour<eng::SpriteRenderer>();
        art->sortingOrder = overworld::RowOrder(p.position.y) + 70;
        auto* swap = sign->AddBehaviour<TrainingSwap>();
        swap->normal = TrainingAt(p.left);
        // Both sides may name the same training, as at the swim school, and then the two pictures
        // match as well.
        swap->variable = TrainingAt(p.right);
        swap->main = ImageOf(swap->normal);
        swap->secondary = ImageOf(swap->variable);
        swap->playerChoosesTraining = p.playerChoosesTraining;
        // The sign starts with the picture of the normal training. If that training or its image
        // did not load, the renderer is left without a sprite.
        if (swap->main) art->sprite = eng::Sprites::Load(swap->main->sign.Name());
        sign->SetActive(true);
    }
    // Switched on last, once the arrow and any sign exist, so the door does not begin polling
    // beside a half-built building.
    doorObject->SetActive(true);
    return building;
}
}  // namespace doors

// Registers the builder under the name "Doors", so no code here calls it directly.
ENG_OVERWORLD_PART("Doors", doors::BuildDoors);
