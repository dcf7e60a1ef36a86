// The behaviour sandbox runs clean: every behaviour finds what it needs and coins come and go.
#include "core/BehaviourWorld.h"
#include "engine/core/Log.h"

namespace {
class BehaviourSandboxTest : public BehaviourWorld {};
}  // namespace

TEST_F(BehaviourSandboxTest, RunsWithoutWarningsAndKeepsItsCoinsInCheck) {
    world->Destroy(cameraObject);  // the scene brings its own camera
    world.LoadScene("BehaviourSandbox");
    eng::Log::ClearRecent();
    world.StepSeconds(6);
    for (const auto& line : eng::Log::Recent()) EXPECT_LT(line.level, eng::LogLevel::Warning) << line.text;
    size_t coins = 0;
    world->ForEachObject([&](eng::Object& o) { coins += o.name == "Flying Coin"; });
    EXPECT_GT(coins, 3u);
    EXPECT_LT(coins, 25u);  // they go again after 2.5 s
    ASSERT_NE(world.Find("Main Camera"), nullptr);
    EXPECT_NEAR(eng::Camera::Main()->orthographicSize, 5.4f, 1e-2);
}
