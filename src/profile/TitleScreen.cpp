/*
 * Runs the title screen as a small state machine over four animated groups: PLAY, the saved ducks
 * and two confirmations. Start reads the save slots once into saveProfiles and builds a card for
 * each; the cards' listeners carry the slot id back into LoadProfile or Delete. Each move between
 * groups sets showing to moving, animates one group out and lets its callback bring in the next,
 * whose own callback sets the new state. Game time is stopped while the ducks show, so what must
 * keep running uses unscaled time. Loading, creating and deleting all end in a scene change.
 */
#include "profile/TitleScreen.h"

#include <cmath>

#include "core/audio/Music.h"
#include "core/audio/SFX.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/tween/TweenTargets.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/WebPortal.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "overworld/DoorState.h"
#include "profile/TitleCard.h"
#include "profile/Transition.h"

namespace {
constexpr const char* kDesigner = "Create Your Vavo";

void ChangeScene(std::string_view scene) {
    Transition::ToScene(scene, Transition::Type::slider, 4, {0, 0}, {0, 0});
}
}  // namespace

// Depends on the number of saved ducks, not on the new-duck card: up to two keep full size, three
// give 0.75 and four or more 0.62.
float TitleScreen::SaveMenuScale(int count) {
    if (count < 3) return 1;
    return count == 3 ? 0.75f : 0.62f;
}

// Cards stand kCardSpacing (470) apart from x = 0, so the row's middle is 235 * (children - 1)
// from its first card, and the parent moves left by that much after scaling. Three children at
// scale 1 give -470; four at 0.75 give -528.75. The 235 must stay half of kCardSpacing.
float TitleScreen::SaveMenuOffset(int children, float scale) {
    return -235.0f * static_cast<float>(children - 1) * scale;
}

void TitleScreen::Start() {
    SFX::instance();
    if (DoorState::salonScene) DoorState::salonScene = false;
    ApplyMobileSettings();
    BuildCards();
    Music::CrossFade("Title Screen", 1);
    // A store that did not open cleanly is told once a run, before the player picks a duck.
    SaveData::TellStoreProblemOnce();
}

void TitleScreen::BuildCards() {
    eng::Object* menu = saveMenu.Get();
    if (!menu) {
        eng::Log::Error("Title screen: expected a parent for the profile cards, found none; no cards shown");
        return;
    }
    saveProfiles = SaveData::ReadSlots();
    profileCount = static_cast<int>(saveProfiles.size());

    if (eng::Object* card = newVavo.Get()) {
        if (profileCount >= SaveData::kRegularSlots) {
            // Gone at once, so it no longer counts among the row's children below.
            GetEngine().DestroyImmediate(card);
            // Cleared with the object, so FocusFirstCard finds no new-duck card to fall back on.
            newVavo = {};
        } else {
            // One place past the last duck: with two ducks at 0 and 470, the new-duck card goes to
            // 940.
            tween::SetLocalPosition(*card, {kCardSpacing * static_cast<float>(profileCount), 0, 0});
        }
    }

    for (int k = 0; k < profileCount; ++k) {
        const SaveData::SaveProfile& profile = saveProfiles[k];
        eng::Object* card = eng::Templates::Instantiate(saveProfileTemplate);
        // A card that cannot be made leaves its place in the row empty, since positions follow k;
        // profiles then holds fewer entries than saveProfiles.
        if (!card) continue;
        profiles.emplace_back(card);
        FillProfileCard(*card, profile);
        card->SetParent(menu, false);
        tween::SetLocalPosition(*card, {kCardSpacing * static_cast<float>(k), 0, 0});
        ShowPortrait(*card, profile.appearance);
        // Reachable by the gamepad once it sits in the row, where its rectangle is known.
        kit::MakeSelectable(card);
        if (eng::Object* close = card->FindChild("Close Button")) kit::MakeSelectable(close);
        // The listeners capture the id by value, so they depend neither on this loop's reference
        // nor on the card's place in the row.
        const int id = profile.id;
        if (auto* button = card->Get<eng::Button>())
            button->onClick.AddListener([this, id] { LoadProfile(id); });
        if (eng::Object* close = card->FindChild("Close Button"))
            if (auto* button = close->Get<eng::Button>())
                button->onClick.AddListener([this, id] { Delete(id); });
        // Starts hidden; joining the saveGames group below makes it come and go with the rest of
        // the row.
        card->SetActive(false);
        saveGames.animations.emplace_back(card, UIAnimationGroup::Position::bottom,
                                          UIAnimationGroup::Position::top);
    }

    const float scale = SaveMenuScale(profileCount);
    ExtensionMethods::SetScaleXY(*menu, scale);
    // Counted only after the new-duck card was kept or destroyed and the ducks' cards were
    // parented, because the offset needs the final number of children.
    const int children = static_cast<int>(menu->Children().size());
    tween::SetLocalPosition(*menu, {SaveMenuOffset(children, scale), 0, 0});
}

void TitleScreen::Update() {
    // Set again on each frame from the flag, so ToggleBin only has to flip showDeleteButtons.
    for (auto& ref : profiles)
        if (eng::Object* card = ref.Get())
            if (eng::Object* close = card->FindChild("Close Button")) close->SetActive(showDeleteButtons);

    // The menu button (Start, P or M) opens the options, as the gear does.
    if (Input2::menuDown() && eng::Time::timeScale() > 0.5f) SystemButton();

    // The back key steps back one screen: from a question to the saved ducks, from them to PLAY.
    eng::Object* menu = systemMenu.Get();
    // The back key does nothing while groups are moving, so it cannot start a second animation
    // over a running one, and nothing while the system menu is open. The menu key was handled just
    // above, so a menu opened in this frame already counts.
    if (showing != Showing::play && showing != Showing::moving && !(menu && menu->ActiveInHierarchy()) &&
        Input2::backDown()) {
        if (showing == Showing::saves)
            BackToPlay();
        else if (showing == Showing::newConfirmation)
            No();
        else if (showing == Showing::deleteConfirmation)
            DeleteNo();
    }

    // Done once, when gamepad mode is first seen, so that later frames leave the player's
    // selection alone.
    if (!gamepadInitialised && Input2::gamepadMode) {
        gamepadInitialised = true;
        GamepadSelectionController::SelectDefault();
    }

    blinkCounter += blinkSpeed * eng::Time::unscaledDeltaTime();
    // With the default blinkDuration of 0.06 the closed eyes show while the sine is below -0.94,
    // about 11% of each cycle. At a blinkSpeed of 2.2 a cycle lasts about 2.9 seconds and a blink
    // about 0.3.
    if (eng::Object* blink = vozezBlink.Get()) blink->SetActive(std::sin(blinkCounter) < blinkDuration - 1);

    // Chosen afresh on each frame, so the size returns to 8 by itself once the system menu closes.
    if (eng::Camera* ui = CameraFinder::ui()) {
        eng::Object* menu = systemMenu.Get();
        ui->orthographicSize = menu && menu->ActiveInHierarchy() ? 4.0f : 8.0f;
    }
}

// Looks only for a stored key in the regular slots; it does not check that the profile can be
// read.
bool TitleScreen::ProfileExists() {
    for (int slot = 0; slot < SaveData::kRegularSlots; ++slot)
        if (eng::Prefs().HasKey(SaveData::SlotKey(slot))) return true;
    return false;
}

// May return SaveData::kNoFreeSlot, which callers must check before using the result as an id.
int TitleScreen::GetNextEmptySaveId() {
    return SaveData::SlotForNewProfile();
}

void TitleScreen::MakeFreshProfile(int id) {
    eng::StateResets::ResetSession();
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    // Must follow the assignment above, which replaces the whole profile, id included. The
    // inventory is held outside the profile and has to be emptied separately.
    SaveData::currentSaveProfile.id = id;
    Items::inventory.clear();
}

// Reads the live profile, so it is called again after MakeFreshProfile has replaced it.
void TitleScreen::ApplyMobileSettings() {
    eng::Time::SetTargetFrameRate(SaveData::currentSaveProfile.lowPowerMode ? 30 : 60);
    for (auto& material : blurMaterials)
        if (material) material->SetShader("Additive Custom");
}

void TitleScreen::SetBlurMaterials() {
    for (auto& material : blurMaterials)
        if (material)
            material->SetShader(SaveData::currentSaveProfile.lowPowerMode ? "Additive Custom"
                                                                          : "Custom/BLUR");
}

void TitleScreen::StartGame() {
    if (ProfileExists()) {
        eng::Log::Info("click");
        showing = Showing::moving;
        StartRoutine(playButton.Animate(false, nullptr, false));
        StartRoutine(saveGames.Animate(
            true,
            [this] {
                showing = Showing::saves;
                FocusFirstCard();
            },
            true));
        // Stops game time behind the cards. Update ignores the menu key at a time scale of 0.5 or
        // less, so that key stays off until BackToPlay sets the scale to 1 again.
        eng::Time::SetTimeScale(0);
        GamepadSelectionController::ResetToCentre();
    } else {
        // Always a fresh duck: the live profile may still be one loaded earlier in this run.
        int slot = GetNextEmptySaveId();
        MakeFreshProfile(slot == SaveData::kNoFreeSlot ? 0 : slot);
        ApplyMobileSettings();
        ChangeScene(kDesigner);
    }
    WebPortal::CommercialBreak();
}

// The question and the Yes button are set on each visit, because the same panel serves both cases:
// with every slot taken it shows the slots-full message and leaves only No.
void TitleScreen::NewVavo() {
    const bool full = GetNextEmptySaveId() == SaveData::kNoFreeSlot;
    if (eng::Text* question = newVavoQuestion.Get())
        question->text = full ? std::string(SaveData::kSlotsFullMessage) : std::string(kNewVavoQuestion);
    if (eng::Object* yes = newVavoYesButton.Get()) yes->SetActive(!full);
    showing = Showing::moving;
    StartRoutine(saveGames.Animate(
        false, [this] { AnimateConfirmationIn(); }, true));
    GamepadSelectionController::ResetToCentre();
}

void TitleScreen::No() {
    showing = Showing::moving;
    StartRoutine(newVavoConfirmation.Animate(
        false, [this] { AnimateSaveGamesIn(); }, true));
}

void TitleScreen::Yes() {
    // Asked again here, so a full store is refused even if Yes is called without going through
    // NewVavo.
    const int slot = GetNextEmptySaveId();
    if (slot == SaveData::kNoFreeSlot) {
        eng::Log::Warning("New duck refused: every slot holds a profile");
        return;
    }
    MakeFreshProfile(slot);
    ApplyMobileSettings();
    ChangeScene(kDesigner);
}

void TitleScreen::Delete(int id) {
    // Kept until the question is answered, since DeleteYes takes no argument.
    idToDelete = id;
    showing = Showing::moving;
    StartRoutine(saveGames.Animate(
        false, [this] { AnimateDeleteConfirmationIn(); }, true));
    GamepadSelectionController::ResetToCentre();
}

void TitleScreen::DeleteNo() {
    showing = Showing::moving;
    StartRoutine(deleteVavoConfirmation.Animate(
        false, [this] { AnimateSaveGamesIn(); }, true));
}

void TitleScreen::DeleteYes() {
    eng::Log::Info(eng::LogText("Deleting profile ", idToDelete));
    SaveData::DeleteSlot(idToDelete);
    Items::inventory.clear();
    // Reloading this scene runs Start again, which rebuilds the row from the slots that remain.
    ChangeScene("Title Screen");
}

void TitleScreen::ToggleBin() {
    showDeleteButtons = !showDeleteButtons;
    if (eng::Image* bin = binButton.Get()) bin->color = showDeleteButtons ? kBinOn : kBinOff;
}

// Searches by id, not by index: ids are slot numbers, so with slots 0 and 2 in use, id 2 is the
// second entry.
void TitleScreen::LoadProfile(int id) {
    eng::Log::Info(eng::LogText("trying to load profile ", id));
    for (const auto& profile : saveProfiles) {
        if (profile.id != id) continue;
        SaveData::LoadProfile(profile);
        ChangeScene(ResumeScene(profile));
        return;
    }
    eng::Log::Error(eng::LogText("Title screen: expected a listed profile with id ", id, ", found none"));
}

std::string_view TitleScreen::ResumeScene(const SaveData::SaveProfile& profile) {
    // The designer keeps a new duck at once and the Nest keeps each lesson learnt; otherwise nothing
    // is stored until the overworld's menu tutorial: a duck with no lesson begun, no tutorial, no
    // menu and no objective was kept before its intro.
    const bool beforeIntro = !profile.completedTutorial && profile.nestLesson <= 0 && !profile.openedMenu &&
                             profile.currentObjectiveID <= 0;
    // All four signs must be absent for the intro: a duck with nestLesson 1 goes to the overworld
    // even if its tutorial is not complete.
    return beforeIntro ? "IntroCutscene" : "Overworld";
}

void TitleScreen::SystemButton() {
    eng::Object* menu = systemMenu.Get();
    // Leaves before time is stopped, so a missing menu does not freeze the title.
    if (!menu) {
        eng::Log::Warning("Title screen: the system menu is not part of this build yet");
        return;
    }
    eng::Time::SetTimeScale(0);
    // The panel opens itself when it is activated.
    menu->SetActive(true);
    GamepadSelectionController::SelectDefault();
}

void TitleScreen::AnimateConfirmationIn() {
    StartRoutine(newVavoConfirmation.Animate(
        true,
        [this] {
            showing = Showing::newConfirmation;
            GamepadSelectionController::SelectDefault();
        },
        true));
}

void TitleScreen::AnimateDeleteConfirmationIn() {
    StartRoutine(deleteVavoConfirmation.Animate(
        true,
        [this] {
            showing = Showing::deleteConfirmation;
            GamepadSelectionController::SelectDefault();
        },
        true));
}

void TitleScreen::AnimateSaveGamesIn() {
    StartRoutine(saveGames.Animate(
        true,
        [this] {
            showing = Showing::saves;
            FocusFirstCard();
        },
        true));
}

// Undoes StartGame in reverse: the cards leave first, then time runs again and PLAY comes back.
// showing becomes play only in the inner callback, so the back key stays off through both
// animations.
void TitleScreen::BackToPlay() {
    showing = Showing::moving;
    StartRoutine(saveGames.Animate(
        false,
        [this] {
            eng::Time::SetTimeScale(1);
            StartRoutine(playButton.Animate(
                true,
                [this] {
                    showing = Showing::play;
                    GamepadSelectionController::SelectDefault();
                },
                true));
        },
        true));
    GamepadSelectionController::ResetToCentre();
}

void TitleScreen::FocusFirstCard() {
    // The newest duck, else the new-duck card, is where the keyboard and the pad start.
    eng::Object* first = profiles.empty() ? newVavo.Get() : profiles.front().Get();
    // With no card, or a card that has no GamepadSelectable, the selection is left as it was.
    if (first)
        if (auto* selectable = first->Get<GamepadSelectable>())
            GamepadSelectionController::instance().Select(selectable);
}

ENG_REGISTER(TitleScreen, void, [](eng::TypeBuilder<TitleScreen>& t) {
    t.Field("saveProfileTemplate", &TitleScreen::saveProfileTemplate)
        .Field("profileCount", &TitleScreen::profileCount)
        .Field("showDeleteButtons", &TitleScreen::showDeleteButtons)
        .Field("gamepadInitialised", &TitleScreen::gamepadInitialised)
        .Field("blinkSpeed", &TitleScreen::blinkSpeed)
        .Field("blinkDuration", &TitleScreen::blinkDuration)
        .Field("blinkCounter", &TitleScreen::blinkCounter)
        .Field("idToDelete", &TitleScreen::idToDelete)
        .Method("StartGame", &TitleScreen::StartGame)
        .Method("LoadProfile", &TitleScreen::LoadProfile)
        .Method("Delete", &TitleScreen::Delete)
        .Method("NewVavo", &TitleScreen::NewVavo)
        .Method("Yes", &TitleScreen::Yes)
        .Method("No", &TitleScreen::No)
        .Method("DeleteYes", &TitleScreen::DeleteYes)
        .Method("DeleteNo", &TitleScreen::DeleteNo)
        .Method("ToggleBin", &TitleScreen::ToggleBin)
        .Method("SystemButton", &TitleScreen::SystemButton);
})
