#pragma once
// "Tournament Results": the player's final place in a finished league, bracket or champion round.
// The title and the duck glide in, a drum roll plays under spotlights, a white flash, then the
// winner's confetti or the loser's tears; the continue button closes the tournament.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

namespace eng {
class Camera;
class Image;
class SpriteRenderer;
class Text;
}  // namespace eng
class VavoGraphics;

class TournamentResults : public eng::Behaviour {
    ENG_BEHAVIOUR(TournamentResults)
  public:
    // The player's final place (1 = won), written by the race results and the battle.
    static inline int position = 0;

    struct BGColour {
        float hue = 0, saturation = 0, value = 0;
    };

    eng::Object* title = nullptr;
    eng::Object* vavo = nullptr;
    eng::Vec3 titleStartPosition, titleEndPosition, vavoStartPosition, vavoEndPosition;
    eng::Object* confetti = nullptr;
    eng::Object* tears = nullptr;
    eng::Object* firstPlace = nullptr;
    eng::Object* notFirstPlace = nullptr;
    eng::Text* notFirstPlaceText = nullptr;
    eng::Object* continueButton = nullptr;
    eng::Camera* background = nullptr;  // its clear colour is the backdrop
    std::vector<eng::SpriteRenderer*> spotlights;
    eng::Image* whiteFlash = nullptr;
    BGColour preDrumRoll{0.62f, 0.55f, 0.35f}, drumRoll{0.7f, 0.6f, 0.15f}, won{0.12f, 0.75f, 0.95f},
        lost{0.6f, 0.35f, 0.45f};
    VavoGraphics* vavoGraphics = nullptr;
    BGColour current;  // what the background shows now
    bool revealed = false;

    void Start() override;
    // Once revealed, the action key or button continues too.
    void Update() override;
    eng::Routine RunAnimation();
    eng::Routine FadeSpotlights(bool fadeIn, float time);
    eng::Routine WhiteFlash(float time);
    eng::Routine CrossFadeBG(BGColour newColour, float time);
    static std::string PlaceString(int place);
    // Closes the tournament and returns the scene it goes to (also started).
    std::string Continue();
    // What Continue does to the statics, and where it leads, without changing scene.
    static std::string CloseTournament();

  private:
    void ApplyBG(BGColour c);
};
