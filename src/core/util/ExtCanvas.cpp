/*
 * Overloads that take a canvas, read its size and hand the work to the size-based conversions, so
 * both forms share one set of sums and the canvas's own position plays no part.
 */
#include "core/util/ExtensionMethods.h"
#include "engine/ui/UI.h"

namespace ExtensionMethods {

Vec2 WorldToCanvasPosition(const eng::Canvas& canvas, Vec2 worldPosition) {
    return WorldToCanvasPosition(canvas.Size(), worldPosition);
}
Vec2 CanvasToWorldPosition(const eng::Canvas& canvas, Vec2 canvasPosition) {
    return CanvasToWorldPosition(canvas.Size(), canvasPosition);
}
Vec2 CanvasToViewportPosition(const eng::Canvas& canvas, Vec2 canvasPosition) {
    return CanvasToViewportPosition(canvas.Size(), canvasPosition);
}
Vec2 ViewportToCanvasPosition(const eng::Canvas& canvas, Vec2 viewportPosition) {
    return ViewportToCanvasPosition(canvas.Size(), viewportPosition);
}

}  // namespace ExtensionMethods
