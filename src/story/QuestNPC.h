#pragma once
// A quest giver: an NPC with a quest dialogue whose steps match its quest's. Before every
// conversation it looks at the world (the bag, skill levels, visited totems, the duck's looks) and
// moves the saved step on; the box's buttons accept and hand in. A quest whose step has gone one
// past the last dialogue step is completed before the giver speaks.
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/AssetStore.h"
#include "profile/Quest.h"
#include "profile/SaveData.h"
#include "profile/VavoAppearance.h"
#include "story/NPC.h"

class QuestNPC : public NPC {
    ENG_BEHAVIOUR(QuestNPC)
  public:
    // Quests the step rules and start rules name.
    static constexpr int kModellingQuest = 2, kRivalQuest = 5, kKeyHalvesQuest = 13, kArcheryQuest = 14,
                         kGateQuest = 15, kTreasureQuest = 16, kCartographerQuest = 18,
                         kCloudBounceQuest = 20, kRaceMedalsQuest = 21, kBattleMedalsQuest = 22;
    static constexpr int kRival = 101;
    static constexpr int kPhotoItem = 7;
    static constexpr const char* kPhotoTemplate = "Modelling Photo";

    eng::AssetPtr<Quest> quest;
    std::string questName;
    // The last step only closes the box; something else in the world completes the quest.
    bool CannotCompleteQuestWithDialogue = false;
    bool moved = false;

    void Start() override;
    void Update() override;
    void SetupAndSpeak() override;

    // The step rules, run before every conversation.
    void CheckQuest();
    int GetQuestStepCount() const;
    bool CartographerComplete() const;
    void ModellingJob();
    // Copies the quest's name for the scene's own listing.
    void UpdateQuestName();

    // The modelling target as a look (hair, body colour and eye; everything else 0), or nothing
    // when the saved target is not three numbers.
    static std::optional<VavoAppearance> ModellingTarget();
    // Opens the photo of the look the modelling job asks for.
    static void ShowPicture();
    eng::Routine ShowPictureAfterDelay(float delay);
    eng::Routine HidePicture(eng::ObjectRef picture);
    eng::Routine StartAnimation(float time);

  private:
    int QuestId() const;
    SaveData::QuestData::Quest* Saved() const;
    // The saved step has no dialogue step of its own (only givers 5 and 42 reach it).
    bool PastLastStep() const;
    void TurnAndSpeak();
    static void HideViewButton();
};
