/*
 * Runs the single speech bubble whose line, colour and visibility are shared static state. SetText
 * prepares the line and colour, then Show wakes the bubble and starts Reveal, which types into the
 * label. LateUpdate does the rest each frame: it follows the target, fits the background and pops
 * the bubble in or out. Hide only lowers the flag, and LateUpdate switches the object off once it
 * has shrunk to nothing.
 */
#include "story/SmallDialogue.h"

#include <algorithm>

#include "core/ui/Palette.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphicsHolder.h"
#include "overworld/OverworldVavoState.h"
#include "shop/ShopInsideState.h"
#include "story/BubbleReveal.h"
#include "story/DialogueModel.h"
#include "story/WorldLabel.h"

namespace {
constexpr float kAbove = 1.1f;         // the tail's tip just over the speaker's head
constexpr float kCanvasScale = 0.01f;  // world units per canvas unit (the label's canvas)
constexpr float kPopSeconds = 0.18f;
constexpr eng::Vec2 kPadding{40, 60};  // the background around the line, canvas units
constexpr float kLineWidth = 520;

// Runs from 0 at t = 0 to 1 at t = 1, passing 1 on the way: t = 0.5 gives 1 - 0.3375 + 0.425 =
// 1.0875, which makes the pop.
float BubbleEaseOutBack(float t) {
    const float c = 1.7f, u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}
}  // namespace

bool SmallDialogue::IsGrey(int body) {
    return body == 26 || (body >= 37 && body <= 40);
}

std::string SmallDialogue::HexFor(const VavoAppearance& speaker) {
    const auto& colours = VavoGraphicsHolder::Shared().bodyColours;
    const int body = speaker.bodyColourID;
    // Greys are tested before the table lookup, so they never take their table colour; the eye hue
    // gets fixed saturation and brightness instead.
    if (IsGrey(body)) return dialogue::Hex(eng::HsvToRgb(speaker.eyeHue, 0.8f, 0.8f, false));
    // An id outside the colour table falls through to white.
    if (body >= 0 && body < static_cast<int>(colours.size())) return dialogue::Hex(colours[body].colour);
    return "FFFFFF";
}

SmallDialogue& SmallDialogue::Ensure() {
    // Builds the bubble on first use and again after it was destroyed; otherwise the existing one
    // is returned.
    if (SmallDialogue* s = instance.Get()) return *s;
    eng::Engine& e = eng::Engine::Current();
    eng::Object* root = e.CreateObject("Small Dialogue");
    auto* self = root->AddBehaviour<SmallDialogue>();
    instance = eng::Ref<SmallDialogue>(self);
    // Pop must stay the root's first child: Fit and LateUpdate reach it as Children().front(). Fit
    // also finds Background and Line by these names.
    eng::Object* pop = e.CreateObject("Pop", root);
    eng::Object* back = e.CreateObject("Background", pop);
    auto* body = back->AddBehaviour<eng::SpriteRenderer>();
    body->sprite = eng::Sprites::Load("Npc/BubbleBody");
    body->drawMode = eng::SpriteDrawMode::Sliced;
    body->sortingOrder = 500;
    body->SetSortingLayer("Foreground");
    eng::Object* tail = e.CreateObject("Tail", pop);
    auto* tip = tail->AddBehaviour<eng::SpriteRenderer>();
    tip->sprite = eng::Sprites::Load("Npc/BubbleTail");
    tip->sortingOrder = 501;
    tip->SetSortingLayer("Foreground");
    tail->SetLocalPosition({0, 0.12f, 0});
    story::WorldLabel(pop, "Line", {kLineWidth, 300}, 26, 502);
    // Starts switched off, so nothing is seen until Show.
    root->SetActive(false);
    return *self;
}

void SmallDialogue::SetText(const std::string& line, const VavoAppearance& speaker) {
    // The colour comes from the speaker passed in, even when a customer's own line replaces the
    // text.
    hex = HexFor(speaker);
    // The shop's two customers say the lines the room drew for them when it was dressed.
    const std::string* customer = ShopInsideState::CustomerLine(OverworldVavoState::currentTalkingTarget);
    // Placeholders are ours; what fills them (a typed name) shows as typed, never as markup.
    dialogue::Model placeholders;
    message = placeholders.ReplacePlaceholders(customer ? *customer : line);
    Ensure();
}

void SmallDialogue::Show() {
    SmallDialogue& s = Ensure();
    if (showing) return;  // the running reveal picks up a new line by itself
    showing = true;
    s.GetObject().SetActive(true);
    // Makes any older Reveal stale. After Show, Hide and Show again the count is 2, and a routine
    // that started with 1 quits at its next check.
    ++s.revealRun_;
    s.StartRoutine(s.Reveal());
    // Run once by hand so that position, size and scale are set now, not at the next late update.
    s.LateUpdate();
}

void SmallDialogue::Hide() {
    showing = false;  // the bubble shrinks away in LateUpdate
}

eng::Routine SmallDialogue::Reveal() {
    const int run = revealRun_;
    dialogue::BubbleReveal reveal(message, hex);
    auto* label = GetObject().GetInChildren<eng::Text>(true);
    for (;;) {
        if (run != revealRun_) co_return;  // a fresh Show started its own
        // Passed again on every step, so a SetText during typing reaches this reveal.
        reveal.SetMessage(message);
        float wait = 0;
        const bool more = reveal.Step(eng::Time::deltaTime(), wait);
        text = dialogue::ShowPlain(reveal.shown());
        if (label) label->text = text;
        if (!more) co_return;
        // Typing advances on game time, but a pause is waited out in real time.
        if (wait > 0)
            co_await eng::WaitRealSeconds{wait};
        else
            co_await eng::NextFrame();
    }
}

void SmallDialogue::Fit() {
    auto* label = GetObject().GetInChildren<eng::Text>(true);
    eng::Object* pop = GetObject().Children().empty() ? nullptr : GetObject().Children().front();
    if (!label || !pop) return;
    // Bounds of 400 by 40 give a background of (400 + 40) * 0.01 = 4.4 by (40 + 60) * 0.01 = 1
    // world units, with its middle at 0.5.
    const eng::Rect bounds = label->TextBounds();
    const eng::Vec2 size{(bounds.width + kPadding.x) * kCanvasScale,
                         (bounds.height + kPadding.y) * kCanvasScale};
    // The line sits on the tail; the background is the line's size plus its padding.
    const float middle = size.y / 2;
    for (eng::Object* child : pop->Children()) {
        if (child->name == "Background") {
            child->SetLocalPosition({0, middle, 0});
            if (auto* body = child->Get<eng::SpriteRenderer>()) body->size = size;
        } else if (child->name == "Line") {
            child->SetLocalPosition({0, middle, 0});
        }
    }
}

void SmallDialogue::LateUpdate() {
    if (eng::Object* t = target.Get()) GetObject().SetPosition(t->Position() + eng::Vec3(0, kAbove, 0));
    // Unscaled time, so the pop keeps its 0.18 seconds whatever the game speed.
    const float step = eng::Time::unscaledDeltaTime() / kPopSeconds;
    pop_ = std::clamp(pop_ + (showing ? step : -step), 0.0f, 1.0f);
    if (showing) Fit();
    if (!GetObject().Children().empty()) {
        // The overshoot is for the entrance only; leaving shrinks in a straight line.
        const float s = showing ? BubbleEaseOutBack(pop_) : pop_;
        GetObject().Children().front()->SetLocalScale({s, s, 1});
    }
    if (!showing && pop_ <= 0) GetObject().SetActive(false);
}

void SmallDialogue::OnDestroy() {
    // Only the current bubble may clear the shared state, so destroying a stray one leaves the
    // live line alone.
    if (instance.Get() == this) {
        instance = {};
        showing = false;
        message.clear();
        text.clear();
        hex = "FFFFFF";
    }
}

ENG_REGISTER(SmallDialogue, void, [](eng::TypeBuilder<SmallDialogue>&) {})
