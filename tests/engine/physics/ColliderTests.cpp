/*
 * Checks the 2D colliders in a stepped physics world: bounds, shape counts, point queries,
 * materials, triggers and attachment to bodies. The tests build objects through the fixture,
 * change a property and read the result, either at once or after Steps. That difference matters: a
 * new size, offset or set of points shows without a step, while a changed scale, parent or local
 * position is read only after one. ExpectBounds holds the shared comparison of a collider's
 * bounds.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace eng::testing {
namespace {

using Colliders = PhysicsTest;

// The default tolerance leaves room for the thin skin around a shape, about 0.01 in the
// closest-point test. The ASSERT returns from this helper only, so the calling test carries on
// after empty bounds.
void ExpectBounds(const Collider2D& c, Vec2 min, Vec2 max, float tol = 0.02f) {
    Bounds2D b = c.Bounds();
    ASSERT_FALSE(b.empty);
    EXPECT_NEAR(b.min.x, min.x, tol);
    EXPECT_NEAR(b.min.y, min.y, tol);
    EXPECT_NEAR(b.max.x, max.x, tol);
    EXPECT_NEAR(b.max.y, max.y, tol);
}

TEST_F(Colliders, BoxFollowsOffsetSizeScaleAndEdgeRadius) {
    Object* o = world.Create("Box");
    o->SetPosition({10, 0, 0});
    o->SetLocalScale({2, 1, 1});
    auto* box = o->AddBehaviour<BoxCollider2D>();
    box->SetSize({1, 2});
    box->SetOffset({0.5f, 0});
    // Scale (2, 1) doubles x only: the size 1 x 2 becomes 2 x 2 and the offset 0.5 becomes 1. The
    // centre is then 10 + 1 = 11 and x runs from 10 to 12.
    ExpectBounds(*box, {10, -1}, {12, 1});
    box->SetEdgeRadius(0.25f);  // scaled by the larger axis
    // The radius 0.25 times the scale 2 adds 0.5 on each side: 10 - 0.5 = 9.5 and 12 + 0.5 = 12.5.
    ExpectBounds(*box, {9.5f, -1.5f}, {12.5f, 1.5f});
    o->SetLocalScale({1, 1, 1});
    Steps(1);  // scale changes reach the shapes at the next step
    // At scale 1 the width is 1 plus a radius of 0.25 on both sides, 1.5.
    EXPECT_NEAR(box->Bounds().Size().x, 1.5f, 0.02f);
}

TEST_F(Colliders, CapsuleChangesSizeAndDirectionAtRunTime) {
    Object* o = world.Create("Torpedo");
    auto* cap = o->AddBehaviour<CapsuleCollider2D>();
    cap->SetSize({2.66f, 4.37f});
    EXPECT_EQ(cap->ShapeCount(), 3);
    ExpectBounds(*cap, {-1.33f, -2.185f}, {1.33f, 2.185f});
    // For one call the capsule is horizontal yet still taller than wide, so the bounds are checked
    // only after the size follows.
    cap->SetDirection(CapsuleDirection::Horizontal);
    cap->SetSize({4.37f, 2.66f});
    ExpectBounds(*cap, {-2.185f, -1.33f}, {2.185f, 1.33f});
    // Round ends: a corner of the bounds is outside, the tip is inside.
    EXPECT_FALSE(cap->OverlapPoint({2.1f, 1.2f}));
    // Each end is a circle of radius 1.33 centred 2.185 - 1.33 = 0.855 from the middle. The corner
    // point lies about 1.73 from that centre, this one 1.295.
    EXPECT_TRUE(cap->OverlapPoint({2.15f, 0}));
    cap->SetSize({1, 1});  // no straight part left: one circle
    EXPECT_EQ(cap->ShapeCount(), 1);
}

TEST_F(Colliders, ConcavePolygonsAreSplitIntoConvexPieces) {
    Object* o = world.Create("L");
    auto* poly = o->AddBehaviour<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    // The corner at (1, 1) is reflex, so a single convex piece cannot cover the L.
    EXPECT_GE(poly->PieceCount(), 2);
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 2.5f}));
    EXPECT_TRUE(poly->OverlapPoint({2.5f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({2, 2}));  // inside the notch
    ExpectBounds(*poly, {0, 0}, {3, 3});

    // A star has many reflex corners; every piece stays within Box2D's eight.
    std::vector<Vec2> star;
    for (int i = 0; i < 20; ++i) {
        // Twenty corners 18 degrees apart, at radius 3 for even i and 1 for odd: a star with ten
        // tips.
        float a = i * 3.14159265f / 10, r = i % 2 ? 1.0f : 3.0f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    poly->SetPoints(star);
    EXPECT_GE(poly->PieceCount(), 5);
    EXPECT_EQ(poly->ShapeCount(), poly->PieceCount());
    EXPECT_TRUE(poly->OverlapPoint({2.5f, 0}));
    // This point is 2.33 from the centre at about 31 degrees: within the tips' reach of 3, but in
    // the gap between the tips at 0 and 36 degrees.
    EXPECT_FALSE(poly->OverlapPoint({2.0f, 1.2f}));
}

TEST_F(Colliders, BadPolygonsAreReportedNotFatal) {
    Object* o = world.Create("Bad");
    auto* poly = o->AddBehaviour<PolygonCollider2D>();
    // Three points on one line enclose no area, so the collider is left without shapes.
    poly->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(poly->ShapeCount(), 0);
    poly->SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}});  // a bow tie
    EXPECT_TRUE(world.Logged("crosses itself"));
    // Unlike the flat outline above, a crossing one is logged but still gives something to collide
    // with.
    EXPECT_GE(poly->ShapeCount(), 1);
    poly->SetPoints({});
    EXPECT_EQ(poly->ShapeCount(), 0);
    // A collider left with no shapes must not upset the step either.
    Steps(2);
}

TEST_F(Colliders, EdgesAreTwoSidedChainsOneSided) {
    Object* edgeHolder = world.Create("Edge");
    edgeHolder->AddBehaviour<EdgeCollider2D>()->SetPoints({{-2, 0}, {0, 0.2f}, {2, 0}});
    Object* fromAbove = Ball({-1, 2}, 0.2f, "Above");
    Object* fromBelow = Ball({1, -2}, 0.2f, "Below");
    // A negative gravity scale makes this ball fall upwards, against the underside of the edge.
    Body(fromBelow)->SetGravityScale(-1);

    Object* chainHolder = world.Create("Chain");
    chainHolder->SetPosition({10, 0, 0});
    // Drawn right to left: solid from above only.
    chainHolder->AddBehaviour<ChainCollider2D>()->SetPoints({{2, 0}, {0, 0}, {-2, 0}});
    Object* chainAbove = Ball({10, 2}, 0.2f, "ChainAbove");
    Object* chainBelow = Ball({10.5f, -2}, 0.2f, "ChainBelow");
    Body(chainBelow)->SetGravityScale(-1);
    Steps(60);
    EXPECT_GT(fromAbove->Position().y, 0);
    EXPECT_LT(fromBelow->Position().y, 0);
    // A ball of radius 0.2 resting on the chain at y = 0 has its centre at 0.2.
    EXPECT_NEAR(chainAbove->Position().y, 0.2f, 0.05f);
    EXPECT_GT(chainBelow->Position().y, 1.0f);  // passed straight up through it
}

TEST_F(Colliders, ClosestPointAndOverlapPoint) {
    Object* o = world.Create("Shapes");
    auto* box = o->AddBehaviour<BoxCollider2D>();
    box->SetSize({2, 2});
    Vec2 p = box->ClosestPoint({5, 0.5f});
    EXPECT_NEAR(p.x, 1.01f, 0.02f);  // the box's thin skin counts
    EXPECT_NEAR(p.y, 0.5f, 1e-4);
    // A point already inside the shape comes back unchanged.
    EXPECT_EQ(box->ClosestPoint({0.2f, 0.3f}), Vec2(0.2f, 0.3f));
    Object* c = world.Create("Circle");
    c->SetPosition({0, 10, 0});
    auto* circle = c->AddBehaviour<CircleCollider2D>();
    Vec2 q = circle->ClosestPoint({0, 20});
    // The radius is left at its default, so the top of the circle is at 10 + 0.5.
    EXPECT_NEAR(q.y, 10.5f, 1e-4);
}

TEST_F(Colliders, TriggerAndEnabledFlagsSwitchAtRunTime) {
    Object* floor = Ground();
    Object* ball = Ball({0, 0.5f});
    Steps(20);
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
    floor->Get<BoxCollider2D>()->SetEnabled(false);
    // Disabling empties the bounds at once, before a step has run.
    EXPECT_TRUE(floor->Get<BoxCollider2D>()->Bounds().empty);
    Steps(10);
    EXPECT_LT(ball->Position().y, 0.3f);
    floor->Get<BoxCollider2D>()->SetEnabled(true);
    floor->Get<BoxCollider2D>()->SetTrigger(true);
    ball->SetPosition({0, 0.5f, 0});
    // Speed left over from the first fall is cleared, so the second drop starts from rest and
    // tests the trigger alone.
    Body(ball)->SetVelocity({});
    Steps(10);
    EXPECT_LT(ball->Position().y, 0.3f);
}

TEST_F(Colliders, MaterialsSwapOnEveryShape) {
    // A capsule (three shapes) on a slope: held by friction, then made slippery.
    Object* slope = world.Create("Slope");
    slope->SetRotation(20);
    slope->AddBehaviour<BoxCollider2D>()->SetSize({30, 1});
    Object* duck = Make("Duck", {0, 1.6f});
    duck->SetRotation(20);
    auto* cap = duck->AddBehaviour<CapsuleCollider2D>();
    cap->SetSize({1, 2});
    cap->SetDirection(CapsuleDirection::Horizontal);
    // With rotation frozen the duck can only slide, not roll or tip, so its position alone shows
    // whether it is held.
    Body(duck)->SetFreezeRotation(true);
    // Friction comes first, then bounciness.
    Body(duck)->SetMaterial({1.0f, 0.0f, "grip"});
    Steps(60);
    // The duck has had sixty steps to settle, so movement after this point is slipping and not
    // landing.
    Vec2 held = duck->Position().xy();
    Steps(30);
    EXPECT_NEAR(Vec2::Distance(duck->Position().xy(), held), 0, 0.01f);
    Body(duck)->SetMaterial({0.0f, 0.0f, "ice"});
    slope->Get<BoxCollider2D>()->SetMaterial({0.0f, 0.0f, "ice"});
    Steps(30);
    // Turned by 20 degrees, the slope is higher on the right, so sliding down lowers x.
    EXPECT_LT(duck->Position().x, held.x - 0.5f);

    // Bounciness: the same drop with and without it.
    Object* floor = Ground(10, "Floor");
    floor->SetPosition({50, -0.5f, 0});
    Object* ball = Ball({50, 3}, 0.3f, "Bouncer");
    ball->Get<CircleCollider2D>()->SetMaterial({0.4f, 0.9f, "rubber"});
    auto* log = ball->AddBehaviour<ContactLog>();
    ASSERT_TRUE(world.StepUntil([&] { return log->Count(ContactKind::CollisionBegin) > 0; }, 200, kStep));
    Steps(2);
    EXPECT_GT(Body(ball)->Velocity().y, 4.0f);
    ball->Get<CircleCollider2D>()->SetMaterial({0.4f, 0.0f, "clay"});
    // The second begin is the landing after the first bounce. The material was swapped in mid-air,
    // so this landing must use the new bounciness of 0.
    ASSERT_TRUE(world.StepUntil([&] { return log->Count(ContactKind::CollisionBegin) > 1; }, 300, kStep));
    Steps(2);
    EXPECT_LT(std::fabs(Body(ball)->Velocity().y), 0.5f);
}

TEST_F(Colliders, ChildCollidersMoveWithTheirBody) {
    Object* cart = Make("Cart", {0, 5});
    Object* child = world.Create("Bumper", cart);
    child->SetLocalPosition({2, 0, 0});
    auto* box = child->AddBehaviour<BoxCollider2D>();
    EXPECT_EQ(box->AttachedBody(), Body(cart));
    EXPECT_NEAR(box->Bounds().Center().x, 2, 1e-4);
    Steps(10);
    // The child's offset is purely sideways, so box and cart keep the same height while the cart
    // falls.
    EXPECT_NEAR(box->Bounds().Center().y, cart->Position().y, 1e-4);
    // Moving the child within its body moves the shape at the next step.
    child->SetLocalPosition({-2, 0, 0});
    Steps(1);
    EXPECT_NEAR(box->Bounds().Center().x, -2, 1e-3);
    // Re-parented away from the body, it stands alone.
    child->SetParent(nullptr);
    Steps(1);
    EXPECT_EQ(box->AttachedBody(), nullptr);
}

}  // namespace
}  // namespace eng::testing

namespace eng::testing {
namespace {

TEST_F(Colliders, SleepingBodiesWakeWhenTheirGroundMovesOrGoes) {
    Object* shelf = world.Create("Shelf");
    shelf->AddBehaviour<BoxCollider2D>()->SetSize({4, 1});
    Object* cup = Crate({0, 1}, {0.5f, 0.5f}, "Cup");
    Object* floor = world.Create("Floor");
    floor->SetPosition({10, 0, 0});
    floor->AddBehaviour<BoxCollider2D>()->SetSize({4, 1});
    // Half the floor's height plus half the book's is 0.5 + 0.25 = 0.75, so the book starts in its
    // resting place, while the cup first drops 0.25.
    Object* book = Crate({10, 0.75f}, {0.5f, 0.5f}, "Book");
    Steps(100);
    // Both must be asleep before their ground changes: bodies still awake would fall anyway and
    // prove nothing about waking.
    ASSERT_FALSE(Body(cup)->IsAwake());
    ASSERT_FALSE(Body(book)->IsAwake());
    // One ground is moved and the other destroyed. Gravity does not move a sleeping body, so the
    // falls below show that both changes woke what rested there.
    shelf->SetPosition({0, -3, 0});
    world->Destroy(floor);
    Steps(30);
    EXPECT_LT(cup->Position().y, 0.0f);
    EXPECT_LT(book->Position().y, 0.0f);
}

}  // namespace
}  // namespace eng::testing
