#pragma once
// The overworld's map zones: which zone the duck is in, checked twice a second. Entering a zone
// shows its banner, cross-fades its music, switches the ambient particles and the night overlay,
// gives the zone objective its chance and streams the zone contents: the templates of the zone
// and of its near zones exist, every other zone's are destroyed.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Vec.h"
#include "overworld/MapZoneData.h"

namespace eng {
class Material;
class ParticleSystem;
}  // namespace eng
class LocationBanner;

class MapZones : public eng::Behaviour {
    ENG_BEHAVIOUR(MapZones)
  public:
    using Zone = eng::AssetPtr<MapZoneData>;

    // The zone contents loader: entry k of the container list is zone k's template path.
    struct Culling {
        struct ZoneContainer {
            int id = 0;
            std::string path;  // under "OverworldContainers/"
            ENG_RECORD(id, path)
        };
        static constexpr const char* kFolder = "OverworldContainers/";
        std::vector<ZoneContainer> zoneContainers;
        std::map<std::string, eng::Ref<eng::Object>> activeContainers;
        std::vector<int> currentlyShowing;
        bool firstCull = true;

        void Cull(const MapZoneData& zone);
        // Live container objects.
        size_t LoadedCount() const;

      private:
        void Load(int id);
        void Unload(int id);
    };

    static inline eng::Ref<MapZones> instance;
    static constexpr const char* kFolder = "MapZones";

    Zone currentZone;
    eng::Ref<LocationBanner> newLocationAnimation;
    eng::Ref<eng::ParticleSystem> leaves, dust, bugs, sand;
    eng::Ref<eng::Object> night;
    std::shared_ptr<eng::Material> caveRoofMaterial;
    float i = 1;  // cave-roof alpha
    Culling culling;

    // The zone assets, loaded on first use and kept for the run.
    static const std::vector<Zone>& mapZones();
    // Reloads the cache (after the asset store changed, in tests).
    static void RefreshMapZones();
    // Uses these zones instead of the assets until the next refresh (tests).
    static void SetMapZones(std::vector<Zone> zones);
    // The id of the zone the duck is in; -1 with no overworld loaded or no zone found yet.
    static int CurrentZoneId();
    // The first zone in load order with an area around the duck; else, below the map, the zone
    // the duck came from; else none.
    static Zone GetCurrentZone();
    // Strictly inside: a point on an edge is outside.
    static bool PositionInsideArea(eng::Vec3 position, const MapZoneData::MapArea& area);
    // The zone with the area centre nearest the point; the earlier zone on a tie.
    static Zone NearestZone(eng::Vec2 point);
    // The camera size the current zone asks for.
    float targetCameraSize() const;
    void CheckObjective();
    void SetParticleSystem(eng::ParticleSystem* particleSystem, bool on);
    void EnterZone(const Zone& zone);
    void PrintCurrentZone();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    eng::Routine CheckZone();
};

// The new-location banner: slides down with the zone's name and icon, holds, and slides back,
// on real time so a pause does not freeze it half-way.
class LocationBanner : public eng::Behaviour {
    ENG_BEHAVIOUR(LocationBanner)
  public:
    eng::Ref<eng::Object> panel;
    float shownY = -20, hiddenY = 160;  // the panel's anchored y, from the top of the screen
    float slideSeconds = 0.4f, holdSeconds = 2.2f;

    void Play(const std::string& name, const std::string& icon);
    bool Showing() const { return t_ >= 0; }
    const std::string& Shown() const { return name_; }
    void Update() override;

  private:
    float t_ = -1;
    std::string name_;
};
