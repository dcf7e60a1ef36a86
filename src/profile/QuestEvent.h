#pragma once
// The profile's record of one event quest a scene object started (see story/NPCEvent.h).
#include <string>
#include <vector>

#include "engine/data/Record.h"

struct QuestEvent {
    enum class Type : int { Collectathon = 0, Puzzle = 1, Story = 2, Boss = 3, Achievements = 4, Unique = 5 };

    Type type = Type::Collectathon;
    int id = 0;  // the NPC id
    std::string eventName;
    bool started = false;
    bool completed = false;
    std::vector<int> questItems;  // ids of quest items
    ENG_RECORD(type, id, eventName, started, completed, questItems)
};
