#pragma once
// The designer's own controls: option cards that grow under the pointer, buttons with a click
// sound, the turn arrows and the confetti cannons.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"

namespace designer {

// Grows a little while the pointer is over it and shrinks back, on real time.
class HoverGrow : public eng::Behaviour, public eng::PointerHandler {
    ENG_BEHAVIOUR(HoverGrow)
  public:
    float grownScale = 1.08f;
    bool OnPointerEvent(const eng::PointerEvent& e) override;
    void Update() override;

  private:
    bool over_ = false;
    float scale_ = 1;
};

// A card-shaped option: an invisible hit area with a button, a card and its picture inside.
// Returns the button; `card` receives the card object for the pictures.
eng::Button* OptionCard(eng::Engine& e, eng::Object* parent, const char* name, float x, float y, float size,
                        eng::Object*& card);

// A rounded button with a caption, a click sound and a hover grow.
eng::Button* CaptionButton(eng::Engine& e, eng::Object* parent, const char* name, float x, float y, float w,
                           float h, const std::string& caption, eng::Color colour, float fontSize = 44);

// Calls `f` on click after the click sound.
void OnClick(eng::Button* button, std::function<void()> f);

// A burst of confetti (and a few stars) shot from a point towards `angle` degrees.
eng::ParticleSystem* ConfettiCannon(eng::Engine& e, const char* name, eng::Vec3 at, float angle, eng::Color a,
                                    eng::Color b);

}  // namespace designer
