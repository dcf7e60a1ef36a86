// Map zones: which zone holds the duck (edges, overlaps, the rooms below the map), what entering
// one does, and how the zone contents stream in and out.
#include <gtest/gtest.h>

#include <memory>

#include "OverworldFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "overworld/MapZones.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "profile/QuestNotices.h"

namespace overworld_test {
namespace {

// The size is the full width and height about the centre, so centre {0, 0} with size {10, 10}
// spans -5 to 5 on both axes. The near ids are the other zones whose contents stay loaded while
// the duck is in this one.
std::shared_ptr<MapZoneData> MakeZone(int id, eng::Vec2 centre, eng::Vec2 size, std::vector<int> near,
                                      std::string container) {
    auto z = std::make_shared<MapZoneData>();
    z->id = id;
    z->areaName = "Zone " + std::to_string(id);
    z->musicName = "";
    z->mapAreas = {{centre, size}};
    z->nearbyZones = std::move(near);
    z->container = std::move(container);
    return z;
}

class ZonesTest : public OverworldTest {
  protected:
    ZonesTest() {
        for (const char* path : {"A", "B", "C", "Shared"})
            eng::Templates::Get().Add(std::string("OverworldContainers/") + path, [path](eng::Engine& e) {
                return e.CreateObject(std::string("Contents ") + path);
            });
    }
    // The zone list is set through a static call and outlives the fixture, so it is refreshed here
    // to keep these made-up zones out of later tests.
    ~ZonesTest() override { MapZones::RefreshMapZones(); }
    // Zones 0..n with the given shapes; the watcher gets a container entry per zone.
    MapZones* Watch(std::vector<std::shared_ptr<MapZoneData>> zones) {
        MapZones::SetMapZones(std::vector<MapZones::Zone>(zones.begin(), zones.end()));
        eng::Object* o = world.Create("Map Zones");
        // The object stays inactive until its container list is filled. Activating it looks up the
        // zone straight away, so the duck has to be placed before Watch is called.
        o->SetActive(false);
        auto* z = o->AddBehaviour<MapZones>();
        auto& list = z->culling.zoneContainers;
        for (const auto& zone : zones) {
            // The list is indexed by zone id, not by position in the argument: zones 3 and 5 give
            // six entries, and the unused ones keep a default path.
            if (list.size() <= static_cast<size_t>(zone->id)) list.resize(static_cast<size_t>(zone->id) + 1);
            list[static_cast<size_t>(zone->id)].path = zone->container;
        }
        // Gaps get their ids too, so that id and index agree throughout the list.
        for (size_t k = 0; k < list.size(); ++k) list[k].id = static_cast<int>(k);
        o->SetActive(true);
        return z;
    }
    int Live(const std::string& path) {
        int n = 0;
        for (eng::Object* o : world.GetEngine().SceneRoots())
            if (o->name == "Contents " + path) ++n;
        return n;
    }
};

TEST_F(ZonesTest, ADuckOnASharedEdgeIsInNeitherZoneAndTakesTheNearestCentreLater) {
    Duck({5, 0});
    // Zone 0 spans x from -5 to 5 and zone 1 from 5 to 19. At x = 5 the duck is on both borders,
    // and a border does not count as inside.
    MapZones* z = Watch({MakeZone(0, {0, 0}, {10, 10}, {}, "A"), MakeZone(1, {12, 0}, {14, 10}, {}, "B")});
    EXPECT_EQ(MapZones::GetCurrentZone(), nullptr);
    EXPECT_GE(Logged("could not find current map zone"), 1);
    world.StepSeconds(0.3f);
    EXPECT_EQ(MapZones::CurrentZoneId(), -1) << "the watch waits half a second first";
    // 0.7 seconds have now passed in all, which takes the watch over its half second.
    world.StepSeconds(0.4f);
    EXPECT_EQ(MapZones::CurrentZoneId(), 0) << "centre 5 away beats centre 7 away";
    EXPECT_EQ(z->culling.LoadedCount(), 1u);
}

TEST_F(ZonesTest, WhereZonesOverlapTheFirstLoadedWins) {
    Duck({1, 1});
    // Both zones hold (1, 1) and share a centre, so neither distance nor the smaller size can
    // decide; the order in the list does.
    Watch({MakeZone(0, {0, 0}, {10, 10}, {}, "A"), MakeZone(1, {0, 0}, {4, 4}, {}, "B")});
    world.Step(2);
    EXPECT_EQ(MapZones::CurrentZoneId(), 0);
    EXPECT_EQ(Live("A"), 1);
    EXPECT_EQ(Live("B"), 0);
}

TEST_F(ZonesTest, NeighboursKeepTheirContentsAndOthersAreDestroyedAtOnce) {
    Duck({0, 0});
    // 0 lists 1 as near; 1 lists 0 and 2; 2 lists nobody.
    MapZones* z = Watch({MakeZone(0, {0, 0}, {10, 10}, {1}, "A"), MakeZone(1, {10, 0}, {10, 10}, {0, 2}, "B"),
                         MakeZone(2, {20, 0}, {10, 10}, {}, "C")});
    world.Step(2);
    EXPECT_EQ(Live("A"), 1);
    EXPECT_EQ(Live("B"), 1);
    EXPECT_EQ(Live("C"), 0);
    // Kept to check identity: a count of one would look the same if the contents had been
    // destroyed and made again. The later loop compares the address without following it.
    eng::Object* a = nullptr;
    for (eng::Object* o : world.GetEngine().SceneRoots())
        if (o->name == "Contents A") a = o;

    duck->GetObject().SetPosition({10, 0, 0});
    // Slightly longer than the half second between looks, so the watch is sure to notice the move.
    world.StepSeconds(0.6f);
    EXPECT_EQ(MapZones::CurrentZoneId(), 1);
    EXPECT_EQ(Live("A"), 1) << "zone 1 lists zone 0";
    EXPECT_EQ(Live("C"), 1);
    bool same = false;
    for (eng::Object* o : world.GetEngine().SceneRoots()) same |= o == a;
    EXPECT_TRUE(same) << "kept, not made again";

    duck->GetObject().SetPosition({20, 0, 0});
    world.StepSeconds(0.6f);
    EXPECT_EQ(MapZones::CurrentZoneId(), 2);
    world.Step(1);
    EXPECT_EQ(Live("A"), 0);
    EXPECT_EQ(Live("B"), 0);
    EXPECT_EQ(Live("C"), 1);
    EXPECT_EQ(z->culling.currentlyShowing, std::vector<int>{2});
}

TEST_F(ZonesTest, SharedContainersSurviveADoubleUnload) {
    Duck({0, 0});
    MapZones* z =
        Watch({MakeZone(0, {0, 0}, {10, 10}, {1}, "Shared"), MakeZone(1, {10, 0}, {10, 10}, {}, "Shared"),
               MakeZone(2, {20, 0}, {10, 10}, {}, "C")});
    world.Step(2);
    // Zone 0 and its neighbour both ask for this path, so the second request has to find the
    // object already there.
    EXPECT_EQ(Live("Shared"), 1) << "one object for the shared path";
    // Zone 2 lists nobody, so zones 0 and 1 are both dropped and the same path is unloaded twice.
    duck->GetObject().SetPosition({20, 0, 0});
    world.StepSeconds(0.6f);
    world.Step(1);
    EXPECT_EQ(Live("Shared"), 0);
    // The entry has to go along with the object, since the walk back relies on the path counting
    // as not loaded.
    EXPECT_EQ(z->culling.activeContainers.count("Shared"), 0u);
    duck->GetObject().SetPosition({0, 0, 0});
    world.StepSeconds(0.6f);
    world.Step(1);
    EXPECT_EQ(Live("Shared"), 1) << "made again on the way back";
}

TEST_F(ZonesTest, ARoomBelowTheMapKeepsTheZoneItWasEnteredFrom) {
    Duck({0, 0});
    Watch({MakeZone(0, {0, 0}, {10, 10}, {}, "A"), MakeZone(1, {30, 0}, {10, 10}, {}, "B")});
    world.Step(2);
    ASSERT_EQ(MapZones::CurrentZoneId(), 0);
    // Taken as a baseline, so that the check at the end sees new messages alone.
    const int logged = Logged("could not find current map zone");
    // About 18.7 from zone 1's centre and 39.4 from zone 0's, so a nearest-centre choice would
    // switch to zone 1.
    duck->GetObject().SetPosition({35, -18, 0});  // nearer zone 1's centre
    world.StepSeconds(2);
    EXPECT_EQ(MapZones::CurrentZoneId(), 0);
    EXPECT_EQ(Live("A"), 1);
    EXPECT_EQ(Logged("could not find current map zone"), logged) << "no error below the map";
}

TEST_F(ZonesTest, EnteringAZoneRaisesItsObjectiveAndSetsTheCameraSize) {
    // The objective banner would pause the game; here only the raise counts.
    QuestNotices::Install(nullptr, [](const std::string&) {});
    SaveData::currentSaveProfile.currentObjectiveID = 1;  // "Go to Dashford": zone 5, or 3 on the left
    SaveData::currentSaveProfile.wentLeft = true;
    eng::Object* cam = &eng::Camera::Main()->GetObject();
    auto* follow = cam->AddBehaviour<SmoothFollowHardBoundaries>();
    // A 4:3 screen, so the first size is read without the widescreen deduction.
    eng::CurrentRenderSystem()->SetScreenSize(1024, 768);
    Duck({0, 0});
    auto cave = MakeZone(5, {10, 0}, {10, 10}, {}, "");
    cave->cave = true;
    Watch({MakeZone(3, {0, 0}, {10, 10}, {}, ""), cave});
    world.Step(2);
    EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 2) << "zone 3 on the left route";
    EXPECT_FLOAT_EQ(follow->targetSize, 4);
    SaveData::currentSaveProfile.appearance.hatID = 26;
    // One frame is enough here: the size follows the hat and the screen without waiting for the
    // half-second watch.
    world.Step(1);
    EXPECT_FLOAT_EQ(follow->targetSize, 5) << "the big hat";
    eng::CurrentRenderSystem()->SetScreenSize(1600, 900);
    world.Step(1);
    EXPECT_FLOAT_EQ(follow->targetSize, 4) << "16:9 takes one off";
    duck->GetObject().SetPosition({10, 0, 0});
    world.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(follow->targetSize, 2.75f) << "caves ignore the hat";
    EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 2) << "objective 2 is not a zone objective";
    // The handler is installed statically, so it is removed before the next test.
    QuestNotices::Install(nullptr, nullptr);
}

TEST_F(ZonesTest, AmbientParticlesOfAZoneEnteredLowDownStayOff) {
    Duck({0, -12});
    auto low = MakeZone(0, {0, -12}, {10, 10}, {}, "");
    low->bugs = true;
    auto high = MakeZone(1, {0, 10}, {10, 10}, {}, "");
    high->bugs = true;
    MapZones* z = Watch({low, high});
    auto* bugs = world.Create("Bugs")->AddBehaviour<eng::ParticleSystem>();
    // Stopped by hand, so that if it plays later, the zone change must have started it.
    bugs->Stop();
    z->bugs = bugs;
    world.Step(2);
    EXPECT_EQ(MapZones::CurrentZoneId(), 0);
    EXPECT_FALSE(bugs->IsPlaying());
    // Zone 0 reaches up to y = -7, so the duck has climbed but not changed zone, and the height is
    // not tested again.
    duck->GetObject().SetPosition({0, -7.5f, 0});
    world.StepSeconds(1);
    EXPECT_FALSE(bugs->IsPlaying()) << "tested once, at the change";
    duck->GetObject().SetPosition({0, 10, 0});
    world.StepSeconds(0.6f);
    EXPECT_TRUE(bugs->IsPlaying());
}

TEST_F(ZonesTest, AContainerListOutOfStepWithTheZoneIdsIsReportedNotIndexed) {
    Duck({0, 0});
    // Skips Watch on purpose: the container list stays empty, so id 4 has no entry to index. The
    // zone is still entered, but nothing loads and the mismatch is logged.
    MapZones::SetMapZones({MakeZone(4, {0, 0}, {10, 10}, {}, "A")});
    eng::Object* o = world.Create("Map Zones");
    auto* z = o->AddBehaviour<MapZones>();
    world.Step(2);
    EXPECT_EQ(MapZones::CurrentZoneId(), 4);
    EXPECT_EQ(z->culling.LoadedCount(), 0u);
    EXPECT_GE(Logged("container list to describe zone 4"), 1);
}

}  // namespace
}  // namespace overworld_test
