/*
 * Runs three label effects, two of them as routines on real time. AnimateText rebuilds the whole
 * label string for each typed character, using ColouriseStars for both the typed part and the
 * invisible rest. TextSlideAnimation first sets up a mask around the label, then moves the label
 * into it and removes the clipping along with itself. Italics keeps a callback on the label that
 * shifts glyph corners. The routines look their targets up again through handles after a wait,
 * since an object may be destroyed in between.
 */
#include "core/ui/TextEffects.h"

#include <algorithm>

#include "core/ui/AlignToSide.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Curve.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"

namespace {
// Bytes in the UTF-8 character that starts with `lead`, so a reveal never splits one.
size_t CharacterBytes(unsigned char lead) {
    // The lead byte 0xE2 gives 3, for example. A stray continuation byte such as 0x80 gives 1, so
    // the typing loop still advances.
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}
}  // namespace

void AnimateText::Start() {
    label_ = GetObject().Get<eng::Text>();
    if (!label_.Get()) {
        eng::Log::Warning(eng::LogText("AnimateText on \"", GetObject().name,
                                       "\": expected a text label on the same object, found none"));
        return;
    }
    StartRoutine(AnimateMessage(label_.Get()->text));
}

// Splits at each star and marks the odd segments, counting from 0: "a *b* c" becomes a plain "a ",
// a highlighted "b" and a plain " c". A star without a partner highlights everything up to the
// end.
std::string ColouriseStars(std::string_view input, bool noColour, std::string_view hex) {
    std::string out;
    size_t start = 0;
    for (int segment = 0;; ++segment) {
        size_t star = input.find('*', start);
        std::string_view part = input.substr(start, star == std::string_view::npos ? star : star - start);
        if (segment % 2 == 0)
            out += part;
        else if (noColour)
            out.append("<b>").append(part).append("</b>");
        else
            out.append("<b><color=#").append(hex).append(">").append(part).append("</color></b>");
        if (star == std::string_view::npos) break;
        start = star + 1;
    }
    return out;
}

std::string AnimateText::Colourise(std::string_view input, bool noColour) const {
    return ColouriseStars(input, noColour, hex);
}

// Shows one character per step; stars and tags are skipped without a wait. The message is taken by
// value because the label's own text is cleared at once and the routine outlives the call.
eng::Routine AnimateText::AnimateMessage(std::string message) {
    if (eng::Text* label = label_.Get()) label->text.clear();
    size_t i = 0;
    while (i < message.size()) {
        const char c = message[i];
        if (c == '*') {
            ++i;
            continue;
        }
        // A tag is passed over whole, up to its own ">", whatever its length; a "<" that opens
        // nothing is typed like any other character.
        if (c == '<') {
            if (size_t close = message.find('>', i); close != std::string::npos) {
                i = close + 1;
                continue;
            }
        }
        // The clamp covers a multi-byte character cut off at the end of the message.
        const size_t end = std::min(message.size(), i + CharacterBytes(static_cast<unsigned char>(c)));
        const std::string shown = Colourise(std::string_view(message).substr(0, end), false);
        std::string rest = message.substr(end);
        // For "*hi*" stopped after "h", the rest is "i*". Without a star in front, "i" would count
        // as plain and the text after it as bold, so the widths would change as the typing moves
        // on.
        if (shown.ends_with("</color></b>")) rest.insert(0, "*");  // stopped inside a highlight
        eng::Text* label = label_.Get();
        if (!label) co_return;
        // The transparent colour tag stays open to cover the whole rest. The rest is only made
        // bold, because a colour tag inside it would make its words visible.
        label->text = shown + "<color=#00000000>" + Colourise(rest, true);
        i = end;
        if (c == '.' || c == '?' || c == '!') {
            co_await eng::WaitRealSeconds(0.5f);
        } else if (c == ',') {
            co_await eng::WaitRealSeconds(0.25f);
        } else {
            co_await eng::NextFrame();
        }
    }
    // Drops the invisible tail and also brings in any closing tags or stars, which the loop skips
    // without writing the label.
    if (eng::Text* label = label_.Get()) label->text = Colourise(message, false);
}

std::shared_ptr<eng::Sprite> TextSlideAnimation::maskSprite;

const std::shared_ptr<eng::Sprite>& TextSlideAnimation::MaskSprite() {
    if (!maskSprite) maskSprite = eng::Sprites::Load("MaskSprite");
    return maskSprite;
}

void TextSlideAnimation::Start() {
    eng::Object& self = GetObject();
    auto* rt = self.Get<eng::RectTransform>();
    eng::Object* parent = self.Parent();
    if (!rt || !parent) {
        eng::Log::Warning(eng::LogText("TextSlideAnimation on \"", self.name,
                                       "\": expected a rect transform under a parent, found none; no slide"));
        GetEngine().Destroy(this);
        return;
    }
    // The slide ends where the side alignment would put the label, so align once and stop it.
    if (auto* align = self.Get<AlignToSide>()) {
        align->Align();
        GetEngine().Destroy(align);
    }
    if (useParentAsMask) {
        mask.Bind(parent);
        if (!parent->Get<eng::Mask>()) parent->AddBehaviour<eng::Mask>();
    } else {
        // The new mask takes over the label's place: same rectangle, layer and position among its
        // siblings.
        eng::Object* m = GetEngine().CreateObject("Mask", parent);
        m->layer = self.layer;
        m->SetSiblingIndex(self.SiblingIndex());
        auto* mrt = m->AddBehaviour<eng::RectTransform>();
        mrt->anchorMin = rt->anchorMin;
        mrt->anchorMax = rt->anchorMax;
        mrt->pivot = rt->pivot;
        mrt->anchoredPosition = rt->anchoredPosition;
        mrt->sizeDelta = rt->sizeDelta;
        auto* image = m->AddBehaviour<eng::Image>();
        image->sprite = MaskSprite();
        m->AddBehaviour<eng::Mask>()->showMaskGraphic = false;
        // The size is read before the label changes parent, because with stretched anchors
        // sizeDelta is not the real size. Anchors set to the pivot, that size and a zero position
        // then lay the label exactly over the mask.
        const eng::Vec2 size = rt->Size();
        self.SetParent(m, false);
        rt->anchorMin = rt->anchorMax = rt->pivot;
        rt->sizeDelta = size;
        rt->anchoredPosition = {0, 0};
        mask.Bind(m);
        madeMask_ = true;
    }
    StartRoutine(Slide());
}

// The label starts one full width to the left and ends at x = 0. With a width of 300 it goes from
// -300 through -150 at half progress to 0.
eng::Routine TextSlideAnimation::Slide() {
    eng::Handle<eng::RectTransform> rect = GetObject().Get<eng::RectTransform>();
    const float startX = -rect.Get()->Size().x;
    rect.Get()->anchoredPosition.x = startX;
    const eng::AnimationCurve ease = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float p = 0;
    while (true) {
        // Tested before moving, so the final position gets a frame of its own before the clipping
        // goes.
        if (p >= 1) {
            if (eng::Object* m = mask.Get()) {
                if (auto* clip = m->Get<eng::Mask>()) GetEngine().Destroy(clip);
                // The made mask object itself stays, as it is now the label's parent; a parent
                // used as mask keeps its image.
                if (madeMask_)
                    if (auto* image = m->Get<eng::Image>()) GetEngine().Destroy(image);
            }
            GetEngine().Destroy(this);
            co_return;
        }
        const float dt = eng::Time::unscaledDeltaTime();
        if (dt < 0.1f) p += 2 * dt;  // a long hitch does not jump the slide
        eng::RectTransform* rt = rect.Get();
        if (!rt) co_return;
        rt->anchoredPosition.x = startX + (0 - startX) * ease.Evaluate(std::min(p, 1.0f));
        co_await eng::NextFrame();
    }
}

void Italics::Awake() {
    label_ = GetObject().Get<eng::Text>();
    if (!label_.Get())
        eng::Log::Warning(eng::LogText("Italics on \"", GetObject().name,
                                       "\": expected a text label on the same object, found none"));
}

// The callback holds a handle rather than a bare pointer, so it does nothing once this behaviour
// is gone. All four corners move by the same amount, which shifts a glyph without slanting it.
void Italics::LateUpdate() {
    eng::Text* label = label_.Get();
    if (!label) return;
    eng::Handle<Italics> self = this;
    label->vertexOffset = [self](int, eng::Vec2 corners[4]) {
        if (Italics* it = self.Get())
            for (int k = 0; k < 4; ++k) corners[k].x += it->amount;
    };
}

// The callback sits on the label, so it must be cleared here or the shift would outlast the
// disabled effect.
void Italics::OnDisable() {
    if (eng::Text* label = label_.Get()) label->vertexOffset = nullptr;
}

ENG_REGISTER(AnimateText, void, [](eng::TypeBuilder<AnimateText>& t) { t.Field("hex", &AnimateText::hex); })
ENG_REGISTER(TextSlideAnimation, void, [](eng::TypeBuilder<TextSlideAnimation>& t) {
    t.Field("useParentAsMask", &TextSlideAnimation::useParentAsMask).Field("mask", &TextSlideAnimation::mask);
})
ENG_REGISTER(Italics, void, [](eng::TypeBuilder<Italics>& t) { t.Field("amount", &Italics::amount); })
