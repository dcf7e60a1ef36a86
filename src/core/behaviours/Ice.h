#pragma once
// The ice block round a frozen duck: a white flash that fades as the block forms, and a burst of
// shards where the block stood when it goes.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"

namespace eng {
class SpriteRenderer;
}

class Ice : public eng::Behaviour {
    ENG_BEHAVIOUR(Ice)
  public:
    static constexpr float kFadePerSecond = 5;
    static constexpr float kShatterHeight = 1.31f;  // the middle of a standing duck
    static constexpr const char* kShatterTemplate = "Ice Shatter";

    eng::Ref<eng::SpriteRenderer> flash;
    std::string smashEffect;

    void Update() override;
    void OnDestroy() override;
};
