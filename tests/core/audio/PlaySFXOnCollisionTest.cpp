// The impact sound's volume follows the impact speed.
#include "core/audio/PlaySFXOnCollision.h"

#include "core/SoundWorld.h"
#include "engine/physics/Physics.h"

namespace {
class PlaySFXOnCollisionTest : public SoundWorld {};
}  // namespace

// Volume is (speed - 5) / 95, held between 0 and 1: 52.5 gives 47.5 / 95 = 0.5, and 250 is cut to
// 1. At exactly 5 the result is 0 and nothing is played. The callback is called directly, so no
// physics is involved here.
TEST_F(PlaySFXOnCollisionTest, VolumeFollowsTheImpactSpeed) {
    eng::Object* crate = world.Create("Crate");
    auto* impact = crate->AddBehaviour<PlaySFXOnCollision>();
    impact->sfxName = "Pinwheel 1";
    const struct {
        float speed;
        float volume;  // below 0: nothing plays
    } cases[] = {{0, -1}, {5, -1}, {52.5f, 0.5f}, {100, 1}, {250, 1}};
    for (const auto& c : cases) {
        audio->Recording()->Clear();
        eng::Collision2D hit;
        hit.relativeVelocity = {0, -c.speed};
        impact->OnCollisionBegin(hit);
        auto plays = Plays("Pinwheel 1");
        if (c.volume < 0) {
            EXPECT_TRUE(plays.empty()) << c.speed;
            continue;
        }
        ASSERT_EQ(plays.size(), 1u) << c.speed;
        EXPECT_NEAR(plays[0].volume, c.volume, 1e-5) << c.speed;  // at the camera: no fall-off
        EXPECT_GE(plays[0].pitch, 0.9f - 1e-5f);                  // random pitch around 1
        EXPECT_LE(plays[0].pitch, 1.1f + 1e-5f);
    }
    // The same 0 to 1 fraction now runs between the two limits: 0.2 + 0.5 * (0.6 - 0.2) = 0.4.
    impact->minVolume = 0.2f;
    impact->maxVolume = 0.6f;
    EXPECT_NEAR(impact->VolumeFor(52.5f), 0.4f, 1e-6);
}

// Gravity is off, so the crate still moves at 60 when it hits: (60 - 5) / 95 = 55 / 95, about
// 0.58. In 0.2 seconds it could travel 12 units, far more than the gap, and the single play shows
// that resting on the ground does not repeat the sound.
TEST_F(PlaySFXOnCollisionTest, AFallingCrateSoundsWhenItLands) {
    auto& physics = eng::InstallPhysics(world.GetEngine());
    physics.SetGravity({0, 0});
    eng::Object* ground = world.Create("Ground");
    ground->SetPosition({0, -2, 0});
    ground->AddBehaviour<eng::BoxCollider2D>()->SetSize({10, 1});
    eng::Object* crate = world.Create("Crate");
    crate->AddBehaviour<PlaySFXOnCollision>()->sfxName = "Pinwheel 1";
    crate->AddBehaviour<eng::Rigidbody2D>()->SetVelocity({0, -60});
    crate->AddBehaviour<eng::BoxCollider2D>();
    world.StepSeconds(0.2f);
    auto plays = Plays("Pinwheel 1");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NEAR(plays[0].volume, 55.0f / 95.0f, 1e-3);
}
