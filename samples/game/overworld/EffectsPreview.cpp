// A developer aid for looking at the overworld's light and its watchers: DUCK_SETTING_EFFECTS_PREVIEW=
// cave stands the duck in the Old Mine among its lanterns; clouds stands it on Egg Island with the
// cloud shadows already in view; night stands it in the Moonlit Orchard; guard walks it in front of the
// orchard's guard, who catches it; bee dresses it as a bee beside the glade's bee, which joins it;
// steps walks it up to Lumberjack Lou's fallen steps. Off unless set.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/VavoGraphics.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/Bee.h"
#include "overworld/props/OverworldCloud.h"
#include "profile/SaveData.h"
#include "story/Guard.h"

namespace effects_preview {

class EffectsPreview : public eng::Behaviour {
    ENG_BEHAVIOUR(EffectsPreview)
  public:
    std::string mode;
    eng::Vec2 start;
    int frame = 0;

    void Update() override {
        OverworldVavo* duck = OverworldVavo::instance.Get();
        if (!duck) return;
        ++frame;
        if (frame == 2) duck->TeleportToPosition(start, false);
        if (frame == 3 && mode == "clouds") SpreadClouds();
        if (frame == 50 && mode == "guard") StandBeforeGuard(*duck);
        if (frame == 40 && mode == "steps") duck->animationInstructions = {"runRight", "runDown", "runDown"};
        if (frame == 45 && mode == "bee") RestBeeBeside(*duck);
        if (frame == 60 && mode == "bee") duck->animationInstructions = {"runLeft"};
    }

  private:
    void SpreadClouds() {
        eng::Camera* cam = eng::Camera::Main();
        if (!cam) return;
        const eng::Vec3 c = cam->GetObject().Position();
        const eng::Vec2 spots[] = {{-4, 1.5f}, {3.5f, -1.5f}, {7, 2.5f}, {-8, -2}, {0, 4}};
        int k = 0;
        for (OverworldCloud* cloud : GetEngine().FindAll<OverworldCloud>()) {
            const eng::Vec2 s = spots[k++ % 5];
            cloud->GetObject().SetPosition({c.x + s.x, c.y + s.y, 0});
            if (auto* r = cloud->GetObject().Get<eng::SpriteRenderer>())
                r->color.a = OverworldCloud::kMaxAlpha;
        }
    }
    // The bee rests where it is and the duck stands three steps to its right.
    void RestBeeBeside(OverworldVavo& duck) {
        for (Bee* bee : GetEngine().FindAll<Bee>()) {
            const eng::Vec3 at = bee->GetObject().Position();
            bee->StopAllRoutines();
            bee->StartRoutine(bee->FlyToPoint(at));
            duck.TeleportToPosition({std::round(at.x) + 3, std::round(at.y * 2) / 2}, false);
            return;
        }
    }
    void StandBeforeGuard(OverworldVavo& duck) {
        for (Guard* guard : GetEngine().FindAll<Guard>()) {
            const auto facing = guard->GetObject().GetInChildren<VavoGraphics>(true)->direction;
            using Dir = VavoGraphics::Direction;
            const eng::Vec2 ahead = facing == Dir::east    ? eng::Vec2(2, 0)
                                    : facing == Dir::west  ? eng::Vec2(-2, 0)
                                    : facing == Dir::north ? eng::Vec2(0, 2)
                                                           : eng::Vec2(0, -2);
            const eng::Vec2 at = guard->GetObject().Position().xy() + ahead;
            duck.TeleportToPosition({std::round(at.x), std::round(at.y * 2) / 2}, false);
            return;
        }
    }
};

void BuildEffectsPreview(eng::Engine& engine) {
    const std::string mode = eng::Settings::Get().String("effects.preview");
    if (mode.empty()) return;
    auto& profile = SaveData::currentSaveProfile;
    profile.completedTutorial = profile.openedMenu = true;
    profile.currentObjectiveID = std::max(profile.currentObjectiveID, 6);
    eng::Vec2 start;
    if (mode == "cave") {
        start = {-110, 72};
    } else if (mode == "clouds") {
        start = {0, -1};
    } else if (mode == "night") {
        start = {18, 44};
    } else if (mode == "guard") {
        start = {18, 41};
    } else if (mode == "bee") {
        profile.appearance.costumeID = profile.appearance.hatID = 6;
        start = {-108, 40};
    } else if (mode == "steps") {
        profile.stepsPushed = false;
        start = {-93, 24};
    } else {
        eng::Log::Warning("Effects preview: no mode \"" + mode +
                          "\" (cave, clouds, night, guard, bee or steps)");
        return;
    }
    auto* preview = engine.CreateObject("Effects Preview")->AddBehaviour<EffectsPreview>();
    preview->mode = mode;
    preview->start = start;
}
}  // namespace effects_preview
using effects_preview::EffectsPreview;

ENG_REGISTER(EffectsPreview, void, [](eng::TypeBuilder<EffectsPreview>&) {})
ENG_OVERWORLD_PART("Effects Preview", effects_preview::BuildEffectsPreview);
