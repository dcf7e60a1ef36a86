#pragma once
// The overlay of a running transition: a canvas over everything, drawn by the UI camera, that
// carries the slider, spotlight and shift wipes, the loading panel and the phone. Made from the
// template "Transition" by Transition::ToScene and Transition::ToOverworldPosition; its first
// frame stamps and saves the profile and decides on the phone, then DoTransition covers, loads,
// waits for the new scene and uncovers, and the overlay removes itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Curve.h"
#include "profile/Transition.h"

namespace eng {
class Image;
class RawImage;
class Sprite;
}  // namespace eng
class Phone;

class TransitionOverlay : public eng::Behaviour {
    ENG_BEHAVIOUR(TransitionOverlay)
  public:
    // Canvas units the slider travels: wider than the widest screen the overlay meets.
    static constexpr float kSliderTravel = 2600;
    static constexpr int kHeight = 1080;  // the overlay canvas is always this tall

    eng::ObjectRef slider;
    eng::ObjectRef spotlight;
    eng::Ref<eng::Image> spotlightStencil;
    std::shared_ptr<eng::Sprite> heartStencil;
    eng::AnimationCurve heartWipeAnimationCurve;
    eng::ObjectRef spotlightCover;
    eng::ObjectRef shift;
    eng::ObjectRef shiftSlider;
    eng::Ref<eng::RawImage> screenshot;
    eng::AnimationCurve shiftCurve;
    eng::ObjectRef loading;
    eng::Ref<Phone> phone;
    bool showPhone = false;
    std::vector<std::string> noPhoneScenes{"Race Results", "Create Your Vavo", "IntroCutscene", "Prize",
                                           "Credits"};

    // The overlay's width in canvas units, rounded to a whole number.
    int Width() const;

    void Start() override;
    void OnDestroy() override;

  private:
    eng::Routine DoTransition();
    void ApplyCovering(float p);
    void ApplyCovered(int w);
    void ApplyUncovering(float p, int w);
    void PlaceSpotlight(eng::Vec2 worldPoint);
    void TakeScreenshot(int w);
    void ResetCanvasCamera();

    bool done_ = false;
};
