/*
 * Answers questions about quest and objective state. Statuses are read from the live profile on
 * each call, while the asset lists are loaded once and kept until ForgetCaches, so switching
 * profiles needs no reload.
 */
#include "engine/core/Log.h"
#include "profile/Objective.h"
#include "profile/Quest.h"
#include "profile/SaveData.h"

namespace {
// The optional tells "not loaded yet" from "loaded but empty", so an empty folder is not read
// again on each call.
std::optional<std::vector<eng::AssetPtr<Quest>>>& ListedCache() {
    static std::optional<std::vector<eng::AssetPtr<Quest>>> cache;
    return cache;
}
std::optional<std::vector<eng::AssetPtr<Objective>>>& ObjectiveCache() {
    static std::optional<std::vector<eng::AssetPtr<Objective>>> cache;
    return cache;
}
}  // namespace

SaveData::QuestStatus SaveData::GetQuestStatus(int id) {
    const auto& quests = currentSaveProfile.questData.quests;
    // The range is checked before the cast to size_t, which would turn a negative id into a huge
    // index.
    if (id < 0 || id >= static_cast<int>(quests.size())) {
        eng::Log::Error(eng::LogText("Quest state ", id, " asked for; the profile holds quests 0 to ",
                                     quests.size() - 1));
        return QuestStatus::notStarted;
    }
    return quests[static_cast<size_t>(id)].status;
}

bool SaveData::QuestComplete(int id) {
    return GetQuestStatus(id) == QuestStatus::finished;
}

// The reference points into the cache and is invalid after ForgetCaches; do not hold on to it.
const std::vector<eng::AssetPtr<Quest>>& SaveData::listedQuests() {
    auto& cache = ListedCache();
    if (!cache) {
        cache.emplace();
        for (const auto& quest : eng::GetAssets().LoadAll<Quest>("Quests"))
            if (!quest->isAnObjective) cache->push_back(quest);
    }
    return *cache;
}

const std::vector<eng::AssetPtr<Objective>>& SaveData::objectives() {
    auto& cache = ObjectiveCache();
    if (!cache) cache = eng::GetAssets().LoadAll<Objective>("Objectives");
    return *cache;
}

eng::AssetPtr<Objective> SaveData::currentObjective() {
    for (const auto& objective : objectives())
        if (objective->id == currentSaveProfile.currentObjectiveID) return objective;
    return nullptr;
}

// Quests that are objectives do not count, and an empty list gives true.
bool SaveData::AllQuestsComplete() {
    for (const auto& quest : listedQuests())
        if (!QuestComplete(quest->id)) return false;
    return true;
}

void SaveData::ForgetCaches() {
    ListedCache().reset();
    ObjectiveCache().reset();
}
