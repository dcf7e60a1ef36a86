#pragma once
// Event quests, the older mechanism beside the quest givers: an NPC carries an event record that the
// profile keeps; a dispatcher on the NPC accepts the event of the NPC last talked to and runs the
// handler named like the event's type. Nothing starts them by itself: a scene binds the operations
// (a dialogue button, an animation, another behaviour).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Events.h"
#include "profile/QuestEvent.h"

class NPCDialogue;

class NPCEvent : public eng::Behaviour {
    ENG_BEHAVIOUR(NPCEvent)
  public:
    using QuestEvent = ::QuestEvent;
    using Type = QuestEvent::Type;

    QuestEvent npcEvent;
    eng::AssetPtr<NPCDialogue> dialogue;
    std::vector<eng::AssetPtr<NPCDialogue>> dialogues;
    std::vector<QuestEvent> events;

    // Records the event in the live profile, once: a later load finds it there and keeps it.
    void Start() override;
    // The profile's record with this id and name, or null.
    static QuestEvent* Saved(int id, const std::string& eventName);
};

// The dispatcher: accepts the event of the NPC last talked to and runs its handler.
class EventAllocationMaster : public eng::Behaviour {
    ENG_BEHAVIOUR(EventAllocationMaster)
  public:
    static constexpr int kStreetShow = 100, kPostmaster = 130;

    // The ducks taking part in the event's scene; for the street show the last is the player's.
    std::vector<eng::ObjectLink> NPCDucks;
    // The saved event accepted last (an index into the profile's events; -1 for none).
    int currentEvent = -1;

    QuestEvent* CurrentEvent() const;

    void AcceptEvent();
    void Collectathon();
    void Unique();
    void CompleteEvent();
    void Puzzle() {}
    void Story() {}
    void Achievements() {}
    eng::Routine Wait(float seconds);
};
