#pragma once
// The XP-rate overlay for tuning the trainings (developer builds only). It outlives scene changes.
// First mode: the live XP a minute of the current training and the scaling that would make it 100.
// Second mode (`version2`): each finished run's XP becomes a score, and proposed medal thresholds
// and an arcade ticket cost are shown and copied to the clipboard. Taking each run's XP back out of
// the profile, so every measured run starts alike, happens only with the developer setting
// "devtools.takeBackXP"; without it the runs are measured one after another and the duck keeps
// what it earned.
#include <string>
#include <vector>

#include "devtools/KeepOne.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"

namespace eng {
class Text;
}

class DebugXPRateometer : public eng::Behaviour {
    ENG_BEHAVIOUR(DebugXPRateometer)
  public:
    static constexpr const char* kTakeBackSetting = "devtools.takeBackXP";
    static constexpr const char* kWaiting = "Finish the training game to get scores data";

    eng::Ref<eng::Text> textMesh;
    float startTime = 0;  // real seconds since the game started
    float startXP = 0;
    bool version2 = false;
    std::vector<float> scores;

    struct Proposal {
        float average = 0, best = 0, gold = 0, silver = 0, bronze = 0, cost = 0;
        std::string block;  // "\nGold: .. \nSilver: .. \nBronze: .. \nCost: .."
    };
    static Proposal Propose(const std::vector<float>& scores);
    // The overlay's text in the second mode ("" with no scores).
    static std::string ScoresText(const std::vector<float>& scores);
    // The first mode's text for a rate in XP a minute.
    static std::string RateText(float xpPerMinute);
    static bool TakesBackXP();

    // The one overlay (made by the developer menu); a second removes itself.
    static DebugXPRateometer* Create(eng::Engine& engine, bool secondMode);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Reset();

  private:
    static float SkillXP();
    static bool HasTraining();
    KeepOne<DebugXPRateometer> keep_;
};
