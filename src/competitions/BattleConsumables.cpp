/*
 * Runs the bar of usable items for both the race and the battle, with the race flag choosing which
 * controller, catalogue ids and effects apply. Awake fills the slots, Start sets their timers
 * full, and Update refreshes stock, cooldown and icon each frame. UseConsumable relies on that
 * stock and timer: it makes its checks, spends one item, restarts the cooldown and only then lets
 * Apply call the race or the battle.
 */
#include "competitions/BattleConsumables.h"

#include <algorithm>

#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "competitions/RaceVavo.h"
#include "core/input/GamepadSelectable.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "looks/VavoGraphics.h"

namespace {
// Null when the scene's controller or its player is absent; ConsumablesHappy then skips the
// reaction, and the item's effect is not touched.
VavoGraphics* ConsumablesPlayerLook(bool raceBar) {
    if (raceBar) {
        Race* r = Race::instance.Get();
        RaceVavo* p = r ? r->player.Get() : nullptr;
        return p ? p->vavoGraphics.Get() : nullptr;
    }
    Battle* b = Battle::instance.Get();
    return b ? b->player.vavoGraphics : nullptr;
}

void ConsumablesHappy(bool raceBar, float seconds) {
    if (VavoGraphics* g = ConsumablesPlayerLook(raceBar)) g->Happy(seconds);
}
}  // namespace

// A bad slot or one without a consumable gives 0, which Update treats as already cooled.
float BattleConsumables::Cooldown(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(consumables.size())) return 0;
    const auto& c = consumables[static_cast<size_t>(slot)].consumable;
    return c ? c->cooldown : 0;
}

void BattleConsumables::Awake() {
    instance = eng::Ref<BattleConsumables>(this);
    consumables.resize(kSlots);
    for (int k = 0; k < kSlots; ++k) {
        auto& slot = consumables[static_cast<size_t>(k)];
        // A consumable already set on the slot is kept; the catalogue only fills the gaps.
        if (!slot.consumable) slot.consumable = Items::GetItem<Consumable>(CatalogueId(race, k));
        if (!slot.consumable)
            eng::Log::Error(eng::LogText("BattleConsumables: no consumable ", CatalogueId(race, k),
                                         " in the catalogue; its slot stays empty"));
    }
}

void BattleConsumables::Start() {
    usingConsumable = false;
    for (int k = 0; k < kSlots; ++k) {
        auto& slot = consumables[static_cast<size_t>(k)];
        // Each slot fades on its own copy of the icon material.
        if (eng::Image* icon = slot.icon.Get()) icon->GetMaterial();
        // Starting at the full cooldown makes a stocked slot usable from the first Update. Awake
        // must have filled the consumables before this.
        slot.timer = Cooldown(k);
    }
}

void BattleConsumables::OnDestroy() {
    // Clears the shared reference only if it still points here, so a bar that has since taken over
    // stays registered.
    if (instance.Get() == this) instance = {};
}

bool BattleConsumables::InTutorial() const {
    if (race) {
        Race* r = Race::instance.Get();
        return r && r->tutorial;
    }
    Battle* b = Battle::instance.Get();
    return b && b->tutorial;
}

// Two flags count: the bar's own, and in a battle also the one the battle keeps for its running
// item.
bool BattleConsumables::ItemRunning() const {
    if (usingConsumable) return true;
    Battle* b = race ? nullptr : Battle::instance.Get();
    return b && b->usingConsumable;
}

bool BattleConsumables::Finished() const {
    if (race) {
        Race* r = Race::instance.Get();
        // No race, like no battle below, counts as finished, so UseConsumable refuses before an
        // item is spent.
        return !r || r->PlayerHasFinished();
    }
    Battle* b = Battle::instance.Get();
    return !b || b->finished;
}

void BattleConsumables::MakeReady(int slot) {
    if (slot < 0 || slot >= static_cast<int>(consumables.size())) return;
    // Moves only the timer; the ready mark and the flash follow in the next Update, which sets the
    // timer back to 0 if the slot has no stock.
    consumables[static_cast<size_t>(slot)].timer = Cooldown(slot);
}

void BattleConsumables::Update() {
    if (Input2::backDown()) GamepadSelectionController::Deselect();
    // The tutorial stops time until the gift is used, so there the slots answer while paused.
    const bool pausedUse = InTutorial();
    // Set again on each Update, so the buttons follow the tutorial flag if it changes.
    for (GamepadSelectable* s : GetObject().GetAllInChildren<GamepadSelectable>(true))
        s->disableOnPause = !pausedUse;
    const float dt = eng::Time::deltaTime();
    for (int k = 0; k < static_cast<int>(consumables.size()); ++k) {
        auto& slot = consumables[static_cast<size_t>(k)];
        const float cooldown = Cooldown(k);
        slot.stock = Items::GetCountInInventory<Consumable>(CatalogueId(race, k));
        if (slot.stock > 0) {
            slot.timer = std::min(cooldown, slot.timer + dt);
            // The small margin is the same one UseConsumable allows, so a slot shown as ready is
            // also accepted.
            if (slot.timer >= cooldown - 0.01f) {
                // Closes a quarter of the remaining gap per Update: from 0 it goes to 0.25, then
                // 0.4375. The other branches fade towards 0 the same way.
                slot.i += (1 - slot.i) * 0.25f;
                if (!slot.ready) {
                    slot.ready = true;
                    if (eng::Object* flash = slot.readyFlash.Get()) {
                        // Switching it off first makes the activation a fresh one even if the
                        // flash was left on; the ready test limits this to once per refill.
                        flash->SetActive(false);
                        flash->SetActive(true);
                    }
                }
            } else {
                slot.ready = false;
                slot.i += (0 - slot.i) * 0.25f;
            }
        } else {
            // An empty slot that fills again cools from the start.
            slot.timer = 0;
            slot.ready = false;
            slot.i += (0 - slot.i) * 0.25f;
        }
        // A timer of 3 on a cooldown of 12 fills a quarter. Without a cooldown the image is full,
        // which also avoids dividing by zero.
        if (eng::Image* timer = slot.timerImage.Get())
            timer->fillAmount = cooldown > 0 ? slot.timer / cooldown : 1;
        if (eng::Image* icon = slot.icon.Get())
            icon->GetMaterial().SetVector("_HSVAAdjust", {0, -1 + slot.i, -0.5f + 0.5f * slot.i, 0});
        if (eng::Text* count = slot.countText.Get()) count->text = std::to_string(slot.stock);
    }
}

// Returns true only when an item was really taken. Every refusal comes before the removal, so a
// false result leaves stock and cooldown alone.
bool BattleConsumables::UseConsumable(int slot) {
    if (slot < 0 || slot >= static_cast<int>(consumables.size())) return false;
    if (Finished()) return false;
    const bool tutorial = InTutorial();
    // Refused before anything is spent: a paused game keeps its items.
    if (ItemRunning() || (eng::Time::timeScale() < 0.5f && !tutorial)) return false;
    GamepadSelectionController::Deselect();
    auto& data = consumables[static_cast<size_t>(slot)];
    if (data.stock <= 0 || data.timer < Cooldown(slot) - 0.01f) return false;
    if (race && Race::sleeping) return false;
    Items::RemoveFromInventory<Consumable>(CatalogueId(race, slot), false);
    // Timer and stock are updated here rather than left to Update, so a second press in the same
    // frame meets an unfinished cooldown.
    data.timer = 0;
    data.stock = Items::GetCountInInventory<Consumable>(CatalogueId(race, slot));
    Apply(slot);
    return true;
}

// Expects a checked slot whose item is already spent. The same slot number means different effects
// in a race and in a battle.
void BattleConsumables::Apply(int slot) {
    const bool tutorial = InTutorial();
    if (race) {
        Race* r = Race::instance.Get();
        if (!r) return;
        switch (slot) {
            case 0:
                Race::energy += 0.5f;
                ConsumablesHappy(true, 1);
                // Only slot 0 restarts the tutorial's stopped time, here and in the battle branch.
                if (tutorial) eng::Time::SetTimeScale(1);
                break;
            case 1:
                // Started on the race object, so the routine belongs to the race and not to this
                // bar.
                r->StartRoutine(r->Coffee());
                ConsumablesHappy(true, 3);
                break;
            case 2:
                r->Lasso();
                ConsumablesHappy(true, 1);
                break;
            case 3:
                r->Banana();
                ConsumablesHappy(true, 1);
                break;
            default:
                r->FrostBite();
                ConsumablesHappy(true, 1);
                break;
        }
        return;
    }
    Battle* b = Battle::instance.Get();
    if (!b) return;
    switch (slot) {
        case 0:
            b->Heal(10);
            if (tutorial) eng::Time::SetTimeScale(1);
            ConsumablesHappy(false, 1);
            break;
        case 1:
            b->StrengthUp(10);
            ConsumablesHappy(false, 1);
            break;
        case 2:
            b->Heal(50);
            ConsumablesHappy(false, 1);
            break;
        case 3:
            b->WeatherButton();
            break;
        default:
            // The tutorial's guide does not let the watch work on her.
            if (!tutorial) b->HypnoWatch();
            break;
    }
}

namespace {
// A race's or a battle's own: an effect still running ends with its scene.
void ResetConsumablesBar() {
    // These are statics and would otherwise carry over into the next scene, where a flag left true
    // would make UseConsumable refuse every item.
    BattleConsumables::usingConsumable = false;
    BattleConsumables::instance = {};
}
}  // namespace
// Registered for both scenes because the one class serves as the bar in each.
ENG_SCENE_STATE_RESET("Race", "Consumables bar", ResetConsumablesBar);
ENG_SCENE_STATE_RESET("Battle", "Consumables bar", ResetConsumablesBar);

// Makes the race flag and UseConsumable reachable by name through the type registry.
ENG_REGISTER(BattleConsumables, void, [](eng::TypeBuilder<BattleConsumables>& t) {
    t.Field("race", &BattleConsumables::race).Method("UseConsumable", &BattleConsumables::UseConsumable);
})
