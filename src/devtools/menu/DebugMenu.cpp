/*
 * Drives the developer page's three panels and applies their actions to the live profile and the
 * preference store. Start loads the profile, fills the fields and shows the main panel; ShowPage
 * then keeps at most one panel active, and Say reports each outcome both in the log and on the
 * status line. Edits go to SaveData::currentSaveProfile first and reach the store only through a
 * save, while clearing and importing change the store first and then load the profile again. The
 * static helpers, which choose, place and colour the scene buttons, need no page instance.
 */
#include "devtools/menu/DebugMenu.h"

#include "devtools/balance/DebugXPRateometer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "profile/SaveData.h"
#include "profile/Skills.h"
#include "profile/Transition.h"
#include "profile/VavoStats.h"

ENG_REGISTER(DebugMenu, void, [](eng::TypeBuilder<DebugMenu>& t) {
    t.Method("Menu", &DebugMenu::Menu)
        .Method("Arena", &DebugMenu::Arena)
        .Method("SkipTutorial", &DebugMenu::SkipTutorial)
        .Method("ClearSave", &DebugMenu::ClearSave)
        .Method("ExportSave", &DebugMenu::ExportSave)
        .Method("ImportSave", &DebugMenu::ImportSave)
        .Method("Mute", &DebugMenu::Mute);
})

namespace debug_menu {
namespace {

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A whole number and nothing else (spaces around it allowed).
std::optional<int> ParseWhole(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    // The end pointer must reach the end of the text, so "12a" and "1.5" are refused although both
    // start with digits. "-3" passes; "+3" does not, because from_chars takes no plus sign, and a
    // number too large for an int comes back as an error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Trimmed(std::string text) {
    auto blank = [](unsigned char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t first = 0;
    while (first < text.size() && blank(static_cast<unsigned char>(text[first]))) ++first;
    return text.substr(first);
}

}  // namespace
}  // namespace debug_menu

std::vector<std::string> DebugMenu::SceneNames() {
    // Scenes of the build's list first, in its order; then every other registered scene by name,
    // since most of the game's scenes are loaded by name and carry no build index.
    std::vector<std::string> names;
    for (const eng::SceneInfo* info : eng::SceneRegistry::Get().BuildList()) names.push_back(info->name);
    // Scenes with a build index of 0 or more are skipped here because the build list is expected
    // to supply them; taking them again would give them two buttons.
    for (const eng::SceneInfo* info : eng::SceneRegistry::Get().All())
        if (info->buildIndex < 0 && info->build) names.push_back(info->name);
    std::erase_if(names, [](const std::string& name) {
        return debug_menu::Holds(name, "Test") || debug_menu::Holds(name, "Debug");
    });
    // The comparison only separates trainings from the rest, and the stable sort keeps the order
    // within both groups: "Beginner A", "Shop", "Pro B", "Home" becomes "Shop", "Home", "Beginner
    // A", "Pro B".
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        auto training = [](const std::string& n) {
            return debug_menu::Holds(n, "Beginner") || debug_menu::Holds(n, "Pro");
        };
        return !training(a) && training(b);
    });
    return names;
}

// Fills a column downwards before moving right. For n = 14 the column is 14 / 13 = 1 and the row
// 14 % 13 = 1, giving x = 200 - 300 = -100 and y = 200 - 30 = 170.
eng::Vec2 DebugMenu::ButtonPosition(int n) {
    return {200.0f * static_cast<float>(n / kButtonsPerColumn) - 300,
            200.0f - 30.0f * static_cast<float>(n % kButtonsPerColumn)};
}

eng::ColorBlock DebugMenu::SceneButtonColours(eng::Color colour) {
    eng::ColorBlock block;
    block.normalColor = colour;
    block.highlightedColor = eng::Color::Lerp(colour, eng::Color::White(), 0.5f);
    block.pressedColor = eng::Color::Lerp(colour, eng::Color{0, 0, 0, 1}, 0.25f);
    block.selectedColor = colour;
    // Zero alpha makes a disabled button's face vanish rather than turn grey.
    block.disabledColor = eng::Color{0, 0, 0, 0};
    block.fadeDuration = 0.1f;
    return block;
}

eng::Color DebugMenu::GetButtonColour(std::string_view sceneName) {
    using debug_menu::Holds;
    if (Holds(sceneName, "Debug") || Holds(sceneName, "Test")) return eng::Color::White();
    // With no skill in the name the saturation stays 0, so the result is a light grey: 0.9 blended
    // halfway to white is 0.95.
    float h = 0, s = 0, v = 0.9f;
    // These tests are not exclusive: a name that holds several of the words takes the values of
    // the last one that matches, so their order matters.
    if (Holds(sceneName, "Strength")) s = 0.7f;
    if (Holds(sceneName, "Speed")) h = 0.1f, s = 0.7f;
    if (Holds(sceneName, "Jumping")) h = 0.2f, s = 0.7f;
    if (Holds(sceneName, "Health")) h = 0.3f, s = 0.7f;
    if (Holds(sceneName, "Swimming")) h = 0.6f, s = 0.7f;
    if (Holds(sceneName, "Flying")) h = 0.7f, s = 0.56f;
    if (Holds(sceneName, "Special")) h = 0.9f, s = 0.5f;
    if (Holds(sceneName, "Endurance")) h = 0, s = 0, v = 0.7f;
    // The halfway blend makes the pastel. "Strength" gives hue 0, saturation 0.7 and value 0.9,
    // which is (0.9, 0.27, 0.27), and ends as (0.95, 0.635, 0.635).
    return eng::Color::LerpUnclamped(eng::HsvToRgb(h, s, v), eng::Color::White(), 0.5f);
}

// The load comes first because FillFields copies its numbers from the live profile.
void DebugMenu::Start() {
    SaveData::Load();
    FillFields();
    ShowPage(menu.Get());
}

void DebugMenu::Update() {
    // Back leaves a sub-page (or the question) without applying anything.
    if (!Input2::backDown()) return;
    if (eng::Object* ask = confirmClear.Get(); ask && ask->ActiveSelf()) {
        CancelClearSave();
    } else if (eng::Object* page = statsMenu.Get(); page && page->ActiveSelf()) {
        ShowPage(menu.Get());
        // Puts the profile's own numbers back, so text typed but not applied is dropped.
        FillFields();
    }
}

void DebugMenu::FillFields() {
    const SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    if (eng::InputField* field = coins.Get()) field->SetText(std::to_string(profile.coins), false);
    // The list starts at 0 and the skills at 1, so field k belongs to skill k + 1; Menu uses the
    // same mapping when it writes back.
    for (size_t k = 0; k < stats.size(); ++k)
        if (eng::InputField* field = stats[k].Get())
            field->SetText(std::to_string(profile.stats.GetLevel(static_cast<Skills::Skill>(k + 1))), false);
}

// Pages that are not wired are skipped, and a null argument hides all three.
void DebugMenu::ShowPage(eng::Object* shown) {
    for (eng::Object* page : {menu.Get(), statsMenu.Get(), confirmClear.Get()})
        if (page) page->SetActive(page == shown);
    // The keyboard and the pad start on the shown page's first choice.
    GamepadSelectionController::SelectDefault();
}

void DebugMenu::Say(std::string line) {
    // Logged before the move below, which may leave the string empty.
    eng::Log::Info(line);
    if (eng::Text* text = status.Get()) text->text = std::move(line);
}

void DebugMenu::LoadScene(const std::string& sceneName) {
    Transition::ToScene(sceneName, Transition::Type::slider, 4);
}

void DebugMenu::ShowStats() {
    FillFields();
    ShowPage(statsMenu.Get());
}

void DebugMenu::Menu() {
    SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    if (eng::InputField* field = coins.Get()) {
        std::optional<int> value = debug_menu::ParseWhole(field->GetText());
        if (!value) {
            eng::Log::Warning(eng::LogText("Coins \"", field->GetText(), "\" is not a whole number"));
            Say("Coins must be a whole number");
            // Leaving here skips the save and the page change, so the typed text stays on screen
            // to be corrected.
            return;
        }
        profile.coins = *value;
    }
    for (size_t k = 0; k < stats.size(); ++k) {
        eng::InputField* field = stats[k].Get();
        if (!field) continue;
        std::optional<int> level = debug_menu::ParseWhole(field->GetText());
        if (!level) {
            eng::Log::Warning(eng::LogText("Level \"", field->GetText(), "\" is not a whole number"));
            Say("Levels must be whole numbers");
            return;
        }
        // The profile is set by XP, not by level, so the typed level is first turned into the XP
        // that GetXP gives for it.
        profile.stats.SetXP(static_cast<Skills::Skill>(k + 1), VavoStats::GetXP(static_cast<float>(*level)));
    }
    SaveData::Save(false);
    ShowPage(menu.Get());
    Say("Coins and levels applied");
}

// Changes the live profile in memory only; this method neither saves it nor changes the scene.
void DebugMenu::Arena() {
    SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    profile.currentObjectiveID = 22;
    profile.overworldPosition = {-17, 137, 0};
    profile.completedTutorial = true;
    profile.openedMenu = true;
    profile.name = "Arcade";
    Say("Profile ready for the arena");
}

// The flags and the position are set before the transition is asked for, so they are in place when
// the overworld loads.
void DebugMenu::SkipTutorial() {
    SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    profile.completedTutorial = true;
    profile.openedMenu = true;
    profile.wentLeft = true;
    profile.bridgeBroken = true;
    profile.overworldPosition = {-16, 0, 0};
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

std::string DebugMenu::ClearSaveQuestion() {
    int profiles = 0, others = 0;
    // The rfind call with position 0 tests for a prefix only, so a key with "profile " further in
    // counts as a setting. One profile key and three others read "1 saved duck and 3 other stored
    // settings".
    for (const auto& [key, value] : eng::Prefs().Values())
        (key.rfind("profile ", 0) == 0 ? profiles : others) += 1;
    return eng::LogText("Delete ALL stored data? This deletes ", profiles,
                        profiles == 1 ? " saved duck" : " saved ducks", " and ", others,
                        others == 1 ? " other stored setting" : " other stored settings",
                        ". It cannot be undone.");
}

void DebugMenu::ClearSave() {
    eng::Object* ask = confirmClear.Get();
    if (!ask) return;  // nothing is deleted without the question
    // Written each time the question opens, since the counts follow what is stored at that moment.
    if (eng::Text* text = confirmText.Get()) text->text = ClearSaveQuestion();
    ShowPage(ask);
}

void DebugMenu::ConfirmClearSave() {
    ShowPage(menu.Get());
    // Counted before the deletion, as the message below needs the number of keys that were there.
    const size_t keys = eng::Prefs().Values().size();
    eng::Prefs().DeleteAll();
    eng::Prefs().Flush();
    // The live profile still holds the deleted duck's values until it is loaded again.
    SaveData::Load();
    Say(eng::LogText("Cleared every stored value (", keys, " keys)"));
}

void DebugMenu::CancelClearSave() {
    ShowPage(menu.Get());
    Say("Nothing was deleted");
}

void DebugMenu::ExportSave() {
    // Saving first lets the export carry recent changes of the live profile, as the text is then
    // read from the stored copy.
    SaveData::Save(false);
    const std::string stored = SaveData::GetCurrentSerialisedSaveData();
    if (stored.empty()) {
        // An unforced save waits for the menu tutorial, so a new duck may have nothing stored yet.
        Say("Nothing stored to export yet");
        return;
    }
    eng::Service<eng::Clipboard>().SetText(stored);
    Say("Exported save");
}

bool DebugMenu::ImportSave() {
    std::string text = debug_menu::Trimmed(eng::Service<eng::Clipboard>().GetText());
    // A paste that is not a stored profile must not reach the slot: decode and check it first.
    std::optional<SaveData::SaveProfile> decoded;
    // Text below 1001 characters after trimming is not even decoded, and takes the same error path
    // as text that fails to decode.
    if (text.size() >= kMinImportLength) decoded = SaveData::DecodeProfile(text, "the pasted save");
    if (!decoded) {
        eng::Log::Warning(kImportError);
        // Sets the line directly because Say would log the message a second time.
        if (eng::Text* line = status.Get()) line->text = std::string(kImportError);
        return false;
    }
    // The pasted profile carries the id of the slot it came from. Giving it the live slot's id
    // makes the import replace the current duck, wherever it was exported.
    const int slot = SaveData::currentSaveProfile.id;
    decoded->id = slot;
    // The checked profile is stored (not the raw paste), so the slot always decodes.
    eng::Prefs().SetString(SaveData::SlotKey(slot), SaveData::EncodeProfile(*decoded));
    SaveData::ReportSaveOutcome(eng::Prefs().Flush());
    // Brings the live profile in line with the slot just written; without it the old duck would
    // stay in memory and a later save could overwrite the import.
    SaveData::Load();
    Say("Imported save");
    return true;
}

void DebugMenu::Mute() {
    if (auto* audio = GetEngine().GetSystem<eng::AudioSystem>()) audio->SetMasterVolume(0);
    Say("Sound muted");
}

void DebugMenu::ShowXPRate(bool scores) {
    DebugXPRateometer::Create(GetEngine(), scores);
    Say(scores ? "XP scores overlay on: finish a training run" : "XP rate overlay on: start a training");
}
