#pragma once
// A stand-in for the training framework in minigame tests: the same statics, no screens. It answers
// the stage and progress it is given and records what the minigame paid and when it ended.
//
//   auto* run = TrainingDouble::Create(Skills::Skill::jumping, TrainingInfo::Type::pro, 3);
//   world.Step(120);
//   EXPECT_GT(run->xpAdded, 0);
//   EXPECT_TRUE(run->dead);
#include <vector>

#include "training/TrainingGame.h"

class TrainingDouble : public TrainingGame {
    ENG_BEHAVIOUR(TrainingDouble)
  public:
    struct CoinCall {
        int value;
        eng::Vec3 position;
    };

    int stage = 0;       // what GetLevel() answers
    float progress = 0;  // what GetProgress() answers
    float xpAdded = 0;   // the sum of the accepted AddXP amounts (no rate table applied)
    int xpCalls = 0;
    int coinsCollected = 0;
    std::vector<CoinCall> coinCalls;
    int endCalls = 0;         // every EndGame, counting those after the run had ended
    float lastEndDelay = -1;  // the delay of the last EndGameInSeconds, -1 when none was asked

    // An object "Training" carrying the double, made the running training. Time keeps its scale:
    // the run counts as started at once.
    static TrainingDouble* Create(Skills::Skill skill = Skills::Skill::speed,
                                  TrainingInfo::Type type = TrainingInfo::Type::beginner, int stage = 0,
                                  float progress = 0);

    void Awake() override;
    void Update() override;

  protected:
    int Stage() override { return stage; }
    float Progress() override { return progress; }
    void GainXP(float amount) override;
    void TakeCoin(int value, eng::Vec3 position) override;
    void EndRun() override;
    void EndRunInSeconds(float seconds) override;
    void WriteXPGained() override {}
};
