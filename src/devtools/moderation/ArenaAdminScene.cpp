// "Arena Admin": the moderation screen on one card: the duck count, a name search with its result
// rows (each with a delete button), the banned-word entry, and a line saying what the server did.
#include "core/ui/Kit.h"
#include "devtools/moderation/ArenaAdmin.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "profile/Transition.h"

namespace {

// Builds one text box of the form. The typed text and the placeholder are two labels over the same
// 520-wide area, which leaves 20 units free at each side of the 560-wide box. The 24-character
// limit applies to both the search and the banned word.
eng::InputField* Field(eng::Object* parent, std::string name, std::string hint, eng::Vec2 at) {
    eng::Object* field = kit::Node(parent, std::move(name), at, {560, 90});
    kit::Rounded(field, palette::white);
    auto* input = field->AddBehaviour<eng::InputField>();
    input->characterLimit = 24;
    eng::Text* typed = kit::Label(field, "Text", "", 40, {0, 0}, {520, 90}, palette::ink);
    // With rich text off, markup typed into the box shows as plain characters.
    typed->richText = false;
    typed->wrap = false;
    input->textComponent = typed;
    input->placeholder =
        kit::Label(field, "Placeholder", std::move(hint), 40, {0, 0}, {520, 90}, palette::inkSoft);
    kit::MakeSelectable(field);
    return input;
}

void BuildArenaAdmin(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    eng::Object* canvas = screen.canvas;
    canvas->AddBehaviour<kit::FitMenuCanvas>();
    // Created before the card because the button callbacks below capture this pointer; its labels
    // and fields are filled in as they are built.
    auto* admin = e.CreateObject("Arena Admin")->AddBehaviour<ArenaAdmin>();
    eng::Object* card = kit::Card(canvas, "Card", {0, 0}, {1700, 960});
    kit::Label(card, "Title", "ARENA MODERATION", 60, {0, 410}, {1000, 90});
    admin->stats = kit::Label(card, "Stats", "Users: ...", 44, {0, 330}, {900, 64}, palette::plum);

    admin->search = Field(card, "Search", "Name to search", {-520, 220});
    kit::Button(card, "Search", {-110, 220}, {220, 90}, [admin] { admin->Search(); },
                {.background = palette::calm, .fontSize = 40, .firstSelection = true});
    admin->bannedWord = Field(card, "Banned Word", "Word to ban", {330, 220});
    kit::Button(card, "Ban Word", {730, 220}, {220, 90}, [admin] { admin->AddBannedWord(); },
                {.background = palette::stop, .fontSize = 40});

    kit::ScrollList list = kit::AddScrollList(card, {0, -110}, {1500, 520}, 54, 60);
    admin->userParent = list.content;
    // Makes one result row. `list` is captured by value since it is a local that is gone when rows
    // are built later. Each Delete button keeps the index its row was made with, so rows must be
    // rebuilt when the results change order.
    admin->userPrefab = [admin, list](eng::Object* parent, float y, const std::string& text, size_t index) {
        // Centre of the first row: for a list 520 high, 260 - 14 - 27 = 219, where 27 is half the
        // row height and 14 the gap above it. Up is positive, so lower rows need a negative `y`.
        const float top = list.size.y / 2 - 14 - 27;
        eng::Object* row = kit::Node(parent, "User", {0, top + y}, {1420, 54});
        kit::Rounded(row, palette::white);
        eng::Text* label = kit::Label(row, "Text", text, 32, {-120, 0}, {1120, 54}, palette::ink,
                                      eng::TextAnchor::MiddleLeft, false);
        label->richText = false;
        kit::Button(row, "Delete", {610, 0}, {180, 46}, [admin, index] { admin->Delete(index); },
                    {.background = palette::stop, .fontSize = 30});
        if (list.panel->Started()) list.panel->Init(true);
        return row;
    };
    admin->status = kit::Label(card, "Status", "", 34, {-200, -420}, {1100, 56}, palette::inkSoft);
    kit::Button(card, "Quit", {650, -420}, {260, 84}, [] { Transition::ToScene("Title Screen"); },
                {.background = palette::slate, .fontSize = 38});
}

}  // namespace

ENG_SCENE("Arena Admin", -1, BuildArenaAdmin)
