// "Tournament Standings Visit", "Tournament Bracket Visit", "Tournament Champion Visit" and
// "Tournament Results Visit": the hub half-way through the Egg Island league and bracket, the City
// champion's panel, and the results after a lost final, to look at them without playing.
#include "VisitScene.h"
#include "competitions/RaceResults.h"
#include "competitions/Tournament.h"
#include "competitions/TournamentResults.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "profile/SaveData.h"

// Opens the champion's panel once the hub has started.
class OpenChampionPanel : public eng::Behaviour {
    ENG_BEHAVIOUR(OpenChampionPanel)
  public:
    void Update() override {
        if (opened) return;
        opened = true;
        if (auto* hub = GetObject().Get<Tournament>()) hub->ChampionMenu();
    }

  private:
    bool opened = false;
};
ENG_REGISTER(OpenChampionPanel, void, [](eng::TypeBuilder<OpenChampionPanel>&) {})

namespace tournament_visit {
void TournamentVisitPlayer() {
    SaveData::SaveProfile& p = SaveData::currentSaveProfile;
    p.name = "Puddles";
    p.appearance.bodyColourID = 25;
    p.appearance.hatID = 7;
}

void BuildTournamentStandingsVisit(eng::Engine& e) {
    TournamentVisitPlayer();
    Tournament::tournamentId = 0;
    Tournament::inTournament = true;
    Tournament::battle = false;
    Tournament::currentRound = 0;
    Tournament::currentPoints = {5, 3, 4, 1, 2};
    visits::BuildRegisteredScene(e, "Tournament");
}

void BuildTournamentBracketVisit(eng::Engine& e) {
    TournamentVisitPlayer();
    Tournament::tournamentId = 0;
    Tournament::inTournament = true;
    Tournament::battle = true;
    Tournament::currentRound = 1;
    RaceResults::playerWonLastRace = true;
    visits::BuildRegisteredScene(e, "Tournament");
}

void BuildTournamentChampionVisit(eng::Engine& e) {
    TournamentVisitPlayer();
    Tournament::tournamentId = 1;
    SaveData::currentSaveProfile.tournamentData.city = {true, true, false};
    visits::BuildRegisteredScene(e, "Tournament");
    if (auto* hub = e.FindFirst<Tournament>()) hub->GetObject().AddBehaviour<OpenChampionPanel>();
}

void BuildTournamentResultsVisit(eng::Engine& e) {
    TournamentVisitPlayer();
    Tournament::battle = true;
    TournamentResults::position = 2;
    visits::BuildRegisteredScene(e, "Tournament Results");
}
}  // namespace tournament_visit

ENG_SCENE("Tournament Standings Visit", -1, tournament_visit::BuildTournamentStandingsVisit)
ENG_SCENE("Tournament Bracket Visit", -1, tournament_visit::BuildTournamentBracketVisit)
ENG_SCENE("Tournament Champion Visit", -1, tournament_visit::BuildTournamentChampionVisit)
ENG_SCENE("Tournament Results Visit", -1, tournament_visit::BuildTournamentResultsVisit)
