#pragma once
// The game's vertical scroll list: the frame's first child is the content that moves, its children
// are the rows. The content eases towards `targetY`, which the wheel, a drag inside `rect`, a scroll
// bar and the gamepad cursor all move. ScrollbarDL is a draggable paddle bound to one list.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/ui/UI.h"

class VavoDesignerScrollPanel : public eng::Behaviour {
    ENG_BEHAVIOUR(VavoDesignerScrollPanel)
  public:
    float height = 300;  // owners raise it as they add rows
    float sideScrollAmount = 0;
    float lowerLimit = 0, upperLimit = 0;
    eng::Ref<eng::Object> content;
    float startXPos = 0;
    float targetY = 0;
    float scrollDistanceOffset = 0;
    eng::Rect rect;  // the drag area, world units around the main camera's position
    bool dragging = false;
    float startMouseY = 0;

    // Rebuilds the limits after the rows changed.
    void Init(bool keepPosition);
    void MoveToTop();
    // 0 puts the list at its top, 1 at its bottom.
    void SetPosition(float value);
    float GetValue() const;

    void Start() override;
    void Update() override;

  private:
    void FollowGamepad(eng::Object& c);
};

class ScrollbarDL : public eng::Behaviour, public eng::PointerHandler {
    ENG_BEHAVIOUR(ScrollbarDL)
  public:
    eng::Ref<VavoDesignerScrollPanel> panel;
    eng::Ref<eng::Object> paddle;
    eng::Vec3 topPos, bottomPos;  // the paddle's local positions at the two ends
    bool dragging = false;
    bool hovered = false;
    float value = 0;

    void Hover() { hovered = true; }
    void Unhover() { hovered = false; }
    void CancelDrag() { dragging = false; }
    // Greys the bar out and stops it for good.
    void Disable();

    void Update() override;
    // The bar's own enter and leave call Hover and Unhover.
    bool OnPointerEvent(const eng::PointerEvent& event) override;
};
