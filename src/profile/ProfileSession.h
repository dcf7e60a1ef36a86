#pragma once
// A profile's session: statics that belong to one game (hand-over flags, counters) register a
// reset here, and loading or creating a profile runs them all, so a second game started in the
// same run never sees what the first one left behind.
#include <functional>

namespace ProfileSession {
void AddReset(std::function<void()> reset);
void Reset();
}  // namespace ProfileSession
