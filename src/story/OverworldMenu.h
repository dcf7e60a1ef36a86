#pragma once
// The overworld's pause menu: four pages (bag, quests, map, options) and the objective box that
// unfolds to show what to do next. It holds time still while open and runs its own animations on
// real time. The first opening in a profile walks through the buttons with the guide; finishing
// that walk-through sets the profile's `openedMenu`, from which on the game saves.
#include <string>
#include <string_view>

#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Curve.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class Dialogue;
class GamepadSelectable;

class OverworldMenu : public eng::Behaviour {
    ENG_BEHAVIOUR(OverworldMenu)
  public:
    struct ObjectiveBox {
        eng::ObjectRef gameObject;
        eng::Ref<eng::Text> title, description;
        eng::ObjectRef bg;  // the box's rectangle, sized between the two sizes below
        bool open = false;
        bool transitioning = false;
        eng::Vec2 closedSize{640, 120}, openSize{720, 380};
        eng::AnimationCurve shakeCurve;  // degrees of the button's idle wobble over one second
    };

    static inline bool menuOpen = false;
    static inline eng::Ref<OverworldMenu> instance;
    // Highlight colour of the objective text's starred phrases.
    static constexpr std::string_view kHighlight = "F9D849";
    static constexpr float kPhaseSeconds = 0.25f;
    static constexpr float kMenuDrop = -200;  // mainMenu's y while the box is open

    UIAnimationGroup menuAnimation;
    eng::ObjectRef inventory, quests, system;  // pages opened by activating them (system: its panel)
    eng::ObjectRef mainMenu, interactionCover, miniMap;
    // The four page buttons inside mainMenu: lower on a squarer screen, clear of the mini-map.
    eng::ObjectRef buttonRow;
    static constexpr float kRowDrop43 = -130;
    eng::Ref<eng::Text> buttonText;
    ObjectiveBox objectiveBox;
    eng::AnimationCurve bounceIn;
    eng::ObjectRef inventoryButtonContainer, questsButtonContainer, mapButtonContainer, systemButtonContainer,
        objectiveButtonContainer;
    eng::AssetPtr<Dialogue> tutorialDialogue;
    // The notice shown instead of the map while the camera holds a room's view.
    std::string noMapTitle = "No Map Here", noMapBody = "The map needs open sky. Step outside to look at it.";
    bool inTutorial = false;
    float i = 0;

    void CloseButton();
    void Close();
    void InventoryButton();
    void QuestsButton();
    void MapButton();
    void SystemButton();
    void Inventory();
    void Quests();
    void Map();
    void System_();
    void ToggleObjectiveBox();
    // Every second starred piece becomes bold yellow; the stars go.
    static std::string Colourise(std::string_view input);
    eng::Routine MenuTutorial();
    eng::Routine HideMiniMap(bool show);
    // The objective button counts as touched during the walk-through (pad or keys: a press while
    // the box's own button is hidden; pointer: a press in the top middle of the screen).
    static bool TouchesObjectiveBand(eng::Vec2 viewport);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Leave(void (OverworldMenu::*then)());
    // The options page and the quest log beside it, from the options template on first use.
    void EnsureOptions();
    // Steps the menu aside for `page`, or for what `elsewhere` opens when the page is not ours.
    void OpenPage(eng::Object* page, void (*elsewhere)());
    void ResetObjectiveBox();
    eng::Routine OpenBox();
    eng::Routine CloseBox();
    eng::Routine PopIn(eng::ObjectRef container);
    void SetBoxPhase(float eased);
    void SetDescriptionAlpha(float a);
    bool TutorialTouchedObjective() const;
    void SetSelectablesActive(bool on, bool withObjective);
    bool leaving_ = false;
    uint64_t openedFrame_ = 0;
};
