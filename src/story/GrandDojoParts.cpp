// Grand Dojo Heights on the overworld: the rock field and the zen garden of assets/Puzzles with their
// keepers, and the final steps between the corridor from the rock field and the east court below.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorPlan.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/props/PuzzleLayout.h"
#include "overworld/props/Steps.h"
#include "story/PuzzlePlacement.h"

namespace grand_dojo_parts {
namespace {

constexpr int kZone = 31;
constexpr eng::Vec2 kStepsTop{20, 158};
// Pushed over, the flight lies across the cells down to the court; until then a stone bars its foot.
constexpr eng::Vec2 kStepsLying{20, 156}, kStepsFoot{20, 154.5f};

void PlaceFinalSteps(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Final Steps");
    o->SetPosition(eng::Vec3(kStepsTop, 0));
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load("Overworld/Steps");
    o->AddBehaviour<DepthByRow>();
    eng::Object* foot = e.CreateObject("Foot", o);
    foot->SetPosition(eng::Vec3(kStepsFoot, 0));
    auto* box = foot->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({0.9f, 0.4f});
    auto* steps = o->AddBehaviour<Steps>();
    steps->topPosition = kStepsTop;
    steps->bottomPosition = eng::Vec3(kStepsLying, 0);
    steps->bottomCollider = box;
    steps->finalArea = true;
}

void BuildGrandDojo(eng::Engine& e) {
    if (!doors::IsBuiltZone(kZone)) return;
    for (const char* path : {"Puzzles/Rock Field", "Puzzles/Zen Garden"}) {
        auto layout = eng::GetAssets().Load<PuzzleLayout>(path);
        if (!layout) {
            eng::Log::Error(std::string("Grand Dojo Heights: expected the puzzle layout ") + path + "; found none");
            continue;
        }
        puzzles::PlacePuzzle(e, *layout);
    }
    PlaceFinalSteps(e);
}

}  // namespace
}  // namespace grand_dojo_parts

ENG_OVERWORLD_PART("Grand Dojo Heights", grand_dojo_parts::BuildGrandDojo);
