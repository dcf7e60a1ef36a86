/*
 * Fills and reads the profile that gets saved. The bag crosses over in two steps: UpdateData
 * copies the live items into plain stored records, and ToOwnedItems looks those records up in the
 * catalogue again. The setters for steps, totems and scores guard their own fields, so repeated or
 * lower values change nothing. ToJson and FromJson turn the whole profile into text and back, and
 * FromJson hands out a profile only after Sanitise has run on it.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "profile/Quest.h"
#include "profile/SaveData.h"

namespace {
// The first matching class wins, and an item of none of the four classes is stored as a QuestItem.
// The type is saved beside the id because ToOwnedItems needs both for its lookup.
ItemType StoredType(const Items::Item& item) {
    if (item.Is<Weapon>()) return ItemType::Weapon;
    if (item.Is<Hat>()) return ItemType::Hat;
    if (item.Is<Costume>()) return ItemType::Costume;
    if (item.Is<Consumable>()) return ItemType::Consumable;
    return ItemType::QuestItem;
}
}  // namespace

// An entry without an item becomes id 0 of type QuestItem instead of dereferencing null;
// UpdateData filters such entries out beforehand.
SaveData::SaveableItem::SaveableItem(const Items::OwnedItem& ownedItem)
    : type(ownedItem.item ? StoredType(*ownedItem.item) : ItemType::QuestItem),
      id(ownedItem.item ? ownedItem.item->id : 0),
      mastery(ownedItem.mastery),
      colourID(ownedItem.colourID) {}

// Replaces the stored bag with a snapshot of the live one, so items that have since left the bag
// vanish from the save too.
void SaveData::InventoryData::UpdateData() {
    std::vector<SaveableItem> fresh;
    fresh.reserve(Items::inventory.size());
    for (const auto& entry : Items::inventory)
        if (entry.item) fresh.emplace_back(entry);
    inventory = std::move(fresh);
}

std::vector<Items::OwnedItem> SaveData::InventoryData::ToOwnedItems() const {
    std::vector<Items::OwnedItem> owned;
    owned.reserve(inventory.size());
    for (const auto& stored : inventory) {
        auto item = Items::GetItem(stored.id, stored.type);
        if (!item) {
            eng::Log::Warning(eng::LogText("Stored inventory: no item with id ", stored.id, " and type ",
                                           static_cast<int>(stored.type),
                                           " in the catalogue; the entry is left out"));
            continue;
        }
        owned.push_back(Items::OwnedItem{std::move(item), stored.mastery, stored.colourID});
    }
    return owned;
}

// A finished quest keeps its step for good. Setting the current step again is ignored, because
// going on would clear stepStarted and make a running step count as not begun.
void SaveData::QuestData::Quest::SetStep(int newStep) {
    if (newStep == currentStep || status == QuestStatus::finished) return;
    currentStep = newStep;
    stepStarted = false;
}

void SaveData::TotemData::VisitTotem(const std::string& areaName) {
    if (!IsTotemVisited(areaName)) visitedTotems.push_back(areaName);
}

bool SaveData::TotemData::IsTotemVisited(std::string_view areaName) const {
    return std::find(visitedTotems.begin(), visitedTotems.end(), areaName) != visitedTotems.end();
}

void SaveData::BestScores::Scores::SetBeginner(float value) {
    if (value > beginner) beginner = value;
}

void SaveData::BestScores::Scores::SetPro(float value) {
    if (value > pro) pro = value;
}

const SaveData::ArcadeScores::Scores* SaveData::ArcadeScores::For(Skills::Skill skill) const {
    return Skills::Of(*this, skill);
}

void SaveData::ArcadeScores::SetScore(Skills::Skill skill, int type, int level, int score) {
    // For is const and serves both accessors. Casting the const away is allowed here because
    // SetScore is itself non-const, so the scores belong to an object that may be changed.
    auto* scores = const_cast<Scores*>(For(skill));
    if (!scores) return;
    std::vector<int>& row = type == 0 ? scores->beginner : scores->pro;
    // A level beyond the row is dropped and the row never grows: with 5 entries, levels 0 to 4 are
    // accepted.
    if (level < 0 || level >= static_cast<int>(row.size())) return;
    row[static_cast<size_t>(level)] = std::max(row[static_cast<size_t>(level)], score);
}

int SaveData::ArcadeScores::GetScore(Skills::Skill skill, int type, int level) const {
    const Scores* scores = For(skill);
    if (!scores) return 0;
    const std::vector<int>& row = type == 0 ? scores->beginner : scores->pro;
    return level >= 0 && level < static_cast<int>(row.size()) ? row[static_cast<size_t>(level)] : 0;
}

float SaveData::SaveProfile::GetCompletion() const {
    float objective = static_cast<float>(currentObjectiveID) / 22.0f;

    const auto& listed = listedQuests();
    int finished = 0;
    for (const auto& quest : listed)
        if (quest->id >= 0 && quest->id < static_cast<int>(questData.quests.size()) &&
            questData.quests[static_cast<size_t>(quest->id)].status == QuestStatus::finished)
            ++finished;
    // With no listed quest the part counts as 0 rather than 0/0.
    float quests = listed.empty() ? 0.0f : static_cast<float>(finished) / static_cast<float>(listed.size());

    // Only the third round counts, and a list shorter than three entries counts as not won.
    auto lastRound = [](const std::vector<bool>& rounds) { return rounds.size() > 2 && rounds[2] ? 1 : 0; };
    int rounds = lastRound(tournamentData.eggIsland) + lastRound(tournamentData.city) +
                 lastRound(tournamentData.final);
    float tournaments = static_cast<float>(rounds) / 3.0f;
    float totems = static_cast<float>(totemData.visitedTotems.size()) / 18.0f;
    float levels = static_cast<float>(stats.GetTotalLevel()) / 800.0f;
    return (objective + quests + tournaments + totems + levels) / 5.0f;
}

std::string SaveData::SaveProfile::ToJson() const {
    return eng::ToJsonText(*this);
}

// Text that does not parse, or whose top level is not an object, yields nothing. Problems with
// fields inside the object are only logged, and the profile is still returned.
std::optional<SaveData::SaveProfile> SaveData::SaveProfile::FromJson(std::string_view text,
                                                                     std::string_view what) {
    std::optional<eng::Json> json = eng::ParseJsonText(text, what);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        eng::Log::Error(eng::LogText(what, ": expected a profile object, found ", eng::DescribeJson(*json)));
        return std::nullopt;
    }
    SaveProfile profile;
    eng::JsonReader reader(std::string(what), false);
    eng::ReadJson(*json, profile, reader);
    reader.LogProblems();
    profile.Sanitise(what);
    return profile;
}
