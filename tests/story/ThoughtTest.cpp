// The duck's thoughts: the spoken time, which object is thought about, how long the cloud shows a
// line, a line for every kind the world plan places, and a press beside the clock tower at a
// fixed clock.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "../overworld/OverworldFixture.h"
#include "engine/assets/AssetPaths.h"
#include "engine/data/AssetStore.h"
#include "engine/data/JsonCodec.h"
#include "engine/platform/FakeServices.h"
#include "engine/platform/PlatformSetup.h"
#include "overworld/OverworldParts.h"
#include "story/ThoughtObjects.h"

namespace thought_test {

using thoughts::Type;

// The cases sit on the edges where the wording changes: minutes 8, 23, 38 and 53 each start a new
// phrase. From 38 on the next hour is named, so 12:38 gives "quarter to 1" and 15:53 "almost 4
// o'clock". Hours are on a twelve-hour dial, where 0 reads as 12 and 23 as 11.
TEST(ThoughtClock, TheTimeInWords) {
    const struct {
        int hour, minute;
        const char* words;
    } cases[] = {
        {11, 55, "almost 12 o'clock"}, {11, 50, "quarter to 12"},  {11, 45, "quarter to 12"},
        {11, 0, "11 o'clock"},         {0, 5, "12 o'clock"},       {23, 20, "quarter past 11"},
        {12, 38, "quarter to 1"},      {15, 30, "half past 3"},    {15, 7, "3 o'clock"},
        {15, 8, "quarter past 3"},     {15, 22, "quarter past 3"}, {15, 23, "half past 3"},
        {15, 37, "half past 3"},       {15, 52, "quarter to 4"},   {15, 53, "almost 4 o'clock"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThoughtObjects::GetTimeString(c.hour, c.minute), c.words) << c.hour << ":" << c.minute;
}

TEST(ThoughtContent, EveryKindTheWorldPlacesHasALine) {
    // Loads from the game's real asset folder, because this test checks shipped content rather
    // than made-up lines.
    eng::ResetAssets(eng::AssetRoot());
    auto asset = eng::GetAssets().Load<ObjectThoughts>(ThoughtObjects::kAsset);
    ASSERT_TRUE(asset);
    std::ifstream in(eng::AssetPath("World/props.json"));
    const auto props = nlohmann::json::parse(in);
    // A set, because several zones may list the same kind; the count below is of distinct names.
    std::set<std::string> kinds;
    for (const auto& [zone, list] : props["thoughtObjects"].items())
        for (const auto& kind : list) kinds.insert(kind.get<std::string>());
    EXPECT_GE(kinds.size(), 30u);
    for (int t = 0; t < thoughts::kTypeCount; ++t) {
        // The lookup gives a pointer, so the null check must be an ASSERT: it leaves the test
        // before the line is dereferenced.
        const std::string* line = asset->For(static_cast<Type>(t));
        ASSERT_NE(line, nullptr) << "kind " << t;
        EXPECT_FALSE(line->empty()) << "kind " << t;
        EXPECT_EQ(line->find('*'), std::string::npos) << "kind " << t << ": the cloud shows no markup";
    }
}

class ThoughtTest : public overworld_test::OverworldTest {
  protected:
    // The fakes go in with the constructor so that a test can set the clock before Build() runs.
    ThoughtTest() {
        fakes = eng::InstallPlatformFakes(world.GetEngine());
        Fill("Path", {-4, -2}, {4, 2});
    }
    // Makes the thoughts and their cloud through the registered "Thoughts" part, as a zone would,
    // then finds both by type. The two pointers stay null until this has run.
    ThoughtObjects* Build() {
        overworld::Parts().at("Thoughts")(world.GetEngine());
        thoughts = world->FindFirst<ThoughtObjects>(true);
        bubble = world->FindFirst<ThoughtBubble>(true);
        return thoughts;
    }
    eng::PlatformFakes fakes{};
    ThoughtObjects* thoughts = nullptr;
    ThoughtBubble* bubble = nullptr;
};

TEST_F(ThoughtTest, OnlyObjectsBesideTheDuckAndTheNearestFirstListedOnATie) {
    // A bare object outside the world is enough here, since Nearest() works from the list and the
    // position it is given.
    ThoughtObjects t;
    t.thoughtObjects = {{Type::bench, {1.1f, 0}}, {Type::postbox, {0, 0.6f}}};
    EXPECT_EQ(t.Nearest({0, 0}), nullptr) << "1.1 across or 0.6 up is too far";
    t.thoughtObjects.push_back({Type::fountain, {1, 0}});
    ASSERT_NE(t.Nearest({0, 0}), nullptr);
    EXPECT_EQ(t.Nearest({0, 0})->type, Type::fountain);
    // The bin at (0.5, 0.5) is about 0.71 away and beats the two at distance 1, although it is
    // listed last.
    t.thoughtObjects = {{Type::well, {-1, 0}}, {Type::tent, {1, 0}}, {Type::bin, {0.5f, 0.5f}}};
    EXPECT_EQ(t.Nearest({0, 0})->type, Type::bin);
    // Both are exactly 1 away, so the order of the list decides.
    t.thoughtObjects = {{Type::well, {-1, 0}}, {Type::tent, {1, 0}}};
    EXPECT_EQ(t.Nearest({0, 0})->type, Type::well);
}

TEST_F(ThoughtTest, ALineStaysItsLengthOverFifteenSecondsThenTheCloudShrinksInASecond) {
    Build();
    ASSERT_TRUE(bubble);
    // Thirty letters at fifteen a second give the 2 s the line stays up.
    const std::string line(30, 'a');
    bubble->SetText(line);
    // The text shows once the cloud has grown to 0.6 (0.6 s), then stays 2 s.
    ASSERT_TRUE(world.StepUntil([&] { return !bubble->Shown().empty(); }, 120));
    // Stops 0.1 s short of the line's 2 s; the 0.2 s step further down then crosses that limit.
    world.StepSeconds(1.9f);
    EXPECT_EQ(bubble->Shown(), line);
    EXPECT_FALSE(bubble->targetText.empty());
    world.StepSeconds(0.2f);
    EXPECT_TRUE(bubble->targetText.empty()) << "its time is up";
    // The cloud takes a second to shrink to nothing; the extra 0.05 s leaves room for frame
    // rounding.
    world.StepSeconds(1.05f);
    EXPECT_EQ(bubble->i, 0);
}

TEST_F(ThoughtTest, BesideTheClockTowerTheDuckThinksTheTime) {
    Duck({0, 0});
    // Minute 14 lies between 8 and 22, so 15:14 must be spoken as "quarter past 3".
    fakes.clock->hour = 15;
    fakes.clock->minute = 14;
    eng::Object* tower = world.Create("Tower");
    tower->SetPosition({1, 0, 0});
    Build();
    world.Step(2);
    ASSERT_FALSE(thoughts->thoughtObjects.empty()) << "the tower is found by its name";
    Press(eng::Key::Space);
    // The key stays down for one whole frame, so that the press is seen before the release
    // arrives.
    world.Step(1);
    Release(eng::Key::Space);
    ASSERT_TRUE(world.StepUntil([&] { return !bubble->Shown().empty(); }, 120));
    EXPECT_NE(bubble->Shown().find("quarter past 3"), std::string::npos) << bubble->Shown();
    // The stored line carries a <time> mark that must have been replaced by the words before the
    // cloud shows it.
    EXPECT_EQ(bubble->Shown().find("<time>"), std::string::npos);
}

// The zones stream their scenery in as the duck walks: a camp fire that arrived after the start is
// thought about all the same.
TEST_F(ThoughtTest, SceneryThatStreamedInLaterIsThoughtAbout) {
    Duck({0, 0});
    Build();
    world.Step(2);
    // The name has a number after the kind, and it must still be recognised as a camp fire.
    eng::Object* fire = world.Create("CampFire 7");
    // Half a unit up is within reach, whereas 0.6 up would be too far.
    fire->SetPosition({0, 0.5f, 0});
    Press(eng::Key::Space);
    world.Step(1);
    Release(eng::Key::Space);
    ASSERT_TRUE(world.StepUntil([&] { return !bubble->Shown().empty(); }, 120));
    auto lines = eng::GetAssets().Load<ObjectThoughts>(ThoughtObjects::kAsset);
    ASSERT_TRUE(lines && lines->For(thoughts::Type::campFire));
    // Takes the line from the target while one is set, and from the visible text once the target
    // has been cleared.
    EXPECT_EQ(bubble->targetText.empty() ? bubble->Shown() : bubble->targetText,
              *lines->For(thoughts::Type::campFire));
}

}  // namespace thought_test
