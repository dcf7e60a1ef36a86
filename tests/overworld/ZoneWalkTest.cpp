// The "Overworld" scene end to end on the left route: walking from Egg Island over the west bridge
// (it breaks behind the duck) into Brawlbury shows each zone's banner, changes the music, raises the
// zone objective with its banner (Brawlbury's area reaches the island's west shore, so that happens
// on the way to the bridge) and streams the zone contents in and out, so the scene stays the same size;
// and the same along Duckport's street out to the clouds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/audio/Music.h"
#include "core/audio/SoundPlayers.h"
#include "core/input/Input2.h"
#include "core/ui/Message.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldVavo.h"
#include "profile/QuestNotices.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

namespace overworld_test {
namespace {

size_t Count(const eng::Object& o) {
    size_t n = 1;
    for (const eng::Object* c : o.Children()) n += Count(*c);
    return n;
}

class ZoneWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = p.wentLeft = true;
        p.currentObjectiveID = 1;
        p.overworldPosition = {0, -3, 0};
        // Other tests catch the objective banner themselves; here it goes to the screen.
        QuestNotices::Install(nullptr, [](const std::string& text) { Message::ShowObjectiveMessage(text); });
        input = eng::Input::AddTo(world.GetEngine());
        AddSoundPlayers(world.GetEngine());
        eng::AddRenderSystem(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        world.LoadScene("Overworld");
        world.Step(1);
        duck = OverworldVavo::instance.Get();
        ASSERT_NE(duck, nullptr);
    }
    void TearDown() override {
        QuestNotices::Install(nullptr, nullptr);
        eng::StateResets::ResetAll();
    }
    eng::Vec2 At() const { return duck->GetObject().Position().xy(); }
    template <typename Pred>
    bool Walk(eng::Key key, Pred arrived) {
        input->Push(eng::InputEvent::KeyDown(key));
        bool ok = world.StepUntil(
            [&] {
                Track();
                return arrived(At());
            },
            2400);
        input->Push(eng::InputEvent::KeyUp(key));
        world.StepUntil(
            [&] {
                Track();
                return duck->animationInstructions.empty();
            },
            120);
        Run(42);  // the watch looks twice a second
        return ok;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1);
            Track();
        }
    }
    void Track() {
        if (auto* banner = MapZones::instance.Get()->newLocationAnimation.Get())
            if (banner->Showing() && (banners.empty() || banners.back() != banner->Shown()))
                banners.push_back(banner->Shown());
        size_t n = 0;
        for (const eng::Object* root : world.GetEngine().SceneRoots()) n += Count(*root);
        most = std::max(most, n);
        objectiveBanner |= Shown("ObjectiveMessage");
    }
    std::string Playing() const {
        const auto& clip = Music::instance().targetClip;
        return clip && clip->gameObject ? clip->gameObject.Get()->name : "";
    }
    bool Loaded(const std::string& path) const {
        return MapZones::instance.Get()->culling.activeContainers.count(path) > 0;
    }
    bool Shown(const char* name) {
        for (const eng::Object* root : world.GetEngine().SceneRoots())
            if (root->name == name && root->ActiveSelf()) return true;
        return false;
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    OverworldVavo* duck = nullptr;
    std::vector<std::string> banners;
    size_t most = 0;
    bool objectiveBanner = false;
};

TEST_F(ZoneWalk, WalkingIntoBrawlburyChangesZoneMusicObjectiveAndContents) {
    world.StepSeconds(0.2f);
    Track();
    ASSERT_EQ(MapZones::CurrentZoneId(), 1);
    EXPECT_EQ(banners, std::vector<std::string>{"Egg Island"});
    EXPECT_EQ(Playing(), "Egg Island");
    EXPECT_TRUE(Loaded("The Nest") && Loaded("Egg Island") && Loaded("Twin Bridges"));
    EXPECT_FALSE(Loaded("Brawlbury"));

    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 0; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -3; }));
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 15; }));
    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -12; }));
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 15.5f; }));
    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -14; }));
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 22; })) << At().x << ", " << At().y;
    EXPECT_EQ(MapZones::CurrentZoneId(), 2);

    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -30; })) << At().x << ", " << At().y;
    EXPECT_EQ(MapZones::CurrentZoneId(), 3);
    EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 2) << "Brawlbury is the left route's town";
    EXPECT_TRUE(objectiveBanner) << "the objective banner rises";
    Run(90);
    EXPECT_EQ(Playing(), "Brawlbury");
    EXPECT_FALSE(Loaded("The Nest")) << "zone 3 lists neither the Nest nor the island";
    EXPECT_FALSE(Loaded("Egg Island"));
    EXPECT_TRUE(Loaded("Brawlbury") && Loaded("Brawlbury Gate") && Loaded("Twin Bridges"));
    EXPECT_FALSE(Loaded("Dashford"));

    ASSERT_TRUE(Walk(eng::Key::S, [](eng::Vec2 p) { return p.y <= 16; })) << At().x << ", " << At().y;
    EXPECT_NE(std::find(banners.begin(), banners.end(), "Brawlbury"), banners.end());
    EXPECT_NE(std::find(banners.begin(), banners.end(), "Twin Bridges"), banners.end());
    // The bound holds the scene's standing objects (map, duck, HUD, the pause menu) and the zones' contents
    // (each coin is three objects: itself, the coin that bobs and its shadow).
    EXPECT_LT(most, 2000u) << "contents come and go, the scene does not grow";
}

// The high and mountain bands, zone by zone: a duck standing in each shows the
// zone's banner, plays its track and has the contents of the zone and of its near zones loaded, while
// the far-off first region's are gone.
TEST_F(ZoneWalk, EachHighAndMountainZoneShowsItsBannerTrackAndNearContents) {
    struct Case {
        int zone;
        eng::Vec2 at;
        const char* banner;
        const char* track;
        std::vector<std::string> loaded;
    };
    const Case cases[] = {
        {15,
         {0, 80},
         "High Meadow",
         "High Meadow",
         {"High Meadow", "Rope Bridge", "Mirror Lake", "Windy Chasm"}},
        {16,
         {-40, 92},
         "Mirror Lake",
         "Mirror Lake",
         {"Mirror Lake", "High Meadow", "Plume Foothills", "Old Mine"}},
        {17, {45, 92}, "Windy Chasm", "Windy Chasm", {"Windy Chasm", "High Meadow", "Mount Plume"}},
        {18,
         {-45, 101},
         "Plume Foothills",
         "Mount Plume",
         {"Plume Foothills", "Mirror Lake", "Mount Plume", "Crystal Cave", "Emberdune"}},
        {19, {10, 102}, "Mount Plume", "Mount Plume", {"Mount Plume", "Windy Chasm", "Castle Plume"}},
        {20, {57, 106}, "Castle Plume", "Castle", {"Castle Plume", "Mount Plume"}},
        {22, {-45, 110}, "Crystal Cave", "Cave", {"Crystal Cave", "Plume Foothills"}},
        {26, {-100, 116}, "Emberdune", "Emberdune", {"Emberdune", "Plume Foothills", "Cinder Peak"}},
        {27, {-100, 150}, "Cinder Peak", "Emberdune", {"Cinder Peak", "Emberdune"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banner);
        duck->TeleportToPosition(c.at, false);
        Run(150);
        EXPECT_EQ(MapZones::CurrentZoneId(), c.zone);
        ASSERT_FALSE(banners.empty());
        EXPECT_EQ(banners.back(), c.banner);
        EXPECT_EQ(Playing(), c.track);
        for (const std::string& path : c.loaded) EXPECT_TRUE(Loaded(path)) << path;
        EXPECT_FALSE(Loaded("Egg Island"));
    }
    EXPECT_LT(most, 2000u) << "contents come and go, the scene does not grow";
}

// The city band along its one street: from Duckport City west into the docks, east through the city
// into the Heights and over the sky walk onto the Cloud Isles; each part's banner and track, the
// contents of the zone and its neighbours in, the far ones out, and the scene no bigger.
TEST_F(ZoneWalk, DuckportsStreetLeadsToTheDocksTheHeightsAndOverTheSkyWalkToTheClouds) {
    duck->TeleportToPosition({-1, 125}, false);
    Run(60);
    ASSERT_EQ(MapZones::CurrentZoneId(), 23);
    Run(90);
    EXPECT_EQ(Playing(), "Duckport");
    EXPECT_TRUE(Loaded("Duckport City") && Loaded("Duckport Docks") && Loaded("Duckport Heights"));
    EXPECT_FALSE(Loaded("Egg Island")) << "the island is far below";

    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -50; })) << At().x << ", " << At().y;
    EXPECT_EQ(MapZones::CurrentZoneId(), 24);
    EXPECT_NE(std::find(banners.begin(), banners.end(), "Duckport Docks"), banners.end());
    ASSERT_TRUE(Walk(eng::Key::D, [](eng::Vec2 p) { return p.x >= 74; })) << At().x << ", " << At().y;
    EXPECT_EQ(MapZones::CurrentZoneId(), 30);
    EXPECT_NE(std::find(banners.begin(), banners.end(), "Duckport Heights"), banners.end());
    EXPECT_TRUE(Loaded("Cloud Isles")) << "the Heights list the isles beyond the sky walk";
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 128; })) << At().x << ", " << At().y;
    ASSERT_TRUE(Walk(eng::Key::D, [](eng::Vec2 p) { return p.x >= 90; })) << At().x << ", " << At().y;
    EXPECT_EQ(MapZones::CurrentZoneId(), 28);
    Run(90);
    EXPECT_EQ(Playing(), "Clouds");
    EXPECT_FALSE(Loaded("Duckport Docks")) << "the docks are out of reach of the clouds";
    ASSERT_TRUE(Walk(eng::Key::D, [](eng::Vec2 p) { return p.x >= 100; })) << At().x << ", " << At().y;
    EXPECT_FALSE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 131; }))
        << "the cloud steps up to the Sky Park need jumping";
    // The densest part of the world: the city with the dojo's two puzzles (the zen garden alone is some
    // 300 objects) and the mountain and the cave below all within reach of the street.
    EXPECT_LT(most, 2300u) << "contents come and go, the scene does not grow";
}

// The cloud bounce's trampolines: the quest's stands until the quest is finished, the paid one after.
TEST(OverworldCloudBounce, TheQuestsTrampolineGivesWayToThePaidOneOnceTheQuestIsFinished) {
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished);
        SaveData::currentSaveProfile = SaveData::SaveProfile();
        SaveData::currentSaveProfile.completedTutorial = true;
        SaveData::currentSaveProfile.overworldPosition = {100, 85, 0};
        if (finished)
            SaveData::currentSaveProfile.questData.quests[20].status = SaveData::QuestStatus::finished;
        eng::TestWorld world;
        eng::Input::AddTo(world.GetEngine());
        eng::AddRenderSystem(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        world.LoadScene("Overworld");
        world.Step(2);
        const eng::Object* quest = nullptr;
        const eng::Object* paid = nullptr;
        for (const eng::Object* root : world.GetEngine().SceneRoots()) {
            if (root->name == "Cloud Bounce Quest") quest = root;
            if (root->name == "Cloud Bounce") paid = root;
        }
        ASSERT_TRUE(quest && paid);
        EXPECT_EQ(std::abs(quest->Position().x - 100) < 1, !finished) << "the quest's moves away";
        EXPECT_EQ(paid->ActiveSelf(), finished);
    }
    SaveData::currentSaveProfile = SaveData::SaveProfile();
}

TEST(OverworldGroundItems, AStartedCollectionQuestShowsItsItemsAtSceneStart) {
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    SaveData::currentSaveProfile.completedTutorial = true;
    SaveData::currentSaveProfile.overworldPosition = {0, -3, 0};
    SaveData::currentSaveProfile.questData.quests[0].status = SaveData::QuestStatus::started;
    eng::TestWorld world;
    eng::Input::AddTo(world.GetEngine());
    eng::AddRenderSystem(world.GetEngine());
    eng::AnimationSystem::Install(world.GetEngine());
    world.LoadScene("Overworld");
    world.Step(2);
    auto active = [&](const std::string& name) {
        for (const eng::Object* root : world.GetEngine().SceneRoots())
            if (root->name == "Ground Items")
                for (const eng::Object* item : root->Children())
                    if (item->name == name) return item->ActiveSelf();
        ADD_FAILURE() << "no " << name;
        return false;
    };
    EXPECT_TRUE(active("Ground Item 1")) << "the egg hunt's eggs";
    EXPECT_TRUE(active("Ground Item 3"));
    EXPECT_FALSE(active("Ground Item 4")) << "the letters wait for their own quest";
    SaveData::currentSaveProfile = SaveData::SaveProfile();
}

}  // namespace
}  // namespace overworld_test
