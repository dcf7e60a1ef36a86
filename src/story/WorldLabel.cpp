/*
 * Builds a small world-space canvas with one centred label and returns the label, leaving its
 * words for the caller to set.
 */
#include "story/WorldLabel.h"

#include "core/ui/Palette.h"
#include "engine/core/Engine.h"

eng::Text* story::WorldLabel(eng::Object* parent, const std::string& name, eng::Vec2 size, float fontSize,
                             int sortingOrder) {
    eng::Engine& e = eng::Engine::Current();
    eng::Object* canvasObject = e.CreateObject(name, parent);
    auto* canvas = canvasObject->AddBehaviour<eng::Canvas>();
    canvas->renderMode = eng::CanvasRenderMode::WorldSpace;
    canvas->sortingOrder = sortingOrder;
    canvas->SetSortingLayer("Foreground");
    auto* rect = canvasObject->Get<eng::RectTransform>();
    // The canvas may already have brought a RectTransform along; one is added only if it did not.
    if (!rect) rect = canvasObject->AddBehaviour<eng::RectTransform>();
    rect->sizeDelta = size;
    // Turns canvas units into world units: under an unscaled parent, a size of 300 by 80 covers 3
    // by 0.8.
    canvasObject->SetLocalScale({0.01f, 0.01f, 1});
    eng::Object* line = e.CreateObject("Text", canvasObject);
    line->AddBehaviour<eng::RectTransform>()->Stretch();
    auto* label = line->AddBehaviour<eng::Text>();
    label->fontSize = fontSize;
    label->alignment = eng::TextAnchor::MiddleCenter;
    label->color = palette::ink;
    return label;
}
