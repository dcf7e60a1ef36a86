#pragma once
// The "Race Results" scene: the player's place on a backdrop in the race area's style, the first
// finishers on a podium, tournament points, the outcome written back (the NPC beaten, the losing
// streak, the won flag, a quest-item prize), the winner's or loser's music, and the way on.
#include <array>
#include <string>

#include "competitions/Race.h"
#include "competitions/RaceResultsState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/physics/PathTerrain.h"

namespace eng {
class SpriteRenderer;
class Text;
}  // namespace eng
class VavoGraphics;

class RaceResults : public eng::Behaviour, public RaceResultsState {
    ENG_BEHAVIOUR(RaceResults)
  public:
    // The ground the results stand on; the name decides how the terrain sits ("Cliff", "Cloud").
    struct TerrainLook {
        std::string name;
        eng::TerrainMaterial look;
    };

    // The race area's pictures and ground. The race may set them; otherwise the results take their
    // own look of `Race::areaType`.
    static inline eng::SpriteRef backgroundSprite;
    static inline eng::SpriteRef middlegroundSprite;
    static inline TerrainLook terrainMaterial;

    static constexpr std::array<const char*, 5> kPlaceSuffixes{"st", "nd", "rd", "th", "th"};
    // Where the results' own backdrops for each race area live.
    static constexpr const char* kAreaArtFolder = "Competitions/Results/";
    // The quest item every won NPC race adds to the prizes.
    static constexpr int kRaceWonItem = 21;

    eng::SpriteRenderer* background = nullptr;
    eng::SpriteRenderer* middleground = nullptr;
    eng::TerrainPath* terrain = nullptr;
    eng::Text* results = nullptr;
    eng::Text* continueText = nullptr;
    eng::Object* retryButton = nullptr;

    void Start() override;
    void Continue();
    void Retry();
    void HideRetryButton();

    // The player's league place: 1 + the index of the first total equal to the player's, highest
    // first, so a tie goes the player's way.
    static int GetTournamentPosition();
    // "You finished in 2<size=50>nd</size> place".
    static std::string PlaceText(int place);
    // Where continue leads from the outcome in the statics.
    static std::string NextScene();
    // The backdrop and ground of an area, written into the statics above.
    static void UseAreaLook(Race::AreaType area);

  private:
    void Backdrop();
    void Places();
};

// A duck on the podium, showing the finisher at place `id` (0 the winner); it removes itself when
// fewer ducks finished.
class PodiumVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(PodiumVavo)
  public:
    int id = 0;
    VavoGraphics* vavo = nullptr;

    void Start() override;
};
