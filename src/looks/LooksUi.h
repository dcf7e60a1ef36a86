#pragma once
// Small builders for the looks screens' interface: rectangles placed from the parent's top-left
// corner (y downwards), rounded panels, labels and plain images.
#include <string>

#include "core/ui/UiBuild.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"

namespace looksui {

inline eng::Object* Box(eng::Engine& e, eng::Object* parent, const char* name, float x, float y, float w,
                        float h) {
    return uibuild::TopLeftBox(e, parent, name, x, y, w, h);
}

// A rectangle centred on a point of its parent's centre, y upwards.
inline eng::Object* Centred(eng::Engine& e, eng::Object* parent, const char* name, float x, float y, float w,
                            float h) {
    eng::Object* o = e.CreateObject(name, parent);
    o->layer = eng::kUiLayer;
    auto* rt = o->AddBehaviour<eng::RectTransform>();
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return o;
}

inline eng::Image* Picture(eng::Object* o, const std::string& sprite, eng::Color c = eng::Color::White()) {
    auto* img = o->AddBehaviour<eng::Image>();
    if (!sprite.empty()) img->sprite = eng::Sprites::Load(sprite);
    img->color = c;
    img->preserveAspect = true;
    return img;
}

inline eng::Image* Panel(eng::Object* o, eng::Color c) {
    auto* img = o->AddBehaviour<eng::Image>();
    img->sprite = eng::Sprites::Load("Ui/Rounded");
    img->type = eng::ImageType::Sliced;
    img->color = c;
    return img;
}

inline eng::Text* Label(eng::Object* o, std::string text, float size, eng::TextAnchor align, eng::Color c) {
    auto* t = o->AddBehaviour<eng::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->alignment = align;
    t->color = c;
    t->raycastTarget = false;
    return t;
}

}  // namespace looksui
