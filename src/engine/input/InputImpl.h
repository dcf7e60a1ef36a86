#pragma once
// The input system's private state, shared by its source files.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputConfig.h"

namespace eng {
namespace input {
class SdlGamepads;
}

struct Input::Impl {
    input::InputConfig config = input::InputConfig::Defaults();
    std::vector<InputEvent> pending;
    std::vector<ScriptedInput> script;
    size_t scriptNext = 0;
    std::unique_ptr<input::SdlGamepads> sdlPads;
    int platformListener = 0;
    std::vector<Gamepad> scriptedPads;
    std::vector<std::pair<int, WindowListener>> windowListeners;
    int nextListenerId = 1;
    std::set<std::string, std::less<>> warned;  // unknown names already reported
};

}  // namespace eng
