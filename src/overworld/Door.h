#pragma once
// The overworld's doors: into the rooms below the map (shops, castle, training rooms, dojo) and
// into other scenes (arena, arcade, salon). A door polls the duck's position against its doorway
// and, once per visit, moves the duck and records where it must stand when it comes back.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Vec.h"
#include "profile/VavoAppearance.h"

class TrainingInfo;
class TrainingImageInfo;
class TrainingInterior;
class ShopKeeperNPC;
class SmoothFollowHardBoundaries;

class Door : public eng::Behaviour {
    ENG_BEHAVIOUR(Door)
  public:
    enum class Location : int {
        forestShop = 0,
        grasslandShop = 1,
        lagoonShop = 2,
        mountainShop = 3,
        cityShop = 4,
        castleRoom = 5,
        beginnerTraining = 6,
        proTraining = 7,
        arcade = 8,
        salon = 9,
        arena = 10
    };
    // The kind of building; 0 to 5 are the shop keeper's shop types, handed over as the same number.
    enum class Type : int {
        weapon = 0,
        costume = 1,
        battleItem = 2,
        raceItem = 3,
        dyeShop = 4,
        salon = 5,
        endurance = 6,
        flying = 7,
        health = 8,
        jumping = 9,
        special = 10,
        speed = 11,
        strength = 12,
        swimming = 13,
        notApplicable = 14
    };

    // ---- set in the scene ----
    Location location = Location::forestShop;
    Type buildingType = Type::notApplicable;
    bool setTrainingsHere = false;  // the player-choice building's door where the choice is made
    bool loneTrainer = false;       // the door the dialogue's decorate action re-dresses
    eng::Vec2 doorway{1, 0.5f};     // the door's box, centred on its object
    int castleDoorId = 0;           // which castle door this is; dresses the castle chest

    // ---- state ----
    eng::ObjectRef vavo;
    bool inside = false;  // entered and not yet left the box
    float i = 0;
    int j = 0;

    // ---- statics; they outlive scene changes until the next door overwrites them ----
    static inline Type type = Type::weapon;
    static inline Location currentLocation = Location::forestShop;
    // Where the room exit puts the duck back (before any door, the city dojo's doorstep).
    static inline eng::Vec3 entrancePosition{-1, 138.5f, 0};
    // The grid point just below the door the duck last left the overworld by.
    static inline eng::Vec3 sceneChangeSaveFixPos;
    // Set by the salon door so the duck designer runs as the salon; the title screen clears it.
    static inline bool salonScene = false;
    static inline bool dyeUI = false;
    static inline eng::AssetPtr<TrainingInfo> currentTraining;
    static inline eng::AssetPtr<TrainingImageInfo> currentTrainingImage;
    static inline eng::Ref<Door> loneTrainerDoor;
    // The castle chest the last castle door dresses.
    static inline int castleChestId = 0;
    // The shop keeper's looks by building type (weapon .. salon); the shop room sets them.
    static inline std::vector<VavoAppearance> keeperAppearances;

    // The object carrying the scene's training interior; searched for again once it is gone.
    static eng::Object* trainingShop();

    // Enters this door now (the poll calls it; so does a training sign).
    void EnterDoor();
    // Dresses that training room for the current choice and hands its training to the trainer.
    static void Training(Door* door);
    void Training() { Training(this); }
    // The duck stands inside the doorway (edges included).
    bool Contains() const;
    // Where the duck appears in the room behind the door: (room camera x, -20).
    eng::Vec3 GetRoomEntrance() const;
    static void RemovingInterior(TrainingInterior& interior);
    void SetTrainingInterior(TrainingInterior& interior, bool unique, bool trophy);
    void SetShopKeeperAppearance(ShopKeeperNPC& keeper);
    // The shop keeper's NPC id for a building, the zone the duck is in and its bag.
    static int KeeperId(Type buildingType, int zoneId, bool ownsHatOrCostume);
    // Clears JustQuitTraining a second after it starts; nothing starts it.
    eng::Routine Wait();
    void Shop() {}
    void SetAppearanceTraining(eng::Object*, int) {}

    // The room's fixed camera position for a location: the camera's, else the world plan's rooms.
    static eng::Vec3 RoomCameraPosition(Location location);
    // Back to the values of a fresh run (tests, new games).
    static void ResetStatics();

    void Start() override;
    void Update() override;

  private:
    void DoTransition();
    void RoomAction();
};
