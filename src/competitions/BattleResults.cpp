// How a battle ends: the winner's hop, the next scene by the kind of battle, what the profile and the
// overworld learn of it, and the grand final's two extra battles.
#include "competitions/Arena.h"
#include "competitions/Battle.h"
#include "competitions/BattleConsumables.h"
#include "competitions/BattleDialogueBox.h"
#include "competitions/RaceResults.h"
#include "competitions/Tournament.h"
#include "competitions/TournamentResults.h"
#include "core/audio/Music.h"
#include "core/audio/SFX.h"
#include "core/input/GamepadSelectionController.h"
#include "core/util/WebPortal.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "looks/VavoGraphics.h"
#include "overworld/OverworldState.h"
#include "overworld/OverworldVavoState.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/NPC.h"

namespace {
// The graphics hold their own record of the animation, so it is set along with the animator's
// clip.
void Celebrate(Battle::Vavo& v) {
    if (v.animator) v.animator->CrossFade("CelebrationHop", 0.1f);
    if (v.vavoGraphics) {
        v.vavoGraphics->currentAnimation = VavoGraphics::AnimationName::celebrationHop;
        v.vavoGraphics->Happy(99);
    }
}

// Arena and tournament battles leave the opponent's story progress alone and give no quest item.
bool OwnsProgress() {
    return !::Arena::inArena && !Tournament::inTournament;
}

// An id outside the list, such as -1, is ignored.
void WriteProgress(int value) {
    auto& progress = SaveData::currentSaveProfile.npcProgress;
    if (Battle::enemyNPCID >= 0 && Battle::enemyNPCID < static_cast<int>(progress.size()))
        progress[static_cast<size_t>(Battle::enemyNPCID)] = value;
}
}  // namespace

void Battle::Win() {
    Celebrate(player);
    WebPortal::HappyTime(0.5f);
    if (ko) ko->SetActive(true);

    if (Tournament::inTournament) {
        // Beating the champion or winning round 2 ends the tournament in first place; any other
        // win leads back to the bracket.
        const bool final = Tournament::facingChampion || Tournament::currentRound == 2;
        if (final) TournamentResults::position = 1;
        nextScene = final ? "Tournament Results" : "Tournament";
    } else {
        nextScene = tutorial ? "Overworld" : "Prize";
    }
    // Tested after the tournament and overworld cases so that it overrides the scene they chose.
    if (::Arena::inArena) {
        ::Arena::lastAction = ::Arena::LastAction::wonBattle;
        nextScene = "Prize";
    }

    // Beating the mother doesn't lead to `nextScene`: the sequence brings in the rival and loads
    // another battle. Update tests `beatenMother` before starting the final cutscene, so setting
    // it keeps her from stepping in again.
    if (inMotherFight) {
        StartRoutine(ZoduvSequence());
        beatenMother = true;
    } else {
        StartRoutine(Transition::ToScene(nextScene, 2));
    }

    if (!::Arena::inArena) {
        OverworldState::justWon = true;
        RaceResults::playerWonLastRace = true;
        OverworldState::lossesInARow = 0;
    }
    if (OwnsProgress()) {
        NPC::Prize prize;
        prize.type = NPC::PrizeType::item;
        prize.itemType = ItemType::QuestItem;
        // The boss fight flag picks the item, so it has to be read here before it is cleared
        // below.
        prize.itemId = OverworldVavoState::halfwayThroughBossFight ? 28 : 22;
        OverworldState::currentPrizes.push_back(prize);
        WriteProgress(2);
        OverworldVavoState::halfwayThroughBossFight = false;
    }
}

void Battle::Loss() {
    Celebrate(enemy);
    if (ko) ko->SetActive(true);

    if (Tournament::inTournament) {
        // A loss in the first round gives place 5, in round 1 place 3, and in round 2 or against
        // the champion place 2.
        int position = 5;
        if (Tournament::facingChampion || Tournament::currentRound == 2)
            position = 2;
        else if (Tournament::currentRound == 1)
            position = 3;
        TournamentResults::position = position;
        nextScene = "Tournament Results";
    } else {
        nextScene = "Overworld";
    }
    if (::Arena::inArena) {
        ::Arena::lastAction = ::Arena::LastAction::lostBattle;
        nextScene = "Arena";
    }
    StartRoutine(Transition::ToScene(nextScene, 2));

    OverworldState::justWon = false;
    ++OverworldState::lossesInARow;
    RaceResults::playerWonLastRace = false;
    if (OwnsProgress()) {
        // A loss is stored as 1 and a win as 2.
        WriteProgress(1);
        OverworldVavoState::halfwayThroughBossFight = false;
    }
}

// Shows the lessons one at a time, each once its condition holds and no box is open. The
// conditions are thresholds, not moments, so a lesson that falls due while another is being read
// follows when that box closes.
void Battle::TutorialSteps() {
    if (!lessons.BoxOpen()) {
        const int step = lessons.Step();
        bool show = (step == 0 && SceneTime() > 6) || (step == 1 && SceneTime() > 8) ||
                    (step == 2 && player.special > 0.99999f);
        if (step == 3 && player.hp <= 9) {
            show = true;
            giveAppleWhenTimeRestarts = true;
            HideAllDamageIndicators();
        }
        if (show) lessons.ShowNext();
    }
    // The gift waits for a frame in which time runs, and clearing the flag first keeps it to a
    // single crust.
    if (giveAppleWhenTimeRestarts && eng::Time::timeScale() > 0.5f) {
        giveAppleWhenTimeRestarts = false;
        // The bread crust lands in the bar's first slot, and time waits until it is eaten.
        Items::AddToInventory<Consumable>(6);
        if (consumablesUI) {
            // The bar is switched on before its first slot is made ready, since the crust has to
            // be usable while time stands still.
            consumablesUI->SetActive(true);
            if (auto* slots = consumablesUI->Get<BattleConsumables>()) slots->MakeReady(0);
        }
        eng::Time::SetTimeScale(0);
        GamepadSelectionController::ResetToCentre();
    }
}

void Battle::ShowMotherDialogue() {
    SFX::Play("Mother 1");
    if (BattleDialogueBox* box = BattleDialogueBox::instance.Get()) {
        box->avatar = motherAppearance;
        box->Show("MOTHER", motherDialogue);
    }
    // With no dialogue box in the scene the watcher finishes its wait at once, so the fight still
    // follows.
    StartRoutine(WatchForDialogueEnd(true));
    Music::CrossFade("Battle " + std::to_string(random.RangeInclusive(1, 2)), 1);
}

eng::Routine Battle::WatchForDialogueEnd(bool mother) {
    // Polled until the box is closed; a missing box counts as closed, so the sequence can't hang
    // on it.
    eng::WaitUntil closed{[] {
        BattleDialogueBox* box = BattleDialogueBox::instance.Get();
        return !box || !box->Open();
    }};
    co_await closed;
    if (mother) {
        // The next opponent goes into the battle's shared fields before the scene is loaded,
        // because the new scene reads them as it starts. `inMotherFight` then decides whether a
        // win leads on to the rival or to the normal ending.
        enemyAppearence = motherAppearance;
        enemyStats = motherStats;
        enemyName = "MOTHER";
        inMotherFight = true;
    } else {
        enemyAppearence = zoduvAppearance;
        enemyStats = zoduvStats;
        enemyName = "ZODUV";
        inMotherFight = false;
    }
    Transition::ToScene("Battle", Transition::Type::slider, 4);
}

eng::Routine Battle::ZoduvSequence() {
    // Leaves the KO sign and the hop on show for two seconds before the rival speaks.
    co_await eng::WaitSeconds{2};
    if (ko) ko->SetActive(false);
    if (BattleDialogueBox* box = BattleDialogueBox::instance.Get()) {
        box->avatar = zoduvAppearance;
        box->Show("ZODUV", zoduvDialogue);
    }
    SFX::Play("Zoduv 1");
    // Awaited rather than started separately, so this routine lasts until the change of scene has
    // been requested.
    co_await WatchForDialogueEnd(false);
}
