#pragma once
// Something lying on the overworld for the duck to walk onto: a weapon, a costume or a hat to keep,
// a quest item (hidden until its quest is accepted), or one of the beach clams. A taken item never
// comes back: the inventory, a finished quest or the profile's list of taken clams remembers it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class GroundItem : public eng::Behaviour {
    ENG_BEHAVIOUR(GroundItem)
  public:
    // Not the catalogue's order: costume and hat are swapped there.
    enum class Type : int { weapon = 0, costume = 1, hat = 2, quest = 3, clam = 4 };
    static constexpr int kClamQuest = 17;  // once it is handed in, no clam lies on the beach again

    int id = 0;  // the item's id among the catalogue items of its type (a clam is a quest item)
    Type type = Type::quest;
    int questID = -1;  // a quest item also goes once this quest is finished
    int i = 0;         // frames since the last look for the duck

    bool HasBeenCollected() const;
    // Hats and costumes wear the colour this player sees them in.
    void SetColour();
    void CollectItem();
    std::string ClamId() const;
    static Type TypeNamed(const std::string& name);

    void Start() override;
    void Update() override;
};
