// The level tables of fork throwing. Easy targets turn slowly and start almost empty; medium ones
// swing or travel; hard ones turn fast, crowded with forks. Each table has a level open for every
// count of targets cleared, and the later entries only open once a run has got going.
#include "trainings/health/HealthBeginner.h"

namespace health_levels {
using T = FruitSpawn::FruitType;
using Level = FruitSpawn::Level;

Level Turning(T fruit, int pre, float spin, int forks, int from, int until = 9999) {
    Level l;
    l.fruitID = fruit;
    l.forksPreSpawnedInFruit = pre;
    l.spinSpeed = spin;
    l.forksRequired = forks;
    l.fruitsDestroyedRequirement = from;
    l.stopSpawnAfterXFruitDestroyed = until;
    return l;
}
// Swings back and forth through `amplitude` degrees; `pace` sets how fast.
Level Swinging(T fruit, int pre, float pace, float amplitude, int forks, int from) {
    Level l = Turning(fruit, pre, pace, forks, from);
    l.changesDirection = true;
    l.speedChangeModeSpinAmount = amplitude;
    return l;
}
Level Travelling(Level l, float pace, float halfWidth) {
    l.moveSpeedX = pace;
    l.distanceMovedX = halfWidth;
    return l;
}
}  // namespace health_levels

void FillHealthBeginnerLevels(FruitSpawn& s) {
    using namespace health_levels;
    s.easyLevels = {
        Turning(T::apple, 0, 70, 4, 0, 4), Turning(T::melon, 0, 55, 5, 0, 7),
        Turning(T::lemon, 1, 85, 5, 2),    Turning(T::apple, 2, -95, 5, 3),
        Turning(T::melon, 0, 110, 6, 4),   Turning(T::cherry, 1, -120, 4, 5),
        Turning(T::banana, 2, 90, 6, 6),   Swinging(T::melon, 3, 450, 170, 6, 8),
    };
    s.mediumLevels = {
        Turning(T::melon, 2, 130, 6, 0),        Turning(T::apple, 3, -140, 5, 0),
        Swinging(T::cherry, 2, 520, 200, 6, 2), Travelling(Turning(T::lemon, 2, 150, 7, 3), 1.4f, 3),
        Turning(T::banana, 4, 125, 5, 5),
    };
    // Hard, but every one can be read: a gap at least two slots wide at the start, and a pace the eye
    // can follow. The crowded and fast ones wait until a run has cleared a few.
    s.hardLevels = {
        Turning(T::melon, 2, 150, 6, 0),        Travelling(Turning(T::apple, 2, -140, 5, 0), 1.2f, 2.2f),
        Swinging(T::lemon, 2, 540, 200, 6, 0),  Travelling(Turning(T::cherry, 3, 160, 5, 3), 1.6f, 2.6f),
        Swinging(T::banana, 3, 520, 240, 6, 5), Turning(T::melon, 4, -190, 5, 6),
    };
    s.coinLevels = {
        Turning(T::coin, 0, 90, 1, 0, 3), Turning(T::coin, 0, 100, 2, 0), Turning(T::coin, 1, 120, 3, 2),
        Turning(T::coin, 0, -140, 4, 4),  Turning(T::coin, 2, 150, 5, 6),
    };
}
