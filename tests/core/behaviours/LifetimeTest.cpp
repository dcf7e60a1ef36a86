// Lifetime, spawning and contact relays.
#include <cmath>

#include "core/BehaviourWorld.h"
#include "core/behaviours/ColliderInteraction.h"
#include "core/behaviours/CollisionRelays.h"
#include "core/behaviours/Lifetime.h"
#include "core/behaviours/Spawner.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

namespace {
// The object is bare on purpose: the spawner test only needs copies it can count and locate.
eng::Object* BuildPebble(eng::Engine& engine) {
    return engine.CreateObject("Pebble");
}
ENG_TEMPLATE("Lifetime Test Pebble", BuildPebble)

class LifetimeTest : public BehaviourWorld {
  protected:
    size_t Count(std::string_view name) {
        size_t n = 0;
        world->ForEachObject([&](eng::Object& o) { n += o.name == name && !o.IsDestroyed(); });
        return n;
    }
};

// Handlers that count the contacts relayed to them.
class ContactCounter : public eng::Behaviour, public eng::ContactHandler {
  public:
    // Collisions and triggers share one count, so a contact relayed twice, or by both routes,
    // would read 2 instead of 1.
    int begins = 0;
    void OnCollisionBegin(const eng::Collision2D&) override { ++begins; }
    void OnTriggerBegin(const eng::Collision2D&) override { ++begins; }
};
}  // namespace

TEST_F(LifetimeTest, DestroyAfterDelayCountsGameOrRealTime) {
    for (bool unscaled : {false, true}) {
        eng::Object* arrowTip = world.Create("Tip");
        auto* d = arrowTip->AddBehaviour<DestroyAfterDelay>();
        d->delay = 1;  // set in the same frame it was added
        d->unscaled = unscaled;
        eng::ObjectRef ref(arrowTip);
        world.SetTimeScale(0);
        // Two real seconds are twice the delay, yet no game time has passed. Only the unscaled
        // pass may have lost its object by now.
        world.StepSeconds(2);
        EXPECT_EQ(ref.Get() == nullptr, unscaled) << unscaled;
        world.SetTimeScale(1);
        // In the scaled pass the full delay starts to run only here, so 1.1 s is needed to outlast
        // it.
        world.StepSeconds(1.1f);
        EXPECT_EQ(ref.Get(), nullptr);
    }
}

TEST_F(LifetimeTest, SelfDestroyByTimeOrByDistance) {
    const struct {
        bool byDistance;
        float maxDistance;
        float travel;
        bool gone;
    } cases[] = {{false, 10, 0, true}, {true, 10, 9.9f, false}, {true, 10, 10, true}, {true, 0, 50, false}};
    for (const auto& c : cases) {
        eng::Object* shot = world.Create("Shot");
        // Away from the origin on purpose: after 9.9 units the shot is at x = 11.9, more than 10
        // from the origin, yet must stay. Distance therefore counts from where it started.
        shot->SetPosition({2, 2, 0});
        auto* s = shot->AddBehaviour<SelfDestroy>();
        s->destroyByDistance = c.byDistance;
        s->maxDistance = c.maxDistance;
        eng::ObjectRef ref(shot);
        // This step comes before the move, so the shot is running at its starting point before it
        // travels.
        world.Step();
        shot->SetPosition({2 + c.travel, 2, 0});
        world.StepSeconds(1.1f);
        EXPECT_EQ(ref.Get() == nullptr, c.gone) << c.byDistance << " " << c.maxDistance << " " << c.travel;
        // A survivor is removed here so that it does not run on into the next case; the step below
        // lets the removal finish.
        if (ref) world->Destroy(shot);
        world.Step();
    }
}

TEST_F(LifetimeTest, LevelPiecesGoOnceTheCameraIsFarEnoughPast) {
    const struct {
        int kind;  // 0 x by 60, 1 y by 60, 2 x by 30
        eng::Vec3 camera;
        bool gone;
    } cases[] = {{0, {60, 0, 0}, false},    {0, {60.1f, 0, 0}, true}, {1, {0, 60.1f, 0}, true},
                 {1, {60.1f, 0, 0}, false}, {2, {30.1f, 0, 0}, true}, {2, {29.9f, 0, 0}, false}};
    for (const auto& c : cases) {
        // The case before left the camera far off, and a new piece would go in its very first step
        // without this.
        MoveCamera({0, 0, 0});
        eng::Object* piece = world.Create("Piece");
        if (c.kind == 0) piece->AddBehaviour<DestroyLevelAfterDistance>();
        if (c.kind == 1) piece->AddBehaviour<DestroyLevelAfterYDistance>();
        if (c.kind == 2) piece->AddBehaviour<destroyLevelPiece>();
        eng::ObjectRef ref(piece);
        // Run once with the camera at the origin, so that only the move below can cause the
        // removal.
        world.Step();
        MoveCamera(c.camera);
        world.Step();
        EXPECT_EQ(ref.Get() == nullptr, c.gone) << c.kind << " at " << c.camera.x << "," << c.camera.y;
        if (ref) world->Destroy(piece);
        world.Step();
    }
}

TEST_F(LifetimeTest, BubbleFadesOverItsLastSecondWithItsKid) {
    auto* bubble = AddSprite("Bubble", {0, 0, 0});
    auto* kid = AddSprite("Shine", {0, 0, 0});
    auto* pop = bubble->GetObject().AddBehaviour<BubbleDestroy>();
    pop->kid.Bind(&kid->GetObject());
    eng::ObjectRef ref(&bubble->GetObject());
    world.StepSeconds(0.5f);
    // Alpha counts down from 2 by one a second, so 0.5 s leaves 1.5. Values above 1 still look
    // solid, and visible fading starts after the first second.
    EXPECT_FLOAT_EQ(bubble->color.a, 1.5f);  // still opaque
    world.StepSeconds(1);
    EXPECT_NEAR(bubble->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(kid->color.a, 0.5f, 1e-3);
    // The total is now about 2.05 s, so alpha has run past zero and the bubble is destroyed.
    world.StepSeconds(0.55f);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifetimeTest, DestroySplashGoesAfterTwoSeconds) {
    eng::Object* splash = world.Create("Splash");
    splash->AddBehaviour<DestroySplash>();
    eng::ObjectRef ref(splash);
    // 1.95 s and then 2.05 s bracket the two second limit, with a few frames to spare on either
    // side.
    world.StepSeconds(1.95f);
    EXPECT_TRUE(ref.Get() != nullptr);
    world.StepSeconds(0.1f);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifetimeTest, ProbabilitySetActiveKeepsOneInItsProbability) {
    // A fixed seed gives the same draws in every run, so the count below cannot fail by chance.
    eng::GlobalRandom().Seed(7);
    int kept = 0;
    for (int n = 0; n < 400; ++n) {
        eng::Object* flower = world.Create("Flower");
        flower->AddBehaviour<ProbabilitySetActive>()->probability = 4;
        world.Step();
        if (flower->ActiveSelf()) {
            ++kept;
            // Keeping a flower also scales it up to one and a half times its size.
            EXPECT_EQ(flower->LocalScale(), (eng::Vec3{1.5f, 1.5f, 1.5f}));
        }
    }
    // One in 4 of 400 is 100. The standard deviation is the root of 400 * 0.25 * 0.75, about 8.7,
    // so 25 allows nearly three of them.
    EXPECT_NEAR(kept, 100, 25);
}

TEST_F(LifetimeTest, SpawnerMakesOneCopyPerDrawnInterval) {
    eng::GlobalRandom().Seed(3);
    auto* marker = AddSprite("Spawner", {4, 1, 0});
    auto* spawner = marker->GetObject().AddBehaviour<Spawner>();
    spawner->thisTemplate.SetName("Lifetime Test Pebble");
    spawner->minSpawnDelay = 1;
    spawner->maxSpawnDelay = 3;
    eng::Object* pile = world.Create("Pile");
    spawner->spawnParent.Bind(pile);
    world.Step();
    EXPECT_FALSE(marker->Enabled());  // the spawner itself is not drawn
    std::vector<float> times;
    size_t made = 0;
    for (int f = 0; f < 60 * 20; ++f) {
        world.Step();
        if (pile->ChildCount() != made) {
            // A frame adds one child at most; two copies in the same frame would fail here.
            EXPECT_EQ(pile->ChildCount(), made + 1);
            made = pile->ChildCount();
            times.push_back(eng::Time::time());
        }
    }
    // Even at the slowest pace of 3 s, twenty seconds hold six intervals.
    ASSERT_GE(times.size(), 6u);
    EXPECT_GE(times[0], 1 - 0.02f);
    // This time is measured from the start of the world and so includes the set-up step above. It
    // gets about one frame more slack than the gaps below, which are differences between two
    // spawns.
    EXPECT_LE(times[0], 3 + 0.04f);
    for (size_t n = 1; n < times.size(); ++n) {
        EXPECT_GE(times[n] - times[n - 1], 1 - 0.02f);
        EXPECT_LE(times[n] - times[n - 1], 3 + 0.02f);
    }
    // The copy appears where the spawner stands, even though it becomes a child of the pile at the
    // origin.
    EXPECT_EQ(pile->Child(0)->Position(), (eng::Vec3{4, 1, 0}));

    spawner->minSpawnDelay = spawner->maxSpawnDelay = 0;
    // Clears what is left of the interval drawn earlier; otherwise the first copies would wait for
    // it and five frames would make fewer than five.
    spawner->spawnDelayCount = 0;
    const size_t before = pile->ChildCount();
    world.Step(5);
    EXPECT_EQ(pile->ChildCount(), before + 5);  // one every frame, never more
}

namespace {
// Builds on the lifetime fixture and adds a physics world, because contacts are only reported when
// one is installed.
class RelayTest : public LifetimeTest {
  protected:
    using Kind = ColliderInteraction::ThisIs;
    RelayTest() {
        physics = &eng::InstallPhysics(world.GetEngine());
        // No gravity, so objects stay where the tests put them and only their overlaps matter.
        physics->SetGravity({0, 0});
        // Bullets hit the other side's bodies only.
        for (int a : {9, 10, 12, 13})
            for (int b : {9, 10, 12, 13}) physics->SetLayersCollide(a, b, false);
        // The loops above switch off all pairs of these four layers, each layer with itself
        // included. Only 9 with 13 and 12 with 10 come back: the duck on 9 can meet enemy bullets
        // on 13, and bullets cannot meet each other.
        physics->SetLayersCollide(9, 13, true);
        physics->SetLayersCollide(12, 10, true);
    }

    ColliderInteraction* Make(const std::string& name, Kind kind, eng::Vec2 at) {
        eng::Object* o = world.Create(name);
        o->SetPosition(eng::Vec3(at, 0));
        auto* ci = o->AddBehaviour<ColliderInteraction>();
        ci->thisIs = kind;
        // thisIs is assigned after the behaviour was added, so the layer is set by hand to match
        // it. With a wrong layer the filter above would let the wrong pairs touch.
        ci->SetChildLayer(ColliderInteraction::LayerOf(kind));
        auto* body = o->AddBehaviour<eng::Rigidbody2D>();
        body->SetGravityScale(0);
        auto* box = o->AddBehaviour<eng::BoxCollider2D>();
        // Triggers report overlaps without pushing the bodies apart, so overlapping objects stay
        // in contact until the cooldown ends.
        box->SetTrigger(true);
        return ci;
    }

    eng::PhysicsWorld* physics = nullptr;
};
}  // namespace

TEST_F(RelayTest, BulletsHurtTheOtherSidesBodiesOncePerCooldown) {
    auto* duck = Make("Duck", Kind::PlayerBody, {0, 0});
    auto* bullet1 = Make("Enemy Bullet 1", Kind::EnemyBullet, {0.2f, 0});
    auto* bullet2 = Make("Enemy Bullet 2", Kind::EnemyBullet, {-0.2f, 0});
    auto* own = Make("Player Bullet", Kind::PlayerBullet, {0, 0.2f});
    // Taken while all three bullets are alive, because the raw pointers must not be used once a
    // bullet is destroyed.
    eng::ObjectRef b1(&bullet1->GetObject()), b2(&bullet2->GetObject()), mine(&own->GetObject());
    EXPECT_EQ(duck->GetObject().layer, 9);
    world.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(duck->health, 100);  // everyone starts on a cooldown
    // At 0.35 s in all the first cooldown is over. Two bullets of 50 would have killed the duck
    // had both counted.
    world.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(duck->health, 50);  // two bullets at once: one hit per cooldown
    EXPECT_EQ(b1.Get(), nullptr);       // each bullet hit the duck once and is gone
    EXPECT_EQ(b2.Get(), nullptr);

    auto* third = Make("Enemy Bullet 3", Kind::EnemyBullet, {0, -0.2f});
    // More than the 50 health left, so this one hit is enough to kill.
    third->damage = 60;
    eng::ObjectRef duckRef(&duck->GetObject());
    world.StepSeconds(0.1f);
    // Checked before health is read, because the next line uses the duck's raw pointer.
    ASSERT_TRUE(duckRef.Get() != nullptr);
    EXPECT_FLOAT_EQ(duck->health, 50);  // the duck's own cooldown still runs
    world.StepSeconds(0.15f);
    EXPECT_EQ(duckRef.Get(), nullptr);   // 60 more damage: dead
    EXPECT_TRUE(mine.Get() != nullptr);  // the duck's own bullet never touched it
    EXPECT_EQ(own->bulletHealth, 1);
}

TEST_F(RelayTest, AnOverlapWithNoInteractionCostsNothingButRestartsTheCooldown) {
    auto* duck = Make("Duck", Kind::PlayerBody, {0, 0});
    eng::Object* rock = world.Create("Rock");
    // Layer 13 lets the rock through the duck's collision filter, but it has no
    // ColliderInteraction, so the contact has nothing to act on.
    rock->layer = 13;
    auto* box = rock->AddBehaviour<eng::BoxCollider2D>();
    box->SetTrigger(true);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(duck->health, 100);
    // The other cooldown test shows a first cooldown over by 0.35 s. After 0.5 s the count would
    // have run out unless the overlap had started it again.
    EXPECT_GT(duck->collisionCDCount, 0);
}

TEST_F(RelayTest, ContactRelaysReachTheParentAndTheReceiver) {
    eng::Object* machine = world.Create("Machine");
    auto* parentCounter = machine->AddBehaviour<ContactCounter>();
    eng::Object* cup = world.Create("Cup", machine);
    cup->AddBehaviour<eng::Rigidbody2D>()->SetGravityScale(0);
    cup->AddBehaviour<eng::CircleCollider2D>();
    // The parent needs no binding, while the second relay below sends to whatever reciever is
    // bound to. Both sit on the cup and see the same contact.
    cup->AddBehaviour<SendCollisionToParent>();
    eng::Object* bell = world.Create("Bell");
    auto* bellCounter = bell->AddBehaviour<ContactCounter>();
    auto* send = cup->AddBehaviour<SendMessageOnCollision>();
    send->reciever.Bind(bell);
    eng::Object* coin = world.Create("Coin");
    // Half a unit apart the circles already meet, so the contact begins without either of them
    // moving. The coin needs no body because the cup has one.
    coin->SetPosition({0.5f, 0, 0});
    coin->AddBehaviour<eng::CircleCollider2D>();
    world.StepSeconds(0.1f);
    EXPECT_EQ(parentCounter->begins, 1);
    EXPECT_EQ(bellCounter->begins, 1);
}

TEST_F(RelayTest, SnapColliderOffsetsRoundsToTheGrid) {
    eng::Object* wall = world.Create("Wall");
    auto* box = wall->AddBehaviour<eng::BoxCollider2D>();
    box->SetOffset({0.26f, 1.24f});
    auto* child = world.Create("Post", wall)->AddBehaviour<eng::CircleCollider2D>();
    child->SetOffset({-0.74f, 0.75f});
    auto* snap = wall->AddBehaviour<SnapColliderOffsets>();
    snap->snapValue = {0.5f, 0.5f};
    snap->Snap();
    // 0.26 / 0.5 = 0.52 rounds to 1 step, or 0.5; 1.24 / 0.5 = 2.48 rounds to 2 steps, or 1.
    EXPECT_EQ(box->Offset(), (eng::Vec2{0.5f, 1}));
    // Colliders on children are snapped by the same call. In x, -0.74 / 0.5 = -1.48 rounds to -1
    // step, or -0.5.
    EXPECT_EQ(child->Offset(), (eng::Vec2{-0.5f, 1}));  // 1.5 halves round to the even 2
}
