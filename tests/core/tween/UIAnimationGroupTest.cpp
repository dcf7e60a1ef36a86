// Slide groups: sides, real time while paused, activation and the closing call.
#include "core/tween/UIAnimationGroup.h"

#include "core/SoundWorld.h"

namespace {
// StartRoutine belongs to behaviours and the group is a plain object, so this one carries it; the
// group also lives as long as the routine's owner.
struct Holder : eng::Behaviour {
    UIAnimationGroup group;
};

class UIAnimationGroupTest : public SoundWorld {
  protected:
    UIAnimationGroupTest() {
        holder = world.Create("Menu")->AddBehaviour<Holder>();
        top = world.Create("Top");
        top->SetLocalPosition({100, 50, 0});
        right = world.Create("Right");
        right->SetLocalPosition({-30, 0, 0});
        // Each entry names an object, the side it enters from and the side it leaves by. The last
        // one is left empty, so the slides below also meet an entry with nothing set.
        holder->group.animations = {
            {top, UIAnimationGroup::Position::top, UIAnimationGroup::Position::right},
            {right, UIAnimationGroup::Position::left, UIAnimationGroup::Position::right},
            {}};
    }
    Holder* holder = nullptr;
    eng::Object* top = nullptr;
    eng::Object* right = nullptr;
};
}  // namespace

// The canvas counts as 1920 by 1080: top is 20 + 1080 = 1100 and left is 10 - 1920 = -1910. A
// value outside the enumeration gives the origin, not the middle.
TEST(UIAnimationGroupSides, TargetsLieOneCanvasAwayAndUnknownSidesAtTheOrigin) {
    using P = UIAnimationGroup::Position;
    eng::Vec2 m{10, 20};
    EXPECT_EQ(UIAnimationGroup::GetTargetPosition(P::top, m), eng::Vec2(10, 1100));
    EXPECT_EQ(UIAnimationGroup::GetTargetPosition(P::bottom, m), eng::Vec2(10, -1060));
    EXPECT_EQ(UIAnimationGroup::GetTargetPosition(P::left, m), eng::Vec2(-1910, 20));
    EXPECT_EQ(UIAnimationGroup::GetTargetPosition(P::right, m), eng::Vec2(1930, 20));
    EXPECT_EQ(UIAnimationGroup::GetTargetPosition(static_cast<P>(7), m), eng::Vec2(0, 0));
}

TEST_F(UIAnimationGroupTest, SlideInRunsOnRealTimeWhilePausedAndEndsAtTheMiddles) {
    world.SetTimeScale(0);
    holder->StartRoutine(holder->group.Animate(true, nullptr, false));
    EXPECT_EQ(top->LocalPosition(), eng::Vec3(100, 1130, 0));  // first frame: at the side
    // Two objects slide but the group plays one sound. In the next check, rfind with position 0 is
    // a starts-with test, so the rest of the clip name may vary.
    EXPECT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip.rfind("Menu Whoosh ", 0), 0u);
    world.Step(8);
    EXPECT_LT(top->LocalPosition().y, 1130);
    EXPECT_GT(top->LocalPosition().y, 50);
    world.Step(10);
    EXPECT_EQ(top->LocalPosition(), eng::Vec3(100, 50, 0));
    EXPECT_EQ(right->LocalPosition(), eng::Vec3(-30, 0, 0));
}

TEST_F(UIAnimationGroupTest, SlideOutWithActivateAndThenDeactivatesAndResetsBeforeTheCall) {
    bool called = false;
    holder->StartRoutine(holder->group.Animate(
        false,
        [&] {
            // Without this flag the checks inside the call would go unnoticed if it were not made.
            called = true;
            EXPECT_FALSE(top->ActiveSelf());
            EXPECT_EQ(right->LocalPosition(), eng::Vec3(-30, 0, 0));
        },
        true));
    world.Step(8);
    EXPECT_GT(right->LocalPosition().x, -30);
    EXPECT_FALSE(called);
    world.Step(10);
    EXPECT_TRUE(called);
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_EQ(top->LocalPosition(), eng::Vec3(100, 50, 0));
}

TEST_F(UIAnimationGroupTest, SlideOutWithoutACallStaysWhereItLastMovedAndMiddlesAreKept) {
    holder->StartRoutine(holder->group.Animate(false, nullptr, false));
    world.Step(20);
    // The last frame written is the one before the progress reached 1: most of the way, off screen.
    EXPECT_GT(right->LocalPosition().x, -30 + 1600);
    EXPECT_LT(right->LocalPosition().x, -30 + 1920);
    EXPECT_TRUE(right->ActiveSelf());
    // The objects now stand off screen, so ending at -30 again shows that the middles were taken
    // once and not reread at the second slide.
    holder->StartRoutine(holder->group.Animate(true, nullptr, false));
    world.Step(20);
    EXPECT_EQ(right->LocalPosition(), eng::Vec3(-30, 0, 0));
}
