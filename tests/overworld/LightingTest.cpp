// The dark overlay of caves with its lights, and the cloud shadows outside them, on a small map of
// three zones: open sky, a cave and a shaded clearing with no cloud shadows.
#include <cmath>

#include "OverworldFixture.h"
#include "SceneWalkFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/DoorProps.h"
#include "overworld/MapZones.h"
#include "overworld/props/CaveLighting.h"
#include "overworld/props/OverworldCloud.h"

namespace overworld_test {
namespace {

// Zone 1 is the open sky, 25 the cave and 2 the shaded clearing. A test makes the duck first,
// switches zones with Enter, and then steps the world so that the overlay and shadow fades have
// time to run.
class LightingTest : public OverworldTest {
  protected:
    LightingTest() {
        auto open = Zone(1, {0, 0}, false, true);
        auto cave = Zone(25, {0, 20}, true, false);
        auto shaded = Zone(2, {0, -20}, false, false);
        // The zone list is static, so the list set here would outlast the test; the destructor
        // refreshes it for that reason.
        MapZones::SetMapZones({open, cave, shaded});
        eng::Object* o = world.Create("Map Zones");
        // The object stays inactive until its containers are filled in, so that MapZones does not
        // go active with an empty container list.
        o->SetActive(false);
        zones = o->AddBehaviour<MapZones>();
        // Containers are numbered by their index. The highest zone id here is 25, so 26 entries (0
        // to 25) give each of the three zones a container with its own id; a zone with a higher id
        // would need a larger count.
        zones->culling.zoneContainers.resize(26);
        for (size_t k = 0; k < zones->culling.zoneContainers.size(); ++k)
            zones->culling.zoneContainers[k].id = static_cast<int>(k);
        o->SetActive(true);
        eng::Object* overlay = world.Create("Dark Room");
        auto* r = overlay->AddBehaviour<eng::SpriteRenderer>();
        // The overlay starts clear, so any darkness a test reads has been faded in while the world
        // stepped.
        r->color.a = 0;
        room = overlay->AddBehaviour<DarkRoom>();
    }
    // This runs before the base destructor, so the world and its objects still exist while the
    // list is refreshed.
    ~LightingTest() override { MapZones::RefreshMapZones(); }

    static std::shared_ptr<MapZoneData> Zone(int id, eng::Vec2 centre, bool cave, bool clouds) {
        auto zone = std::make_shared<MapZoneData>();
        zone->id = id;
        zone->cave = cave;
        zone->cloudShadow = clouds;
        zone->mapAreas = {{centre, {20, 19}}};
        return zone;
    }
    // Puts the duck in the middle of the zone and enters it at once (the watch looks twice a second).
    void Enter(int id) {
        // Needs a duck made beforehand. The duck is moved as well as the zone entered, so that the
        // watch, when it next looks, finds it inside the same zone and has no reason to switch
        // back. An id that is not in the list changes nothing.
        for (const auto& z : MapZones::mapZones())
            if (z->id == id) {
                duck->GetObject().SetPosition(eng::Vec3(z->mapAreas[0].centre, 0));
                zones->EnterZone(z);
            }
    }
    CaveLight* Light(eng::Vec2 at, float range = 2, float brightness = 10) {
        eng::Object* o = world.Create("Lantern");
        o->SetPosition(eng::Vec3(at, 0));
        auto* light = o->AddBehaviour<CaveLight>();
        light->range = range;
        light->brightness = brightness;
        return light;
    }
    OverworldCloud* Cloud(eng::Vec2 at) {
        eng::Object* o = world.Create("Cloud");
        o->SetPosition(eng::Vec3(at, 0));
        auto* r = o->AddBehaviour<eng::SpriteRenderer>();
        r->sprite = eng::Sprites::Load("Overworld/CloudShadow2");
        r->color.a = 0;
        auto* cloud = o->AddBehaviour<OverworldCloud>();
        // The list holds just the picture already on the renderer, so a choice from it cannot
        // alter the bounds that the jump test measures.
        cloud->cloudSprites = {"Overworld/CloudShadow2"};
        return cloud;
    }
    static float AlphaOf(const OverworldCloud* c) {
        return c->GetObject().Get<eng::SpriteRenderer>()->color.a;
    }

    MapZones* zones = nullptr;
    DarkRoom* room = nullptr;
};

TEST_F(LightingTest, BeforeAnyZoneIsKnownTheDuckStandsUnderOpenSky) {
    Duck({0, 0});
    zones->SetEnabled(false);  // the watch never reports a zone
    OverworldCloud* cloud = Cloud({0, 0});
    world.StepSeconds(1);
    EXPECT_FALSE(room->dark);
    EXPECT_FLOAT_EQ(room->Alpha(), 0);
    EXPECT_GT(AlphaOf(cloud), 0.5f) << "no zone yet is not a cave: the shadows drift in";
}

TEST_F(LightingTest, TheOverlayAndTheShadowsFollowTheZone) {
    Duck({0, 0});
    OverworldCloud* cloud = Cloud({0, 0});
    auto* cover = world.Create("Dark Cover")->AddBehaviour<eng::SpriteRenderer>();
    // The extra cover goes through the same fade as the overlay but ends at 1, where the overlay
    // itself stops at kMaxAlpha.
    cover->color.a = 0;
    room->darkCovers.push_back(cover);
    world.StepSeconds(1.5f);
    ASSERT_NEAR(AlphaOf(cloud), OverworldCloud::kMaxAlpha, 1e-4f) << "open sky: the shadow at its full";
    Enter(25);
    // The fade is only just ending here, hence the tolerance of 0.02. After another 0.35 s (0.8 s
    // in the cave) both the overlay and the shadow must have reached their exact end values.
    world.StepSeconds(0.45f);
    EXPECT_NEAR(room->Alpha(), DarkRoom::kMaxAlpha, 0.02f) << "dark in 0.45 s";
    world.StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(AlphaOf(cloud), 0) << "no cloud shadow in a cave after 0.77 s";
    EXPECT_FLOAT_EQ(room->Alpha(), DarkRoom::kMaxAlpha) << "held at 0.9";
    EXPECT_FLOAT_EQ(cover->color.a, 1) << "a further dark sprite fades all the way";
    Enter(2);
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(room->Alpha(), 0);
    EXPECT_FLOAT_EQ(AlphaOf(cloud), 0) << "a zone without cloud shadows keeps them away";
    Enter(1);
    // Zone 1 allows cloud shadows, so here it is the duck's place that must keep them away. The x
    // of 30 lies outside all three zones' areas, which are centred on x 0, so the watch cannot
    // hand the duck to the shaded clearing. The shadow is already at 0 from zone 2, and the check
    // is that a second does not bring it back.
    duck->GetObject().SetPosition({30, -12, 0});
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(AlphaOf(cloud), 0) << "below the map (the rooms) there is no sky";
}

TEST_F(LightingTest, LightsRegisterOnlyInTheDarkAndReachTheShaderAsFourNumbers) {
    Duck({0, 0});
    CaveLight* lantern = Light({3, 21}, 2.5f, 8);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(lantern->Registered()) << "outside a cave no light registers";
    Enter(25);
    world.StepSeconds(0.5f);
    ASSERT_TRUE(lantern->Registered());
    ASSERT_EQ(room->ShaderLightCount(), 1);
    // A light is packed as x, y, 1 - range and 10 - brightness. Range 2.5 gives -1.5 and
    // brightness 8 gives 2, so a wider or stronger light sends a smaller number.
    const eng::Vec4 v = room->ShaderLights().at(0);
    EXPECT_FLOAT_EQ(v.x, 3);
    EXPECT_FLOAT_EQ(v.y, 21);
    EXPECT_FLOAT_EQ(v.z, 1 - 2.5f);
    EXPECT_FLOAT_EQ(v.w, 10 - 8);
    Enter(1);
    world.StepSeconds(1);
    // Registration happens in the dark but is not undone by leaving it; only the light's
    // destruction, checked next, empties the list.
    EXPECT_TRUE(lantern->Registered()) << "leaving the cave keeps the light registered";
    eng::Destroy(&lantern->GetObject());
    world.Step(2);
    EXPECT_TRUE(room->lightSources.empty()) << "a destroyed light takes itself off the list";
    Enter(25);
    world.StepSeconds(0.5f);
    EXPECT_EQ(room->ShaderLightCount(), 0);
    // The count, not the array, says how many entries are live: the destroyed lantern's x of 3 is
    // still in the first slot, so whatever reads the array has to stop at the count.
    EXPECT_FLOAT_EQ(room->ShaderLights().at(0).x, 3) << "with no lights the array keeps its last contents";
}

TEST_F(LightingTest, AFollowingLightTrailsTheDuckByOneFrame) {
    Duck({0, 20});
    CaveLight* carried = Light({0, 20});
    carried->followPlayer = true;
    Enter(25);
    // The light needs frames in the dark to register before lightSource can be read.
    world.Step(2);
    duck->GetObject().SetPosition({1, 20, 0});
    world.Step(1);
    // Within a frame the light first stores its centre and then moves to the duck. In the frame
    // after the duck goes to x 1, the centre is therefore still 0 while the light's object is
    // already at 1; the next frame stores 1.
    EXPECT_FLOAT_EQ(carried->lightSource->centre.x, 0) << "the centre was taken before the move";
    EXPECT_FLOAT_EQ(carried->GetObject().Position().x, 1);
    world.Step(1);
    EXPECT_FLOAT_EQ(carried->lightSource->centre.x, 1);
}

TEST_F(LightingTest, LightsPastFiftyAreLeftOutWithOneLogLine) {
    Duck({0, 20});
    Enter(25);
    // The lights stand 0.1 apart, so each has its own x. The last one kept, index 49, is at 4.9,
    // which tells it from the five left out (5.0 to 5.4).
    for (int k = 0; k < 55; ++k) Light({static_cast<float>(k) * 0.1f, 20});
    // Cleared after the set-up, so that only lines logged during the half second below are
    // counted.
    eng::Log::ClearRecent();
    world.StepSeconds(0.5f);
    ASSERT_EQ(room->lightSources.size(), 55u);
    EXPECT_EQ(room->ShaderLightCount(), DarkRoom::kMaxLights);
    const auto lights = room->ShaderLights();
    ASSERT_EQ(lights.size(), static_cast<size_t>(DarkRoom::kMaxLights));
    EXPECT_FLOAT_EQ(lights.back().x, room->lightSources[49]->centre.x) << "the first fifty, in list order";
    int lines = 0;
    for (const auto& line : eng::Log::Recent()) lines += line.text.find("55 lights") != std::string::npos;
    EXPECT_EQ(lines, 1) << "said once, not every frame";
}

TEST_F(LightingTest, ACloudOutOfViewJumpsUpwindAndMustBeSeenBeforeJumpingAgain) {
    Duck({0, 0});
    // The wind is static and is set before the cloud's first frame, so that the jump has a known
    // direction: with the wind towards +x, upwind is to the left of the camera.
    OverworldCloud::windDirection = {1, 0};
    OverworldCloud* cloud = Cloud({60, 0});
    world.Step(1);
    EXPECT_FALSE(cloud->readyToJump);
    const eng::Vec3 cam = eng::Camera::Main()->GetObject().Position();
    const float halfWidth = cloud->GetObject().Get<eng::SpriteRenderer>()->GetBounds().extents.x;
    const eng::Vec3 at = cloud->GetObject().Position();
    // The cloud lands 10 plus half its own width from the camera's centre. The wind is read again
    // after the step because it turns as time passes, and the tolerance leaves room for a frame's
    // drift.
    EXPECT_NEAR(at.x, cam.x - OverworldCloud::windDirection.x * (10 + halfWidth), 0.05f)
        << "upwind of the camera";
    EXPECT_NEAR(at.z, cam.z + 10, 1e-4f);
    world.StepSeconds(5);
    // The flag was cleared by the jump and comes back once the cloud has been in view. Without it,
    // a cloud put down out of view upwind could jump again in the next frame and never drift in.
    EXPECT_TRUE(cloud->readyToJump) << "it drifted back into view";
}

TEST_F(LightingTest, APauseHoldsTheFadesAndTheDriftButTheWindStillTurns) {
    Duck({0, 0});
    OverworldCloud* cloud = Cloud({0, 0});
    world.StepSeconds(0.3f);
    Enter(25);
    // A few frames in the cave leave the overlay and the shadow partway through their fades, so a
    // fade that ran on during the pause would show as a changed value.
    world.Step(3);
    eng::Time::SetTimeScale(0);
    const float overlay = room->Alpha(), shade = AlphaOf(cloud);
    const eng::Vec3 at = cloud->GetObject().Position();
    const eng::Vec2 wind = OverworldCloud::windDirection;
    world.StepSeconds(1);
    eng::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(room->Alpha(), overlay);
    EXPECT_FLOAT_EQ(AlphaOf(cloud), shade);
    EXPECT_EQ(cloud->GetObject().Position(), at);
    // The wind turns even at time scale 0, so it does not depend on scaled time. It must only
    // turn: its length stays 1.
    EXPECT_NE(OverworldCloud::windDirection, wind);
    EXPECT_NEAR(OverworldCloud::windDirection.Length(), 1, 1e-4f);
}

TEST_F(LightingTest, AGlowBelongingToAnotherPictureIsSwitchedOff) {
    struct Case {
        const char* shown;
        bool glowKept;
    } cases[] = {{"Overworld/MineLantern", true}, {"Overworld/Steps", false}};
    for (const Case& c : cases) {
        eng::Object* prop = world.Create("Prop");
        // The prop stays inactive until its sprite, glow and allowed picture are all set, so that
        // HideLighting does not compare a half-built prop.
        prop->SetActive(false);
        prop->AddBehaviour<eng::SpriteRenderer>()->sprite = eng::Sprites::Load(c.shown);
        eng::Object* glow = world.Create("Glow", prop);
        auto* hide = prop->AddBehaviour<HideLighting>();
        hide->spriteToHide = eng::ObjectRef(glow);
        hide->spriteOkay = "Overworld/MineLantern";
        prop->SetActive(true);
        world.Step(1);
        // The prop showing the allowed picture keeps its glow, and the one showing Steps loses it.
        // ActiveSelf reads the glow's own switch, apart from whether its parent is active.
        EXPECT_EQ(glow->ActiveSelf(), c.glowKept) << c.shown;
    }
}

// Runs on the loaded overworld instead of the three-zone map. The profile is filled in SetUp
// because each test calls LoadOverworld itself, with its own starting point.
class MineLightingTest : public SceneWalkTest {
  protected:
    void SetUp() override {
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = true;
        p.currentObjectiveID = 6;
    }
};

TEST_F(MineLightingTest, TheOldMineIsDarkWithItsLanternsAndTheGladeUnderDriftingClouds) {
    LoadOverworld({-110, 70});
    world.StepSeconds(1);
    DarkRoom* room = DarkRoom::instance.Get();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->dark);
    EXPECT_FLOAT_EQ(room->Alpha(), DarkRoom::kMaxAlpha);
    EXPECT_GE(room->ShaderLightCount(), 10) << "the lanterns near the duck and the light it carries";
    // MapZones' i is the roof's fade: 0 with the roof gone while the duck is inside, 1 with it
    // fully back. The material's alpha has to agree with it.
    EXPECT_FLOAT_EQ(MapZones::instance.Get()->i, 0) << "the cave roof faded away";
    EXPECT_FLOAT_EQ(MapZones::instance.Get()->caveRoofMaterial->GetColor("_Color").a, 0);
    EXPECT_NE(world.Find("Cave Roofs/Roof Old Mine"), nullptr) << "a rock roof over the mine";
    for (OverworldCloud* cloud : world->FindAll<OverworldCloud>())
        EXPECT_FLOAT_EQ(cloud->GetObject().Get<eng::SpriteRenderer>()->color.a, 0);

    // Stops the test if the duck does not get out, since everything below is about the fades after
    // leaving the cave.
    ASSERT_TRUE(Walk(
        eng::Key::DownArrow, [](eng::Vec2 p) { return p.y < 59; }, 1200))
        << "out into the glade";
    world.StepSeconds(1.5f);
    EXPECT_FALSE(room->dark);
    EXPECT_FLOAT_EQ(room->Alpha(), 0);
    EXPECT_FLOAT_EQ(MapZones::instance.Get()->i, 1) << "the roof is back over the mine";
    // One well-visible cloud is enough, as they need not all show equally. Starting from 0 also
    // makes the check fail if the scene has no clouds.
    float shade = 0;
    for (OverworldCloud* cloud : world->FindAll<OverworldCloud>())
        shade = std::max(shade, cloud->GetObject().Get<eng::SpriteRenderer>()->color.a);
    EXPECT_GT(shade, 0.5f) << "cloud shadows over the glade";
}

TEST_F(MineLightingTest, TheCityDojosPassageHidesAndShowsTheNightOverlay) {
    LoadOverworld({18, 44});  // the Moonlit Orchard is a night zone
    world.StepSeconds(1);
    eng::Object* night = MapZones::instance.Get()->night.Get();
    ASSERT_NE(night, nullptr);
    EXPECT_TRUE(night->ActiveSelf());
    // The hook is checked before it is called, because the overworld has to have set it first. The
    // calls then hide the night and show it again, which leaves it as it was found.
    ASSERT_TRUE(BackExit::showNight) << "the overworld lends the back passage its night overlay";
    BackExit::showNight(false);
    EXPECT_FALSE(night->ActiveSelf());
    BackExit::showNight(true);
    EXPECT_TRUE(night->ActiveSelf());
}

}  // namespace
}  // namespace overworld_test
