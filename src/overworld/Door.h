#pragma once
// The overworld's doors: into the rooms below the map (shops, castle, training rooms, dojo) and
// into other scenes (arena, arcade, salon).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Vec.h"

class TrainingInfo;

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

    // Set by the salon door so the duck designer runs as the salon; the title screen clears it.
    static inline bool salonScene = false;
    // The grid point just below the door the duck last left the overworld by.
    static inline eng::Vec3 sceneChangeSaveFixPos;
    static inline Location currentLocation = Location::forestShop;
    static inline eng::AssetPtr<TrainingInfo> currentTraining;
    static inline bool dyeUI = false;
    static inline eng::Ref<Door> loneTrainerDoor;

    // Dresses that training room for the current choice and hands its training to the trainer.
    static void Training(Door* door);
};
