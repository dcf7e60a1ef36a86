// The salon's side of the designer: the fee, the refusal, the two ways out and the restored look,
// and the handlers the overworld's scripted scenes call on the designer.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "looks/EyeColourSlider.h"
#include "looks/VavoCreate.h"
#include "overworld/DoorState.h"
#include "overworld/OverworldVavoState.h"
#include "profile/Coins.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/BigDialogueState.h"

namespace {
SaveData::SaveProfile& Profile() {
    return SaveData::currentSaveProfile;
}
}  // namespace

eng::Routine VavoCreate::ReturnToOverworld(float wait) {
    eng::WaitSeconds delay{wait};
    co_await delay;
    eng::Log::Info("return to overwold");
    Profile().appearance.hatID = ogHatID;
    Profile().appearance.costumeID = ogCostuemeID;
    Profile().overworldPosition = DoorState::sceneChangeSaveFixPos;
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

void VavoCreate::RestoreLook() {
    VavoAppearance& look = Profile().appearance;
    look.bodyColourID = ogBodyColourID;
    look.eyeHue = ogEyeColour;
    look.hairID = ogHairID;
    look.eyeID = ogEyeID;
    look.hatID = ogHatID;
    look.costumeID = ogCostuemeID;
    Profile().name = ogName;
    // The slider writes its hue into the profile every frame, so it must hold the old one too.
    if (eyeColourSlider) eyeColourSlider->value = ogEyeColour;
    eng::Log::Info(eng::LogText("Original costume ID: ", ogCostuemeID));
}

eng::Routine VavoCreate::ResetLook(float wait) {
    eng::WaitSeconds delay{wait};
    co_await delay;
    RestoreLook();
}

eng::Routine VavoCreate::RefusePayment() {
    eng::WaitSeconds delay{2};
    co_await delay;
    RestoreLook();
    StartRoutine(ReturnToOverworld(0));
}

eng::Routine VavoCreate::LeaveAfter(float wait) {
    eng::WaitSeconds delay{wait};
    co_await delay;
    RestoreLook();
    StartRoutine(ReturnToOverworld(0));
}

void VavoCreate::PayFee() {
    if (triedToPay) return;
    triedToPay = true;
    // A makeover always ends with a name, so the fee is never taken from a duck left stuck here.
    if (vavoName && vavoName->GetText().empty()) RandomiseName();
    if (Profile().coins < kFee) {
        if (hairDresserSpeech) hairDresserSpeech->text = kNotEnoughCoins;
        if (eng::Object* b = payButton.Get()) b->SetActive(false);
        StartRoutine(RefusePayment());
        return;
    }
    if (close) close->SetInteractable(false);
    Profile().coins -= kFee;
    if (yourCoins) yourCoins->text = Coins::GetCoinString(Profile().coins, true);
    CreationDone();
}

void VavoCreate::CloseAndQuit() {
    if (triedToPay) return;
    triedToPay = true;
    if (pay) pay->SetInteractable(false);
    StartRoutine(LeaveAfter(1));
}

void VavoCreate::CloseAndQuitNoDelay() {
    if (triedToPay) return;
    if (pay) pay->SetInteractable(false);
    triedToPay = true;
    RestoreLook();
    Profile().overworldPosition = DoorState::sceneChangeSaveFixPos;
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

void VavoCreate::RunAlong() {
    if (vavoGraphics) vavoGraphics->currentAnimation = VavoGraphics::AnimationName::runningSide;
    CutSceneTransition::start = true;
}

void VavoCreate::StopVavo() {
    OverworldVavoState::HoldForMenu(true);
}

void VavoCreate::ReturnDialogueAndVavoMovement() {
    OverworldVavoState::HoldForMenu(false);
}
