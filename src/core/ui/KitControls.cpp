// The kit's buttons, slider, scroll list and gamepad reach.
#include "core/ui/Kit.h"

#include <algorithm>

#include "core/util/CameraFinder.h"

namespace kit {
namespace {

// A rectangle's extent in world units, through its canvas.
eng::Rect WorldRect(const eng::Object& o) {
    // The circle sizes in MakeSelectable and the scroll panel's area in AddScrollList both come
    // from this measurement.
    auto* rect = o.Get<eng::RectTransform>();
    eng::Canvas* canvas = eng::Canvas::Of(o);
    // A missing rect transform or canvas yields a default rectangle rather than a failure, so
    // callers have to cope with a size that means nothing.
    if (!rect || !canvas) return {};
    eng::Rect r = rect->CanvasRect();
    eng::Vec3 a = canvas->CanvasToWorld(r.Min()), b = canvas->CanvasToWorld(r.Max());
    // The corners are sorted again after the conversion, so width and height stay non-negative
    // even if the canvas maps its minimum corner to the larger world coordinate.
    return eng::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

}  // namespace

// The control must already have its final size and its place under a canvas, because the rectangle
// is measured once, here, and the circles do not follow a later resize.
GamepadSelectable* MakeSelectable(eng::Object* control, bool firstSelection) {
    eng::Rect r = WorldRect(*control);
    // A side that is zero or negative counts as 1, which keeps the radius above zero for a control
    // with no measurable rectangle.
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    // Added while the object is off, so it registers (on waking) with its settings in place.
    bool wasActive = control->ActiveSelf();
    control->SetActive(false);
    auto* s = control->AddBehaviour<GamepadSelectable>();
    s->radius = 0.75f * std::min(w, h);
    // Wide controls get two more circles towards their ends, so a sideways push finds them too.
    if (w > 2 * h) {
        // For a control 4 wide and 1 high, the main radius is 0.75 and the extra circles sit at x
        // = -1.33 and 1.33, also with radius 0.75. One exactly twice as wide as high keeps the
        // single circle.
        s->multipleCircles = true;
        s->circles = {{{-w / 3, 0}, 0.75f * h}, {{w / 3, 0}, 0.75f * h}};
    }
    s->firstSelection = firstSelection;
    // Restoring the saved state, not simply switching on, keeps a control hidden if its owner had
    // hidden it.
    control->SetActive(wasActive);
    return s;
}

// The image, caption and behaviours go on first and MakeSelectable runs last, since it switches
// the finished object off and on again. The caption shares the name "Label" with PillButton's,
// which is how CaptionOf finds it.
ButtonDL* Button(eng::Object* parent, std::string_view label, eng::Vec2 position, eng::Vec2 size,
                 std::function<void()> onClick, const ButtonLook& look) {
    eng::Object* o = Node(parent, "Button " + std::string(label), position, size);
    AddImage(o, "Ui/Button", look.background, true);
    float textLeft = 0;
    if (look.icon) {
        float side = size.y * 0.62f;
        // On a 420 x 110 button the icon is 68.2 square and centred at x = -144, so it ends at
        // about -110. The label's centre then moves to 60.5 and its width shrinks to 319.5, so it
        // starts at about -99, clear of the icon.
        eng::Object* icon = Node(o, "Icon", {-size.x / 2 + size.y * 0.6f, size.y * 0.03f}, {side, side});
        auto* image = icon->AddBehaviour<eng::Image>();
        image->sprite = look.icon;
        image->preserveAspect = true;
        image->raycastTarget = false;
        textLeft = size.y * 0.55f;
    }
    eng::Text* text = Label(o, "Label", std::string(label), look.fontSize, {textLeft, size.y * 0.04f},
                            {size.x - 40 - textLeft, size.y}, look.text);
    text->wrap = false;
    auto* button = o->AddBehaviour<ButtonDL>();
    button->noSFX = look.noSFX;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    auto* hover = o->AddBehaviour<HoverEffects>();
    hover->scale = 1.08f;
    hover->animate = look.pulse;
    MakeSelectable(o, look.firstSelection);
    return button;
}

// Layers are created from back to front, because later children draw over earlier ones. The shine
// and caption are children of the face, while the button itself lives on the root.
ButtonDL* RaisedButton(eng::Object* parent, std::string name, std::string caption, eng::Vec2 position,
                       eng::Vec2 size, const RaisedLook& look) {
    const float w = size.x, h = size.y;
    eng::Object* root = Anchored(parent, std::move(name), look.anchor, position, size);
    const eng::Color face = look.face;
    const eng::Color lip{face.r * 0.72f, face.g * 0.62f, face.b * 0.6f, face.a};
    Rounded(Node(root, "Shadow", {0, -14}, {w + 8, h + 4}), palette::shadow)->raycastTarget = false;
    // The same ink rim as the menu button's art, round the face and its lip.
    Rounded(Node(root, "Rim", {0, -4}, {w + 10, h + 18}), palette::ink)->raycastTarget = false;
    // With h = 100 the face spans -50 to 50 and this lip -58 to 42, while the rim spans -63 to 55.
    // That leaves 5 units of ink above the face and below the lip, matching the 5 on either side.
    Rounded(Node(root, "Lip", {0, -8}, size), lip)->raycastTarget = false;
    eng::Object* top = Node(root, "Face", {0, 0}, size);
    eng::Image* faceImage = Rounded(top, face);
    Rounded(Node(top, "Shine", {0, h * 0.22f}, {w - 28, h * 0.36f}), palette::white.WithAlpha(0.22f))
        ->raycastTarget = false;
    // A font size of zero or less means "fit to the button": a height of 100 gives 42.
    const float fontSize = look.fontSize > 0 ? look.fontSize : h * 0.42f;
    if (look.captionShadow)
        ShadowLabel(top, "Caption", std::move(caption), fontSize, {0, 2}, size, look.text);
    else
        Label(top, "Caption", std::move(caption), fontSize, {0, 2}, size, look.text);
    auto* button = root->AddBehaviour<ButtonDL>();
    // The root's own image is clear, so the button is pointed at the face, the part whose colour
    // can be seen.
    button->targetGraphic = faceImage;
    // The whole button catches the pointer, not only its face.
    auto* hit = root->AddBehaviour<eng::Image>();
    hit->color = eng::Color::Clear();
    if (look.selectable) MakeSelectable(root, look.firstSelection);
    return button;
}

// No click listener is attached here; the caller adds one through the returned button. Picture
// turns raycasts off for the icon, so it cannot take the pointer from the backing.
ButtonDL* IconButton(eng::Object* parent, std::string name, std::string_view icon, eng::Vec2 position,
                     float side, float iconSide, eng::Color backing) {
    eng::Object* o = Node(parent, std::move(name), position, {side, side});
    Rounded(Node(o, "Backing", {0, 0}, {side, side}), backing);
    Picture(Node(o, "Icon", {0, 0}, {iconSide, iconSide}), icon);
    auto* button = o->AddBehaviour<ButtonDL>();
    MakeSelectable(o);
    return button;
}

// This is a plain engine button: it gets neither HoverEffects nor a GamepadSelectable here, so a
// caller that wants gamepad reach must add it.
eng::Button* PillButton(eng::Object* parent, std::string name, std::string caption, eng::Vec2 position,
                        eng::Vec2 size, eng::Color fill, std::function<void()> onClick) {
    eng::Object* o = Node(parent, std::move(name), position, size);
    // The menus' button art and caption, so a game's overlay reads as the same kit as its menus.
    eng::Image* back = AddImage(o, "Ui/Button", fill, true);
    auto* button = o->AddBehaviour<eng::Button>();
    button->targetGraphic = back;
    button->colors.fadeDuration = 0.08f;
    // Green weighs most and blue least, roughly as the eye sees them. A cream fill of (1, 0.96,
    // 0.86) scores 0.96 and gets ink text; an orange of (1, 0.65, 0.17) scores 0.70 and gets
    // white.
    const float lightness = 0.3f * fill.r + 0.59f * fill.g + 0.11f * fill.b;
    eng::Text* text = Label(o, "Label", std::move(caption), size.y * 0.42f, {0, size.y * 0.04f},
                            {size.x - 24, size.y}, lightness > 0.8f ? palette::ink : palette::white);
    text->wrap = false;
    if (onClick) button->SetListener(std::move(onClick));
    return button;
}

// The lookup goes by the child name "Label", so it suits Button and PillButton. RaisedButton names
// its text "Caption" and gives null here, as does a null button.
eng::Text* CaptionOf(eng::Button* button) {
    eng::Object* label = button ? button->GetObject().FindChild("Label") : nullptr;
    return label ? label->Get<eng::Text>() : nullptr;
}

SliderDL* Slider(eng::Object* parent, eng::Vec2 position, float width, float value,
                 std::function<void(float)> onChange, eng::Color fill) {
    eng::Object* o = Node(parent, "Slider", position, {width, 40});
    AddImage(o, "Ui/Pill", palette::shade, true);
    eng::Object* fillObject = Node(o, "Fill", {0, 0}, {0, 0});
    AddImage(fillObject, "Ui/Pill", fill, true)->raycastTarget = false;
    eng::Object* handle = Node(o, "Handle", {0, 0}, {76, 76});
    AddImage(handle, "Ui/Knob", palette::white)->raycastTarget = false;
    auto* slider = o->AddBehaviour<SliderDL>();
    slider->fillRect = fillObject->Get<eng::RectTransform>();
    slider->handleRect = handle->Get<eng::RectTransform>();
    // Both rects are assigned before the value so the slider has them to work with, and the
    // listener is added afterwards, so `onChange` does not hear the starting value.
    slider->SetValue(value, false);
    if (onChange) slider->onValueChanged.AddListener(std::move(onChange));
    return slider;
}

// The list comes back by value and carries the row count. Keep one copy and pass that to ListRow:
// adding rows through two copies would place them on top of each other.
ScrollList AddScrollList(eng::Object* parent, eng::Vec2 position, eng::Vec2 size, float rowHeight,
                         float spacing) {
    eng::Object* frame = Node(parent, "List", position, size);
    AddImage(frame, "Ui/Panel", palette::shade, true);
    eng::Object* viewport = Node(frame, "Viewport", {0, 0}, {size.x - 28, size.y - 36});
    viewport->AddBehaviour<eng::Mask>();
    eng::Object* content = Node(viewport, "Content", {0, 0}, {size.x - 28, 0});

    ScrollList list;
    list.content = content;
    list.size = {size.x - 28, size.y - 36};
    list.rowHeight = rowHeight;
    list.spacing = spacing;
    list.panel = viewport->AddBehaviour<VavoDesignerScrollPanel>();
    // The rows stop scrolling once the last one sits at the bottom of the view.
    list.panel->scrollDistanceOffset = -(list.size.y / 2 - 14 - rowHeight / 2);
    eng::Rect world = WorldRect(*viewport);
    // The panel's area is stored relative to the main camera's position at this moment. With no
    // camera it stays in plain world coordinates.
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
    // The `icon` argument always replaces the one in `look`, even when it is null.
    rowLook.icon = std::move(icon);
    // Positions count from the view's centre. With a first row at y = 98 and a spacing of 116, the
    // next rows land at -18 and -134.
    ButtonDL* row = Button(list.content, label, {0, top - list.rows * list.spacing},
                           {list.size.x - 36, list.rowHeight}, std::move(onClick), rowLook);
    ++list.rows;
    // A panel that has already started is initialised again to take in the new row; before that,
    // its own start is still to come.
    if (list.panel->Started()) list.panel->Init(true);
    return row;
}

ScrollbarDL* Scrollbar(eng::Object* parent, ScrollList& list, eng::Vec2 position, float height) {
    eng::Object* bar = Node(parent, "Scrollbar", position, {34, height});
    AddImage(bar, "Ui/Pill", palette::shade, true);
    eng::Object* paddle = Node(bar, "Paddle", {0, 0}, {34, 110});
    AddImage(paddle, "Ui/Pill", palette::accent, true)->raycastTarget = false;
    auto* scrollbar = bar->AddBehaviour<ScrollbarDL>();
    scrollbar->panel = list.panel;
    scrollbar->paddle = paddle;
    // The stops leave half of the 110 high paddle inside the bar: a height of 360 gives 125 and
    // -125. A height below 110 would put the top stop under the bottom one.
    scrollbar->topPos = {0, height / 2 - 55, 0};
    scrollbar->bottomPos = {0, -height / 2 + 55, 0};
    return scrollbar;
}

ENG_REGISTER(FitMenuCanvas, void, nullptr)

}  // namespace kit
