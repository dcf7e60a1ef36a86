#pragma once
// The duck designer of a new game, which doubles as the salon. Every choice goes straight into the
// live profile and the preview rig; the scene change that ends the screen saves the profile. In
// the salon the duck sits without hat and costume, may restyle everything, and pays 10 coins for
// the makeover or leaves with its old look.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "looks/VavoGraphicsHolder.h"

class EyeColourSlider;
class MultiAnimate;

class VavoCreate : public eng::Behaviour {
    ENG_BEHAVIOUR(VavoCreate)
  public:
    struct BodyColour {
        eng::Color colour;
        int id = 0;
        eng::Ref<eng::Object> linkedButton;
    };

    static constexpr int kFee = 10;
    static constexpr int kNameLimit = 14;
    static constexpr const char* kScene = "Create Your Vavo";
    static constexpr const char* kColourButtonTemplate = "Colour Button";
    static constexpr int kStartColours[] = {0, 20, 12, 9, 6, 3, 30, 42, 40, 39};
    static constexpr const char* kNotEnoughCoins =
        "What?! You don't have enough coins to afford this makeover, looks like i'll be changing you back "
        "now!";

    eng::Ref<VavoGraphics> vavoGraphics;
    const VavoGraphicsHolder* vavoGraphicsHolder = nullptr;  // the shared set when unset
    std::vector<eng::Ref<eng::Image>> vavoHairs, vavoEyes;
    std::vector<eng::Ref<eng::Object>> salonOnlyOptions;
    eng::Ref<eng::Text> paintText, hairText, eyeText, nameText;
    eng::Ref<eng::ParticleSystem> confettiL, confettiR;
    eng::Ref<eng::Object> doneButtonSwap, payButton, doneButton, exitButton, yButton;
    eng::Ref<eng::Button> pay, close;
    eng::Ref<eng::Object> salonBG, bedroomBG, stool, floor;
    eng::Ref<eng::InputField> vavoName;
    eng::Ref<eng::Text> characterCount;
    eng::Ref<MultiAnimate> nameSelect;
    eng::Ref<eng::Text> hairDresserSpeech, yourCoins;
    std::vector<eng::Ref<eng::Object>> buttons;
    std::string colourButton = kColourButtonTemplate;
    eng::Ref<eng::Object> colourHolder;
    eng::Ref<eng::ScrollView> colourScrollPanel;
    eng::Ref<eng::Object> colourScrollBar;
    eng::Ref<EyeColourSlider> eyeColourSlider;
    std::vector<BodyColour> orderedBodyColours;
    std::string allowedCharacters = "-!?0123456789@#$%^&*()=[]{}_|:;/\"'~<>,. \\";

    int ogBodyColourID = 0, ogHairID = 0, ogEyeID = 0, ogCostuemeID = 0, ogHatID = 0;
    float ogEyeColour = 0;
    std::string ogName;
    bool triedToPay = false;

    static inline eng::Color mycolour{1, 0, 0, 1};

    // The colour-button entries in display order: coloured by shifted hue, then the greys; ties
    // keep the brighter entry first, then palette order.
    static std::vector<BodyColour> OrderColours(std::vector<BodyColour> entries);
    static float ShiftedHue(eng::Color c);
    static bool IsStartColour(int id);
    static eng::Vec2 ColourButtonPosition(int index);
    // A name as typed, kept to what can travel and be shown: characters the font can show or that
    // are allowed, never the markup and separator characters or control characters.
    static std::string FilterName(std::string_view typed, std::string_view allowed, const eng::Text* font);
    static size_t CharacterCount(std::string_view text);

    void SetColour(int id);
    void SetHair(int id);
    void SetEyes(int id);
    void FaceDirection(int id);
    void SelectName();
    void DeselectName();
    void SetName();
    void RandomiseName();
    void CreationDone();
    void PayFee();
    void CloseAndQuit();
    void CloseAndQuitNoDelay();
    void RunAlong();
    void StopVavo();
    void ReturnDialogueAndVavoMovement();
    void DestroySelf();
    void PrintVavoInfo();
    void SetHairIconColour() {}
    static float Loop(float value) { return value < 0 ? value + 1 : value; }
    static eng::Color GetTextColour(eng::Color colour);

    void Start() override;
    void Update() override;

  private:
    const VavoGraphicsHolder& Holder() const;
    bool InSalon() const;
    void BuildColourButtons();
    // Scrolls the salon's colours so the one the keyboard or pad is on stays in view.
    void KeepFocusedColourInView();
    void StartScene();
    void HighlightOptions(const std::vector<eng::Ref<eng::Image>>& icons, int selected);
    void SetButtonsEnabled(bool on);
    void RestoreLook();
    eng::Routine ReenableButtons();
    eng::Routine Celebrate();
    eng::Routine ReturnToOverworld(float wait);
    eng::Routine ResetLook(float wait);
    eng::Routine RefusePayment();
    eng::Routine LeaveAfter(float wait);
    bool nameFocused_ = false;
    const eng::Object* lastFocusedColour_ = nullptr;
};
