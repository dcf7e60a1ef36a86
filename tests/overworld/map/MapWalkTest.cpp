// The map in the "Overworld" scene end to end, by keyboard and pad alone: walking clears the fog
// under the duck; Tab opens the big map, which pauses the game, drags within its limits, shows the
// cleared fog and the objective marker where the route puts it, and closes again; the mini-map
// hides before the menu tutorial and in the rooms; quest markers stand in for the objective at 22.
#include <gtest/gtest.h>

#include <cmath>

#include "core/input/Input2.h"
#include "core/ui/Message.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/OverworldVavo.h"
#include "overworld/map/MapNew.h"
#include "overworld/map/MapUi.h"
#include "profile/Objective.h"
#include "profile/Quest.h"
#include "profile/SaveData.h"

namespace overworld_test {
namespace {

class MapWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = true;
        p.currentObjectiveID = 1;
        p.overworldPosition = {0, -3, 0};
        p.clearedMapPixels.assign(MapNew::kCells, 0);
    }
    void Load() {
        input = eng::Input::AddTo(world.GetEngine());
        eng::AddRenderSystem(world.GetEngine());
        eng::AnimationSystem::Install(world.GetEngine());
        world.LoadScene("Overworld");
        world.Step(2);
        duck = OverworldVavo::instance.Get();
        map = MapNew::instance.Get();
        ASSERT_NE(duck, nullptr);
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override { eng::StateResets::ResetAll(); }
    eng::Vec2 At() const { return duck->GetObject().Position().xy(); }
    template <typename Pred>
    bool Walk(eng::Key key, Pred arrived) {
        input->Push(eng::InputEvent::KeyDown(key));
        bool ok = world.StepUntil([&] { return arrived(At()); }, 2400);
        input->Push(eng::InputEvent::KeyUp(key));
        world.StepUntil([&] { return duck->animationInstructions.empty(); }, 120);
        return ok;
    }
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
    bool Cleared(eng::Vec2 w) const {
        return SaveData::currentSaveProfile.clearedMapPixels[map->WorldPointToPixelID(eng::Vec3(w, 0))] == 1;
    }
    bool Shown() const { return map->container.Get() && map->container.Get()->ActiveInHierarchy(); }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    OverworldVavo* duck = nullptr;
    MapNew* map = nullptr;
};

TEST_F(MapWalk, WalkTheFirstRegionsOpenTheMapAndSeeTheClearedFogAndTheObjective) {
    Load();
    EXPECT_TRUE(Shown()) << "the mini-map follows the duck";
    EXPECT_TRUE(Cleared(At()));
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 0; }));
    ASSERT_TRUE(Walk(eng::Key::A, [](eng::Vec2 p) { return p.x <= -3; }));
    ASSERT_TRUE(Walk(eng::Key::W, [](eng::Vec2 p) { return p.y >= 15; })) << At().x << ", " << At().y;
    // Every cell the duck stood in on the way is clear, and one far away is not.
    for (float y = 0; y <= 15; y += 1) EXPECT_TRUE(Cleared({-3, y})) << "y " << y;
    EXPECT_FALSE(Cleared({90, 120}));

    // The mini-map's camera sits on the duck.
    const eng::Vec2 onDuck = map->WorldToMapPosition(At());
    EXPECT_NEAR(map->minimapCamera.Get()->GetObject().LocalPosition().x, onDuck.x, 1e-3f);

    Tap(eng::Key::Tab);
    EXPECT_TRUE(map->open);
    EXPECT_TRUE(eng::Time::Paused()) << "the game pauses under the big map";
    world.StepSeconds(1.2f);
    EXPECT_FALSE(map->closed) << "grown into the big map";
    EXPECT_GT(map->minimapCamera.Get()->orthographicSize, 1.5f);

    // Cleared cells near the duck show their place's name; the objective marker shows.
    eng::Object* marker = map->objectiveIcon.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->ActiveInHierarchy());
    EXPECT_EQ(marker->Parent(), map->miniMap.Get());
    EXPECT_TRUE(map->names.Get()->ActiveSelf());

    // Dragging by keys stops at four map units sideways and six up.
    input->Push(eng::InputEvent::KeyDown(eng::Key::D));
    input->Push(eng::InputEvent::KeyDown(eng::Key::W));
    world.Step(200);
    input->Push(eng::InputEvent::KeyUp(eng::Key::D));
    input->Push(eng::InputEvent::KeyUp(eng::Key::W));
    world.Step(1);
    EXPECT_FLOAT_EQ(map->dragOffset.x, 4);
    EXPECT_FLOAT_EQ(map->dragOffset.y, 6);
    EXPECT_NEAR(At().y, 15, 0.5f) << "the duck stays put while the map is open";

    Tap(eng::Key::Escape);
    EXPECT_FALSE(map->open);
    EXPECT_FALSE(eng::Time::Paused());
    EXPECT_TRUE(map->mapIcons.empty());
    world.StepSeconds(1.2f);
    EXPECT_TRUE(map->closed);
    EXPECT_NEAR(map->minimapCamera.Get()->orthographicSize, MapNew::kSmallCamera, 1e-4f);
    world.Step(60);
    EXPECT_LT(std::abs(map->dragOffset.x), 0.01f) << "the view glides back to the duck";
}

// Objective 1 lies east on the right route and west after the left bridge.
class MapMarkerRoute : public MapWalk, public ::testing::WithParamInterface<bool> {};

TEST_P(MapMarkerRoute, TheObjectiveMarkerStandsWhereTheRouteTakesTheDuck) {
    const bool left = GetParam();
    SaveData::currentSaveProfile.wentLeft = left;
    Load();
    Tap(eng::Key::Tab);
    world.StepSeconds(1.2f);
    const auto objective = SaveData::currentObjective();
    ASSERT_TRUE(objective);
    const eng::Vec2 want = map->IconOffset(map->WorldToMapPosition(objective->GetPosition()));
    const eng::Vec2 got = mapui::Local(*map->objectiveIcon.Get());
    EXPECT_NEAR(got.x, want.x, 1);
    // The objective lies above the bottom of the screen; a marker below the view is held at its edge.
    EXPECT_GE(got.y, want.y - 1);
    EXPECT_EQ(got.x > 0, !left) << "east of the duck on the right route";
}
INSTANTIATE_TEST_SUITE_P(Routes, MapMarkerRoute, ::testing::Values(false, true));

TEST_F(MapWalk, TheMiniMapHidesBeforeTheMenuTutorialAndInsideTheRooms) {
    SaveData::currentSaveProfile.openedMenu = false;
    Load();
    EXPECT_FALSE(Shown());
    Tap(eng::Key::Tab);
    EXPECT_FALSE(map->open) << "no map to open yet";
    SaveData::currentSaveProfile.openedMenu = true;
    world.Step(1);
    EXPECT_TRUE(Shown());
    duck->TeleportToPosition({0, -12}, false);
    world.Step(2);
    EXPECT_FALSE(Shown()) << "the rooms below the map";
    EXPECT_TRUE(map->mapIcons.empty());
}

TEST_F(MapWalk, AtObjectiveTwentyTwoEachOpenQuestHasAMarkerAndAcceptingOneRebuildsThem) {
    SaveData::currentSaveProfile.currentObjectiveID = 22;
    Load();
    world.Step(2);
    EXPECT_FALSE(map->objectiveIcon.Get()->ActiveSelf());
    size_t open = 0;
    for (const auto& quest : SaveData::listedQuests())
        if (quest && !SaveData::QuestComplete(quest->id)) ++open;
    ASSERT_GT(open, 0u);
    EXPECT_EQ(map->questIcons.size(), open);
    const eng::Object* first = map->questIcons.front().first.Get();
    MapNewState::updateQuestIcons = true;
    world.Step(1);
    EXPECT_FALSE(MapNewState::updateQuestIcons);
    EXPECT_EQ(map->questIcons.size(), open);
    EXPECT_NE(map->questIcons.front().first.Get(), first) << "rebuilt on request";
    // On the mini-map every marker rides inside the rim.
    for (const auto& [icon, position] : map->questIcons)
        EXPECT_LE(mapui::Local(*icon.Get()).Length(), MapNew::kRim * map->ZoomFactor() + 0.5f);
}

}  // namespace
}  // namespace overworld_test

namespace overworld_test {
namespace {

TEST_F(MapWalk, ThePointerDragsTheBigMapWithinItsLimits) {
    Load();
    map->OpenMap();
    world.StepSeconds(1.2f);
    input->Push(eng::InputEvent::MouseMove({960, 540}));
    world.Step(1);
    input->Push(eng::InputEvent::MouseDown(0));
    world.Step(1);
    input->Push(eng::InputEvent::MouseMove({860, 540}));  // the picture follows the pointer left
    world.Step(2);
    const float once = map->dragOffset.x;
    EXPECT_GT(once, 0.05f) << "the view moves right, away from the duck";
    for (int x = 760; x >= -4000; x -= 200) {
        input->Push(eng::InputEvent::MouseMove({static_cast<float>(x), 540}));
        world.Step(1);
    }
    input->Push(eng::InputEvent::MouseUp(0));
    world.Step(1);
    EXPECT_FLOAT_EQ(map->dragOffset.x, 4) << "no further than four map units";
}

TEST_F(MapWalk, ThePadOpensTheMapSteersItsPointerAndNamesTheIconUnderIt) {
    SaveData::currentSaveProfile.clearedMapPixels.assign(MapNew::kCells, 1);
    Load();
    auto pad = [&](eng::PadButton b, bool down) {
        input->Push(eng::InputEvent::PadButtonChange(1, b, down));
        world.Step(1);
    };
    input->Push(eng::InputEvent::PadConnect(1, "Test Pad", eng::ControllerKind::XBOX));
    world.Step(1);
    Input2::gamepadMode = true;
    pad(eng::PadButton::Back, true);  // the view button
    pad(eng::PadButton::Back, false);
    ASSERT_TRUE(map->open);
    world.StepSeconds(1.2f);
    eng::Object* pointer = map->pointer.Get();
    ASSERT_TRUE(pointer->ActiveSelf()) << "the pad's pointer shows on the big map";
    const eng::Vec2 from = mapui::Local(*pointer);
    pad(eng::PadButton::DpadRight, true);
    world.Step(20);
    pad(eng::PadButton::DpadRight, false);
    EXPECT_GT(mapui::Local(*pointer).x, from.x + 50);
    EXPECT_LE(mapui::Local(*pointer).x, mapui::Local(*map->right.Get()).x + 0.01f) << "held inside the frame";

    // Rest the pointer on an icon: it hovers, and the tooltip grows with the icon's name.
    ASSERT_FALSE(map->mapIcons.empty());
    MapNew::MapIcon& icon = map->mapIcons.front();
    mapui::SetWorld(*pointer, mapui::World(*icon.gameObject.Get()));
    world.Step(20);
    EXPECT_TRUE(map->mapIcons.front().hovered);
    EXPECT_FALSE(map->tooltip.targetText.empty());
    EXPECT_EQ(map->tooltip.targetText.find('_'), std::string::npos);
    EXPECT_NEAR(map->tooltip.transform.Get()->LocalScale().x, 1, 1e-3f);

    pad(eng::PadButton::Back, true);
    pad(eng::PadButton::Back, false);
    EXPECT_FALSE(map->open);
    EXPECT_TRUE(map->tooltip.targetText.empty());
}

}  // namespace
}  // namespace overworld_test
