#pragma once
// A behaviour that records the messages animation events and timeline cues send it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng::test {

class EventRecorder : public Behaviour {
    ENG_BEHAVIOUR(EventRecorder)
  public:
    struct Call {
        std::string method;
        CallArg arg;
        double at;  // scaled engine time when it arrived
    };
    std::vector<Call> calls;

    void Footstep() { Record("Footstep", {}); }
    void EndOfHop() { Record("EndOfHop", {}); }
    void PlaySFX(std::string clip) { Record("PlaySFX", clip); }
    void Hurt(float time) { Record("Hurt", time); }
    void Hit(int n) { Record("Hit", n); }
    void Shake() { Record("Shake", {}); }
    void CutsceneOver() { Record("CutsceneOver", {}); }
    int Count(const std::string& method) const;

  private:
    void Record(std::string method, CallArg arg);
};

}  // namespace eng::test
