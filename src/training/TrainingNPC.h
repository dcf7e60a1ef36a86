#pragma once
// A trainer: an NPC that speaks its training dialogue and opens the training list.
#include "engine/core/Handle.h"
#include "engine/data/AssetStore.h"
#include "story/NPC.h"

class TrainingInfo;

class TrainingNPC : public NPC {
    ENG_BEHAVIOUR(TrainingNPC)
  public:
    static inline eng::Ref<TrainingNPC> instance;    // the building trainer of the entered room
    static inline eng::Ref<TrainingNPC> proTrainer;  // NPC 148
    static inline eng::AssetPtr<TrainingInfo> trainingInfo;

    void Speak(const eng::AssetPtr<Dialogue>& dialogue) override;
    // Opens the training list on the interface camera.
    virtual void OpenUI();
    // After the swim-or-fly choice: the first trainer's second training follows the choice.
    static void SetSecondaryTrainings();
    static void UpdateIcon();
};

// The training room's dressing; `settingSwimFlyDialogue` is set while the first trainer asks.
class TrainingInterior : public eng::Behaviour {
    ENG_BEHAVIOUR(TrainingInterior)
  public:
    static inline eng::Ref<TrainingInterior> instance;
    bool settingSwimFlyDialogue = false;
};
