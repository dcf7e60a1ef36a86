// Grand Dojo Heights on the overworld: the rock field and the zen garden of assets/Puzzles with their
// keepers, and the final steps between the corridor from the rock field and the east court below.
// They stand while the duck is anywhere in Duckport, the heights or the plaza (the dojo's room keeps the
// city's zone) and go again elsewhere, so the scene does not carry a few hundred walls and sand tiles.
#include "story/GrandDojoParts.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorPlan.h"
#include "overworld/MapZones.h"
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

eng::Object* PlaceFinalSteps(eng::Engine& e) {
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
    return o;
}

void BuildGrandDojo(eng::Engine& e) {
    if (!doors::IsBuiltZone(kZone)) return;
    e.CreateObject("Grand Dojo Site")->AddBehaviour<GrandDojoSite>();
}

}  // namespace
}  // namespace grand_dojo_parts

bool GrandDojoSite::Wanted(int zone) {
    return zone == 23 || zone == 24 || zone == 30 || zone == grand_dojo_parts::kZone || zone == 32;
}

void GrandDojoSite::Update() {
    if (--wait_ > 0) return;
    wait_ = 30;  // the zone watch itself looks twice a second
    const bool want = Wanted(MapZones::CurrentZoneId());
    if (want == !parts_.empty()) return;
    if (!want) {
        for (eng::ObjectRef& o : parts_)
            if (eng::Object* part = o.Get()) eng::Destroy(part);
        parts_.clear();
        return;
    }
    eng::Engine& e = GetEngine();
    for (const char* path : {"Puzzles/Rock Field", "Puzzles/Zen Garden"}) {
        auto layout = eng::GetAssets().Load<PuzzleLayout>(path);
        if (!layout) {
            eng::Log::Error(std::string("Grand Dojo Heights: expected the puzzle layout ") + path +
                            "; found none");
            continue;
        }
        if (eng::Object* root = puzzles::PlacePuzzle(e, *layout)) parts_.emplace_back(root);
    }
    parts_.emplace_back(grand_dojo_parts::PlaceFinalSteps(e));
}

size_t GrandDojoSite::Standing() const {
    size_t n = 0;
    for (const eng::ObjectRef& o : parts_) n += o.Get() != nullptr;
    return n;
}

ENG_REGISTER(GrandDojoSite, void, [](eng::TypeBuilder<GrandDojoSite>&) {})
ENG_OVERWORLD_PART("Grand Dojo Heights", grand_dojo_parts::BuildGrandDojo);
