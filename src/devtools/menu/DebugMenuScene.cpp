// "DebugMenu": the scene buttons in columns of thirteen, the developer actions down the right, the
// coins and skill-level page, and the question asked before stored data is deleted.
#include "core/input/GamepadSelectable.h"
#include "core/input/GamepadSelectionController.h"
#include "core/ui/Kit.h"
#include "devtools/menu/DebugMenu.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace debug_menu_scene {
namespace {

// The page's layout units are twice the scene-button grid's, so the names stay readable.
constexpr float kGridScale = 2;

// Builds a label and an input box as one row around `at`. For at.x = -330 the label sits at x -580
// and the box at -290. The returned field is what DebugMenu reads and fills.
eng::InputField* NumberField(eng::Object* parent, std::string name, eng::Vec2 at) {
    kit::Label(parent, name + " Label", name, 40, {at.x - 250, at.y}, {260, 80}, palette::ink,
               eng::TextAnchor::MiddleRight, false);
    eng::Object* box = kit::Node(parent, name, {at.x + 40, at.y}, {260, 80});
    kit::Rounded(box, palette::white);
    auto* input = box->AddBehaviour<eng::InputField>();
    // Nine characters hold at most 999999999, which fits a 32-bit int, so a typed number cannot
    // overflow when Menu parses it.
    input->characterLimit = 9;
    eng::Text* typed = kit::Label(box, "Text", "", 40, {0, 0}, {230, 80}, palette::ink);
    // Typed text is shown as it stands, without markup being interpreted.
    typed->richText = false;
    typed->wrap = false;
    input->textComponent = typed;
    kit::MakeSelectable(box);
    return input;
}

void BuildDebugMenu(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    eng::Object* canvas = screen.canvas;
    canvas->AddBehaviour<kit::FitMenuCanvas>();
    // The behaviour sits on an object of its own, outside the panels it switches, so hiding a
    // panel does not stop its Update. All panels are built here, and its Start then leaves only
    // the main one showing.
    auto* page = e.CreateObject("Debug Menu")->AddBehaviour<DebugMenu>();

    eng::Object* menu = kit::Node(canvas, "Menu", {0, 0}, {1920, 1080});
    page->menu = menu;
    kit::Label(menu, "Title", "DEVELOPER MENU", 60, {0, 480}, {1200, 90});
    const std::vector<std::string> names = DebugMenu::SceneNames();
    for (size_t n = 0; n < names.size(); ++n) {
        // Button 14 is at (-100, 170) on the grid, so (-200, 340) here, and is drawn at x -290
        // after the shift of 90.
        const eng::Vec2 at = DebugMenu::ButtonPosition(static_cast<int>(n)) * kGridScale;
        const std::string name = names[n];
        // A white face tinted by the button's state colours, so hover and press show the scene's own shade.
        ButtonDL* button = kit::Button(
            menu, name, {at.x - 90, at.y}, {380, 52}, [page, name] { page->LoadScene(name); },
            {.background = palette::white, .text = palette::ink, .fontSize = 28, .firstSelection = n == 0});
        button->colors = DebugMenu::SceneButtonColours(DebugMenu::GetButtonColour(name));
    }
    // Holding a std::function lets plain member functions and lambdas share one table; ShowXPRate
    // needs a lambda to supply its argument.
    struct Action {
        const char* label;
        std::function<void(DebugMenu*)> run;
        eng::Color colour;
    };
    const Action actions[] = {
        {"COINS & LEVELS", &DebugMenu::ShowStats, palette::accent},
        {"ARENA PROFILE", &DebugMenu::Arena, palette::calm},
        {"SKIP TUTORIAL", &DebugMenu::SkipTutorial, palette::calm},
        {"EXPORT SAVE", &DebugMenu::ExportSave, palette::teal},
        {"IMPORT SAVE", [](DebugMenu* m) { m->ImportSave(); }, palette::teal},
        {"MUTE", &DebugMenu::Mute, palette::slate},
        {"XP RATE", [](DebugMenu* m) { m->ShowXPRate(false); }, palette::plum},
        {"XP SCORES", [](DebugMenu* m) { m->ShowXPRate(true); }, palette::plum},
        {"DIAGNOSTICS", [](DebugMenu* m) { m->LoadScene("DebugDiagnostics"); }, palette::slate},
        {"CLEAR ALL DATA", &DebugMenu::ClearSave, palette::stop},
    };
    // Steps of 86 leave 14 units between buttons 72 high; the ten actions run from y 400 down to
    // 400 - 9 * 86 = -374.
    float y = 400;
    for (const Action& action : actions) {
        // The callback copies `run` because the table is local and gone by the time a button is
        // clicked.
        kit::Button(menu, action.label, {700, y}, {420, 72}, [page, run = action.run] { run(page); },
                    {.background = action.colour, .fontSize = 32});
        y -= 86;
    }
    kit::Label(menu, "Hint", "Type the access code or lift four fingers in any scene to come back here.", 30,
               {-300, -420}, {1100, 50}, palette::inkSoft);
    // A child of the canvas rather than of the menu, so messages such as a refused coin count
    // still show while the stats page is open.
    page->status = kit::Label(canvas, "Status", "", 34, {0, -480}, {1600, 60}, palette::plum);

    // The coins and levels page.
    eng::Object* statsMenu = kit::Card(canvas, "Stats Menu", {0, 20}, {1500, 820});
    page->statsMenu = statsMenu;
    kit::Label(statsMenu, "Title", "COINS & LEVELS", 56, {0, 330}, {1000, 80});
    page->coins = NumberField(statsMenu, "Coins", {-330, 220});
    // The order must follow skills 1 to 8: DebugMenu finds a skill by its field's position, so
    // swapping two names here would edit the wrong skill.
    const char* skills[] = {"Speed",   "Strength", "Health", "Endurance",
                            "Special", "Jumping",  "Flying", "Swimming"};
    // Two columns of four. For k = 5 the field is in the right column at x 370, and y is 110 - 105
    // * 1 = 5.
    for (int k = 0; k < 8; ++k)
        page->stats.push_back(
            NumberField(statsMenu, skills[k], {k < 4 ? -330.0f : 370.0f, 110.0f - 105.0f * (k % 4)}));
    kit::Button(statsMenu, "APPLY", {0, -305}, {360, 96}, [page] { page->Menu(); },
                {.background = palette::go, .fontSize = 40, .pulse = true});

    // Asked before every stored duck and setting is deleted; keeping them is the default.
    eng::Object* confirm = kit::Fill(canvas, "Confirm Clear");
    // ClearSave does nothing without this reference, so the delete action depends on it being set.
    page->confirmClear = confirm;
    kit::AddImage(confirm, "", palette::dim);
    eng::Object* card = kit::Card(confirm, "Card", {0, 0}, {1100, 520});
    kit::Label(card, "Question Title", "Clear all data?", 60, {0, 170}, {900, 90});
    // Left empty because ClearSave writes the current counts into it before showing the card.
    page->confirmText = kit::Label(card, "Question", "", 38, {0, 30}, {980, 180}, palette::ink);
    kit::Button(card, "DELETE", {-230, -170}, {360, 100}, [page] { page->ConfirmClearSave(); },
                {.background = palette::stop, .fontSize = 40});
    kit::Button(card, "KEEP", {230, -170}, {360, 100}, [page] { page->CancelClearSave(); },
                {.background = palette::go, .fontSize = 40, .firstSelection = true});
}

}  // namespace
}  // namespace debug_menu_scene

// The name holds "Debug", so SceneNames leaves this scene out and the page offers no button to
// itself.
ENG_SCENE(DebugMenu::kScene, -1, debug_menu_scene::BuildDebugMenu)
