// Belts and currents carrying the duck, the keep-direction tile, the quest treadmill's gate.
#include "overworld/props/Treadmill.h"

#include "OverworldFixture.h"
#include "core/behaviours/FrameByFrameAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/MapZones.h"
#include "profile/QuestNotices.h"

namespace overworld_test {
namespace {

using Moves = std::vector<std::string>;

// Lays belts under a live duck and checks which moves they put in its instruction list, where it
// ends up and when a belt's animation runs. The fixture builds one map zone around a duck at the
// origin, and a belt has to belong to that zone to carry it. Belts hand on their last direction
// through the static Treadmill::previousDirection, which keep-direction tiles read, so the order
// in which the duck crosses them matters. Tests step about 20 frames before expecting a move,
// because a new belt does not look for the duck at once.
class TreadmillTest : public OverworldTest {
  protected:
    // The one zone has id 5, so six containers are made with ids 0 to 5 to give that id an entry.
    // The object goes live after they are filled. The notice handler does nothing, which lets the
    // quest test finish an objective without any message on screen.
    TreadmillTest() {
        QuestNotices::Install(nullptr, [](const std::string&) {});
        auto zone = std::make_shared<MapZoneData>();
        zone->id = 5;
        zone->musicName = "";
        zone->mapAreas = {{{0, 0}, {60, 60}}};
        MapZones::SetMapZones({zone});
        eng::Object* o = world.Create("Map Zones");
        o->SetActive(false);
        auto& containers = o->AddBehaviour<MapZones>()->culling.zoneContainers;
        containers.resize(6);
        for (size_t k = 0; k < containers.size(); ++k) containers[k].id = static_cast<int>(k);
        o->SetActive(true);
        Duck({0, 0});
    }
    // The zones and notice handlers are static and outlive the fixture, so they are put back for
    // the next test.
    ~TreadmillTest() override {
        MapZones::RefreshMapZones();
        QuestNotices::Install(nullptr, nullptr);
    }
    Treadmill* Belt(eng::Vec2 at, eng::Vec2 dir, bool keep = false, int zone = 5) {
        eng::Object* o = world.Create("Belt");
        o->SetPosition(eng::Vec3(at, 0));
        o->AddBehaviour<FrameByFrameAnimation>()->endAction = FrameByFrameAnimation::EndAction::loop;
        auto* t = o->AddBehaviour<Treadmill>();
        t->direction = eng::Vec3(dir, 0);
        t->keepDirection = keep;
        t->mapZone = zone;
        return t;
    }
    // Stores the XP that VavoStats gives for the level, since the profile keeps XP and not levels.
    void SetEndurance(int level) {
        SaveData::currentSaveProfile.stats.SetXP(Skills::Skill::endurance, VavoStats::GetXP(level));
    }
    // Steps until the duck has had no move for a few frames (a belt hands one over the frame after
    // the last ends).
    bool Settle() {
        // Six empty frames in a row are needed, and a single move sets the count back to 0.
        // Stopping at the first empty frame would end the wait between two belts.
        int quiet = 0;
        return world.StepUntil(
            [&] { return (quiet = duck->animationInstructions.empty() ? quiet + 1 : 0) > 5; }, 600);
    }
};

// The horizontal part is looked at first, so (0.5, 1) runs right although its upward part is
// larger. Small parts count as none: 0.2 still gives a move, 0.05 does not.
TEST_F(TreadmillTest, MoveNamesFollowTheDirectionWithTheHorizontalWinning) {
    Treadmill* t = Belt({10, 10}, {1, 0});
    struct Case {
        eng::Vec3 dir;
        const char* move;
    } cases[] = {{{1, 0, 0}, "runRight"}, {{-3, 0, 0}, "runLeft"},    {{0, 0.2f, 0}, "runUp"},
                 {{0, -1, 0}, "runDown"}, {{0.5f, 1, 0}, "runRight"}, {{0.05f, 0.05f, 0}, ""},
                 {{0, 0, 0}, ""}};
    for (const Case& c : cases) EXPECT_EQ(t->DirectionToAnimationInstruction(c.dir), c.move);
    t->animationPrefix = "swim";
    t->water = true;
    EXPECT_EQ(t->DirectionToAnimationInstruction({-1, 0, 0}), "swimLeft");
    // The belt lies at (10, 10), so a push of (1, 0) leads to (11, 10), the one point the bridge
    // covers.
    Fill("Bridge", {11, 10}, {11, 10});
    EXPECT_EQ(t->DirectionToAnimationInstruction({1, 0, 0}), "jumpOutWaterRight")
        << "a current running into a bridge throws the duck out onto it";
}

// A sideways move covers one unit and an upward one half a unit: (0, 0) to (1, 0) to (2, 0), then
// (2, 0.5) by the third belt and (2, 1) by the keep-direction tile.
TEST_F(TreadmillTest, ABeltPathCarriesTheDuckToItsEnd) {
    Belt({0, 0}, {1, 0});
    Belt({1, 0}, {1, 0});
    Belt({2, 0}, {0, 1});
    Belt({2, 0.5f}, {0, 0}, true);  // carries on the way the last belt went: up
    world.Step(20);                 // the first near-view test comes after about a quarter second
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At(), eng::Vec2(2, 1));
    EXPECT_EQ(Treadmill::previousDirection, eng::Vec3(0, 1, 0));
}

TEST_F(TreadmillTest, KeepDirectionTilesFollowTheLastBeltAndNeedOne) {
    Treadmill* keep = Belt({0, 0}, {0, 0}, true);
    world.Step(30);
    EXPECT_TRUE(duck->animationInstructions.empty())
        << "no belt has carried the duck yet, so the tile hands over no move";
    EXPECT_EQ(At(), eng::Vec2(0, 0));
    // Stands in for a belt that has just carried the duck west; the tile takes this over as its
    // own direction and moves the duck one unit left, off the tile.
    Treadmill::previousDirection = {-1, 0, 0};
    world.Step(1);
    EXPECT_EQ(keep->direction, eng::Vec3(-1, 0, 0));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At(), eng::Vec2(-1, 0));
}

TEST_F(TreadmillTest, NothingIsCarriedEarlyOrOutsideTheZoneAndTheBeltStops) {
    Treadmill* other = Belt({0, 0}, {1, 0}, false, 4);
    world.Step(10);
    EXPECT_TRUE(duck->animationInstructions.empty());
    EXPECT_FALSE(other->frameByFrameAnimation->Enabled()) << "a belt outside the duck's zone stands still";
    // Removed so that the next belt is alone on the spot and the move seen later must be its own.
    eng::Destroy(&other->GetObject());
    Treadmill* here = Belt({0, 0}, {1, 0});
    world.Step(5);
    EXPECT_TRUE(duck->animationInstructions.empty()) << "the first near-view test has not run yet";
    EXPECT_TRUE(here->frameByFrameAnimation->Enabled());
    // Together with the 5 frames above this makes 20, enough for the first near-view test to have
    // run.
    world.Step(15);
    EXPECT_EQ(duck->animationInstructions, Moves{"runRight"});
}

TEST_F(TreadmillTest, ACurrentCarriesASwimmingDuckAgainstItsSwim) {
    Fill("Water", {-6, -3}, {6, 3});
    std::vector<Treadmill*> current;
    for (float x : {0.0f, 1.0f, 2.0f}) {
        current.push_back(Belt({x, 0}, {1, 0}));
        current.back()->water = true;
        current.back()->animationPrefix = "swim";
    }
    world.Step(20);
    float lowest = At().x;
    // The list is topped up to two moves at most, so the player's swim is always waiting behind
    // the move under way and the current has to win against it again and again.
    for (int frame = 0; frame < 400; ++frame) {
        // The player keeps swimming west, into the current.
        if (duck->animationInstructions.size() < 2) duck->animationInstructions.push_back("swimLeft");
        world.Step(1);
        lowest = std::min(lowest, At().x);
    }
    EXPECT_GE(lowest, 0.0f) << "the current never lets the duck past its start";
    EXPECT_GE(At().x, 2.0f) << "it carries the duck to its end, where the duck can only swim back in";
    EXPECT_TRUE(current[0]->frameByFrameAnimation->Enabled()) << "a current leaves the animation alone";
}

TEST_F(TreadmillTest, TheQuestTreadmillGatesOnEnduranceAndSwitchesOffForGood) {
    SetEndurance(9);
    Treadmill* quest = Belt({0, 0}, {-1, 0});
    quest->questTreadmill = true;
    eng::Object* button = world.Create("Button");
    quest->treadmillButton = button->AddBehaviour<eng::SpriteRenderer>();
    quest->treadmillButtonOff = eng::SpriteRef("Overworld/Sign");
    world.Step(20);
    EXPECT_EQ(duck->animationInstructions, Moves{"runLeft"}) << "level 9 is carried back west";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At(), eng::Vec2(-1, 0));

    SetEndurance(10);
    duck->TeleportToPosition({0, 0}, false);
    world.Step(20);
    EXPECT_TRUE(duck->animationInstructions.empty()) << "level 10 walks over it";
    EXPECT_TRUE(quest->Enabled());
    // Set after the checks above, so the advance to 3 can come only from the duck running off the
    // treadmill to the east.
    SaveData::currentSaveProfile.currentObjectiveID = 2;
    duck->animationInstructions = {"runRight"};
    ASSERT_TRUE(Settle());
    world.Step(20);
    EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 3);
    EXPECT_FALSE(quest->Enabled());
    EXPECT_FALSE(quest->frameByFrameAnimation->Enabled());

    // Level 1 is far below the gate, so a treadmill still working would carry the duck west again.
    SetEndurance(1);
    duck->TeleportToPosition({0, 0}, false);
    world.Step(30);
    EXPECT_TRUE(duck->animationInstructions.empty()) << "a passed treadmill stays off";
}

TEST_F(TreadmillTest, TheLastDirectionIsForgottenWithTheProfile) {
    Treadmill::previousDirection = {1, 0, 0};
    eng::StateResets::ResetAll();
    EXPECT_EQ(Treadmill::previousDirection, eng::Vec3(0, 0, 0));
}

}  // namespace
}  // namespace overworld_test
