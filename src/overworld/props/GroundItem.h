#pragma once
// An item lying on the overworld: walking onto it gives it (a weapon, a hat, a costume or a quest
// item) with its pick-up notice. A quest's items lie switched off until the quest is accepted; an
// item already in the bag, or of a finished quest, is gone when it wakes.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class GroundItem : public eng::Behaviour {
    ENG_BEHAVIOUR(GroundItem)
  public:
    // Not the order of the catalogue's item types: costume and hat are the other way round.
    enum class Type : int { weapon = 0, costume = 1, hat = 2, quest = 3, clam = 4 };

    int id = 0;  // the item's id in the catalogue, within the type
    Type type = Type::quest;
    int questID = -1;  // a quest item's quest: once it is finished the item stays away
    int i = 0;
    // Taken clams are kept in the profile (collectedClamIds), so none is taken twice across restarts.
    static constexpr int kClamQuest = 17;

    bool HasBeenCollected() const;
    void SetColour();
    void CollectItem();
    std::string ClamId() const;

    void Start() override;
    void Update() override;
};
