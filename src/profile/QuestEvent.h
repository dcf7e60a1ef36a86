#pragma once
// The profile's record of one event quest a scene object started (see story/NPCEvent.h).
#include <string>
#include <vector>

#include "engine/data/Record.h"

struct QuestEvent {
    enum class Type : int { Collectathon = 0, Puzzle = 1, Story = 2, Boss = 3, Achievements = 4, Unique = 5 };

    // A named string value the event keeps for its own use.
    struct EventVariable {
        std::string name;
        std::string value;
        ENG_RECORD(name, value)
    };

    Type type = Type::Collectathon;
    int id = 0;  // the NPC id
    std::string eventName;
    bool started = false;
    bool completed = false;
    std::vector<int> questItems;  // ids of quest items: a run of consecutive ids from the first
    std::vector<EventVariable> variables;
    ENG_RECORD(type, id, eventName, started, completed, questItems, variables)

    // The first variable of that name gets the value; without one a new variable is added.
    void SetVariable(const std::string& name, const std::string& value) {
        for (EventVariable& v : variables)
            if (v.name == name) {
                v.value = value;
                return;
            }
        variables.push_back({name, value});
    }
    std::string GetVariable(const std::string& name, const std::string& defaultValue) const {
        for (const EventVariable& v : variables)
            if (v.name == name) return v.value;
        return defaultValue;
    }
};
