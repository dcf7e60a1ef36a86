/*
 * Moves the live profile forward: CompleteQuest finishes a quest, announces it and pays its
 * rewards, and SetObjective advances the story objective. Both change currentSaveProfile before
 * they look up the asset, so progress is kept even when the asset is missing and only the notice
 * or the rewards are lost.
 */
#include "core/audio/Music.h"
#include "engine/core/Log.h"
#include "profile/Objective.h"
#include "profile/Quest.h"
#include "profile/QuestNotices.h"
#include "profile/SaveData.h"

namespace {
constexpr eng::Color kQuestMessageColour{0.981f, 0.926f, 0.106f, 1};

// Searches by the id field, not by position in the folder; with duplicate ids the first loaded
// quest wins. Returns null when none matches.
eng::AssetPtr<Quest> FindQuest(int questID) {
    for (const auto& quest : eng::GetAssets().LoadAll<Quest>("Quests"))
        if (quest->id == questID) return quest;
    return nullptr;
}

QuestNotice CompletionNotice(const Quest& quest) {
    QuestNotice notice;
    notice.topTitle = "Quest Complete";
    notice.topSubtitle = quest.name;
    notice.middleSubtitle = quest.completeMessage;
    notice.colour = kQuestMessageColour;
    notice.topIcon = eng::SpriteRef("Scroll Icon");
    for (const NPCPrize& reward : quest.rewards) {
        QuestNotice::IconArea area{reward.ToString(), reward.GetIcon()};
        // Logged before the move below, which leaves the subtitle in an unspecified state.
        eng::Log::Info(eng::LogText("REWARD: ", area.subtitle, ", icon: ", area.icon.Name()));
        notice.icons.push_back(std::move(area));
    }
    return notice;
}

// Pays one reward into the live profile; CompleteQuest saves after the last one.
void Pay(const NPCPrize& reward) {
    auto& profile = SaveData::currentSaveProfile;
    switch (reward.type) {
        case NPCPrize::Type::coins:
            profile.coins += reward.amount;
            break;
        case NPCPrize::Type::jellyCoin:
            profile.jellyCoins += 1;
            break;
        case NPCPrize::Type::arcadeTicket:
            // Shown in the message, so paid as the prize chest pays it.
            profile.arcadeTickets += reward.amount;
            break;
        case NPCPrize::Type::item:
            if (auto item = Items::GetItem(reward.itemId, reward.itemType))
                Items::AddToInventory(item);
            else
                eng::Log::Error(eng::LogText("Quest reward: no item with id ", reward.itemId, " and type ",
                                             static_cast<int>(reward.itemType), "; nothing added"));
            break;
    }
}
}  // namespace

void SaveData::CompleteQuest(int questID) {
    auto& quests = currentSaveProfile.questData.quests;
    // With 26 saved states, ids 0 to 25 pass, while -1 and 26 are logged and change no quest.
    if (questID < 0 || questID >= static_cast<int>(quests.size())) {
        eng::Log::Error(eng::LogText("CompleteQuest: expected a quest id of 0 to ", quests.size() - 1,
                                     ", found ", questID));
        Save(false);
        return;
    }
    auto& state = quests[static_cast<size_t>(questID)];
    // Rewards are paid only on the change to finished, so completing the same quest again just
    // saves.
    if (state.status != QuestStatus::finished) {
        state.status = QuestStatus::finished;
        if (auto quest = FindQuest(questID)) {
            QuestNotices::ShowMessage(CompletionNotice(*quest));
            Music::DipMusicAndPlay("Quest Complete");
            for (const NPCPrize& reward : quest->rewards) Pay(reward);
        } else {
            eng::Log::Error(
                eng::LogText("CompleteQuest: expected a quest asset with id ", questID,
                             " in \"Quests\", found none; the quest is finished without rewards"));
        }
    }
    Save(false);
}

void SaveData::SetObjective(int id) {
    // Objectives only move forward: with 5 current, a call with 5 or 3 returns without a banner or
    // a save, while 7 is accepted and skips 6.
    if (id <= currentSaveProfile.currentObjectiveID) return;
    currentSaveProfile.currentObjectiveID = id;
    // currentObjective() searches for the id stored in the profile, so the new id has to be set
    // before this call.
    if (auto objective = currentObjective())
        QuestNotices::ShowObjectiveMessage(objective->GetObjective());
    else
        eng::Log::Error(eng::LogText("SetObjective: expected an objective asset with id ", id,
                                     " in \"Objectives\", found none; no banner shown"));
    Save(false);
}
