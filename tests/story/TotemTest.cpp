// Totem poles and fast travel in the "Overworld" scene, by keyboard alone: a pole speaks to a duck
// that stops beside it, confirming records the visit once, opens the big map and reveals the area a
// second later; from the big map a visited pole's icon flies the duck there once quest 5 is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../overworld/SceneWalkFixture.h"
#include "core/input/Input2.h"
#include "core/ui/ButtonDL.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "overworld/TotemPoles.h"
#include "overworld/map/FlyTransition.h"
#include "overworld/map/Map.h"
#include "overworld/map/MapNew.h"
#include "overworld/map/MapUi.h"
#include "story/BigDialogue.h"
#include "story/TotemPole.h"

namespace {

class TotemTest : public overworld_test::SceneWalkTest {
  protected:
    // Runs before the scene loads, so the world is built from this profile. All map cells start at
    // 0, which lets a test measure a reveal by counting the cells that turn to 1.
    void SetUp() override {
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = true;
        p.currentObjectiveID = 1;
        p.clearedMapPixels.assign(MapNew::kCells, 0);
    }
    // The map is fetched after loading because the scene brings its own instance. Profile changes
    // that the scene should start with belong before this call.
    void Load(eng::Vec2 at) {
        LoadOverworld(at);
        map = MapNew::instance.Get();
        ASSERT_NE(map, nullptr);
    }
    // Waits for the page to finish typing, at most 300 frames, and then ten frames more, so that
    // the next key press acts on a complete page. Without a box just the ten frames pass.
    void Settle() {
        if (BigDialogue* box = BigDialogue::instance.Get())
            world.StepUntil([&] { return !box->animatingMessage; }, 300);
        world.Step(10);
    }
    int ClearedCells() const {
        const auto& cells = SaveData::currentSaveProfile.clearedMapPixels;
        return static_cast<int>(std::count(cells.begin(), cells.end(), 1));
    }
    // The icon the big map shows for a totem, if any.
    eng::Object* TotemIcon(const std::string& area) {
        // Goes from the point of interest to its drawn icon through an id made of the icon and the
        // point's x position. The result is null for an unknown area, and also while the map has
        // not yet made the icon, so callers can poll it.
        for (MapNew::PointOfInterest& point : map->pointOfInterests) {
            if (!point.totem || point.totemName != area || !point.GetIcon()) continue;
            const std::string id = MapNew::IconId(*point.GetIcon(), point.position.x);
            for (const MapNew::MapIcon& icon : map->mapIcons)
                if (icon.id == id && icon.gameObject.Get()) return icon.gameObject.Get();
        }
        return nullptr;
    }
    // Waits for readyToFly, not just for the map to be open, before a test uses an icon. A failed
    // ASSERT here ends this helper but not the calling test.
    void OpenBigMap() {
        Tap(eng::Key::Tab);
        ASSERT_TRUE(world.StepUntil([&] { return map->readyToFly; }, 300));
        world.Step(2);
    }

    MapNew* map = nullptr;
};

TEST_F(TotemTest, APoleSpeaksConfirmingRecordsTheVisitOnceOpensTheMapAndRevealsTheArea) {
    Load({-3, 9});
    // Walking past does not count: the duck steps beside the pole and on without stopping.
    GoTo({-3, 11});
    world.Step(1);
    EXPECT_FALSE(BigDialogue::showing) << "the pole does not stop a duck walking by";
    ASSERT_EQ(At(), eng::Vec2(-3, 11));

    // Back down onto the tile beside the pole and stand still.
    Tap(eng::Key::S);
    // The duck moves over several frames, so each tap waits for its walk to end before the next
    // key is sent.
    world.StepUntil([&] { return duck->animationInstructions.empty(); }, 120);
    Tap(eng::Key::S);
    world.StepUntil([&] { return duck->animationInstructions.empty(); }, 120);
    world.Step(2);
    ASSERT_EQ(At(), eng::Vec2(-3, 10));
    ASSERT_TRUE(BigDialogue::showing);
    EXPECT_EQ(BigDialogue::instance.Get()->vavoName->text, "Totem Pole");
    EXPECT_EQ(TotemPole::currentTotem.Get()->areaName, "egg island");

    Settle();
    Tap(eng::Key::Space);
    Settle();
    // Counted just before confirming, so that the later comparison measures this reveal alone.
    const int before = ClearedCells();
    Tap(eng::Key::Return);
    // A reference into the live profile, not a copy: the size check at the end therefore also sees
    // what the return visit did.
    const auto& visited = SaveData::currentSaveProfile.totemData.visitedTotems;
    EXPECT_EQ(visited, std::vector<std::string>{"egg island"});
    EXPECT_TRUE(map->open) << "the big map opens";
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_EQ(ClearedCells(), before) << "the area shows a second later";
    // The time scale is 0 while the map is open, yet the reveal must still come, so its one-second
    // delay cannot depend on scaled game time.
    world.StepSeconds(1.3f);
    EXPECT_GT(ClearedCells(), before + 20) << "egg island's whole area is revealed";
    ASSERT_TRUE(world.StepUntil([&] { return TotemIcon("egg island") != nullptr; }, 120))
        << "its icon stands on the map";

    // Close the map, walk off and come back: a visited pole stays quiet.
    Tap(eng::Key::Escape);
    world.Step(30);
    ASSERT_FALSE(map->open);
    // The duck came down from the north, so facing west shows that it was turned towards the pole
    // at x = -4.
    EXPECT_EQ(duck->vavoGraphics->direction, VavoGraphics::Direction::west) << "the duck turned to the pole";
    GoTo({-3, 7});
    GoTo({-3, 10});
    world.Step(5);
    EXPECT_FALSE(BigDialogue::showing);
    EXPECT_EQ(visited.size(), 1u) << "the visit is counted once";
}

TEST_F(TotemTest, FastTravelIsLockedUntilQuestFiveThenFliesTheDuckBelowThePole) {
    auto& p = SaveData::currentSaveProfile;
    // Both poles count as visited and the whole map is cleared before loading, which leaves the
    // quest as the one condition still unmet.
    p.totemData.visitedTotems = {"egg island", "brawlbury"};
    p.clearedMapPixels.assign(MapNew::kCells, 1);
    Load({0, -3});

    OpenBigMap();
    eng::Object* icon = TotemIcon("brawlbury");
    ASSERT_NE(icon, nullptr);
    icon->Get<ButtonDL>()->onClick.Invoke();
    world.Step(5);
    EXPECT_TRUE(map->open) << "no fast travel before the rival's quest";
    EXPECT_EQ(At(), eng::Vec2(0, -3));
    Tap(eng::Key::Escape);
    world.Step(40);

    p.questData.quests[MapNew::kFastTravelQuest].status = SaveData::QuestStatus::finished;
    OpenBigMap();
    // Looked up again after reopening, instead of relying on the pointer from the first time the
    // map was open.
    icon = TotemIcon("brawlbury");
    ASSERT_NE(icon, nullptr);
    map->FlyToTotem("nowhere");
    EXPECT_TRUE(map->open) << "an unknown area leaves the map open";
    // The pad's pointer over the icon and the action button: the first button on it is the fly button.
    input->Push(eng::InputEvent::PadConnect(1, "Pad", eng::ControllerKind::XBOX));
    world.Step(1);
    Input2::gamepadMode = true;
    ASSERT_TRUE(world.StepUntil([&] { return map->pointer.Get()->ActiveInHierarchy(); }, 30));
    // Puts the pointer exactly on the icon, then gives it two frames to notice what lies beneath
    // before the button goes down.
    mapui::SetWorld(*map->pointer.Get(), mapui::World(*icon));
    world.Step(2);
    input->Push(eng::InputEvent::PadButtonChange(1, eng::PadButton::A, true));
    world.Step(1);
    input->Push(eng::InputEvent::PadButtonChange(1, eng::PadButton::A, false));
    // No frame has run since the release was pushed, so it is the press itself that starts the
    // flight.
    EXPECT_FALSE(map->open) << "the map closes as the flight starts";
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);

    FlyTransition* fly = FlyTransition::instance.Get();
    ASSERT_NE(fly, nullptr);
    // -1 means not landed yet. The fade is sampled once, on the first frame the duck's position
    // differs from (0, -3), because a later reading would already show it clearing.
    float fadeAtLanding = -1;
    world.StepUntil(
        [&] {
            if (At() != eng::Vec2(0, -3) && fadeAtLanding < 0) fadeAtLanding = fly->fade.Get()->color.a;
            return fadeAtLanding >= 0;
        },
        120);
    EXPECT_EQ(At(), eng::Vec2(-36, 1)) << "one unit below the pole";
    EXPECT_FLOAT_EQ(fadeAtLanding, 1.0f) << "the screen is covered as the duck lands";
    world.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(fly->fade.Get()->color.a, 0.0f);
    EXPECT_EQ(fly->distortionAmount, 0.0f);
    EXPECT_NEAR(eng::Camera::Main()->GetObject().Position().x, -36, 1.5f);
}

TEST_F(TotemTest, AFlightToWhereTheDuckStandsLandsAtOnceAndTheOlderViewWaitsForQuestFive) {
    auto& p = SaveData::currentSaveProfile;
    p.totemData.visitedTotems = {"egg island"};
    Load({-4, 9});  // one unit below Egg Island's pole
    Map* older = Map::instance.Get();
    ASSERT_NE(older, nullptr);
    older->FlyToTotem("brawlbury");
    // The same wait is long enough for the real flight at the end of this test, so standing still
    // here means that the flight was refused.
    world.StepSeconds(2.5f);
    EXPECT_EQ(At(), eng::Vec2(-4, 9)) << "no fast travel before quest 5";

    p.questData.quests[MapNew::kFastTravelQuest].status = SaveData::QuestStatus::finished;
    // Being there already still counts as success, so the call returns true although the duck does
    // not move.
    EXPECT_TRUE(overworld::FlyToTotemPole("egg island"));
    world.Step(1);
    EXPECT_EQ(FlyTransition::instance.Get()->fade.Get()->color.a, 0.0f) << "nothing to fly: no fade";
    EXPECT_EQ(At(), eng::Vec2(-4, 9));

    // Brawlbury is not among the visited poles here, and the flight still lands: this call needs
    // the quest but not the visit.
    older->FlyToTotem("brawlbury");
    world.StepSeconds(2.5f);
    EXPECT_EQ(At(), eng::Vec2(-36, 1));
}

TEST_F(TotemTest, AConfirmedPoleWhoseAreaTheMapDoesNotKnowRecordsNothing) {
    Load({0, -3});
    eng::Object* o = world.Create("Totem nowhere");
    o->SetPosition({2, -3, 0});
    auto* pole = o->AddBehaviour<TotemPole>();
    pole->areaName = "nowhere";
    // Sets the speaking pole by hand and confirms directly, without walking up to it or reading
    // any pages.
    TotemPole::currentTotem = pole;
    BigDialogue::Ensure().Totem();
    // Longer than the one-second delay before a reveal, so a late effect would show up in the
    // checks below.
    world.StepSeconds(1.2f);
    EXPECT_TRUE(SaveData::currentSaveProfile.totemData.visitedTotems.empty());
    EXPECT_FALSE(map->open);
    bool logged = false;
    // The area's name must appear in the log, so that a pole with a mistyped area can be traced.
    for (const auto& line : eng::Log::Recent()) logged |= line.text.find("nowhere") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
