#pragma once
// A full-screen effect over everything the screen cameras drew: saturation (-100 grey .. 100 vivid),
// a darkened rim and colour fringes toward the edges. While several are enabled, saturations add and
// the strongest vignette and fringe win.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

class PostEffect : public Behaviour {
    ENG_BEHAVIOUR(PostEffect)
  public:
    ~PostEffect() override;
    float saturation = 0;
    float vignetteIntensity = 0;
    float fringeIntensity = 0;

    static const std::vector<PostEffect*>& Active();
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool registered_ = false;
};

}  // namespace eng
