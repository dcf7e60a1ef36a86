// A training building's sign: it shows the skill the building teaches on the route taken, or, on
// the first trainer's barn, the skill chosen there.
#include "overworld/TrainingSwap.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/Door.h"
#include "profile/SaveData.h"

bool TrainingSwap::BridgeNotBroken() {
    return !SaveData::currentSaveProfile.bridgeBroken;
}

// With no info, or no sprite renderer on the object, the sign keeps its present art.
void TrainingSwap::ShowSign(const eng::AssetPtr<TrainingImageInfo>& info) {
    if (!info) return;
    if (auto* r = GetObject().Get<eng::SpriteRenderer>()) r->sprite = eng::Sprites::Load(info->sign.Name());
}

void TrainingSwap::SetIcons() {
    ShowSign(SaveData::currentSaveProfile.wentLeft ? main : secondary);
}

// The door is searched for under the sign's parent, so both must share that parent.
void TrainingSwap::EnterDoor() {
    eng::Object* parent = GetObject().Parent();
    Door* door = parent ? parent->GetInChildren<Door>(true) : nullptr;
    if (door)
        door->EnterDoor();
    else
        eng::Log::Warning("TrainingSwap '" + GetObject().name + "': no door beside the sign");
}

void TrainingSwap::Start() {
    const SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    if (!playerChoosesTraining) {
        SetIcons();
        return;
    }
    // Until the choice is made the sign stays as it is, and Update picks the choice up later.
    if (!profile.trainingsChosen) return;
    const auto& chosen = profile.flyFirst ? secondary : main;
    if (chosen)
        ShowSign(chosen);
    else
        eng::Log::Info("Don't change sign");
}

// Two modes, each changing the sign once. A sign with a player's choice polls until the choice is
// saved and its info exists, then done2 stops it. A route sign waits for the broken bridge,
// applies the route taken and disables itself.
void TrainingSwap::Update() {
    const SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    if (playerChoosesTraining) {
        if (done2 || !profile.trainingsChosen) return;
        // Flying first selects the secondary info, otherwise main.
        const auto& chosen = profile.flyFirst ? secondary : main;
        if (chosen) {
            ShowSign(chosen);
            done2 = true;
        }
        return;
    }
    if (done || BridgeNotBroken()) return;
    SetIcons();
    done = true;
    SetEnabled(false);
}

ENG_REGISTER(TrainingSwap, void, [](eng::TypeBuilder<TrainingSwap>& t) {
    t.Field("playerChoosesTraining", &TrainingSwap::playerChoosesTraining);
})
