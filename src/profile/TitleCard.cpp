#include "profile/TitleCard.h"

#include <cmath>

#include "core/ui/ButtonDL.h"
#include "core/ui/MenuKit.h"
#include "engine/core/Log.h"
#include "looks/AvatarGeneratorState.h"
#include "profile/TitleUi.h"

using namespace titleui;

namespace {
constexpr float kCardWidth = 420, kCardHeight = 600;

void SetLabel(eng::Object& card, std::string_view child, std::string text) {
    eng::Object* o = card.FindChild(child);
    eng::Text* label = o ? o->Get<eng::Text>() : nullptr;
    if (!label) {
        eng::Log::Error(eng::LogText("Profile card: expected a text label \"", child, "\", found none"));
        return;
    }
    label->text = std::move(text);
    // The shadow copy sits beside it under the same name and " Shadow".
    if (eng::Object* shadow = card.FindChild(std::string(child) + " Shadow"))
        if (auto* s = shadow->Get<eng::Text>()) s->text = label->text;
}

eng::Object* BuildSaveProfileCard(eng::Engine& e) {
    eng::Object* card = Box(e, nullptr, "Save Profile", 0, 0, kCardWidth, kCardHeight);
    Panel(e, card, "Shadow", 0, -16, kCardWidth + 10, kCardHeight + 6, kShadow)->raycastTarget = false;
    eng::Image* back = Panel(e, card, "Card Back", 0, 0, kCardWidth, kCardHeight, kCream);
    Picture(e, card, "Card Art", "Title/CardTop", 0, 120, kCardWidth - 24, 336);

    eng::Object* portrait = Box(e, card, "Portrait", 0, 112, 300, 300);
    portrait->AddBehaviour<eng::RawImage>()->raycastTarget = false;
    AvatarGeneratorState::AddPortrait(*portrait);

    Picture(e, card, "Ribbon", "Title/Ribbon", 0, -88, 360, 78);
    ShadowLabel(e, card, "Completion", 0, -84, 320, 60, "0% COMPLETE", 30, eng::Color::White());
    Label(e, card, "Player name", 0, -170, kCardWidth - 40, 70, "Player", 54);
    Label(e, card, "Level", 0, -232, kCardWidth - 40, 50, "level 0", 34, {0.52f, 0.43f, 0.38f, 1});

    auto* button = card->AddBehaviour<ButtonDL>();
    button->targetGraphic = back;
    button->colors.highlightedColor = {1.0f, 0.93f, 0.8f, 1};

    eng::Object* close = Box(e, card, "Close Button", kCardWidth / 2 - 18, kCardHeight / 2 - 18, 96, 96);
    auto* closeImage = close->AddBehaviour<eng::Image>();
    closeImage->sprite = eng::Sprites::Load("Title/Close");
    closeImage->preserveAspect = true;
    close->AddBehaviour<ButtonDL>();
    close->SetActive(false);
    return card;
}
}  // namespace

ENG_TEMPLATE("Save Profile", BuildSaveProfileCard)

void FillProfileCard(eng::Object& card, const SaveData::SaveProfile& profile) {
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
    eng::Object* card = Box(e, parent, "New Vavo", 0, 0, kCardWidth, kCardHeight);
    eng::Image* back = Picture(e, card, "Card Back", "Title/NewCard", 0, 0, kCardWidth, kCardHeight);
    back->preserveAspect = false;
    back->raycastTarget = true;
    Picture(e, card, "Egg", "Title/Egg", 0, 70, 280, 300);
    ShadowLabel(e, card, "Caption", 0, -170, kCardWidth - 40, 80, "New Duck", 56, eng::Color::White());
    auto* button = card->AddBehaviour<ButtonDL>();
    button->targetGraphic = back;
    menu::MakeSelectable(*card);
    return card;
}
