/*
 * Gives each stage its shown name. The messages are numbered one higher than the stages: stage 1
 * takes its title from level2Message.
 */
#include "training/TrainingInfo.h"

ENG_ASSET_KIND(TrainingInfo, eng::Asset, "TrainingInfo")

std::string TrainingInfo::GetLevelName(int level) const {
    switch (level) {
        case 0:
            return "Normal";
        case 1:
            return level2Message.midTitle;
        case 2:
            return level3Message.midTitle;
        case 3:
            return level4Message.midTitle;
        default:
            return level5Message.midTitle;
    }
}
