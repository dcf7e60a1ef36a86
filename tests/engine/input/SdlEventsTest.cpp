// SDL events dispatched through the platform hub reach the frame state in the game's terms.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Platform.h"
#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// Builds a zeroed key event with just the fields these tests need. It shares its name with the
// eng::Key enum and hides it in plain calls, but Key::W still finds the enum because lookup before
// :: skips functions.
SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// For a size change, SDL carries the new width in data1 and the new height in data2; the other
// window events here leave both at zero.
SDL_Event Window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

// Unlike the InputState tests, events here go through Platform's Dispatch and not through Push.
// The 200 x 100 screen set in SetUp is the base for every expected pixel position below.
class SdlEvents : public ::testing::Test {
  protected:
    void SetUp() override { input->SetScreenSize(200, 100); }
    void Send(const SDL_Event& e) { Platform::Get().Dispatch(e); }
    TestWorld world;
    Input* input = Input::AddTo(world.GetEngine(), true);
};

TEST_F(SdlEvents, KeysIgnoreRepeatsButTypedBackspaceRepeats) {
    Send(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    // The repeated key down must type a second backspace without counting as a new press. The text
    // after it is one accented letter in UTF-8, two bytes long, so the frame's string is two
    // backspaces followed by those bytes.
    Send(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xC3\xA9", sizeof text.text.text);
    Send(text);
    Send(Key(SDL_KEYDOWN, SDLK_w));
    world.Step();
    EXPECT_TRUE(input->GetKeyDown(Key::Backspace));
    EXPECT_TRUE(input->GetKeyDown(Key::W));
    EXPECT_EQ(input->InputString(), "\b\b\xC3\xA9");
    Send(Key(SDL_KEYDOWN, SDLK_w, true));
    Send(Key(SDL_KEYUP, SDLK_BACKSPACE));
    world.Step();
    EXPECT_FALSE(input->GetKeyDown(Key::W));
    EXPECT_TRUE(input->GetKey(Key::W));
    EXPECT_TRUE(input->GetKeyUp(Key::Backspace));
}

// SDL counts rows from the top and the input system from the bottom, so on a screen 100 high y
// becomes 99 - y: row 99 turns into 0 and row 0 into 99.
TEST_F(SdlEvents, MouseIsFlippedToBottomLeftAndTouchCopiesAreIgnored) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10;
    move.motion.y = 0;
    Send(move);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 199;
    press.button.y = 99;
    Send(press);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is filled in, so the result has to come from it. The flipped
    // direction reverses the sign, turning 1 into -1.
    wheel.wheel.preciseY = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(wheel);
    world.Step();
    EXPECT_TRUE(input->GetMouseButtonDown(1));
    EXPECT_EQ(input->MousePosition(), Vec2(199, 0))
        << "top-left pixel flips to the top row, bottom-right to row 0";
    EXPECT_EQ(input->MouseScrollDelta(), Vec2(0, -1));

    // SDL marks the mouse events it makes up from touches with this id. Fingers already drive the
    // pointer and button 0 by themselves, so taking these as well would count a touch twice.
    move.motion.which = SDL_TOUCH_MOUSEID;
    Send(move);
    press.button.which = SDL_TOUCH_MOUSEID;
    press.button.button = SDL_BUTTON_LEFT;
    Send(press);
    world.Step();
    EXPECT_EQ(input->MousePosition(), Vec2(199, 0));
    EXPECT_FALSE(input->GetMouseButton(0));

    move.motion.which = 0;
    Send(move);
    world.Step();
    EXPECT_EQ(input->MousePosition(), Vec2(10, 99));
}

// SDL gives finger positions as fractions from 0 to 1, which are scaled by the last pixel index
// and flipped: x is 0.5 x 199 = 99.5, and y of 0 becomes 99 while 1 becomes 0.
TEST_F(SdlEvents, FingersBecomeScreenPixelsAndMouseButtonZero) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 5;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.0f;
    Send(finger);
    world.Step();
    ASSERT_EQ(input->TouchCount(), 1);
    EXPECT_EQ(input->Touches()[0].fingerId, 5);
    EXPECT_EQ(input->Touches()[0].position, Vec2(99.5f, 99));
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    finger.type = SDL_FINGERUP;
    finger.tfinger.y = 1.0f;
    Send(finger);
    world.Step();
    EXPECT_TRUE(input->GetMouseButtonUp(0));
    EXPECT_EQ(input->MousePosition(), Vec2(99.5f, 0));
}

TEST_F(SdlEvents, WindowFocusResizeAndQuit) {
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 150));
    world.Step();
    EXPECT_FALSE(input->HasFocus());
    EXPECT_EQ(input->ScreenWidth(), 300);
    EXPECT_EQ(input->ScreenHeight(), 150);
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // SDL normally follows the closing of the last window with a quit event. Both are sent within
    // one frame here, and they must merge into a single close request after the focus event.
    Send(Window(SDL_WINDOWEVENT_CLOSE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    world.Step();
    EXPECT_TRUE(input->HasFocus());
    ASSERT_EQ(input->WindowEvents().size(), 2u) << "a window close counts once";
    EXPECT_EQ(input->WindowEvents()[1].type, WindowEvent::Type::CloseRequested);
}

// The inner block destroys the world, and its input system with it, before the event is sent.
// There is no value to check: the test passes if Dispatch returns.
TEST(SdlEventsLifetime, AnInputSystemStopsListeningWhenItsEngineEnds) {
    {
        TestWorld world;
        Input::AddTo(world.GetEngine(), true);
    }
    SDL_Event e = Key(SDL_KEYDOWN, SDLK_a);
    Platform::Get().Dispatch(e);  // would reach a destroyed system if it still listened
    SUCCEED();
}

}  // namespace
}  // namespace eng
