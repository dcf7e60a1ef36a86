#pragma once
// A trainer: an NPC that speaks its training dialogue and opens the training list. The doors tell
// it which training its room offers (TrainingNPCState); the room's dressing is the overworld's
// TrainingInterior.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetStore.h"
#include "profile/TrainingImageInfo.h"
#include "profile/VavoAppearance.h"
#include "story/NPC.h"
#include "story/TrainingNPCState.h"
#include "training/TrainingInfo.h"
#include "training/TrainingList.h"

class TrainingDialogue;

class TrainingNPC : public NPC, public TrainingNPCState {
    ENG_BEHAVIOUR(TrainingNPC)
  public:
    static constexpr int kProTrainerId = 148;
    static constexpr int kTicketOfficeId = 141;
    static constexpr int kFirstTrainerId = 129;
    static constexpr const char* kTrainingUITemplate = TrainingList::kTemplate;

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

  private:
    eng::Routine SpeakRoutine();
};
