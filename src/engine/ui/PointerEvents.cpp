/*
 * Turns each frame's mouse state into events on objects. AfterUpdate raycasts, compares the hit
 * with the hovered, pressed and selected handles kept between frames, and passes the resulting
 * events to Dispatch, which climbs the parents. Send and Press enter the same path from code.
 * Handlers may destroy objects or move the selection, so the handles are read again after events
 * have gone out.
 */
#include "engine/ui/PointerEvents.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"

namespace eng {

PointerEvents* PointerEvents::AddTo(Engine& engine) {
    if (auto* existing = engine.GetSystem<PointerEvents>()) return existing;
    return engine.AddSystem<PointerEvents>(engine);
}

PointerEvents* PointerEvents::Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetSystem<PointerEvents>() : nullptr;
}

std::vector<Graphic*> PointerEvents::RaycastAll(Vec2 screen) const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::All())
        if (&c->GetEngine() == &engine_) canvases.push_back(c);
    auto rank = [](const Canvas* c) {
        // Compared left to right and sorted descending: camera-space canvases outrank other modes
        // whatever their order, then comes the layer, then the order (10 before 5), and the higher
        // serial breaks a tie.
        return std::tuple(c->renderMode == CanvasRenderMode::ScreenSpaceCamera, c->SortingLayerIndex(),
                          c->sortingOrder, c->Serial());
    };
    std::sort(canvases.begin(), canvases.end(), [&](Canvas* a, Canvas* b) { return rank(a) > rank(b); });
    std::vector<Graphic*> hits;
    for (Canvas* c : canvases) {
        const auto& graphics = c->Graphics();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (g->raycastTarget && g->IsActiveAndEnabled() && g->HitTest(screen)) hits.push_back(g);
        }
    }
    return hits;
}

Graphic* PointerEvents::Raycast(Vec2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

Object* PointerEvents::Dispatch(Object* from, const PointerEvent& event) {
    for (Object* o = from; o; o = o->Parent()) {
        // A handler may destroy the object; the handle then reads as empty and the walk ends
        // before asking for its parent.
        ObjectRef keep = o;
        bool taken = false;
        for (Behaviour* b : o->GetAll<Behaviour>()) {
            auto* h = dynamic_cast<PointerHandler*>(b);
            // There is no break: the object's other handlers still run after one has taken the
            // event.
            if (h && b->IsActiveAndEnabled() && h->OnPointerEvent(event)) taken = true;
            if (!keep) return nullptr;
        }
        if (taken) return o;
    }
    return nullptr;
}

Object* PointerEvents::Send(Object& target, PointerEventType type, Vec2 position) {
    PointerEvent e;
    e.type = type;
    // The event's target stays null, and Slider relies on that to ignore the position of an event
    // sent from code.
    e.position = position;
    return Dispatch(&target, e);
}

void PointerEvents::Press(Object& target) {
    ObjectRef keep = &target;
    Object* taker = Send(target, PointerEventType::Down);
    if (taker) SetSelected(taker);
    if (!keep) return;
    Send(target, PointerEventType::Up);
    if (keep) Send(target, PointerEventType::Click);
}

void PointerEvents::SetSelected(Object* object) {
    if (selected_.Get() == object) return;
    Object* old = selected_.Get();
    // Stored before the events go out, so a handler that asks Selected() already sees the new
    // object.
    selected_ = object;
    if (old) Send(*old, PointerEventType::Deselect);
    if (object) Send(*object, PointerEventType::Select);
}

void PointerEvents::AfterUpdate() {
    if (!pointerEnabled) return;
    const Input& in = Input::Get();
    Vec2 pos = in.MousePosition();
    Graphic* hit = Raycast(pos);
    Object* target = hit ? &hit->GetObject() : nullptr;
    PointerEvent e;
    e.position = pos;
    e.delta = pos - lastPosition_;
    e.target = target;
    lastPosition_ = pos;

    if (target != hovered_.Get()) {
        if (Object* old = hovered_.Get()) {
            e.type = PointerEventType::Exit;
            Dispatch(old, e);
        }
        hovered_ = target;
        if (target) {
            e.type = PointerEventType::Enter;
            Dispatch(target, e);
        }
    }
    target = hovered_.Get();
    if (in.GetMouseButtonDown(0)) {
        Object* taker = nullptr;
        if (target) {
            e.type = PointerEventType::Down;
            taker = Dispatch(target, e);
        }
        // With no taker the hit object itself counts as pressed, so Up and Click still start
        // there. The selection gets the taker alone, so a press that nobody takes clears it.
        pressed_ = taker ? taker : target;
        SetSelected(taker);
    }
    if (Object* p = pressed_.Get(); p && in.GetMouseButton(0) && (e.delta.x != 0 || e.delta.y != 0)) {
        e.type = PointerEventType::Drag;
        Dispatch(p, e);
    }
    if (in.GetMouseButtonUp(0)) {
        if (Object* p = pressed_.Get()) {
            e.type = PointerEventType::Up;
            Dispatch(p, e);
            target = hovered_.Get();
            // A click needs the release over the pressed object or a descendant. When a button
            // takes Down for its label, the label is the hit and the button is pressed, so
            // releasing over the label still clicks the button.
            if (pressed_.Get() && target && (target == p || target->IsChildOf(p))) {
                e.type = PointerEventType::Click;
                Dispatch(p, e);
            }
        }
        pressed_.Reset();
    }
    Vec2 wheel = in.MouseScrollDelta();
    if ((wheel.x != 0 || wheel.y != 0) && hovered_.Get()) {
        e.type = PointerEventType::Scroll;
        e.scrollDelta = wheel;
        Dispatch(hovered_.Get(), e);
    }
}

}  // namespace eng
