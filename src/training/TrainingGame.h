#pragma once
// The frame around every training minigame. A minigame sees only the statics at the top: it reads
// the stage once, pays XP and coins while the player plays, and ends the run. The framework object
// behind them (one per training scene) does the freezing start, the XP bookkeeping and the results.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"
#include "profile/Skills.h"
#include "training/TrainingInfo.h"

class TrainingGame : public eng::Behaviour {
    ENG_BEHAVIOUR(TrainingGame)
  public:
    // ---- what the minigames call ----
    // The training stage 0..4 from the duck's level (the arcade's chosen level in arcade mode).
    static int GetLevel();
    // The duck's place in the training's 50-level range; 1 in arcade mode; may pass 1 (not clamped).
    static float GetProgress();
    // The same, clamped to 0..1, for callers that use it as a position in the range.
    static float GetProgress01();
    // XP for the run, through the XP rate table; amounts of 0 or less are ignored.
    static void AddXP(float amount);
    static void CollectCoin(int value);
    static void CollectCoin(int value, eng::Vec3 position);
    // Ends the run now, or after `seconds` of scaled time (which stands still while paused).
    // A run ends once; later calls do nothing.
    static void EndGame();
    static void EndGameInSeconds(float seconds);
    // Scaled seconds since the player started the run.
    static float GetTimePlayed();
    // The run has ended (also false with no training loaded).
    static bool IsDead();

    // ---- what the rest of the game reads ----
    static inline bool arcadeMode = false;        // XP goes to the arena duck's skills
    static inline bool JustQuitTraining = false;  // the next overworld load puts the duck at its door
    // The current scene's framework object (a test double in minigame tests); absent between scenes.
    static inline eng::Ref<TrainingGame> instance;

    // Writes the XP gained into the results label and saves the profile.
    static void SaveXP();
    // The pause button: closes an open notice, else opens the "PauseMenu" while the run goes on.
    void Pause();

    Skills::Skill skill = Skills::Skill::speed;
    TrainingInfo::Type type = TrainingInfo::Type::beginner;
    bool dead = false;
    bool started = false;
    float timePlayed = 0;

    void Awake() override;
    void OnDestroy() override;

  protected:
    // The statics above land here; the test double replaces them with recording versions.
    virtual int Stage();
    virtual float Progress();
    virtual void GainXP(float amount);
    virtual void TakeCoin(int value, eng::Vec3 position);
    virtual void EndRun();
    virtual void EndRunInSeconds(float seconds);
    virtual void WriteXPGained();

    eng::RoutineRef pendingEnd_;
};
