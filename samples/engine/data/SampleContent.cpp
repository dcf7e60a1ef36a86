/*
 * Registers the sample assets and behaviours under string names, with the fields and methods that
 * can be reached by name. A button waits for its delay, then counts the click and fires its event
 * list; a counter adds to its total when called, and a spinner turns its object a little each
 * frame.
 */
#include "samples/engine/data/SampleContent.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng::samples {

ENG_ASSET_KIND(SampleItem, Asset, "SampleItem")
ENG_ASSET_KIND(SampleHat, SampleItem, "SampleHat")
ENG_ASSET_KIND(SampleTool, SampleItem, "SampleTool")
ENG_ASSET_KIND(SampleSettings, Asset, "SampleSettings")

ENG_REGISTER(SampleCounter, void, [](TypeBuilder<SampleCounter>& t) {
    t.Field("step", &SampleCounter::step)
        .Field("total", &SampleCounter::total)
        .Method("Add", &SampleCounter::Add)
        .Method("AddStep", &SampleCounter::AddStep)
        .Method("Reset", &SampleCounter::Reset);
})

ENG_REGISTER(SampleButton, void, [](TypeBuilder<SampleButton>& t) {
    t.Field("clickAfter", &SampleButton::clickAfter)
        .Field("onClick", &SampleButton::onClick)
        .Field("counter", &SampleButton::counter)
        .Method("Click", &SampleButton::Click);
})

ENG_REGISTER(SampleSpinner, void, [](TypeBuilder<SampleSpinner>& t) {
    t.Field("degreesPerSecond", &SampleSpinner::degreesPerSecond)
        .Method("SetSpeed", &SampleSpinner::SetSpeed);
})

void SampleButton::Start() {
    // Zero still schedules a click; only a negative delay, the default, leaves the button waiting
    // for an outside call.
    if (clickAfter >= 0) Invoke("Click", clickAfter);
}

void SampleButton::Click() {
    // Counted before the event fires, so a listener that reads the count finds this click
    // included.
    ++clicks;
    onClick.Invoke();
}

void SampleSpinner::Update() {
    Object& o = GetObject();
    o.SetLocalRotation(o.LocalRotation() + degreesPerSecond * Time::deltaTime());
}

}  // namespace eng::samples
