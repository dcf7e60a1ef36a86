#pragma once
// An event quest held by a scene object; the profile keeps the record of each one started.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/Record.h"

class NPCEvent : public eng::Behaviour {
  public:
    enum class Type : int { Collectathon = 0, Puzzle = 1, Story = 2, Boss = 3, Achievements = 4, Unique = 5 };
    struct QuestEvent {
        Type type = Type::Collectathon;
        int id = 0;  // the NPC id
        std::string eventName;
        bool started = false;
        bool completed = false;
        std::vector<int> questItems;  // ids of quest items
        ENG_RECORD(type, id, eventName, started, completed, questItems)
    };

    QuestEvent npcEvent;

    // Records the event in the live profile.
    void Start() override;
};
