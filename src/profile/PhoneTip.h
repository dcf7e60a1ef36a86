#pragma once
// One gameplay tip the phone can show during a scene change: a question, its answer (with touch and
// gamepad wordings) and the conditions under which it makes sense. All of them live in the folder
// "PhoneTips"; the web tip is made in code with no conditions.
#include <string>
#include <vector>

#include "engine/data/Asset.h"

class PhoneTip : public eng::Asset {
    ENG_ASSET(PhoneTip)
  public:
    enum class PrerequisiteType : int {
        targetScene = 0,         // the scene being loaded contains `name`
        objectiveCompleted = 1,  // the profile's objective is at least `name`
        weaponCount = 2,         // weapons owned, at least `name`
        armourCount = 3,         // hats and costumes owned, at least `name`
        jellyCoinCount = 4,      // jelly coins, at least `name`
    };
    struct Prerequisite {
        PrerequisiteType type = PrerequisiteType::targetScene;
        std::string name;  // a scene-name fragment or a whole number in decimal
        ENG_RECORD(type, name)
    };

    std::string question;
    std::string pcAnswer;
    bool differentAnswerForMobile = false;
    std::string mobileAnswer;
    bool differentAnswerForGamepad = false;
    std::string gamepadAnswer;
    std::vector<Prerequisite> prerequisites;
    ENG_RECORD_EXTENDS(eng::Asset, question, pcAnswer, differentAnswerForMobile, mobileAnswer,
                       differentAnswerForGamepad, gamepadAnswer, prerequisites)

    // The answer the phone shows: the touch wording when there is one.
    std::string GetAnswer() const;
    // 0.3 s per reading unit of the shown answer; a word counts max(1, letters / 4) units.
    float GetReadTime() const;
    // Authoring aid: fills empty touch and gamepad wordings from the desktop one.
    void CopyAnswer();
};
