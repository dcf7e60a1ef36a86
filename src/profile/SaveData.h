#pragma once
// The saved record of one game and the live profile every part of the game reads and changes in place.
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/Arena.h"
#include "engine/math/Vec.h"
#include "profile/ItemType.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"
#include "story/NPCEvent.h"

struct SaveData {
    enum class QuestStatus : int { notStarted = 0, started = 1, finished = 2 };

    struct SaveableItem {
        ItemType type = ItemType::Weapon;
        int id = 0;
        float mastery = 0;
        int colourID = -1;
    };

    struct InventoryData {
        std::vector<SaveableItem> inventory;
    };

    struct QuestData {
        static constexpr int kQuestCount = 26;
        struct Quest {
            int currentStep = 0;
            bool stepStarted = false;
            QuestStatus status = QuestStatus::notStarted;
        };
        std::vector<Quest> quests = std::vector<Quest>(kQuestCount);
    };

    struct TotemData {
        std::vector<std::string> visitedTotems;
    };

    struct TournamentData {
        std::vector<bool> eggIsland = std::vector<bool>(3);
        std::vector<bool> city = std::vector<bool>(3);
        std::vector<bool> final = std::vector<bool>(3);
    };

    // Per skill, in alphabetical order as stored.
    struct BestScores {
        struct Scores {
            float beginner = 0;
            float pro = 0;
        };
        Scores endurance, flying, health, jumping, special, speed, strength, swimming;
    };

    struct ArcadeScores {
        struct Scores {
            std::vector<int> beginner = std::vector<int>(5);
            std::vector<int> pro = std::vector<int>(5);
        };
        Scores endurance, flying, health, jumping, special, speed, strength, swimming;
    };

    struct SaveProfile {
        static constexpr int kMapCells = 2500;
        static constexpr int kNpcCount = 300;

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
        std::vector<bool> castleDoorsOpen = std::vector<bool>(3);
        std::vector<bool> castleChestsOpen = std::vector<bool>(3);
        std::vector<int> clearedMapPixels = std::vector<int>(kMapCells);
        std::vector<int> npcProgress = std::vector<int>(kNpcCount);
        eng::Vec3 overworldPosition{-18, -17, 0};
        VavoAppearance appearance;
        VavoStats stats;
        VavoStats avatarStats;
        Arena::VavoInfo arenaVavoInfo;
        std::vector<NPCEvent::QuestEvent> events;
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
    };

    // Defined below the class: g++ 12 cannot use the nested record's defaults inside it.
    static SaveProfile currentSaveProfile;
};

inline SaveData::SaveProfile SaveData::currentSaveProfile{};
