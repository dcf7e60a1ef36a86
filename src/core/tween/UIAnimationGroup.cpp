/*
 * Slides a group of panels in straight lines between their resting places and points one canvas
 * size away. Animate does the work: it records the resting places once, moves the panels by one
 * shared progress value, then settles or hides them and calls back. The group must outlive the
 * routine, which reads its list again after each frame.
 */
#include "core/tween/UIAnimationGroup.h"

#include <string>

#include "core/audio/SFX.h"
#include "core/tween/TweenTargets.h"
#include "core/util/ExtensionMethods.h"
#include "engine/math/Random.h"

UIAnimationGroup::Animation::Animation(eng::Object* panel, Position start, Position end)
    : startPosition(start), endPosition(end) {
    transform.Bind(panel);
}

// Shifts one axis and keeps the other, so a middle of (100, 50) gives (-1820, 50) for left.
eng::Vec2 UIAnimationGroup::GetTargetPosition(Position position, eng::Vec2 middle) {
    switch (position) {
        case Position::top:
            return {middle.x, middle.y + 1080};
        case Position::bottom:
            return {middle.x, middle.y - 1080};
        case Position::left:
            return {middle.x - 1920, middle.y};
        case Position::right:
            return {middle.x + 1920, middle.y};
    }
    return {};
}

void UIAnimationGroup::SetMiddlePositions() {
    // Later calls must not read again, as a panel may by then stand off screen and that place
    // would become its middle.
    if (setMiddlePositions) return;
    setMiddlePositions = true;
    for (auto& entry : animations)
        if (eng::Object* panel = entry.transform.Get()) {
            eng::Vec3 p = tween::LocalPosition(*panel);
            entry.middlePosition = {p.x, p.y};
        }
}

eng::Routine UIAnimationGroup::Animate(bool animateIn, std::function<void()> then, bool activate) {
    if (activate)
        for (auto& entry : animations)
            if (eng::Object* panel = entry.transform.Get()) ExtensionMethods::Activate(*panel);
    SetMiddlePositions();
    SFX::Play("Menu Whoosh " + std::to_string(eng::GlobalRandom().RangeInclusive(1, 6)));

    // A fast start coming in, a slow start going out.
    const eng::AnimationCurve in = ExtensionMethods::EaseOut();
    const eng::AnimationCurve out = ExtensionMethods::EaseIn();
    float progress = 0;
    while (progress < 1) {
        for (auto& entry : animations) {
            // Looked up again each frame, as the panel may have gone since the last one.
            eng::Object* panel = entry.transform.Get();
            if (!panel) continue;
            eng::Vec2 middle = entry.middlePosition;
            eng::Vec2 side = GetTargetPosition(animateIn ? entry.startPosition : entry.endPosition, middle);
            eng::Vec2 at = animateIn ? side + (middle - side) * in.Evaluate(progress)
                                     : middle + (side - middle) * out.Evaluate(progress);
            tween::SetLocalPosition(*panel, {at.x, at.y, 0});
        }
        // Raised after the write, so frames of 0.0625 s draw progress 0, 0.25, 0.5 and 0.75 but
        // not 1; the loop below puts incoming panels exactly in the middle.
        progress += 4 * eng::Time::unscaledDeltaTime();
        co_await eng::NextFrame{};
    }

    for (auto& entry : animations) {
        eng::Object* panel = entry.transform.Get();
        if (!panel) continue;
        // Switched off before the move back to the middle, so the panel is not seen jumping there.
        if (activate && !animateIn) ExtensionMethods::Deactivate(*panel);
        if (animateIn || then)
            tween::SetLocalPosition(*panel, {entry.middlePosition.x, entry.middlePosition.y, 0});
    }
    if (then) then();
}
