#pragma once
// An event quest as the profile stores it.
#include <string>
#include <vector>

struct NPCEventQuestEvent {
    enum class Type : int { Collectathon = 0, Puzzle = 1, Story = 2, Boss = 3, Achievements = 4, Unique = 5 };
    Type type = Type::Collectathon;
    int id = 0;  // the NPC id
    std::string eventName;
    bool started = false;
    bool completed = false;
    std::vector<int> questItems;  // ids of quest items
};
