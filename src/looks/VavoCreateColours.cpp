// The designer's colour buttons (which palette entries, in what order, where) and its name filter.
#include <algorithm>

#include "core/input/GamepadSelectionController.h"
#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "looks/VavoCreate.h"

namespace {
// Both the sort and the caption tint use this limit. Saturation strictly below 0.1 counts as grey;
// exactly 0.1 still counts as a colour.
constexpr float kGreySaturation = 0.1f;
constexpr float kHolderHalfHeight = 200;
// These are dropped even when the allowed list names them or the font can draw them.
constexpr std::string_view kNeverInNames = "|~<>";
constexpr char32_t kSection = U'\u00A7';

// One code point from UTF-8, moving `i` past it; a broken byte reads as itself.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    // Needs i < s.size(). A lead byte whose sequence would run past the end is read alone, so i
    // moves on by at least one and the callers' loops end.
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (len == 1 || i + len > s.size()) {
        ++i;
        return c;
    }
    // The mask keeps the lead byte's payload bits, and each later byte adds six. For C3 A9, len is
    // 2 and the mask 0x1F: 3, then 3 * 64 + 41 = 233, which is U+00E9.
    char32_t cp = c & (0xFF >> (len + 1));
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return cp;
}
}  // namespace

// Starts the hue circle near yellow instead of red. A hue of 0.16 becomes 0 and sorts first, while
// 0.10 gives -0.06 and wraps to 0.94, near the end.
float VavoCreate::ShiftedHue(eng::Color c) {
    const float h = eng::RgbToHsv(c).h - 0.16f;
    return h < 0 ? h + 1 : h;
}

bool VavoCreate::IsStartColour(int id) {
    return std::find(std::begin(kStartColours), std::end(kStartColours), id) != std::end(kStartColours);
}

// Sorts by the least important key first. Each stable sort keeps the earlier order among equals,
// so the result is colours before greys, then shifted hue, then brightest first. Swapping the
// passes, or using an unstable sort, would lose that ranking.
std::vector<VavoCreate::BodyColour> VavoCreate::OrderColours(std::vector<BodyColour> entries) {
    auto grey = [](const BodyColour& e) { return eng::RgbToHsv(e.colour).s < kGreySaturation; };
    std::stable_sort(entries.begin(), entries.end(), [](const BodyColour& a, const BodyColour& b) {
        return eng::RgbToHsv(a.colour).v > eng::RgbToHsv(b.colour).v;
    });
    std::stable_sort(entries.begin(), entries.end(), [](const BodyColour& a, const BodyColour& b) {
        return ShiftedHue(a.colour) < ShiftedHue(b.colour);
    });
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const BodyColour& a, const BodyColour& b) { return !grey(a) && grey(b); });
    return entries;
}

// Offset from the holder's centre for five buttons a row, on a slightly tilted grid. Button 7 is
// row 1, column 2: x = -8.5 + 167.4 - 180 = -21.1, y = -83.7 + 5 + 155 = 76.3.
eng::Vec2 VavoCreate::ColourButtonPosition(int i) {
    const int row = i / 5, column = i % 5;
    return {row * -8.5f + column * 83.7f - 180, row * -83.7f + column * 2.5f + 155};
}

// Keeps only the hue and fixes saturation and brightness, so pale and dark bodies both give a
// vivid caption. A near-grey has no useful hue and gets mid-grey.
eng::Color VavoCreate::GetTextColour(eng::Color colour) {
    const eng::Hsv hsv = eng::RgbToHsv(colour);
    if (hsv.s < kGreySaturation) return {0.5f, 0.5f, 0.5f, 1};
    return eng::HsvToRgb(hsv.h, 0.8f, 1, false);
}

size_t VavoCreate::CharacterCount(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size();) {
        NextCodePoint(text, i);
        ++n;
    }
    return n;
}

// Copies the original bytes of each code point that passes, so multi-byte letters are never cut or
// re-encoded. The allowed list can only admit ASCII; other code points depend on the font, and
// with no font they all pass this last test.
std::string VavoCreate::FilterName(std::string_view typed, std::string_view allowed, const eng::Text* font) {
    std::string kept;
    for (size_t i = 0; i < typed.size();) {
        const size_t start = i;
        const char32_t cp = NextCodePoint(typed, i);
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == kSection) continue;
        if (cp < 0x80 && kNeverInNames.find(static_cast<char>(cp)) != std::string_view::npos) continue;
        // The ASCII test must come before the cast: U+0141 narrowed to a char would be 0x41 and
        // match "A".
        const bool listed = cp < 0x80 && allowed.find(static_cast<char>(cp)) != std::string_view::npos;
        if (listed || !font || font->CanShow(cp)) kept.append(typed.substr(start, i - start));
    }
    return kept;
}

void VavoCreate::BuildColourButtons() {
    const VavoGraphicsHolder& art = Holder();
    std::vector<BodyColour> entries;
    // The id is the palette index, taken before filtering and sorting, so SetColour receives the
    // palette entry and not the button's place.
    for (size_t id = 0; id < art.bodyColours.size(); ++id)
        entries.push_back({art.bodyColours[id].colour, static_cast<int>(id), {}});
    if (!InSalon()) {
        std::erase_if(entries, [](const BodyColour& e) { return !IsStartColour(e.id); });
        if (colourScrollPanel) colourScrollPanel->SetEnabled(false);
        if (eng::Object* bar = colourScrollBar.Get()) bar->SetActive(false);
    }
    orderedBodyColours = OrderColours(std::move(entries));
    eng::Object* holder = colourHolder.Get();
    if (!holder) {
        eng::Log::Error("Designer expected a colour holder for its colour buttons, found none");
        return;
    }
    if (auto* rt = holder->Get<eng::RectTransform>()) {
        // Rounds up to whole rows: 11 colours make 3 rows, needing 321.1, so the height stays at
        // 400; 5 rows need 488.5 and the holder grows.
        const float rows = static_cast<float>((orderedBodyColours.size() + 4) / 5);
        rt->sizeDelta.y = std::max(2 * kHolderHalfHeight, rows * 83.7f + 70);
    }
    for (size_t i = 0; i < orderedBodyColours.size(); ++i) {
        BodyColour& entry = orderedBodyColours[i];
        eng::Object* button = eng::Templates::Instantiate(colourButton, holder, false);
        if (!button) return;
        if (auto* rt = button->Get<eng::RectTransform>()) {
            // Placed from the holder's top edge, which sits 200 above its centre at its usual height.
            rt->anchorMin = rt->anchorMax = {0.5f, 1};
            rt->anchoredPosition =
                ColourButtonPosition(static_cast<int>(i)) - eng::Vec2{0, kHolderHalfHeight};
        }
        if (eng::Object* swatch = button->FindDescendant("Colour"))
            if (auto* image = swatch->Get<eng::Image>()) image->color = entry.colour;
        entry.linkedButton = button;
        // The first colour is where the keyboard and the pad start.
        kit::MakeSelectable(button, i == 0);
        if (auto* b = button->Get<eng::Button>()) {
            eng::Ref<VavoCreate> self(this);
            // Copied so that the click does not depend on where the entry sits in
            // orderedBodyColours.
            const int id = entry.id;
            b->onClick.AddListener([self, id] {
                if (VavoCreate* designer = self.Get()) designer->SetColour(id);
            });
        }
    }
}

// Scrolls only when the focus moves to another object, so scrolling by hand is not undone while
// the focus stays put. The remembered pointer is only compared, never followed.
void VavoCreate::KeepFocusedColourInView() {
    const GamepadSelectionController* cursor = GamepadSelectionController::Existing();
    const GamepadSelectable* s = cursor ? cursor->currentSelection.Get() : nullptr;
    const eng::Object* focused = s ? &s->GetObject() : nullptr;
    if (focused == lastFocusedColour_) return;
    lastFocusedColour_ = focused;
    eng::ScrollView* scroll = colourScrollPanel.Get();
    if (!focused || !scroll || !scroll->Enabled()) return;
    const int rows = static_cast<int>((orderedBodyColours.size() + 4) / 5);
    for (size_t i = 0; i < orderedBodyColours.size(); ++i)
        if (orderedBodyColours[i].linkedButton.Get() == focused) {
            // Row r of n sits at the same share of the way down as the scroll position r / (n - 1).
            const int row = static_cast<int>(i / 5);
            // With 20 colours there are 4 rows, so button 12 in row 2 gives 2 / 3. A single row
            // would divide by zero, hence the 0.
            scroll->SetNormalizedPosition(rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1)
                                                   : 0);
            return;
        }
}
