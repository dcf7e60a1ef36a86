#pragma once
// The gamepad's menu cursor. A mouse press drops whatever the gamepad had selected.
class GamepadSelectionController {
  public:
    static void Deselect();
    static inline bool active = true;     // off while a text field takes the keys
    static inline int deselectCount = 0;  // how often a selection was dropped (read by tests)
};
