/*
 * Dresses the one shared shop room each time a door is entered. Hooks set at load carry the call
 * from ShopInsideState to the room held in `instance`, which Awake fills in and OnDestroy gives
 * up. UpdateShop then clears the previous visit, swaps wall and scenery, and seats up to two
 * customers on spots drawn without repeats. The customers' handles sit in a static list, so they
 * can be sent away without a room at hand.
 */
#include "shop/ShopInside.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "story/NPC.h"

namespace {
// The flag exists for its initialiser, which installs both hooks before any room has woken.
[[maybe_unused]] const bool kHooked = [] {
    ShopInsideState::updateShop = [](int doorType) {
        ShopInside* room = ShopInside::instance.Get();
        if (!room) {
            eng::Log::Warning("ShopInside: a shop door was entered but the scene has no shop room to dress");
            return;
        }
        // The type must be stored first, because UpdateShop picks the scenery by it.
        room->doorType = static_cast<DoorState::Type>(doorType);
        room->UpdateShop();
    };
    ShopInsideState::removeNPC = [] { ShopInside::RemoveNPC(); };
    return true;
}();
}  // namespace

void ShopInside::Awake() {
    instance = eng::Ref<ShopInside>(this);
}

void ShopInside::OnDestroy() {
    // A newer room may already have taken `instance`, so only the current holder clears it.
    if (instance.Get() == this) instance = {};
}

void ShopInside::RemovingShopAssets(ShopInside& shopInside) {
    for (const Sets& set : shopInside.sets)
        for (const eng::ObjectRef& o : set.scenery)
            if (eng::Object* object = o.Get()) object->SetActive(false);
}

// Runs after RemovingShopAssets, so an object listed in several sets ends up visible if one of
// them matches. Every set of the matching type is shown, not just the first.
void ShopInside::SetShopAssets(ShopInside& shopInside) {
    for (const Sets& set : shopInside.sets)
        if (set.type == shopInside.doorType)
            for (const eng::ObjectRef& o : set.scenery)
                if (eng::Object* object = o.Get()) object->SetActive(true);
}

// The result indexes `free`, not the filtered list. With heights 1, 1, 3 and a first customer at
// 1, only index 2 qualifies and is returned.
std::optional<size_t> ShopInside::SecondSpot(const std::vector<eng::Vec3>& free, float firstY,
                                             eng::Random& random) {
    if (free.empty()) return std::nullopt;
    std::vector<size_t> elsewhere;
    for (size_t i = 0; i < free.size(); ++i)
        if (free[i].y != firstY) elsewhere.push_back(i);
    // A uniform draw among the spots at another height is what drawing again until the height
    // differs gives, without the endless redraw when there is no such spot.
    if (!elsewhere.empty()) return elsewhere[random.PickIndex(elsewhere.size())];
    eng::Log::Warning(
        "ShopInside: no free customer spot at another height than the first customer's; "
        "the second stands on any free spot");
    return random.PickIndex(free.size());
}

// `k` counts from zero and is added to the template's id: with the default template, 0 gives
// "ShopNPC 1" with id 900 and 1 gives "ShopNPC 2" with id 901, the ids CustomerLine tests for.
eng::Object* ShopInside::MakeCustomer(int k, eng::Vec3 at) {
    eng::Object* customer = eng::Templates::Instantiate(npcs);
    if (!customer) return nullptr;
    customer->name = "ShopNPC " + std::to_string(k + 1);
    customer->SetPosition(at);
    if (NPC* npc = customer->Get<NPC>()) npc->id += k;
    currentNPCs.push_back(eng::ObjectRef(customer));
    return customer;
}

void ShopInside::UpdateShop() {
    // Customers of a room the duck never walked out of give way to the new ones.
    RemoveNPC();
    RemovingShopAssets(*this);
    // Taken spots are erased from this copy, so `npcPos` stays whole for the next visit.
    std::vector<eng::Vec3> free = npcPos;
    for (ShopData& data : shopData)
        if (data.location == DoorState::currentLocation) {
            // Only the first entry for the location counts; with no match the wall keeps its
            // earlier sprite.
            if (eng::SpriteRenderer* wall = background.Get()) wall->sprite = data.background.GetSprite();
            break;
        }
    SetShopAssets(*this);

    eng::Random& random = eng::GlobalRandom();
    auto line = [&]() -> std::string {
        if (dialogues.empty()) {
            eng::Log::Warning("ShopInside: the room has no customer lines; the customers say nothing");
            return "";
        }
        return dialogues[random.PickIndex(dialogues.size())];
    };
    if (free.empty()) {
        eng::Log::Warning("ShopInside: the room has no customer spots; no customers come in");
        return;
    }
    const size_t first = random.PickIndex(free.size());
    const eng::Vec3 firstSpot = free[first];
    if (!MakeCustomer(0, firstSpot)) return;
    free.erase(free.begin() + static_cast<long>(first));
    dia2 = line();

    if (std::optional<size_t> second = SecondSpot(free, firstSpot.y, random)) {
        // The drawn position is kept apart from the standing one, three units lower in x, because
        // the erase below searches for the original value.
        const eng::Vec3 spot = free[*second];
        MakeCustomer(1, spot + eng::Vec3{-3, 0, 0});
        free.erase(std::find(free.begin(), free.end(), spot));
        dia1 = line();
    } else {
        eng::Log::Warning("ShopInside: only one customer spot; one customer comes in");
    }
    free.clear();
}

void ShopInside::RemoveNPC() {
    for (const eng::ObjectRef& o : currentNPCs)
        if (eng::Object* customer = o.Get()) customer->GetEngine().Destroy(customer);
    currentNPCs.clear();
}

ENG_STATE_RESET(session, "Shop room", [] { ShopInsideState::Reset(); });
// Drops the handles without destroying the customers, unlike RemoveNPC.
ENG_STATE_RESET(program, "Shop room scene", [] {
    ShopInside::instance = {};
    ShopInside::currentNPCs.clear();
});

ENG_REGISTER(ShopInside, void, [](eng::TypeBuilder<ShopInside>& t) {
    t.Field("doorType", &ShopInside::doorType)
        .Field("npcs", &ShopInside::npcs)
        .Field("npcPos", &ShopInside::npcPos)
        .Field("dialogues", &ShopInside::dialogues)
        .Method("UpdateShop", &ShopInside::UpdateShop);
})
