/*
 * Step drives the display: it counts the timer down, then passes the new value through the static
 * helpers, which turn it into a scale, a colour, a tick and a ring fill. The helpers hold no
 * state, and the ring and label are each checked before use, so either may be absent. flooredTime
 * carries the last whole second from frame to frame, so that a crossing sounds once.
 */
#include "training/CountdownDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/SFX.h"
#include "engine/ui/UI.h"

namespace {
float CountdownFrac(float v) {
    return v - std::floor(v);
}
}  // namespace

// At 11.95 the fraction 0.95 gives a scale of 1.15; from about 11.8 down to 11 it rests at 1.
float CountdownDisplay::PulseScale(float t) {
    return std::max(CountdownFrac(t) + 0.2f, 1.0f);
}

// 12.25 rounds up to 13, odd, so the ring is a quarter full and draining; 11.25 rounds up to 12,
// so it is three quarters full and filling.
CountdownDisplay::Fill CountdownDisplay::SpinnerFill(float shown) {
    const int whole = static_cast<int>(std::ceil(shown));
    const float f = CountdownFrac(shown);
    if (whole % 2 != 0) return {f, true};
    return {1 - f, false};
}

CountdownDisplay::Tick CountdownDisplay::TickFor(float t, float floored) {
    if (!(t < floored)) return {};
    if (t < 5) return {true, 1, 1.5f};
    return {true, 0.2f, 1};
}

bool CountdownDisplay::Step(float dt) {
    timer -= dt;
    displayTimer = timer;
    if (timer <= 0) return true;
    const eng::Color colour = Red(timer) ? eng::Color{0.93f, 0.26f, 0.22f, 1} : eng::Color::White();
    if (eng::Text* label = timerText.Get()) {
        const float s = PulseScale(timer);
        label->GetObject().SetLocalScale({s, s, 1});
        label->color = colour;
    }
    eng::Image* ring = spinner.Get();
    if (ring) ring->color = colour;
    // Must compare with the previous frame's floor: 11.98 is below 12 and ticks. Updating
    // flooredTime first would silence every tick.
    const Tick tick = TickFor(timer, flooredTime);
    if (tick.play) SFX::Play("Pinwheel 2", 0, tick.volume, tick.pitch);
    flooredTime = std::floor(timer);
    if (ring) {
        const Fill fill = SpinnerFill(displayTimer);
        ring->fillAmount = fill.amount;
        ring->fillClockwise = fill.clockwise;
    }
    if (eng::Text* label = timerText.Get())
        label->text = std::to_string(static_cast<int>(std::ceil(displayTimer)));
    return false;
}

void CountdownDisplay::ShowZero() {
    if (eng::Image* ring = spinner.Get()) ring->fillAmount = 0;
    if (eng::Text* label = timerText.Get()) label->text = "0";
}
