#pragma once
// Binds the two event quests of Duckport in the overworld: Busker Bill's street show and Postmaster
// Pat's lost letters. Each NPC carries its saved event and the dispatcher; closing a talk with it
// accepts the event, which starts the show or checks the letters.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

class EventAllocationMaster;

// Accepts its NPC's event once a talk with that NPC has closed.
class EventTalk : public eng::Behaviour {
    ENG_BEHAVIOUR(EventTalk)
  public:
    int npcId = -1;
    std::vector<eng::ObjectRef> performers;  // the street show's dancers, in front of the busker
    void Update() override;

  private:
    bool talking_ = false;
};

namespace event_quests {
// Gives an event NPC its record, dispatcher and performers; false for every other NPC.
bool Equip(eng::Engine& engine, eng::Object& character, int npcId);
}  // namespace event_quests
