/*
 * Runs the options panel from the moment its object is activated until a closing animation
 * deactivates it. The switches write straight to the live save profile or the screen service, and
 * Update copies those values into the captions every frame, so no switch has to touch its own
 * label. Two flags steer the panel: while open is set, Update holds the game paused and reads the
 * keys, and closing_ keeps Close from starting a second animation. Close and SwitchTo both clear
 * open first, or Update would go on pausing the game during the way out.
 */
#include "profile/SystemMenu.h"

#include <algorithm>

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "profile/MenuHooks.h"
#include "profile/SaveData.h"
#include "profile/SaveOnExit.h"
#include "profile/Transition.h"
#include "shop/BagState.h"

ENG_REGISTER(SystemMenu, void, [](eng::TypeBuilder<SystemMenu>& t) {
    t.Method("Music", &SystemMenu::Music)
        .Method("Sound", &SystemMenu::Sound)
        .Method("LowPowerMode", &SystemMenu::LowPowerMode)
        .Method("Fullscreen", &SystemMenu::Fullscreen)
        .Method("Resolution", &SystemMenu::Resolution)
        .Method("NextResolution", &SystemMenu::NextResolution)
        .Method("PrevResolution", &SystemMenu::PrevResolution)
        .Method("Apply", &SystemMenu::Apply)
        .Method("Cancel", &SystemMenu::Cancel)
        .Method("TitleScreen", &SystemMenu::TitleScreen)
        .Method("Quit", &SystemMenu::Quit)
        .Method("ReportBug", &SystemMenu::ReportBug)
        .Method("ImportSave", &SystemMenu::ImportSave)
        .Method("Close", &SystemMenu::Close)
        .Method("Quests", &SystemMenu::Quests)
        .Method("Inventory", &SystemMenu::Inventory);
})

namespace {
const char* OnOff(bool on) {
    return on ? "on" : "off";
}

void SetActive(eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.Get()) o->SetActive(on);
}

void SetLabel(eng::Ref<eng::Text>& ref, const std::string& text) {
    if (eng::Text* label = ref.Get()) label->text = text;
}

std::string Size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}
}  // namespace

bool SystemMenu::isTitleScreen() const {
    return GetEngine().ActiveSceneName() == "Title Screen";
}

std::vector<eng::Resolution> SystemMenu::Listed() const {
    return eng::Service<eng::ScreenModes>().Resolutions();
}

void SystemMenu::OnEnable() {
    // Drawn by the UI camera of whichever scene holds the panel.
    if (eng::Canvas* canvas = eng::Canvas::Of(GetObject())) canvas->worldCamera = CameraFinder::ui();
    eng::Log::Info("onenable called");
    timer = 0;
    open = true;
    // The same object is shown again after a close. If this flag stayed set, Close would return at
    // once and the panel could not be shut.
    closing_ = false;
    // Once in place, the keyboard and the pad start on its first option.
    StartRoutine(animationGroup.Animate(
        true, [] { GamepadSelectionController::SelectDefault(); }, false));
    eng::Time::SetTimeScale(0);
}

void SystemMenu::Start() {
    if (isTitleScreen()) {
        for (auto& control : menuSwitches) SetActive(control, false);
        // The template puts this button and the import button in the same place on the card, so
        // one has to be hidden where the other shows.
        SetActive(titleScreen, false);
        SetActive(importSave, true);
    }
    SetActive(mobile, true);
    // A platform without listed resolutions has nothing to pick: the picker stays shut.
    if (eng::Button* pick = resolutionButton.Get()) pick->SetInteractable(!Listed().empty());
}

void SystemMenu::Update() {
    // Unscaled time, because the scaled clock stands still while the panel holds the time scale at
    // 0.
    timer += eng::Time::unscaledDeltaTime();
    auto& screen = eng::Service<eng::ScreenModes>();
    const auto& profile = SaveData::currentSaveProfile;
    SetLabel(fullscreen, OnOff(screen.Fullscreen()));
    SetLabel(lowPowerMode, OnOff(profile.lowPowerMode));
    SetLabel(soundEffects, OnOff(profile.soundOn));
    SetLabel(music, OnOff(profile.musicOn));
    SetLabel(resolution, Size(screen.Width(), screen.Height()));
    auto listed = Listed();
    // With an empty list no index passes this test, not even 0, and the picker shows "-".
    if (resolutionID >= 0 && resolutionID < static_cast<int>(listed.size()))
        SetLabel(resolutionSelect, Size(listed[static_cast<size_t>(resolutionID)].width,
                                        listed[static_cast<size_t>(resolutionID)].height));
    else
        SetLabel(resolutionSelect, "-");

    // Repeated every frame, so that nothing else that sets the time scale can restart the game
    // behind the open panel for long.
    if (open) eng::Time::SetTimeScale(0);
    if (open && (Input2::backDown() || Input2::menuDown())) {
        Close(true);
        eng::Time::SetTimeScale(1);
        return;
    }
    // For the first half second these two buttons do nothing, so a press made while the panel is
    // still arriving does not leave it again.
    if (open && timer > 0.5f) {
        if (Input2::LDown())
            Quests();
        else if (Input2::RDown())
            Inventory();
    }
}

void SystemMenu::Music() {
    SaveData::currentSaveProfile.musicOn = !SaveData::currentSaveProfile.musicOn;
}

void SystemMenu::Sound() {
    SaveData::currentSaveProfile.soundOn = !SaveData::currentSaveProfile.soundOn;
}

void SystemMenu::LowPowerMode() {
    bool& lowPower = SaveData::currentSaveProfile.lowPowerMode;
    lowPower = !lowPower;
    // The flag is read after the flip: switching the mode on asks for 30 frames a second,
    // switching it off for 60.
    eng::Service<eng::AppControl>().SetTargetFrameRate(lowPower ? 30 : 60);
    for (auto& material : blurMaterials)
        if (material) material->SetShader(kLowPowerBlur);
}

void SystemMenu::Fullscreen() {
    auto& screen = eng::Service<eng::ScreenModes>();
    screen.SetFullscreen(!screen.Fullscreen());
}

void SystemMenu::Resolution() {
    auto listed = Listed();
    if (listed.empty()) {
        eng::Log::Warning("System menu: expected the platform to list screen resolutions, found none");
        return;
    }
    const int width = eng::Service<eng::ScreenModes>().Width();
    // In a list ordered from narrow to wide, the number of narrower entries is the index of the
    // first one at least as wide as the window. With widths 1280, 1600 and 1920, a window of 1600
    // gives 1; a window of 2560 gives 3, which is cut to the last index, 2.
    int narrower = static_cast<int>(std::count_if(
        listed.begin(), listed.end(), [width](const eng::Resolution& r) { return r.width < width; }));
    resolutionID = std::min(narrower, static_cast<int>(listed.size()) - 1);
    SetActive(resolutionContainer, true);
    SetActive(graphicsContainer, false);
}

void SystemMenu::NextResolution() {
    int last = static_cast<int>(Listed().size()) - 1;
    // Stops at the last entry instead of wrapping round. For an empty list last is -1, and the max
    // keeps the upper bound at 0, since std::clamp must not get a bound below its lower one.
    resolutionID = std::clamp(resolutionID + 1, 0, std::max(0, last));
}

void SystemMenu::PrevResolution() {
    int last = static_cast<int>(Listed().size()) - 1;
    resolutionID = std::clamp(resolutionID - 1, 0, std::max(0, last));
}

void SystemMenu::Apply() {
    auto listed = Listed();
    auto& screen = eng::Service<eng::ScreenModes>();
    // The list is fetched afresh, so the index is checked against it again. If it no longer fits,
    // the resolution stays as it is and the picker still closes.
    if (resolutionID >= 0 && resolutionID < static_cast<int>(listed.size())) {
        const eng::Resolution& r = listed[static_cast<size_t>(resolutionID)];
        screen.SetResolution(r.width, r.height, screen.Fullscreen());
    }
    Cancel();
}

// The chosen index is left alone, because Resolution works it out anew each time the picker opens.
void SystemMenu::Cancel() {
    SetActive(resolutionContainer, false);
    SetActive(graphicsContainer, true);
}

void SystemMenu::TitleScreen() {
    // The scene change itself does not save on the way to the title screen.
    SaveOnExit::SaveBeforeLeaving("title screen");
    Transition::ToScene("Title Screen", Transition::Type::slider, 4, {0, 0}, {0, 0});
}

void SystemMenu::Quit() {
    SaveOnExit::QuitGame();
}

void SystemMenu::ReportBug() {
    eng::Service<eng::Browser>().OpenUrl(eng::Settings::Get().Url("maker", "/contact.php"));
}

void SystemMenu::ImportSave() {
    SetActive(saveCodeCanvas, true);
    // The false leaves the time scale at 0, so the game stays paused under the save code screen.
    Close(false);
}

void SystemMenu::Close(bool resetTimeScale) {
    // Cleared even when a close is already running, so Update stops pausing in either case. Such a
    // second call does nothing more, and its resetTimeScale is ignored.
    open = false;
    if (closing_) return;
    closing_ = true;
    StartRoutine(animationGroup.Animate(
        false,
        [this, resetTimeScale] {
            // Waits for the end of the animation, or the panel would vanish before it had moved
            // out.
            GetObject().SetActive(false);
            if (isTitleScreen()) GamepadSelectionController::SelectDefault();
            if (resetTimeScale) eng::Time::SetTimeScale(1);
        },
        false));
    // The game resumes as the panel starts to leave; the callback sets the scale once more when it
    // has gone.
    if (resetTimeScale) eng::Time::SetTimeScale(1);
}

// Replaces this panel with another while the time scale stays untouched. The callback keeps a
// reference to the argument, so it must live until the animation ends; both callers pass a member
// of this object.
void SystemMenu::SwitchTo(eng::ObjectRef& panel) {
    // Checked before anything changes, since closing first would leave a paused game with no panel
    // on it.
    if (!panel.Get()) {
        eng::Log::Warning("System menu: that panel is not in this scene; staying here");
        return;
    }
    open = false;
    // Makes a Close during the change do nothing, so two closing animations cannot overlap.
    closing_ = true;
    StartRoutine(animationGroup.Animate(
        false,
        [this, &panel] {
            SetActive(panel, true);
            GetObject().SetActive(false);
        },
        false));
}

void SystemMenu::Quests() {
    SwitchTo(quests);
}

void SystemMenu::Inventory() {
    if (inventory.Get()) {
        SwitchTo(inventory);
        return;
    }
    // Where the bag is not a panel of this canvas it opens on its own, over the game.
    Close(false);
    BagState::Open();
}

namespace {
// The title screen builds its system menu through this hook.
[[maybe_unused]] const bool kTitleHook = (
    MenuHooks::makeSystemMenu =
        [](eng::Object*) { return eng::Templates::Instantiate(SystemMenu::kTemplate); },
    true);
}  // namespace
