// "DebugDiagnostics": the controller's named axes and buttons as the pad moves them, and the frame
// counter in the top-right corner.
#include "core/ui/Kit.h"
#include "devtools/diagnostics/Diagnostics.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/Text.h"
#include "profile/Transition.h"

namespace diagnostics_scene {
namespace {

// Builds one row and returns only its value label, the part that changes later. The name spans x
// from -190 to 10 and the value from 10 to 190, so the two meet without overlapping.
eng::Text* Reading(eng::Object* parent, const std::string& name, eng::Vec2 at) {
    eng::Object* row = kit::Node(parent, name, at, {400, 44});
    kit::Rounded(row, palette::white);
    kit::Label(row, "Name", name, 28, {-90, 0}, {200, 44}, palette::inkSoft, eng::TextAnchor::MiddleLeft,
               false);
    return kit::Label(row, "Value", "", 28, {100, 0}, {180, 44}, palette::plum, eng::TextAnchor::MiddleLeft,
                      false);
}

void BuildDiagnostics(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    eng::Object* canvas = screen.canvas;
    canvas->AddBehaviour<kit::FitMenuCanvas>();
    eng::Object* card = kit::Card(canvas, "Card", {0, -70}, {1760, 900});
    kit::Label(card, "Title", "CONTROLLER DIAGNOSTICS", 56, {0, 390}, {1200, 80});
    auto* mappings = card->AddBehaviour<DetectUnknownControllerMappings>();
    // Fills four columns of seven, top to bottom. "Axis 9" has k = 8, so it lands in column 1, row
    // 1, at (-210, 246). The loop bound is the array size, so each axis gets a label.
    for (int k = 0; k < DetectUnknownControllerMappings::kAxes; ++k)
        mappings->axisValues[k] = Reading(card, "Axis " + std::to_string(k + 1),
                                          {-630.0f + 420.0f * (k / 7), 300.0f - 54.0f * (k % 7)});
    kit::Label(card, "Buttons Title", "Joystick buttons", 36, {0, -80}, {800, 50}, palette::ink);
    // Four columns of five this time: button 19 goes to column 3, row 4, at (630, -325).
    for (int b = 0; b < DetectUnknownControllerMappings::kButtons; ++b)
        mappings->buttonValues[b] = Reading(card, "Button " + std::to_string(b),
                                            {-630.0f + 420.0f * (b / 5), -125.0f - 50.0f * (b % 5)});
    // The page's one button, hence also its first selection.
    kit::Button(card, "BACK", {0, -400}, {300, 84}, [] { Transition::ToScene("DebugMenu"); },
                {.background = palette::slate, .fontSize = 38, .firstSelection = true});

    // The frame counter: a titled box at the top-right, clear of the edge by the safe zone.
    eng::Object* box = kit::Anchored(canvas, "Frame Counter", {1, 1}, {0, -20}, {200, 90});
    kit::Rounded(box, palette::dim);
    auto* counter = box->AddBehaviour<FrameCounter>();
    // The counter resizes and shifts its box through this reference in Start, so the 200 width and
    // zero x offset given above are only provisional.
    counter->box = box;
    kit::Label(box, "Title", "frame", 22, {0, 26}, {96, 30}, palette::white);
    // The "0" stands until the counter's first Update writes 1 over it.
    counter->label = kit::Label(box, "Count", "0", 24, {0, -14}, {90, 44}, palette::white,
                                eng::TextAnchor::LowerLeft, false);
}

}  // namespace
}  // namespace diagnostics_scene

ENG_SCENE("DebugDiagnostics", -1, diagnostics_scene::BuildDiagnostics)
