#pragma once
// One story objective as data: the banner text shown when the story reaches it, its longer text,
// its map marker and, for two kinds, how the game recognises it done. An objective may read
// differently on the left route or after a first flying training. Every objective lies in the
// folder "Objectives".
#include <string>

#include "engine/data/Asset.h"
#include "engine/math/Vec.h"
#include "profile/Skills.h"

class Objective : public eng::Asset {
    ENG_ASSET(Objective)
  public:
    int id = 0;  // compared with the profile's currentObjectiveID
    std::string objective;
    std::string alternateObjective;
    std::string description;  // words between asterisks are highlighted by the menu
    std::string alternateDescription;
    bool differentIfWentLeft = false;
    bool differentIfFlyFirst = false;
    bool beatenByEnteringMapZone = false;
    bool beatenByLearningSkill = false;
    int mapZoneID = 0;
    int alternateMapZoneID = 0;
    Skills::Skill skill = Skills::Skill::speed;
    Skills::Skill alternateSkill = Skills::Skill::speed;
    eng::Vec2 position;
    eng::Vec2 alternatePosition;
    ENG_RECORD_EXTENDS(eng::Asset, id, objective, alternateObjective, description, alternateDescription,
                       differentIfWentLeft, differentIfFlyFirst, beatenByEnteringMapZone,
                       beatenByLearningSkill, mapZoneID, alternateMapZoneID, skill, alternateSkill, position,
                       alternatePosition)

    // The variant applies: the route decides when the objective follows it, else the first
    // training when it follows that, else never.
    bool UsesAlternate() const;
    // Each reads the variant for the live profile's route and first training.
    std::string GetObjective() const;
    std::string GetDescription() const;
    Skills::Skill GetSkill() const;
    int GetMapZoneID() const;
    eng::Vec2 GetPosition() const;
    // Which fields an editor offers.
    bool Alternate() const { return differentIfWentLeft || differentIfFlyFirst; }
    bool AlternateMapZone() const { return Alternate() && beatenByEnteringMapZone; }
    bool AlternateSkill() const { return Alternate() && beatenByLearningSkill; }
};
