#pragma once
// The XP rate table: one multiplier per skill, training type and stage. Every XP amount a training
// reports is multiplied by its entry before it reaches the duck. Asset "XPModifiers/Mobile".
#include <vector>

#include "engine/data/Asset.h"
#include "profile/Skills.h"

class XPRateModifier : public eng::Asset {
    ENG_ASSET(XPRateModifier)
  public:
    static constexpr int kStages = 5;

    struct Skill {
        std::vector<float> beginner = std::vector<float>(kStages, 1.0f);
        std::vector<float> pro = std::vector<float>(kStages, 1.0f);
        ENG_RECORD(beginner, pro)

        // The pro or beginner entry at a stage; 1 (logged) where the table has no such entry.
        float GetModifier(bool proTraining, int stage) const;
        // For the running training: "Pro" in the scene name picks the pro column.
        float GetModifier() const;
    };

    Skill endurance, flying, health, jumping, special, speed, strength, swimming;

    // The running training's skill, column and stage; 1 for a skill outside the eight.
    float GetModifier() const;
    const Skill* For(Skills::Skill skill) const;

    ENG_RECORD_EXTENDS(eng::Asset, endurance, flying, health, jumping, special, speed, strength, swimming)
};
