/*
 * Rewrites a label's text and an image's fill on each update, and swaps the cursor on pointer
 * enter and exit. TypeOut and FillCycle look up their target on their own object and do nothing
 * visible without it.
 */
#include "samples/engine/ui/SampleWidgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace eng::uisample {

void TypeOut::Update() {
    elapsed_ += GetEngine().GetTime().deltaTime;
    size_t n = std::min(line.size(), static_cast<size_t>(elapsed_ * charactersPerSecond));
    // The extra 40 is a pause with the line complete: 51 bytes at 28 per second restart after 91 /
    // 28, about 3.25 seconds.
    if (elapsed_ * charactersPerSecond > line.size() + 40) elapsed_ = 0;
    while (n < line.size() && (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80) ++n;
    if (auto* t = GetObject().Get<Text>())
        t->text = line.substr(0, n) + "<color=#00000000>" + line.substr(n) + "</color>";
}

// At 0.08 per second a full round takes 12.5 seconds, starting from 0.55.
void FillCycle::Update() {
    if (auto* img = GetObject().Get<Image>())
        img->fillAmount = static_cast<float>(std::fmod(0.55 + GetEngine().GetTime().time * 0.08, 1.0));
}

bool HandCursor::OnPointerEvent(const PointerEvent& e) {
    if (e.type == PointerEventType::Enter) Cursor::SetTexture("HandPointer", {5, 2});
    if (e.type == PointerEventType::Exit) Cursor::RestoreSystemCursor();
    return false;
}

ENG_REGISTER(TypeOut, void, [](TypeBuilder<TypeOut>& t) { t.Field("line", &TypeOut::line); })
ENG_REGISTER(FillCycle, void, [](TypeBuilder<FillCycle>& t) { (void)t; })
ENG_REGISTER(HandCursor, void, [](TypeBuilder<HandCursor>& t) { (void)t; })

}  // namespace eng::uisample
