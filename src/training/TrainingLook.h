#pragma once
// Building blocks of the training screens: interface nodes, images, labels and the palette, so
// every panel of the framework is laid out the same way.
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/ui/UI.h"

namespace training_look {

constexpr eng::Color kInk{0.227f, 0.165f, 0.141f, 1};   // #3a2a24, the warm ink of the art
constexpr eng::Color kPaper{1.0f, 0.973f, 0.925f, 1};   // #fff8ec, panel faces
constexpr eng::Color kShade{0.0f, 0.0f, 0.0f, 0.35f};   // drop shadows
constexpr eng::Color kTrack{0.87f, 0.84f, 0.80f, 1};    // empty bar track
constexpr eng::Color kGold{0.976f, 0.839f, 0.286f, 1};  // #F9D649

eng::Color Darker(eng::Color c, float by = 0.7f);
eng::Color WithAlpha(eng::Color c, float a);

// A rect on the interface layer: anchored at `anchor` of its parent, its pivot there too.
eng::Object* Node(eng::Object* parent, std::string name, eng::Vec2 anchor, eng::Vec2 position,
                  eng::Vec2 size);
// A rect covering its parent.
eng::Object* Fill(eng::Object* parent, std::string name);
eng::RectTransform* RectOf(eng::Object* o);

// An image of a sprite asset ("" for a plain rectangle); sliced when the sprite has borders.
eng::Image* AddImage(eng::Object* o, std::string_view sprite, eng::Color colour, bool sliced = false);
eng::Text* AddLabel(eng::Object* o, std::string text, float size, eng::Color colour,
                    eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter, bool bold = true);
// A rounded panel with a soft shadow under it; returns the face (which fills the card's rect).
eng::Object* Card(eng::Object* parent, std::string name, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                  eng::Color face = kPaper);
// A rounded button with a label; the label is the returned button's child "Label".
eng::Button* AddButton(eng::Object* parent, std::string name, eng::Vec2 anchor, eng::Vec2 position,
                       eng::Vec2 size, std::string label, eng::Color face);

}  // namespace training_look
