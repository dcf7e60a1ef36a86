/*
 * Keeps reset callbacks in one list that only grows, and each Reset call runs them in the order
 * they were added.
 */
#include "profile/ProfileSession.h"

#include <vector>

namespace {
// Created on first use, so a static initialiser in another file can register safely whatever the
// initialisation order.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void ProfileSession::AddReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ProfileSession::Reset() {
    for (const auto& reset : Resets())
        if (reset) reset();
}
