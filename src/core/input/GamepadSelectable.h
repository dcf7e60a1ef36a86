#pragma once
// A control the gamepad (or the arrow keys) can reach: it registers with the one menu cursor when
// its object first becomes active, and is found by hit circles around its point.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Record.h"

class GamepadSelectionController;
class VavoDesignerScrollPanel;

// A behaviour that answers the gamepad cursor landing on its object as it answers a pointer's hover
// (the arcade's level tiles show their picture).
class GamepadHoverTarget {
  public:
    virtual ~GamepadHoverTarget() = default;
    virtual void OnGamepadHover() = 0;
};

class GamepadSelectable : public eng::Behaviour {
    ENG_BEHAVIOUR(GamepadSelectable)
  public:
    struct Circle {
        eng::Vec2 offset;
        float radius = 1;
        ENG_RECORD(offset, radius)
    };

    bool multipleCircles = false;
    std::vector<Circle> circles;
    float radius = 1;
    eng::Vec2 offset;
    bool firstSelection = false;
    static inline eng::Ref<GamepadSelectionController> gamepadSelectionController;
    bool affectScrollPanel = false;
    eng::Ref<VavoDesignerScrollPanel> scrollPanelToAffect;
    float minY = 0, maxY = 0;
    bool parentIsScrollItem = false;
    bool disableOnPause = false;
    bool springy = false;
    float springAmount = 10;
    eng::Vec3 startPosition;
    bool active = true;
    // Left and right change the control itself (a slider's knob) instead of moving away from it.
    bool adjustable = false;
    // A confirm press (Space, Enter, the pad's A) while nothing is chosen presses this default at
    // once instead of only showing the focus: the one obvious choice of a screen.
    bool pressedByFirstConfirm = false;

    // Its world position (an interface control's rectangle centre) and its hit point.
    eng::Vec2 WorldPosition() const;
    eng::Vec2 Point() const { return WorldPosition() + offset; }
    // The list it scrolls: the one set, else the first among its parents (kept once found).
    VavoDesignerScrollPanel* ScrollPanel();

    void Awake() override;
};

// Keeps its control out of the cursor's reach during a pause while the big dialogue box shows.
class DisableGamepadSelection : public eng::Behaviour {
    ENG_BEHAVIOUR(DisableGamepadSelection)
  public:
    eng::Ref<GamepadSelectable> selectable;
    void Start() override;
    void Update() override;
};
