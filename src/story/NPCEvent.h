#pragma once
// An event quest held by a scene object; the profile keeps the record of each one started.
#include "engine/core/Behaviour.h"
#include "profile/QuestEvent.h"

class NPCEvent : public eng::Behaviour {
  public:
    using QuestEvent = ::QuestEvent;
    using Type = QuestEvent::Type;

    QuestEvent npcEvent;

    // Records the event in the live profile.
    void Start() override;
};
