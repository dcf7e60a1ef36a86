#pragma once
// Effects placed on text labels: typing a text out letter by letter with highlighted words,
// sliding a label in from the left behind a mask, and shifting every glyph sideways.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"

namespace eng {
class Image;
class Mask;
class Sprite;
class Text;
}  // namespace eng

// Odd segments between "*" become bold and coloured (`hex`, six digits), or only bold with
// `noColour`; the "*" go. Every box and label of the game highlights by this rule.
std::string ColouriseStars(std::string_view input, bool noColour, std::string_view hex);

// Types its label's text out on real time, so it also runs while the game is paused. Words
// between asterisks come out bold in the `hex` colour; the untyped rest is laid out invisibly so
// the typed part never reflows.
class AnimateText : public eng::Behaviour {
    ENG_BEHAVIOUR(AnimateText)
  public:
    std::string hex = "F76AFB";

    void Start() override;
    eng::Routine AnimateMessage(std::string message);
    // Odd segments between "*" become bold (and highlighted unless `noColour`); the "*" go.
    std::string Colourise(std::string_view input, bool noColour = false) const;

  private:
    eng::Handle<eng::Text> label_;
};

// Slides its label in from the left over 0.5 s of unscaled time, clipped by a mask, then removes
// the mask (and itself) and leaves the label where it ended.
class TextSlideAnimation : public eng::Behaviour {
    ENG_BEHAVIOUR(TextSlideAnimation)
  public:
    bool useParentAsMask = false;
    eng::ObjectLink mask;

    static std::shared_ptr<eng::Sprite> maskSprite;
    static const std::shared_ptr<eng::Sprite>& MaskSprite();

    void Start() override;

  private:
    eng::Routine Slide();
    bool madeMask_ = false;
};

// Moves every glyph of its label by `amount` along x each frame.
class Italics : public eng::Behaviour {
    ENG_BEHAVIOUR(Italics)
  public:
    float amount = 0;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    eng::Handle<eng::Text> label_;
};
