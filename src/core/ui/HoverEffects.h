#pragma once
// The hover look of a menu button: it grows, swaps its background and text colours (or applies its
// own list of colours), may swap its picture and can pulse while idle. The mouse and the gamepad
// cursor both set `hovered`. HoverButton fires two bindable events on the same hover.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/data/Record.h"
#include "engine/ui/UI.h"

class HoverEffects : public eng::Behaviour, public eng::PointerHandler {
    ENG_BEHAVIOUR(HoverEffects)
  public:
    struct ColourChange {
        eng::ObjectLink gameObject;
        eng::Color originalColour = eng::Color::White();
        eng::Color hoveredColour = eng::Color::White();
        void SetHovered() const { Apply(hoveredColour); }
        void SetOriginal() const { Apply(originalColour); }
        ENG_RECORD(gameObject, originalColour, hoveredColour)

      private:
        void Apply(eng::Color colour) const;
    };

    bool hovered = false;
    bool overrideStartScale = false;
    float startScaleIfOverride = 0;
    bool scaleUp = true;
    bool changeColour = true;
    bool changeSprite = false;
    bool animate = false;
    std::shared_ptr<eng::Sprite> hoveredSprite;
    bool customColourChanges = false;
    std::vector<eng::Ref<eng::Image>> extraColourChanges;
    std::vector<ColourChange> colourChanges;
    float scale = 1.1f;
    float smallScale = 1, largeScale = 1.1f;
    eng::Ref<eng::Text> buttonText;
    eng::Ref<eng::Image> buttonBG;
    eng::Color startImageColour = eng::Color::White(), startTextColour = eng::Color::White();
    eng::Color endImageColour = eng::Color::White(), endTextColour = eng::Color::White();
    bool hasSetColours = false;
    std::shared_ptr<eng::Sprite> startSprite;
    float i = 0;

    // Re-seeds the rest colours; hovering swaps them (background takes the text colour and back).
    void SetColours(eng::Color bgColour, eng::Color textColour);
    void UpdateColours(eng::Color imageColour, eng::Color textColour) { SetColours(imageColour, textColour); }
    // Editor shortcut: grey custom colours on the child "Image" and the second child.
    void DebugGet();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    bool OnPointerEvent(const eng::PointerEvent& event) override;

  private:
    void CaptureStartValues();
    void Step();
    void SetScale(float s);
};

class HoverButton : public eng::Behaviour, public eng::PointerHandler {
    ENG_BEHAVIOUR(HoverButton)
  public:
    eng::EventList onMouseEnter;
    eng::EventList onMouseExit;
    bool OnPointerEvent(const eng::PointerEvent& event) override;
};
