/*
 * Hands the shared shop counter to the building just entered, then opens the screen that fits it.
 * A shop door calls through the ShopKeeperNPCState hook, which sets the keeper's type, NPC id and
 * looks; OpenUI later reads that type, with the current zone, to choose the shop. The hook finds
 * its keeper through the static instance, which is filled in Start, so dressing works only from
 * then on.
 */
#include "story/ShopKeeperNPC.h"

#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/ui/Canvas.h"
#include "looks/VavoGraphics.h"
#include "overworld/DoorState.h"
#include "overworld/MapZones.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"
#include "story/ShopKeeperNPCState.h"

namespace {
// The shop doors dress the keeper of the entered building through its state contract.
[[maybe_unused]] const bool kHooked = [] {
    ShopKeeperNPCState::dressKeeper = [](int shopType, int npcId, const VavoAppearance* look) {
        ShopKeeperNPC* keeper = ShopKeeperNPC::instance.Get();
        if (!keeper) return false;
        // A plain cast, so a number outside 0 to 5 is stored as it is.
        keeper->type = static_cast<ShopKeeperNPC::ShopType>(shopType);
        if (NPC* npc = keeper->GetObject().Get<NPC>()) {
            npc->id = npcId;
            NPC::UpdateAllNPCInfos();
        }
        // A look passed by the door wins. Otherwise the shop type is the index: type 4 takes the
        // fifth entry, and with only three entries the keeper's graphics stay as they were.
        const auto& own = keeper->possibleAppearances;
        if (!look && shopType >= 0 && shopType < static_cast<int>(own.size()))
            look = &own[static_cast<size_t>(shopType)];
        VavoGraphics* graphics = keeper->GetObject().GetInChildren<VavoGraphics>(true);
        if (graphics && look) {
            graphics->SetAppearance(*look);
            graphics->UpdateGraphics(false);
        }
        // True means a keeper was found, even if it had no NPC or no look to apply.
        return true;
    };
    return true;
}();
}  // namespace

ENG_STATE_RESET(program, "Shop keeper", [] { ShopKeeperNPC::instance = {}; });

// Dye shops do yield a kind here; only the salon and unlisted values yield nothing.
std::optional<ShopState::Type> ShopKeeperNPC::ShopTypeFor(ShopType type, int zoneId) {
    using S = ShopState::Type;
    switch (type) {
        // Zones 21 and 23 keep a general item shop whatever the building's type.
        case ShopType::raceItem:
            // Only zone 23 turns the race shop into S::items; in zone 21 it stays S::race.
            return zoneId == 23 ? S::items : S::race;
        case ShopType::battleItem:
            return zoneId == 21 ? S::items : S::battle;
        case ShopType::weapon:
            return S::weapons;
        case ShopType::costume:
            return S::armour;
        case ShopType::dyeShop:
            return S::dye;
        case ShopType::salon:
            return std::nullopt;
    }
    return std::nullopt;
}

void ShopKeeperNPC::OpenUI() {
    if (type == ShopType::salon) {
        // A salon keeper seats the duck in the salon chair: the designer run as the salon.
        DoorState::salonScene = true;
        Transition::ToScene("Create Your Vavo", Transition::Type::slider, 4);
        return;
    }
    // Set before the screen is created, so the kind is already in place when the template comes
    // up.
    if (std::optional<ShopState::Type> kind = ShopTypeFor(type, MapZones::CurrentZoneId()))
        ShopState::type = *kind;
    const std::string& screen = type == ShopType::dyeShop ? dyeUI : shopui;
    eng::Object* ui = eng::Templates::Instantiate(screen);
    if (!ui) {
        eng::Log::Error("ShopKeeperNPC: expected the template \"" + screen +
                        "\"; found none, so no shop opens");
        BigDialogue::keepHidden = false;
        return;
    }
    if (auto* canvas = ui->Get<eng::Canvas>()) canvas->worldCamera = CameraFinder::ui();
}

ENG_REGISTER(ShopKeeperNPC, void, [](eng::TypeBuilder<ShopKeeperNPC>& t) {
    t.Field("type", &ShopKeeperNPC::type)
        .Field("possibleAppearances", &ShopKeeperNPC::possibleAppearances)
        .Field("shopui", &ShopKeeperNPC::shopui)
        .Field("dyeUI", &ShopKeeperNPC::dyeUI)
        .Method("OpenUI", &ShopKeeperNPC::OpenUI);
})
