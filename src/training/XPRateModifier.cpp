/*
 * Finds the XP multiplier for the running training. The table picks the running skill's entry, and
 * the entry picks its column from the rules scene and its index from the training's level. With no
 * running training, no entry or no such stage the result is 1, which leaves an XP amount
 * unchanged.
 */
#include "training/XPRateModifier.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "training/TrainingGame.h"

ENG_ASSET_KIND(XPRateModifier, eng::Asset, "XPRateModifier")

float XPRateModifier::Skill::GetModifier(bool proTraining, int stage) const {
    const std::vector<float>& column = proTraining ? pro : beginner;
    // A column of five accepts stages 0 to 4.
    if (stage < 0 || stage >= static_cast<int>(column.size())) {
        eng::Log::Warning(eng::LogText("XP rate table: no entry for stage ", stage, " (", column.size(),
                                       " entries); using 1"));
        return 1;
    }
    return column[stage];
}

float XPRateModifier::Skill::GetModifier() const {
    bool proTraining = TrainingGame::RulesScene().find("Pro") != std::string::npos;
    return GetModifier(proTraining, TrainingGame::GetLevel());
}

const XPRateModifier::Skill* XPRateModifier::For(Skills::Skill skill) const {
    return Skills::Of(*this, skill);
}

float XPRateModifier::GetModifier() const {
    TrainingGame* run = TrainingGame::instance.Get();
    const Skill* entry = run ? For(run->skill) : nullptr;
    return entry ? entry->GetModifier() : 1.0f;
}
