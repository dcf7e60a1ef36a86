/*
 * Runs the tournament screen: the intro, the choice of contest, the race league's table, the
 * battle bracket and the champion's challenge. Most menu buttons slide the current panel out and
 * open the next one from the slide's callback. SetupStandings fills vavoInfos, which
 * StandingsButton then uses to prepare the statics of Race or Battle, set inTournament and change
 * scene. When the tournament scene loads again, Start reads those flags with the last result,
 * moves the round on or ends the run, and clears inTournament. Finished contests are kept in the
 * save profile.
 */
#include "competitions/Tournament.h"

#include <algorithm>

#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "competitions/RaceData.h"
#include "competitions/RaceResults.h"
#include "competitions/TournamentResults.h"
#include "core/audio/Music.h"
#include "core/input/GamepadSelectable.h"
#include "core/input/GamepadSelectionController.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/data/AssetStore.h"
#include "engine/ui/UI.h"
#include "looks/AvatarGenerator.h"
#include "overworld/OverworldVavoState.h"
#include "profile/PauseDestinations.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

// These statics outlive a scene change, so a session reset has to clear them explicitly.
ENG_STATE_RESET(session, "Tournament", [] {
    TournamentState::Reset();
    Tournament::vavoInfos.clear();
    TournamentResults::position = 0;
});

namespace {
// Quitting a boss's battle after its race was won leaves the boss challenged, not beaten, and
// back in the overworld; a tournament round quit is played again.
[[maybe_unused]] const bool kBossRule = PauseDestinations::Add(
    PauseDestinations::rank::bossFight, "Boss fight", [](const std::string&) -> std::optional<std::string> {
        // An empty result means this rule does not apply. The flag is cleared as soon as it is
        // seen, so one quit is handled once.
        if (!OverworldVavoState::halfwayThroughBossFight) return std::nullopt;
        OverworldVavoState::halfwayThroughBossFight = false;
        auto& progress = SaveData::currentSaveProfile.npcProgress;
        // mainNPCID can lie outside the saved list, so it is checked before it is used as an
        // index.
        if (RaceState::mainNPCID >= 0 && RaceState::mainNPCID < static_cast<int>(progress.size()))
            progress[static_cast<size_t>(RaceState::mainNPCID)] = 1;
        else
            eng::Log::Error(eng::LogText("Pause: expected a boss id of 0 to ", progress.size() - 1,
                                         ", found ", RaceState::mainNPCID, "; no progress reset"));
        if (Tournament::inTournament) Tournament::currentRound -= 1;
        return "Overworld";
    });
[[maybe_unused]] const bool kTournamentRule = PauseDestinations::Add(
    PauseDestinations::rank::tournament, "Tournament", [](const std::string&) -> std::optional<std::string> {
        if (!Tournament::inTournament) return std::nullopt;
        // Start adds one to the round on the way back from a league race, so taking one off here
        // cancels out: quitting round 1 stores 0, and Start makes it 1 again.
        Tournament::currentRound -= 1;
        return "Tournament";
    });

// Gives the profile's own list, not a copy, so a flag set through it is part of the next save. A
// list shorter than three is filled up with false, which lets callers index 0 to 2; even a mere
// query can therefore lengthen the saved list.
std::vector<bool>* VenueFlags(int venue) {
    auto& data = SaveData::currentSaveProfile.tournamentData;
    std::vector<bool>* flags = venue == 0 ? &data.eggIsland : venue == 1 ? &data.city : &data.final;
    if (flags->size() < 3) flags->resize(3);
    return flags;
}

void SetShown(eng::Object* o, bool on) {
    if (o) o->SetActive(on);
}

RaceDataNPC RacerOf(const Tournament::VavoInfo& info) {
    RaceDataNPC npc;
    npc.stats = info.stats;
    npc.appearance = info.appearance;
    return npc;
}

// Gives an empty pointer after logging when no course has the id. Callers must test it before they
// change scene.
eng::AssetPtr<RaceData> CourseById(int id) {
    for (const auto& c : eng::GetAssets().LoadAll<RaceData>("Races"))
        if (c->id == id) return c;
    eng::Log::Error(eng::LogText("Tournament: no race course with id ", id, " under Races/"));
    return {};
}

constexpr float kSelectDelay = 0.3f;

void MoveSlot(eng::Object* slot, eng::Vec2 to) {
    if (auto* rect = slot ? slot->Get<eng::RectTransform>() : nullptr) rect->anchoredPosition = to;
}

// A bracket line and its elbow take one colour.
void TintLine(eng::Image* line, eng::Color colour) {
    if (!line) return;
    line->color = colour;
    for (eng::Image* part : line->GetObject().GetAllInChildren<eng::Image>(true)) part->color = colour;
}
}  // namespace

// The player's entry is a snapshot of the save profile, so later profile changes do not reach it.
// Passing false leaves the entry at its defaults.
Tournament::VavoInfo::VavoInfo(bool player) : isPlayer(player) {
    if (!player) return;
    appearance = SaveData::currentSaveProfile.appearance;
    stats = SaveData::currentSaveProfile.stats;
    name = SaveData::currentSaveProfile.name;
}

Tournament::VavoInfo::VavoInfo(const TournamentEntrant& entrant)
    : appearance(entrant.appearance), name(entrant.name) {
    stats.SetLevels(entrant.level);
}

// Here round means the contest, 0 for the race league, 1 for the battle bracket and 2 for the
// champion, unlike currentRound, which counts within a contest. The flag changes in memory only;
// the caller has to save.
void Tournament::SetProgressComplete(int round) {
    if (round < 0 || round > 2) return;
    (*VenueFlags(tournamentId))[static_cast<size_t>(round)] = true;
}

bool Tournament::GetProgress(int round) {
    if (tournamentId < 0 || tournamentId > 2 || round < 0 || round > 2) return false;
    return (*VenueFlags(tournamentId))[static_cast<size_t>(round)];
}

// Ids other than 0 and 1 share venue 2, matching the choice VenueFlags makes. The result is null
// when the asset is missing, so callers check it.
const TournamentVenue* Tournament::Venue() {
    const int wanted = tournamentId == 0 || tournamentId == 1 ? tournamentId : 2;
    for (const auto& v : eng::GetAssets().LoadAll<TournamentVenue>("Tournaments"))
        if (v->id == wanted) return v.get();
    eng::Log::Error(eng::LogText("Tournament: no venue with id ", wanted, " under Tournaments/"));
    return nullptr;
}

// The second sort is stable and so keeps the first one's order among equal points, which puts the
// player ahead in a tie: player 6, A 10, B 6 becomes A, player, B. Swapping the two sorts would
// lose the ranking by points. The list is taken by value, so the caller's entrant order survives.
std::vector<Tournament::VavoInfo> Tournament::LeagueOrder(std::vector<VavoInfo> entrants) {
    std::stable_sort(entrants.begin(), entrants.end(),
                     [](const VavoInfo& a, const VavoInfo& b) { return a.isPlayer && !b.isPlayer; });
    std::stable_sort(entrants.begin(), entrants.end(),
                     [](const VavoInfo& a, const VavoInfo& b) { return a.points > b.points; });
    return entrants;
}

std::string Tournament::PointsText(int points) {
    return std::to_string(points) + "<size=20>PT" + (points == 1 ? "" : "S") + "</size>";
}

// The player's name is read from the profile at each call. A rival without a name gets one derived
// from its appearance and total level.
std::string Tournament::EntrantName(const VavoInfo& info) {
    if (info.isPlayer) return SaveData::currentSaveProfile.name;
    return info.name.empty() ? info.appearance.GetName(info.stats.GetTotalLevel()) : info.name;
}

// Settles the round just played before anything is drawn, since the ticks, the padlock and the
// selected control depend on the result.
void Tournament::Start() {
    Music::CrossFade("Menus", 1);
    const TournamentVenue* venue = Venue();
    auto text = eng::GetAssets().Load<TournamentText>("Tournaments/TournamentText");
    // An index outside the list yields empty text, so a short text asset blanks a label instead of
    // failing.
    const auto line = [](const std::vector<std::string>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : std::string();
    };
    if (venue) {
        if (championPortrait) championPortrait->Generate(venue->champion.appearance, false, true);
        if (titleText) titleText->text = venue->title + " TOURNAMENT";
        if (championName) championName->text = venue->championLabel;
        // The venue chooses the scenery for both kinds of contest here, before a button can start
        // one.
        Battle::arenaType = static_cast<Battle::ArenaType>(venue->battleArena);
        Race::areaType = static_cast<Race::AreaType>(venue->raceArea);
        // The return point goes into the profile, so the overworld position is already set when
        // Quit adjusts it.
        if (venue->hasReturnPoint)
            SaveData::currentSaveProfile.overworldPosition = {venue->returnPoint.x, venue->returnPoint.y, 0};
    }
    if (text) {
        if (championDescription)
            championDescription->text = line(text->championDescriptions, venue ? venue->id : 0);
        if (introText) introText->text = line(text->introductions, venue ? venue->id : 0);
    }

    // The intro is the default; RaceMenu and BattleMenu replace it below when a contest goes on.
    ShowOnly(intro);
    if (inTournament) {
        if (facingChampion) {
            // A champion round that came back here was lost: it must not carry into later rounds.
            facingChampion = false;
            currentRound = 0;
            currentPoints = {};
        } else if (battle) {
            // The bracket is a knockout: a win moves on, and anything else returns to round 0 with
            // the intro showing. A win in round 2 makes the count 3, which completes the contest.
            if (RaceResults::playerWonLastRace) {
                currentRound += 1;
                if (currentRound >= 3) {
                    SetProgressComplete(1);
                    SaveData::Save(false);
                    currentRound = 0;
                } else {
                    BattleMenu();
                }
            } else {
                currentRound = 0;
            }
        } else {
            // The league moves on whatever the player's place was, because points decide it. After
            // the third race the count reaches 3, and the contest is marked complete only if
            // justWonRaceTournament was set.
            currentRound += 1;
            if (currentRound < 3) {
                RaceMenu();
            } else {
                if (justWonRaceTournament) {
                    justWonRaceTournament = false;
                    SetProgressComplete(0);
                    SaveData::Save(false);
                }
                currentRound = 0;
            }
        }
    } else {
        currentPoints = {};
        currentRound = 0;
        // Nothing of an earlier champion attempt survives a fresh visit.
        facingChampion = false;
    }
    // Cleared only after the branches above have read it. Left set, the next plain visit would be
    // taken for a return from a round.
    inTournament = false;

    SetShown(raceTick, GetProgress(0));
    SetShown(battleTick, GetProgress(1));
    SetShown(championTick, GetProgress(2));
    SetShown(championPadlock, !(GetProgress(0) && GetProgress(1)));
    // When a contest went on, the intro is hidden and SetupStandings has already requested a
    // selection, which this must not compete with.
    if (intro && intro->ActiveSelf()) SelectFirstIn(intro);
}

// A null panel among the four is skipped, and a panel that is not one of them hides them all.
void Tournament::ShowOnly(eng::Object* panel) {
    for (eng::Object* p : {intro, menu, championMenu, standingsPanel}) SetShown(p, p == panel);
}

// Takes the first usable control in hierarchy order, passing over those switched off or hidden,
// and selects it after kSelectDelay. If none qualifies, the selection stays as it was.
void Tournament::SelectFirstIn(eng::Object* panel) {
    if (!panel) return;
    for (GamepadSelectable* s : panel->GetAllInChildren<GamepadSelectable>())
        if (s->active && s->GetObject().ActiveInHierarchy()) {
            StartRoutine(GamepadSelectionController::Select(eng::Ref<GamepadSelectable>(s), kSelectDelay));
            return;
        }
}

void Tournament::StartButton() {
    if (sliding_) return;
    Slide(introAnimation, false, [this] { MainMenu(); });
}

void Tournament::MainMenu() {
    ShowOnly(menu);
    Slide(menuAnimation, true);
    // The gamepad lands on the next round still to win.
    if (!GetProgress(0))
        SelectLater(raceButton);
    else if (!GetProgress(1))
        SelectLater(battleButton);
    else
        SelectLater(championButton);
}

// Falls back to the first usable control of the menu when the wanted one is missing or cannot be
// selected.
void Tournament::SelectLater(eng::Object* control) {
    if (auto* s = control ? control->Get<GamepadSelectable>() : nullptr)
        StartRoutine(GamepadSelectionController::Select(eng::Ref<GamepadSelectable>(s), kSelectDelay));
    else
        SelectFirstIn(menu);
}

void Tournament::RaceButton() {
    if (GetProgress(0) || sliding_) return;
    Slide(menuAnimation, false, [this] { RaceMenu(); });
}

void Tournament::BattleButton() {
    if (GetProgress(1) || sliding_) return;
    Slide(menuAnimation, false, [this] { BattleMenu(); });
}

// The champion opens once both other contests are won and closes again after being beaten.
void Tournament::ChampionButton() {
    if (!GetProgress(0) || !GetProgress(1) || GetProgress(2) || sliding_) return;
    Slide(menuAnimation, false, [this] { ChampionMenu(); });
}

void Tournament::RaceMenu() {
    battle = false;
    SetupStandings();
    ShowOnly(standingsPanel);
    Slide(standingsAnimation, true);
}

void Tournament::BattleMenu() {
    battle = true;
    SetupStandings();
    ShowOnly(standingsPanel);
    Slide(standingsAnimation, true);
}

void Tournament::ChampionMenu() {
    ShowOnly(championMenu);
    Slide(championAnimation, true);
    SelectFirstIn(championMenu);
}

void Tournament::GiveUpButton() {
    if (sliding_) return;
    Slide(standingsAnimation, false, [this] { GiveUp(); });
}
void Tournament::BackButton() {
    if (sliding_) return;
    Slide(championAnimation, false, [this] { GiveUp(); });
}

// Only sliding out sets the lock, which makes the menu buttons ignore presses until the panel has
// gone. Sliding in leaves them usable.
void Tournament::Slide(UIAnimationGroup& group, bool in, std::function<void()> then) {
    if (!in) sliding_ = true;
    // The routine lives on this behaviour, so `this` outlives it.
    StartRoutine(group.Animate(
        in,
        [this, in, then = std::move(then)] {
            // The lock is released before the callback runs, so a callback that starts another
            // slide out keeps its own lock.
            if (!in) sliding_ = false;
            if (then) then();
        },
        false));
}

// Drops the rounds and points of the current run; contests already completed stay in the profile.
void Tournament::GiveUp() {
    currentRound = 0;
    currentPoints = {};
    facingChampion = false;
    MainMenu();
}

// The position is shifted half a unit on each accepted press, so the check for a running
// transition also prevents a second shift.
void Tournament::Quit() {
    if (Transition::isTransitioning) return;
    SaveData::currentSaveProfile.overworldPosition.y -= 0.5f;
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

void Tournament::SetupStandings() {
    // The player is entry 0 and the rivals follow in venue order. The points, the bracket flags
    // and the opponent numbers all index this order, so it must not be sorted in place.
    vavoInfos.assign(1, VavoInfo(true));
    const TournamentVenue* venue = Venue();
    if (venue)
        for (const auto& e : battle ? venue->bracketRivals : venue->raceRivals) vavoInfos.emplace_back(e);
    const char* word = battle ? "battle" : "race";
    if (standingsTitle) standingsTitle->text = std::string(word) + " tournament";
    for (int k = 0; k < 3; ++k) {
        if (eng::Text* label = roundLabels[static_cast<size_t>(k)]) {
            label->text = std::string(word) + " " + std::to_string(k + 1);
            label->color = k == currentRound ? eng::Color::White() : inactiveColour;
        }
        if (eng::Object* button = roundButtons[static_cast<size_t>(k)]) {
            // Rounds count from 0 while labels start at 1, so currentRound 1 lights up "race 2".
            // The other two buttons are disabled for both mouse and gamepad.
            const bool on = k == currentRound;
            if (auto* b = button->Get<eng::Selectable>()) b->SetInteractable(on);
            if (auto* s = button->Get<GamepadSelectable>()) s->active = on;
            if (on)
                if (auto* s = button->Get<GamepadSelectable>())
                    StartRoutine(
                        GamepadSelectionController::Select(eng::Ref<GamepadSelectable>(s), kSelectDelay));
        }
    }
    if (quitLabel) quitLabel->text = battle ? "GIVE UP" : "QUIT";
    SetShown(battleLeaderboard, battle);
    SetShown(raceLeaderboard, !battle);
    if (battle)
        PopulateBrackets();
    else
        PopulateLeaderboard();
}

void Tournament::PopulateLeaderboard() {
    // Points are stored by entrant, so they must be copied in before sorting; afterwards they
    // would land on the wrong names.
    for (size_t i = 0; i < vavoInfos.size() && i < currentPoints.size(); ++i)
        vavoInfos[i].points = currentPoints[i];
    const std::vector<VavoInfo> order = LeagueOrder(vavoInfos);
    for (size_t row = 0; row < standings.size() && row < order.size(); ++row) {
        const VavoInfo& info = order[row];
        Standing& s = standings[row];
        const eng::Color colour = info.isPlayer ? eng::Color::White() : inactiveColour;
        if (s.vavoName) {
            s.vavoName->text = EntrantName(info);
            s.vavoName->color = colour;
        }
        if (s.points) {
            s.points->text = PointsText(info.points);
            s.points->color = colour;
        }
        if (s.position) s.position->color = colour;
        if (s.avatar) s.avatar->Generate(info.appearance, false, false);
    }
}

void Tournament::Kill(int entrant) {
    // A negative number becomes a huge one in this cast, so the single check below rejects both
    // ends of the range.
    const auto j = static_cast<size_t>(entrant);
    if (j >= avatars.size()) return;
    if (eng::Object* slot = avatarSlots[j])
        if (auto* image = slot->GetInChildren<eng::RawImage>()) image->color.a = 0.5f;
    SetShown(knockedOut[j], true);
}

void Tournament::PopulateBrackets() {
    for (size_t j = 0; j < avatars.size() && j < vavoInfos.size(); ++j)
        if (avatars[j]) avatars[j]->Generate(vavoInfos[j].appearance, false, false);
    // Before the first battle is won there are no results to draw. From then on round 1 reads
    // entry 0 of the bracket states, round 2 entry 1.
    if (currentRound <= 0) return;
    const TournamentVenue* venue = Venue();
    const auto round = static_cast<size_t>(currentRound - 1);
    if (!venue || round >= venue->bracketStates.size()) {
        eng::Log::Warning(
            eng::LogText("Tournament: no bracket state for round ", currentRound, "; bracket left open"));
        return;
    }
    const TournamentBracketState& state = venue->bracketStates[round];
    const auto colour = [this](std::vector<eng::Image*>& lines, const std::vector<bool>& flags) {
        // A line without a matching flag counts as not won and gets the inactive colour.
        for (size_t k = 0; k < lines.size(); ++k)
            TintLine(lines[k], k < flags.size() && flags[k] ? eng::Color::White() : inactiveColour);
    };
    colour(lowerBrackets, state.lower);
    colour(midBrackets, state.mid);
    colour(upperBrackets, state.upper);

    std::vector<int> winners;
    for (size_t j = 0; j < avatarSlots.size(); ++j) {
        if (j < state.lower.size() && state.lower[j]) {
            // Neighbours share a match, so entrants 4 and 5 both map to place 2, whichever of them
            // won.
            MoveSlot(avatarSlots[j], quarterFinalPositions[j / 2]);
            winners.push_back(static_cast<int>(j));
        } else {
            Kill(static_cast<int>(j));
        }
    }
    if (currentRound < 2) return;
    for (size_t k = 0; k < winners.size(); ++k) {
        const auto j = static_cast<size_t>(winners[k]);
        // The mid flags count winners, not entrants. With winners 0, 3, 4 and 6, k = 2 means
        // entrant 4, and if its flag is set it moves to semi-final place 1.
        if (k < state.mid.size() && state.mid[k]) {
            MoveSlot(avatarSlots[j], semiFinalPositions[k / 2]);
        } else {
            Kill(winners[k]);
        }
    }
}

void Tournament::StandingsButton(int id) {
    // Only the current round's button acts, and a second press during the scene change is ignored.
    if (id != currentRound || Transition::isTransitioning) return;
    const TournamentVenue* venue = Venue();
    if (!venue) return;
    if (battle) {
        const auto round = static_cast<size_t>(currentRound);
        const int index = round < venue->opponentsPerRound.size() ? venue->opponentsPerRound[round] : -1;
        // Index 0 is the player, who cannot be the opponent, so valid numbers start at 1. A round
        // with no entry gives -1 and ends here too.
        if (index <= 0 || index >= static_cast<int>(vavoInfos.size())) {
            eng::Log::Error(eng::LogText("Tournament: round ", currentRound, " names opponent ", index,
                                         ", outside the bracket of ", vavoInfos.size()));
            return;
        }
        const VavoInfo& opponent = vavoInfos[static_cast<size_t>(index)];
        Battle::enemyNPCID = -1;
        Battle::enemyAppearence = opponent.appearance;
        Battle::enemyStats = opponent.stats;
        if (facingChampion)
            for (Skills::Skill s : Skills::kAll)
                Battle::enemyStats.SetXP(s, Battle::enemyStats.GetXP(s) + 200);
        Battle::enemyName = EntrantName(opponent);
        inTournament = true;
        Transition::ToScene("Battle", Transition::Type::slider, 4);
    } else {
        const auto round = static_cast<size_t>(currentRound);
        if (round >= venue->leagueCourses.size()) return;
        Race::raceToLoad = CourseById(venue->leagueCourses[round]);
        // inTournament is set only once the course is known. Setting it earlier would let a failed
        // start count as a played round on the next Start.
        if (!Race::raceToLoad) return;
        raceNPCs.clear();
        for (const VavoInfo& info : vavoInfos)
            if (!info.isPlayer) raceNPCs.push_back(RacerOf(info));
        inTournament = true;
        Transition::ToScene("Race", Transition::Type::slider, 4);
    }
}

// One press prepares both the race and the battle against the champion, though only the race scene
// is loaded here. Venue and course are checked before the battle data and flags change.
void Tournament::ChampionStartButton() {
    if (Transition::isTransitioning) return;
    const TournamentVenue* venue = Venue();
    if (!venue) return;
    const VavoInfo champion(venue->champion);
    Race::raceToLoad = CourseById(venue->championCourse);
    if (!Race::raceToLoad) return;
    Battle::enemyNPCID = -1;
    Battle::enemyAppearence = champion.appearance;
    Battle::enemyStats = champion.stats;
    Battle::enemyName = venue->championBattleName;
    raceNPCs = {RacerOf(champion)};
    currentRound = 0;
    inTournament = true;
    // Tells Start that this was no league race, so coming back resets the run instead of adding a
    // round.
    facingChampion = true;
    Transition::ToScene("Race", Transition::Type::slider, 4);
}

// Makes the button handlers reachable by name. The strings are separate from the C++ names, so
// renaming a method leaves its lookup name unchanged.
ENG_REGISTER(Tournament, void, [](eng::TypeBuilder<Tournament>& t) {
    t.Method("StartButton", &Tournament::StartButton)
        .Method("RaceButton", &Tournament::RaceButton)
        .Method("BattleButton", &Tournament::BattleButton)
        .Method("ChampionButton", &Tournament::ChampionButton)
        .Method("Quit", &Tournament::Quit)
        .Method("StandingsButton", &Tournament::StandingsButton)
        .Method("GiveUpButton", &Tournament::GiveUpButton)
        .Method("ChampionStartButton", &Tournament::ChampionStartButton)
        .Method("BackButton", &Tournament::BackButton);
})
