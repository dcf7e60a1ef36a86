/*
 * Makes the recorder's methods callable by name, so animation events and timeline cues can reach
 * them. Each one passes through Record, which appends the call with its argument and the engine
 * time for Count and the tests to read.
 */
#include "EventRecorder.h"

#include "engine/core/Engine.h"

namespace eng::test {

ENG_REGISTER(EventRecorder, void, [](TypeBuilder<EventRecorder>& t) {
    t.Method("Footstep", &EventRecorder::Footstep)
        .Method("EndOfHop", &EventRecorder::EndOfHop)
        .Method("PlaySFX", &EventRecorder::PlaySFX)
        .Method("Hurt", &EventRecorder::Hurt)
        .Method("Hit", &EventRecorder::Hit)
        .Method("Shake", &EventRecorder::Shake)
        .Method("CutsceneOver", &EventRecorder::CutsceneOver);
})

int EventRecorder::Count(const std::string& method) const {
    int n = 0;
    for (const auto& c : calls) n += c.method == method;
    return n;
}

void EventRecorder::Record(std::string method, CallArg arg) {
    calls.push_back({std::move(method), std::move(arg), GetEngine().GetTime().time});
}

}  // namespace eng::test
