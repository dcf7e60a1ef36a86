// Dashford's street belts: five tiles across the main street that carry a duck east. The story
// controller takes them away on the left route.
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldParts.h"
#include "overworld/props/Treadmill.h"

namespace race_town_belts {
constexpr int kDashford = 5;
constexpr int kFirstX = 30, kLastX = 34;

void BuildRaceTownBelts(eng::Engine& e) {
    eng::Object* root = e.CreateObject("Race Town Treadmills");
    for (int x = kFirstX; x <= kLastX; ++x)
        overworld::BuildBelt(e, {static_cast<float>(x), 0}, {1, 0}, kDashford, root);
    if (eng::Camera* cam = eng::Camera::Main())
        if (auto* story = cam->GetObject().Get<Overworld>()) story->raceTownTreadmills = root;
}
}  // namespace race_town_belts

ENG_OVERWORLD_PART("Race Town Treadmills", race_town_belts::BuildRaceTownBelts);
