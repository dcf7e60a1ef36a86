/*
 * Maps keys to names and names back to keys. kNames is indexed by the Key value, so its order must
 * match the enum. KeyFromName tries these full names first, then the aliases, then computes digit
 * keys from the character itself.
 */
#include "engine/input/Keys.h"

#include <array>
#include <cctype>
#include <utility>

namespace eng {
namespace {
// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Backspace", "Tab", "Return", "Escape", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "LeftCommand",
    "RightCommand", "CapsLock", "Minus", "Equals", "LeftBracket", "RightBracket", "Semicolon", "Quote",
    "BackQuote", "Comma", "Period", "Slash", "Backslash",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8",
    "Keypad9", "KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter",
};
// clang-format on

// The short names used in key-name strings ("space", "up", "left shift", "[5]" for the keypad).
constexpr std::pair<std::string_view, Key> kAliases[] = {
    {"up", Key::UpArrow},
    {"down", Key::DownArrow},
    {"left", Key::LeftArrow},
    {"right", Key::RightArrow},
    {"enter", Key::Return},
    {"esc", Key::Escape},
    {"page up", Key::PageUp},
    {"page down", Key::PageDown},
    {"left shift", Key::LeftShift},
    {"right shift", Key::RightShift},
    {"left ctrl", Key::LeftControl},
    {"right ctrl", Key::RightControl},
    {"left alt", Key::LeftAlt},
    {"right alt", Key::RightAlt},
    {"left cmd", Key::LeftCommand},
    {"right cmd", Key::RightCommand},
    {"caps lock", Key::CapsLock},
    {"-", Key::Minus},
    {"=", Key::Equals},
    {"[", Key::LeftBracket},
    {"]", Key::RightBracket},
    {";", Key::Semicolon},
    {"'", Key::Quote},
    {"`", Key::BackQuote},
    {",", Key::Comma},
    {".", Key::Period},
    {"/", Key::Slash},
    {"\\", Key::Backslash},
    {"[.]", Key::KeypadPeriod},
    {"[/]", Key::KeypadDivide},
    {"[*]", Key::KeypadMultiply},
    {"[-]", Key::KeypadMinus},
    {"[+]", Key::KeypadPlus},
    {"[enter]", Key::KeypadEnter},
};

// Unequal lengths are rejected first, which also keeps b[i] in range. The casts matter because
// std::tolower is undefined for negative values, which a plain char above 127 can be.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

// Key::Count or any larger value gives "None", the first entry.
std::string_view KeyName(Key key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

// Ignoring case lets the full names cover many short ones: "space" and "a" match here without an
// alias. Index 0 is left out because "None" ends in Key::None anyway.
Key KeyFromName(std::string_view name) {
    for (size_t i = 1; i < kNames.size(); ++i)
        if (SameIgnoringCase(name, kNames[i])) return static_cast<Key>(i);
    for (auto [alias, key] : kAliases)
        if (SameIgnoringCase(name, alias)) return key;
    // Relies on Alpha0 to Alpha9 being consecutive in the enum: "7" is Alpha0 + 7, so Alpha7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (name[0] - '0'));
    // The brackets mark the keypad: "[5]" gives Keypad5, while a plain "5" gives Alpha5. Keypad0
    // to Keypad9 must stay consecutive too.
    if (name.size() == 3 && name[0] == '[' && name[2] == ']' && name[1] >= '0' && name[1] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Keypad0) + (name[1] - '0'));
    return Key::None;
}

}  // namespace eng
