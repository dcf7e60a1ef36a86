#include "story/ShopKeeperNPC.h"

#include "engine/core/Log.h"
#include "overworld/MapZones.h"
#include "story/BigDialogue.h"

void ShopKeeperNPC::OpenUI() {
    // Zones 21 and 23 keep a general item shop whatever the building's type.
    const int zone = MapZones::CurrentZoneId();
    const bool itemShop = zone == 21 || zone == 23;
    eng::Log::Info(eng::LogText("ShopKeeperNPC: opening the ", itemShop ? "item" : "building's",
                                " shop (type ", static_cast<int>(type), "); the shop screens come later"));
    BigDialogue::keepHidden = false;
}

ENG_REGISTER(ShopKeeperNPC, void,
             [](eng::TypeBuilder<ShopKeeperNPC>& t) { t.Field("type", &ShopKeeperNPC::type); })
