#pragma once
// The screen on which the player enters a four-letter save code, by typing or by stepping letters
// up and down, to bring a duck over from another device. A lookup starts 2 s after the last swipe
// once all four letters are in; a code the server lacks turns red and shakes.
#include <string>
#include <vector>

#include "core/tween/MultiAnimate.h"
#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UI.h"
#include "profile/SaveTransfer.h"

class SaveCodeCanvas : public eng::Behaviour {
    ENG_BEHAVIOUR(SaveCodeCanvas)
  public:
    static constexpr float kSearchPause = 2;
    static constexpr const char* kInstructions = "SWIPE TO ENTER YOUR SAVE CODE";

    UIAnimationGroup animationGroup;
    eng::Ref<eng::Text> instructions;
    std::string codeInput;
    int currentLetter = 0;
    std::vector<eng::Ref<eng::Text>> codeLetters;  // left to right; each label's parent is its box
    eng::Ref<eng::Image> selector;                 // marks the next empty box
    eng::Ref<eng::Image> selection;                // marks the box being edited
    eng::ObjectRef loadingSpinner;
    eng::Ref<SaveCodeImport> importer;  // the request half: readyToSearch and lastCodeInput live there

    // Builds the screen (inactive) under a canvas root.
    static SaveCodeCanvas* Build(eng::Object* canvasRoot);

    // The boxes shake sideways when the server does not know the code (also the arena's friend code).
    static MultiAnimate* AddShake(eng::Object* boxes);
    static char NextCharacter(char c);
    static char PrevCharacter(char c);
    // What the screen does with the text typed in one frame.
    void Type(const std::string& typed);

    void Back();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void SearchForCode();
    void OnResult(SaveCodeImport::Result result);
    void Step(bool up);
    void TintLetters(eng::Color colour);
    bool closing_ = false;
};
