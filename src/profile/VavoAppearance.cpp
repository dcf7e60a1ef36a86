/*
 * Turns a look into one line of text and back. Both directions must keep the same order of nine
 * space-separated numbers, and weaponName is left out of the text.
 */
#include "profile/VavoAppearance.h"

#include <charconv>
#include <vector>

namespace {
// Two spaces in a row give an empty piece, which Parse reads as 0.
std::vector<std::string_view> SplitSpaces(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        parts.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

template <typename T>
T Parse(std::string_view piece) {
    T value{};
    std::from_chars(piece.data(), piece.data() + piece.size(), value);  // locale-free
    return value;
}
}  // namespace

VavoAppearance::VavoAppearance(std::string_view text) {
    auto parts = SplitSpaces(text);
    // This is the text's order, with weapon before eye, unlike the struct's field order.
    int* ints[] = {&hairID,          &hatID,        &hatColourID, &costumeID,
                   &costumeColourID, &bodyColourID, &weaponID,    &eyeID};
    for (size_t i = 0; i < 8 && i < parts.size(); ++i) *ints[i] = Parse<int>(parts[i]);
    if (parts.size() > 8) eyeHue = Parse<float>(parts[8]);
}

std::string VavoAppearance::ToString() const {
    char hue[32];
    auto [end, ec] = std::to_chars(hue, hue + sizeof hue, eyeHue, std::chars_format::fixed, 2);
    std::string out;
    for (int v : {hairID, hatID, hatColourID, costumeID, costumeColourID, bodyColourID, weaponID, eyeID}) {
        out += std::to_string(v);
        out += ' ';
    }
    // A hue too long for the buffer is left out, so the text then ends in a space.
    out.append(hue, ec == std::errc() ? end : hue);
    return out;
}
