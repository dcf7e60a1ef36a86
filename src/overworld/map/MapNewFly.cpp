// Fast travel from the big map: a visited totem pole's icon carries a fly button once fast travel is
// unlocked, and pressing it (or the pad's action over it) flies the duck there.
#include "core/ui/ButtonDL.h"
#include "engine/core/Log.h"
#include "overworld/OverworldVavo.h"
#include "overworld/TotemPoles.h"
#include "overworld/map/FlyTransition.h"
#include "overworld/map/MapNew.h"

eng::Routine MapNew::SetFlyListeners(eng::ObjectRef icon, std::string totemName) {
    // An icon made while the map grows waits for it; one gone meanwhile (the map closed) needs none.
    while (!readyToFly && icon.Get()) co_await eng::NextFrame();
    eng::Object* o = icon.Get();
    if (!o) co_return;
    // The first button on the icon is the one the pad's pointer presses: make it the fly button.
    auto* button = o->Get<ButtonDL>();
    if (!button) button = o->AddBehaviour<ButtonDL>();
    const eng::Ref<MapNew> self(this);
    button->onClick.AddListener([self, totemName] {
        if (MapNew* map = self.Get()) map->FlyToTotem(totemName);
    });
}

void MapNew::FlyToTotem(const std::string& areaName) {
    if (!open || !readyToFly) return;
    if (overworld::FlyToTotemPole(areaName)) CloseMap();
}

namespace overworld {
bool FlyToTotemPole(const std::string& areaName) {
    TotemPoles* poles = TotemPoles::instance.Get();
    const TotemPoles::TotemInfo* pole = poles ? poles->Find(areaName) : nullptr;
    if (!pole) {
        eng::Log::Error("Map: expected a totem pole for the area \"" + areaName +
                        "\", found none; the duck stays where it is");
        return false;
    }
    const eng::Vec2 target{pole->position.x, pole->position.y - 1};
    if (OverworldVavo* duck = OverworldVavo::instance.Get();
        duck && eng::Vec2::Distance(duck->GetObject().Position().xy(), target) < 0.01f) {
        FlyTransition::targetPosition = target;  // already there: nothing to fly
        return true;
    }
    FlyTransition* fly = FlyTransition::instance.Get();
    if (!fly) {
        eng::Log::Error("Map: the overworld has no fly transition; the duck stays where it is");
        return false;
    }
    fly->FlyToPosition(target);
    return true;
}
}  // namespace overworld
