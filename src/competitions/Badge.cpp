/*
 * Decides from a player's saved profile and arcade results whether a badge has been earned. The
 * badge's type picks the test and, for some types, its `value` sets the threshold. Badges, quests
 * and competitor dialogues are loaded as assets on first use and kept in static lists, which the
 * tests and the set of short names then read. A registered reset empties those lists, and since an
 * empty list means not loaded, the next call loads it again.
 */
#include "competitions/Badge.h"

#include <algorithm>

#include "engine/core/StateResets.h"
#include "profile/Quest.h"
#include "story/Dialogue.h"
#include "training/arcade/Arcade.h"

ENG_ASSET_KIND(Badge, eng::Asset, "Badge")

ENG_STATE_RESET(program, "Badges", [] {
    // All four are cleared together because the short names are derived from the badges; keeping
    // them would leave names from a list that is gone.
    Badge::_badges.clear();
    Badge::_shortNames.clear();
    Badge::_competitorDialogues.clear();
    Badge::_quests.clear();
});

namespace {

// A quest's id is its index in the saved states. An id outside that list counts as unfinished,
// which covers a profile holding fewer states than there are quests. Objectives are passed over.
bool QuestsDone(const SaveData::SaveProfile& profile) {
    const auto& states = profile.questData.quests;
    for (const auto& quest : Badge::quests()) {
        if (quest->isAnObjective) continue;
        if (quest->id < 0 || quest->id >= static_cast<int>(states.size())) return false;
        if (states[static_cast<size_t>(quest->id)].status != SaveData::QuestStatus::finished) return false;
    }
    return true;
}

// Every arena skill at level 100 or more: a duck far ahead in one skill and behind in another has
// not earned it.
bool LevelsDone(const SaveData::SaveProfile& profile) {
    return std::all_of(std::begin(Skills::kAll), std::end(Skills::kAll), [&](Skills::Skill s) {
        return profile.avatarStats.GetLevel(s) >= Badge::kLevelNeeded;
    });
}

bool NpcsDone(const SaveData::SaveProfile& profile) {
    for (const auto& dialogue : Badge::competitorDialogues()) {
        const int id = dialogue->id;
        if (id < 0 || id >= static_cast<int>(profile.npcProgress.size())) return false;
        // A competitor counts from progress 2 upwards; 0 and 1 are not enough. As with quests, an
        // id outside the saved list fails the whole test.
        if (profile.npcProgress[static_cast<size_t>(id)] <= 1) return false;
    }
    return true;
}

int ArenaPoints(const SaveData::SaveProfile& profile) {
    return profile.arenaBattlePoints + profile.arenaRacePoints;
}

}  // namespace

bool Badge::IsComplete(const SaveData::SaveProfile& profile) const {
    auto games = Arcade::LoadGames();
    switch (type) {
        case Type::arcadeBronze:
            return games->BronzeCount() == kArcadeLevels;
        case Type::arcadeSilver:
            return games->SilverCount() == kArcadeLevels;
        case Type::arcadeGold:
            return games->GoldCount() == kArcadeLevels;
        case Type::arenaBattles:
            return profile.arenaBattleWins >= value;
        case Type::arenaRaces:
            return profile.arenaRaceWins >= value;
        case Type::quests:
            return QuestsDone(profile);
        case Type::levelBase:
            return LevelsDone(profile);
        case Type::npcProgress:
            return NpcsDone(profile);
        case Type::allBadges:
            // Tests the conditions themselves instead of asking the other badges, which would lead
            // back to this one. The limits are fixed here, so changing another badge's `value` has
            // no effect on them. Battle and race points are added: 6000 and 4000 just reach the
            // 10000.
            return games->BronzeCount() == kArcadeLevels && games->SilverCount() == kArcadeLevels &&
                   games->GoldCount() == kArcadeLevels &&
                   static_cast<int>(profile.collectedCoins.size()) >= kCoinsNeeded && QuestsDone(profile) &&
                   LevelsDone(profile) && NpcsDone(profile) && profile.arenaBattleWins >= 100 &&
                   profile.arenaRaceWins >= 100 && ArenaPoints(profile) >= 10000;
        case Type::arenaPoints:
            return ArenaPoints(profile) >= value;
        case Type::coins:
            return static_cast<int>(profile.collectedCoins.size()) >= kCoinsNeeded;
    }
    // Reached only when `type` holds a number outside the listed kinds; such a badge is never
    // complete.
    return false;
}

const std::vector<eng::AssetPtr<Badge>>& Badge::badges() {
    if (_badges.empty()) _badges = eng::GetAssets().LoadAll<Badge>("Badges");
    return _badges;
}

// Collects the short names of all badges, leaving out empty ones. Being a set, it holds a name
// shared by two badges once.
const std::set<std::string>& Badge::ShortNames() {
    if (_shortNames.empty())
        for (const auto& badge : badges())
            if (!badge->shortHandName.empty()) _shortNames.insert(badge->shortHandName);
    return _shortNames;
}

const std::vector<eng::AssetPtr<CompetitorDialogue>>& Badge::competitorDialogues() {
    if (_competitorDialogues.empty())
        _competitorDialogues = eng::GetAssets().LoadAll<CompetitorDialogue>("Dialogue");
    return _competitorDialogues;
}

const std::vector<eng::AssetPtr<Quest>>& Badge::quests() {
    if (_quests.empty()) _quests = eng::GetAssets().LoadAll<Quest>("Quests");
    return _quests;
}
