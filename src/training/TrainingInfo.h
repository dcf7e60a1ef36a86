#pragma once
// One training's description: its skill and type, its start instructions, the pro card's text and
// the four messages of the upgrade screen. One asset per training in the folder "Training".
#include <string>

#include "engine/data/Asset.h"
#include "engine/data/Refs.h"
#include "profile/Skills.h"

class TrainingInfo : public eng::Asset {
    ENG_ASSET(TrainingInfo)
  public:
    enum class Type : int { beginner = 0, pro = 1 };
    // Which touch-control hint shows over the start of a run.
    enum class MobileControls : int { leftRight = 0, leftRightCurved = 1, speedPro = 2 };

    struct Instructions {
        std::string instructions1;
        std::string instructions2;
        ENG_RECORD(instructions1, instructions2)
    };
    struct UpgradeMessage {
        int level = 0;            // shown as "YOU REACHED LEVEL <level>"
        std::string midTitle;     // the name of the stage the milestone opens
        std::string midSubtitle;  // what changes in that stage
        eng::SpriteRef icon;
        ENG_RECORD(level, midTitle, midSubtitle, icon)
    };

    Skills::Skill skill = Skills::Skill::speed;
    Type type = Type::beginner;
    bool showMobileControls = false;
    MobileControls mobileControls = MobileControls::leftRight;
    std::string trainingName;
    Instructions keyboardInstructions;
    Instructions touchInstructions;
    Instructions gamepadInstructions;
    std::string description;
    UpgradeMessage level2Message;
    UpgradeMessage level3Message;
    UpgradeMessage level4Message;
    UpgradeMessage level5Message;

    // "Normal" for stage 0, else the stage's upgrade title (stage 4 for anything out of range).
    std::string GetLevelName(int level) const;
    const Instructions& GetInstructions() const { return touchInstructions; }

    ENG_RECORD_EXTENDS(eng::Asset, skill, type, showMobileControls, mobileControls, trainingName,
                       keyboardInstructions, touchInstructions, gamepadInstructions, description,
                       level2Message, level3Message, level4Message, level5Message)
};
