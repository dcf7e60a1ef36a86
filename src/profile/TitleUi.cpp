/*
 * Helpers that build the parts of a menu in code, each returning the component its caller is
 * likely to adjust. Box makes the bare object with its layer and rectangle; Picture, Panel and
 * Label each add one component to a Box, and ShadowLabel and ChunkyButton are put together from
 * those. Panels take part in pointer hits unless the caller turns that off, while pictures and
 * labels never do when returned.
 */
#include "profile/TitleUi.h"

#include "core/ui/ButtonDL.h"
#include "core/ui/MenuKit.h"
#include "engine/render/Sprite.h"

namespace titleui {

eng::Object* Box(eng::Engine& e, eng::Object* parent, std::string name, float x, float y, float w, float h) {
    eng::Object* o = e.CreateObject(std::move(name), parent);
    o->layer = eng::kUiLayer;
    auto* rt = o->AddBehaviour<eng::RectTransform>();
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return o;
}

eng::Image* Picture(eng::Engine& e, eng::Object* parent, std::string name, std::string_view sprite, float x,
                    float y, float w, float h) {
    auto* image = Box(e, parent, std::move(name), x, y, w, h)->AddBehaviour<eng::Image>();
    image->sprite = eng::Sprites::Load(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

eng::Image* Panel(eng::Engine& e, eng::Object* parent, std::string name, float x, float y, float w, float h,
                  eng::Color colour) {
    auto* image = Box(e, parent, std::move(name), x, y, w, h)->AddBehaviour<eng::Image>();
    image->sprite = eng::Sprites::Load("Ui/Rounded");
    image->type = eng::ImageType::Sliced;
    image->color = colour;
    return image;
}

eng::Text* Label(eng::Engine& e, eng::Object* parent, std::string name, float x, float y, float w, float h,
                 std::string text, float size, eng::Color colour, eng::TextAnchor align) {
    auto* label = Box(e, parent, std::move(name), x, y, w, h)->AddBehaviour<eng::Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->bold = true;
    label->alignment = align;
    label->color = colour;
    label->raycastTarget = false;
    label->spriteAsset = "Ui/Icons";
    return label;
}

eng::Text* ShadowLabel(eng::Engine& e, eng::Object* parent, std::string name, float x, float y, float w,
                       float h, std::string text, float size, eng::Color colour) {
    // The shadow is made first, so it comes before its label among the children, and sits 8% of
    // the font size lower: 4 units at size 50. This call copies the name and text because the next
    // one moves them.
    Label(e, parent, name + " Shadow", x, y - size * 0.08f, w, h, text, size, kShadow);
    return Label(e, parent, std::move(name), x, y, w, h, std::move(text), size, colour);
}

eng::Button* ChunkyButton(eng::Engine& e, eng::Object* parent, std::string name, float x, float y, float w,
                          float h, std::string caption, float size, eng::Color face) {
    eng::Object* root = Box(e, parent, name, x, y, w, h);
    // A darker shade of the face that keeps more of its red than of its green and blue: a face of
    // (1, 0.5, 0.2) gives (0.72, 0.31, 0.12). It is opaque whatever the face's alpha.
    const eng::Color lip{face.r * 0.72f, face.g * 0.62f, face.b * 0.6f, 1};
    Panel(e, root, "Shadow", 0, -14, w + 8, h + 4, kShadow)->raycastTarget = false;
    Panel(e, root, "Lip", 0, -8, w, h, lip)->raycastTarget = false;
    eng::Image* top = Panel(e, root, "Face", 0, 0, w, h, face);
    // On a face 100 high the shine is 36 high and centred 22 above the middle, so it ends 10 below
    // the top edge.
    eng::Image* shine =
        Panel(e, &top->GetObject(), "Shine", 0, h * 0.22f, w - 28, h * 0.36f, {1, 1, 1, 0.22f});
    shine->raycastTarget = false;
    ShadowLabel(e, &top->GetObject(), "Caption", 0, 2, w, h, std::move(caption), size, eng::Color::White());
    auto* button = root->AddBehaviour<ButtonDL>();
    button->targetGraphic = top;
    // The whole button catches the pointer, not only its face.
    auto* hit = root->AddBehaviour<eng::Image>();
    // Fully transparent, so this image on the root adds an area to hit and nothing to see.
    hit->color = eng::Color::Clear();
    menu::MakeSelectable(*root);
    return button;
}

}  // namespace titleui
