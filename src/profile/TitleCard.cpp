/*
 * Builds the two kinds of card in the title screen's row and fills in those of saved ducks.
 * BuildSaveProfileCard is registered as a template and makes a card with placeholder text and no
 * click listeners; once it is instantiated, the title screen calls FillProfileCard and
 * ShowPortrait on it. The labels are found by child name, so the names given in the builder must
 * match those used when filling. BuildNewVavoCard is called directly, and its caller adds the
 * listener.
 */
#include "profile/TitleCard.h"

#include <cmath>

#include "core/ui/ButtonDL.h"
#include "core/ui/Kit.h"
#include "engine/core/Log.h"
#include "looks/AvatarGeneratorState.h"

namespace {
constexpr float kCardWidth = 420, kCardHeight = 600;

// A missing label is logged and skipped, so the card's other labels are still filled; a missing
// shadow passes silently.
void SetLabel(eng::Object& card, std::string_view child, std::string text) {
    eng::Object* o = card.FindChild(child);
    eng::Text* label = o ? o->Get<eng::Text>() : nullptr;
    if (!label) {
        eng::Log::Error(eng::LogText("Profile card: expected a text label \"", child, "\", found none"));
        return;
    }
    // The string is moved away here, which is why the shadow below copies label->text and not
    // text.
    label->text = std::move(text);
    // The shadow copy sits beside it under the same name and " Shadow".
    if (eng::Object* shadow = card.FindChild(std::string(child) + " Shadow"))
        if (auto* s = shadow->Get<eng::Text>()) s->text = label->text;
}

eng::Object* BuildSaveProfileCard(eng::Engine& e) {
    eng::Object* card = kit::Card(nullptr, "Save Profile", {0, 0}, {kCardWidth, kCardHeight});
    eng::Image* back = card->FindChild("Face")->Get<eng::Image>();
    back->raycastTarget = true;  // the whole card is the button
    kit::Picture(kit::Node(card, "Card Art", {0, 120}, {kCardWidth - 24, 336}), "Title/CardTop");

    eng::Object* portrait = kit::Node(card, "Portrait", {0, 112}, {300, 300});
    // The portrait lies over the button's face, so it is kept out of pointer hits and leaves them
    // to the card.
    portrait->AddBehaviour<eng::RawImage>()->raycastTarget = false;
    AvatarGeneratorState::AddPortrait(*portrait);

    kit::Picture(kit::Node(card, "Ribbon", {0, -88}, {360, 78}), "Title/Ribbon");
    kit::ShadowLabel(card, "Completion", "0% COMPLETE", 30, {0, -84}, {320, 60});
    kit::Label(card, "Player name", "Player", 54, {0, -170}, {kCardWidth - 40, 70});
    kit::Label(card, "Level", "level 0", 34, {0, -232}, {kCardWidth - 40, 50}, palette::inkSoft);

    auto* button = card->AddBehaviour<ButtonDL>();
    button->targetGraphic = back;
    button->colors.highlightedColor = palette::highlight;

    eng::Object* close =
        kit::Node(card, "Close Button", {kCardWidth / 2 - 18, kCardHeight / 2 - 18}, {96, 96});
    kit::AddImage(close, "Title/Close")->preserveAspect = true;
    close->AddBehaviour<ButtonDL>();
    // Hidden until the bin is switched on: TitleScreen::Update sets this state from
    // showDeleteButtons.
    close->SetActive(false);
    return card;
}
}  // namespace

ENG_TEMPLATE("Save Profile", BuildSaveProfileCard)

void FillProfileCard(eng::Object& card, const SaveData::SaveProfile& profile) {
    // Completion is a fraction, rounded to the nearest whole percent: 0.456 becomes 45.6 and shows
    // as 46.
    const long percent = std::lround(profile.GetCompletion() * 100.0f);
    SetLabel(card, "Completion", std::to_string(percent) + "% COMPLETE");
    SetLabel(card, "Player name", profile.name);
    SetLabel(card, "Level", "level " + std::to_string(profile.stats.GetTotalLevel()));
}

void ShowPortrait(eng::Object& card, const VavoAppearance& appearance) {
    if (!AvatarGeneratorState::ShowPortrait(card, appearance))
        eng::Log::Error(
            "Profile card: expected a portrait renderer on the card, found none; no portrait shown");
}

eng::Object* BuildNewVavoCard(eng::Engine& e, eng::Object* parent) {
    eng::Object* card = kit::Node(parent, "New Vavo", {0, 0}, {kCardWidth, kCardHeight});
    eng::Image* back =
        kit::AddImage(kit::Node(card, "Card Back", {0, 0}, {kCardWidth, kCardHeight}), "Title/NewCard");
    kit::Picture(kit::Node(card, "Egg", {0, 70}, {280, 300}), "Title/Egg");
    kit::ShadowLabel(card, "Caption", "New Duck", 56, {0, -170}, {kCardWidth - 40, 80});
    auto* button = card->AddBehaviour<ButtonDL>();
    button->targetGraphic = back;
    kit::MakeSelectable(card);
    return card;
}
