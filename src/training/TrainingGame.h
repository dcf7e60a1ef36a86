#pragma once
// The running training, as the rest of the game sees it. The framework's screens grow on this.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

class TrainingGame : public eng::Behaviour {
    ENG_BEHAVIOUR(TrainingGame)
  public:
    static inline bool arcadeMode = false;        // XP goes to the arena duck's skills
    static inline bool JustQuitTraining = false;  // the next overworld load puts the duck at its door
    static inline eng::Ref<TrainingGame> instance;

    // Writes the XP gained into the results label and saves the profile.
    static void SaveXP();
    void Pause();

    void Awake() override;
    void OnDestroy() override;
};

struct TrainingInfo {
    enum class Type : int { beginner = 0, pro = 1 };
};
