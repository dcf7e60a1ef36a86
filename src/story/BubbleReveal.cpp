#include "story/BubbleReveal.h"

#include <algorithm>
#include <cmath>

#include "core/ui/TextEffects.h"
#include "engine/core/Log.h"

namespace {
size_t BubbleSequenceEnd(const std::string& s, size_t at) {
    size_t end = at + 1;
    while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    return end;
}
// A markup tag starting at `at`: "<" then a letter or "/", closed by ">". Its end, or npos.
size_t BubbleTagEnd(const std::string& s, size_t at) {
    if (at + 1 >= s.size() || s[at] != '<') return std::string::npos;
    const unsigned char next = static_cast<unsigned char>(s[at + 1]);
    if (!std::isalpha(next) && next != '/') return std::string::npos;
    const size_t close = s.find('>', at);
    return close == std::string::npos ? close : close + 1;
}
bool IsLong(char c) {
    return c == '.' || c == '!' || c == '?';
}
}  // namespace

namespace dialogue {

std::string BubbleReveal::Cut(size_t last) const {
    // Never split a character or a tag: extend to the end of whichever holds `last`.
    size_t end = BubbleSequenceEnd(message_, last);
    for (size_t open = message_.rfind('<', last); open != std::string::npos;) {
        const size_t close = BubbleTagEnd(message_, open);
        if (close != std::string::npos && close > end) end = close;
        break;
    }
    return message_.substr(0, std::min(end, message_.size()));
}

bool BubbleReveal::Step(float gameDelta, float& wait) {
    wait = 0;
    const size_t n = message_.size();
    while (p_ < static_cast<double>(n)) {
        size_t k = std::min(static_cast<size_t>(std::nearbyint(p_)), n - 1);  // halves to even
        if (message_[k] == '*') {
            p_ = static_cast<double>(k) + 1;
            continue;
        }
        if (const size_t tagEnd = BubbleTagEnd(message_, k); tagEnd != std::string::npos) {
            p_ = static_cast<double>(tagEnd);  // a tag of any length costs no time
            continue;
        }
        // The punctuation passed since the last stop holds the text on the farthest-back mark.
        size_t stopAt = std::string::npos;
        bool long_ = false, short_ = false;
        for (size_t c = k; c > j_; --c) {
            if (IsLong(message_[c])) long_ = true, stopAt = c;
            if (message_[c] == ',') short_ = true, stopAt = c;
        }
        j_ = k;
        if (stopAt != std::string::npos) {
            p_ = static_cast<double>(stopAt);
            k = stopAt;
        }
        const std::string head = Cut(k);
        cut_ = head.size();
        const bool inside = std::count(head.begin(), head.end(), '*') % 2 == 1;
        const std::string rest = (inside ? "*" : "") + message_.substr(cut_);
        shown_ = ColouriseStars(head, false, hex_) + "<color=#00000000>" + ColouriseStars(rest, true, hex_) +
                 "</color>";
        p_ += static_cast<double>(gameDelta) * 60.0;
        if (long_)
            wait = 0.5f;
        else if (short_)
            wait = 0.25f;
        return true;
    }
    shown_ = ColouriseStars(message_, false, hex_);
    cut_ = n;
    return false;
}

std::string BubbleReveal::VisibleSoFar() const {
    std::string head = message_.substr(0, cut_);
    head.erase(std::remove(head.begin(), head.end(), '*'), head.end());
    return eng::Log::StripTags(head);
}

}  // namespace dialogue
