#pragma once
// What the doors hand the screens behind them and the way back: which building the duck entered
// and its kind, where it must stand when it returns, whether the duck designer runs as the salon
// or the dye shop, and the training a training door offers. The statics outlive scene changes
// until the next door overwrites them; they start fresh with every game.
#include "engine/data/AssetStore.h"
#include "engine/math/Vec.h"

class TrainingInfo;
class TrainingImageInfo;

struct DoorState {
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
    // The castle chest the last castle door dresses.
    static inline int castleChestId = 0;

    static void Reset() {
        type = Type::weapon;
        currentLocation = Location::forestShop;
        entrancePosition = {-1, 138.5f, 0};
        sceneChangeSaveFixPos = {};
        salonScene = dyeUI = false;
        currentTraining = nullptr;
        currentTrainingImage = nullptr;
        castleChestId = 0;
    }
};
