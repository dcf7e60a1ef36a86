/*
 * Turns the duck's position into the current zone and carries out what a zone change brings. The
 * CheckZone routine looks the position up in a shared zone cache and calls EnterZone when the
 * answer differs from `currentZone`. EnterZone stores the new zone before its other effects,
 * because the objective check reads it from there, and hands it to Culling last. Update works from
 * the stored zone alone, fading the cave roof and setting the camera size each frame.
 * LocationBanner is a small timer that EnterZone restarts.
 */
#include "overworld/MapZones.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/audio/Music.h"
#include "core/util/ScreenRatio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "profile/Objective.h"
#include "profile/SaveData.h"

ENG_ASSET_KIND(MapZoneData, eng::Asset, "MapZoneData")

namespace {
// Also the wait before a second look when no zone is found, so a duck in a gap gets the nearest
// zone half a second later.
constexpr float kWatchSeconds = 0.5f;
constexpr float kRoomsBelowY = -4;
constexpr float kNoParticlesBelowY = -10;
constexpr int kBigHat = 26;
std::vector<MapZones::Zone> cache;
// Kept apart from `cache.empty()` so that an empty folder is loaded and reported once, not on each
// call.
bool cached = false;
}  // namespace

// `back()` on an empty list is undefined, so a zone without areas starts from `previousCentre`.
MapZoneData::MapArea MapZoneData::AddMapArea() const {
    MapArea area;
    area.centre = mapAreas.empty() ? previousCentre : mapAreas.back().centre;
    return area;
}

// The reference points into the shared cache: refreshing or setting the zones invalidates its
// elements, so don't do either while looping over it.
const std::vector<MapZones::Zone>& MapZones::mapZones() {
    if (!cached) {
        cache = eng::GetAssets().LoadAll<MapZoneData>(kFolder);
        cached = true;
        if (cache.empty())
            eng::Log::Error(
                "MapZones: expected zone assets in \"MapZones\", found none; no zone is ever entered");
    }
    return cache;
}

void MapZones::RefreshMapZones() {
    cached = false;
    cache.clear();
}

// Marking the cache as filled makes even an empty list stick; otherwise the next lookup would load
// the assets over it.
void MapZones::SetMapZones(std::vector<Zone> zones) {
    cache = std::move(zones);
    cached = true;
}

int MapZones::CurrentZoneId() {
    MapZones* z = instance.Get();
    return z && z->currentZone ? z->currentZone->id : -1;
}

// An area centred on x 0 and 10 wide takes -4.9 and 4.9 but not 5. Two areas that meet at 5
// therefore both miss a point exactly on the seam. z is ignored.
bool MapZones::PositionInsideArea(eng::Vec3 p, const MapZoneData::MapArea& a) {
    return a.centre.x - a.size.x / 2 < p.x && p.x < a.centre.x + a.size.x / 2 &&
           a.centre.y - a.size.y / 2 < p.y && p.y < a.centre.y + a.size.y / 2;
}

// Areas are tested before depth, so an area that reaches below the rooms' limit still wins there.
// With no duck the stored zone is kept.
MapZones::Zone MapZones::GetCurrentZone() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    MapZones* self = instance.Get();
    if (!duck) return self ? self->currentZone : Zone();
    const eng::Vec3 p = duck->GetObject().Position();
    for (const Zone& zone : mapZones())
        for (const MapZoneData::MapArea& area : zone->mapAreas)
            if (PositionInsideArea(p, area)) return zone;
    // The rooms below the map lie in no zone: they keep the zone they were entered from.
    if (p.y < kRoomsBelowY) return self ? self->currentZone : Zone();
    // The nearest zone is not chosen here: the caller gets an empty zone, and CheckZone falls back
    // on NearestZone if a second look fails too.
    eng::Log::Warning("<color=red>Error - could not find current map zone, selecting closest...</color>");
    return {};
}

// Distance runs to centres, not edges. A point 1 outside a 20-wide area is 11 from its centre, so
// a 10-wide area whose edge is 3 away, 8 from its centre, wins. Empty if no zone has an area.
MapZones::Zone MapZones::NearestZone(eng::Vec2 point) {
    Zone best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Zone& zone : mapZones())
        for (const MapZoneData::MapArea& area : zone->mapAreas) {
            const float d = (area.centre - point).Length();
            if (d < bestDistance) bestDistance = d, best = zone;
        }
    return best;
}

// A cave returns first, so neither the hat nor the screen ratio changes its size.
float MapZones::targetCameraSize() const {
    if (currentZone && currentZone->cave) return 2.75f;
    const float base = SaveData::currentSaveProfile.appearance.hatID == kBigHat ? 5.0f : 4.0f;
    return base + Aspect::Lerp(0, -1, true);
}

// Compares against `currentZone`, so the new zone must be stored before the call. A match on
// objective 5 asks for objective 6.
void MapZones::CheckObjective() {
    if (!currentZone) return;
    auto objective = SaveData::currentObjective();
    if (!objective || !objective->beatenByEnteringMapZone) return;
    if (objective->GetMapZoneID() == currentZone->id)
        SaveData::SetObjective(SaveData::currentSaveProfile.currentObjectiveID + 1);
}

// A missing duck counts as high enough. A system that already plays is left alone, so moving
// between two leafy zones doesn't start it again.
void MapZones::SetParticleSystem(eng::ParticleSystem* system, bool on) {
    if (!system) return;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    const bool high = !duck || duck->GetObject().Position().y > kNoParticlesBelowY;
    if (on && high) {
        if (!system->IsPlaying()) system->Play();
    } else {
        system->Stop();
    }
}

void MapZones::EnterZone(const Zone& zone) {
    currentZone = zone;
    if (LocationBanner* banner = newLocationAnimation.Get()) banner->Play(zone->areaName, zone->icon);
    if (!zone->musicName.empty()) Music::CrossFade(zone->musicName, 1);
    SetParticleSystem(leaves.Get(), zone->leaves);
    SetParticleSystem(dust.Get(), zone->dust);
    SetParticleSystem(bugs.Get(), zone->bugs);
    SetParticleSystem(sand.Get(), zone->sand);
    if (eng::Object* n = night.Get()) n->SetActive(zone->night);
    CheckObjective();
    culling.Cull(*zone);
}

// Looks the zone up afresh, so it can print "no zone" while `currentZone` still holds the last one
// entered.
void MapZones::PrintCurrentZone() {
    Zone zone = GetCurrentZone();
    eng::Log::Info(zone ? zone->areaName : std::string("no zone"));
}

void MapZones::Awake() {
    instance = this;
}

// If another instance has registered itself in the meantime, its entry must survive this one's
// end.
void MapZones::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void MapZones::Start() {
    StartRoutine(CheckZone());
}

// One pass every half second, or two waits when the first look finds nothing. Crossing a narrow
// gap between areas thus changes no zone if the duck is inside one again by the second look.
eng::Routine MapZones::CheckZone() {
    while (true) {
        Zone zone = GetCurrentZone();
        if (!zone) {
            co_await eng::WaitSeconds(kWatchSeconds);
            zone = GetCurrentZone();
            if (!zone)
                if (OverworldVavo* duck = OverworldVavo::instance.Get())
                    zone = NearestZone(duck->GetObject().Position().xy());
        }
        // Still empty without a duck or without any area; the old zone then stays. The comparison
        // keeps the banner and music from restarting on each pass.
        if (zone && zone != currentZone) EnterZone(zone);
        co_await eng::WaitSeconds(kWatchSeconds);
    }
}

// The roof alpha moves 2 per second, so a full fade takes half a second, even while paused. min
// and max stop it at the goal instead of overshooting. Until the first zone is entered, roof and
// camera are left alone.
void MapZones::Update() {
    if (!currentZone) return;
    const float goal = currentZone->cave ? 0.0f : 1.0f;
    const float step = 2 * eng::Time::unscaledDeltaTime();
    i = std::clamp(i < goal ? std::min(goal, i + step) : std::max(goal, i - step), 0.0f, 1.0f);
    if (caveRoofMaterial) caveRoofMaterial->SetColor("_Color", {1, 1, 1, i});
    if (SmoothFollowHardBoundaries* cam = SmoothFollowHardBoundaries::instance.Get())
        cam->targetSize = targetCameraSize();
}

void MapZones::Culling::Unload(int id) {
    for (const ZoneContainer& entry : zoneContainers) {
        if (entry.id != id) continue;
        // Zones may share a path: a second unload of the same path finds nothing and does nothing.
        auto it = activeContainers.find(entry.path);
        if (it == activeContainers.end()) return;
        if (eng::Object* o = it->second.Get()) eng::Destroy(o);
        activeContainers.erase(it);
        return;
    }
}

// The list is indexed by id, so entry 7 must carry id 7; a gap or a reordering is reported instead
// of loading another zone's contents.
void MapZones::Culling::Load(int id) {
    if (id < 0 || id >= static_cast<int>(zoneContainers.size()) || zoneContainers[id].id != id) {
        eng::Log::Error(eng::LogText("MapZones: expected entry ", id,
                                     " of the container list to describe zone ", id, ", found ",
                                     id >= 0 && id < static_cast<int>(zoneContainers.size())
                                         ? "zone " + std::to_string(zoneContainers[id].id)
                                         : std::string("no entry"),
                                     "; the zone's contents are not loaded"));
        return;
    }
    const std::string& path = zoneContainers[id].path;
    if (path.empty()) return;
    auto it = activeContainers.find(path);
    // An entry whose object has been destroyed elsewhere doesn't count as loaded; the template is
    // created again and the entry replaced.
    if (it != activeContainers.end() && it->second.Get()) return;
    eng::Object* o = eng::Templates::Instantiate(std::string(kFolder) + path);
    if (o) activeContainers[path] = o;
}

// Showing {2, 1, 3} and entering 3 with near zones {2, 4}: 1 is unloaded, 2 and 3 stay, 4 is
// loaded, and the list becomes {3, 2, 4}.
void MapZones::Culling::Cull(const MapZoneData& zone) {
    if (firstCull) {
        firstCull = false;
        currentlyShowing.clear();
    } else {
        const auto& near = zone.nearbyZones;
        for (int id : currentlyShowing)
            if (id != zone.id && std::find(near.begin(), near.end(), id) == near.end()) Unload(id);
    }
    // Loading must follow all unloading. If the old and new zones share a path, loading first
    // would find the object alive, and the unload would then destroy it under the new zone.
    Load(zone.id);
    currentlyShowing = {zone.id};
    for (int id : zone.nearbyZones) {
        Load(id);
        currentlyShowing.push_back(id);
    }
}

// Counts paths, not zones: two zones that share a template add one.
size_t MapZones::Culling::LoadedCount() const {
    size_t n = 0;
    for (const auto& [path, ref] : activeContainers) n += ref.Get() != nullptr;
    return n;
}

// Restarts the slide even if a banner is showing. Name and timer are set before the panel check,
// so Showing() and Shown() answer without a panel. An empty icon keeps the previous sprite.
void LocationBanner::Play(const std::string& name, const std::string& icon) {
    name_ = name;
    t_ = 0;
    eng::Object* p = panel.Get();
    if (!p) return;
    if (auto* text = p->GetInChildren<eng::Text>(true)) text->text = name;
    if (auto* image = p->GetInChildren<eng::Image>(true); image && !icon.empty())
        image->sprite = eng::Sprites::Load(icon);
}

void LocationBanner::Update() {
    if (t_ < 0) return;
    t_ += eng::Time::unscaledDeltaTime();
    const float total = 2 * slideSeconds + holdSeconds;
    float k = 1;  // 1 shown, 0 hidden
    if (t_ < slideSeconds)
        k = t_ / slideSeconds;
    else if (t_ > slideSeconds + holdSeconds)
        k = std::max(0.0f, (total - t_) / slideSeconds);
    // Eases both ends of the slide. With the default times, 0.1 s gives 0.25, eased to about 0.16,
    // so y is about 132 on the way from 160 to -20.
    k = k * k * (3 - 2 * k);
    if (eng::Object* p = panel.Get())
        if (auto* rect = p->Get<eng::RectTransform>())
            rect->anchoredPosition.y = hiddenY + (shownY - hiddenY) * k;
    // Ends after the position is written, so the last step leaves the panel exactly at `hiddenY`.
    if (t_ >= total) t_ = -1;
}

ENG_REGISTER(MapZones, void,
             [](eng::TypeBuilder<MapZones>& t) { t.Method("PrintCurrentZone", &MapZones::PrintCurrentZone); })
ENG_REGISTER(LocationBanner, void, [](eng::TypeBuilder<LocationBanner>& t) {
    t.Field("shownY", &LocationBanner::shownY).Field("hiddenY", &LocationBanner::hiddenY);
})
