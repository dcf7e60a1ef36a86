/*
 * Moves a list's content by easing its local y towards a target kept between two limits, and ties
 * a paddle to that target. Start and Init measure the limits from the content and its last row.
 * Update then takes the gamepad row and the wheel into the target, eases, and reads the drag last,
 * so a drag shows from the next frame. The bar reads and sets the list as a share from 0 to 1, so
 * it needs none of the list's units.
 */
#include "core/ui/VavoDesignerScrollPanel.h"

#include <algorithm>
#include <cmath>

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/MenuPlacement.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

using placement::LocalPoint;
using placement::SetLocalPoint;

namespace {
void SetLocalY(eng::Object& o, float y) {
    eng::Vec3 p = LocalPoint(o);
    SetLocalPoint(o, {p.x, y, p.z});
}
void SetLocalX(eng::Object& o, float x) {
    eng::Vec3 p = LocalPoint(o);
    SetLocalPoint(o, {x, p.y, p.z});
}
float PointerWorldY() {
    eng::Camera* camera = CameraFinder::main();
    return camera ? ExtensionMethods::GetWorldMousePosition(*camera).y : 0;
}
}  // namespace

void VavoDesignerScrollPanel::Start() {
    // Must be read before Init, which moves the content to lowerLimit when the position is not
    // kept.
    if (eng::Object* first = GetObject().Child(0)) lowerLimit = LocalPoint(*first).y;
    Init(false);
    if (eng::Object* c = content.Get()) startXPos = LocalPoint(*c).x;
}

void VavoDesignerScrollPanel::Init(bool keepPosition) {
    content = GetObject().Child(0);
    eng::Object* c = content.Get();
    if (!c) {
        eng::Log::Warning("VavoDesignerScrollPanel '" + GetObject().name +
                          "': expected a content object as the first child, found none");
        return;
    }
    if (!keepPosition) SetLocalY(*c, lowerLimit);
    // Distance of the last row plus the offset is how far the content may rise: a row at y -900
    // with an offset of 100 gives 1000. Without rows the former limit stays.
    if (c->ChildCount() > 0)
        upperLimit = std::fabs(LocalPoint(*c->Child(c->ChildCount() - 1)).y) + scrollDistanceOffset;
    if (!keepPosition) targetY = lowerLimit = LocalPoint(*c).y + 0.001f;
}

void VavoDesignerScrollPanel::MoveToTop() {
    // The lower limit moves along with the target, because Update clamps the target to it and
    // GetValue counts from it.
    targetY = lowerLimit = 212;
    if (eng::Object* first = GetObject().Child(0)) SetLocalY(*first, 212);
}

void VavoDesignerScrollPanel::SetPosition(float value) {
    float t = std::clamp(value, 0.0f, 1.0f);
    // Limits of 200 and 1000 with a share of 0.25 give a target of 400.
    targetY = lowerLimit + (upperLimit - lowerLimit) * t;
}

// Measures the target, not the eased position, so a paddle reading it runs ahead of the content.
// Equal limits give 0 instead of a division by zero.
float VavoDesignerScrollPanel::GetValue() const {
    if (upperLimit == lowerLimit) return 0;
    return std::clamp((targetY - lowerLimit) / (upperLimit - lowerLimit), 0.0f, 1.0f);
}

void VavoDesignerScrollPanel::FollowGamepad(eng::Object& c) {
    if (!GamepadSelectionController::active) return;
    GamepadSelectionController* controller = GamepadSelectionController::Existing();
    GamepadSelectable* s = controller ? controller->currentSelection.Get() : nullptr;
    // A selection outside this panel leaves the target alone, so one cursor does not move other
    // lists.
    if (!s || !s->GetObject().IsChildOf(&GetObject())) return;
    eng::Object& row =
        s->parentIsScrollItem && s->GetObject().Parent() ? *s->GetObject().Parent() : s->GetObject();
    eng::Log::Debug("scroll selection local y: " + std::to_string(LocalPoint(s->GetObject()).y));
    // Raising the content by the row's depth brings the row up to the frame's origin: a row at
    // -300 asks for a target of 300, which Update then clamps.
    targetY = -LocalPoint(row).y;
}

void VavoDesignerScrollPanel::Update() {
    eng::Object* c = content.Get();
    if (!c || c->ChildCount() == 0) return;
    FollowGamepad(*c);
    // Zero is also the field's initial value; it stops the wheel, the easing and the drag alike.
    if (upperLimit == 0) return;

    const eng::Input& in = eng::Input::Get();
    targetY += in.MouseScrollDelta().y * -10;
    // std::clamp needs an upper bound that is not below the lower one. For a list shorter than its
    // starting height, max collapses the range to lowerLimit.
    targetY = std::clamp(targetY, lowerLimit, std::max(lowerLimit, upperLimit));

    float y = LocalPoint(*c).y;
    // Halves the remaining distance on each call: from 0 towards 100 it goes 50, 75, 87.5.
    y += (targetY - y) * 0.5f;
    y = std::clamp(y, lowerLimit, std::max(lowerLimit, upperLimit));
    SetLocalY(*c, y);
    SetLocalX(*c, startXPos + y * sideScrollAmount);

    if (eng::Camera* camera = CameraFinder::main()) {
        // Subtracting the camera's position makes the drag area travel with the view.
        eng::Vec3 p = ExtensionMethods::GetWorldMousePosition(*camera) - camera->GetObject().Position();
        if (rect.Contains({p.x, p.y}) && in.GetMouseButtonDown(0)) {
            dragging = true;
            startMouseY = PointerWorldY() * 100;
        }
    }
    if (dragging) {
        float now = PointerWorldY() * 100;
        // Adds just the change since the last call, so a press does not make the list jump: a
        // pointer going from 1.20 to 1.25 adds 5. The next Update clamps any overshoot.
        targetY += now - startMouseY;
        startMouseY = now;
        if (!in.GetMouseButton(0)) dragging = false;
    }
}

// The paddle returns to its top end here because no later Update will place it once the behaviour
// is disabled.
void ScrollbarDL::Disable() {
    if (auto* own = GetObject().Get<eng::Image>()) own->color.a = 0.25f;
    if (eng::Object* first = GetObject().Child(0))
        if (auto* image = first->Get<eng::Image>()) image->color.a = 0.25f;
    if (eng::Object* p = paddle.Get()) SetLocalPoint(*p, topPos);
    SetEnabled(false);
}

void ScrollbarDL::Update() {
    VavoDesignerScrollPanel* list = panel.Get();
    eng::Object* p = paddle.Get();
    if (!list || !p) return;
    // Hovering is needed only to begin a drag; after that the pointer may leave the bar until the
    // action is released.
    if (hovered && Input2::actionDown()) dragging = true;
    if (Input2::actionUp()) {
        dragging = false;
        value = list->GetValue();
    } else if (dragging) {
        eng::Camera* camera = CameraFinder::main();
        eng::Vec3 pointer = camera ? ExtensionMethods::GetWorldMousePosition(*camera) : eng::Vec3{};
        float y = placement::WorldToLayout(GetObject(), pointer).y;
        float top = placement::ChildLayoutPoint(GetObject(), *p, topPos).y;
        float bottom = placement::ChildLayoutPoint(GetObject(), *p, bottomPos).y;
        // All three heights are in the bar's layout space, and the signs cancel when the bottom is
        // the lower number: top 100, bottom -100 and pointer 50 give 0.25.
        float t = bottom == top ? 0 : std::clamp((y - top) / (bottom - top), 0.0f, 1.0f);
        // Closes a quarter of the gap on each call: from 0 towards 1 it goes 0.25, then 0.4375.
        value += (t - value) * 0.25f;
        list->SetPosition(value);
    } else {
        value = list->GetValue();
    }
    SetLocalPoint(*p, topPos + (bottomPos - topPos) * value);
}

// Answers true just for enter and leave; presses reach the drag through Input2 in Update.
bool ScrollbarDL::OnPointerEvent(const eng::PointerEvent& event) {
    if (event.type == eng::PointerEventType::Enter) Hover();
    if (event.type == eng::PointerEventType::Exit) Unhover();
    return event.type == eng::PointerEventType::Enter || event.type == eng::PointerEventType::Exit;
}

ENG_REGISTER(VavoDesignerScrollPanel, void, [](eng::TypeBuilder<VavoDesignerScrollPanel>& t) {
    t.Field("height", &VavoDesignerScrollPanel::height)
        .Field("sideScrollAmount", &VavoDesignerScrollPanel::sideScrollAmount)
        .Field("scrollDistanceOffset", &VavoDesignerScrollPanel::scrollDistanceOffset)
        .Method("MoveToTop", &VavoDesignerScrollPanel::MoveToTop)
        .Method("SetPosition", &VavoDesignerScrollPanel::SetPosition)
        .Method("Init", &VavoDesignerScrollPanel::Init);
})
ENG_REGISTER(ScrollbarDL, void, [](eng::TypeBuilder<ScrollbarDL>& t) {
    t.Field("topPos", &ScrollbarDL::topPos)
        .Field("bottomPos", &ScrollbarDL::bottomPos)
        .Method("Hover", &ScrollbarDL::Hover)
        .Method("Unhover", &ScrollbarDL::Unhover)
        .Method("CancelDrag", &ScrollbarDL::CancelDrag)
        .Method("Disable", &ScrollbarDL::Disable);
})
