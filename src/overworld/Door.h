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
#include "overworld/DoorState.h"
#include "profile/VavoAppearance.h"

class TrainingInterior;
class SmoothFollowHardBoundaries;

class Door : public eng::Behaviour, public DoorState {
    ENG_BEHAVIOUR(Door)
  public:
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

    // ---- statics; the hand-over to other screens is in DoorState ----
    static inline eng::Ref<Door> loneTrainerDoor;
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
    // Dresses the shop room's keeper for this building: its shop, its NPC id and its looks.
    void SetShopKeeperAppearance();
    // The shop keeper's NPC id for a building, the zone the duck is in and its bag.
    static int KeeperId(Type buildingType, int zoneId, bool ownsHatOrCostume);
    // Clears JustQuitTraining a second after it starts; nothing starts it.
    eng::Routine Wait();
    void Shop() {}
    void SetAppearanceTraining(eng::Object*, int) {}

    // The room's fixed camera position for a location: the camera's, else the world plan's rooms.
    static eng::Vec3 RoomCameraPosition(Location location);

    void Start() override;
    void Update() override;

  private:
    void DoTransition();
    void RoomAction();
};
