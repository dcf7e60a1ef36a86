// The overworld part of the tutorial's end: the guide's figure on Egg Island gets the walk she
// takes to the bridges once the iris has opened.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldParts.h"
#include "story/NPC.h"
#include "story/OverworldAnimation.h"
#include "story/Vozez.h"

namespace tutorial_parts {
constexpr eng::Vec2 kGuideOnEggIsland{2, -3};
constexpr const char* kWalk = "OverworldSequences/Guide Walks To The Bridges";

void BuildTutorialEnd(eng::Engine& e) {
    NPC* guide = nullptr;
    for (NPC* npc : e.FindAll<NPC>()) {
        const eng::Vec3 p = npc->GetObject().Position();
        if (npc->id == Vozez::kNpcId && std::abs(p.x - kGuideOnEggIsland.x) < 0.1f &&
            std::abs(p.y - kGuideOnEggIsland.y) < 0.1f)
            guide = npc;
    }
    if (!guide) {
        eng::Log::Warning("Overworld: the guide's Egg Island figure is missing; she does not walk off");
        return;
    }
    auto walk = eng::GetAssets().Load<OverworldAnimationSequence>(kWalk);
    if (!walk) return;
    eng::Object& o = guide->GetObject();
    o.SetActive(false);
    auto* animation = o.AddBehaviour<OverworldAnimation>();
    animation->waitToBeginAnimation = true;
    animation->animationSequence = walk;
    // At the end of her walk she is waiting at the bridges: this figure has done its part.
    eng::ObjectRef self(&o);
    animation->postAnimationAction.AddListener([self] {
        if (eng::Object* figure = self.Get()) figure->SetActive(false);
    });
    o.SetActive(true);
    for (Overworld* story : e.FindAll<Overworld>()) story->firstVozez = eng::ObjectRef(&o);
}
}  // namespace tutorial_parts
using namespace tutorial_parts;

ENG_OVERWORLD_PART("Tutorial End", BuildTutorialEnd);
