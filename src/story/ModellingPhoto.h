#pragma once
// The photo of the look the modelling job asks for: a print on a card over the frosted game, with
// one button to put it away. The game stays paused while it is open.
#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Canvas;
class Image;
}  // namespace eng

class ModellingPhoto : public eng::Behaviour {
    ENG_BEHAVIOUR(ModellingPhoto)
  public:
    UIAnimationGroup animationGroup;
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::Image> blur;
    // Real seconds before a press may put the photo away, so the press that opened it does not.
    float delay = 0.35f;

    // Bound to the pop-up's button: slides the card out, then `Close`.
    void CloseButton();
    // Time runs again and the pop-up goes.
    void Close();

    void Start() override;
    void Update() override;

  private:
    bool closing_ = false;
    bool pressed_ = false;
};
