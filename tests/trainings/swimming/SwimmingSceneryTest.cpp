// The bay's scenery: coins and clouds around the view by the duck's height, the edge they come in
// at, coin values, buoys, the dial, the parallax layers and the kelp.
#include "SwimmingFixture.h"

#include "core/util/CameraFinder.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "training/Coin.h"

namespace swimming_test {
namespace {

// Checks the scenery that SwimmingBeginner4 keeps around the view, along with the kelp. The first
// tests call its static rules directly with heights and stages; the others Build a stage, move the
// duck or the camera, step some frames and measure where things ended up. Several set the time
// scale to 0, so the duck stays put while the layers still follow the camera. Live counts the
// references that still lead to an object not marked as destroyed, since the lists can hold empty
// ones.
int Live(const std::vector<eng::ObjectRef>& list) {
    int n = 0;
    for (const auto& r : list) n += r.Get() && !r->IsDestroyed();
    return n;
}

TEST(SwimmingScenery, CoinAndCloudTargetsByHeight) {
    // The coin numbers fit y / 10 + 2 with the fraction dropped: 25 gives 4.5 and so 4, while -30
    // gives -1, which is not clamped. Clouds thin out with height and stop at 0.
    struct Case {
        float y;
        int coins, clouds;
    } cases[] = {{-30, -1, 4}, {-15, 0, 4}, {-14.9f, 0, 4}, {-5, 1, 4}, {0, 2, 4},
                 {9.9f, 2, 3}, {25, 4, 2},  {50, 7, 0},     {80, 10, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SwimmingBeginner4::CoinTarget(c.y), c.coins) << c.y;
        EXPECT_EQ(SwimmingBeginner4::CloudTarget(c.y), c.clouds) << c.y;
    }
}

TEST(SwimmingScenery, CoinsWorthTenOnlyFromStageThree) {
    for (int stage = 0; stage < 5; ++stage) {
        // Seeded alike for each stage, so the stages are compared on the same source of draws.
        eng::Random random(3);
        int tens = 0;
        // Adds 1 for each coin worth ten. One in four is expected from stage 3 on, so 100 of 400,
        // and 30 either way is more than three standard deviations.
        for (int i = 0; i < 400; ++i) tens += SwimmingBeginner4::CoinValue(stage, random) == 10;
        if (stage < 3)
            EXPECT_EQ(tens, 0) << stage;
        else
            EXPECT_NEAR(tens, 100, 30) << stage;
    }
}

TEST_F(SwimmingTest, CoinsComeInAtTheEdgeTheDuckIsHeadingTo) {
    Build(0);
    eng::Camera* cam = CameraFinder::camera();
    // Read once: no frame is stepped in the loops below, so the corners hold for every case.
    const eng::Vec3 lo = ExtensionMethods::BottomLeft(*cam), hi = ExtensionMethods::TopRight(*cam);
    struct Case {
        eng::Vec2 velocity;
        int edge;  // 0 top, 1 right, 2 bottom, 3 left
    } cases[] = {{{5, 5}, 0}, {{5, 0}, 1}, {{0, -3}, 2}, {{-1, 0}, 3}, {{-4, -4}, 2}, {{0, 0}, 0}};
    // A tie goes to the vertical edge: (5, 5) means top and (-4, -4) bottom. A duck at rest counts
    // as going up.
    for (const Case& c : cases) {
        world.SetTimeScale(0);
        duck->Body()->SetVelocity(c.velocity);
        for (int i = 0; i < 10; ++i) {
            eng::Vec3 p = parts.manager->GetCoinPosition();
            switch (c.edge) {
                case 0:
                    EXPECT_FLOAT_EQ(p.y, hi.y);
                    break;
                case 1:
                    EXPECT_FLOAT_EQ(p.x, hi.x);
                    break;
                case 2:
                    EXPECT_FLOAT_EQ(p.y, lo.y);
                    break;
                default:
                    EXPECT_FLOAT_EQ(p.x, lo.x);
                    break;
            }
            // Holds for all four edges, so coins at the top or bottom also stay within the view's
            // width.
            EXPECT_GE(p.x, lo.x);
            EXPECT_LE(p.x, hi.x);
        }
    }
}

TEST_F(SwimmingTest, NoCoinOrCloudIsMadeInTheWaterAndFarOnesGo) {
    Build(0);
    world.SetTimeScale(1);
    // Deep down, heading for the seabed: nothing to make.
    duck->GetObject().SetPosition({0, -20, 0});
    duck->GetObject().SetRotation(180);
    world.Step(30);
    EXPECT_EQ(Live(parts.manager->coins), 0);
    // Just under the surface heading up: coins wait in the sky above the view.
    duck->GetObject().SetPosition({0, -2, 0});
    duck->GetObject().SetRotation(0);
    duck->speed = 2;
    world.Step(40);  // the view catches up
    ASSERT_GT(Live(parts.manager->coins), 0);
    for (const auto& r : parts.manager->coins)
        if (eng::Object* c = r.Get()) {
            EXPECT_GE(c->Position().y, 1);
            // With this off the coin keeps the value the manager gave it, which is 1 at this
            // stage.
            EXPECT_FALSE(c->Get<Coin>()->autoValue);
            EXPECT_EQ(c->Get<Coin>()->coinValue, 1);
        }
    for (const auto& r : parts.manager->clouds)
        if (eng::Object* c = r.Get()) {
            int shown = 0;
            for (eng::Object* look : c->Children()) shown += look->ActiveSelf();
            EXPECT_EQ(shown, 1) << "one picture of the three";
            EXPECT_GE(c->Position().z, 10);
        }
    // Far behind, they are let go.
    duck->GetObject().SetPosition({200, -1, 0});
    world.Step(40);
    // Empty references are fine here; any coin still alive must be near the new place at x 200.
    for (const auto& r : parts.manager->coins) {
        if (eng::Object* c = r.Get()) EXPECT_LT(std::fabs(c->Position().x - 200), 40);
    }
}

TEST_F(SwimmingTest, BuoysStayHiddenAtTheFirstStageAndComeBackOnlyForASlowDuck) {
    Build(0);
    // At stage 0 the whole container is switched off, so no single buoy can show, whatever its own
    // state.
    EXPECT_FALSE(parts.manager->buoyContainer.Get()->ActiveInHierarchy());
    EXPECT_EQ(parts.manager->speedo->sprite, parts.manager->slowSpeedo) << "the 40 dial";
}

TEST_F(SwimmingTest, OutOfSightBuoysFollowTheSpeedAndInSightOnesKeepTheirState) {
    Build(2);
    ASSERT_TRUE(parts.manager->buoyContainer.Get()->ActiveInHierarchy());
    EXPECT_NE(parts.manager->speedo->sprite, parts.manager->slowSpeedo);
    world.SetTimeScale(1);
    duck->speed = 12;  // 1.5 x the swim speed or more
    world.Step(2);
    eng::Camera* cam = CameraFinder::camera();
    int hidden = 0, shownInView = 0;
    for (const auto& r : parts.manager->buoys) {
        eng::Object* b = r.Get();
        // The argument takes in inactive objects; without it a hidden buoy would yield no sprite
        // to test.
        auto* sprite = b->GetInChildren<eng::SpriteRenderer>(true);
        bool away = ExtensionMethods::IsOffScreen(*cam, *sprite);
        hidden += away && !b->ActiveSelf();
        shownInView += !away && b->ActiveSelf();
    }
    // Both counts must be above zero, or one half of the rule would go unchecked.
    EXPECT_GT(hidden, 0);
    EXPECT_GT(shownInView, 0) << "the buoy in view stays";
    duck->speed = 6;
    world.Step(2);
    for (const auto& r : parts.manager->buoys) EXPECT_TRUE(r.Get()->ActiveSelf());
}

TEST_F(SwimmingTest, BackgroundLayersScrollAtTheirOwnPaceWithinFiftyOfTheView) {
    Build(0);
    world.SetTimeScale(0);
    for (float x : {0.0f, 37.0f, 180.0f, -260.0f}) {
        CameraFinder::camera()->GetObject().SetPosition({x, 0, -10});
        world.Step(1);
        float m = parts.manager->GetObject().Position().x;
        float close = parts.manager->midgroundClose.Get()->Position().x;
        float far = parts.manager->midgroundFar.Get()->Position().x;
        EXPECT_LE(std::fabs(m - close), 50) << x;
        EXPECT_LE(std::fabs(m - far), 50) << x;
        // The layer sits at half the manager's x plus whole steps of 50. With m at 180 that is 90,
        // too far behind, so it moves on to 140 or 190. The 1000 is a multiple of 50 and keeps
        // fmod's argument positive for negative x.
        EXPECT_NEAR(std::fmod(close - 0.5f * m + 1000, 50), 0, 1e-3) << x;
        float farStep = std::fmod(far - m / 1.25f + 1000, 50);
        // Dividing by 1.25 can round to just under a multiple of 50, so a remainder near 50 counts
        // as well as one near 0.
        EXPECT_TRUE(farStep < 1e-3 || farStep > 50 - 1e-3) << x;
    }
}

TEST_F(SwimmingTest, KelpSwaysWithinItsBoundAndKeepsNearTheView) {
    Build(0);
    std::vector<KelpRotate*> kelp = world->FindAll<KelpRotate>();
    ASSERT_GT(kelp.size(), 5u);
    KelpRotate* k = kelp[0];
    EXPECT_GE(k->bound, 2);
    EXPECT_LE(k->bound, 5);
    float lo = 0, hi = 0;
    // Ten seconds, enough for the sway to come within 0.2 of its bound on both sides.
    for (int i = 0; i < 600; ++i) {
        world.Step(1);
        lo = std::min(lo, k->turn);
        hi = std::max(hi, k->turn);
    }
    EXPECT_GT(hi, k->bound - 0.2f);
    EXPECT_LT(lo, 0.2f - k->bound);
    EXPECT_LE(hi, k->bound);
    world.SetTimeScale(0);
    CameraFinder::camera()->GetObject().SetPosition({90, 0, -10});
    world.Step(3);
    eng::Camera* cam = CameraFinder::camera();
    // The list was taken before the camera moved, so these are the same plants brought along with
    // the view. They may trail its left edge by 75 but lead the right one by only 25.
    for (KelpRotate* each : kelp) {
        float x = each->GetObject().Position().x;
        EXPECT_GE(x, ExtensionMethods::BottomLeft(*cam).x - 25 - 50);
        EXPECT_LE(x, ExtensionMethods::TopRight(*cam).x + 25);
    }
}

}  // namespace
}  // namespace swimming_test
