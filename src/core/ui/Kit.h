#pragma once
// The game's interface kit: every screen, menu and pop-up builds its rectangles, cards, labels,
// buttons, sliders and lists from these, so they look, sound and steer the same everywhere.
// Positions and sizes are canvas units (1920 x 1080 reference); a position is the new control's
// centre measured from its parent's centre unless an anchor says otherwise. Colours come from
// core/ui/Palette.h.
//
//   eng::Object* card = kit::Card(canvas, "Card", {0, 0}, {760, 640});
//   kit::Label(card, "Title", "PAUSED", 62, {0, 250}, {420, 110});
//   kit::Button(card, "Play", {0, 40}, {420, 116}, [] { Transition::ToScene("Overworld"); },
//               {.pulse = true, .firstSelection = true});
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/input/GamepadSelectable.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/HoverEffects.h"
#include "core/ui/Palette.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"

namespace kit {

inline constexpr eng::Vec2 kCentre{0.5f, 0.5f};

// --- Rectangles on the interface layer ---

eng::Object* Node(eng::Object* parent, std::string name, eng::Vec2 position = {},
                  eng::Vec2 size = {100, 100});
// Pinned at `anchor` of its parent, its pivot there too: {0, 1} is the top-left corner.
eng::Object* Anchored(eng::Object* parent, std::string name, eng::Vec2 anchor, eng::Vec2 position,
                      eng::Vec2 size);
// Placed from its parent's top-left corner, y downwards.
eng::Object* TopLeft(eng::Object* parent, std::string name, float x, float y, float w, float h);
// Covering its parent.
eng::Object* Fill(eng::Object* parent, std::string name);
// A canvas root of its own, drawn over the scene's other canvases by `sortingOrder`.
eng::Object* CanvasRoot(std::string name, int sortingOrder);
eng::RectTransform* RectOf(eng::Object* o);

// Keeps a whole 1920 x 1080 layout on screen: a canvas matches the width on screens narrower than
// 16:9 and the height on wider ones. Add it to the canvas of a menu laid out edge to edge.
class FitMenuCanvas : public eng::Behaviour {
    ENG_BEHAVIOUR(FitMenuCanvas)
  public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

  private:
    void Fit();
};

// --- Pictures and cards ---

// An image that takes the pointer ("" for a plain rectangle); sliced art keeps its corners.
eng::Image* AddImage(eng::Object* o, std::string_view sprite, eng::Color colour = eng::Color::White(),
                     bool sliced = false);
// Art the pointer passes through; unsliced art keeps its own shape inside the rectangle (also a
// sprite given later).
eng::Image* Picture(eng::Object* o, std::string_view sprite, eng::Color colour = eng::Color::White(),
                    bool sliced = false);
// The shared rounded rectangle, in one colour, at any size.
eng::Image* Rounded(eng::Object* o, eng::Color colour);
// A frosted backdrop over the whole parent; its material's "_Size" sets the blur.
eng::Image* Blur(eng::Object* parent, eng::Color tint = palette::frost);
// A rounded card over its soft drop shadow: the returned rectangle holds the children "Shadow" and
// "Face"; lay the card's contents into it. Neither takes the pointer.
eng::Object* Card(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                  eng::Color face = palette::cream, eng::Vec2 anchor = kCentre);
// A panel of the menus' own framed art behind a group of controls; it takes the pointer.
eng::Object* Panel(eng::Object* parent, eng::Vec2 position, eng::Vec2 size,
                   eng::Color colour = palette::cream);

// --- Text ---

// Text on an existing rectangle; `<sprite=N>` tags pick from the interface's icon sheet.
eng::Text* AddText(eng::Object* o, std::string text, float fontSize, eng::Color colour = palette::ink,
                   eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter, bool bold = true);
eng::Text* Label(eng::Object* parent, std::string name, std::string text, float fontSize, eng::Vec2 position,
                 eng::Vec2 size, eng::Color colour = palette::ink,
                 eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter, bool bold = true);
// A label over a shadow copy of itself (the sibling "<name> Shadow"), for text on busy art.
// Whoever changes the text later changes both.
eng::Text* ShadowLabel(eng::Object* parent, std::string name, std::string text, float fontSize,
                       eng::Vec2 position, eng::Vec2 size, eng::Color colour = palette::white,
                       eng::Color shadow = palette::shadow);

// --- Buttons ---

struct ButtonLook {
    eng::Color background = palette::accent;
    eng::Color text = palette::white;  // the two swap while hovered
    float fontSize = 46;
    bool pulse = false;           // breathes gently while idle, for the screen's main action
    bool firstSelection = false;  // the gamepad's default choice on this screen
    bool noSFX = false;
    std::shared_ptr<eng::Sprite> icon;  // drawn left of the label
};
// The game's menu button: it clicks with "Pinwheel 1", shows the hand cursor, grows 8 % and swaps
// its colours while hovered, and the gamepad cursor reaches it. The caption is its child "Label".
ButtonDL* Button(eng::Object* parent, std::string_view label, eng::Vec2 position, eng::Vec2 size,
                 std::function<void()> onClick, const ButtonLook& look = {});

struct RaisedLook {
    eng::Color face = palette::accent;
    eng::Color text = palette::white;
    float fontSize = 0;         // 0 sizes the caption to the button
    bool captionShadow = true;  // off when the caption's text changes while it shows
    bool selectable = true;     // off for buttons on a screen the gamepad plays rather than steers
    bool firstSelection = false;
    eng::Vec2 anchor = kCentre;
};
// A chunky button standing on its darker lip, with a shine across its face; it clicks and shows
// the hand cursor like every game button. The caption is "Face/Caption".
ButtonDL* RaisedButton(eng::Object* parent, std::string name, std::string caption, eng::Vec2 position,
                       eng::Vec2 size, const RaisedLook& look = {});
// A square game button showing an icon (the child "Icon") on a rounded backing; the gamepad
// cursor reaches it.
ButtonDL* IconButton(eng::Object* parent, std::string name, std::string_view icon, eng::Vec2 position,
                     float side, float iconSide, eng::Color backing = palette::cream);
// A button in the menu button's art, tinted while pressed, for overlays over a game in play: the
// gamepad cursor does not reach it and it makes no sound. The caption is its child "Label" (ink on
// a light fill, white otherwise).
eng::Button* PillButton(eng::Object* parent, std::string name, std::string caption, eng::Vec2 position,
                        eng::Vec2 size, eng::Color fill, std::function<void()> onClick);
eng::Text* CaptionOf(eng::Button* button);

// --- Sliders and lists ---

// A slider from 0 to 1; `onChange` hears every new value.
SliderDL* Slider(eng::Object* parent, eng::Vec2 position, float width, float value,
                 std::function<void(float)> onChange, eng::Color fill = palette::teal);

struct ScrollList {
    VavoDesignerScrollPanel* panel = nullptr;
    eng::Object* content = nullptr;  // rows go here, top to bottom
    eng::Vec2 size;
    float rowHeight = 100, spacing = 116;
    int rows = 0;
};
// A masked list frame; call ListRow for each row (the limits follow as rows are added).
ScrollList AddScrollList(eng::Object* parent, eng::Vec2 position, eng::Vec2 size, float rowHeight = 100,
                         float spacing = 116);
ButtonDL* ListRow(ScrollList& list, std::string_view label, std::shared_ptr<eng::Sprite> icon,
                  std::function<void()> onClick,
                  const ButtonLook& look = {
                      .background = palette::white, .text = palette::ink, .fontSize = 40});
// A bar with a draggable paddle beside a list.
ScrollbarDL* Scrollbar(eng::Object* parent, ScrollList& list, eng::Vec2 position, float height);

// Makes any control reachable by the gamepad cursor, with hit circles fitted to its rectangle.
GamepadSelectable* MakeSelectable(eng::Object* control, bool firstSelection = false);

}  // namespace kit
