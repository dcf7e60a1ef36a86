/*
 * Builds menu controls as small trees of interface objects: a box under the parent, images and
 * text on it, then the behaviour that reacts to input. Buttons end by measuring themselves in
 * world units for the gamepad, so their parent should already sit under a canvas at its final
 * size. A ScrollList ties three builders together: AddScrollList creates it, ListRow places a row
 * and advances its count, and Scrollbar links a paddle to its panel. FitMenuCanvas works apart
 * from these and keeps adjusting how its canvas scales.
 */
#include "core/ui/MenuKit.h"

#include <algorithm>

#include "core/util/CameraFinder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScreenSetup.h"

namespace menu {
namespace {

// The parent is a reference and supplies the engine, so this cannot make a root object; the canvas
// has to exist first.
eng::Object* Box(eng::Object& parent, std::string name, eng::Vec2 position, eng::Vec2 size) {
    eng::Object* o = parent.GetEngine().CreateObject(std::move(name), &parent);
    o->layer = eng::kUiLayer;
    auto* rect = o->AddBehaviour<eng::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

// `raycast` is on for the body of a control and off for its decorations, so a fill or handle does
// not take the pointer from the object that carries the behaviour.
eng::Image* Picture(eng::Object& o, std::string_view sprite, eng::Color colour, bool sliced, bool raycast) {
    auto* image = o.AddBehaviour<eng::Image>();
    image->sprite = eng::Sprites::Load(sprite);
    image->type = sliced ? eng::ImageType::Sliced : eng::ImageType::Simple;
    image->color = colour;
    image->raycastTarget = raycast;
    return image;
}

// A rectangle's extent in world units, through its canvas.
eng::Rect WorldRect(const eng::Object& o) {
    auto* rect = o.Get<eng::RectTransform>();
    eng::Canvas* canvas = eng::Canvas::Of(o);
    // Outside a canvas there is nothing to measure, and callers receive a default rectangle.
    if (!rect || !canvas) return {};
    eng::Rect r = rect->CanvasRect();
    eng::Vec3 a = canvas->CanvasToWorld(r.Min()), b = canvas->CanvasToWorld(r.Max());
    return eng::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

}  // namespace

// Awake and every Update call this, so a resized window is picked up by the next update without
// any event.
void FitMenuCanvas::Fit() {
    auto* canvas = GetObject().Get<eng::Canvas>();
    eng::Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera) return;
    eng::Rect px = camera->PixelRect();
    float aspect = px.height > 0 ? px.width / px.height : 16.0f / 9.0f;
    // 0 matches the width and 1 the height. With a 1920 x 1080 reference, a 1280 x 1024 view has
    // aspect 1.25, below 1.78, and matches the width, so the layout's sides are not cut off.
    canvas->matchWidthOrHeight =
        aspect < canvas->referenceResolution.x / canvas->referenceResolution.y ? 0 : 1;
}

eng::Object* Panel(eng::Object& parent, eng::Vec2 position, eng::Vec2 size, eng::Color colour) {
    eng::Object* o = Box(parent, "Panel", position, size);
    Picture(*o, "Ui/Panel", colour, true, true);
    return o;
}

eng::Text* Label(eng::Object& parent, std::string_view text, eng::Vec2 position, eng::Vec2 size,
                 float fontSize, eng::Color colour, eng::TextAnchor alignment) {
    eng::Object* o = Box(parent, "Label", position, size);
    auto* label = o->AddBehaviour<eng::Text>();
    // The view is copied into a string the label owns, so the caller's text need not outlive the
    // call.
    label->text = std::string(text);
    label->fontSize = fontSize;
    label->bold = true;
    label->color = colour;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

GamepadSelectable* MakeSelectable(eng::Object& control, bool firstSelection) {
    eng::Rect r = WorldRect(control);
    // Sides that are zero or negative become 1, so a control without a usable rectangle still gets
    // a circle.
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    // Added while the object is off, so it registers (on waking) with its settings in place.
    bool wasActive = control.ActiveSelf();
    control.SetActive(false);
    auto* s = control.AddBehaviour<GamepadSelectable>();
    s->radius = 0.75f * std::min(w, h);
    // Wide controls get two more circles towards their ends, so a sideways push finds them too.
    if (w > 2 * h) {
        s->multipleCircles = true;
        // A control 6 wide and 2 high gets circles at x = -2 and 2 with radius 1.5, so together
        // they reach 3.5 either way, just past its ends.
        s->circles = {{{-w / 3, 0}, 0.75f * h}, {{w / 3, 0}, 0.75f * h}};
    }
    s->firstSelection = firstSelection;
    // A control that was off before the call stays off and registers only when something wakes it.
    control.SetActive(wasActive);
    return s;
}

// MakeSelectable must stay the last step: it deactivates the object and then restores it, by which
// time the image, text and behaviours are all in place.
ButtonDL* Button(eng::Object& parent, std::string_view label, eng::Vec2 position, eng::Vec2 size,
                 std::function<void()> onClick, const ButtonLook& look) {
    eng::Object* o = Box(parent, "Button " + std::string(label), position, size);
    Picture(*o, "Ui/Button", look.background, true, true);
    float textLeft = 0;
    if (look.icon) {
        float side = size.y * 0.62f;
        // On a 300 x 100 button the icon is 62 square, centred at x = -90, and ends at -59. The
        // label is then centred at 55 with a width of 205, so it begins at -47.5, to the right of
        // the icon.
        eng::Object* icon = Box(*o, "Icon", {-size.x / 2 + size.y * 0.6f, size.y * 0.03f}, {side, side});
        auto* image = icon->AddBehaviour<eng::Image>();
        image->sprite = look.icon;
        image->preserveAspect = true;
        image->raycastTarget = false;
        textLeft = size.y * 0.55f;
    }
    eng::Text* text = Label(*o, label, {textLeft, size.y * 0.04f}, {size.x - 40 - textLeft, size.y},
                            look.fontSize, look.text);
    text->wrap = false;
    auto* button = o->AddBehaviour<ButtonDL>();
    button->noSFX = look.noSFX;
    // An empty function is not registered, so a button may be built first and given its listener
    // later.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    auto* hover = o->AddBehaviour<HoverEffects>();
    hover->scale = 1.08f;
    hover->animate = look.pulse;
    MakeSelectable(*o, look.firstSelection);
    return button;
}

SliderDL* Slider(eng::Object& parent, eng::Vec2 position, float width, float value,
                 std::function<void(float)> onChange, eng::Color fill) {
    eng::Object* o = Box(parent, "Slider", position, {width, 40});
    Picture(*o, "Ui/Pill", colours::shade, true, true);
    eng::Object* fillObject = Box(*o, "Fill", {0, 0}, {0, 0});
    Picture(*fillObject, "Ui/Pill", fill, true, false);
    eng::Object* handle = Box(*o, "Handle", {0, 0}, {76, 76});
    Picture(*handle, "Ui/Knob", colours::white, false, false);
    auto* slider = o->AddBehaviour<SliderDL>();
    slider->fillRect = fillObject->Get<eng::RectTransform>();
    slider->handleRect = handle->Get<eng::RectTransform>();
    // The value is set after the two rects are known and before the listener exists, so building a
    // slider never calls `onChange`.
    slider->SetValue(value, false);
    if (onChange) slider->onValueChanged.AddListener(std::move(onChange));
    return slider;
}

ScrollList AddScrollList(eng::Object& parent, eng::Vec2 position, eng::Vec2 size, float rowHeight,
                         float spacing) {
    eng::Object* frame = Box(parent, "List", position, size);
    Picture(*frame, "Ui/Panel", colours::shade, true, true);
    eng::Object* viewport = Box(*frame, "Viewport", {0, 0}, {size.x - 28, size.y - 36});
    viewport->AddBehaviour<eng::Mask>();
    // The content has no height of its own and sits at the view's centre, which is why ListRow
    // counts row positions from the middle of the view.
    eng::Object* content = Box(*viewport, "Content", {0, 0}, {size.x - 28, 0});

    ScrollList list;
    list.content = content;
    list.size = {size.x - 28, size.y - 36};
    list.rowHeight = rowHeight;
    list.spacing = spacing;
    list.panel = viewport->AddBehaviour<VavoDesignerScrollPanel>();
    // The rows stop scrolling once the last one sits at the bottom of the view.
    list.panel->scrollDistanceOffset = -(list.size.y / 2 - 14 - rowHeight / 2);
    eng::Rect world = WorldRect(*viewport);
    // The area is measured once and made relative to the camera, so moving the list afterwards
    // does not update it here.
    if (eng::Camera* camera = CameraFinder::main()) {
        eng::Vec3 c = camera->GetObject().Position();
        world.x -= c.x;
        world.y -= c.y;
    }
    list.panel->rect = world;
    return list;
}

ButtonDL* ListRow(ScrollList& list, std::string_view label, std::shared_ptr<eng::Sprite> icon,
                  std::function<void()> onClick, const ButtonLook& look) {
    float top = list.size.y / 2 - 14 - list.rowHeight / 2;
    ButtonLook rowLook = look;
    // This replaces any icon set in `look`; passing null gives a row without one.
    rowLook.icon = std::move(icon);
    // With the first row at y = 178 and a spacing of 96, the following rows sit at 82 and -14. A
    // spacing smaller than the row height would make them overlap.
    ButtonDL* row = Button(*list.content, label, {0, top - list.rows * list.spacing},
                           {list.size.x - 36, list.rowHeight}, std::move(onClick), rowLook);
    // The count goes up only after the row is placed, so the first row uses 0 and lands at the
    // top.
    ++list.rows;
    // Rows added after the panel has started need a fresh Init; earlier ones are there before it
    // starts.
    if (list.panel->Started()) list.panel->Init(true);
    return row;
}

ScrollbarDL* Scrollbar(eng::Object& parent, ScrollList& list, eng::Vec2 position, float height) {
    eng::Object* bar = Box(parent, "Scrollbar", position, {34, height});
    Picture(*bar, "Ui/Pill", colours::shade, true, true);
    eng::Object* paddle = Box(*bar, "Paddle", {0, 0}, {34, 110});
    Picture(*paddle, "Ui/Pill", colours::orange, true, false);
    auto* scrollbar = bar->AddBehaviour<ScrollbarDL>();
    scrollbar->panel = list.panel;
    scrollbar->paddle = paddle;
    // 55 is half the paddle's height, so its ends stop flush with the bar: a height of 400 gives
    // stops at 145 and -145.
    scrollbar->topPos = {0, height / 2 - 55, 0};
    scrollbar->bottomPos = {0, -height / 2 + 55, 0};
    return scrollbar;
}

ENG_REGISTER(FitMenuCanvas, void, nullptr)

}  // namespace menu
