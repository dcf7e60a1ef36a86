#include "shop/InventoryScrollPanel.h"

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"

void InventoryScrollPanel::PrepareDetails(const Items::OwnedItem& item, eng::Color) {
    eng::Log::Info(
        eng::LogText("InventoryScrollPanel: ", item.item ? item.item->name : std::string("nothing"),
                     " chosen; the bag's details are not built yet"));
}

ENG_STATE_RESET(session, "Bag", [] { InventoryScrollPanelState::Reset(); });

ENG_REGISTER(InventoryScrollPanel, void, nullptr)
