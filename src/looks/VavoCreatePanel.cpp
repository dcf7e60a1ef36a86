// The designer panel's option cards, eye-colour slider and name row.
#include <algorithm>

#include "core/input/GamepadSelectable.h"
#include "core/ui/Kit.h"
#include "looks/EyeColourSlider.h"
#include "looks/VavoCreateLayout.h"
#include "looks/VavoCreateWidgets.h"

namespace designer {

namespace {
// At 7 hairs and 10 eyes a row, both counts fill two rows, the space the scene's layout leaves for
// each grid.
constexpr int kHairOptions = 13, kEyeOptions = 20;

// Two sprites that share an origin (an eye's whites and iris) fitted together into a square.
void FitTogether(eng::Engine& e, eng::Object* card, float size, const std::shared_ptr<eng::Sprite>& back,
                 const std::shared_ptr<eng::Sprite>& front, eng::Image*& frontImage) {
    // Widens the box lo..hi to cover one sprite, measured from its pivot. A 100 by 80 sprite with
    // a central pivot covers (-50, -40) to (50, 40).
    auto extent = [](const eng::Sprite& s, eng::Vec2& lo, eng::Vec2& hi) {
        const eng::Vec2 sz{s.rect.width, s.rect.height};
        const eng::Vec2 origin{s.pivot.x * sz.x, s.pivot.y * sz.y};
        lo = {std::min(lo.x, -origin.x), std::min(lo.y, -origin.y)};
        hi = {std::max(hi.x, sz.x - origin.x), std::max(hi.y, sz.y - origin.y)};
    };
    // Starts inside out so that the first sprite sets both corners. With no sprite at all the
    // centre works out as 0 and the 1.0f below keeps the scale positive.
    eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const auto& s : {back, front})
        if (s) extent(*s, lo, hi);
    // One scale for both sprites keeps the iris in proportion to the whites. The longer side of
    // the joint box fills 72% of the card: at size 62 and a box 100 wide, k = 44.64 / 100 =
    // 0.4464.
    const float k = (size * 0.72f) / std::max({hi.x - lo.x, hi.y - lo.y, 1.0f});
    const eng::Vec2 centre = (lo + hi) * 0.5f;
    auto place = [&](const std::shared_ptr<eng::Sprite>& s, const char* name) -> eng::Image* {
        eng::Object* o = e.CreateObject(name, card);
        o->layer = eng::kUiLayer;
        auto* rt = o->AddBehaviour<eng::RectTransform>();
        const eng::Vec2 sz = s ? eng::Vec2{s->rect.width, s->rect.height} : eng::Vec2{1, 1};
        const eng::Vec2 origin = s ? eng::Vec2{s->pivot.x * sz.x, s->pivot.y * sz.y} : eng::Vec2{};
        rt->sizeDelta = sz * k;
        // Distance from the joint box's centre to this sprite's own centre, scaled. If the box is
        // centred on the shared origin, a sprite 40 wide with its pivot at its left edge moves
        // right by 20 * k.
        rt->anchoredPosition = (sz * 0.5f - origin - centre) * k;
        auto* img = o->AddBehaviour<eng::Image>();
        img->sprite = s;
        // The card's button has its own hit image, so the pictures must not take the pointer from
        // it.
        img->raycastTarget = false;
        return img;
    };
    place(back, "Whites");
    frontImage = place(front, "Eye");
}

}  // namespace

// Returns the front caption, which the caller keeps for recolouring. The shadow, 3 units right and
// down, is not handed out and so stays ink.
eng::Text* Header(eng::Engine& e, eng::Object* panel, const char* icon, const char* caption, float y) {
    kit::Picture(kit::TopLeft(panel, "Icon", 24, y, 56, 56), icon);
    // Captions take the body colour, which can be pale: an ink shadow keeps them readable.
    kit::AddText(kit::TopLeft(panel, "Shadow", 95, y + 3, 200, 60), caption, 46, palette::ink,
                 eng::TextAnchor::MiddleLeft);
    eng::Text* t = kit::AddText(kit::TopLeft(panel, caption, 92, y, 200, 60), caption, 46, palette::ink,
                                eng::TextAnchor::MiddleLeft);
    return t;
}

// Pushes one image per option, in order, so an index into vavoHairs or vavoEyes equals the number
// passed to SetHair or SetEyes. That holds only if both lists are empty beforehand, so call this
// once per designer.
void BuildOptions(eng::Engine& e, VavoCreate& d, eng::Object* panel, float hairY, float eyeY) {
    const VavoGraphicsHolder& art = VavoGraphicsHolder::Shared();
    for (int i = 0; i < kHairOptions; ++i) {
        eng::Object* card = nullptr;
        // Option 9 lands in column 2 of row 1: x = 26 + 2 * 96 = 218, y = hairY + 96.
        eng::Button* b = designer::OptionCard(e, panel, "Hair Option", 26 + (i % 7) * 96.0f,
                                              hairY + (i / 7) * 96.0f, 88, card);
        eng::Object* icon = kit::TopLeft(card, "Hair", 12, 12, 64, 64);
        eng::Image* image = kit::Picture(icon, "");
        // Only option 0 gets its sprite here, and only if the art has one; the other images are
        // reached through vavoHairs.
        if (i == 0 && !art.hairSide.empty()) image->sprite = art.hairSide[0].Get();
        d.vavoHairs.push_back(image);
        kit::MakeSelectable(&b->GetObject());
        eng::Ref<VavoCreate> self(&d);
        designer::OnClick(b, [self, i] {
            if (VavoCreate* v = self.Get()) v->SetHair(i);
        });
    }
    for (int i = 0; i < kEyeOptions; ++i) {
        eng::Object* card = nullptr;
        eng::Button* b = designer::OptionCard(e, panel, "Eye Option", 24 + (i % 10) * 68.0f,
                                              eyeY + (i / 10) * 68.0f, 62, card);
        const size_t id = static_cast<size_t>(i);
        eng::Image* eye = nullptr;
        // An id beyond either art list passes a null sprite, so the card still exists and later
        // options keep their numbers.
        FitTogether(e, card, 62, id < art.eyeBottomSide.size() ? art.eyeBottomSide[id].Get() : nullptr,
                    id < art.eyeTopSide.size() ? art.eyeTopSide[id].Get() : nullptr, eye);
        // Only the iris image is stored, so changes made through vavoEyes leave the whites alone.
        d.vavoEyes.push_back(eye);
        kit::MakeSelectable(&b->GetObject());
        eng::Ref<VavoCreate> self(&d);
        designer::OnClick(b, [self, i] {
            if (VavoCreate* v = self.Get()) v->SetEyes(i);
        });
    }
}

// Needs d.vavoGraphics to be set already, since the slider takes its value here; the scene builds
// the room, and with it the rig, first.
void BuildSlider(eng::Engine& e, VavoCreate& d, eng::Object* panel, float y) {
    eng::Object* swatch = kit::TopLeft(panel, "Swatch", 236, y + 4, 56, 56);
    eng::Image* dot = kit::Picture(swatch, "Designer/Dot");
    eng::Object* bar = kit::TopLeft(panel, "Eye Colour Slider", 306, y + 8, 390, 48);
    kit::AddImage(bar, "Designer/HueBar");
    auto* slider = bar->AddBehaviour<EyeColourSlider>();
    // The knob travels 340 of the bar's 390 units, so its centre stops 25 short of either end.
    slider->minPosition = {-170, 0};
    slider->maxPosition = {170, 0};
    slider->minScale = 0.95f;
    slider->maxScale = 1.15f;
    slider->colour = dot;
    slider->vavoGraphics = d.vavoGraphics;
    eng::Object* knob = kit::Node(bar, "Knob", {0, 0}, {62, 62});
    kit::Picture(knob, "Designer/Knob")->raycastTarget = true;
    slider->knob = knob;
    // The whole bar takes the focus, so a push up or down from anywhere under it lands there; held
    // left or right then moves the knob, up and down leave it.
    GamepadSelectable* focus = kit::MakeSelectable(bar);
    focus->adjustable = true;
    // Five overlapping circles along the bar (the kit's radius is 0.75 of its height, in world units).
    const float height = focus->radius / 0.75f, width = height * 390.0f / 48.0f;
    focus->multipleCircles = true;
    focus->circles.clear();
    for (float share : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f})
        focus->circles.push_back({{share * width, 0}, 0.9f * height});
    d.eyeColourSlider = slider;
}

// Typing and the dice take separate routes into the designer: a change in the field calls SetName,
// a click on the dice calls RandomiseName. Both handlers hold a Ref and do nothing once the
// designer is gone.
void BuildName(eng::Engine& e, VavoCreate& d, eng::Object* panel, float y) {
    d.nameText = Header(e, panel, "Designer/NameTag", "Name", y);
    eng::Object* field = kit::TopLeft(panel, "Name Field", 236, y - 4, 300, 72);
    kit::Rounded(field, palette::white);
    auto* input = field->AddBehaviour<eng::InputField>();
    input->characterLimit = VavoCreate::kNameLimit;
    eng::Text* typed = kit::AddText(kit::TopLeft(field, "Text", 18, 0, 270, 72), "", 36, palette::ink,
                                    eng::TextAnchor::MiddleLeft, false);
    // Keeps a long name on one line inside the 72-unit field.
    typed->wrap = false;
    eng::Text* hint = kit::AddText(kit::TopLeft(field, "Placeholder", 18, 0, 270, 72), "Type a name", 36,
                                   palette::inkSoft, eng::TextAnchor::MiddleLeft, false);
    input->textComponent = typed;
    input->placeholder = hint;
    d.vavoName = input;
    kit::MakeSelectable(field);
    d.characterCount = kit::AddText(kit::TopLeft(panel, "Count", 540, y, 86, 64), "0/14", 32, palette::ink,
                                    eng::TextAnchor::MiddleCenter, false);
    eng::Object* dice = kit::TopLeft(panel, "Random Name", 630, y - 4, 72, 72);
    kit::Picture(dice, "Designer/Dice")->raycastTarget = true;
    auto* roll = dice->AddBehaviour<eng::Button>();
    kit::MakeSelectable(dice);
    dice->AddBehaviour<designer::HoverGrow>()->grownScale = 1.12f;
    eng::Ref<VavoCreate> self(&d);
    designer::OnClick(roll, [self] {
        if (VavoCreate* v = self.Get()) v->RandomiseName();
    });
    // The new text is ignored here because SetName takes no argument; d.vavoName is assigned
    // above, before this listener can run.
    input->onValueChanged.AddListener([self](const std::string&) {
        if (VavoCreate* v = self.Get()) v->SetName();
    });
    // The dice joins the same list as the Done button and the turning arrows.
    d.buttons.push_back(eng::Ref<eng::Object>(dice));
}

}  // namespace designer
