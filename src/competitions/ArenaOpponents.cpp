// The opponent choice: three stored ducks near the arena duck's level, each with its difficulty,
// points and ticket prize; a pick hands the duck to the race or the battle through the venue choice.
#include "competitions/Arena.h"
#include "competitions/ArenaReplies.h"
#include "competitions/Badge.h"
#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "looks/AvatarGenerator.h"
#include "overworld/OverworldState.h"
#include "profile/SaveData.h"

namespace {
void Show(eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.Get()) o->SetActive(on);
}
}  // namespace

// Every card is marked unfilled and shows its loading state, so ChooseOpponent ignores picks until
// ShowEnemyDucks has set the card up.
void Arena::ChooseOpponents() {
    SwitchMenu(opponentChoosing.Get());
    GetEnemyDucks([this](const std::string& reply) { ShowEnemyDucks(reply); });
    winStreak.Init();
    for (OpponentChoice& choice : opponentChoices) {
        choice.filled = false;
        Show(choice.loading, true);
        Show(choice.main, false);
        Show(choice.empty, false);
    }
}

// Each record belongs to the card at the same index; an unreadable one empties its own card
// without moving the others.
void Arena::ShowEnemyDucks(const std::string& reply) {
    auto ducks = ArenaReplies::ParseOpponents(reply, Badge::ShortNames());
    for (size_t k = 0; k < opponentChoices.size() && k < ducks.size(); ++k) {
        OpponentChoice& choice = opponentChoices[k];
        if (ducks[k]) {
            SetupOpponentChoice(choice, *ducks[k]);
            continue;
        }
        // Fewer ducks than cards: the card says so and cannot be picked.
        choice.filled = false;
        Show(choice.loading, false);
        Show(choice.main, false);
        Show(choice.empty, true);
    }
}

// Serves both the three choice cards and the leaderboard's card. The texts and portrait are
// optional, but the duck, points and prize are stored regardless, because ChallengeOpponent works
// from them.
void Arena::SetupOpponentChoice(OpponentChoice& choice, const VavoInfo& duck) {
    const int level = duck.stats.GetTotalLevel();
    ShowName(choice.name.Get(), duck);
    if (eng::Text* t = choice.level.Get()) t->text = "LEVEL " + std::to_string(level);
    Show(choice.loading, false);
    Show(choice.empty, false);
    Show(choice.main, true);
    if (AvatarGenerator* a = choice.avatarGenerator.Get()) a->Generate(duck.appearance, false, false);
    choice.vavoInfo = duck;

    const SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    ArenaReplies::Offer offer =
        ArenaReplies::OfferFor(level, profile.avatarStats.GetTotalLevel(), profile.arenaWinStreakBonus);
    if (eng::Text* t = choice.difficulty.Get()) t->text = offer.difficulty;
    if (eng::Text* t = choice.prizeText.Get()) t->text = std::to_string(offer.tickets);
    choice.points = offer.points;
    // Reset first, so no other prize field keeps a value from the duck shown before.
    choice.prize = NPCPrize{};
    choice.prize.type = NPCPrize::Type::arcadeTicket;
    choice.prize.amount = offer.tickets;
    // Set last, once the offer is complete; both choosing methods require it before they start a
    // challenge.
    choice.filled = true;
}

void Arena::ChooseOpponent(int id) {
    if (id < 0 || id >= static_cast<int>(opponentChoices.size())) return;
    OpponentChoice& choice = opponentChoices[static_cast<size_t>(id)];
    if (!choice.filled) return;
    ChallengeOpponent(choice);
}

// Hands the choice over through static fields of the race, the battle and the overworld, all
// written before the venue menu opens. The prize list is replaced, not extended, while each
// challenge adds the duck's id to recentEncounters, even if it is there already.
void Arena::ChallengeOpponent(OpponentChoice& choice) {
    currentPointsPrize = choice.points;
    if (!recentEncounters) recentEncounters.emplace();
    recentEncounters->push_back(choice.vavoInfo.id);
    OverworldState::currentPrizes = {choice.prize};
    if (racing) {
        Race::mainNPCAppearance = choice.vavoInfo.appearance;
        Race::mainNPCStats = choice.vavoInfo.stats;
        SwitchMenu(raceArenaChoosing.Get());
        ShowRaces();
        return;
    }
    // Weapon 0 means none, which is also what ReadAppearance makes of an unknown id. For a battle
    // the duck gets a random one from 1 to 25, stored in the choice, so picking that card again
    // keeps it.
    if (choice.vavoInfo.appearance.weaponID == 0)
        choice.vavoInfo.appearance.weaponID = eng::GlobalRandom().RangeInclusive(1, 25);
    Battle::enemyAppearence = choice.vavoInfo.appearance;
    Battle::enemyStats = choice.vavoInfo.stats;
    Battle::enemyName = choice.vavoInfo.name;
    SwitchMenu(battleArenaChoosing.Get());
    ShowBattleArenas();
}

void Arena::WinStreak::Init() const {
    const float bonus = SaveData::currentSaveProfile.arenaWinStreakBonus;
    if (eng::Text* t = value.Get()) t->text = ArenaReplies::StreakText(bonus);
    eng::Object* badge = gameObject.Get();
    if (!badge) return;
    // An empty colour list has to be skipped: StreakColour would answer 0, and there is no element
    // 0 to read.
    if (auto* image = badge->Get<eng::Image>(); image && !colors.empty())
        image->color =
            colors[static_cast<size_t>(ArenaReplies::StreakColour(bonus, static_cast<int>(colors.size())))];
    // A bonus of exactly 1 changes no points, so the badge shows only above it.
    badge->SetActive(bonus > 1);
}
