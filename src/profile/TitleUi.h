#pragma once
// Small builders for the title screen's interface: boxes placed by their centre on the 1920 by 1080
// canvas, images, labels with a soft drop shadow and chunky buttons.
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"

namespace titleui {

// Warm ink for text on light panels, and the palette of the title screen's buttons.
constexpr eng::Color kInk{0.23f, 0.16f, 0.14f, 1};
constexpr eng::Color kCream{1.0f, 0.98f, 0.93f, 1};
constexpr eng::Color kOrange{1.0f, 0.6f, 0.17f, 1};
constexpr eng::Color kGreen{0.36f, 0.76f, 0.35f, 1};
constexpr eng::Color kRed{0.92f, 0.3f, 0.27f, 1};
constexpr eng::Color kShadow{0.1f, 0.12f, 0.2f, 0.35f};

// A rectangle centred at (x, y) from its parent's centre, y up.
eng::Object* Box(eng::Engine& e, eng::Object* parent, std::string name, float x, float y, float w, float h);
eng::Image* Picture(eng::Engine& e, eng::Object* parent, std::string name, std::string_view sprite, float x,
                    float y, float w, float h);
// A rounded panel of one colour, sliced so it keeps its corners at any size.
eng::Image* Panel(eng::Engine& e, eng::Object* parent, std::string name, float x, float y, float w, float h,
                  eng::Color colour);
eng::Text* Label(eng::Engine& e, eng::Object* parent, std::string name, float x, float y, float w, float h,
                 std::string text, float size, eng::Color colour = kInk,
                 eng::TextAnchor align = eng::TextAnchor::MiddleCenter);
// A label over a darker copy of itself a few units down, for text on busy art.
eng::Text* ShadowLabel(eng::Engine& e, eng::Object* parent, std::string name, float x, float y, float w,
                       float h, std::string text, float size, eng::Color colour);
// A raised button: a rounded face over its darker lip, with a caption; the gamepad can reach it.
eng::Button* ChunkyButton(eng::Engine& e, eng::Object* parent, std::string name, float x, float y, float w,
                          float h, std::string caption, float size, eng::Color face);

}  // namespace titleui
