#pragma once
// One quest as data: what it asks for, what it gives and where its marker stands. Every quest
// lies in the folder "Quests"; its id indexes the profile's 26 saved quest states.
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Refs.h"
#include "engine/math/Vec.h"
#include "profile/Items.h"
#include "profile/NPCPrize.h"
#include "profile/VavoAppearance.h"

class Quest : public eng::Asset {
    ENG_ASSET(Quest)
  public:
    // Boss, archery, cloud bounce and cave swing quests load a challenge scene when accepted.
    enum class Type : int {
        collectathon = 0,
        puzzle = 1,
        story = 2,
        boss = 3,
        achievements = 4,
        unique = 5,
        archery = 6,
        cloudBounce = 7,
        caveSwing = 8,
    };

    std::string name;
    int id = 0;
    Type type = Type::collectathon;
    std::vector<eng::AssetRef<QuestItem>> questItems;
    std::vector<eng::AssetRef<QuestItem>> itemsGivenOnStart;
    std::vector<NPCPrize> rewards;  // paid in order on completion
    std::string completeMessage;
    VavoAppearance npcAppearance;
    eng::Vec3 position{};
    bool alternatePositionIfWentLeft = false;
    eng::Vec3 alternatePosition{};
    // Part of the story objectives: not listed in the quest log nor counted in the completion.
    bool isAnObjective = false;
    ENG_RECORD_EXTENDS(eng::Asset, name, id, type, questItems, itemsGivenOnStart, rewards, completeMessage,
                       npcAppearance, position, alternatePositionIfWentLeft, alternatePosition, isAnObjective)

    // Where the marker stands on the map for the live profile's route.
    eng::Vec3 GetPosition() const;
};
