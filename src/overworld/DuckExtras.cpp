// What the overworld draws with the player's duck besides the duck itself: the skill bubble over
// its head (on a canvas of its own, under the menus) and the tutorial's bindle on its back.
#include <nlohmann/json.hpp>

#include "core/tween/MultiAnimate.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/JsonCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "overworld/BindleBag.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SkillNotLearntBubble.h"
#include "profile/SaveData.h"

namespace {
constexpr int kBubbleOrder = 18;   // over the map, under the HUD and the menu
constexpr float kBagScale = 2.6f;  // the bag pictures are drawn small; the rig is large

// "Show" pops the bubble up with a little overshoot; "Hide" shrinks it away.
constexpr const char* kBubbleTweens = R"([
  {"name": "Show", "duration": 0.22, "propertyToAnimate": 2, "valueType": 1,
   "startValue": 0, "endValue": 1,
   "animationCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 5},
                               {"time": 0.7, "value": 1.15, "inTangent": 0, "outTangent": 0},
                               {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}},
  {"name": "Hide", "duration": 0.15, "propertyToAnimate": 2, "valueType": 1,
   "startValue": 1, "endValue": 0,
   "animationCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                               {"time": 1, "value": 1, "inTangent": 2, "outTangent": 2}]}}
])";

void BuildBubble() {
    eng::Object* canvas = kit::CanvasRoot("Skill Bubble Canvas", kBubbleOrder);
    canvas->Get<eng::Canvas>()->worldCamera = CameraFinder::ui();
    eng::Object* bubble = kit::Node(canvas, "Skill Bubble", {0, 0}, {140, 150});
    kit::RectOf(bubble)->pivot = {0.5f, 0};  // the tail's tip sits on the point above the head
    kit::Picture(bubble, "Ui/Skill Bubble");
    eng::Object* icon = kit::Node(bubble, "Icon", {0, 10}, {84, 84});
    auto* b = bubble->AddBehaviour<SkillNotLearntBubble>();
    b->skillIcon = kit::Picture(icon, "");
    auto* tweens = bubble->AddBehaviour<MultiAnimate>();
    eng::JsonReader reader("the skill bubble's tweens");
    eng::ReadJson(nlohmann::json::parse(kBubbleTweens), tweens->animations, reader);
    reader.LogProblems();
    tweens->animateOnEvent = MultiAnimate::AniEvent::none;
    tweens->playOrder = MultiAnimate::PlayOrder::single;
    b->animations = tweens;
    bubble->SetLocalScale({0, 0, 1});
}

eng::SpriteRenderer* BagPicture(eng::Object* bag, const char* name, const char* sprite, eng::Vec2 at,
                                int order) {
    eng::Object* o = eng::CreateObject(name, bag);
    o->SetLocalPosition({at.x, at.y, 0});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    o->SetLocalScale({kBagScale, kBagScale, 1});
    return r;
}

void BuildBindle() {
    if (SaveData::currentSaveProfile.completedTutorial) return;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck || !duck->vavoGraphics || !duck->vavoGraphics->body) return;
    VavoGraphics* graphics = duck->vavoGraphics;
    int lowest = 0, highest = 0;
    for (eng::SpriteRenderer* r : graphics->GetObject().GetAllInChildren<eng::SpriteRenderer>(true)) {
        lowest = std::min(lowest, r->sortingOrder);
        highest = std::max(highest, r->sortingOrder);
    }
    // On the body, so it turns and mirrors with the rig: behind the duck seen from the front or
    // the side, in front of it seen from behind.
    eng::Object* bag = eng::CreateObject("Bindle Bag", graphics->body);
    bag->AddBehaviour<BindleBag>()->vavoGraphics = graphics;
    // Rig units: the bag rides high on the back and peeks over the shoulder from the front.
    BagPicture(bag, "bbn", "Overworld/Bindle North", {0.2f, 0.2f}, highest + 1);
    BagPicture(bag, "bbs", "Overworld/Bindle South", {1.25f, 1.2f}, lowest - 1);
    BagPicture(bag, "bbe", "Overworld/Bindle East", {-1.35f, 0.6f}, lowest - 1);
    bag->Get<BindleBag>()->BindleShow();
}

void BuildDuckExtras(eng::Engine&) {
    BuildBubble();
    BuildBindle();
}
}  // namespace

ENG_OVERWORLD_PART("Duck Extras", BuildDuckExtras);
