// The shipped courses and area looks: every racing NPC of the first regions has its course, the
// courses between them use every move, and a duck with no skills can finish each of them.
#include <fstream>
#include <set>

#include "RaceFixture.h"
#include "core/ui/Palette.h"
#include "engine/assets/AssetPaths.h"
#include "engine/data/AssetStore.h"
#include "engine/data/JsonCodec.h"
#include "overworld/DoorPlan.h"

namespace {
using namespace race_test;

// Parsing has exceptions turned off by the third argument, so a file that is absent or malformed
// gives a discarded value here and not a throw.
eng::Json ReadWorld(const std::string& name) {
    std::ifstream in(eng::AssetRoot() + "/World/" + name);
    return eng::Json::parse(in, nullptr, false);
}

// Joins two world files: the ids of the built zones are gathered first, then each NPC whose
// dialogue kind is "race" is kept if one of its placements lies in such a zone. A placement
// without a "zone" entry is passed over.
std::vector<int> RacingNpcsOfTheFirstRegions() {
    const eng::Json zoneFile = ReadWorld("zones.json"), npcFile = ReadWorld("npcs.json");
    std::set<int> zones;
    for (const auto& z : zoneFile["zones"])
        if (doors::IsBuiltZone(z["id"].get<int>())) zones.insert(z["id"].get<int>());
    std::vector<int> ids;
    for (const auto& npc : npcFile["npcs"]) {
        if (npc["dialogue"].value("kind", "") != "race") continue;
        for (const auto& place : npc["placements"])
            if (place.contains("zone") && zones.count(place["zone"].get<int>())) {
                ids.push_back(npc["id"].get<int>());
                // One matching placement is enough; without the break an NPC standing in two built
                // zones would be listed twice.
                break;
            }
    }
    return ids;
}

class RaceContentTest : public RaceTest {};

TEST_F(RaceContentTest, EveryRacingNpcOfTheFirstRegionsAndTheGuideHasACourse) {
    std::vector<int> wanted = RacingNpcsOfTheFirstRegions();
    // The lower bound keeps the test from passing on an empty list, since the loop below would
    // then check nothing but the guide added next.
    EXPECT_GE(wanted.size(), 6u);
    wanted.push_back(143);
    const auto courses = eng::GetAssets().LoadAll<RaceData>("Races");
    EXPECT_TRUE(eng::GetAssets().Problems().empty());
    std::map<int, int> rivalsByPlan;
    const eng::Json plan = ReadWorld("races.json");
    // Field sizes are keyed by course id. A wanted id that the plan lacks reads as 0 further down,
    // so a course with rivals then fails the comparison.
    for (const auto& c : plan["courses"])
        rivalsByPlan[c["id"].get<int>()] = static_cast<int>(c["rivals"].size());
    for (int id : wanted) {
        SCOPED_TRACE(id);
        const RaceData* found = nullptr;
        for (const auto& c : courses)
            if (c->id == id) found = c.get();
        // This is an assertion and not an expectation because the lines after it dereference the
        // pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(static_cast<int>(found->npcs.size()), rivalsByPlan[id]) << "the world plan's field";
        EXPECT_TRUE(found->npcs.front().mainNPC);
        EXPECT_FALSE(found->pieces.empty());
    }
}

TEST_F(RaceContentTest, CoursesUseEveryMoveAndKnownPiecesOnly) {
    std::set<std::string> kinds;
    for (const auto& c : eng::GetAssets().LoadAll<RaceData>("Races")) {
        SCOPED_TRACE(c->id);
        // Planning reports a piece of unknown kind through the log, so the log is emptied first
        // and a message found afterwards belongs to this course.
        eng::Log::ClearRecent();
        CoursePlan plan = RaceCourse::Plan(c->pieces);
        EXPECT_FALSE(world.Logged("Race course")) << "every piece is of a known kind";
        EXPECT_GE(plan.checkpoints.size(), 8u);
        EXPECT_GT(plan.finishX, 40);
        // The kinds are pooled over all the courses, so a single course may leave out some of the
        // moves asked for below.
        for (const auto& p : c->pieces) kinds.insert(p.type);
    }
    for (const char* move : {"ground", "gap", "water", "wall", "jump", "slide", "bridge", "spikes"})
        EXPECT_TRUE(kinds.count(move)) << move;
}

TEST_F(RaceContentTest, EveryAreaTheRaceCanNameHasALook) {
    const auto looks = eng::GetAssets().LoadAll<RaceArea>("RaceAreas");
    std::set<int> types;
    for (const auto& a : looks) {
        types.insert(static_cast<int>(a->areaType));
        for (const std::string& sprite : {a->far, a->background, a->midground})
            EXPECT_NE(eng::Sprites::Load(sprite), nullptr) << sprite;
    }
    // The loop includes the last enumerator, so an area type added before it without a look of its
    // own fails here under its number.
    for (int t = 0; t <= static_cast<int>(Race::AreaType::final); ++t) EXPECT_TRUE(types.count(t)) << t;
    // The words over the course stay readable: white under the cave's dark sky, ink elsewhere.
    for (const auto& a : looks)
        EXPECT_EQ(Race::HudInk(a->sky) == palette::white, a->areaType == Race::AreaType::cave) << a->name;
}

TEST_F(RaceContentTest, ADuckWithNoSkillsFinishesEveryCourse) {
    for (const auto& c : eng::GetAssets().LoadAll<RaceData>("Races")) {
        SCOPED_TRACE(c->id);
        eng::Object* course = Course(c->pieces);
        world.Step();
        const float finish = world.Find("Fixture/Finish Line")->Position().x;
        // Level 0 gives zero experience in all five skills, and building the racer also lifts the
        // countdown's hold so that it can act at once.
        RaceVavo* racer = Racer(Levels(0));
        // Up to 90 simulated seconds, or 5400 steps, are allowed; the watch ends on the first step
        // that finds the racer finished.
        Watch(90, [&] { return racer->finished; });
        EXPECT_TRUE(racer->finished) << "stuck at " << racer->GetObject().Position().x << " of " << finish;
        // Both go at once and not at a later step, because the next course is built at the same
        // origin under the same name, and the finish line is looked up by that name. The racer's
        // position has to be read before this.
        world->DestroyImmediate(&racer->GetObject());
        world->DestroyImmediate(course);
    }
}

}  // namespace
