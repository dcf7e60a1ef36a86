#pragma once
// The per-frame input script that headless runs and `game --input-script FILE` replay. One event a
// line, led by the frame it happens in (from 0, or "+N" frames after the line before):
//
//   # comment
//   0   key down Space          key down|up|tap <Key name>   (tap: down, then up a frame later)
//   2   text "ab\b"             typed text; \b backspace, \n, \t, \", \\ escapes
//   3   mouse move 640 360      pixels from the bottom-left; mouse down|up|click <button>
//   +1  mouse wheel 0 -1
//   5   touch down 1 100 200    touch down|move|up <finger> <x> <y>
//   6   pad connect 0 XBOX "Test Pad"   kind PS, XBOX or UNKNOWN
//   7   pad button 0 a down     pad button <pad> <control> down|up|tap (SDL names: a, start, dpup)
//   7   pad axis 0 leftx 0.8    SDL conventions: sticks -1..1 with y downwards
//   9   pad disconnect 0
//   10  focus lost              focus lost|gained
//   11  window resize 800 600   window resize <w> <h> | window close
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace eng::input {

// Bad lines are logged (with the line number, what was expected and what was found) and skipped;
// `ok` turns false when any was.
std::vector<ScriptedInput> ParseInputScript(std::string_view text, std::string_view source, bool& ok);

}  // namespace eng::input
