#pragma once
// The friend-code alphabet of the arena and the save codes: the 26 lower-case letters, each once, in
// an order of its own. An arena id becomes a five-letter friend code and back: its base-26 digits
// in that alphabet, padded to five letters, then shuffled by a fixed order of the five places.
// Ids from 0 to 26^5 - 1 have a code; larger ones have none.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class Encode {
  public:
    static constexpr std::array<char, 26> characters = {'k', 'q', 'a', 'z', 'm', 'f', 'x', 'c', 'u',
                                                        'r', 'j', 'h', 'w', 'e', 'b', 'v', 'o', 'l',
                                                        'd', 't', 'g', 'y', 'n', 'i', 'p', 's'};
    static constexpr size_t kCodeLength = 5;
    static constexpr long long kCodeCount = 26LL * 26 * 26 * 26 * 26;
    // Where each letter of the padded digits goes in the shown code.
    static constexpr std::array<size_t, kCodeLength> kPlaces = {3, 0, 4, 1, 2};

    // The digits of `value` in the base of the alphabet's length, most significant first ("" for a
    // negative value).
    static std::string IntToString(long long value, std::string_view baseChars);
    // The code of an id, "" for an id without one; logged.
    static std::string NumberToCode(long long number);
    // The same for an id as the server sends it (decimal digits); "" for anything else.
    static std::string NumberToCode(std::string_view id);
    // The id of a code as decimal text, "" for a text that is not five letters of the alphabet.
    static std::string CodeToNumber(std::string_view code);
    static bool IsCodeLetter(char c);

    // Letter stepping runs a to z in alphabetical order: a space or a letter past "y" steps up to
    // "a", a space or a letter before "b" steps down to "z".
    static char NextCharacter(char c);
    static char PrevCharacter(char c);
    // What a code entry screen does with the text typed in one frame: the first letter, when it is
    // one of the alphabet's, is appended (the code kept to `length`), then a backspace removes the
    // last letter; `currentLetter` follows the code's end.
    static void Type(std::string& code, int& currentLetter, std::string_view typed, size_t length);
    // Steps the letter at `currentLetter` (a space appended first when the code is not that long).
    static void Step(std::string& code, int currentLetter, bool up);
};
