// The template "Transition": the overlay canvas and its art. Draw order, back to front: the slider,
// the spotlight, the shift group, the spotlight's cover, the loading panel and the phone.
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "profile/Phone.h"
#include "profile/TransitionOverlay.h"

namespace {
using eng::Color;
using eng::Object;
using eng::Vec2;

const Color kDark{0.106f, 0.082f, 0.188f, 1};  // the spotlight's night, #1b1530
const Color kSlider{1.0f, 0.76f, 0.25f, 1};

Object* Part(eng::Engine&, const char* name, Object* parent) {
    return kit::Node(parent, name);
}

// Dereferences without a check, so the object must have a RectTransform; BuildTransition gives the
// root one before any part is laid out against it.
eng::RectTransform& Rect(Object* o) {
    return *kit::RectOf(o);
}

// Anchors, pivot, size and place in one go.
void Place(Object* o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 at = {}) {
    auto& rt = Rect(o);
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.sizeDelta = size;
    rt.anchoredPosition = at;
}

eng::Text* AddLabel(Object* o, std::string text, float size, Color color, eng::TextAnchor alignment) {
    return kit::AddText(o, std::move(text), size, color, alignment, false);
}

Object* BuildSlider(eng::Engine& e, Object* root) {
    Object* slider = Part(e, "Slider", root);
    Rect(slider).Stretch();
    kit::AddImage(slider, "Transition/SliderPanel");
    Object* lead = Part(e, "Leading Edge", slider);
    // The slider moves left, so this strip hangs off its left side: the pivot is the strip's right
    // edge, and its height follows the panel. With the slider waiting at x = 2600 on a canvas 1920
    // wide, the strip begins at 2600 - 960 - 64 = 1576, well past the screen's right border at
    // 960.
    Place(lead, {0, 0}, {0, 1}, {1, 0.5f}, {64, 0});
    kit::AddImage(lead, "Transition/SliderEdge");
    Object* trail = Part(e, "Trailing Edge", slider);
    Place(trail, {1, 0}, {1, 1}, {0, 0.5f}, {64, 0});
    trail->SetLocalScale({-1, 1, 1});
    kit::AddImage(trail, "Transition/SliderEdge");
    return slider;
}

// A small hole image with four dark panels around it reaching far past any screen, so that the
// whole thing scales about the hole and still covers everything at its smallest.
Object* BuildSpotlight(eng::Engine& e, Object* root, TransitionOverlay& overlay) {
    constexpr float kHole = 280, kFar = 8000;
    Object* spot = Part(e, "Spotlight", root);
    Place(spot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kHole, kHole});
    overlay.spotlightStencil = kit::AddImage(spot, "Transition/SpotlightHole");
    // Left and right are 280 + 16000 units tall and reach past the corners, while top and bottom
    // are just as wide as the hole, so the four meet without a gap. At scale 1 they still cover
    // 140 + 8000 units from the hole's centre on each side. As children of the hole they grow and
    // shrink with it.
    const struct {
        const char* name;
        Vec2 min, max, pivot, size;
    } sides[] = {{"Left", {0, 0}, {0, 1}, {1, 0.5f}, {kFar, 2 * kFar}},
                 {"Right", {1, 0}, {1, 1}, {0, 0.5f}, {kFar, 2 * kFar}},
                 {"Top", {0, 1}, {1, 1}, {0.5f, 0}, {0, kFar}},
                 {"Bottom", {0, 0}, {1, 0}, {0.5f, 1}, {0, kFar}}};
    for (const auto& s : sides) {
        Object* side = Part(e, s.name, spot);
        Place(side, s.min, s.max, s.pivot, s.size);
        kit::AddImage(side, "", kDark);
    }
    // Only loaded here; TransitionOverlay::Start puts it into the stencil image when the target is
    // "Credits".
    overlay.heartStencil = eng::Sprites::Load("Transition/HeartHole");
    // Closes fast, beats once around the heart, then settles.
    overlay.heartWipeAnimationCurve = eng::AnimationCurve{
        {0, 0, 0, 2.4f}, {0.62f, 0.985f, 0.1f, 0.1f}, {0.78f, 0.965f, 0, 0}, {1, 1, 0.3f, 0}};
    return spot;
}

// Two screens side by side in one group: the picture at the centre and the panel one width to its
// right, so that moving the group left by a width swaps one for the other. The 1920 by 1080 sizes
// only stand until DoTransition sets them to the canvas's real width.
void BuildShift(eng::Engine& e, Object* root, TransitionOverlay& overlay) {
    Object* shift = Part(e, "Shift", root);
    Rect(shift).Stretch();
    Object* shot = Part(e, "Screenshot", shift);
    Place(shot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1920, 1080});
    auto* raw = shot->AddBehaviour<eng::RawImage>();
    raw->raycastTarget = false;
    Object* cover = Part(e, "Shift Slider", shift);
    Place(cover, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1920, 1080}, {1920, 0});
    kit::AddImage(cover, "Transition/SliderPanel");
    Object* edge = Part(e, "Edge", cover);
    Place(edge, {0, 0}, {0, 1}, {1, 0.5f}, {64, 0});
    kit::AddImage(edge, "Transition/SliderEdge");
    overlay.shift = shift;
    overlay.shiftSlider = cover;
    overlay.screenshot = raw;
    // Starts and ends slowly; at half time the group is half a width across.
    overlay.shiftCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

Object* BuildLoading(eng::Engine& e, Object* root) {
    Object* loading = Part(e, "Loading", root);
    Rect(loading).Stretch();
    kit::AddImage(loading, "Transition/SliderPanel");
    Object* label = Part(e, "Label", loading);
    // Anchor and pivot are both the bottom right corner, so the label stays 60 units from the
    // right and 40 from the bottom whatever the canvas width.
    Place(label, {1, 0}, {1, 0}, {1, 0}, {420, 90}, {-60, 40});
    kit::AddText(label, "Loading...", 52, palette::ink, eng::TextAnchor::LowerRight);
    return loading;
}

Phone* BuildPhone(eng::Engine& e, Object* root) {
    const Color ink = palette::ink;
    Object* body = Part(e, "Phone", root);
    // The phone is 900 tall and centred 1080 below the middle, so its top lies at -1080 + 450 =
    // -630, under the screen's lower border at -540: it starts out of sight.
    Place(body, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {470, 900}, {0, -1080});
    kit::AddImage(body, "Transition/Phone");
    auto* phone = body->AddBehaviour<Phone>();

    Object* time = Part(e, "Time", body);
    Place(time, {0, 1}, {0, 1}, {0, 1}, {140, 40}, {52, -26});
    phone->timeText = AddLabel(time, "12:00", 26, ink, eng::TextAnchor::MiddleLeft);
    phone->timeText->bold = true;

    Object* battery = Part(e, "Battery", body);
    Place(battery, {1, 1}, {1, 1}, {1, 1}, {44, 22}, {-54, -35});
    kit::AddImage(battery, "Transition/Battery");
    Object* level = Part(e, "Battery Level", battery);
    // The pivot is the left end, so a change of width moves only the right end of the bar; at 31
    // wide it spans 4 to 35 of the battery's 44 units.
    Place(level, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {31, 14}, {4, 0});
    kit::AddImage(level, "", {0.35f, 0.78f, 0.36f, 1});
    phone->batteryLevel = level->Get<eng::RectTransform>();
    Object* bolt = Part(e, "Charging", battery);
    Place(bolt, {0, 0.5f}, {0, 0.5f}, {1, 0.5f}, {16, 24}, {-6, 0});
    kit::AddImage(bolt, "Transition/Bolt");
    bolt->SetActive(false);
    phone->chargingIcon = bolt;
    phone->chargeColours = eng::Gradient(
        {{{0.9f, 0.25f, 0.2f}, 0}, {{0.98f, 0.75f, 0.2f}, 0.35f}, {{0.35f, 0.78f, 0.36f}, 0.7f}},
        {{1, 0}, {1, 1}});

    Object* sender = Part(e, "Sender", body);
    Place(sender, {0, 1}, {1, 1}, {0.5f, 1}, {-60, 40}, {0, -128});
    phone->nameText = AddLabel(sender, "Mum", 28, ink, eng::TextAnchor::MiddleCenter);
    phone->nameText->bold = true;

    Object* messages = Part(e, "Messages", body);
    // A strip of no height along the phone's bottom, 470 - 70 = 400 units wide, so the bubbles' y
    // counts up from the phone's lower edge.
    Place(messages, {0, 0}, {1, 0}, {0.5f, 0}, {-70, 0});
    phone->messages = messages->Get<eng::RectTransform>();

    Object* grey = Part(e, "Grey Bubble", messages);
    // With its pivot at the top left, the bubble hangs from y = 150 and grows downwards and to the
    // right. The blue one stands on y = 170 and grows upwards and to the left, so the gap of 20
    // between them holds at any size.
    Place(grey, {0, 0}, {0, 0}, {0, 1}, {110, 60}, {0, 150});
    auto* greyImage = kit::AddImage(grey, "Ui/Rounded", {0.9f, 0.9f, 0.92f, 1});
    greyImage->type = eng::ImageType::Sliced;
    phone->greyBubble = grey->Get<eng::RectTransform>();
    Object* greyText = Part(e, "Grey Text", grey);
    phone->greyText = AddLabel(greyText, "", 28, ink, eng::TextAnchor::UpperLeft);
    phone->greyText->richText = false;  // tips from the web are shown exactly as sent
    Object* dots = Part(e, "Typing", grey);
    Place(dots, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {72, 20});
    kit::AddImage(dots, "Transition/Typing");
    phone->circles = dots;

    Object* blue = Part(e, "Blue Bubble", messages);
    Place(blue, {1, 0}, {1, 0}, {1, 0}, {110, 60}, {0, 170});
    auto* blueImage = kit::AddImage(blue, "Ui/Rounded", {0.18f, 0.55f, 1.0f, 1});
    blueImage->type = eng::ImageType::Sliced;
    phone->blueBubble = blue->Get<eng::RectTransform>();
    Object* blueText = Part(e, "Blue Text", blue);
    phone->blueText = AddLabel(blueText, "", 28, palette::white, eng::TextAnchor::UpperLeft);
    phone->blueText->richText = false;

    body->SetActive(false);
    return phone;
}

Object* BuildTransition(eng::Engine& e) {
    Object* root = e.CreateObject("Transition");
    root->layer = eng::kUiLayer;
    auto* canvas = root->AddBehaviour<eng::Canvas>();
    canvas->worldCamera = CameraFinder::ui();
    canvas->matchWidthOrHeight = 1;  // always 1080 units tall, as wide as the screen's shape makes it
    canvas->sortingOrder = 1000;
    canvas->planeDistance = 1;
    root->AddBehaviour<eng::RectTransform>();
    auto* overlay = root->AddBehaviour<TransitionOverlay>();

    // Later siblings draw over earlier ones, so the order of these calls is the draw order.
    overlay->slider = BuildSlider(e, root);
    overlay->spotlight = BuildSpotlight(e, root, *overlay);
    BuildShift(e, root, *overlay);
    Object* cover = Part(e, "Spotlight Cover", root);
    Rect(cover).Stretch();
    kit::AddImage(cover, "", kDark);
    overlay->spotlightCover = cover;
    overlay->loading = BuildLoading(e, root);
    overlay->loading->SetActive(false);
    overlay->phone = BuildPhone(e, root);
    // The wipes start hidden, and TransitionOverlay::Start shows the one chosen by
    // Transition::type; the cover waits for ApplyCovered.
    for (eng::ObjectRef* part :
         {&overlay->slider, &overlay->spotlight, &overlay->shift, &overlay->spotlightCover})
        (*part)->SetActive(false);
    return root;
}
}  // namespace

// CreateOverlay asks for the template by this name; if the two differ, the scene change is dropped
// with an error in the log.
ENG_TEMPLATE("Transition", BuildTransition)
