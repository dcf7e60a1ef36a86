/*
 * Asks the physics world what rays, lines, circles and points touch, against a fixed row of three
 * posts. SetUp puts each post on its own layer and makes the middle one a trigger, so a filter can
 * single out any of them. The tests never step the world: queries run on the posts as created, and
 * a later move has to be synced by hand before a ray sees it.
 */
#include "PhysicsFixture.h"

namespace eng::testing {
namespace {

class Queries : public PhysicsTest {
  protected:
    // Three posts along the x axis at x = 2 (layer 9), 4 (a trigger, layer 10) and 6 (layer 12).
    void SetUp() override {
        // The names matter to MaskOf, which looks layers up by name; the other masks are made from
        // the numbers.
        physics.SetLayerName(9, "Ground");
        physics.SetLayerName(10, "Zones");
        physics.SetLayerName(12, "Walls");
        near_ = Post("Near", 2, 9);
        zone_ = Post("Zone", 4, 10);
        zone_->Get<BoxCollider2D>()->SetTrigger(true);
        far_ = Post("Far", 6, 12);
    }
    Object* Post(const char* name, float x, int layer) {
        // Each post is a 1 x 1 box centred on the axis, so the one at x = 2 spans 1.5 to 2.5 and
        // leaves a gap of 1 before the next.
        Object* o = Crate({x, 0}, {1, 1}, name, BodyType::Static);
        o->layer = layer;
        return o;
    }
    Object *near_, *zone_, *far_;
};

TEST_F(Queries, RaycastReturnsTheNearestHitWithItsData) {
    RaycastHit2D hit = physics.Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, near_);
    EXPECT_EQ(hit.collider, near_->Get<BoxCollider2D>());
    EXPECT_EQ(hit.body, Body(near_));
    EXPECT_FALSE(hit.trigger);
    // Slightly short of the box face at 1.5, because the shape carries a thin skin around it.
    EXPECT_NEAR(hit.point.x, 1.49f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-5);
    EXPECT_NEAR(hit.distance, 1.49f, 0.02f);

    EXPECT_FALSE(physics.Raycast({0, 0}, {1, 0}, 1.0f));  // too short
    EXPECT_FALSE(physics.Raycast({0, 0}, {-1, 0}));       // nothing that way
    EXPECT_TRUE(physics.Raycast({-1e4f, 0}, {1, 0}, kUnlimited));
}

TEST_F(Queries, MasksIgnoreListsAndTriggers) {
    struct Case {
        const char* what;
        QueryFilter filter;
        const char* expected;
    };
    // The line runs from 0 to 10 and crosses all three posts, so the expected name is the nearest
    // post that the filter lets through. A null name means no hit at all. A default filter accepts
    // every layer, while a mask of 0 accepts none.
    std::vector<Case> cases = {
        {"all layers", {}, "Near"},
        {"mask skips the near post", QueryFilter(LayerBit(10) | LayerBit(12)), "Zone"},
        {"triggers left out", QueryFilter(LayerBit(10) | LayerBit(12)).SolidOnly(), "Far"},
        {"named mask", QueryFilter(physics.MaskOf({"Walls"})), "Far"},
        {"ignored body", QueryFilter().Ignore(Body(near_)), "Zone"},
        {"ignored collider", QueryFilter().Ignore(near_->Get<Collider2D>()).Ignore(zone_->Get<Collider2D>()),
         "Far"},
        {"empty mask", QueryFilter(0u), nullptr},
    };
    for (const auto& c : cases) {
        RaycastHit2D hit = physics.Linecast({0, 0}, {10, 0}, c.filter);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.what;
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.object->name, c.expected) << c.what;
        // Only the middle post is a trigger, so the flag must be set for it and clear for the
        // others.
        EXPECT_EQ(hit.trigger, hit.object == zone_) << c.what;
    }
}

TEST_F(Queries, AllHitsNearestFirst) {
    auto hits = physics.RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object, near_);
    EXPECT_EQ(hits[1].object, zone_);
    EXPECT_EQ(hits[2].object, far_);
    EXPECT_LT(hits[0].distance, hits[1].distance);
    // Nearest is measured from the start of the line: coming from x = 10, the post at 6 is met
    // first.
    EXPECT_EQ(physics.LinecastAll({10, 0}, {0, 0}).front().object, far_);
}

TEST_F(Queries, RaysStartingInsideAShapeDoNotHitIt) {
    // The ray starts at the centre of the near post, so the first hit is the next post along.
    RaycastHit2D hit = physics.Raycast({2, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, zone_);
}

TEST_F(Queries, QueriesSeeMovedObjectsAfterTheStepOrASync) {
    far_->SetPosition({-3, 0, 0});
    // Setting the object's position does not move its body yet, so the ray finds nothing at x = -3
    // until the sync.
    EXPECT_EQ(physics.Raycast({0, 0}, {-1, 0}).object, nullptr);
    physics.SyncTransforms();
    EXPECT_EQ(physics.Raycast({0, 0}, {-1, 0}).object, far_);
}

TEST_F(Queries, OverlapsAndPointerPick) {
    EXPECT_EQ(physics.OverlapPoint({2.2f, 0.2f})->GetObject().name, "Near");
    EXPECT_EQ(physics.OverlapPoint({3, 0}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({4, 0}, QueryFilter().SolidOnly()), nullptr);
    // The circle reaches from 1.8 to 4.2 and so touches the near post and the trigger. With a
    // radius of 0.3 it stays inside the gap from 2.5 to 3.5.
    auto around = physics.OverlapCircleAll({3, 0}, 1.2f);
    EXPECT_EQ(around.size(), 2u);
    EXPECT_EQ(physics.OverlapCircle({3, 0}, 0.3f), nullptr);

    // Two shapes under the pointer: the one nearer the viewer (smaller z) wins.
    Object* front = Crate({2, 0}, {0.5f, 0.5f}, "Badge", BodyType::Static);
    front->SetPosition({2, 0, -1});
    EXPECT_EQ(physics.Pick({2, 0}), front->Get<Collider2D>());
    // The badge covers only 1.75 to 2.25, so this point falls through to the post behind it.
    EXPECT_EQ(physics.Pick({2.4f, 0.4f}), near_->Get<Collider2D>());
    EXPECT_EQ(physics.Pick({30, 30}), nullptr);
}

}  // namespace
}  // namespace eng::testing
