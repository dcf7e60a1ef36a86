#pragma once
// Small builders for the menus and pop-ups made in code: every object lands on the UI layer with
// a rect transform, so the UI camera draws it and tweens can place it.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"

namespace uibuild {

// Colours shared by the menus: warm ink on cream cards, with one accent per kind of button.
inline constexpr eng::Color kInk{0.23f, 0.16f, 0.14f, 1};
inline constexpr eng::Color kCream{1.0f, 0.97f, 0.9f, 1};
inline constexpr eng::Color kAccent{1.0f, 0.72f, 0.2f, 1};
inline constexpr eng::Color kGo{0.45f, 0.8f, 0.4f, 1};
inline constexpr eng::Color kStop{0.95f, 0.42f, 0.4f, 1};
inline constexpr eng::Color kCalm{0.45f, 0.68f, 0.95f, 1};

inline eng::Object* Node(eng::Object* parent, std::string name, eng::Vec2 position = {},
                         eng::Vec2 size = {100, 100}) {
    eng::Object* o = eng::Engine::Current().CreateObject(std::move(name), parent);
    o->layer = eng::kUiLayer;
    auto* rect = o->AddBehaviour<eng::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

// A rectangle placed from its parent's top-left corner, y downwards.
inline eng::Object* TopLeftBox(eng::Engine& e, eng::Object* parent, const char* name, float x, float y,
                               float w, float h) {
    eng::Object* o = e.CreateObject(name, parent);
    o->layer = eng::kUiLayer;
    auto* rt = o->AddBehaviour<eng::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->anchoredPosition = {x, -y};
    rt->sizeDelta = {w, h};
    return o;
}

// A canvas root drawn over the scene's own menus.
inline eng::Object* CanvasRoot(std::string name, int sortingOrder) {
    eng::Object* o = Node(nullptr, std::move(name));
    o->AddBehaviour<eng::Canvas>()->sortingOrder = sortingOrder;
    o->Get<eng::RectTransform>()->Stretch();
    return o;
}

inline eng::Object* Stretched(eng::Object* parent, std::string name) {
    eng::Object* o = Node(parent, std::move(name));
    auto* rect = o->Get<eng::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->sizeDelta = {0, 0};
    return o;
}

inline eng::Image* AddImage(eng::Object* o, const std::string& sprite,
                            eng::Color colour = eng::Color::White(), bool sliced = false) {
    auto* image = o->AddBehaviour<eng::Image>();
    if (!sprite.empty()) image->sprite = eng::Sprites::Load(sprite);
    image->color = colour;
    if (sliced) image->type = eng::ImageType::Sliced;
    return image;
}

// A rounded card of the shared panel art.
inline eng::Image* Card(eng::Object* o, eng::Color colour) {
    auto* image = AddImage(o, "Ui/Rounded", colour, true);
    return image;
}

// A full-screen frosted backdrop; its "_Size" sets the blur.
inline eng::Image* Blur(eng::Object* parent, eng::Color tint = {0.85f, 0.88f, 0.95f, 1}) {
    eng::Object* o = Stretched(parent, "Blur");
    auto* image = o->AddBehaviour<eng::Image>();
    image->color = tint;
    image->SetMaterial(eng::Material::Create("Custom/BLUR"));
    image->GetMaterial().SetFloat("_Size", 0);
    return image;
}

inline eng::Text* Label(eng::Object* parent, std::string name, const std::string& text, float fontSize,
                        eng::Vec2 position, eng::Vec2 size, eng::Color colour = kInk,
                        eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter, bool bold = true) {
    eng::Object* o = Node(parent, std::move(name), position, size);
    auto* label = o->AddBehaviour<eng::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = colour;
    label->alignment = alignment;
    label->bold = bold;
    label->raycastTarget = false;
    return label;
}

// A pill button with a centred caption; the caption is the button object's first child.
inline eng::Button* MakeButton(eng::Object* parent, std::string name, const std::string& caption,
                               eng::Vec2 position, eng::Vec2 size, eng::Color fill,
                               std::function<void()> onClick) {
    eng::Object* o = Node(parent, std::move(name), position, size);
    eng::Image* back = Card(o, fill);
    auto* button = o->AddBehaviour<eng::Button>();
    button->targetGraphic = back;
    button->colors.fadeDuration = 0.08f;
    Label(o, "Label", caption, size.y * 0.42f, {0, 0}, size, kInk);
    if (onClick) button->SetListener(std::move(onClick));
    return button;
}

inline eng::Text* CaptionOf(eng::Button* button) {
    eng::Object* label = button->GetObject().FindChild("Label");
    return label ? label->Get<eng::Text>() : nullptr;
}

}  // namespace uibuild
