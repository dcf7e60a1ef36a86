// A script replayed frame by frame alongside a virtual pad, the sample scene following it, and the
// game binary's --input-script.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualPad.h"
#include "engine/testing/TestWorld.h"
#include "samples/engine/input/InputSample.h"

namespace eng {
namespace {

// Each line starts with the frame it runs in; "+1" counts from the line before, so here it means
// frame 2. In this raw string \b is a backslash and a letter, which the script reader turns into a
// backspace.
constexpr const char* kScript = R"(# keys, typed text, touch as mouse and focus
0 key down Space
1 text "duk\bck"
+1 key up Space
3 touch down 1 300 400
4 touch move 1 310 420
4 touch down 2 50 50
5 touch up 1 310 420
6 focus lost
8 focus gained
)";

// Tests that need virtual pads use this fixture. The scripted ones carry another suite name,
// because GoogleTest does not allow TEST and TEST_F to share one.
class InputReplay : public VirtualPads {};

TEST_F(InputReplay, ScriptAndVirtualPadReplayFrameByFrame) {
    SDL_Joystick* pad = AttachPad("Test Xbox Pad", 0x045E, 0x0B12);
    TestWorld world;
    Input* input = Input::AddTo(world.GetEngine(), true);
    // Loaded before the first step, so script frame 0 is the first Step below.
    ASSERT_TRUE(input->PlayScriptText(kScript));

    world.Step();  // frame 0
    EXPECT_EQ(input->FrameNumber(), 0);
    EXPECT_TRUE(input->GetKeyDown(Key::Space));
    EXPECT_EQ(input->JoystickNames(), std::vector<std::string>{"Test Xbox Pad"});

    world.Step();  // 1
    // The backspace is delivered as a character among the others; it does not delete the "k"
    // before it.
    EXPECT_EQ(input->InputString(), "duk\bck");
    EXPECT_TRUE(input->GetKey(Key::Space));
    EXPECT_FALSE(input->GetKeyDown(Key::Space));

    world.Step();  // 2
    EXPECT_TRUE(input->GetKeyUp(Key::Space));
    // Typed text lasts for a single frame, so an idle frame reads as empty.
    EXPECT_EQ(input->InputString(), "");

    world.Step();  // 3
    // The first finger doubles as mouse button 0, and its position as the mouse position.
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_EQ(input->MousePosition(), Vec2(300, 400));

    // Set between steps, so the pad's changes fall into frame 4 together with the script's
    // touches.
    Button(pad, SDL_CONTROLLER_BUTTON_A, true);
    Axis(pad, SDL_CONTROLLER_AXIS_LEFTX, -1);
    Button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    world.Step();  // 4
    EXPECT_EQ(input->TouchCount(), 2);
    // The mouse follows finger 1; the second finger, down at 50, 50, does not pull it away.
    EXPECT_EQ(input->MousePosition(), Vec2(310, 420));
    EXPECT_TRUE(input->GetMouseButton(0));
    EXPECT_TRUE(input->GetButtonDown("Fire1"));
    EXPECT_FLOAT_EQ(input->GetAxis("Horizontal"), -1);
    EXPECT_FLOAT_EQ(input->GetAxis("Axis 7"), 1);

    Button(pad, SDL_CONTROLLER_BUTTON_A, false);
    world.Step();  // 5
    // Finger 1 has been lifted while finger 2 is still down, and that is enough to release the
    // mouse button.
    EXPECT_TRUE(input->GetMouseButtonUp(0));
    EXPECT_TRUE(input->GetButtonUp("Fire1"));
    EXPECT_TRUE(input->HasFocus());

    world.Step();  // 6
    EXPECT_FALSE(input->HasFocus());
    EXPECT_TRUE(input->HadWindowEvent(WindowEvent::Type::FocusLost));
    world.Step();  // 7
    EXPECT_FALSE(input->HasFocus());
    // Frame 7 has no script line. The event list covers a single frame, while the lost focus
    // persists until the gain in frame 8.
    EXPECT_TRUE(input->WindowEvents().empty());
    world.Step();  // 8
    EXPECT_TRUE(input->HadWindowEvent(WindowEvent::Type::FocusGained));
    EXPECT_TRUE(input->HasFocus());
}

TEST(InputReplayScripted, ScriptedPadsFollowTheirKindsLayout) {
    TestWorld world;
    Input* input = Input::AddTo(world.GetEngine());
    // The pad exists in the script alone, connected in slot 4 with its kind given outright, so no
    // SDL device is attached. The blank first line of the raw string is accepted.
    ASSERT_TRUE(input->PlayScriptText(R"(
0 pad connect 4 PS "Scripted Pad"
1 pad button 4 a down
1 pad button 4 dpright down
1 pad axis 4 lefty -0.9
2 pad button 4 start tap
4 pad disconnect 4
)"));
    world.Step();
    EXPECT_EQ(input->JoystickNames(), std::vector<std::string>{"Scripted Pad"});
    EXPECT_EQ(input->FirstControllerKind(), ControllerKind::PS);
    EXPECT_FALSE(input->GetButton("Fire1"));
    world.Step();
    EXPECT_TRUE(input->GetButtonDown("Fire1"));
    EXPECT_FLOAT_EQ(input->GetAxis("Axis 7"), 1);
    // Pushing up gives -0.9, which the inverted axis turns into 0.9. The dead zone of 0.19 then
    // leaves 0.71 / 0.81, about 0.877.
    EXPECT_NEAR(input->GetAxis("Vertical"), (0.9f - 0.19f) / 0.81f, 1e-5f);
    world.Step();
    EXPECT_TRUE(input->GetKeyDown("joystick button 9"));
    world.Step();
    // No line releases Start: a tap goes down in its own frame and comes up in the next.
    EXPECT_TRUE(input->GetKeyUp("joystick button 9"));
    world.Step();
    EXPECT_TRUE(input->JoystickNames().empty());
    // The script never lets go of A, so the disconnect has to release it.
    EXPECT_TRUE(input->GetButtonUp("Fire1"));
}

TEST(InputReplayScripted, ScriptsAddedLaterStartFromTheNextFrame) {
    TestWorld world;
    Input* input = Input::AddTo(world.GetEngine());
    // Runs frames 0, 1 and 2, so the next step is frame 3. Script frames count from the start of
    // the input, not from the moment the script is added, which is why B is pressed at once.
    world.Step(3);
    input->PlayScriptText("2 key down A\n3 key down B\n");
    world.Step();
    EXPECT_FALSE(input->GetKey(Key::A)) << "frame 2 has already run";
    EXPECT_TRUE(input->GetKeyDown(Key::B));
}

TEST(InputSample, LogsEveryDeviceChangeAndSummarisesTheState) {
    TestWorld world;
    Input* input = Input::AddTo(world.GetEngine());
    // Continues the shared script, whose last line is frame 8, so the pad, wheel and window lines
    // start at 9.
    ASSERT_TRUE(input->PlayScriptText(std::string(kScript) + R"(
9 pad connect 0 XBOX "Scripted Pad"
10 pad button 0 a down
10 pad axis 0 leftx 1
11 mouse wheel 0 1
12 window resize 640 480
)"));
    // Loaded before the first step so that the view is there to see the key press of frame 0.
    world.LoadScene("InputSample");
    auto* view = world->FindFirst<InputSampleView>();
    ASSERT_NE(view, nullptr);
    world.Step();
    EXPECT_NE(view->StateText().find("Keys: Space"), std::string::npos) << view->StateText();
    // Ten more steps end on frame 10, where the pad's button and axis lines take effect.
    world.Step(10);
    EXPECT_NE(view->StateText().find("\"Scripted Pad\" XBOX buttons 0"), std::string::npos)
        << view->StateText();
    EXPECT_NE(view->StateText().find("Horizontal=1.00"), std::string::npos) << view->StateText();
    // Frames 11 and 12 bring the wheel and the resize, which the list below also expects.
    world.Step(2);
    // The typed backspace is expected in escaped form, as a backslash and a b, to keep the log
    // line readable.
    for (const char* line :
         {"Input: key Space down", "Input: key Space up", "Input: typed \"duk\\bck\"",
          "Input: mouse 0 down at 300, 400", "Input: finger 2 down at 50, 50", "Input: finger 1 up",
          "Input: window focus lost", "Input: window focus gained", "Input: pad connected: Scripted Pad",
          "Input: controller kind XBOX", "Input: Fire1 down", "Input: joystick button 0 down",
          "Input: Horizontal pushed +", "Input: wheel 0.00, 1.00", "Input: window resized to 640 x 480"})
        EXPECT_TRUE(world.Logged(line)) << line;
}

TEST(InputScriptFlag, GameBinaryReplaysTheScriptHeadless) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("input-flag-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string script = (dir / "script.txt").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before RunApp opens it.
    std::ofstream(script) << "1 key down M\n2 text \"hi\"\n";
    Log::ClearRecent();
    AppOptions options;
    options.headless = true;
    // Frames 0 to 3, enough to reach the script's last line in frame 2.
    options.frames = 4;
    options.scene = "InputSample";
    options.dataDir = dir.string();
    options.inputScript = script;
    EXPECT_EQ(RunApp(options), 0);
    EXPECT_TRUE(Log::Contains("Input: key M down"));
    EXPECT_TRUE(Log::Contains("Input: typed \"hi\""));

    // Without this the second run could be judged by messages left from the first.
    Log::ClearRecent();
    options.inputScript = (dir / "missing.txt").string();
    EXPECT_EQ(RunApp(options), 0) << "a missing script is reported, the run goes on";
    EXPECT_TRUE(Log::Contains("could not be opened"));
    // Reached even when a check above fails, because EXPECT, unlike ASSERT, does not leave the
    // test.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace eng
