/*
 * Runs the designer screen from set-up to the scene change. `Start` prepares the options and then
 * brings the icons, name, slider and preview into line with the live profile. The setters write
 * each choice to both the preview duck and the profile, which hold separate copies of the look,
 * while `Update` recolours the options from the profile. `CreationDone` starts the ending, and its
 * timed steps run on in routines that check their references again after each wait.
 */
#include "looks/VavoCreate.h"

#include "core/audio/Music.h"
#include "core/audio/SFX.h"
#include "core/input/GamepadSelectionController.h"
#include "core/tween/MultiAnimate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "looks/EyeColourSlider.h"
#include "overworld/DoorState.h"
#include "profile/Coins.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

namespace {
// Hands out a reference, so assignments through it change the live profile itself.
SaveData::SaveProfile& Profile() {
    return SaveData::currentSaveProfile;
}

// References may be unset or their object destroyed, so each is resolved just before use and
// skipped when empty.
void Show(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* p = o.Get()) p->SetActive(on);
}

eng::Color Hsv(float h, float s, float v) {
    return eng::HsvToRgb(h, s, v, false);
}
}  // namespace

const VavoGraphicsHolder& VavoCreate::Holder() const {
    return vavoGraphicsHolder ? *vavoGraphicsHolder : VavoGraphicsHolder::Shared();
}

bool VavoCreate::InSalon() const {
    return DoorState::salonScene;
}

void VavoCreate::Start() {
    // What the designer does when it is made, then what it does when the scene starts.
    BuildColourButtons();
    // Salon options are destroyed here rather than hidden, so in a new game their references must
    // be checked before use.
    if (!InSalon())
        for (const auto& o : salonOnlyOptions)
            if (eng::Object* p = o.Get()) GetEngine().Destroy(p);
    Show(yButton, false);
    StartScene();
    StartRoutine(GamepadSelectionController::SelectDefault(0.2f));
}

void VavoCreate::StartScene() {
    Music::CrossFade("Shop", 1);
    SaveData::SaveProfile& profile = Profile();
    // Until the tutorial is done, eyes start at hue 0.5. This has to come before the slider reads
    // the profile further down, or the slider would start from the old hue.
    if (!profile.completedTutorial) profile.appearance.eyeHue = 0.5f;
    const bool salon = InSalon();
    eng::Log::Info(std::string("In salon = ") + (salon ? "True" : "False"));
    Show(exitButton, salon);

    const VavoGraphicsHolder& art = Holder();
    // An icon's place in the list is its hair ID. Entry 0 keeps the picture it already has, and an
    // icon beyond the end of the art list is left alone rather than read out of range.
    for (size_t i = 1; i < vavoHairs.size(); ++i)
        if (eng::Image* icon = vavoHairs[i].Get(); icon && i < art.hairSide.size())
            icon->sprite = art.hairSide[i].Get();
    for (size_t i = 0; i < vavoEyes.size(); ++i)
        if (eng::Image* icon = vavoEyes[i].Get(); icon && i < art.eyeTopSide.size())
            icon->sprite = art.eyeTopSide[i].Get();
    mycolour = {1, 0, 0, 1};
    for (const auto& icon : vavoEyes)
        if (eng::Image* i = icon.Get()) i->color = mycolour;

    if (salon) {
        Show(salonBG, true);
        Show(bedroomBG, false);
        if (yourCoins) yourCoins->text = Coins::GetCoinString(profile.coins, true);
        // Taken before `SetName`, which filters the text and writes the result back to the
        // profile. Taken later, this could hold a shortened name instead of the original.
        ogName = profile.name;
        if (vavoName) vavoName->SetText(profile.name, false);
        SetName();
        Show(doneButtonSwap, true);
        Show(doneButton, false);
        // The old look must be noted before the costume and hat are set to 0 below, otherwise the
        // zeros would be remembered as the original.
        ogBodyColourID = profile.appearance.bodyColourID;
        ogEyeColour = profile.appearance.eyeHue;
        ogHairID = profile.appearance.hairID;
        ogEyeID = profile.appearance.eyeID;
        ogCostuemeID = profile.appearance.costumeID;
        ogHatID = profile.appearance.hatID;
        profile.appearance.costumeID = 0;
        profile.appearance.hatID = 0;
        eng::Log::Info(eng::LogText("Original costume ID: ", ogCostuemeID));
        Show(stool, false);
        Show(floor, false);
    } else {
        Show(salonBG, false);
    }
    // The slider starts from the profile's hue, so a salon visit keeps the duck's eye colour.
    if (eyeColourSlider) eyeColourSlider->value = profile.appearance.eyeHue;
    // Setting the colour the profile already has looks redundant, but it also gives the preview
    // its body colour and the captions a matching text colour.
    SetColour(profile.appearance.bodyColourID);
    if (vavoGraphics) {
        vavoGraphics->UpdateGraphics(false);
        if (vavoGraphics->animator) vavoGraphics->animator->Play("StandFront");
    }
}

void VavoCreate::Update() {
    // Compares the focus with the last known state, so the menu is switched once per change
    // instead of every frame. Without a name field nothing is switched.
    if (const eng::InputField* field = vavoName.Get(); field && field->IsFocused() != nameFocused_) {
        nameFocused_ = field->IsFocused();
        nameFocused_ ? SelectName() : DeselectName();
    }
    // Repeated every frame because the eye hue can change while the slider is dragged, and the
    // "Eye" images follow it.
    HighlightOptions(vavoHairs, Profile().appearance.hairID);
    HighlightOptions(vavoEyes, Profile().appearance.eyeID);
    KeepFocusedColourInView();
}

// The list index doubles as the option's ID, so a gap in `icons` must stay as an empty entry and
// not be removed.
void VavoCreate::HighlightOptions(const std::vector<eng::Ref<eng::Image>>& icons, int selected) {
    const float hue = Profile().appearance.eyeHue;
    for (size_t i = 0; i < icons.size(); ++i) {
        eng::Image* icon = icons[i].Get();
        if (!icon) continue;
        eng::Object* parent = icon->GetObject().Parent();
        // Starting from the parent also reaches images that sit beside the icon in the same
        // option. An icon without a parent is treated on its own.
        eng::Object& from = parent ? *parent : icon->GetObject();
        const bool on = static_cast<int>(i) == selected;
        for (eng::Image* image : from.GetAllInChildren<eng::Image>()) {
            if (!image->Enabled()) continue;
            if (image->GetObject().name == "Eye") {
                // The chosen option's eye has value 0.9 and the others 0.7, all in the duck's
                // current hue. Images with other names become white or 0.8 grey and keep their
                // alpha.
                image->color = Hsv(hue, 0.9f, on ? 0.9f : 0.7f);
            } else {
                // Unchosen options sit back a little but stay easy to read.
                const float v = on ? 1.0f : 0.8f;
                image->color = {v, v, v, image->color.a};
            }
        }
    }
}

void VavoCreate::SetColour(int id) {
    if (vavoGraphics) vavoGraphics->appearance.bodyColourID = id;
    Profile().appearance.bodyColourID = id;
    // The captions' colour is worked out from the chosen body colour, so it has to be set again
    // with each new choice.
    const eng::Color caption = GetTextColour(Holder().BodyColourAt(id).colour);
    for (const auto& t : {paintText, hairText, eyeText, nameText})
        if (eng::Text* text = t.Get()) text->color = caption;
    eng::Log::Info("setting Colour");
}

void VavoCreate::SetHair(int id) {
    if (vavoGraphics) vavoGraphics->appearance.hairID = id;
    Profile().appearance.hairID = id;
}

void VavoCreate::SetEyes(int id) {
    if (vavoGraphics) vavoGraphics->appearance.eyeID = id;
    Profile().appearance.eyeID = id;
}

void VavoCreate::FaceDirection(int id) {
    using D = VavoGraphics::Direction;
    // The ids go round clockwise from north, so they are looked up rather than cast to the enum: 1
    // is east and 2 is south. Ids outside 0..3 change nothing.
    static constexpr D kFacings[] = {D::north, D::east, D::south, D::west};
    if (id < 0 || id > 3 || !vavoGraphics) return;
    vavoGraphics->direction = kFacings[id];
}

void VavoCreate::SelectName() {
    // Gamepad selection is off while the name field has the focus; `DeselectName` must follow to
    // bring it back.
    GamepadSelectionController::active = false;
}

void VavoCreate::DeselectName() {
    GamepadSelectionController::active = true;
}

void VavoCreate::SetName() {
    if (!vavoName) return;
    const std::string kept =
        FilterName(vavoName->GetText(), allowedCharacters, vavoName->textComponent.Get());
    // The field is rewritten only when the filter removed something. The counter below reads the
    // field afterwards, so it counts the kept characters: a five-letter name shows "5/14".
    if (kept != vavoName->GetText()) vavoName->SetText(kept, false);
    if (characterCount)
        characterCount->text =
            std::to_string(CharacterCount(vavoName->GetText())) + "/" + std::to_string(kNameLimit);
    Profile().name = kept;
}

void VavoCreate::RandomiseName() {
    eng::Log::Info("attempting to randomise name");
    if (!vavoName) return;
    vavoName->SetText(Profile().appearance.GetName(), false);
    // A generated name passes through the same filter as a typed one, and the profile then takes
    // what the field really holds.
    SetName();
    Profile().name = vavoName->GetText();
}

void VavoCreate::SetButtonsEnabled(bool on) {
    for (const auto& o : buttons)
        if (eng::Object* p = o.Get())
            if (auto* b = p->Get<eng::Button>()) b->SetInteractable(on);
}

eng::Routine VavoCreate::ReenableButtons() {
    // Holds the buttons off for 0.8 seconds, so a quick second press cannot start the ending twice
    // in that time.
    eng::WaitSeconds wait{0.8f};
    co_await wait;
    SetButtonsEnabled(true);
}

void VavoCreate::CreationDone() {
    // An empty name is filled with a random one and the method stops, so the player sees the name
    // and has to confirm it with another press. This check also guards the use of `vavoName`
    // further down.
    if (!vavoName || vavoName->GetText().empty()) {
        RandomiseName();
        return;
    }
    SetButtonsEnabled(false);
    StartRoutine(ReenableButtons());
    if (MultiAnimate* m = nameSelect.Get()) m->Unpause();
    GetEngine().GetTime().timeScale = 1;
    if (VavoGraphics* g = vavoGraphics.Get()) {
        g->Happy(8);
        g->currentAnimation = VavoGraphics::AnimationName::celebrationHop;
        if (g->animator) g->animator->Play("CelebrationHopFront");
    }
    for (const auto& c : {confettiL, confettiR})
        if (eng::ParticleSystem* p = c.Get()) p->Play();
    SFX::Play("Confetti");
    StartRoutine(Celebrate());
    Profile().name = vavoName->GetText();
    eng::Log::Info("Your name is: " + Profile().name);
}

eng::Routine VavoCreate::Celebrate() {
    eng::WaitSeconds wait{2};
    co_await wait;
    eng::Log::Info("celebrate");
    // Resolved again after the wait, because the duck may have gone in those two seconds.
    if (VavoGraphics* g = vavoGraphics.Get()) {
        eng::Log::Info(eng::LogText("animation ", static_cast<int>(g->currentAnimation)));
        g->ChangeDirection(VavoGraphics::Direction::east);
        g->currentAnimation = VavoGraphics::AnimationName::standingSide;
        if (g->animator) g->animator->Play("JumpOffStool");
        // `CreationDone` asked for eight happy seconds but only two have passed, so the flag is
        // cleared by hand before the jump.
        g->happy = false;
    }
    // The salon path leaves here after another half second and does not reach the save below. A
    // new duck waits two more seconds, four in all, before it is saved and the scene changes.
    if (InSalon()) {
        StartRoutine(ReturnToOverworld(0.5f));
        co_return;
    }
    eng::WaitSeconds more{2};
    co_await more;
    // A new duck is kept at once: the store skips ordinary saves until the overworld's menu
    // tutorial, and a player who quits before then must still find the duck on the title screen.
    SaveData::Save(true);
    Transition::ToScene("IntroCutscene", Transition::Type::shiftRight, 1);
}

void VavoCreate::DestroySelf() {
    // The object goes at once, and this behaviour with it, so nothing may use its members after
    // this call.
    GetEngine().DestroyImmediate(&GetObject());
}

void VavoCreate::PrintVavoInfo() {
    const SaveData::SaveProfile& p = Profile();
    eng::Log::Info("Name: " + p.name);
    eng::Log::Info(eng::LogText("Body colour ID: ", p.appearance.bodyColourID));
    eng::Log::Info(eng::LogText("Hair ID: ", p.appearance.hairID));
    eng::Log::Info(eng::LogText("Eye colour HSV: ", p.appearance.eyeHue));
    eng::Log::Info(eng::LogText("Eye ID: ", p.appearance.eyeID));
}

// Methods here can be reached by name. `SelectName` and `DeselectName` are absent because `Update`
// calls them directly.
ENG_REGISTER(VavoCreate, void, [](eng::TypeBuilder<VavoCreate>& t) {
    t.Field("triedToPay", &VavoCreate::triedToPay)
        .Method("SetColour", &VavoCreate::SetColour)
        .Method("SetHair", &VavoCreate::SetHair)
        .Method("SetEyes", &VavoCreate::SetEyes)
        .Method("FaceDirection", &VavoCreate::FaceDirection)
        .Method("SetName", &VavoCreate::SetName)
        .Method("RandomiseName", &VavoCreate::RandomiseName)
        .Method("CreationDone", &VavoCreate::CreationDone)
        .Method("PayFee", &VavoCreate::PayFee)
        .Method("CloseAndQuit", &VavoCreate::CloseAndQuit)
        .Method("CloseAndQuitNoDelay", &VavoCreate::CloseAndQuitNoDelay)
        .Method("RunAlong", &VavoCreate::RunAlong)
        .Method("StopVavo", &VavoCreate::StopVavo)
        .Method("ReturnDialogueAndVavoMovement", &VavoCreate::ReturnDialogueAndVavoMovement)
        .Method("DestroySelf", &VavoCreate::DestroySelf)
        .Method("PrintVavoInfo", &VavoCreate::PrintVavoInfo);
})
