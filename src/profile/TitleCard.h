#pragma once
// The profile card of the title screen (template "Save Profile"), the new-duck card, and the
// portrait shown on a card.
#include "engine/core/Engine.h"
#include "profile/SaveData.h"

// The card's labels: "Completion", "Player name" and "Level".
void FillProfileCard(eng::Object& card, const SaveData::SaveProfile& profile);
// Draws the duck's live portrait on the card, replacing the one before.
void ShowPortrait(eng::Object& card, const VavoAppearance& appearance);
eng::Object* BuildNewVavoCard(eng::Engine& engine, eng::Object* parent);
