#pragma once
// The side games' countdown: a number in a ring that swells as each second begins, turns red for
// the last five, ticks every whole second and empties and refills the ring in alternating
// directions. The owner calls Step once a frame and decides what running out means.
#include "engine/core/Behaviour.h"
#include "engine/data/Refs.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class CountdownDisplay {
  public:
    struct Fill {
        float amount = 0;
        bool clockwise = true;
    };
    struct Tick {
        bool play = false;
        float volume = 0, pitch = 1;
    };

    float timer = 40;
    float displayTimer = 40;
    float flooredTime = 0;  // the whole second last ticked; 0 until the first frame sets it
    eng::Ref<eng::Image> spinner;
    eng::Ref<eng::Text> timerText;

    explicit CountdownDisplay(float seconds = 40) : timer(seconds), displayTimer(seconds) {}

    // One frame: counts `dt` off and redraws. Returns true when the time is up; nothing is drawn
    // then, so the owner shows the end its own way.
    bool Step(float dt);
    // The ring empty and the number "0".
    void ShowZero();

    static float PulseScale(float timer);
    static bool Red(float timer) { return timer <= 5; }
    static Fill SpinnerFill(float displayTimer);
    // The tick due when `timer` has passed below `flooredTime`.
    static Tick TickFor(float timer, float flooredTime);
};
