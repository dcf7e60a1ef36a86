/*
 * Each static call looks up the current engine's DebugDraw system afresh and appends one DebugItem
 * to its list.
 */
#include "engine/platform/DebugDraw.h"

namespace eng {
namespace {
DebugDraw* Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetSystem<DebugDraw>() : nullptr;
}
}  // namespace

void DebugDraw::Text(Vec2 position, std::string text, DebugColour colour, DebugSpace space) {
    if (DebugDraw* d = Current())
        d->Add({DebugItem::Kind::Text, space, position, {}, std::move(text), colour, false});
}

void DebugDraw::Box(Vec2 position, Vec2 size, DebugColour colour, DebugSpace space, bool filled) {
    if (DebugDraw* d = Current()) d->Add({DebugItem::Kind::Box, space, position, size, {}, colour, filled});
}

// The end point is stored as it is, not as an offset: a line from {1, 2} to {4, 6} keeps {4, 6} in
// size.
void DebugDraw::Line(Vec2 from, Vec2 to, DebugColour colour, DebugSpace space) {
    if (DebugDraw* d = Current()) d->Add({DebugItem::Kind::Line, space, from, to, {}, colour, false});
}

}  // namespace eng
