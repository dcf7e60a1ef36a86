/*
 * Holds the text work behind a phone tip: which wording is shown, how long it stays up to be read,
 * and how the touch and gamepad wordings are derived from the desktop one.
 */
#include "profile/PhoneTip.h"

#include <algorithm>
#include <string_view>

ENG_ASSET_KIND(PhoneTip, eng::Asset, "PhoneTip")

namespace {
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Goes on searching after the inserted text, so a replacement that contains the searched word
    // is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Letters of a word as the reader sees them: UTF-8 continuation bytes do not count.
int Letters(std::string_view word) {
    return static_cast<int>(std::count_if(
        word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

std::string PhoneTip::GetAnswer() const {
    return differentAnswerForMobile ? mobileAnswer : pcAnswer;
}

float PhoneTip::GetReadTime() const {
    const std::string answer = GetAnswer();
    int units = 0;
    size_t start = 0;
    for (;;) {
        size_t space = answer.find(' ', start);
        std::string_view word =
            std::string_view(answer).substr(start, space == std::string::npos ? space : space - start);
        // "Open the inventory" has words of 4, 3 and 9 letters, giving 1 + 1 + 2 = 4 units or 1.2
        // s. An empty answer still counts as one word, so the time is at least 0.3 s.
        units += std::max(1, Letters(word) / 4);
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return 0.3f * static_cast<float>(units);
}

void PhoneTip::CopyAnswer() {
    if (mobileAnswer.empty()) mobileAnswer = ReplaceAll(ReplaceAll(pcAnswer, "Click", "Tap"), "click", "tap");
    if (gamepadAnswer.empty())
        gamepadAnswer = ReplaceAll(ReplaceAll(pcAnswer, "Click", "Press A"), "click", "press A");
}
