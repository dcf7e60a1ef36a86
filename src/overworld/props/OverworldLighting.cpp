// The overworld's light and weather: the dark overlay that follows the camera with the light the
// duck carries, the rock roofs over the built caves (faded by the zone watch), the cloud shadows,
// and the hook that lets the city dojo's back passage hide and show the night overlay.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorPlan.h"
#include "overworld/DoorProps.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/CaveLighting.h"
#include "overworld/props/OverworldCloud.h"

namespace overworld_lighting {
// Over everything of the map, under the HUD: roofs, then the cloud shadows, then the dark.
constexpr int kRoofOrder = 31000, kCloudOrder = 31500, kDarkOrder = 32000;
constexpr float kDuckLightRange = 2.1f;
constexpr int kClouds = 5;
const eng::Color kCaveDark{0.035f, 0.03f, 0.075f, 0};

eng::SpriteRenderer* Sprite(eng::Engine& e, const std::string& name, const std::string& sprite,
                            eng::Object* parent, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->SetSortingLayer("Foreground");
    r->sortingOrder = order;
    return r;
}

void BuildDarkRoom(eng::Engine& e) {
    eng::Camera* cam = eng::Camera::Main();
    eng::SpriteRenderer* overlay =
        Sprite(e, "Dark Room", "Overworld/DarkRoom", cam ? &cam->GetObject() : nullptr, kDarkOrder);
    overlay->color = kCaveDark;
    overlay->GetObject().SetLocalPosition({0, 0, 10});
    // Wide enough for the widest view the camera takes in any zone.
    ExtensionMethods::ScaleToSize(*overlay, 64, 40, false);
    overlay->GetObject().AddBehaviour<DarkRoom>()->spriteRenderer = overlay;

    eng::Object* carried = e.CreateObject("Duck Light");
    if (OverworldVavo* duck = OverworldVavo::instance.Get())
        carried->SetPosition(duck->GetObject().Position());
    auto* light = carried->AddBehaviour<CaveLight>();
    light->followPlayer = true;
    light->range = kDuckLightRange;
}

void BuildCaveRoofs(eng::Engine& e) {
    MapZones* zones = MapZones::instance.Get();
    if (!zones || !zones->caveRoofMaterial) return;
    eng::Object* root = e.CreateObject("Cave Roofs");
    for (const MapZones::Zone& zone : MapZones::mapZones()) {
        if (!zone->cave || !doors::IsBuiltZone(zone->id)) continue;
        for (const MapZoneData::MapArea& area : zone->mapAreas) {
            // A tiled sprite draws at most 1024 tiles, so a large cave's roof is laid in strips.
            const auto tile = eng::Sprites::Load("Overworld/CaveRoof");
            const eng::Vec2 t = tile ? tile->Size() : eng::Vec2{1, 1};
            const float rows = std::ceil(area.size.y / std::max(t.y, 0.01f) - 1e-4f);
            int strips = 1;
            while (strips < 64 &&
                   std::ceil(area.size.x / static_cast<float>(strips) / std::max(t.x, 0.01f) - 1e-4f) * rows >
                       1024)
                ++strips;
            const float width = area.size.x / static_cast<float>(strips);
            for (int k = 0; k < strips; ++k) {
                eng::SpriteRenderer* roof =
                    Sprite(e, "Roof " + zone->areaName, "Overworld/CaveRoof", root, kRoofOrder);
                roof->drawMode = eng::SpriteDrawMode::Tiled;
                roof->size = {width, area.size.y};
                roof->SetSharedMaterial(zones->caveRoofMaterial);
                const float x = area.centre.x - area.size.x / 2 + width * (static_cast<float>(k) + 0.5f);
                roof->GetObject().SetPosition({x, area.centre.y, 0});
            }
        }
    }
}

void BuildClouds(eng::Engine& e) {
    const std::vector<std::string> looks = {"Overworld/CloudShadow1", "Overworld/CloudShadow2",
                                            "Overworld/CloudShadow3"};
    eng::Vec3 around;
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) around = duck->GetObject().Position();
    eng::Object* root = e.CreateObject("Cloud Shadows");
    for (int k = 0; k < kClouds; ++k) {
        const std::string& look = looks[static_cast<size_t>(k) % looks.size()];
        eng::SpriteRenderer* r = Sprite(e, "Cloud " + std::to_string(k + 1), look, root, kCloudOrder + k);
        r->color.a = 0;
        // Scattered about the start; the ones out of view jump upwind on their first frame.
        const float x = around.x + OverworldCloud::random.Range(-14.0f, 14.0f);
        const float y = around.y + OverworldCloud::random.Range(-8.0f, 8.0f);
        r->GetObject().SetPosition({x, y, 0});
        auto* cloud = r->GetObject().AddBehaviour<OverworldCloud>();
        cloud->cloudSprites = looks;
        cloud->spriteRenderer = r;
    }
}

void ShowNight(bool show) {
    if (MapZones* zones = MapZones::instance.Get())
        if (eng::Object* night = zones->night.Get()) night->SetActive(show);
}

void BuildLighting(eng::Engine& e) {
    BackExit::showNight = ShowNight;
    BuildCaveRoofs(e);
    BuildClouds(e);
    BuildDarkRoom(e);
}
}  // namespace overworld_lighting

ENG_OVERWORLD_PART("Lighting", overworld_lighting::BuildLighting);
