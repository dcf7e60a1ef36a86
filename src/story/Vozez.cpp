/*
 * Starts the guide's race or battle by copying her id, looks and stats into the static state of
 * that contest and then changing scene. Both methods take these from her drawn child duck and do
 * nothing further if it is missing.
 */
#include "story/Vozez.h"

#include "competitions/BattleState.h"
#include "competitions/RaceState.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "looks/VavoGraphics.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

namespace {
constexpr int kTwigSword = 1;
}

VavoGraphics* Vozez::Graphics() {
    VavoGraphics* graphics = GetObject().GetInChildren<VavoGraphics>(true);
    if (!graphics) eng::Log::Error("Vozez: expected the guide's drawn duck among her children, found none");
    return graphics;
}

void Vozez::TutorialRace() {
    VavoGraphics* graphics = Graphics();
    if (!graphics) return;
    RaceState::mainNPCID = kNpcId;
    RaceState::mainNPCAppearance = graphics->appearance;
    RaceState::mainNPCStats = graphics->stats;
    Transition::ToScene("Race", Transition::Type::slider, 4);
}

void Vozez::TutorialBattle() {
    VavoGraphics* graphics = Graphics();
    if (!graphics) return;
    // Given only after the drawn duck is found, so a failed start leaves the inventory and profile
    // untouched.
    Items::AddToInventory<Weapon>(kTwigSword);
    SaveData::currentSaveProfile.appearance.weaponID = kTwigSword;
    BattleState::enemyNPCID = kNpcId;
    // Set before her looks are handed over, so the opponent carries the sword too.
    graphics->appearance.weaponID = kTwigSword;
    BattleState::enemyAppearence = graphics->appearance;
    BattleState::enemyStats = graphics->stats;
    BattleState::enemyName = "VOZEZ";
    Transition::ToScene("Battle", Transition::Type::slider, 4);
}

ENG_REGISTER(Vozez, void, [](eng::TypeBuilder<Vozez>& t) {
    t.Method("TutorialRace", &Vozez::TutorialRace).Method("TutorialBattle", &Vozez::TutorialBattle);
})
