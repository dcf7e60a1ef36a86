/*
 * Follows the thrown coin with the camera, picks which prize points the board shows and handles
 * leaving the machine. Start swaps level or item points for ticket ones when the player can gain
 * nothing more from them. Quit works on the JellyCoin instance, sharing its thrown flag so that a
 * coin in flight is refunded once.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/sidegames/JellyCoin.h"
#include "training/sidegames/SoftCoin.h"

// Consumables, items not for sale and items already owned do not count.
bool JellyCamera::AnyPrizeItemLeft() {
    for (const eng::AssetPtr<Items::Item>& item : Items::items()) {
        const auto* shop = dynamic_cast<const Items::ShopItem*>(item.get());
        if (shop && !dynamic_cast<const Consumable*>(shop) && shop->availableToBuy &&
            !Items::InventoryContains(shop))
            return true;
    }
    return false;
}

void JellyCamera::Awake() {
    instance = this;
}

void JellyCamera::OnDestroy() {
    // Clears the pointer only if it is still this one, so a newer instance is kept.
    if (instance.Get() == this) instance = {};
}

void JellyCamera::Start() {
    auto swap = [](std::vector<eng::ObjectRef>& off, std::vector<eng::ObjectRef>& on) {
        for (eng::ObjectRef& o : off)
            if (eng::Object* obj = o.Get()) obj->SetActive(false);
        for (eng::ObjectRef& o : on)
            if (eng::Object* obj = o.Get()) obj->SetActive(true);
    };
    bool anySkillOpen = false;
    for (Skills::Skill s : Skills::kAll) {
        const int level = Player::GetLevel(s);
        // One skill between 1 and 99 is enough to keep the level prizes.
        anySkillOpen = anySkillOpen || (level >= 1 && level <= 99);
    }
    if (!anySkillOpen) swap(levelWinPoints, ticketLevelWinPoints);
    if (!AnyPrizeItemLeft()) swap(itemWinPoints, ticketItemWinPoints);
}

void JellyCamera::LateUpdate() {
    eng::Object* c = coin.Get();
    if (!c) return;
    eng::Vec3 p = GetObject().Position();
    // The view stays five below the coin but stops at 0.35: a coin at 8 gives 3, one at 4 gives
    // 0.35.
    p.y = std::max(0.35f, c->Position().y - 5);
    GetObject().SetPosition(p);
}

void JellyCamera::Quit() {
    // Never while a wipe runs, and the coin in flight is given back once: it stops and stays out.
    if (Transition::isTransitioning) return;
    if (JellyCoin* machine = JellyCoin::instance.Get(); machine && machine->thrown) {
        machine->thrown = false;
        if (SoftCoin* soft = machine->Soft()) {
            soft->Freeze();
            soft->ShowSkin(false);
        }
        machine->GetObject().SetActive(false);
        SaveData::currentSaveProfile.jellyCoins += 1;
    }
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

ENG_REGISTER(JellyCamera, void,
             [](eng::TypeBuilder<JellyCamera>& t) { t.Method("Quit", &JellyCamera::Quit); })
