// The Cloud Isles' two trampolines in front of Skipper Skye and Cumulus: the quest's stands until the
// cloud bounce quest is finished, the paid one from then on (the story moves and shows them).
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorPlan.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"

namespace cloud_bounce_entrances {
namespace {

constexpr int kZone = 28;
constexpr eng::Vec2 kQuestEntrance{100, 87.5f}, kPaidEntrance{104, 87.5f};

eng::Object* Trampoline(eng::Engine& e, const char* name, const char* art, eng::Vec2 at) {
    eng::Object* o = e.CreateObject(name);
    o->SetPosition(eng::Vec3(at, 0));
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(art);
    r->sortingOrder = overworld::RowOrder(at.y) - 80;  // a mat under the ducks that stand on it
    return o;
}

void BuildCloudBounceEntrances(eng::Engine& e) {
    if (!doors::IsBuiltZone(kZone)) return;
    eng::Object* quest = Trampoline(e, "Cloud Bounce Quest", "Overworld/CloudTrampoline", kQuestEntrance);
    eng::Object* paid = Trampoline(e, "Cloud Bounce", "Overworld/CloudTrampolineGold", kPaidEntrance);
    paid->SetActive(false);
    if (Overworld* story = e.FindFirst<Overworld>(true)) {
        story->cloudBounceQuest = eng::ObjectRef(quest);
        story->cloudBounceNonQuest = eng::ObjectRef(paid);
    }
}

}  // namespace
}  // namespace cloud_bounce_entrances

ENG_OVERWORLD_PART("Cloud Bounce Entrances", cloud_bounce_entrances::BuildCloudBounceEntrances);
