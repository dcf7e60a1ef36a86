#pragma once
// The overworld scene's story controller, on the main camera's object. At scene start it brings
// the scene's story objects into line with the live profile and runs the objective rules that hang
// on other scenes; every frame it runs the position-gated rules, opens the menu on the menu key and
// keeps the view button current. Other scenes talk to it through OverworldState; those statics live
// for the run, are not saved, and start fresh with every profile loaded or created.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "overworld/OverworldState.h"

class Dialogue;
class GamepadSelectable;
class GroundItem;
class Quest;

class Overworld : public eng::Behaviour, public OverworldState {
    ENG_BEHAVIOUR(Overworld)
  public:
    static inline std::vector<eng::Ref<GroundItem>> staticGroundItems;
    static inline eng::Ref<Overworld> instance;

    // Ids fixed by the story.
    static constexpr int kTutorialGuide = 143;
    static constexpr int kProTrainer = 148;
    static constexpr int kSecondGuide = 147;
    static constexpr int kDashDalton = 83;

    std::vector<eng::Ref<GroundItem>> groundItems;
    eng::Ref<eng::Object> postProcessing;
    eng::Ref<eng::Object> heavyGateVavo, treadmillVavo, firstVozez, pathSplitVavo;
    std::string vozezHelpPrefab;  // template name
    eng::Ref<eng::Object> mainUiViewButton, menuButton, arenaBouncer, grandDojoMaster;
    eng::Ref<eng::Object> vozezLeftSidePostTutorial, vozezRightSidePostTutorial;
    eng::AssetPtr<Dialogue> menuTutorialDialogue;
    eng::Ref<eng::Object> finalCutscene, raceTownTreadmills, menu;
    std::vector<eng::Ref<eng::Object>> objectsToHideIfGameBeaten;
    eng::Ref<eng::Object> cloudBounceQuest, cloudBounceNonQuest, vozezTownReturn;
    eng::Ref<GamepadSelectable> inventoryButton;
    bool doOnce = true;

    // Switches on every ground item of the loaded scene that belongs to the quest; never off.
    static void SetGroundItemsActive(const Quest& quest);

    void ShowMenuTutorial();
    // Brings back the menu button the Nest keeps out of sight (the tutorial's end).
    void ShowMenuButton();
    float menuButtonRestY = 0;
    void CheckQuests();
    void SetCollectathonItems(int id, const std::vector<eng::AssetPtr<Quest>>& quests);
    void GenerateVozezHelp();
    // Developer aids with no caller in the game.
    void SearchForBG();
    void TestQuestCompleteMessage();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    eng::Routine CheckSkillObjectives();
    eng::Routine MenuTutorialAfter(float realSeconds);
    void PositionGatedRules();
};
