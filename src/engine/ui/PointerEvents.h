#pragma once
// Pointer events for the interface. Each frame the pointer (the mouse, or the first finger) is cast
// against the raycast-target graphics of every canvas, topmost first (higher canvas orders, then
// later in draw order); the first hit takes the event and hides everything below it. An event goes
// to the hit object's handlers, then up through its parents until a handler takes it. Code sends
// the same events with Send (a gamepad press clicking the selected button). Events run after
// Update, so every behaviour has seen the frame's input first.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec.h"

namespace eng {

class Graphic;

enum class PointerEventType : uint8_t { Enter, Exit, Down, Up, Click, Drag, Scroll, Select, Deselect };

struct PointerEvent {
    PointerEventType type = PointerEventType::Click;
    Vec2 position;             // screen pixels, origin at the lower left
    Vec2 delta;                // movement since the last frame (drags)
    Vec2 scrollDelta;          // the wheel (scroll events)
    Object* target = nullptr;  // what the pointer hit (null when sent from code)
};

// Behaviours that take pointer events derive from this too; each returns whether it took the
// event (the rest stop searching upwards).
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool OnPointerEvent(const PointerEvent& event) = 0;
};

class PointerEvents : public System {
  public:
    explicit PointerEvents(Engine& engine) : engine_(engine) {}
    // The one-line set-up for tests; the game binary gets it from the engine setup.
    static PointerEvents* AddTo(Engine& engine);
    static PointerEvents* Current();

    // Raycast-target graphics under a screen point, topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 screen) const;
    Graphic* Raycast(Vec2 screen) const;

    // Runs an event on an object and up through its parents; returns the object that took it.
    Object* Send(Object& target, PointerEventType type, Vec2 position = {});
    // Down, up and click, as a press would.
    void Press(Object& target);

    Object* Hovered() const { return hovered_.Get(); }
    Object* Pressed() const { return pressed_.Get(); }
    Object* Selected() const { return selected_.Get(); }
    void SetSelected(Object* object);
    // Stops reading the mouse (a menu driven by the gamepad); code events still work.
    bool pointerEnabled = true;

    void AfterUpdate() override;

  private:
    Object* Dispatch(Object* from, const PointerEvent& event);
    Engine& engine_;
    Handle<Object> hovered_, pressed_, selected_;
    Vec2 lastPosition_;
};

}  // namespace eng
