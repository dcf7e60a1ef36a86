/*
 * Changes visibility or sprite colour over game time. FlashObject plans its whole life in Start,
 * from the repeated toggles to the removal, whereas AlphaDecay and BGBlink recompute the colour
 * from a running timer each frame.
 */
#include "core/behaviours/FadeBehaviours.h"

#include <cmath>

#include "engine/render/Render.h"

void FlashObject::Start() {
    // Each flash is one off and one on period, hence the factor 2: eight flashes of 0.1 s last 1.6
    // s. The first Toggle runs at once, so an active object starts hidden.
    GetEngine().Destroy(&GetObject(), flashTime * static_cast<float>(flashCount) * 2.0f);
    Toggle();
    if (flashTime > 0) InvokeRepeating("Toggle", flashTime, flashTime);
}

void FlashObject::Toggle() {
    GetObject().SetActive(!GetObject().ActiveSelf());
}

void AlphaDecay::Awake() {
    if (auto* r = GetObject().Get<eng::SpriteRenderer>()) alpha = r->color.a;
}

void AlphaDecay::Update() {
    // Written from the stored starting alpha, so changes made to the sprite's alpha elsewhere are
    // overwritten each frame.
    if (auto* r = GetObject().Get<eng::SpriteRenderer>()) r->color.a = alpha - timer;
    timer += eng::Time::deltaTime();
}

void BGBlink::Update() {
    i += 2 * eng::Time::deltaTime();
    auto* r = GetObject().Get<eng::SpriteRenderer>();
    if (!r) return;
    // The sine first bottoms out at i = 4.71, about 2.36 s in when i starts at 0; it stays under
    // -0.95 for some 0.64 of phase, or 0.32 s.
    r->color = std::sin(i) < -0.95f ? eng::Color{0.03f, 0.06f, 0.09f, 1} : eng::Color::Clear();
}

ENG_REGISTER(FlashObject, void, [](eng::TypeBuilder<FlashObject>& t) {
    t.Field("flashTime", &FlashObject::flashTime)
        .Field("flashCount", &FlashObject::flashCount)
        .Method("Toggle", &FlashObject::Toggle);
})
ENG_REGISTER(AlphaDecay, void, [](eng::TypeBuilder<AlphaDecay>& t) { t.Field("timer", &AlphaDecay::timer); })
ENG_REGISTER(BGBlink, void, [](eng::TypeBuilder<BGBlink>& t) { t.Field("i", &BGBlink::i); })
