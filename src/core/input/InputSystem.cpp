/*
 * Moves a choice among option objects and presses the chosen one. Start fixes a reference point at
 * the mean of the options' world points, Choose searches to one side of it, and Update turns
 * polled input into those calls. While selectedOption is empty, the fallback option, if set, holds
 * the focus instead.
 */
#include "core/input/InputSystem.h"

#include <cmath>

#include "core/input/Input2.h"
#include "core/ui/FocusRing.h"
#include "engine/ui/UI.h"

namespace {
void Tint(eng::Object* option, const eng::Color& colour) {
    if (!option) return;
    if (auto* label = option->GetInChildren<eng::Text>(true)) label->color = colour;
}
// Where an option stands: interface buttons lay out by their rect, so their world point is the
// centre of their rectangle on the canvas.
eng::Vec2 WorldPoint(const eng::Object& option) {
    auto* rt = option.Get<eng::RectTransform>();
    eng::Canvas* canvas = eng::Canvas::Of(option);
    // An option that is itself the canvas uses its own position, as does one without a rect or a
    // canvas.
    if (rt && canvas && canvas != option.Get<eng::Canvas>()) {
        eng::Rect r = rt->CanvasRect();
        eng::Vec3 w =
            canvas->CanvasToWorld({r.xMin() + std::fabs(r.width) / 2, r.yMin() + std::fabs(r.height) / 2});
        return {w.x, w.y};
    }
    return {option.Position().x, option.Position().y};
}
}  // namespace

void InputSystem::Start() {
    // The row's centre stays where it was at the start, so right and left always mean the
    // nearest option on that side of it.
    eng::Vec2 sum{};
    int count = 0;
    for (const auto& link : options)
        if (eng::Object* o = link.Get()) {
            sum = sum + WorldPoint(*o);
            ++count;
        }
    // With no live option the stored point is kept, which also avoids dividing by zero. Options at
    // x 200 and 600 give 400.
    if (count > 0) currentPosition = {sum.x / static_cast<float>(count), sum.y / static_cast<float>(count)};
}

void InputSystem::Choose(bool toTheRight) {
    eng::Object* best = nullptr;
    float bestDistance = 0;
    for (const auto& link : options) {
        eng::Object* o = link.Get();
        if (!o) continue;
        const eng::Vec2 at = WorldPoint(*o);
        const float x = at.x, y = at.y;
        // An option exactly level with the centre belongs to neither side.
        if (toTheRight ? !(x > currentPosition.x) : !(x < currentPosition.x)) continue;
        float d = std::hypot(x - currentPosition.x, y - currentPosition.y);
        // The strict comparison leaves a tie with the option earlier in the list.
        if (!best || d < bestDistance) best = o, bestDistance = d;
    }
    if (!best) return;
    // The old tint is cleared first because best may already be the selected option; in the other
    // order it would end up in the unselected colour.
    Tint(selectedOption.Get(), notSelected);
    selectedOption.Bind(best);
    Tint(best, selected);
    FocusRing::Focus(best);
}

void InputSystem::Update() {
    // Checked each frame, so focus that moved elsewhere returns to the fallback as long as nothing
    // is chosen.
    if (!SomethingSelected())
        if (eng::Object* fallback = defaultOption.Get(); fallback && FocusRing::Focused() != fallback)
            FocusRing::Focus(fallback);
    if (Input2::rightDown()) Choose(true);
    if (Input2::leftDown()) Choose(false);
    // Directions are handled above, so a press in the same frame hits the newly chosen option.
    // action() is asked before SomethingSelected(), so its side effects run even with nothing
    // chosen.
    if ((Input2::action() || Input2::submitDown()) && SomethingSelected())
        if (auto* button = selectedOption.Get()->GetInChildren<eng::Button>(true)) button->onClick.Invoke();
}

ENG_REGISTER(InputSystem, void, [](eng::TypeBuilder<InputSystem>& t) {
    t.Field("currentPosition", &InputSystem::currentPosition)
        .Field("options", &InputSystem::options)
        .Field("selectedOption", &InputSystem::selectedOption)
        .Field("selected", &InputSystem::selected)
        .Field("notSelected", &InputSystem::notSelected);
})
