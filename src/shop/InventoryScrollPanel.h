#pragma once
// The bag's item list. For now only what the rest of the game reads of it (see
// InventoryScrollPanelState) and the hand-over of a chosen tile, which the bag's details answer.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "profile/Items.h"
#include "shop/InventoryScrollPanelState.h"

class InventoryScrollPanel : public eng::Behaviour, public InventoryScrollPanelState {
    ENG_BEHAVIOUR(InventoryScrollPanel)
  public:
    // A tile of the bag was chosen: its entry and its border's colour.
    virtual void PrepareDetails(const Items::OwnedItem& item, eng::Color borderColor);
};
