#include "story/ShopKeeperNPC.h"

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "looks/VavoGraphics.h"
#include "overworld/MapZones.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"
#include "story/ShopKeeperNPCState.h"

namespace {
// The shop doors dress the keeper of the entered building through its state contract.
[[maybe_unused]] const bool kHooked = [] {
    ShopKeeperNPCState::dressKeeper = [](int shopType, int npcId, const VavoAppearance* look) {
        ShopKeeperNPC* keeper = ShopKeeperNPC::instance.Get();
        if (!keeper) return false;
        keeper->type = static_cast<ShopKeeperNPC::ShopType>(shopType);
        if (NPC* npc = keeper->GetObject().Get<NPC>()) {
            npc->id = npcId;
            NPC::UpdateAllNPCInfos();
        }
        VavoGraphics* graphics = keeper->GetObject().GetInChildren<VavoGraphics>(true);
        if (graphics && look) {
            graphics->SetAppearance(*look);
            graphics->UpdateGraphics(false);
        }
        return true;
    };
    return true;
}();
}  // namespace

ENG_STATE_RESET(program, "Shop keeper", [] { ShopKeeperNPC::instance = {}; });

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
