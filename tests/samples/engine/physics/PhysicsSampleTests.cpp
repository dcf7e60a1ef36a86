/*
 * Lets the physics sample run for ten seconds, then checks where its bodies came to rest, what
 * became of the joints and what the scene logged.
 */
#include "engine/physics/PhysicsFixture.h"

namespace eng::testing {
namespace {

TEST(PhysicsSample, EverythingLandsOnTheTerrainAndStaysInside) {
    {
        // The inner block ends the world's life before the log is searched for the summary.
        TestWorld world;
        world.LoadScene("PhysicsSample");
        world.Step(600);
        int dropped = 0;
        for (const char* kind :
             {"Box", "RoundedBox", "Circle", "TallCapsule", "WideCapsule", "LBlock", "Wedge", "Stick"})
            for (Object* o : world->FindAllWithTag("Untagged"))
                if (o->name == kind) {
                    ++dropped;
                    Vec3 p = o->Position();
                    EXPECT_GT(p.y, -2.0f) << kind;  // the ground's surface dips to about -1.6
                    EXPECT_LT(std::fabs(p.x), 20.0f) << kind;
                }
        EXPECT_EQ(dropped, 40);
        EXPECT_TRUE(world.Logged("the plank's hinge broke"));
        // Only the broken hinge is gone; the plank itself must still be found.
        EXPECT_EQ(world.Find("Plank")->Get<HingeJoint2D>(), nullptr);
        EXPECT_GT(world.Find("Paddle")->Rotation(), 0.0f);
    }
    // The summary is written as the scene goes.
    EXPECT_TRUE(Log::Contains("summary: 40 dropped, 40 landed"));
}

}  // namespace
}  // namespace eng::testing
