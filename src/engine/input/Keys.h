#pragma once
// Keyboard keys by what is printed on them (the layout's meaning, not the physical position), with
// the names that scripts, bindings and GetKey("...") use.
#include <cstdint>
#include <string_view>

namespace eng {

// clang-format off
enum class Key : uint16_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Backspace, Tab, Return, Escape, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand,
    CapsLock, Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, BackQuote, Comma, Period,
    Slash, Backslash,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Count
};
// clang-format on

constexpr int kKeyCount = static_cast<int>(Key::Count);

// "Space", "LeftArrow", "A", ...; "None" for keys outside the table.
std::string_view KeyName(Key key);
// Case-insensitive; also takes the short lower-case names ("space", "up", "left shift", "a", "1").
// Key::None when the name is unknown.
Key KeyFromName(std::string_view name);

}  // namespace eng
