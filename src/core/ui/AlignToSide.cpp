/*
 * Places objects against the edges of a camera view or a canvas. AlignToSide tries its canvas
 * first when told to, falls back to a camera, and then lets the widescreen override replace x.
 * HugEdge works from the camera alone, pinning its object to each marked edge and switching a
 * second object on or off to match. Both do their work in LateUpdate, and AlignToSide also when
 * Align is called directly.
 */
#include "core/ui/AlignToSide.h"

#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/ScreenRatio.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {
// Interface objects place themselves by their rect transform, measured from the parent's centre
// when anchored there; anything else by its local position.
void SetCanvasCoordinate(eng::Object& o, bool x, float value) {
    if (auto* rt = o.Get<eng::RectTransform>())
        (x ? rt->anchoredPosition.x : rt->anchoredPosition.y) = value;
    else if (x)
        ExtensionMethods::SetLocalPosX(o, value);
    else
        ExtensionMethods::SetLocalPosY(o, value);
}
}  // namespace

void AlignToSide::LateUpdate() {
    if (update || eng::Time::timeScale() == 0) Align();
}

void AlignToSide::Align() {
    eng::Object& o = GetObject();
    bool edge = side != Side::middleX && side != Side::middleY;
    // The middle sides use the camera even with `canvas` set, and so does an edge when no canvas
    // is found above the object.
    if (!(canvas && edge && AlignInCanvas())) {
        eng::Camera* cam = uiCamera ? CameraFinder::GetUICamera() : CameraFinder::main();
        // Without a camera the object stays where it is, and the override below is skipped as
        // well.
        if (!cam) return;
        switch (side) {
            case Side::left:
                // The offset is added with its sign on every side, not turned inward: with edges
                // at -8 and 8, an offset of 1 gives -7 on the left but 9 on the right. Only the
                // one axis is changed.
                ExtensionMethods::SetPosX(o, cam->ViewportToWorldPoint({0, 0, 0}).x + offset);
                break;
            case Side::right:
                ExtensionMethods::SetPosX(o, cam->ViewportToWorldPoint({1, 1, 1}).x + offset);
                break;
            case Side::top:
                ExtensionMethods::SetPosY(o, cam->ViewportToWorldPoint({1, 1, 1}).y + offset);
                break;
            case Side::bottom:
                ExtensionMethods::SetPosY(o, cam->ViewportToWorldPoint({0, 0, 0}).y + offset);
                break;
            case Side::middleX:
                ExtensionMethods::SetPosX(o, cam->ViewportToWorldPoint({0.5f, 0.5f, 0.5f}).x + offset);
                break;
            case Side::middleY:
                ExtensionMethods::SetPosY(o, cam->ViewportToWorldPoint({0.5f, 0.5f, 0.5f}).y + offset);
                break;
        }
    }
    // Comes last so that it wins over the alignment. It sets x for whichever side is chosen, so an
    // object aligned to the top keeps its y, and the value is an anchored or local coordinate, not
    // a world one.
    if (overrideXIfSuperWidescreen && Aspect::value() > Aspect::k169)
        SetCanvasCoordinate(o, true, overrideValue);
}

// Returns true once the object is placed; false makes Align use the camera. Coordinates run from
// the canvas centre, so on a canvas 1920 wide with an offset of 20, left gives -940 and right
// gives 980.
bool AlignToSide::AlignInCanvas() {
    eng::Canvas* c = eng::Canvas::Of(GetObject());
    if (!c) {
        // Align can run every frame, so the warning is given once per behaviour.
        if (!warnedNoCanvas_)
            eng::Log::Warning(
                eng::LogText("AlignToSide on \"", GetObject().name,
                             "\" expected a canvas above it, found none; aligning to the camera"));
        warnedNoCanvas_ = true;
        return false;
    }
    eng::Vec2 size = c->Size();
    switch (side) {
        case Side::left:
            SetCanvasCoordinate(GetObject(), true, -size.x / 2 + offset);
            break;
        case Side::right:
            SetCanvasCoordinate(GetObject(), true, size.x / 2 + offset);
            break;
        case Side::top:
            SetCanvasCoordinate(GetObject(), false, size.y / 2 + offset);
            break;
        case Side::bottom:
            SetCanvasCoordinate(GetObject(), false, -size.y / 2 + offset);
            break;
        default:
            return false;
    }
    return true;
}

void HugEdge::Start() {
    myCam = CameraFinder::camera();
}

void HugEdge::LateUpdate() {
    eng::Object& o = GetObject();
    // `Sides` can be filled with fewer than four entries; a missing one counts as not marked.
    auto set = [this](size_t i) { return i < Sides.size() && Sides[i].trueOrFalse; };
    if (eng::Camera* cam = myCam.Get()) {
        eng::Vec3 lo = cam->ViewportToWorldPoint({0, 0, 0}), hi = cam->ViewportToWorldPoint({1, 1, 0});
        // The inset from the edge: with a view from -8 to 8 and a scale of 0.5, left gives -7.5
        // and right 7.5. One mark on each axis puts the object in a corner; with both marks on an
        // axis the later write holds, so right beats left and bottom beats top.
        float i = o.LocalScale().x;
        if (set(0)) ExtensionMethods::SetPosX(o, lo.x + i);
        if (set(1)) ExtensionMethods::SetPosX(o, hi.x - i);
        if (set(2)) ExtensionMethods::SetPosY(o, hi.y - i);
        if (set(3)) ExtensionMethods::SetPosY(o, lo.y + i);
    }
    // Worked out even without a camera, so `inside` follows the marks whether or not the object
    // could be pinned.
    outsideCameraView = set(0) || set(1) || set(2) || set(3);
    if (eng::Object* in = inside.Get()) in->SetActive(outsideCameraView);
}

ENG_REGISTER(AlignToSide, void, [](eng::TypeBuilder<AlignToSide>& t) {
    t.Field("side", &AlignToSide::side)
        .Field("offset", &AlignToSide::offset)
        .Field("update", &AlignToSide::update)
        .Field("uiCamera", &AlignToSide::uiCamera)
        .Field("canvas", &AlignToSide::canvas)
        .Field("overrideXIfSuperWidescreen", &AlignToSide::overrideXIfSuperWidescreen)
        .Field("overrideValue", &AlignToSide::overrideValue)
        .Method("Align", &AlignToSide::Align);
})
ENG_REGISTER(HugEdge, void, [](eng::TypeBuilder<HugEdge>& t) {
    t.Field("Sides", &HugEdge::Sides).Field("timer", &HugEdge::timer);
})
