#pragma once
// The big dialogue box: a page queue shown letter by letter with two buttons whose actions start
// races and battles, open shops and training lists, and hand quests in. The rules live in the
// headless model (story/DialogueModel.h); this behaviour shows the panel and carries out the
// model's requests.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "profile/VavoAppearance.h"
#include "story/BigDialogueState.h"
#include "story/DialogueModel.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class AvatarGenerator;
class Dialogue;
class MultiAnimate;
class NPC;
class VavoGraphics;

class BigDialogue : public eng::Behaviour, public BigDialogueState {
    ENG_BEHAVIOUR(BigDialogue)
  public:
    static inline eng::Ref<BigDialogue> instance;
    static inline NPC* currentNPC = nullptr;

    // The panel's parts, made by the panel builder.
    eng::Object* panel = nullptr;
    eng::Object* sideButtons = nullptr;
    eng::Text* mainText = nullptr;
    eng::Object* coverLayer = nullptr;  // spans the canvas, where the letter rectangles are measured
    eng::Text* topButtonText = nullptr;
    eng::Text* bottomButtonText = nullptr;
    eng::Text* vavoName = nullptr;
    eng::Button* topButton = nullptr;
    eng::Button* bottomButton = nullptr;
    eng::Object* avatarImage = nullptr;
    eng::Object* totemImage = nullptr;
    eng::Object* vozezImage = nullptr;
    eng::Object* signpostImage = nullptr;
    eng::Object* masterImage = nullptr;
    AvatarGenerator* portrait = nullptr;
    MultiAnimate* animations = nullptr;  // "Show" and "Hide"

    // The speaker's look: its body colour picks the highlight and button colours.
    VavoAppearance avatarDG;
    dialogue::Model model;
    std::vector<eng::ObjectRef> covers;
    bool readyToHide = false;
    float i = 0;
    bool animatingMessage = false;
    int messageAnimationSpeed = 1;
    bool topButtonActive = false;

    // Opens the box with this dialogue for this NPC (none for a speaker that is not an NPC).
    static void ShowDialogue(const eng::AssetPtr<Dialogue>& dialogue, NPC* npc);
    static void ShowDialogue(const eng::AssetPtr<Dialogue>& dialogue, const std::string& name);
    static void ShowTutorialDialogue(const eng::AssetPtr<Dialogue>& dialogue);
    static void ShowTotemDialogue(const eng::AssetPtr<Dialogue>& dialogue);
    static void ShowSignpostDialogue(const eng::AssetPtr<Dialogue>& dialogue);
    // The box of the loaded scene, built on first use.
    static BigDialogue& Ensure();

    void SetPortrait(const VavoGraphics& speaker);

    void TopButton();
    void BottomButton();
    void Next();
    void RemoveMessage();
    void Close();
    void BattleFunc();
    void RaceFunc();
    void Begin();
    void Forfeit();
    void Shop();
    void Train();
    void Okay();
    void Accept();
    void Totem();
    void VozezTravel();
    void Flying();
    void Swimming();
    void Yes();
    void DecorateHouse();
    void Decorate();
    void MoveMasterDove();
    eng::Routine MoveMasterDoveAndSetObjective();
    void PlayParentsScene();
    eng::Routine WipeToCredits();
    eng::Routine UncoverMapAfterDelay(float delay, std::string areaName);

    std::string GetTopButtonLabel();
    std::string GetBottomButtonLabel() const { return model.BottomLabel(); }
    eng::Color GetButtonColour() const;
    eng::Color HighlightColour() const;
    std::string Colourise(const std::string& text, bool noColour) const;
    static bool IsGrey(int bodyColourID);
    // The text on screen once the reveal has finished (placeholders and highlights applied).
    std::string PageMarkup(const std::string& page) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ShowDialogue(const eng::AssetPtr<Dialogue>& dialogue, eng::Object* imageObject);
    void Carry(const std::vector<dialogue::Request>& requests);
    void StartReveal();
    eng::Routine AnimateMessage(std::string page);
    void ClearCovers();
    void SlideTopButton();
    // The panel rises from below the screen as it opens and sinks away as it closes; the letter
    // covers ride along with it.
    void SlidePanel();
    float slide_ = 0;        // 0 away .. 1 up
    float panelOffset_ = 0;  // canvas units below its resting place
    float coverOffset_ = 0;  // the offset the covers were laid out at
    float panelRestY_ = 0;
    bool panelRestKnown_ = false;
    bool PressedOutside() const;
    eng::RoutineRef reveal_;
};
