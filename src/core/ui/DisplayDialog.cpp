/*
 * Fills a dropdown with screen modes written as text, then reads the chosen text back to set the
 * resolution. Start builds the list and Okay parses the selected entry, so the option string is
 * the one link between them and its format must change in both places. Both methods log a warning
 * and return when the dropdown is missing.
 */
#include "core/ui/DisplayDialog.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/ui/UI.h"

void DisplayDialog::Start() {
    auto* dropdown = resolutionSelect.Get<eng::Dropdown>();
    if (!dropdown) {
        eng::Log::Warning(eng::LogText("DisplayDialog on \"", GetObject().name,
                                       "\": expected a dropdown in resolutionSelect, found none"));
        return;
    }
    dropdown->ClearOptions();
    // Counts the kept modes under 1500 lines so that the count less one can serve as a dropdown
    // index. This relies on the modes arriving in ascending height. Heights 720, 1080, 1440 and
    // 2160 keep three options, count 3 and select index 2, the 1440 mode.
    int belowDefault = 0;
    for (const eng::Resolution& r : eng::Service<eng::ScreenModes>().Resolutions()) {
        if (r.width <= 0 || r.height <= 0) {
            eng::Log::Warning(eng::LogText("DisplayDialog: expected a screen mode with a size, found ",
                                           r.width, "x", r.height, "; left out of the list"));
            continue;
        }
        if (r.height >= 2000) continue;  // the list stops short of the very largest screens
        dropdown->options.push_back(std::to_string(r.width) + "x" + std::to_string(r.height));
        if (r.height < 1500) ++belowDefault;
    }
    int labels = 0;
    for (eng::Text* label : dropdown->GetObject().GetAllInChildren<eng::Text>(true)) {
        label->fontSize = 25;
        ++labels;
    }
    eng::Log::Info(eng::LogText("loop count: ", labels));
    // The largest mode under 1500 lines is the one offered first (none leaves the first chosen).
    dropdown->SetValue(belowDefault - 1, false);
    // Value() indexes the options, so an empty list must be ruled out first.
    if (auto* caption = dropdown->captionText.Get(); caption && !dropdown->options.empty())
        caption->text = dropdown->options[static_cast<size_t>(dropdown->Value())];
}

void DisplayDialog::Okay() {
    auto* dropdown = resolutionSelect.Get<eng::Dropdown>();
    if (!dropdown || dropdown->options.empty()) {
        eng::Log::Warning("DisplayDialog: no resolution to apply (no dropdown or an empty list)");
        return;
    }
    const std::string& shown = dropdown->options[static_cast<size_t>(dropdown->Value())];
    int width = 0, height = 0;
    // Both numbers must parse and be positive before the screen is touched: "1920x1080" yields 2
    // matches, while text with no leading number yields 0 and is refused.
    if (std::sscanf(shown.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        eng::Log::Warning(
            eng::LogText("DisplayDialog: expected an option like 1920x1080, found \"", shown, "\""));
        return;
    }
    auto* toggle = fullscreenToggle.Get<eng::Toggle>();
    // A missing toggle counts as off, so the mode is then applied without full screen.
    eng::Service<eng::ScreenModes>().SetResolution(width, height, toggle && toggle->IsOn());
}

ENG_REGISTER(DisplayDialog, void, [](eng::TypeBuilder<DisplayDialog>& t) {
    t.Field("resolutionSelect", &DisplayDialog::resolutionSelect)
        .Field("fullscreenToggle", &DisplayDialog::fullscreenToggle)
        .Method("Okay", &DisplayDialog::Okay);
})
