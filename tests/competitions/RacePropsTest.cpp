/*
 * Checks how racers are ranked and what can happen to them on a course: checkpoint progress, place
 * texts, ties, bananas, bridges and the finish line. The first two tests call static functions
 * with plain values, while the others lay a short course from pieces, put racers on it and step
 * the world until a condition holds or time runs out. Building a racer lifts the countdown's
 * static hold, so it can act at once. Objects that the race may destroy are held through eng::Ref,
 * whose truth value then shows whether they still exist.
 */
#include "RaceFixture.h"
#include "engine/core/Scene.h"

namespace {
using namespace race_test;

TEST(CheckpointsTest, ProgressTable) {
    const std::vector<eng::Vec2> points{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    struct Case {
        eng::Vec2 at;
        float progress;
    };
    // The expected values start from the nearest checkpoint and move towards the second nearest by
    // f = near / (near + other). At x 7 checkpoint 1 is 3 away and checkpoint 0 is 7 away, so f is
    // 0.3 and the progress 0.7. Behind the start f is still added, so progress does not go
    // negative there.
    const Case cases[] = {
        {{25, 0}, 2.5f},      // exactly between 2 and 3
        {{28, 0}, 3 - 0.2f},  // nearer 3: 3 - f with f = 2 / 10
        {{22, 0}, 2 + 0.2f},  // nearer 2: 2 + f
        {{0, 0}, 0},          // on the start
        {{40, 0}, 4},         // on the last
        {{7, 0}, 1 - 0.3f},   // not yet at 1 but nearer it than the start
        {{-5, 0}, 0.25f},     // behind the start: 0 + 5 / (5 + 15)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        EXPECT_NEAR(Checkpoints::ProgressAlong(points, c.at), c.progress, 1e-5f);
    }
    EXPECT_GT(Checkpoints::ProgressAlong(points, {7, 0}), 0.5f);
    EXPECT_FLOAT_EQ(Checkpoints::ProgressAlong({}, {3, 3}), 0) << "no checkpoints: no progress";
}

TEST(FlagPoleTest, PlaceText) {
    EXPECT_EQ(FlagPole::GetPositionString(1), "1<size=50>st</size>");
    EXPECT_EQ(FlagPole::GetPositionString(2), "2<size=50>nd</size>");
    EXPECT_EQ(FlagPole::GetPositionString(3), "3<size=50>rd</size>");
    EXPECT_EQ(FlagPole::GetPositionString(4), "4<size=50>th</size>");
    // Eleven is the case that a rule going by the last digit alone would get wrong, giving "st".
    EXPECT_EQ(FlagPole::GetPositionString(11), "11<size=50>th</size>");
}

class RacePropsTest : public RaceTest {};

TEST_F(RacePropsTest, EqualProgressKeepsFieldOrderSoThePlayerRanksBehind) {
    eng::Object* course = Course({Ground(40)});
    (void)course;
    world.Step();
    eng::Object* rival = world.Create("Rival");
    eng::Object* player = world.Create("Player");
    rival->SetPosition({12, 0, 0});
    player->SetPosition({12, 0, 0});
    // Both stand at x 12, so their progress is equal and the order of the list decides. The rival
    // is passed first and therefore leads until the player moves one unit ahead.
    auto order = FlagPole::Order({rival, player});
    EXPECT_EQ(order[0].vavo.Get(), rival);
    player->SetPosition({13, 0, 0});
    order = FlagPole::Order({rival, player});
    EXPECT_EQ(order[0].vavo.Get(), player);
}

TEST_F(RacePropsTest, BananaNeverTripsThePlayerButTripsARival) {
    Course({Ground(60)});
    RaceVavo* player = Racer(Levels(0), true);
    world.StepSeconds(0.5f);
    eng::Object* banana = eng::Templates::Instantiate("Race Banana", eng::Vec3{26, 3, 0});
    ASSERT_NE(banana, nullptr);
    // The reference turns false once the banana is destroyed, which is how the checks below tell a
    // peel left lying from one used up.
    eng::Ref<Banana> peel = banana->Get<Banana>();
    Watch(3, [&] { return peel->landed; });
    ASSERT_TRUE(peel->landed);
    EXPECT_NEAR(banana->Position().y, 0, 0.3f) << "it lies where it landed";

    const float lying = banana->Position().x;
    EXPECT_LT(lying, 26 - 5) << "thrown backwards";
    // The player has to be 3 units past the peel before its state is judged; checked sooner, the
    // test could pass without the two having met.
    Watch(6, [&] { return player->GetObject().Position().x > lying + 3; });
    ASSERT_GT(player->GetObject().Position().x, lying + 3);
    EXPECT_NE(player->state, RaceVavo::State::falling) << "the thrower runs over its own banana";
    EXPECT_TRUE(peel) << "and leaves it lying";

    // The rival starts at the origin like the player did, so it runs into the same peel.
    RaceVavo* rival = Racer(Levels(0));
    bool tripped = false;
    // The lambda assigns and returns the same value, so the watch ends on the first step of the
    // fall and tripped keeps the result.
    Watch(8, [&] { return tripped = rival->state == RaceVavo::State::falling; });
    EXPECT_TRUE(tripped);
    // One more step gives the destruction of the banana time to take effect.
    world.Step();
    EXPECT_FALSE(peel) << "a banana that tripped a rival is gone";
}

TEST_F(RacePropsTest, BridgeHoldsOneDuckAndBreaksUnderTwo) {
    Course({Ground(4), Bridge(8, 3), Ground(10)});
    world.Step();
    eng::Object* bridgeObject = world.Find("Fixture/Bridge");
    ASSERT_NE(bridgeObject, nullptr);
    eng::Ref<RaceBridge> bridge = bridgeObject->Get<RaceBridge>();

    // Going by the piece lengths the bridge spans x 4 to 12, so this racer starts on it at 6 and
    // has left it by 15. A height above -0.5 shows that it did not drop into the hollow, which is
    // 3 deep.
    RaceVavo* one = Racer(Levels(0), false, {6, 0.1f, 0});
    Watch(4, [&] { return one->GetObject().Position().x > 15; });
    EXPECT_TRUE(bridge) << "one duck crosses a whole bridge";
    EXPECT_GT(one->GetObject().Position().y, -0.5f);

    // The two start 0.2 apart along the course and 0.5 apart in depth, so that both are on the
    // bridge together.
    Racer(Levels(0), false, {5, 0.1f, 0});
    Racer(Levels(0), false, {5.2f, 0.1f, 0.5f});
    Watch(2, [&] { return !bridge; });
    EXPECT_FALSE(bridge) << "two ducks at once break it";
    // Breaking removes the bridge behaviour but not its object, which stays and swaps its whole
    // child for the broken one.
    EXPECT_FALSE(bridgeObject->FindChild("Not Broken")->ActiveSelf());
    EXPECT_TRUE(bridgeObject->FindChild("Broken")->ActiveSelf());
    EXPECT_EQ(bridgeObject->FindChild("Broken")->Child(0)->layer, racelayers::kDebris);
}

TEST_F(RacePropsTest, FinishLineListsARacerOnce) {
    eng::Object* holder = world.Create("Race");
    // The holder is switched off before the race is added, and the test itself fills in the player
    // and the static instance.
    holder->SetActive(false);
    auto* race = holder->AddBehaviour<Race>();
    Course({Ground(6)});
    RaceVavo* racer = Racer(Levels(30), true);
    race->player = racer;
    Race::instance = race;
    Watch(8, [&] { return racer->finished; });
    ASSERT_TRUE(racer->finished);
    // Carried back over the line (as after a reset), it is not listed again.
    const eng::Vec3 line = world.Find("Fixture/Finish Line")->Position();
    // Moving the racer back before the line and then onto it, with half a second at each place,
    // makes it meet the line a second time.
    racer->GetObject().SetPosition({line.x - 3, 0.1f, 0});
    world.StepSeconds(0.5f);
    racer->GetObject().SetPosition({line.x, 0.1f, 0});
    world.StepSeconds(0.5f);
    ASSERT_EQ(Race::finishers.size(), 1u);
    EXPECT_TRUE(Race::finishers[0].isPlayer);
    // The player is racer number 0 and is listed under the name in the save profile.
    EXPECT_EQ(Race::finishers[0].racerId, 0);
    EXPECT_EQ(Race::finishers[0].name, SaveData::currentSaveProfile.name);
}

}  // namespace
