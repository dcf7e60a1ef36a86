/*
 * Translates one SDL event at a time into the engine's own InputEvent values, appended to the
 * caller's list. TranslateSdlEvent picks the case, KeyFromSdl and MouseButtonFromSdl map the
 * codes, and PointerSpace turns SDL's top-left coordinates into pixels counted from the
 * bottom-left. One SDL event may give no, one or two input events, and their order in the list
 * matters. Event types without a case, controller ones among them, add nothing.
 */
#include <cmath>
#include <utility>

#include "engine/input/SdlInput.h"

namespace eng::input {
namespace {
// Keys that KeyFromSdl cannot compute from a consecutive run of codes. The table is searched in
// order, so a new single key needs only a new row.
constexpr std::pair<SDL_Keycode, Key> kSpecialKeys[] = {
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_DELETE, Key::Delete},
    {SDLK_INSERT, Key::Insert},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},
    {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_LGUI, Key::LeftCommand},
    {SDLK_RGUI, Key::RightCommand},
    {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_SEMICOLON, Key::Semicolon},
    {SDLK_QUOTE, Key::Quote},
    {SDLK_BACKQUOTE, Key::BackQuote},
    {SDLK_COMMA, Key::Comma},
    {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
    {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_KP_PERIOD, Key::KeypadPeriod},
    {SDLK_KP_DIVIDE, Key::KeypadDivide},
    {SDLK_KP_MULTIPLY, Key::KeypadMultiply},
    {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_PLUS, Key::KeypadPlus},
    {SDLK_KP_ENTER, Key::KeypadEnter},
};

// SDL counts left, middle, right, while the engine counts left, right, middle, so subtracting one
// would swap two buttons. Buttons without an engine number give -1, which the caller drops.
int MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}
}  // namespace

// Letters, digits, F1 to F12 and keypad 1 to 9 are consecutive both in SDL and in Key, so an
// offset is enough: SDLK_c is two past SDLK_a and gives Key::C. Reordering those runs in Key would
// break this.
Key KeyFromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Keypad1) + (code - SDLK_KP_1));
    // SDL places keypad 0 after keypad 9, whereas Key has it before Keypad1, so it cannot join the
    // run above.
    if (code == SDLK_KP_0) return Key::Keypad0;
    for (auto [sdl, key] : kSpecialKeys)
        if (sdl == code) return key;
    return Key::None;
}

// Scales window points to pixels and flips y. With a 640 x 360 window drawn at 1280 x 720, the
// point (10, 0) at the top becomes (20, 719). Rounding down comes before the flip, so results are
// whole pixels. A window size of zero is replaced by 1 to avoid dividing by it.
Vec2 PointerSpace::FromWindow(float x, float y) const {
    float sx = static_cast<float>(pixelW) / static_cast<float>(windowW > 0 ? windowW : 1);
    float sy = static_cast<float>(pixelH) / static_cast<float>(windowH > 0 ? windowH : 1);
    return {std::floor(x * sx), static_cast<float>(pixelH - 1) - std::floor(y * sy)};
}

// Takes positions from 0 to 1 across the window. Multiplying by the size minus one puts 1 on the
// last pixel, not past it: at a width of 1280, x = 1 gives 1279. Unlike FromWindow, it keeps
// fractions.
Vec2 PointerSpace::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(pixelW - 1), (1 - y) * static_cast<float>(pixelH - 1)};
}

void TranslateSdlEvent(const SDL_Event& e, const PointerSpace& space, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key = KeyFromSdl(e.key.keysym.sym);
            bool down = e.type == SDL_KEYDOWN;
            // Auto-repeat is filtered out here, so holding a key gives a single KeyDown. Keys
            // unknown to the engine are dropped.
            if (key != Key::None && !e.key.repeat)
                out.push_back(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
            // Editing keys reach the typed text too, repeats included, as text fields expect.
            if (down && key == Key::Backspace) out.push_back(InputEvent::Typed("\b"));
            // SDL sends no text event for Enter, so the line break is added by hand; both Enter
            // keys give the same one.
            if (down && (key == Key::Return || key == Key::KeypadEnter))
                out.push_back(InputEvent::Typed("\n"));
            break;
        }
        case SDL_TEXTINPUT:
            out.push_back(InputEvent::Typed(e.text.text));
            break;
        case SDL_MOUSEMOTION:
            // Touches arrive as finger events; SDL's mouse copies of them would count twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                out.push_back(InputEvent::MouseMove(
                    space.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = MouseButtonFromSdl(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
            // The pointer is moved to the place of the click first, so that whoever handles the
            // button event already has the right position.
            out.push_back(InputEvent::MouseMove(
                space.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
            out.push_back(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(button)
                                                        : InputEvent::MouseUp(button));
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With a flipped (natural) scroll direction SDL reports the opposite sign; multiplying
            // by -1 gives both settings the same meaning.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.push_back(InputEvent::Wheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip}));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vec2 p = space.FromNormalised(e.tfinger.x, e.tfinger.y);
            // The id ties the down, move and up events of one finger together, so it is passed on
            // unchanged.
            int64_t id = static_cast<int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                out.push_back(InputEvent::FingerDown(id, p));
            else if (e.type == SDL_FINGERMOTION)
                out.push_back(InputEvent::FingerMove(id, p));
            else
                out.push_back(InputEvent::FingerUp(id, p));
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back(InputEvent::Focus(true));
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.push_back(InputEvent::Focus(false));
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // SDL gives the new size in points; the game reads pixels.
                    int w = e.window.data1 * space.pixelW / (space.windowW > 0 ? space.windowW : 1);
                    // Multiplies before dividing because these are integers: 601 points at 720
                    // pixels per 360 points give 1202. At a scale of 1.5, dividing first would cut
                    // the factor to 1.
                    int h = e.window.data2 * space.pixelH / (space.windowH > 0 ? space.windowH : 1);
                    out.push_back(InputEvent::Resize(w, h));
                    break;
                }
                default:
                    break;
            }
            break;
        // A closed window also ends in SDL_QUIT; only that one is reported, so a close counts once.
        case SDL_QUIT:
            out.push_back(InputEvent::Close());
            break;
        default:
            break;
    }
}

}  // namespace eng::input
