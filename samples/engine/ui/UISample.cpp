// "UISample": a settings-style screen that shows the interface toolkit at work. A masked scroll
// list of prizes, every widget, images with fills, a raw image, rich text with colours, sizes and
// inline icons, a line that types itself out, and a label on a world-space canvas over a duck.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "samples/engine/ui/SampleWidgets.h"

namespace eng {
namespace {
using namespace uisample;
// Default text colour of Label; captions on coloured buttons and the dark header pass white or
// gold instead.
const Color kInk{0.22f, 0.20f, 0.30f, 1};
const Color kPanel{1.0f, 0.98f, 0.94f, 1};
const Color kAccent{1.0f, 0.62f, 0.25f, 1};

// A rectangle placed from its parent's top-left corner, y downwards.
Object* Box(Engine& e, Object* parent, const char* name, float x, float y, float w, float h) {
    Object* o = e.CreateObject(name, parent);
    o->layer = kUiLayer;
    auto* rt = o->AddBehaviour<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    // Callers give y as a distance down from the top, but the layout axis points up, hence the
    // minus: y 96 becomes -96.
    rt->anchoredPosition = {x, -y};
    rt->sizeDelta = {w, h};
    return o;
}

// The base of nearly every widget here. Sliced drawing keeps the rounded corners the same size
// whether the panel is 560 wide or 40.
Image* Panel(Engine& e, Object* parent, const char* name, float x, float y, float w, float h, Color c) {
    auto* img = Box(e, parent, name, x, y, w, h)->AddBehaviour<Image>();
    img->sprite = Sprites::Load("Ui/Rounded");
    img->type = ImageType::Sliced;
    img->color = c;
    return img;
}

Text* Label(Engine& e, Object* parent, const char* name, float x, float y, float w, float h, std::string text,
            float size, TextAnchor align = TextAnchor::MiddleLeft, Color c = kInk) {
    auto* t = Box(e, parent, name, x, y, w, h)->AddBehaviour<Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->alignment = align;
    t->color = c;
    // Text must not catch the pointer, or a caption would take the click from the button or row
    // beneath it.
    t->raycastTarget = false;
    // Source of the icons that the sprite tags in the text refer to.
    t->spriteAsset = "Ui/Icons";
    return t;
}

// The height is fixed at 84 and the caption fills the whole button, so centring needs no further
// offsets. The button is returned for the caller to add a click handler or switch it off.
Button* AddButton(Engine& e, Object* parent, const char* name, float x, float y, float w, const char* caption,
                  Color c) {
    Image* bg = Panel(e, parent, name, x, y, w, 84, c);
    auto* b = bg->GetObject().AddBehaviour<Button>();
    bg->GetObject().AddBehaviour<HandCursor>();
    Label(e, &bg->GetObject(), "Caption", 0, 0, w, 84, caption, 38, TextAnchor::MiddleCenter, Color::White())
        ->bold = true;
    return b;
}

// Nests panel, masked view, content and rows. The view stays put while the taller content moves
// inside it, so rows belong under the content and not under the view.
void BuildScrollList(Engine& e, Object* root) {
    Image* panel = Panel(e, root, "Prize Panel", 60, 150, 560, 660, kPanel);
    Label(e, &panel->GetObject(), "Prize Title", 30, 20, 500, 60, "<b>Prizes</b>  <sprite name=Star>", 44);
    Image* view = Panel(e, &panel->GetObject(), "Prize View", 24, 96, 512, 540, {0.93f, 0.90f, 0.84f, 1});
    // The view's image serves as both the clipping shape and the visible background; without this
    // flag the list would lose its backing colour.
    view->GetObject().AddBehaviour<Mask>()->showMaskGraphic = true;
    auto* scroll = view->GetObject().AddBehaviour<ScrollView>();
    // Rows are 80 high with gaps of 12, a pitch of 92. Twelve of them plus the top margin give
    // 1116; the last row ends at 12 + 11 * 92 + 80 = 1104, leaving 12 below it. The view shows 540
    // of that.
    Object* content = Box(e, &view->GetObject(), "Prize Content", 0, 0, 512, 12 * 92 + 12);
    scroll->content = content->Get<RectTransform>();
    const char* prizes[] = {"Golden Bread", "Pond Lily",   "Rubber Boots", "Tiny Crown",
                            "Rain Hat",     "Seed Pouch",  "Silver Bell",  "Puddle Map",
                            "Feather Pen",  "Moon Pebble", "Reed Flute",   "Sun Visor"};
    const char* icons[] = {"Coin", "Star", "Heart", "Gem"};
    // The count 12 is tied to the prizes array and to the content height above, so all three
    // change together.
    for (int i = 0; i < 12; ++i) {
        Image* row = Panel(e, content, "Prize Row", 12, 12 + 92.0f * i, 488, 80,
                           i % 2 ? Color{1, 1, 1, 1} : Color{1.0f, 0.95f, 0.86f, 1});
        row->GetObject().AddBehaviour<Button>();
        // Icons repeat after four rows: row 5, "Seed Pouch", gets icon 5 % 4 = 1, the star.
        Label(e, &row->GetObject(), "Prize Name", 24, 0, 440, 80,
              std::string("<sprite name=") + icons[i % 4] + ">  " + prizes[i], 34);
        // Costs run from 40 to 40 + 11 * 15 = 205. The right-aligned label ends at 470, which
        // keeps the coins in one column.
        Label(e, &row->GetObject(), "Prize Cost", 300, 0, 170, 80,
              std::to_string(40 + i * 15) + " <sprite=0>", 32, TextAnchor::MiddleRight,
              {0.75f, 0.45f, 0.05f, 1});
    }
}

// Each widget follows the same order: make the background, add the behaviour, build its parts,
// hand them over, and set the starting value last so that the parts are there to show it.
void BuildWidgets(Engine& e, Object* root) {
    Image* panel = Panel(e, root, "Widget Panel", 660, 150, 600, 660, kPanel);
    Object* p = &panel->GetObject();
    Label(e, p, "Widget Title", 30, 20, 540, 60, "<b>Settings</b>", 44);
    AddButton(e, p, "Play Button", 30, 96, 260, "Play", kAccent)->onClick.AddListener([] {});
    AddButton(e, p, "Locked Button", 310, 96, 260, "Locked", {0.55f, 0.75f, 0.95f, 1})
        ->SetInteractable(false);

    Image* box = Panel(e, p, "Music Toggle", 30, 210, 64, 64, {0.93f, 0.90f, 0.84f, 1});
    auto* toggle = box->GetObject().AddBehaviour<Toggle>();
    Image* check = Panel(e, &box->GetObject(), "Check", 12, 12, 40, 40, {0.35f, 0.78f, 0.45f, 1});
    // Clicks on the check mark have to land on the box below, which carries the Toggle.
    check->raycastTarget = false;
    toggle->graphic = check;
    toggle->SetIsOn(true);
    Label(e, p, "Music Label", 110, 210, 300, 64, "Music", 36);

    Label(e, p, "Volume Label", 30, 300, 200, 50, "Volume", 36);
    Image* track = Panel(e, p, "Volume Slider", 200, 312, 370, 28, {0.88f, 0.84f, 0.78f, 1});
    auto* slider = track->GetObject().AddBehaviour<Slider>();
    Image* fill = Panel(e, &track->GetObject(), "Fill", 0, 0, 10, 28, {0.35f, 0.72f, 0.95f, 1});
    fill->raycastTarget = false;
    // Fill and handle are both children of the track, so their positions are relative to it. The
    // width of 10 and the position 0 are just starting values.
    slider->fillRect = fill->GetObject().Get<RectTransform>();
    Image* knob = Panel(e, &track->GetObject(), "Handle", 0, 0, 48, 48, Color::White());
    knob->raycastTarget = false;
    // Box anchors by the top-left corner; the handle needs its centre as the pivot, so that the
    // middle of the knob marks the value and not its edge.
    knob->GetObject().Get<RectTransform>()->pivot = {0.5f, 0.5f};
    slider->handleRect = knob->GetObject().Get<RectTransform>();
    slider->SetValue(0.65f);

    Label(e, p, "Quality Label", 30, 380, 200, 70, "Quality", 36);
    Image* dd = Panel(e, p, "Quality Dropdown", 200, 380, 370, 70, Color::White());
    auto* dropdown = dd->GetObject().AddBehaviour<Dropdown>();
    dd->GetObject().AddBehaviour<HandCursor>();
    // The caption starts empty; its text depends on the option chosen further down.
    dropdown->captionText = Label(e, &dd->GetObject(), "Caption", 24, 0, 300, 70, "", 34);
    Label(e, &dd->GetObject(), "Arrow", 310, 0, 50, 70, "\xE2\x96\xBE", 40, TextAnchor::MiddleCenter, kAccent)
        ->font = "DejaVuSans";
    dropdown->AddOptions({"Cosy", "Balanced", "Sparkly"});
    // The index refers to the list just added, so 1 selects "Balanced" and the options have to
    // come first.
    dropdown->SetValue(1);

    Label(e, p, "Name Label", 30, 480, 200, 70, "Name", 36);
    Image* fieldBg = Panel(e, p, "Name Field", 200, 480, 370, 70, Color::White());
    auto* field = fieldBg->GetObject().AddBehaviour<InputField>();
    // The limit is set before the starting text; "Puddles <3" has 10 characters and fits within
    // 12.
    field->characterLimit = 12;
    Text* placeholder = Label(e, &fieldBg->GetObject(), "Placeholder", 24, 0, 330, 70, "Your duck's name", 32,
                              TextAnchor::MiddleLeft, {0.6f, 0.58f, 0.62f, 1});
    field->placeholder = placeholder;
    // Shares its rectangle with the placeholder, so the hint and the typed name appear in the same
    // place.
    field->textComponent = Label(e, &fieldBg->GetObject(), "Typed", 24, 0, 330, 70, "", 34);
    field->SetText("Puddles <3");

    Text* hint = Label(e, p, "Hint", 30, 570, 540, 70, "", 28);
    hint->text = "<color=#8A7F99>Tip: outside text stays as typed.</color>";
}

void BuildShowcase(Engine& e, Object* root) {
    Image* panel = Panel(e, root, "Showcase Panel", 1300, 150, 560, 660, kPanel);
    Object* p = &panel->GetObject();
    Label(e, p, "Showcase Title", 30, 20, 500, 60, "<b>Pond Report</b>", 44);

    // Uses Box because Panel would set the rounded sprite and sliced drawing. No fill amount is
    // given here, since FillCycle on the same object overwrites it on each update.
    auto* timer = Box(e, p, "Cooldown", 30, 100, 150, 150)->AddBehaviour<Image>();
    timer->sprite = Sprites::Load("Samples/Coin");
    timer->type = ImageType::Filled;
    timer->fillMethod = FillMethod::Radial360;
    timer->GetObject().AddBehaviour<FillCycle>();

    auto* duck = Box(e, p, "Portrait", 200, 100, 150, 150)->AddBehaviour<Image>();
    duck->sprite = Sprites::Load("Samples/Duck");
    duck->preserveAspect = true;
    duck->color = {1.0f, 0.86f, 0.32f, 1};

    // Rows are stored one after another, so pixel (x, y) is at y * 64 + x. Red goes from 120 to
    // 246 and green from 90 to 216, both within a byte.
    std::vector<Color32> px(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            px[y * 64 + x] = Color32{uint8_t(120 + x * 2), uint8_t(90 + y * 2), 230, 255};
    auto* raw = Box(e, p, "Sky Swatch", 370, 100, 160, 150)->AddBehaviour<RawImage>();
    // The pixels are moved into the call, so px must not be read after this.
    raw->texture = Texture::FromPixels(64, 64, std::move(px), false, "Sky Swatch");

    Label(e, p, "Xp Label", 30, 270, 500, 40, "Swimming  <color=#FF8A3D><b>Lv 7</b></color>", 30);
    Image* bar = Panel(e, p, "Xp Track", 30, 315, 500, 30, {0.88f, 0.84f, 0.78f, 1});
    // Same size as its track and placed at its origin; an amount of 0.7 shows the first 350 of the
    // 500 units.
    auto* xp = Box(e, &bar->GetObject(), "Xp Fill", 0, 0, 500, 30)->AddBehaviour<Image>();
    xp->color = {0.40f, 0.80f, 0.45f, 1};
    xp->type = ImageType::Filled;
    xp->fillMethod = FillMethod::Horizontal;
    xp->fillAmount = 0.7f;

    // Icons can be picked by index, as in sprite=0, or by name, as in name=Heart.
    Text* rich = Label(e, p, "Rich Text", 30, 365, 500, 150,
                       "You won <color=#E39A00><b>250</b></color> <sprite=0> and a "
                       "<size=46><color=#FF5C7A>big</color></size> "
                       "<sprite name=Heart>!\n<color=#39A0E0>Rare</color> <b><color=#8A4FD8>gem</b></color> "
                       "<sprite name=Gem> found.",
                       32, TextAnchor::UpperLeft);
    rich->lineSpacing = 1.05f;

    Image* bubble = Panel(e, p, "Speech Bubble", 24, 530, 512, 110, {0.93f, 0.96f, 1.0f, 1});
    Text* typed =
        Label(e, &bubble->GetObject(), "Typing Text", 20, 10, 472, 90, "", 30, TextAnchor::UpperLeft);
    // TypeOut needs the Text on its own object and replaces its content on each update, which is
    // why the label is created empty.
    typed->GetObject().AddBehaviour<TypeOut>()->line = "Quack! The pond race starts at dawn, don't be late.";
}

// Builds without Box, because Box would put the objects on the UI layer and anchor them top-left,
// while these live in the world beside the duck.
void BuildWorld(Engine& e) {
    Object* duck = e.CreateObject("World Duck");
    duck->SetPosition({-3.2f, -4.0f, 0});
    duck->SetLocalScale({0.8f, 0.8f, 1});
    duck->AddBehaviour<SpriteRenderer>()->sprite = Sprites::Load("Samples/Duck");
    Object* tag = e.CreateObject("Name Tag", duck);
    // Local to the duck, so its 0.8 scale applies: the tag sits 2.56 to the right and 0.48 up, at
    // (-0.64, -3.52) in the world.
    tag->SetLocalPosition({3.2f, 0.6f, 0});
    // Turns canvas units into world units: 0.0125 * 0.8 = 0.01, so the 320 by 90 canvas measures
    // 3.2 by 0.9.
    tag->SetLocalScale({0.0125f, 0.0125f, 1});
    auto* canvas = tag->AddBehaviour<Canvas>();
    canvas->renderMode = CanvasRenderMode::WorldSpace;
    tag->AddBehaviour<RectTransform>()->sizeDelta = {320, 90};
    Object* bg = e.CreateObject("Tag Back", tag);
    bg->AddBehaviour<RectTransform>()->Stretch();
    auto* img = bg->AddBehaviour<Image>();
    img->sprite = Sprites::Load("Ui/Rounded");
    img->type = ImageType::Sliced;
    img->color = {0.22f, 0.20f, 0.30f, 0.85f};
    Object* name = e.CreateObject("Tag Name", tag);
    name->AddBehaviour<RectTransform>()->Stretch();
    auto* t = name->AddBehaviour<Text>();
    t->text = "Sunny <sprite=1>";
    t->spriteAsset = "Ui/Icons";
    t->fontSize = 44;
    t->alignment = TextAnchor::MiddleCenter;
}

// Lays out a header and three columns below it: x from 60 to 620, 660 to 1260 and 1300 to 1860,
// with gaps of 40. The header spans the same 60 to 1860 and ends at y 130, 20 above the panels.
void BuildUISample(Engine& e) {
    ScreenSetup screen = CreateScreen(e, {0.55f, 0.82f, 0.80f, 1}, "Sample Canvas");
    Object* root = screen.canvas;

    Image* header = Panel(e, root, "Header", 60, 30, 1800, 100, {0.22f, 0.20f, 0.30f, 0.92f});
    Label(e, &header->GetObject(), "Header Title", 40, 0, 1000, 100,
          "<sprite name=Star> <b>Duck Pond</b>  <size=34><color=#FFD23FCC>interface sample</color></size>",
          52, TextAnchor::MiddleLeft, Color::White());
    // Ends at 1400 + 360 = 1760, 40 short of the header's right edge, matching the title's margin
    // on the left.
    Label(e, &header->GetObject(), "Coins", 1400, 0, 360, 100, "<b>1,250</b> <sprite=0>", 44,
          TextAnchor::MiddleRight, {1.0f, 0.85f, 0.30f, 1});

    BuildScrollList(e, root);
    BuildWidgets(e, root);
    BuildShowcase(e, root);
    // Takes no root, as the duck and its tag are not part of the screen canvas.
    BuildWorld(e);
}
}  // namespace

ENG_SCENE("UISample", -1, BuildUISample)

}  // namespace eng
