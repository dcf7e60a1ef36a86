/*
 * Checks which contact calls objects receive, in what order and with what data. Tests add a
 * ContactLog to an object, step the world and read the recorded calls, which hold the kind, the
 * other object's name and the Collision2D data. Beyond plain begin, stay and end, they cover
 * triggers, kinematic pairs, layers, handlers that change the scene, removal during a touch, and
 * forwarding to a parent. Where begins are counted, the log is added before the steps that cause
 * the touch, or the begin would be missed.
 */
#include "PhysicsFixture.h"

namespace eng::testing {
namespace {

using Contacts = PhysicsTest;
using K = ContactKind;

TEST_F(Contacts, BeginStayEndInOrderWithTheirData) {
    Object* ground = Ground();
    Object* ball = Ball({0, 2});
    auto* groundLog = ground->AddBehaviour<ContactLog>();
    auto* ballLog = ball->AddBehaviour<ContactLog>();
    // Stepping stops at the first step that brings a call, so the number of stay calls counted
    // further down starts from a known step.
    ASSERT_TRUE(world.StepUntil([&] { return !ballLog->calls.empty(); }, 200, kStep));

    const auto& begin = ballLog->calls.front();
    EXPECT_EQ(begin.kind, K::CollisionBegin);
    EXPECT_EQ(begin.other, "Ground");
    EXPECT_EQ(begin.data.collider, ball->Get<CircleCollider2D>());
    EXPECT_EQ(begin.data.body, Body(ball));
    EXPECT_EQ(begin.data.otherCollider, ground->Get<BoxCollider2D>());
    EXPECT_EQ(begin.data.otherBody, nullptr);
    EXPECT_FALSE(begin.data.trigger);
    ASSERT_GE(begin.data.ContactCount(), 1);
    EXPECT_NEAR(begin.data.FirstPoint().y, 0, 0.05);
    EXPECT_NEAR(begin.data.FirstNormal().y, 1, 1e-4);  // from the ground towards the ball
    // The ball's speed when it struck, as seen by the ball: the ground comes up at it.
    EXPECT_GT(begin.data.relativeVelocity.y, 5.0f);

    // The ground hears of the same touch with the two sides swapped, so the normal and the
    // relative velocity change sign.
    const auto& mirror = groundLog->calls.front();
    EXPECT_EQ(mirror.kind, K::CollisionBegin);
    EXPECT_EQ(mirror.other, "Ball");
    EXPECT_NEAR(mirror.data.FirstNormal().y, -1, 1e-4);
    EXPECT_NEAR(mirror.data.relativeVelocity.y, -begin.data.relativeVelocity.y, 1e-5);

    Steps(10);
    ball->SetPosition({0, 5, 0});  // lifted clear
    Steps(1);
    auto kinds = ballLog->Kinds();
    // One begin, a stay for each of the ten steps, and one end make 12.
    ASSERT_EQ(kinds.size(), 12u);
    EXPECT_EQ(kinds.front(), K::CollisionBegin);
    for (size_t i = 1; i < 11; ++i) EXPECT_EQ(kinds[i], K::CollisionStay) << i;
    EXPECT_EQ(kinds.back(), K::CollisionEnd);
    // An end call carries no points, so a handler must not count on finding one there.
    EXPECT_TRUE(ballLog->calls.back().data.contacts.empty());
    EXPECT_EQ(groundLog->Kinds(), kinds);
}

TEST_F(Contacts, AveragesOverAllPoints) {
    Ground();
    // With a height of 1 the crate's bottom starts 0.02 above the ground, and it lands flat within
    // the ten steps.
    Object* crate = Crate({0, 0.52f}, {2, 1});
    auto* log = crate->AddBehaviour<ContactLog>();
    Steps(10);
    ASSERT_FALSE(log->calls.empty());
    const Collision2D& c = log->calls.back().data;
    ASSERT_EQ(c.ContactCount(), 2);  // the two bottom corners
    // The corners at x = -1 and x = 1 average to 0; a single corner would give one of the two.
    EXPECT_NEAR(c.AveragePoint().x, 0, 1e-3);
    EXPECT_NEAR(c.AverageNormal().y, 1, 1e-4);
}

TEST_F(Contacts, TriggersGetTriggerCallsAndLetBodiesThrough) {
    Object* zone = world.Create("Zone");
    zone->AddBehaviour<BoxCollider2D>()->SetSize({4, 1});
    zone->Get<BoxCollider2D>()->SetTrigger(true);
    auto* zoneLog = zone->AddBehaviour<ContactLog>();
    Object* ball = Ball({0, 3}, 0.25f);
    Steps(80);
    EXPECT_LT(ball->Position().y, -2.0f);
    // One pass through the zone is one begin and one end, however many steps it lasts.
    EXPECT_EQ(zoneLog->Count(K::TriggerBegin), 1);
    EXPECT_GE(zoneLog->Count(K::TriggerStay), 1);
    EXPECT_EQ(zoneLog->Count(K::TriggerEnd), 1);
    EXPECT_EQ(zoneLog->Count(K::CollisionBegin), 0);
    EXPECT_TRUE(zoneLog->calls.front().data.trigger);
}

TEST_F(Contacts, TriggerFlagSwitchedWhileTouching) {
    Ground();
    Object* crate = Crate({0, 0.5f});
    auto* log = crate->AddBehaviour<ContactLog>();
    Steps(3);
    world.Find("Ground")->Get<BoxCollider2D>()->SetTrigger(true);
    Steps(1);
    auto kinds = log->Kinds();
    ASSERT_GE(kinds.size(), 3u);
    // The solid contact is closed before the trigger contact opens, both within one step, so a
    // handler never has the two open together for this pair.
    EXPECT_EQ(kinds[kinds.size() - 2], K::CollisionEnd);
    EXPECT_EQ(kinds.back(), K::TriggerBegin);
}

TEST_F(Contacts, PairsWithoutADynamicBodyAreReportedToo) {
    // A kinematic trigger sweeping through a static post and a parked kinematic block.
    Object* post = world.Create("Post");
    post->SetPosition({3, 0, 0});
    post->AddBehaviour<BoxCollider2D>();
    Crate({6, 0}, {1, 1}, "Parked", BodyType::Kinematic);
    Object* sweeper = Crate({0, 0}, {1, 1}, "Sweeper", BodyType::Kinematic);
    sweeper->Get<BoxCollider2D>()->SetTrigger(true);
    Body(sweeper)->SetVelocity({5, 0});
    auto* log = sweeper->AddBehaviour<ContactLog>();
    auto* postLog = post->AddBehaviour<ContactLog>();
    // At a speed of 5, 120 steps of 0.02 s carry the sweeper 12 units, past the post at 3 and the
    // block at 6.
    Steps(120);
    std::vector<std::string> begun;
    for (const auto& c : log->calls)
        if (c.kind == K::TriggerBegin) begun.push_back(c.other);
    // The order follows the path: each is met once, the nearer one first.
    EXPECT_EQ(begun, (std::vector<std::string>{"Post", "Parked"}));
    EXPECT_EQ(postLog->Count(K::TriggerBegin), 1);
    EXPECT_EQ(postLog->Count(K::TriggerEnd), 1);

    // Solid kinematic against kinematic: collision calls, with points.
    Object* a = Crate({20, 0}, {1, 1}, "A", BodyType::Kinematic);
    // The centres are 0.9 apart and each block is 1 wide, so the two overlap by 0.1 from the start
    // and need no movement to touch.
    Crate({20.9f, 0}, {1, 1}, "B", BodyType::Kinematic);
    auto* aLog = a->AddBehaviour<ContactLog>();
    Steps(2);
    ASSERT_EQ(aLog->Count(K::CollisionBegin), 1);
    EXPECT_EQ(aLog->calls.front().other, "B");
    EXPECT_GT(aLog->calls.front().data.ContactCount(), 0);
    // The normal points from the other collider to the one being told: from B at 20.9 to A at 20,
    // towards negative x.
    EXPECT_NEAR(aLog->calls.front().data.FirstNormal().x, -1, 1e-4);
}

TEST_F(Contacts, LayersPastSixteenFollowTheMatrix) {
    physics.SetLayerName(17, "Dead");
    physics.SetLayerName(19, "Floor");
    physics.SetLayerName(20, "Pads");
    physics.SetLayersCollide(17, 19, false);
    // Set as (17, 19) and asked as (19, 17): the order of the two layers must not matter.
    EXPECT_FALSE(physics.LayersCollide(19, 17));
    EXPECT_TRUE(physics.LayersCollide(17, 20));
    EXPECT_EQ(physics.MaskOf({"Floor", "Pads"}), LayerBit(19) | LayerBit(20));

    Object* floor = Ground(40, "Floor");
    floor->layer = 19;
    Object* ghost = Ball({-3, 2}, 0.5f, "Ghost");
    ghost->layer = 17;
    Object* solid = Ball({3, 2}, 0.5f, "Solid");
    solid->layer = 20;
    Steps(60);
    EXPECT_LT(ghost->Position().y, -2.0f);
    EXPECT_NEAR(solid->Position().y, 0.5f, 0.05f);

    // Moved to a layer that passes through the floor, a resting body drops.
    solid->layer = 17;
    Steps(30);
    EXPECT_LT(solid->Position().y, -0.5f);
}

TEST_F(Contacts, HandlersMayCreateAndDestroyObjects) {
    // Destroys whatever hits its object and creates a falling shard, all from inside the contact
    // call. Since the shard lands on the same object, each smash sets up the next one.
    struct Smash : Behaviour, ContactHandler {
        int spawned = 0;
        void OnCollisionBegin(const Collision2D& c) override {
            GetEngine().Destroy(c.otherObject);
            Object* shard = GetEngine().CreateObject("Shard");
            shard->SetPosition({0, 3, 0});
            shard->AddBehaviour<Rigidbody2D>();
            shard->AddBehaviour<CircleCollider2D>()->SetRadius(0.1f);
            ++spawned;
        }
    };
    Object* ground = Ground();
    auto* smash = ground->AddBehaviour<Smash>();
    Ball({0, 1});
    // The ball falls 0.5 units in about 16 steps and a shard 2.9 units in about 38, so 60 steps
    // have room for two smashes.
    Steps(60);
    EXPECT_EQ(world.Find("Ball"), nullptr);
    EXPECT_GE(smash->spawned, 2);  // the shards smash too
    EXPECT_NE(world.Find("Shard"), nullptr);
}

TEST_F(Contacts, DestroyedColliderEndsItsContactsAtOnce) {
    Ground();
    Object* crate = Crate({0, 0.5f});
    auto* log = world.Find("Ground")->AddBehaviour<ContactLog>();
    Steps(3);
    world->DestroyImmediate(crate);
    // No step has run since the destroy, so the end call must come from the destroy itself.
    ASSERT_FALSE(log->calls.empty());
    EXPECT_EQ(log->calls.back().kind, K::CollisionEnd);
    EXPECT_EQ(log->calls.back().other, "Crate");
    size_t n = log->calls.size();
    // Later steps must not report the same end a second time.
    Steps(3);
    EXPECT_EQ(log->calls.size(), n);
}

TEST_F(Contacts, BodyAndColliderRemovedInTheSameFrame) {
    Ground();
    Object* crate = Crate({0, 0.5f});
    auto* log = world.Find("Ground")->AddBehaviour<ContactLog>();
    Steps(3);
    // Body and collider are queued for removal together, so the contact loses both in one frame
    // and must still end.
    world->Destroy(Body(crate));
    world->Destroy(crate->Get<BoxCollider2D>());
    Steps(1);
    EXPECT_EQ(log->calls.back().kind, K::CollisionEnd);
    world->DestroyImmediate(crate);
    Steps(3);
    // No touching pair may outlive the collider that made it.
    EXPECT_EQ(physics.TouchingPairCount(), 0u);
}

TEST_F(Contacts, ChildCollidersReachTheBodyAndForwardersReachTheParent) {
    Ground();
    // A body whose shape sits on a child: both the child and the body's object hear the contact.
    Object* cart = Make("Cart", {-4, 1});
    Object* wheel = world.Create("Wheel", cart);
    // The wheel's lowest point starts at 1 - 0.5 - 0.3 = 0.2, so it is the wheel that meets the
    // ground.
    wheel->SetLocalPosition({0, -0.5f, 0});
    wheel->AddBehaviour<CircleCollider2D>()->SetRadius(0.3f);
    auto* cartLog = cart->AddBehaviour<ContactLog>();
    auto* wheelLog = wheel->AddBehaviour<ContactLog>();

    // A soft body: parts with bodies of their own under a plain parent, passed on by a forwarder.
    Object* coin = world.Create("Coin");
    Object* part = Ball({4, 1}, 0.3f, "Part");
    part->SetParent(coin);
    // The coin has neither body nor collider, so it hears of the part's contacts through this
    // forwarder.
    part->AddBehaviour<ContactForwarder>();
    auto* coinLog = coin->AddBehaviour<ContactLog>();
    Steps(40);

    ASSERT_GE(cartLog->Count(K::CollisionBegin), 1);
    EXPECT_EQ(cartLog->calls.front().data.collider, wheel->Get<CircleCollider2D>());
    EXPECT_EQ(wheelLog->Count(K::CollisionBegin), cartLog->Count(K::CollisionBegin));
    ASSERT_EQ(coinLog->Count(K::CollisionBegin), 1);
    // Forwarding keeps the data as the part saw it: the collider named is the part's own.
    EXPECT_EQ(coinLog->calls.front().data.collider, part->Get<CircleCollider2D>());
}

TEST_F(Contacts, DisabledBehavioursStillHearContacts) {
    Ground();
    Object* ball = Ball({0, 1});
    auto* log = ball->AddBehaviour<ContactLog>();
    log->SetEnabled(false);
    Steps(30);
    EXPECT_EQ(log->Count(K::CollisionBegin), 1);
}

TEST_F(Contacts, IsTouchingAndPairCount) {
    Object* ground = Ground();
    Object* ball = Ball({0, 0.5f});
    Steps(2);
    EXPECT_TRUE(ball->Get<Collider2D>()->IsTouching(*ground->Get<Collider2D>()));
    // A pair counts once, not once for each side.
    EXPECT_EQ(physics.TouchingPairCount(), 1u);
}

}  // namespace
}  // namespace eng::testing
