#pragma once
// Badges: achievements across the whole game that the player pins to the arena duck. Each is a data
// asset in the folder "Badges" with a completion test over the saved profile; the chosen badge's
// short name travels with the duck's record and names its icon in the "Ui/Badges" sheet, shown
// behind the duck's name wherever arena names appear.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/AssetStore.h"
#include "profile/SaveData.h"

class ArcadeGames;
class CompetitorDialogue;
class Quest;

class Badge : public eng::Asset {
    ENG_ASSET(Badge)
  public:
    enum class Type : int {
        arcadeBronze = 0,
        arcadeSilver = 1,
        arcadeGold = 2,
        arenaBattles = 3,
        arenaRaces = 4,
        quests = 5,
        levelBase = 6,
        npcProgress = 7,
        allBadges = 8,
        arenaPoints = 9,
        coins = 10,
    };
    static constexpr const char* kSheet = "Ui/Badges";
    static constexpr int kArcadeLevels = 80;  // every (game, level) pair of the arcade table
    static constexpr int kCoinsNeeded = 317;  // every overworld coin
    static constexpr int kLevelNeeded = 100;  // in each of the arena duck's skills

    std::string name;
    std::string description;
    std::string shortHandName;
    int value = 0;
    Type type = Type::arcadeBronze;
    ENG_RECORD_EXTENDS(eng::Asset, name, description, shortHandName, value, type)

    // The badge's test for a profile (the live one by default).
    bool IsComplete(const SaveData::SaveProfile& profile = SaveData::currentSaveProfile) const;
    // The icon in the text sprite sheet, "Ui/Badges:<short name>".
    std::string Icon() const { return IconOf(shortHandName); }
    static std::string IconOf(const std::string& shortName) { return std::string(kSheet) + ":" + shortName; }

    // Every badge of "Badges" in load order, loaded on first use and kept.
    static const std::vector<eng::AssetPtr<Badge>>& badges();
    // Their short names: the only badges a duck's record may carry.
    static const std::set<std::string>& ShortNames();
    static const std::vector<eng::AssetPtr<CompetitorDialogue>>& competitorDialogues();
    static const std::vector<eng::AssetPtr<Quest>>& quests();

    static inline std::vector<eng::AssetPtr<Badge>> _badges;
    static inline std::set<std::string> _shortNames;
    static inline std::vector<eng::AssetPtr<CompetitorDialogue>> _competitorDialogues;
    static inline std::vector<eng::AssetPtr<Quest>> _quests;
};
