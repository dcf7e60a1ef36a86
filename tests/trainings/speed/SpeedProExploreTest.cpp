/*
 * Prints figures from Speed Pro runs and asserts nothing, so it serves for looking at behaviour
 * rather than for guarding it. BotRun plays the stage named in STAGE until the duck dies or time
 * runs out, then prints one summary line. Tip holds the pointer near one end of the screen's
 * height and prints the duck's rotation frame by frame. Both skip themselves when their
 * environment variable is unset.
 */
#include <cstdio>
#include <cstdlib>
#include "SpeedProBot.h"
#include "SpeedProFixture.h"
#include "engine/core/Log.h"
namespace speedpro_test {
namespace {
class Explore : public SpeedProTestBase {};
TEST_F(Explore, BotRun) {
    const char* st = getenv("STAGE"); const char* sd = getenv("SEED");
    if (!st) GTEST_SKIP();
    int stage = atoi(st), seed = sd ? atoi(sd) : 1;
    // Replaces the fixture's seed of 7, and has to come before Build so that the course is built
    // from the chosen seed.
    eng::GlobalRandom().Seed(seed);
    Build(stage, stage * 0.2f + 0.05f);
    SpeedProBot bot(*input, *duck, *parts.terrain);
    int f = 0;
    // The cap is 18000 frames, which the summary prints as 300.0 s.
    for (; f < 60 * 300 && !duck->dead; ++f) { bot.Frame(); world.Step(1); }
    float x = duck->GetObject().Position().x;
    std::string under;
    for (auto& r : parts.terrain->currentPieces) if (auto* p = r.Get()) { if (p->Position().x <= x) under = p->name + "@" + std::to_string(x - p->Position().x); }
    printf("stage %d seed %d: %.1fs x=%.0f speed=%.1f xp=%.1f coins=%d jumps=%d slides=%d dead=%d under=%s y=%.1f rot=%.0f\n", stage, seed, f/60.0, x, duck->speed, run->xpAdded, run->coinsCollected, bot.jumps, bot.slides, duck->dead, under.c_str(), duck->GetObject().Position().y, duck->GetObject().Rotation());
}
}  // namespace
}  // namespace speedpro_test
namespace speedpro_test { namespace {
TEST_F(Explore, Tip) {
    if (!getenv("TIP")) GTEST_SKIP();
    Build(2);
    world.Step(30);
    PressAt(0.1f);
    for (int f = 0; f < 40; ++f) { world.Step(1); printf("f%d rot%.1f y%.2f vx%.1f sliding%d ground%d\n", f, duck->GetObject().Rotation(), duck->GetObject().Position().y, body->Velocity().x, duck->sliding, duck->onGround); }
    ReleasePointer();
    for (int f = 0; f < 20; ++f) { world.Step(1); printf("r%d rot%.1f y%.2f\n", f, duck->GetObject().Rotation(), duck->GetObject().Position().y); }
}
}}
