/*
 * Runs the credits in two stages, with currentNewspaper as the state that Update and Next share.
 * At 0 the list is still on show and Update raises it; above 0 it is one more than the index of
 * the page on show. Start must come first, as it fills the texts and hides the button and the
 * pages. Once the last page has been read, Next leaves for the overworld.
 */
#include "story/Credits.h"

#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "overworld/OverworldState.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

ENG_ASSET_KIND(CreditsList, eng::Asset, "Credits")

namespace credits_text {
std::string NameOrDefault(std::string_view name) {
    return name.empty() ? std::string(Credits::kNoName) : std::string(name);
}
}  // namespace credits_text
using namespace credits_text;

std::string Credits::Headline(std::string_view name) {
    return NameOrDefault(name) + " wins the grand tournament";
}

// An entry with two names adds five line breaks, and "Made By" three more. BuildCredits counts
// these breaks to size the text, so spacing changed here also changes the scroll.
std::string Credits::BuildText(const std::vector<Credit>& list, std::string_view name) {
    std::string text = "<color=#0066cc>Player</color>\n<b>" +
                       ExtensionMethods::Capitalise(NameOrDefault(name)) + "</b>\n\n\n";
    for (const Credit& credit : list) {
        const bool madeBy = credit.title == "Made By";
        if (madeBy) text += "\n\n";
        text += "<color=#0066cc>" + credit.title + "</color>\n";
        for (const std::string& n : credit.names) text += "<b>" + n + "</b>\n";
        text += "\n\n";
        if (madeBy) text += "\n";
    }
    return text;
}

int Credits::LastPage() {
    return SaveData::QuestComplete(kQuestWithOwnPage) ? 4 : 3;
}

void Credits::Start() {
    const std::string& name = SaveData::currentSaveProfile.name;
    if (name.empty()) eng::Log::Warning("Credits: the duck has no name; the paper prints a stand-in");
    if (headline) headline->text = Headline(name);
    if (nextButton) nextButton->SetActive(false);
    if (creditText) creditText->text = BuildText(credits, name);
    for (eng::Object* page : newspapers)
        if (page) page->SetActive(false);
    PlaceText();
}

void Credits::Update() {
    if (currentNewspaper > 0) return;
    y += kRiseSpeed * eng::Time::deltaTime();
    // From -5.4 to 28.6 at 2 units a second, the rise takes 17 seconds; only then does the button
    // appear.
    if (y > kTopY) {
        y = kTopY;
        if (nextButton && !nextButton->ActiveSelf()) nextButton->SetActive(true);
    }
    PlaceText();
}

void Credits::PlaceText() {
    if (!creditText) return;
    if (auto* rt = creditText->GetObject().Get<eng::RectTransform>())
        rt->anchoredPosition = {rt->anchoredPosition.x, y * unitsToCanvas};
}

void Credits::Next() {
    const int last = LastPage();
    // With LastPage at 3, four presses show pages 0 to 3 and the fifth goes on to the scene
    // change.
    if (currentNewspaper <= last) {
        if (creditText) creditText->GetObject().SetActive(false);
        for (size_t i = 0; i < newspapers.size(); ++i)
            if (newspapers[i]) newspapers[i]->SetActive(static_cast<int>(i) == currentNewspaper);
        ++currentNewspaper;
        return;
    }
    // A further press during the transition must not start another one.
    if (Transition::isTransitioning) return;
    OverworldState::justSawCredits = true;
    SaveData::currentSaveProfile.overworldPosition = {1, 136, 0};
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

ENG_REGISTER(Credits, void, [](eng::TypeBuilder<Credits>& t) {
    t.Field("currentNewspaper", &Credits::currentNewspaper).Method("Next", &Credits::Next);
})
