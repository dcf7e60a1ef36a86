#pragma once
// The colours of the game's interface, each chosen once: warm ink on cream cards, the duck's bill
// orange for the main action, and one colour per kind of button. New screens take their colours
// from here; docs/art-style.md lists where each one is used.
#include "engine/math/Color.h"

namespace palette {

// Cards and text.
inline constexpr eng::Color cream{1.0f, 0.97f, 0.9f, 1};      // card and panel faces
inline constexpr eng::Color creamDeep{0.95f, 0.9f, 0.8f, 1};  // a band or well set into a cream card
inline constexpr eng::Color ink{0.227f, 0.165f, 0.141f, 1};   // #3a2a24, the warm ink of the art
inline constexpr eng::Color inkSoft{0.53f, 0.45f, 0.41f, 1};  // secondary lines and hints on cream
inline constexpr eng::Color white{1, 1, 1, 1};                // captions on coloured buttons
inline constexpr eng::Color night{0.27f, 0.2f, 0.19f, 1};     // dark cards under light or tinted text
inline constexpr eng::Color shade{0.86f, 0.8f, 0.68f, 1};     // empty tracks, list frames, icon wells
inline constexpr eng::Color highlight{1.0f, 0.93f, 0.8f, 1};  // a card's tint while hovered

// Buttons and accents.
inline constexpr eng::Color accent{1.0f, 0.65f, 0.17f, 1};    // #ffa62b, the bill orange: main actions, tabs
inline constexpr eng::Color go{0.36f, 0.76f, 0.35f, 1};       // start, continue, yes
inline constexpr eng::Color stop{0.92f, 0.3f, 0.27f, 1};      // back, quit, no
inline constexpr eng::Color calm{0.45f, 0.68f, 0.95f, 1};     // neutral actions (pause, contact)
inline constexpr eng::Color teal{0.22f, 0.7f, 0.72f, 1};      // toggles, slider fills, retry
inline constexpr eng::Color berry{0.93f, 0.36f, 0.48f, 1};    // a second "back" beside red, pro modes
inline constexpr eng::Color plum{0.36f, 0.25f, 0.62f, 1};     // title bands of the training cards
inline constexpr eng::Color slate{0.55f, 0.6f, 0.7f, 1};      // quiet actions (skip, leave)
inline constexpr eng::Color gold{0.976f, 0.839f, 0.286f, 1};  // #f9d649, level ups, names, prizes

// Meters.
inline constexpr eng::Color good{0.36f, 0.85f, 0.35f, 1};  // health, energy
inline constexpr eng::Color bad{0.92f, 0.25f, 0.2f, 1};    // low health, errors

// Light and shadow.
inline constexpr eng::Color shadow{0.1f, 0.06f, 0.05f, 0.3f};  // drop shadows under cards and text
inline constexpr eng::Color dim{0.1f, 0.06f, 0.05f, 0.45f};    // darkens the screen behind a dialog
inline constexpr eng::Color frost{0.85f, 0.88f, 0.95f, 1};     // the tint of a frosted backdrop
inline constexpr eng::Color sky{0.55f, 0.8f, 0.95f, 1};        // the clear colour behind menu screens

// The same colour with each channel scaled, for lips, lines and dark text of a colour.
constexpr eng::Color Darker(eng::Color c, float by = 0.7f) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

}  // namespace palette
