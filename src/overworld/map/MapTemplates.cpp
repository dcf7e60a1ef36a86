// The map's small interface pieces, made as templates: a point-of-interest icon, a place name and
// the two quest markers.
#include <nlohmann/json.hpp>

#include "core/tween/MultiAnimate.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/HoverEffects.h"
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonCodec.h"
#include "overworld/map/MapTemplates.h"

namespace {
// The single animation takes its value from 1 to 0 in 0.2 seconds. The curve leaves its first key
// with slope 0 and reaches its last with slope 2, so the change starts gently and is fastest at
// the end.
constexpr const char* kShrink = R"([
  {"name": "shrink", "duration": 0.2, "propertyToAnimate": 2, "valueType": 1,
   "startValue": 1, "endValue": 0,
   "animationCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                               {"time": 1, "value": 1, "inTangent": 2, "outTangent": 2}]}}
])";

// The icon is built with no parent and carries its shrink along, parsed anew from kShrink for each
// icon.
eng::Object* BuildIcon(eng::Engine&) {
    eng::Object* icon = kit::Node(nullptr, map_templates::kIcon, {0, 0}, {78, 78});
    eng::Image* image = kit::AddImage(icon, "");
    image->preserveAspect = true;
    icon->AddBehaviour<HoverButton>();
    auto* effects = icon->AddBehaviour<HoverEffects>();
    effects->changeColour = false;
    effects->scale = 1.2f;
    auto* tween = icon->AddBehaviour<MultiAnimate>();
    // nlohmann's parse throws on malformed text, so a syntax slip in kShrink fails here, before
    // the reader can report anything. Problems met while filling the list are logged once the read
    // is done.
    eng::JsonReader reader("the map icon's shrink");
    eng::ReadJson(nlohmann::json::parse(kShrink), tween->animations, reader);
    reader.LogProblems();
    // No event is chosen to start the shrink; it waits for code that plays it.
    tween->animateOnEvent = MultiAnimate::AniEvent::none;
    tween->playOrder = MultiAnimate::PlayOrder::single;
    tween->ignoreTimeScale = true;
    icon->AddBehaviour<ButtonDL>()->noSFX = true;
    return icon;
}

eng::Object* BuildPlaceName(eng::Engine&) {
    eng::Object* label = kit::Node(nullptr, map_templates::kPlaceName, {0, 0}, {420, 60});
    kit::ShadowLabel(label, "Name", "", 34, {0, 0}, {420, 60}, palette::cream,
                     palette::Darker(palette::ink, 0.9f));
    return label;
}

// Shared by both quest markers, so they keep one size and differ only in name and sprite.
eng::Object* BuildQuestMarker(const char* name, const char* sprite) {
    eng::Object* marker = kit::Node(nullptr, name, {0, 0}, {60, 72});
    kit::Picture(marker, sprite);
    return marker;
}

eng::Object* BuildQuestNotStarted(eng::Engine&) {
    return BuildQuestMarker(map_templates::kQuestNotStarted, "Map/Quest Marker");
}

eng::Object* BuildQuestStarted(eng::Engine&) {
    return BuildQuestMarker(map_templates::kQuestStarted, "Map/Quest Marker Started");
}
}  // namespace

// The builders have internal linkage, so these registrations are what ties them to the names in
// the header.
ENG_TEMPLATE(map_templates::kIcon, BuildIcon)
ENG_TEMPLATE(map_templates::kPlaceName, BuildPlaceName)
ENG_TEMPLATE(map_templates::kQuestNotStarted, BuildQuestNotStarted)
ENG_TEMPLATE(map_templates::kQuestStarted, BuildQuestStarted)
