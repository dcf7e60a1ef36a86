/*
 * Builds a short-lived touch hint from a template, fades it in and out, then destroys it. The
 * static entry points each create an instance, draw its pictures as child images and start the
 * Animate routine on it. Drawing has to come before the routine, which gathers its images once at
 * the start. No caller keeps the hint: the routine removes the whole object when the fade ends.
 */
#include "core/input/MobileControls.h"

#include <cmath>

#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Curve.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"

namespace {
// The highest opacity a picture reaches, judged by its red channel: 0.5 for a bright one, 0.25 for
// a dark one. The fades change alpha alone, so the answer stays the same throughout.
float Peak(const eng::Image& image) {
    return image.color.r > 0.5f ? 0.5f : 0.25f;
}
}  // namespace

const eng::TemplateRef& MobileControls::Template() {
    static const eng::TemplateRef cached{kTemplateName};
    return cached;
}

// Returns null when the template can't be made or lacks the behaviour, so callers must check. In
// the second case the root already exists and is destroyed here, or it would stay in the scene
// with no routine to remove it.
MobileControls* MobileControls::CreateInstance() {
    eng::Object* root = Template().Instantiate();
    if (!root) return nullptr;
    auto* controls = root->Get<MobileControls>();
    if (!controls) {
        eng::Log::Error(eng::LogText("MobileControls: template \"", kTemplateName,
                                     "\" has no MobileControls behaviour on its root; no hint shown"));
        root->GetEngine().Destroy(root);
        return nullptr;
    }
    // A hint over the game belongs to the interface camera when the scene has one.
    if (auto* canvas = root->Get<eng::Canvas>(); canvas && !canvas->worldCamera.Get())
        canvas->worldCamera = CameraFinder::GetUICamera();
    return controls;
}

// A value outside the three kinds shows nothing.
void MobileControls::ShowControls(MobileControlsType type) {
    switch (type) {
        case Type::leftRight:
            LeftRight(false);
            break;
        case Type::leftRightCurved:
            LeftRight(true);
            break;
        case Type::speedPro:
            SpeedPro();
            break;
    }
}

void MobileControls::LeftRight(bool turn) {
    MobileControls* hint = CreateInstance();
    if (!hint) return;
    hint->DrawImage(GraphicType::lineVertical, {0, 0});
    // Offsets are fractions of the screen from its centre: on a canvas 1920 wide, the arrows sit
    // 480 units to either side of the line.
    hint->DrawImage(turn ? GraphicType::leftArrowCurved : GraphicType::leftArrow, {-0.25f, 0});
    hint->DrawImage(turn ? GraphicType::rightArrowCurved : GraphicType::rightArrow, {0.25f, 0});
    hint->StartRoutine(hint->Animate());
}

void MobileControls::SpeedPro() {
    MobileControls* hint = CreateInstance();
    if (!hint) return;
    // The line stands 0.33 of the height above the bottom edge (-0.5 to -0.17). Each arrow is in
    // the middle of its part: 0.165 is halfway between -0.17 and 0.5, and -0.335 halfway between
    // -0.5 and -0.17.
    hint->DrawImage(GraphicType::lineHorizontal, {0, -0.17f});
    hint->DrawImage(GraphicType::upArrow, {0, 0.165f});
    hint->DrawImage(GraphicType::downArrow, {0, -0.335f});
    hint->StartRoutine(hint->Animate());
}

eng::Object* MobileControls::DrawImage(GraphicType graphicType, eng::Vec2 viewportPosition) {
    const Graphic* entry = nullptr;
    // The first entry of a kind wins; later duplicates are ignored.
    for (const Graphic& g : graphics)
        if (g.graphicType == graphicType) {
            entry = &g;
            break;
        }
    if (!entry) {
        eng::Log::Error(eng::LogText("MobileControls: no graphics entry of kind ",
                                     static_cast<int>(graphicType), " on \"", GetObject().name,
                                     "\"; that picture is left out"));
        return nullptr;
    }
    eng::Object* o = GetEngine().CreateObject("Image", &GetObject());
    o->layer = GetObject().layer;
    auto* rt = o->AddBehaviour<eng::RectTransform>();
    rt->sizeDelta = {static_cast<float>(entry->size.x), static_cast<float>(entry->size.y)};
    auto* canvas = eng::Canvas::Of(GetObject());
    // Without a canvas, positions are worked out as if for one of 1920 by 1080.
    eng::Vec2 canvasSize = canvas ? canvas->Size() : eng::Vec2{1920, 1080};
    rt->anchoredPosition = ExtensionMethods::ViewportToCanvasPosition(canvasSize, viewportPosition);
    auto* image = o->AddBehaviour<eng::Image>();
    image->sprite = entry->sprite.IsSet() ? eng::Sprites::Load(entry->sprite.Name()) : nullptr;
    image->preserveAspect = entry->size.x == 275;
    image->raycastTarget = false;  // touches go through to the game
    ExtensionMethods::SetRotation(*o, entry->rotation);
    o->SetLocalScale({entry->flipX ? -1.0f : 1.0f, 1, 1});
    return o;
}

eng::Routine MobileControls::Animate() {
    // Handles are kept across the waits, so an image destroyed in the meantime reads as null and
    // is skipped.
    std::vector<eng::Handle<eng::Image>> images;
    for (eng::Image* image : GetObject().GetAllInChildren<eng::Image>()) images.emplace_back(image);
    const eng::AnimationCurve ease = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float i = 0;
    while (i < 1) {
        for (const auto& h : images)
            if (eng::Image* image = h.Get()) image->color.a = std::lerp(0.0f, Peak(*image), ease.Evaluate(i));
        // Four times the frame time makes the fade-in last about 0.25 seconds. The fade-out below
        // takes a full second, so with the hold the hint lives for about 1.75 seconds of game
        // time.
        i += eng::Time::deltaTime() * 4;
        co_await eng::NextFrame();
    }
    co_await eng::WaitSeconds(0.5f);
    i = 0;
    while (i < 1) {
        for (const auto& h : images)
            if (eng::Image* image = h.Get()) image->color.a = std::lerp(Peak(*image), 0.0f, ease.Evaluate(i));
        i += eng::Time::deltaTime();
        co_await eng::NextFrame();
    }
    // Destroys the object this behaviour belongs to, so it must stay the last step.
    GetEngine().Destroy(&GetObject());
}

ENG_REGISTER(MobileControls, void,
             [](eng::TypeBuilder<MobileControls>& t) { t.Field("graphics", &MobileControls::graphics); })
