/*
 * Assembles interface objects for the training screens out of two kinds of rect: Node has a fixed
 * size at an anchor, Fill stretches over its parent. AddImage and AddLabel put a graphic on such
 * an object and leave it deaf to the pointer; AddButton switches that back on for its face only.
 * Card and AddButton stack their layers as children, with the shadow first. Nothing is remembered
 * between calls.
 */
#include "training/TrainingLook.h"

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScreenSetup.h"

namespace training_look {

// Scales red, green and blue but keeps alpha: 0.5 by 0.6 becomes 0.3. Nothing is clamped, so a
// factor above 1 brightens.
eng::Color Darker(eng::Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

eng::Color WithAlpha(eng::Color c, float a) {
    c.a = a;
    return c;
}

// Passes null through, so the result of a failed lookup can be handed in directly.
eng::RectTransform* RectOf(eng::Object* o) {
    return o ? o->Get<eng::RectTransform>() : nullptr;
}

eng::Object* Node(eng::Object* parent, std::string name, eng::Vec2 anchor, eng::Vec2 position,
                  eng::Vec2 size) {
    eng::Object* o = eng::CreateObject(std::move(name), parent);
    o->layer = eng::kUiLayer;
    auto* rect = o->AddBehaviour<eng::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    // With the pivot on the anchor, the position is an inset from that edge: anchor {1, 0.5} and
    // position {-20, 0} put the right edge 20 units inside the parent's.
    rect->pivot = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return o;
}

eng::Object* Fill(eng::Object* parent, std::string name) {
    eng::Object* o = eng::CreateObject(std::move(name), parent);
    o->layer = eng::kUiLayer;
    o->AddBehaviour<eng::RectTransform>()->Stretch();
    return o;
}

eng::Image* AddImage(eng::Object* o, std::string_view sprite, eng::Color colour, bool sliced) {
    auto* image = o->AddBehaviour<eng::Image>();
    if (!sprite.empty()) image->sprite = eng::Sprites::Load(sprite);
    image->type = sliced ? eng::ImageType::Sliced : eng::ImageType::Simple;
    // Only a whole, unsliced sprite keeps its proportions. Sliced panels and plain rectangles have
    // to fill their rect.
    image->preserveAspect = !sliced && !sprite.empty();
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

eng::Text* AddLabel(eng::Object* o, std::string text, float size, eng::Color colour,
                    eng::TextAnchor alignment, bool bold) {
    auto* label = o->AddBehaviour<eng::Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->color = colour;
    label->alignment = alignment;
    label->bold = bold;
    label->raycastTarget = false;
    label->spriteAsset = "Ui/Icons";
    return label;
}

// The return value is the face, where content belongs. To move or resize the card, use the face's
// parent, or the shadow stays behind.
eng::Object* Card(eng::Object* parent, std::string name, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                  eng::Color face) {
    // The card's rect holds its shadow and then its face, so the shadow always draws underneath.
    eng::Object* holder = Node(parent, std::move(name), anchor, position, size);
    eng::Object* shadow = Node(holder, "Shadow", {0.5f, 0.5f}, {0, -10}, size);
    AddImage(shadow, "Ui/Rounded", kShade, true);
    eng::Object* card = Fill(holder, "Face");
    AddImage(card, "Ui/Rounded", face, true);
    return card;
}

eng::Button* AddButton(eng::Object* parent, std::string name, eng::Vec2 anchor, eng::Vec2 position,
                       eng::Vec2 size, std::string label, eng::Color face) {
    eng::Object* o = Node(parent, std::move(name), anchor, position, size);
    eng::Object* shadow = Node(o, "Shadow", {0.5f, 0.5f}, {0, -8}, size);
    AddImage(shadow, "Ui/Rounded", Darker(face, 0.6f), true);
    // Children are added from back to front: shadow, face, label. The label comes last so the face
    // can't cover it.
    eng::Object* faceObject = Fill(o, "Face");
    auto* image = AddImage(faceObject, "Ui/Rounded", face, true);
    image->raycastTarget = true;
    auto* button = o->AddBehaviour<eng::Button>();
    button->targetGraphic = image;
    eng::Object* text = Fill(o, "Label");
    // The text size follows the button's height: 100 units high gives size 42.
    AddLabel(text, std::move(label), size.y * 0.42f, eng::Color::White());
    return button;
}

}  // namespace training_look
