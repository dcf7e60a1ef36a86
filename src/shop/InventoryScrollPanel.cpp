#include "shop/InventoryScrollPanel.h"

#include "engine/core/StateResets.h"

ENG_STATE_RESET(session, "Bag", [] { InventoryScrollPanelState::Reset(); });
