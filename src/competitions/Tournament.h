#pragma once
// The tournament hub ("Tournament"): the venue's intro, its menu of the race league, the knockout
// bracket and the champion round, the standings between rounds and the champion panel. The statics
// of TournamentState carry a tournament across the race, battle and results scenes.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "competitions/TournamentState.h"
#include "competitions/TournamentVenue.h"
#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class AvatarGenerator;

class Tournament : public eng::Behaviour, public TournamentState {
    ENG_BEHAVIOUR(Tournament)
  public:
    // One entrant of the open standings.
    struct VavoInfo {
        VavoAppearance appearance;
        bool isPlayer = false;
        int points = 0;
        VavoStats stats;
        std::string name;  // a rival's authored name; the player shows the profile's

        VavoInfo() = default;
        // The player as the live profile has it.
        explicit VavoInfo(bool player);
        explicit VavoInfo(const TournamentEntrant& entrant);
    };

    struct Standing {
        AvatarGenerator* avatar = nullptr;
        eng::Text* position = nullptr;
        eng::Text* vavoName = nullptr;
        eng::Text* points = nullptr;
    };

    // Entrants of the open standings: the player first, then the venue's rivals in list order.
    static inline std::vector<VavoInfo> vavoInfos;

    // The venue's saved round flags: 0 race league, 1 bracket, 2 champion. Setting does not save.
    static void SetProgressComplete(int round);
    static bool GetProgress(int round);
    // The venue of `tournamentId` (0, 1, anything else the grand one); null with a log line when
    // its asset is missing.
    static const TournamentVenue* Venue();
    // The league table: by points, highest first, the player ahead of rivals with equal points.
    static std::vector<VavoInfo> LeagueOrder(std::vector<VavoInfo> entrants);
    // "12<size=20>PTS</size>", "1<size=20>PT</size>".
    static std::string PointsText(int points);
    // A rival's display name: the authored one, else one its look and level choose.
    static std::string EntrantName(const VavoInfo& info);

    // The hub's panels and marks, wired by the scene.
    eng::Object* intro = nullptr;
    eng::Object* menu = nullptr;
    eng::Object* championMenu = nullptr;
    eng::Object* standingsPanel = nullptr;
    eng::Object* raceButton = nullptr;  // the menu's three entries
    eng::Object* battleButton = nullptr;
    eng::Object* championButton = nullptr;
    eng::Object* raceTick = nullptr;
    eng::Object* battleTick = nullptr;
    eng::Object* championTick = nullptr;
    eng::Object* championPadlock = nullptr;
    eng::Object* raceLeaderboard = nullptr;
    eng::Object* battleLeaderboard = nullptr;
    eng::Text* introText = nullptr;
    eng::Text* titleText = nullptr;
    eng::Text* championName = nullptr;
    eng::Text* championDescription = nullptr;
    eng::Text* standingsTitle = nullptr;
    std::array<eng::Text*, 3> roundLabels{};
    std::array<eng::Object*, 3> roundButtons{};
    eng::Text* quitLabel = nullptr;
    AvatarGenerator* championPortrait = nullptr;  // the champion, full length
    eng::Color inactiveColour{0.55f, 0.6f, 0.7f, 1};
    // Each panel slides in from the right and out to the left; a step after a slide-out waits for it.
    UIAnimationGroup introAnimation, menuAnimation, standingsAnimation, championAnimation;
    std::array<Standing, 5> standings{};
    // The bracket: a portrait per entrant in its slot, the slot's knocked-out mark, the lines of
    // the three rounds and where winners move.
    std::array<AvatarGenerator*, 8> avatars{};
    std::array<eng::Object*, 8> avatarSlots{};
    std::array<eng::Object*, 8> knockedOut{};
    std::vector<eng::Image*> lowerBrackets, midBrackets, upperBrackets;
    std::array<eng::Vec2, 4> quarterFinalPositions{};
    std::array<eng::Vec2, 2> semiFinalPositions{};

    void Start() override;

    void StartButton();
    void RaceButton();
    void BattleButton();
    void ChampionButton();
    void Quit();
    void StandingsButton(int id);
    void GiveUpButton();
    void ChampionStartButton();
    void BackButton();

    void MainMenu();
    void RaceMenu();
    void BattleMenu();
    void ChampionMenu();
    void GiveUp();
    void SetupStandings();
    void PopulateLeaderboard();
    void PopulateBrackets();

    // True while a panel slides out: the buttons wait for it.
    bool Sliding() const { return sliding_; }

  private:
    void ShowOnly(eng::Object* panel);
    // Slides the group in or out and runs `then` once it is over.
    void Slide(UIAnimationGroup& group, bool in, std::function<void()> then = nullptr);
    void SelectFirstIn(eng::Object* panel);
    void SelectLater(eng::Object* control);
    void Kill(int entrant);
    bool sliding_ = false;
};
