// Riding moving ground: a body parented to the thing it stands on is carried when that thing is
// moved by code or animation, and is not carried twice when the ground moves by physics.
#include "PhysicsFixture.h"

namespace eng::testing {
namespace {

class Slide : public Behaviour {
  public:
    float speed = 2;
    void Update() override { GetObject().Translate({speed * GetEngine().GetTime().deltaTime, 0, 0}); }
};

class Ride : public PhysicsTest {
  protected:
    Object* Platform(Vec2 at, bool withKinematicBody) {
        Object* p = withKinematicBody ? Crate(at, {6, 0.5f}, "Platform", BodyType::Kinematic)
                                      : world.Create("Platform");
        if (!withKinematicBody) {
            p->SetPosition({at, 0});
            p->AddBehaviour<BoxCollider2D>()->SetSize({6, 0.5f});
        }
        return p;
    }
};

TEST_F(Ride, ARiderAttachedToGroundMovedByCodeIsCarried) {
    for (bool attached : {true, false}) {
        Object* platform = Platform({attached ? 0.0f : 50.0f, 0}, false);
        Object* rider = Crate({platform->Position().x, 0.75f}, {0.5f, 0.5f}, "Rider");
        Steps(20);  // settle
        if (attached) rider->SetParent(platform);
        platform->AddBehaviour<Slide>();
        float start = rider->Position().x;
        Steps(50);  // the platform moves 2 units
        float moved = rider->Position().x - start;
        if (attached) {
            EXPECT_NEAR(moved, 2, 0.05f);
            EXPECT_NEAR(rider->Position().y, 0.5f, 0.05f);
        } else {
            EXPECT_LT(moved, 0.5f);  // the ground slid away beneath it
        }
    }
}

TEST_F(Ride, GroundMovedByPhysicsCarriesOnce) {
    Object* platform = Platform({0, 0}, true);
    Object* rider = Crate({0, 0.5f}, {0.5f, 0.5f}, "Rider");
    rider->Get<BoxCollider2D>()->SetMaterial({1.0f, 0});
    Steps(20);
    rider->SetParent(platform);
    Body(platform)->SetVelocity({1, 0});
    float start = rider->Position().x;
    Steps(100);
    EXPECT_NEAR(platform->Position().x, 2, 1e-3);
    EXPECT_NEAR(rider->Position().x - start, 2, 0.1f);
}

}  // namespace
}  // namespace eng::testing
