#pragma once
// A trainer: an NPC that speaks its training dialogue and opens the training list. The training
// room's dressing (TrainingInterior) and a building's sign (TrainingSwap) tell the doors which
// training a building offers.
#include <string>
#include <vector>

#include "core/behaviours/ResourcesSprite.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetStore.h"
#include "profile/TrainingImageInfo.h"
#include "profile/VavoAppearance.h"
#include "story/NPC.h"
#include "training/TrainingInfo.h"

class TrainingDialogue;

class TrainingNPC : public NPC {
    ENG_BEHAVIOUR(TrainingNPC)
  public:
    static constexpr int kProTrainerId = 148;
    static constexpr int kTicketOfficeId = 141;
    static constexpr int kFirstTrainerId = 129;
    static constexpr const char* kTrainingUITemplate = "Training List";

    struct TrainerAppearance {
        Skills::Skill skill = Skills::Skill::speed;
        VavoAppearance appearance;
    };

    std::string trainingUI = kTrainingUITemplate;
    // [0] the training offered after choosing swimming, [1] after choosing flying.
    std::vector<eng::AssetPtr<TrainingInfo>> overrideTraining;
    std::vector<TrainerAppearance> trainerAppearances;

    static inline eng::Ref<TrainingNPC> instance;      // the building trainer of the entered room
    static inline eng::Ref<TrainingNPC> proTrainer;    // NPC 148
    static inline eng::Ref<TrainingNPC> ticketOffice;  // NPC 141
    static inline eng::AssetPtr<TrainingInfo> trainingInfo;
    static inline eng::AssetPtr<TrainingImageInfo> trainingImageInfo;

    void Awake() override;
    void Speak(const eng::AssetPtr<Dialogue>& dialogue) override;
    // Opens the training list on the interface camera.
    virtual void OpenUI();
    // After the swim-or-fly choice: the first trainer's training follows the choice.
    static void SetSecondaryTrainings();
    static void UpdateIcon();
    // The trainer dialogue for a speaker: the pro trainer's own, the first trainer's choice while
    // it is asked, else the one of the offered skill; null when none matches.
    static eng::AssetPtr<TrainingDialogue> PickDialogue(
        const std::vector<eng::AssetPtr<TrainingDialogue>>& dialogues, int id, bool settingSwimFly,
        const TrainingInfo* offered);
    static void ResetStatics();

  private:
    eng::Routine SpeakRoutine();
};

// The training room's dressing; `settingSwimFlyDialogue` is set while the first trainer asks.
class TrainingInterior : public eng::Behaviour {
    ENG_BEHAVIOUR(TrainingInterior)
  public:
    struct Sets {
        Skills::Skill skill = Skills::Skill::speed;
        int id = 0;  // 8 marks the trophy room's set
        ResourcesSprite rug;
        std::vector<eng::ObjectRef> scenery;
    };

    static inline eng::Ref<TrainingInterior> instance;
    std::vector<eng::ObjectRef> TrainingNPC;  // three trainer figures; one shows at a time
    eng::ObjectRef rugObject;
    std::vector<Sets> sets;
    bool settingSwimFlyDialogue = false;

    // Shows trainer figure `index` and hides the others.
    void ShowTrainer(int index);

    void Awake() override;
};

// A training building's sign: which training the building offers on each route or choice.
class TrainingSwap : public eng::Behaviour {
    ENG_BEHAVIOUR(TrainingSwap)
  public:
    eng::AssetPtr<TrainingImageInfo> main, secondary;
    eng::AssetPtr<TrainingInfo> normal, variable;
    bool playerChoosesTraining = false;
    bool done = false, done2 = false;

    // Whether the bridge at the path split still stands (until then the sign keeps its art).
    static bool BridgeNotBroken();

    void SetIcons();
    // Enters the door beside this sign.
    void EnterDoor();

    void Start() override;
    void Update() override;

  private:
    void ShowSign(const eng::AssetPtr<TrainingImageInfo>& info);
};
