#pragma once
// Panels that slide in from, or out to, the sides of the 1920 by 1080 canvas in a quarter of a
// second of real time, with a whoosh. A menu holds the group as a field and runs its routine.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Events.h"
#include "engine/data/Record.h"

struct UIAnimationGroup {
    enum class Position { top = 0, bottom = 1, left = 2, right = 3 };

    struct Animation {
        eng::ObjectLink transform;  // the panel
        Position startPosition = Position::left;
        Position endPosition = Position::right;
        eng::Vec2 middlePosition;  // where the panel rests when shown
        Animation() = default;
        Animation(eng::Object* panel, Position start, Position end);
        ENG_RECORD(transform, startPosition, endPosition, middlePosition)
    };

    std::vector<Animation> animations;
    bool setMiddlePositions = false;

    // The holding behaviour runs the routine; `then` runs once the slide is over.
    eng::Routine Animate(bool animateIn, std::function<void()> then, bool activate);
    static eng::Vec2 GetTargetPosition(Position position, eng::Vec2 middle);
    void SetMiddlePositions();

    ENG_RECORD(animations, setMiddlePositions)
};
