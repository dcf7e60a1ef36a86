#pragma once
// What the find-the-duck scene's builders share: the art folder, layers and drawing orders, the rows
// of the stands, and the poster's pin to the view.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"
#include "trainings/special/SpecialPro.h"

namespace special_pro {
inline constexpr const char* kArt = "Trainings/Special/";
inline constexpr int kCrowdLayer = 12;      // crowd ducks: hovered by the glass, never colliding
inline constexpr int kPosterLayer = 13;     // the poster: out of the close-up camera's picture
inline constexpr int kGlassLayer = 14;      // the glass and the photo: out of it too
inline constexpr int kCrowdOrder = 100;     // the crowd ducks from here up, the stands just below
inline constexpr int kFrontOrder = 5000;    // over every crowd duck
inline constexpr float kSoleDepth = 1.45f;  // from a standing duck's origin to its soles at scale 0.7
inline constexpr int kLensPixels = 256;
inline constexpr float kLensRadius = 1.25f;

// The y of stand row `row` (0 at the front).
float RowY(int row);
// The twelve point sets of the searches for a view of the given aspect.
std::vector<SpecialVavoSpawn::Position> AuthorPositions(float aspect);
// The countdown, the speed praise, the intro card, the flash and the covers on the training canvas.
FindMeVavoUI* BuildSpecialProHud(eng::Engine& engine, eng::Object* canvas, SpecialVavoSpawn& spawn);
}  // namespace special_pro

// Keeps a child of the main camera in one corner of the view at the same share of the screen, as
// the view zooms out for bigger crowds.
class PinToView : public eng::Behaviour {
    ENG_BEHAVIOUR(PinToView)
  public:
    eng::Vec2 corner{-1, 1};
    eng::Vec2 inset{1.95f, 3.85f};  // from the corner to the centre, at the usual size
    float baseSize = 5.4f;

    void LateUpdate() override;
};
