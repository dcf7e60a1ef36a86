#pragma once
// The saved record of one game, the live profile every part of the game reads and changes in
// place, and the store that keeps up to six of them (keys "profile 0" .. "profile 5") encrypted in
// the preferences store.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/AssetStore.h"
#include "engine/data/Record.h"
#include "engine/math/Vec.h"
#include "profile/ArenaVavoInfo.h"
#include "profile/ItemType.h"
#include "profile/Items.h"
#include "profile/QuestEvent.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

class Objective;
class Quest;

struct SaveData {
    enum class QuestStatus : int { notStarted = 0, started = 1, finished = 2 };

    // The stored form of one owned item.
    struct SaveableItem {
        ItemType type = ItemType::Weapon;
        int id = 0;
        float mastery = 0;
        int colourID = -1;
        ENG_RECORD(type, id, mastery, colourID)

        SaveableItem() = default;
        explicit SaveableItem(const Items::OwnedItem& ownedItem);
    };

    struct InventoryData {
        std::vector<SaveableItem> inventory;
        ENG_RECORD(inventory)

        // Replaces the stored list with one entry per entry of the live inventory, in order.
        void UpdateData();
        // A live inventory rebuilt from the stored list; entries the catalogue lacks are left out.
        std::vector<Items::OwnedItem> ToOwnedItems() const;
    };

    struct QuestData {
        static constexpr int kQuestCount = 26;
        struct Quest {
            int currentStep = 0;
            bool stepStarted = false;
            QuestStatus status = QuestStatus::notStarted;
            ENG_RECORD(currentStep, stepStarted, status)

            // A finished quest keeps its step; a new step clears `stepStarted`.
            void SetStep(int newStep);
        };
        std::vector<Quest> quests = std::vector<Quest>(kQuestCount);
        ENG_RECORD(quests)
    };

    struct TotemData {
        std::vector<std::string> visitedTotems;  // area names, each once
        ENG_RECORD(visitedTotems)

        void VisitTotem(const std::string& areaName);
        bool IsTotemVisited(std::string_view areaName) const;
    };

    // Round flags of the three tournaments, by round 0..2.
    struct TournamentData {
        std::vector<bool> eggIsland = std::vector<bool>(3);
        std::vector<bool> city = std::vector<bool>(3);
        std::vector<bool> final = std::vector<bool>(3);
        ENG_RECORD(eggIsland, city, final)
    };

    // Per skill, in alphabetical order as stored.
    struct BestScores {
        struct Scores {
            float beginner = 0;
            float pro = 0;
            ENG_RECORD(beginner, pro)

            void SetBeginner(float value);
            void SetPro(float value);
        };
        Scores endurance, flying, health, jumping, special, speed, strength, swimming;
        ENG_RECORD(endurance, flying, health, jumping, special, speed, strength, swimming)
    };

    struct ArcadeScores {
        static constexpr int kLevels = 5;
        struct Scores {
            std::vector<int> beginner = std::vector<int>(kLevels);
            std::vector<int> pro = std::vector<int>(kLevels);
            ENG_RECORD(beginner, pro)
        };
        Scores endurance, flying, health, jumping, special, speed, strength, swimming;
        ENG_RECORD(endurance, flying, health, jumping, special, speed, strength, swimming)

        // Keeps the best score of a skill (1..8), training type (0 beginner, else pro) and level.
        void SetScore(Skills::Skill skill, int type, int level, int score);
        int GetScore(Skills::Skill skill, int type, int level) const;

      private:
        const Scores* For(Skills::Skill skill) const;
    };

    struct SaveProfile {
        static constexpr int kMapCells = 2500;
        static constexpr int kNpcCount = 300;
        static constexpr int kCastleRooms = 3;
        // The guide's Nest lessons: 0 before the duck first comes home, then 1 + the lesson under
        // way, up to one past the last once all are learnt.
        static constexpr int kNestLessonMarks = 6;

        int id = 0;
        bool completedTutorial = false;
        bool reachedWaterfallTown = false;
        bool wentLeft = false;
        bool flyFirst = false;
        bool trainingsChosen = false;
        bool bridgeBroken = false;
        bool openedMenu = false;
        bool stepsPushed = false;
        bool stepsPushedFinal = false;
        int coins = 0;
        int jellyCoins = 0;
        int currentObjectiveID = 0;
        int openedObjectiveID = 0;
        int arcadeTickets = 1000;
        int arenaBattleWins = 0;
        int arenaRaceWins = 0;
        int arenaBattlePoints = 0;
        int arenaRacePoints = 0;
        std::string name = "Player";
        std::vector<std::string> collectedCoins;
        std::vector<std::string> modellingQuestDVavoGraphics;
        std::vector<bool> castleDoorsOpen = std::vector<bool>(kCastleRooms);
        std::vector<bool> castleChestsOpen = std::vector<bool>(kCastleRooms);
        std::vector<int> clearedMapPixels = std::vector<int>(kMapCells);
        std::vector<int> npcProgress = std::vector<int>(kNpcCount);
        eng::Vec3 overworldPosition{-18, -17, 0};
        VavoAppearance appearance;
        VavoStats stats;
        VavoStats avatarStats;
        ArenaVavoInfo arenaVavoInfo;
        std::vector<QuestEvent> events;
        InventoryData inventoryData;
        QuestData questData;
        TotemData totemData;
        TournamentData tournamentData;
        int64_t timeLastPlayed = 0;
        BestScores bestScores;
        ArcadeScores arcadeScores;
        float arenaWinStreakBonus = 1;
        bool musicOn = true;
        bool soundOn = true;
        bool vibrationOn = true;
        bool lowPowerMode = false;
        // Clams taken from the beaches ("X Y" of the clam's rounded position); kept so a clam
        // cannot be taken again after a restart.
        std::vector<std::string> collectedClamIds;
        int nestLesson = 0;  // where the Nest's lessons stand (kNestLessonMarks)

        ENG_RECORD(id, completedTutorial, reachedWaterfallTown, wentLeft, flyFirst, trainingsChosen,
                   bridgeBroken, openedMenu, stepsPushed, stepsPushedFinal, coins, jellyCoins,
                   currentObjectiveID, openedObjectiveID, arcadeTickets, arenaBattleWins, arenaRaceWins,
                   arenaBattlePoints, arenaRacePoints, name, collectedCoins, modellingQuestDVavoGraphics,
                   castleDoorsOpen, castleChestsOpen, clearedMapPixels, npcProgress, overworldPosition,
                   appearance, stats, avatarStats, arenaVavoInfo, events, inventoryData, questData, totemData,
                   tournamentData, timeLastPlayed, bestScores, arcadeScores, arenaWinStreakBonus, musicOn,
                   soundOn, vibrationOn, lowPowerMode, collectedClamIds, nestLesson)

        // The mean of five parts: objective, listed quests, tournaments, totems and total level.
        float GetCompletion() const;

        // The JSON text that the store encrypts.
        std::string ToJson() const;
        // A profile read from JSON (members the text lacks keep the new-profile values) and made
        // safe to use; nothing when the text is not JSON. `what` names the source in log lines.
        static std::optional<SaveProfile> FromJson(std::string_view text, std::string_view what);
        // Brings an untrusted profile (from storage or a transfer) back into its ranges: fixed
        // lengths, known enum values and look ids, XP of at least 0, only items the catalogue has.
        void Sanitise(std::string_view what);
    };

    static inline bool showDebug = true;
    static SaveProfile currentSaveProfile;  // the live profile; a new one when the game starts
    static inline std::vector<SaveProfile> allSaveProfiles;
    static inline bool loadedOnce = false;

    static constexpr int kRegularSlots = 5;
    static constexpr int kOverflowSlot = 5;
    static constexpr int kNoFreeSlot = -1;
    // What the title screen shows when every slot, the overflow slot too, holds a profile.
    static constexpr std::string_view kSlotsFullMessage =
        "Every nest is full! Say goodbye to one of your ducks to make room for a new one.";

    // "profile " and the slot number.
    static std::string SlotKey(int slot);

    // Writes the live profile to its slot; an unforced save waits until the menu tutorial has run.
    // Every save is flushed to the device.
    static void Save(bool forceSave);
    // Stores the encrypted form of `value` under `key`.
    static void SetString(std::string_view key, std::string_view value);
    // Kept for its callers; it reads nothing.
    static void Load();
    // The last saved string of the live slot ("" when it has none).
    static std::string GetCurrentSerialisedSaveData();

    // Base64(AES(UTF-8 JSON)) of a profile, as stored and as transferred.
    static std::string EncodeProfile(const SaveProfile& profile);
    // The reverse, made safe to use; nothing (logged) when the string does not decode.
    static std::optional<SaveProfile> DecodeProfile(std::string_view stored, std::string_view what);

    // Every stored profile that decodes, with its id set to its slot, newest first. A slot that does
    // not decode is logged and left as it is.
    static std::vector<SaveProfile> ReadSlots();
    // The slot for a new or imported profile: the first free of 0..4, else 5 when that is free,
    // else kNoFreeSlot (the profile in slot 5 is never replaced without the player's word).
    static int SlotForNewProfile();
    // Makes a stored profile live, with its inventory.
    static void LoadProfile(const SaveProfile& profile);
    // Removes a slot (flushed at once) and makes a new profile live.
    static void DeleteSlot(int slot);

    // The one place a save's outcome is reported (a writer thread hands its result here too): a
    // save that did not reach the device is told to the player once, until a save succeeds again;
    // its changes stay in the store and go out with the next save point's flush.
    static void ReportSaveOutcome(bool written);
    static inline bool saveFailureTold = false;
    static constexpr std::string_view kSaveFailedTitle = "Not saved";
    static constexpr std::string_view kSaveFailedBody =
        "Your progress could not be written to this device. The game will try again at the next save.";
    // What the title says, once a run, of a store that did not open cleanly; "" when it did.
    static std::string StoreProblem();
    // Shows it on a notice, the first time a run asks (the title screen does as it opens).
    static void TellStoreProblemOnce();
    static inline bool storeProblemTold = false;
    static constexpr std::string_view kStoreProblemTitle = "Saved games";

    static QuestStatus GetQuestStatus(int id);
    // Finishes a quest, shows its message and pays its rewards in order; a finished quest is only
    // saved again.
    static void CompleteQuest(int questID);
    // Raises the story objective and shows its banner; an id not above the current one does nothing.
    static void SetObjective(int id);
    // Every objective asset of "Objectives", in load order; cached.
    static const std::vector<eng::AssetPtr<Objective>>& objectives();
    // The first objective whose id is the live currentObjectiveID; none when no asset has it.
    static eng::AssetPtr<Objective> currentObjective();
    static bool QuestComplete(int id);
    // The quest assets that the quest log lists (not objectives), in load order; cached.
    static const std::vector<eng::AssetPtr<Quest>>& listedQuests();
    static bool AllQuestsComplete();
    // Drops the cached asset lists (after the asset store changed, in tests).
    static void ForgetCaches();

    // Typed preference accessors; nothing in the game calls them.
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetVector2(std::string_view key, eng::Vec2 value);
    static eng::Vec2 GetVector2(std::string_view key, eng::Vec2 defaultValue);
    static void SetStringList(std::string_view key, const std::vector<std::string>& value);
    static std::vector<std::string> GetStringList(std::string_view key,
                                                  const std::vector<std::string>& defaultValue);
    static void SetBoolArray(std::string_view key, const std::vector<bool>& value);
    static std::vector<bool> GetBoolArray(std::string_view key, const std::vector<bool>& defaultValue);
    static void SetIntArray(std::string_view key, const std::vector<int>& value);
    static std::vector<int> GetIntArray(std::string_view key, const std::vector<int>& defaultValue);
    template <typename T>
    static void SetObject(std::string_view key, const T& value);
    template <typename T>
    static T GetObject(std::string_view key, const T& defaultValue);
    static void SaveOverworldPosition();

  private:
    static void LogAccess(std::string_view verb, std::string_view kind, std::string_view key,
                          std::string_view value);
    static void SetPlain(std::string_view key, std::string value);
    static std::optional<std::string> GetPlain(std::string_view key);
};

#include "profile/SaveDataObjects.h"
