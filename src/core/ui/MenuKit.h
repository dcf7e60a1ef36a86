#pragma once
// Builders for the game's menus, so every screen gets the same finished look: cards, labels, the
// game's buttons (click sound, hand cursor, hover grow and colour swap, reachable by the gamepad),
// sliders and scroll lists with a bar. Positions and sizes are canvas units; a position is the
// centre of the new control measured from the centre of its parent.
//
//   eng::Object* card = menu::Panel(*canvas, {0, 0}, {700, 800});
//   menu::Button(*card, "Play", {0, 120}, {420, 110}, [] { Transition::ToScene("Overworld"); },
//                {.firstSelection = true});
//   menu::ScrollList list = menu::AddScrollList(*card, {0, -200}, {600, 360});
//   for (auto& name : names) menu::ListRow(list, name, nullptr, [name] { Pick(name); });
#include <functional>
#include <memory>
#include <string_view>

#include "core/input/GamepadSelectable.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/HoverEffects.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "engine/ui/UI.h"

namespace menu {

// The shared palette (warm cream cards, duck-bill orange buttons, dark ink text).
namespace colours {
inline constexpr eng::Color cream{1.0f, 0.96f, 0.86f, 1};
inline constexpr eng::Color ink{0.23f, 0.16f, 0.14f, 1};
inline constexpr eng::Color orange{1.0f, 0.65f, 0.17f, 1};
inline constexpr eng::Color teal{0.22f, 0.70f, 0.72f, 1};
inline constexpr eng::Color berry{0.93f, 0.36f, 0.48f, 1};
inline constexpr eng::Color white{1, 1, 1, 1};
inline constexpr eng::Color shade{0.86f, 0.80f, 0.68f, 1};
}  // namespace colours

struct ButtonLook {
    eng::Color background = colours::orange;
    eng::Color text = colours::white;  // the two swap while hovered
    float fontSize = 46;
    bool pulse = false;           // breathes gently while idle, for the screen's main action
    bool firstSelection = false;  // the gamepad's default choice on this screen
    bool noSFX = false;
    std::shared_ptr<eng::Sprite> icon;  // drawn left of the label
};

// Keeps a whole 1920 x 1080 layout on screen: a canvas matches the width on screens narrower than
// 16:9 and the height on wider ones. Add it to the screen canvas of a menu laid out edge to edge.
class FitMenuCanvas : public eng::Behaviour {
    ENG_BEHAVIOUR(FitMenuCanvas)
  public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

  private:
    void Fit();
};

// A card behind a group of controls.
eng::Object* Panel(eng::Object& parent, eng::Vec2 position, eng::Vec2 size,
                   eng::Color colour = colours::cream);
eng::Text* Label(eng::Object& parent, std::string_view text, eng::Vec2 position, eng::Vec2 size,
                 float fontSize, eng::Color colour = colours::ink,
                 eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);
ButtonDL* Button(eng::Object& parent, std::string_view label, eng::Vec2 position, eng::Vec2 size,
                 std::function<void()> onClick, const ButtonLook& look = {});
// A slider from 0 to 1; `onChange` hears every new value.
SliderDL* Slider(eng::Object& parent, eng::Vec2 position, float width, float value,
                 std::function<void(float)> onChange, eng::Color fill = colours::teal);

struct ScrollList {
    VavoDesignerScrollPanel* panel = nullptr;
    eng::Object* content = nullptr;  // rows go here, top to bottom
    eng::Vec2 size;
    float rowHeight = 100, spacing = 116;
    int rows = 0;
};
// A masked list frame; call ListRow for each row (the limits follow as rows are added).
ScrollList AddScrollList(eng::Object& parent, eng::Vec2 position, eng::Vec2 size, float rowHeight = 100,
                         float spacing = 116);
ButtonDL* ListRow(ScrollList& list, std::string_view label, std::shared_ptr<eng::Sprite> icon,
                  std::function<void()> onClick,
                  const ButtonLook& look = {
                      .background = colours::white, .text = colours::ink, .fontSize = 40});
// A bar with a draggable paddle beside a list.
ScrollbarDL* Scrollbar(eng::Object& parent, ScrollList& list, eng::Vec2 position, float height);

// Makes any control reachable by the gamepad cursor, with hit circles fitted to its rectangle.
GamepadSelectable* MakeSelectable(eng::Object& control, bool firstSelection = false);

}  // namespace menu
