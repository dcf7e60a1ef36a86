// A developer aid for looking at the overworld's moving ground: DUCK_SETTING_PROPS_PREVIEW=
// treadmill walks a duck of low endurance onto Dashford's quest treadmill, which carries it back;
// street shows Dashford's street belts; belts lays a small looping track and a current beside the duck; steps
// stands a set of falling steps in front of the duck and walks it up to them. Off unless set.
#include "core/behaviours/FrameByFrameAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Settings.h"
#include "looks/VavoEffects.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/Steps.h"
#include "overworld/props/Treadmill.h"
#include "profile/SaveData.h"

namespace props_preview {
constexpr eng::Vec2 kTreadmillStart{61, 8};
constexpr eng::Vec2 kOpenGround{48, 4};

class PropsPreview : public eng::Behaviour {
    ENG_BEHAVIOUR(PropsPreview)
  public:
    std::string mode;
    eng::Vec2 start;
    int frame = 0;

    void Update() override {
        OverworldVavo* duck = OverworldVavo::instance.Get();
        if (!duck) return;
        ++frame;
        if (frame == 2) duck->TeleportToPosition(start, false);
        if (frame == 60 && mode == "treadmill") duck->animationInstructions = {"runRight", "runRight"};
        if (frame == 60 && mode == "steps") duck->animationInstructions = {"runUp", "runUp"};
        if (frame == 60 && (mode == "belts" || mode == "street")) duck->animationInstructions = {"runRight"};
    }
};

eng::Object* Belt(eng::Engine& engine, eng::Vec2 at, eng::Vec2 dir, bool keep) {
    eng::Object* o = overworld::BuildBelt(engine, at, dir, 5);
    o->Get<Treadmill>()->keepDirection = keep;
    return o;
}

void BuildPropsPreview(eng::Engine& engine) {
    const std::string mode = eng::Settings::Get().String("props.preview");
    if (mode.empty()) return;
    auto& profile = SaveData::currentSaveProfile;
    profile.completedTutorial = profile.openedMenu = true;
    profile.currentObjectiveID = std::max(profile.currentObjectiveID, 2);
    eng::Vec2 start;
    if (mode == "treadmill") {
        profile.stats.SetXP(Skills::Skill::endurance, 0);
        start = kTreadmillStart;
    } else if (mode == "street") {
        start = {28, 0};
    } else if (mode == "belts") {
        start = kOpenGround + eng::Vec2(-3, 1);
        // Right, right, up, then a tile that keeps going up, and back down the other side.
        const eng::Vec2 g = kOpenGround + eng::Vec2(-3, 1);
        Belt(engine, g + eng::Vec2(1, 0), {1, 0}, false);
        Belt(engine, g + eng::Vec2(2, 0), {1, 0}, false);
        Belt(engine, g + eng::Vec2(3, 0), {0, 1}, false);
        Belt(engine, g + eng::Vec2(3, 0.5f), {0, 0}, true);
        Belt(engine, g + eng::Vec2(3, 1), {-1, 0}, false);
    } else if (mode == "steps") {
        profile.stepsPushed = false;
        start = kOpenGround;
        eng::Object* barrier = engine.CreateObject("Preview Steps Barrier");
        barrier->SetPosition(eng::Vec3(kOpenGround + eng::Vec2(0, 0.5f), 0));
        auto* box = barrier->AddBehaviour<eng::BoxCollider2D>();
        box->SetSize({0.9f, 0.4f});
        eng::Object* o = engine.CreateObject("Preview Steps");
        o->SetActive(false);
        o->SetPosition(eng::Vec3(kOpenGround + eng::Vec2(0, 1.5f), 0));
        auto* look = o->AddBehaviour<ZoneProp>();
        look->sprite = "Overworld/Steps";
        look->sortingOrder = -20000;  // under the duck that climbs it
        auto* s = o->AddBehaviour<Steps>();
        s->topPosition = kOpenGround + eng::Vec2(0, 1);
        s->bottomPosition = eng::Vec3(kOpenGround + eng::Vec2(0, 0.5f), 0);
        s->bottomCollider = box;
        s->poofTemplate = eng::TemplateRef(vavo::kSmokePoofTemplate);
        o->SetActive(true);
    } else {
        eng::Log::Warning("Props preview: no mode \"" + mode + "\" (treadmill, street, belts or steps)");
        return;
    }
    auto* preview = engine.CreateObject("Props Preview")->AddBehaviour<PropsPreview>();
    preview->mode = mode;
    preview->start = start;
}
}  // namespace props_preview
using props_preview::PropsPreview;

ENG_REGISTER(PropsPreview, void, [](eng::TypeBuilder<PropsPreview>&) {})
ENG_OVERWORLD_PART("Props Preview", props_preview::BuildPropsPreview);
