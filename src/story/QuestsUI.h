#pragma once
// The quest log: every side quest listed by state (finished, then running, then not started, each
// by name), and a detail pane with the chosen quest's name, state, the giver's portrait and one
// line about it. Time stands still while it is open.
#include <string>
#include <string_view>
#include <vector>

#include "core/tween/UIAnimationGroup.h"
#include "core/ui/Kit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/ui/UI.h"
#include "profile/Quest.h"
#include "profile/SaveData.h"
#include "story/Dialogue.h"

class AvatarGenerator;

namespace questlog {
// The listed quests (no objectives) in log order for the live profile.
std::vector<eng::AssetPtr<Quest>> Ordered();
// The quest dialogue of a quest id, or null.
const QuestDialogue* DialogueOf(const std::vector<eng::AssetPtr<QuestDialogue>>& dialogues, int questId);
// What the detail pane says about one quest: status caption and the bubble line (highlights kept
// as "*" pairs). A quest without its dialogue, or with an empty first step, says nothing and logs.
struct Detail {
    std::string name, status, line;
    SaveData::QuestStatus state = SaveData::QuestStatus::notStarted;
};
Detail Describe(const Quest& quest, const QuestDialogue* dialogue);
// The description of a running quest: the last page of its first step, "<x>" filled by route.
std::string Description(const Quest& quest, const QuestDialogue* dialogue);
}  // namespace questlog

class QuestsUI : public eng::Behaviour {
    ENG_BEHAVIOUR(QuestsUI)
  public:
    static constexpr const char* kTemplate = "QuestLog";
    static inline eng::Ref<QuestsUI> instance;

    kit::ScrollList list;  // the rows, one per listed quest
    eng::ObjectRef intro, questDetails, avatar, mysteryAvatar, title, leftMain, rightMain, inventory, system;
    eng::Ref<AvatarGenerator> portrait;
    eng::Color started{0.98f, 0.62f, 0.17f, 1}, notStarted{0.53f, 0.45f, 0.41f, 1},
        finished{0.3f, 0.66f, 0.3f, 1};
    eng::Ref<eng::Text> currentQuestName, currentQuestStatus, speechBubble;
    UIAnimationGroup animationGroup;

    std::vector<eng::AssetPtr<Quest>> questInfos;
    std::vector<eng::AssetPtr<QuestDialogue>> questDialogues;
    float timer = 0;
    bool open = false;

    void QuestClick(int id);
    void CloseButton();
    void Close();
    void StopTime();
    void Inventory();
    void System();
    const Quest* GetQuestWithID(int id) const;
    std::string GetDescription(int id) const;
    static std::string Colourise(std::string_view input);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void BuildRows();
    void LeaveFor(eng::ObjectRef& page);
    bool closing_ = false;
};
