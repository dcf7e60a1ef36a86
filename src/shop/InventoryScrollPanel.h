#pragma once
// The bag's item list. For now only what the rest of the game reads of it (see
// InventoryScrollPanelState).
#include "shop/InventoryScrollPanelState.h"

class InventoryScrollPanel : public InventoryScrollPanelState {};
