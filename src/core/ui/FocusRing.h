#pragma once
// The one look of the keyboard and gamepad focus: a gold ring round the control that the menu
// cursor (or a row of options) is on, drawn over that control's canvas. It shows only while the
// keyboard or a pad is the input in use, so pointer and touch players never see it.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

class FocusRing : public eng::Behaviour {
    ENG_BEHAVIOUR(FocusRing)
  public:
    static constexpr const char* kSprite = "Ui/Focus Ring";
    static constexpr float kMargin = 14;  // canvas units the ring stands off the control's edge

    // Puts the ring on an interface control (one with a rectangle); others get none.
    static void Focus(eng::Object* control);
    // Takes the ring off `control`, or off whatever it is on when null.
    static void Unfocus(eng::Object* control = nullptr);
    static eng::Object* Focused() { return focused_.Get(); }
    // The ring object on screen, if any (tests look at it).
    static eng::Object* Ring();
    // The keyboard or a pad was the last input: the focus is worth showing.
    static bool InputWantsFocus();

    void LateUpdate() override;

    // Forgets the ring and the focus without touching either (a fresh program or test).
    static void Reset() {
        focused_ = {};
        ring_ = {};
    }

  private:
    static inline eng::ObjectRef focused_;
    static inline eng::Ref<FocusRing> ring_;
    float time_ = 0;
};
