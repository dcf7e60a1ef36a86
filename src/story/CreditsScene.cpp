// The scene "Credits": the rising list on a night-sky backdrop, then the newspaper pages.
#include <algorithm>

#include "core/input/GamepadSelectable.h"
#include "core/ui/Kit.h"
#include "core/ui/Palette.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetStore.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "story/Credits.h"

namespace credits_scene {
constexpr eng::Color kNight{0.09f, 0.11f, 0.2f, 1};
constexpr eng::Color kPaper{0.96f, 0.94f, 0.87f, 1};
constexpr eng::Color kPhoto{0.8f, 0.76f, 0.66f, 1};
// Height allowed for a line of the 46-point list. BuildCredits derives the text's height and its
// rise from it, so change it together with the font size.
constexpr float kLineHeight = 56;

// The words of one newspaper page; an empty headline is filled in later by Credits::Start.
struct PageText {
    std::string headline, body, caption;
};

// The four pages everyone reads, and the gossip columnist's scoop for those who found it.
const std::vector<PageText>& NewspaperPages() {
    // Built on the first call and kept, so the returned reference stays valid. The order matters:
    // Credits::Next picks pages by index, and LastPage lets index 4 be reached only when its quest
    // is complete.
    static const std::vector<PageText> pages = {
        {"",
         "In a final that had the whole city on its feet, the young Vavo-lete from Egg Island beat "
         "champion Zoduv and then the greatest opponent of all. \"I trained every single day,\" "
         "the new champion told us, still out of breath.",
         "The new champion lifts the grand trophy."},
        {"Egg Island throws the biggest parade in its history",
         "Mayor Mallard declared a holiday as the whole island turned out with flags, bread crusts "
         "and a marching band that only knew one song. Nobody minded.",
         "Streamers over the village square."},
        {"Coach Vozez: \"I always knew\"",
         "The coach who found our champion asleep in the Nest says it was obvious from the first "
         "race. \"Those little legs never stopped tapping,\" she laughed. New pupils are queuing at "
         "the bridges.",
         "Vozez at the Twin Bridges."},
        {"Mum and Dad: \"We could not be prouder\"",
         "The champion's parents watched the final from the front row. Mum, who once said no to "
         "the whole idea, admits she cried twice. Dad says it was three times.",
         "The family, together at last."},
        {"Scoop of the Year: the gossip was true",
         "Remember the whispers round Duckport? Thanks to one curious duck, our gossip column can "
         "finally print the whole story, every last feather of it. Turn to page 12 (there is no "
         "page 12).",
         "Our gossip columnist, delighted."},
    };
    return pages;
}

// Builds one page and returns it still active; Credits::Start hides it until its turn. A caller
// that has to change the headline later passes a pointer to receive its text, and null otherwise.
eng::Object* BuildNewspaper(eng::Object* canvas, size_t index, const PageText& text, eng::Text** headline) {
    eng::Object* page = kit::Card(canvas, "Newspaper " + std::to_string(index), {0, 30}, {1320, 860}, kPaper);
    kit::Label(page, "Masthead", "THE DUCKPORT DAILY", 76, {0, 350}, {1200, 100}, palette::ink);
    eng::Object* rule = kit::Node(page, "Rule", {0, 292}, {1200, 6});
    kit::AddImage(rule, "", palette::ink);
    kit::Label(page, "Issue", "Special edition  -  one bronze coin", 28, {0, 262}, {1200, 40},
               palette::inkSoft);
    eng::Text* head = kit::Label(page, "Headline", text.headline, 58, {0, 170}, {1200, 140}, palette::ink);
    if (headline) *headline = head;
    // The photo spans -590 to -70 across the page and the body text -20 to 600, which leaves a
    // gutter of 50 units.
    eng::Object* photo = kit::Node(page, "Photo", {-330, -120}, {520, 380});
    kit::Rounded(photo, kPhoto);
    // Every page shows this same picture; only the caption differs.
    kit::Picture(kit::Node(photo, "Duck", {0, 26}, {280, 280}), "Npc/Guide");
    kit::Label(photo, "Caption", text.caption, 22, {0, -166}, {500, 36}, palette::inkSoft);
    eng::Text* body = kit::Label(page, "Body", text.body, 34, {290, -120}, {620, 420}, palette::ink,
                                 eng::TextAnchor::UpperLeft, false);
    body->lineSpacing = 1.15f;
    return page;
}

void BuildCredits(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, kNight);
    // Start reads the list, texts, button and pages through this behaviour's fields, so all of
    // them have to be set before it runs.
    auto* credits = e.CreateObject("Credits")->AddBehaviour<Credits>();
    if (auto list = eng::GetAssets().Load<CreditsList>("Credits/Credits"))
        credits->credits = list->credits;
    else
        eng::Log::Error("Credits: expected the list at Credits/Credits; only the player is credited");

    eng::Object* scroll = kit::Node(screen.canvas, "Credit Text", {0, 0}, {1400, 10});
    auto* rt = scroll->Get<eng::RectTransform>();
    // With the pivot on the top edge, the position is that of the first line, and a longer list
    // only grows downwards.
    rt->pivot = {0.5f, 1};
    credits->creditText = kit::AddText(scroll, "", 46, palette::white, eng::TextAnchor::UpperCenter, false);
    credits->creditText->richText = true;

    // The list starts just under the screen and stops with its last line above the Next button.
    const std::string full = Credits::BuildText(credits->credits, "Name");
    // The last line has no break after it to count, hence the 1. Any name without a line break
    // gives the same count, so a placeholder serves for measuring. For example, 40 breaks make 41
    // lines and a height of 2296; the factor is then 2096 / 28.6, about 73.3. At the stop the top
    // edge stands at 2096 and the bottom edge at -200.
    const float lines = static_cast<float>(std::count(full.begin(), full.end(), '\n') + 1);
    const float height = lines * kLineHeight;
    rt->sizeDelta = {1400, height};
    credits->y = -5.4f;
    // When it stops, the last line rests 200 units under the middle of the screen.
    credits->unitsToCanvas = std::max(1.0f, (height - 200) / Credits::kTopY);
    // The same formula as in Credits::PlaceText, so the list does not jump when Start places it
    // again.
    rt->anchoredPosition = {0, credits->y * credits->unitsToCanvas};

    // All five pages are built whatever the save says; which of them are shown is decided in
    // Credits::Next.
    for (size_t i = 0; i < NewspaperPages().size(); ++i) {
        eng::Text* headline = nullptr;
        credits->newspapers.push_back(
            BuildNewspaper(screen.canvas, i, NewspaperPages()[i], i == 0 ? &headline : nullptr));
        // Only the front page names the winner, so its headline is the one Credits::Start writes.
        if (i == 0) credits->headline = headline;
    }

    kit::ButtonLook look;
    look.background = palette::go;
    look.pulse = true;
    look.firstSelection = true;
    // The click handler holds a plain pointer to the behaviour, so the Credits object must live as
    // long as this button.
    auto* next = kit::Button(
        screen.canvas, "NEXT", {520, -440}, {320, 110}, [credits] { credits->Next(); }, look);
    // Handing the button over lets Credits hide it during the rise; without this it would be there
    // from the start.
    credits->nextButton = &next->GetObject();
    // Enter, Space or the pad's A turns the page even before the focus was shown.
    if (auto* selectable = next->GetObject().Get<GamepadSelectable>())
        selectable->pressedByFirstConfirm = true;
}
}  // namespace credits_scene
using namespace credits_scene;

ENG_SCENE("Credits", -1, BuildCredits)
