#include "profile/Encode.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

bool Encode::IsCodeLetter(char c) {
    return std::find(characters.begin(), characters.end(), c) != characters.end();
}

std::string Encode::IntToString(long long value, std::string_view baseChars) {
    if (value < 0 || baseChars.empty()) return "";
    const long long base = static_cast<long long>(baseChars.size());
    std::string out;
    do {
        out.insert(out.begin(), baseChars[static_cast<size_t>(value % base)]);
        value /= base;
    } while (value >= 1);
    return out;
}

std::string Encode::NumberToCode(long long number) {
    // Ids past the five letters' range have no code: a sixth letter has no place to go.
    if (number < 0 || number >= kCodeCount) {
        eng::Log::Warning(eng::LogText("Encode: id ", number, " has no friend code"));
        return "";
    }
    std::string digits = IntToString(number, std::string_view(characters.data(), characters.size()));
    while (digits.size() < kCodeLength) digits.insert(digits.begin(), characters[0]);
    std::string code(kCodeLength, ' ');
    for (size_t i = 0; i < kCodeLength; ++i) code[kPlaces[i]] = digits[i];
    eng::Log::Info(code);
    return code;
}

std::string Encode::NumberToCode(std::string_view id) {
    if (id.empty() || id.size() > 12 ||
        !std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "";
    return NumberToCode(std::stoll(std::string(id)));
}

std::string Encode::CodeToNumber(std::string_view code) {
    if (code.size() != kCodeLength) return "";
    long long id = 0;
    for (size_t i = 0; i < kCodeLength; ++i) {
        const char c = code[kPlaces[i]];
        auto at = std::find(characters.begin(), characters.end(), c);
        if (at == characters.end()) return "";
        id = id * 26 + (at - characters.begin());
    }
    std::string number = std::to_string(id);
    eng::Log::Info(number);
    return number;
}

char Encode::NextCharacter(char c) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c < 'a' || c >= 'z') return 'a';
    return static_cast<char>(c + 1);
}

char Encode::PrevCharacter(char c) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c <= 'a' || c > 'z') return 'z';
    return static_cast<char>(c - 1);
}

void Encode::Type(std::string& code, int& currentLetter, std::string_view typed, size_t length) {
    if (typed.empty()) return;
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(typed[0])));
    if (IsCodeLetter(first)) {
        code += first;
        if (code.size() > length) code.resize(length);
        currentLetter = static_cast<int>(code.size());
    }
    if (typed.find('\b') != std::string_view::npos) {
        if (!code.empty()) code.pop_back();
        currentLetter = static_cast<int>(code.size());
    }
}

void Encode::Step(std::string& code, int currentLetter, bool up) {
    if (currentLetter < 0 || currentLetter > static_cast<int>(code.size())) return;
    if (currentLetter == static_cast<int>(code.size())) code += ' ';
    char& c = code[static_cast<size_t>(currentLetter)];
    c = up ? NextCharacter(c) : PrevCharacter(c);
}
