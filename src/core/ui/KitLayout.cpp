// The kit's rectangles, pictures, cards and text.
#include "core/ui/Kit.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/ScreenSetup.h"

namespace kit {
namespace {

// An object without a parent has no engine to inherit, so root nodes need a current engine to
// exist.
eng::Engine& EngineOf(eng::Object* parent) {
    return parent ? parent->GetEngine() : eng::Engine::Current();
}

}  // namespace

// The builders below create their objects through here, which is why they can use the rect
// transform without a null check.
eng::Object* Node(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size) {
    eng::Object* o = EngineOf(parent).CreateObject(std::move(name), parent);
    o->layer = eng::kUiLayer;
    auto* rect = o->AddBehaviour<eng::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

// Anchor and pivot are the same point, so `position` is the gap between matching points of parent
// and child. With anchor {1, 1} and position {-20, -20}, the child's top right corner sits 20
// units in from the parent's.
eng::Object* Anchored(eng::Object* parent, std::string name, eng::Vec2 anchor, eng::Vec2 position,
                      eng::Vec2 size) {
    eng::Object* o = Node(parent, std::move(name), position, size);
    auto* rect = o->Get<eng::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->pivot = anchor;
    return o;
}

eng::Object* TopLeft(eng::Object* parent, std::string name, float x, float y, float w, float h) {
    // Callers give y downwards while the canvas counts upwards, hence the sign change: x = 30, y =
    // 40 lands 30 right of and 40 below the parent's top left corner.
    return Anchored(parent, std::move(name), {0, 1}, {x, -y}, {w, h});
}

eng::Object* Fill(eng::Object* parent, std::string name) {
    eng::Object* o = Node(parent, std::move(name));
    o->Get<eng::RectTransform>()->Stretch();
    return o;
}

eng::Object* CanvasRoot(std::string name, int sortingOrder) {
    eng::Object* o = Node(nullptr, std::move(name));
    o->AddBehaviour<eng::Canvas>()->sortingOrder = sortingOrder;
    o->Get<eng::RectTransform>()->Stretch();
    return o;
}

eng::RectTransform* RectOf(eng::Object* o) {
    return o ? o->Get<eng::RectTransform>() : nullptr;
}

void FitMenuCanvas::Fit() {
    auto* canvas = GetObject().Get<eng::Canvas>();
    eng::Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    // Without a canvas or camera the previous match setting is left alone.
    if (!camera) return;
    eng::Rect px = camera->PixelRect();
    // A view of zero height would divide by zero, so it is treated as 16:9.
    float aspect = px.height > 0 ? px.width / px.height : 16.0f / 9.0f;
    // Against a 1920 x 1080 reference (1.78), a 1024 x 768 view (1.33) matches the width and a
    // 2560 x 1080 view (2.37) the height. An equal aspect takes the height.
    canvas->matchWidthOrHeight =
        aspect < canvas->referenceResolution.x / canvas->referenceResolution.y ? 0 : 1;
}

eng::Image* AddImage(eng::Object* o, std::string_view sprite, eng::Color colour, bool sliced) {
    auto* image = o->AddBehaviour<eng::Image>();
    // An empty name leaves the image without a sprite, which Blur relies on for its plain tinted
    // area.
    if (!sprite.empty()) image->sprite = eng::Sprites::Load(sprite);
    image->type = sliced ? eng::ImageType::Sliced : eng::ImageType::Simple;
    image->color = colour;
    return image;
}

eng::Image* Picture(eng::Object* o, std::string_view sprite, eng::Color colour, bool sliced) {
    eng::Image* image = AddImage(o, sprite, colour, sliced);
    // Sliced art is meant to stretch between its borders, so only simple pictures keep their
    // proportions.
    image->preserveAspect = !sliced;
    image->raycastTarget = false;
    return image;
}

eng::Image* Rounded(eng::Object* o, eng::Color colour) {
    return AddImage(o, "Ui/Rounded", colour, true);
}

eng::Image* Blur(eng::Object* parent, eng::Color tint) {
    eng::Image* image = AddImage(Fill(parent, "Blur"), "", tint);
    image->SetMaterial(eng::Material::Create("Custom/BLUR"));
    // The effect starts at size zero; the caller can raise it through the returned image's
    // material.
    image->GetMaterial().SetFloat("_Size", 0);
    return image;
}

// Neither of the card's images catches the pointer, unlike the one Panel adds, so a card does not
// block what lies behind it.
eng::Object* Card(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, eng::Color face,
                  eng::Vec2 anchor) {
    // The shadow comes first among the children, so it always draws under the face.
    eng::Object* card = Anchored(parent, std::move(name), anchor, position, size);
    Rounded(Node(card, "Shadow", {0, -14}, size), palette::shadow)->raycastTarget = false;
    Rounded(Fill(card, "Face"), face)->raycastTarget = false;
    return card;
}

eng::Object* Panel(eng::Object* parent, eng::Vec2 position, eng::Vec2 size, eng::Color colour) {
    eng::Object* o = Node(parent, "Panel", position, size);
    AddImage(o, "Ui/Panel", colour, true);
    return o;
}

eng::Text* AddText(eng::Object* o, std::string text, float fontSize, eng::Color colour,
                   eng::TextAnchor alignment, bool bold) {
    auto* label = o->AddBehaviour<eng::Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = alignment;
    label->bold = bold;
    // Text would otherwise catch the pointer in front of the button it labels.
    label->raycastTarget = false;
    label->spriteAsset = "Ui/Icons";
    return label;
}

eng::Text* Label(eng::Object* parent, std::string name, std::string text, float fontSize, eng::Vec2 position,
                 eng::Vec2 size, eng::Color colour, eng::TextAnchor alignment, bool bold) {
    return AddText(Node(parent, std::move(name), position, size), std::move(text), fontSize, colour,
                   alignment, bold);
}

eng::Text* ShadowLabel(eng::Object* parent, std::string name, std::string text, float fontSize,
                       eng::Vec2 position, eng::Vec2 size, eng::Color colour, eng::Color shadow) {
    // The shadow is made first so that it draws underneath, and it must copy `name` and `text`
    // before the second call moves them away. At font size 50 it sits 4 units lower. Only the
    // front label is returned, so a later change of text has to be made on the shadow as well.
    Label(parent, name + " Shadow", text, fontSize, {position.x, position.y - fontSize * 0.08f}, size,
          shadow);
    return Label(parent, std::move(name), std::move(text), fontSize, position, size, colour);
}

}  // namespace kit
