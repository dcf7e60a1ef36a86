// A developer aid for looking at any place of the overworld: DUCK_SETTING_ZONE_VISIT="X Y" stands a
// duck past the tutorial at that point of the map (DUCK_SETTING_ZONE_VISIT_ROUTE=right for the right
// route, DUCK_SETTING_ZONE_VISIT_OBJECTIVE=N for the story's rung, 4 unless set). Off unless set.
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/platform/Settings.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"

namespace zone_visit {
class ZoneVisit : public eng::Behaviour {
    ENG_BEHAVIOUR(ZoneVisit)
  public:
    eng::Vec2 at;
    int frame = 0;

    void Update() override {
        if (++frame != 1) return;
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->TeleportToPosition(at, false);
    }
};

void BuildZoneVisit(eng::Engine& engine) {
    const std::string where = eng::Settings::Get().String("zone.visit");
    if (where.empty()) return;
    std::istringstream in(where);
    eng::Vec2 at;
    if (!(in >> at.x >> at.y)) return;
    auto& profile = SaveData::currentSaveProfile;
    profile.completedTutorial = profile.openedMenu = true;
    profile.wentLeft = eng::Settings::Get().String("zone.visit_route") != "right";
    profile.currentObjectiveID = static_cast<int>(eng::Settings::Get().Number("zone.visit_objective", 4));
    profile.overworldPosition = {at.x, at.y, 0};
    engine.CreateObject("Zone Visit")->AddBehaviour<ZoneVisit>()->at = at;
}
}  // namespace zone_visit
using zone_visit::BuildZoneVisit;
using zone_visit::ZoneVisit;

ENG_REGISTER(ZoneVisit, void, [](eng::TypeBuilder<ZoneVisit>&) {})
ENG_OVERWORLD_PART("Zone Visit", BuildZoneVisit);
