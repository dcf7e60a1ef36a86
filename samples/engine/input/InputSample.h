#pragma once
// The "InputSample" scene's behaviour: follows every device, writes each change to the developer
// log and keeps a readable summary of the live state for an on-screen view.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace eng {

class InputSampleView : public Behaviour {
    ENG_BEHAVIOUR(InputSampleView)
  public:
    // The named buttons and axes it follows.
    std::vector<std::string> buttons = {"Fire1", "Fire2", "Fire3"};
    std::vector<std::string> axes = {"Horizontal", "Vertical", "Axis 6", "Axis 7", "Axis 9"};

    // Rebuilt every frame, one line per device.
    const std::string& StateText() const { return stateText_; }
    int ChangesLogged() const { return changes_; }

    void Update() override;

  private:
    void Note(const std::string& line);
    void Compare(const Input& input);
    std::string Describe(const Input& input) const;

    std::string stateText_;
    int changes_ = 0;
    std::vector<std::string> padNames_;
    std::vector<int> axisSigns_;  // each followed axis as -1, 0 or 1 at the 0.5 mark
    std::vector<int64_t> fingers_;
};

}  // namespace eng
