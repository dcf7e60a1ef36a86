/*
 * Turns the finishing order in Race::finishers into the results screen, the session's outcome and
 * the next scene. Start dresses the backdrop, then walks the finishers once, adding tournament
 * points and settling won or lost before it picks the music. Continue and NextScene read the won
 * flag that this walk leaves behind, together with the arena and tournament statics, so they
 * depend on Start having run. Each podium duck looks up its own finisher by index and removes
 * itself when there is none.
 */
#include "competitions/RaceResults.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "competitions/Arena.h"
#include "competitions/Tournament.h"
#include "competitions/TournamentResults.h"
#include "core/audio/Music.h"
#include "core/input/GamepadSelectionController.h"
#include "core/util/WebPortal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "overworld/OverworldState.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/NPC.h"

// The results' look and the last outcome are the session's, fresh with every game.
ENG_STATE_RESET(session, "Race results", [] {
    RaceResultsState::Reset();
    // These statics outlive the scene. Without the reset, a picture that a race handed over would
    // still count as set in the next game, and Backdrop would keep it.
    RaceResults::backgroundSprite = {};
    RaceResults::middlegroundSprite = {};
    RaceResults::terrainMaterial = {};
});

namespace {
// An absolute height that replaces the one the scene gave the ground, while the cloud value below
// is added to it: from -3.6 a cloud ground ends at -3.3.
constexpr float kCliffTerrainY = -6.55f;
constexpr float kCloudTerrainRise = 0.3f;

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// Tournament points are kept by racer number: 0 for the player, 1 to 4 for the rivals.
int RacerNumber(const Race::Finisher& finisher) {
    return finisher.isPlayer ? 0 : finisher.racerId;
}

// Writes 2 for the raced NPC, where quitting a race writes 1. An id outside the list, such as -1
// for no opponent, is logged and nothing is written.
void MarkBeaten() {
    auto& progress = SaveData::currentSaveProfile.npcProgress;
    if (Race::mainNPCID < 0 || Race::mainNPCID >= static_cast<int>(progress.size())) {
        eng::Log::Warning(eng::LogText("Race results expected the raced NPC's id within 0..",
                                       progress.size() - 1, ", found ", Race::mainNPCID,
                                       "; no progress written"));
        return;
    }
    progress[Race::mainNPCID] = 2;
}
}  // namespace

void RaceResults::Start() {
    Backdrop();
    Places();
}

void RaceResults::Backdrop() {
    GamepadSelectionController::ResetToCentre();
    // Our own area art is picked again for every race; pictures the race handed over are kept.
    if (!backgroundSprite.IsSet() || backgroundSprite.Name().starts_with(kAreaArtFolder))
        UseAreaLook(Race::areaType);
    if (background) background->sprite = eng::Sprites::Load(backgroundSprite.Name());
    if (middleground) middleground->sprite = eng::Sprites::Load(middlegroundSprite.Name());
    if (!terrain) return;
    terrain->SetMaterial(terrainMaterial.look);
    eng::Object& ground = terrain->GetObject();
    eng::Vec3 at = ground.Position();
    // The match is on a part of the name, so a longer name containing the word works too. A name
    // with neither word keeps the scene's height.
    if (Contains(terrainMaterial.name, "Cliff"))
        at.y = kCliffTerrainY;
    else if (Contains(terrainMaterial.name, "Cloud"))
        at.y += kCloudTerrainRise;
    ground.SetPosition(at);
    // The scene turns off building on start for this path, so the ground is built here, once its
    // material and height are final.
    terrain->Build();
}

void RaceResults::Places() {
    bool playerFinished = false;
    for (int i = 0; i < static_cast<int>(Race::finishers.size()); ++i) {
        const Race::Finisher& finisher = Race::finishers[i];
        // First place earns 5 points and fifth earns 1. They are added to running totals, so a
        // second pass over the same race would count it twice.
        if (Tournament::inTournament) {
            const int racer = RacerNumber(finisher);
            if (racer >= 0 && racer < static_cast<int>(Tournament::currentPoints.size()))
                Tournament::currentPoints[racer] += 5 - i;
            else
                eng::Log::Warning(eng::LogText("Tournament points expected a racer number 0..4, found ",
                                               racer, " for ", finisher.name, "; no points given"));
        }
        // Rivals matter only for the points above; the rest of the loop body is the player's own
        // outcome.
        if (!finisher.isPlayer) continue;
        playerFinished = true;
        if (i == 0) {
            WebPortal::HappyTime(0.5f);
            playerWonLastRace = true;
            OverworldState::lossesInARow = 0;
            // Only a win outside both the tournament and the arena marks the NPC and adds the
            // item. The filled prize list is what later makes NextScene choose "Prize" over
            // "Overworld".
            if (!Tournament::inTournament && !Arena::inArena) {
                NPC::Prize prize;
                prize.type = NPC::PrizeType::item;
                prize.itemType = ItemType::QuestItem;
                prize.itemId = kRaceWonItem;
                OverworldState::currentPrizes.push_back(prize);
                MarkBeaten();
            }
        } else {
            playerWonLastRace = false;
            OverworldState::lossesInARow += 1;
        }
        if (results) results->text = PlaceText(i + 1);
        if (i == 0) HideRetryButton();
    }
    // Hidden after a loss as well, because this round's points are already in the totals and a
    // rerun would add more. After a tournament win this is the second call, which changes nothing.
    if (Tournament::inTournament) HideRetryButton();
    if (!playerFinished) {
        playerWonLastRace = false;
        if (results) results->text = "You were disqualified!";
    }
    // The track depends on the flag, so this must stay after both the loop and the disqualified
    // case.
    Music::CrossFade(playerWonLastRace ? "Winner" : "Loser", 1);
}

std::string RaceResults::PlaceText(int place) {
    // Only the suffix is clamped, not the printed number: place 2 takes index 1, "nd", and place 7
    // would read "7" with the last suffix, "th".
    const int index = std::clamp(place, 1, static_cast<int>(kPlaceSuffixes.size())) - 1;
    return "You finished in " + std::to_string(place) + "<size=50>" + kPlaceSuffixes[index] + "</size> place";
}

int RaceResults::GetTournamentPosition() {
    // Sorts a copy, because a position in currentPoints is the racer's number and must not move.
    // With totals 7, 9, 7, 4, 3 the copy becomes 9, 7, 7, 4, 3; the player's 7 is first found at
    // index 1, which gives place 2.
    std::vector<int> points(Tournament::currentPoints.begin(), Tournament::currentPoints.end());
    std::sort(points.begin(), points.end(), std::greater<>());
    const auto found = std::find(points.begin(), points.end(), Tournament::currentPoints[0]);
    return found == points.end() ? 1 : 1 + static_cast<int>(found - points.begin());
}

std::string RaceResults::NextScene() {
    // The order of the tests decides: the arena comes before the tournament, and the champion's
    // race before the round count.
    if (Arena::inArena) return playerWonLastRace ? "Prize" : "Arena";
    if (Tournament::inTournament) {
        if (Tournament::facingChampion) return playerWonLastRace ? "Battle" : "Tournament";
        return Tournament::currentRound == 2 ? "Tournament Results" : "Tournament";
    }
    if (playerWonLastRace) return OverworldState::currentPrizes.empty() ? "Overworld" : "Prize";
    return "Overworld";
}

void RaceResults::Continue() {
    if (Transition::isTransitioning) return;
    if (Arena::inArena)
        Arena::lastAction = playerWonLastRace ? Arena::LastAction::wonRace : Arena::LastAction::lostRace;
    // Repeats the tests by which NextScene picks "Tournament Results", so the place is stored
    // before the scene that needs it is asked for.
    if (Tournament::inTournament && !Tournament::facingChampion && Tournament::currentRound == 2)
        TournamentResults::position = GetTournamentPosition();
    Transition::ToScene(NextScene(), Transition::Type::slider, 4);
}

void RaceResults::Retry() {
    Transition::ToScene("Race", Transition::Type::slider, 4);
}

void RaceResults::HideRetryButton() {
    if (continueText) continueText->text = "CONTINUE";
    if (retryButton) retryButton->SetActive(false);
}

void PodiumVavo::Start() {
    // With three finishers, the duck with id 3 fails the test 3 < 4 and goes, while ids 0 to 2
    // stay.
    if (static_cast<int>(Race::finishers.size()) < id + 1) {
        eng::Destroy(&GetObject());
        return;
    }
    if (!vavo) return;
    const Race::Finisher& finisher = Race::finishers[id];
    vavo->isPlayer = finisher.isPlayer;
    // A rival is dressed from the appearance recorded when it finished; the player's duck
    // refreshes its own graphics instead.
    if (finisher.isPlayer)
        vavo->UpdateGraphics(false);
    else
        vavo->SetAppearance(finisher.appearance);
    if (id == 0) {
        vavo->Happy(999);
        vavo->currentAnimation = VavoGraphics::AnimationName::celebrationHop;
    }
}

ENG_REGISTER(RaceResults, void, [](eng::TypeBuilder<RaceResults>& t) {
    t.Method("Continue", &RaceResults::Continue)
        .Method("Retry", &RaceResults::Retry)
        .Method("HideRetryButton", &RaceResults::HideRetryButton);
})
ENG_REGISTER(PodiumVavo, void, [](eng::TypeBuilder<PodiumVavo>& t) { t.Field("id", &PodiumVavo::id); })
