/*
 * Repairs a loaded profile in place, field by field. Sanitise makes one Repairs object and hands
 * it to small helpers that leave good values alone, and otherwise note the repair and then pad,
 * cut, clamp or reset. Lists get their length before their elements are checked, so padded entries
 * are checked too. Appearance limits come from the item catalogue and the loaded sprites, and
 * inventory entries are looked up in the catalogue, so both should be loaded before Sanitise runs.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "looks/VavoLooksState.h"
#include "profile/SaveData.h"

// A profile from storage or a transfer code may have been edited or damaged. Everything that
// indexes an array or a list elsewhere is brought back into range here, so no later lookup can
// step outside one; each repair is logged once per kind.
namespace {
class Repairs {
  public:
    explicit Repairs(std::string_view what) : what_(what) {}
    void Note(std::string_view field, std::string_view fix) {
        // The key is the field name alone, so the first repair of a field silences later ones of
        // another sort: once "clearedMapPixels" is noted for its length, clamped cells in it are
        // not logged.
        if (!noted_.insert(std::string(field)).second) return;
        eng::Log::Warning(eng::LogText(what_, ": ", field, " ", fix));
    }

  private:
    std::string what_;
    std::set<std::string> noted_;
};

template <typename T>
void FixLength(std::vector<T>& list, size_t length, std::string_view field, Repairs& repairs) {
    if (list.size() == length) return;
    repairs.Note(field, eng::LogText("had ", list.size(), " entries, expected ", length, "; padded or cut"));
    // Cuts from the end or pads there with value-initialised entries, 0 for a number, so entries
    // within the expected length keep their index.
    list.resize(length);
}

template <typename N>
void Clamp(N& value, N low, N high, std::string_view field, Repairs& repairs) {
    // Expects low <= high, as std::clamp does. A NaN would come through std::clamp unchanged,
    // which is why floats go through FixFloat first.
    if (value >= low && value <= high) return;
    repairs.Note(field, eng::LogText("out of range (", low, " to ", high, "); clamped"));
    value = std::clamp(value, low, high);
}

void FixFloat(float& value, float low, float high, float fallback, std::string_view field, Repairs& repairs) {
    // Infinity counts as not a number here as well and takes the fallback instead of the nearer
    // bound.
    if (!std::isfinite(value)) {
        repairs.Note(field, "was not a number; reset");
        value = fallback;
    }
    Clamp(value, low, high, field, repairs);
}

template <typename E>
void ClampEnum(E& value, int low, int high, std::string_view field, Repairs& repairs) {
    // Works on the number behind the enum, since stored data can hold one that matches no
    // enumerator; low and high must therefore enclose a range without gaps.
    int raw = static_cast<int>(value);
    Clamp(raw, low, high, field, repairs);
    value = static_cast<E>(raw);
}

// The highest id the catalogue holds for one kind of item, and the most colours any of them
// offers; -1 and 0 when the catalogue has none of that kind.
template <typename Kind>
std::pair<int, int> CatalogueRange() {
    int highest = -1, colours = 0;
    for (const auto& item : Items::items()) {
        const auto* kind = dynamic_cast<const Kind*>(item.get());
        if (!kind) continue;
        highest = std::max(highest, kind->id);
        // Only kinds derived from Items::Armour have their palette read; for others the second
        // number stays 0.
        if constexpr (std::is_base_of_v<Items::Armour, Kind>)
            colours = std::max(colours, static_cast<int>(kind->graphics.colours.size()));
    }
    return {highest, colours};
}

// Ids are kept within what the loaded catalogue and sprite set hold, so content added later is
// never clamped away; a list that is not known (not loaded) bounds its id from below only.
void ClampId(int& id, int count, std::string_view field, Repairs& repairs) {
    // Takes a count, not a highest id: 12 gives the range 0 to 11. A count of 0 leaves the top
    // open at the largest int, so a negative id becomes 0 and the others stay.
    Clamp(id, 0, count > 0 ? count - 1 : std::numeric_limits<int>::max(), field, repairs);
}

void FixAppearance(VavoAppearance& look, std::string_view field, Repairs& repairs) {
    std::string at(field);
    const VavoLooksState::Counts art = VavoLooksState::Loaded();
    const auto [hats, hatColours] = CatalogueRange<Hat>();
    const auto [costumes, costumeColours] = CatalogueRange<Costume>();
    const int weapons = CatalogueRange<Weapon>().first;
    ClampId(look.hairID, art.hairs, at + ".hairID", repairs);
    // CatalogueRange returns the highest id, so 1 is added to make a count: a highest hat id of 7
    // gives 8 and allows 0 to 7. With no hats, -1 + 1 = 0 leaves the id open upwards.
    ClampId(look.hatID, hats + 1, at + ".hatID", repairs);
    ClampId(look.hatColourID, hatColours, at + ".hatColourID", repairs);
    ClampId(look.costumeID, costumes + 1, at + ".costumeID", repairs);
    ClampId(look.costumeColourID, costumeColours, at + ".costumeColourID", repairs);
    ClampId(look.bodyColourID, art.bodyColours, at + ".bodyColourID", repairs);
    ClampId(look.eyeID, art.eyes, at + ".eyeID", repairs);
    ClampId(look.weaponID, weapons + 1, at + ".weaponID", repairs);
    FixFloat(look.eyeHue, 0, 1, 0, at + ".eyeHue", repairs);
}

void FixStats(VavoStats& stats, std::string_view field, Repairs& repairs) {
    for (Skills::Skill skill : Skills::kAll) {
        float xp = stats.GetXP(skill);
        // XP has no upper limit here; only negative and non-finite values are replaced. The
        // skill's number is part of the noted name, so each skill is logged separately.
        if (std::isfinite(xp) && xp >= 0) continue;
        repairs.Note(eng::LogText(field, ".", static_cast<int>(skill)),
                     "XP was below 0 or not a number; set to 0");
        stats.SetXP(skill, 0);
    }
}

void FixInventory(std::vector<SaveData::SaveableItem>& stored, Repairs& repairs, std::string_view what) {
    std::vector<SaveData::SaveableItem> kept;
    // Works on a copy of each entry and collects the good ones in their old order; the stored list
    // is replaced only after the loop.
    for (auto entry : stored) {
        int type = static_cast<int>(entry.type);
        // The type is checked before the lookup, so GetItem receives only types 0 to 4.
        const auto item = type >= 0 && type <= 4 ? Items::GetItem(entry.id, entry.type) : nullptr;
        const bool known = item != nullptr;
        if (!known) {
            // Logged directly instead of through Repairs, so each dropped entry leaves its own
            // line with id and type.
            eng::Log::Warning(eng::LogText(what, ": inventory entry with id ", entry.id, " and type ", type,
                                           " is not in the catalogue; dropped"));
            continue;
        }
        FixFloat(entry.mastery, 0, 1, 0, "inventoryData.inventory.mastery", repairs);
        // -1 is "not chosen yet"; an armour's ids stop at its own palette.
        const auto* armour = dynamic_cast<const Items::Armour*>(item.get());
        // A palette of 4 colours allows -1 to 3, and an empty one only -1. Items that are not
        // armour use 6, which allows -1 to 5.
        const int colours = armour ? static_cast<int>(armour->graphics.colours.size()) : 6;
        Clamp(entry.colourID, -1, std::max(-1, colours - 1), "inventoryData.inventory.colourID", repairs);
        kept.push_back(entry);
    }
    stored = std::move(kept);
}
}  // namespace

void SaveData::SaveProfile::Sanitise(std::string_view what) {
    Repairs repairs(what);
    FixLength(castleDoorsOpen, kCastleRooms, "castleDoorsOpen", repairs);
    FixLength(castleChestsOpen, kCastleRooms, "castleChestsOpen", repairs);
    FixLength(clearedMapPixels, kMapCells, "clearedMapPixels", repairs);
    FixLength(npcProgress, kNpcCount, "npcProgress", repairs);
    for (int& cell : clearedMapPixels) Clamp(cell, 0, 1, "clearedMapPixels", repairs);
    for (int& progress : npcProgress) Clamp(progress, 0, 3, "npcProgress", repairs);
    Clamp(nestLesson, 0, kNestLessonMarks, "nestLesson", repairs);

    FixLength(questData.quests, QuestData::kQuestCount, "questData.quests", repairs);
    for (auto& quest : questData.quests) {
        ClampEnum(quest.status, 0, 2, "questData.quests.status", repairs);
        Clamp(quest.currentStep, 0, 1000, "questData.quests.currentStep", repairs);
    }
    FixLength(tournamentData.eggIsland, 3, "tournamentData.eggIsland", repairs);
    FixLength(tournamentData.city, 3, "tournamentData.city", repairs);
    FixLength(tournamentData.final, 3, "tournamentData.final", repairs);
    for (auto* scores :
         {&arcadeScores.endurance, &arcadeScores.flying, &arcadeScores.health, &arcadeScores.jumping,
          &arcadeScores.special, &arcadeScores.speed, &arcadeScores.strength, &arcadeScores.swimming}) {
        FixLength(scores->beginner, ArcadeScores::kLevels, "arcadeScores.beginner", repairs);
        FixLength(scores->pro, ArcadeScores::kLevels, "arcadeScores.pro", repairs);
    }

    // Keeps the first appearance of each name and the order of the visits: A, B, A becomes A, B.
    // The sizes differ only if a repeat was left out.
    std::vector<std::string> totems;
    for (const auto& name : totemData.visitedTotems)
        if (std::find(totems.begin(), totems.end(), name) == totems.end()) totems.push_back(name);
    if (totems.size() != totemData.visitedTotems.size())
        repairs.Note("totemData.visitedTotems", "had repeats; merged");
    totemData.visitedTotems = std::move(totems);

    for (auto& event : events) ClampEnum(event.type, 0, 5, "events.type", repairs);

    FixAppearance(appearance, "appearance", repairs);
    FixAppearance(arenaVavoInfo.appearance, "arenaVavoInfo.appearance", repairs);
    FixStats(stats, "stats", repairs);
    FixStats(avatarStats, "avatarStats", repairs);
    FixStats(arenaVavoInfo.stats, "arenaVavoInfo.stats", repairs);

    // One bad coordinate replaces the whole position with that of a default profile, as the other
    // two mean little without it. The pointers still refer to the same members, so the rest of the
    // loop reads the new values.
    for (float* v : {&overworldPosition.x, &overworldPosition.y, &overworldPosition.z})
        if (!std::isfinite(*v)) {
            repairs.Note("overworldPosition", "was not a number; back at the start");
            overworldPosition = SaveProfile().overworldPosition;
        }
    // The fallback differs from the lower bound: a NaN bonus becomes 1, while -5 is clamped to 0.
    FixFloat(arenaWinStreakBonus, 0, 1000, 1, "arenaWinStreakBonus", repairs);

    FixInventory(inventoryData.inventory, repairs, what);
}
