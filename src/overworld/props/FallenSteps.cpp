// Lumberjack Lou's fallen steps in Whisperwood: a set of stone steps stands at the top of the rocky
// bank north of him, and a barrier keeps a duck from climbing the bank from below. Walking up to the
// steps from the trail above pushes them down the bank, which opens the shortcut to the glade.
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "looks/VavoEffects.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/props/Steps.h"

namespace fallen_steps {
constexpr eng::Vec2 kTop{-92, 22};
constexpr eng::Vec3 kBottom{-92, 18, 0};
// The bank's gap between its two rocky sides, from y 18.5 to 21.5.
constexpr eng::Vec2 kGapCentre{-92, 20}, kGapSize{0.9f, 3.4f};

void BuildFallenSteps(eng::Engine& e) {
    eng::Object* barrier = e.CreateObject("Fallen Steps Barrier");
    barrier->SetPosition(eng::Vec3(kGapCentre, 0));
    auto* box = barrier->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize(kGapSize);

    eng::Object* steps = e.CreateObject("Fallen Steps");
    steps->SetActive(false);
    steps->SetPosition(eng::Vec3(kTop, 0));
    auto* look = steps->AddBehaviour<ZoneProp>();
    look->sprite = "Overworld/Steps";
    look->sortingOrder = -20000;  // under the duck that walks over them
    auto* s = steps->AddBehaviour<Steps>();
    s->topPosition = kTop;
    s->bottomPosition = kBottom;
    s->bottomCollider = box;
    s->poofTemplate = eng::TemplateRef(vavo::kSmokePoofTemplate);
    steps->SetActive(true);
}
}  // namespace fallen_steps

ENG_OVERWORLD_PART("Fallen Steps", fallen_steps::BuildFallenSteps);
