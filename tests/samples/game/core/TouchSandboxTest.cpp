// The touch sandbox runs clean: hints come and go, the tip types out and the result buttons answer.
#include "core/BehaviourWorld.h"
#include "core/input/Input2.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/ui/UI.h"

namespace {
// Adds nothing to its base; it gives the test a suite name of its own.
class TouchSandboxTest : public BehaviourWorld {};
}  // namespace

TEST_F(TouchSandboxTest, RunsWithoutWarningsAndTheResultButtonsAnswerTheKeys) {
    // Input2 keeps static state, so it is reset before the scene can read it.
    Input2::Reset();
    eng::Input* input = eng::Input::AddTo(world.GetEngine());
    eng::InstallPlatformFakes(world.GetEngine());
    world->Destroy(cameraObject);  // the scene brings its own cameras
    world.LoadScene("TouchSandbox");
    // Cleared after the load, so the level check covers what is logged during the six seconds (0.5
    // + 5.5) that follow.
    eng::Log::ClearRecent();
    world.StepSeconds(0.5f);
    int hints = 0;
    world->ForEachObject([&](eng::Object& o) { hints += o.name == "Mobile Controls"; });
    EXPECT_EQ(hints, 1);
    world.StepSeconds(5.5f);
    for (const auto& line : eng::Log::Recent()) EXPECT_LT(line.level, eng::LogLevel::Warning) << line.text;
    // The tag makes text fully transparent. Once it is gone, no part of the tip is still hidden.
    EXPECT_EQ(
        world.Find("Sandbox Canvas/Text Panel/Typed Tip")->Get<eng::Text>()->text.find("<color=#00000000>"),
        std::string::npos);

    input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
    world.Step();
    input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
    // Space goes down a step after the arrow, because it presses the button the arrow has already
    // selected.
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step();
    EXPECT_EQ(world.Find("Sandbox Canvas/Results Panel/Pressed")->Get<eng::Text>()->text, "Retry pressed");
}
