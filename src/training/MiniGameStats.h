#pragma once
// Balance figures of a training run for the developer log: half a second into the scene and when
// it closes, with the running average XP a minute over every run since the game started, the time
// the current band of ten levels would take at that rate, and how to scale the XP gain so that a
// band takes five minutes. Nothing in the game reads them.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class MiniGameStats : public eng::Behaviour {
    ENG_BEHAVIOUR(MiniGameStats)
  public:
    static inline int timesPlayed = 0;
    static inline float totalTime = 0;  // seconds over every measured run
    static inline float totalXP = 0;
    static void ResetTotals() { timesPlayed = 0, totalTime = 0, totalXP = 0; }

    struct Band {
        int low = 0, high = 0;
    };
    // The band of ten levels a level climbs: 20 and 29 give 20 to 30, 30 gives 30 to 40.
    static Band BandFor(int level);
    // "Recommendation: <b><color=green>increase xp gained to 120%</color></b>" for 6 minutes.
    static std::string Recommendation(float minutes);

    void Start() override;
    void OnDestroy() override;

  private:
    eng::Routine FirstLook();
    void Write(const char* when) const;
    void LogBalance() const;
    float startXP_ = 0;
    int startCoins_ = 0;
    bool counted_ = false;
};
