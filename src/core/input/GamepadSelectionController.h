#pragma once
// The gamepad's menu cursor: a point that jumps from control to control in the pushed direction
// and presses the one it is on. Made on first use, it outlives scene loads; a mouse press drops
// whatever it had selected, and while the last input was a click it selects nothing.
#include <cstdint>
#include <vector>

#include "core/input/GamepadSelectable.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

class GamepadSelectionController : public eng::Behaviour {
    ENG_BEHAVIOUR(GamepadSelectionController)
  public:
    std::vector<eng::Ref<GamepadSelectable>> selectionOptions;
    eng::Vec2 currentPosition;
    eng::Ref<GamepadSelectable> currentSelection;
    bool justMoved = false;
    float timeLastMoved = 0;
    eng::Vec2 vector;
    bool checking = false;
    // Navigation on; name fields switch it off while they are typed into.
    static inline bool active = true;
    static inline eng::Ref<GamepadSelectionController> _instance;
    static inline int deselectCount = 0;  // how often a selection was dropped (read by tests)

    static GamepadSelectionController& instance();
    // The controller if one was made, without making one.
    static GamepadSelectionController* Existing() { return _instance.Get(); }

    void Select(GamepadSelectable* selection);
    static void Deselect();
    static void SelectDefault();
    // Timed routines for the caller to start; both wait in real time.
    static eng::Routine SelectDefault(float delay);
    static eng::Routine Select(eng::Ref<GamepadSelectable> selection, float delay);
    static void ResetToCentre();
    static void ResetToAverage();
    bool IsIntersectingCircle(eng::Vec2 ray, eng::Vec2 centre, float radius) const;
    eng::Routine ResetToAverageIfNecessaryAfterDelay(float delay);
    // Run on every scene load: forgets the gone controls and moves the cursor to the origin.
    void Reset(const std::string& scene);

    void Register(GamepadSelectable& selectable);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool Usable(const GamepadSelectable& s, eng::Vec2 point, int64_t front) const;
    // The draw key of the frontmost canvas that holds a reachable control: only its controls
    // take part, so a dialog keeps the cursor off the screen behind it.
    int64_t FrontKey() const;
    bool InFront(const GamepadSelectable& s) const;
    // The selection when it is still in the scene and active; none otherwise.
    GamepadSelectable* UsableSelection() const;
    bool CursorOffScreen() const;
    bool wasActive_ = true;
    int sceneLoadedHandler_ = 0;
};
