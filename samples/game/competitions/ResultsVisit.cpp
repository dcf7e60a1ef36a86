// "Race Results Visit" and "Prize Visit": the results after a won race against Sprinter Sal and
// three more ducks, and the chest with one prize of each kind, to look at them without racing.
#include "competitions/Race.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "looks/VavoRig.h"
#include "overworld/OverworldState.h"
#include "profile/SaveData.h"
#include "story/NPC.h"

namespace {
constexpr int kSprinterSal = 12;

// Runs the registered build function straight on the engine, so a caller must fill in the static
// state the scene reads before calling this. An unknown name, or an entry with no build function,
// logs an error and adds nothing.
void BuildScene(eng::Engine& e, const char* name) {
    const eng::SceneInfo* scene = eng::SceneRegistry::Get().Find(name);
    if (!scene || !scene->build) {
        eng::Log::Error(
            eng::LogText("The visit expected the scene \"", name, "\" to be registered, found none"));
        return;
    }
    scene->build(e);
}

void BuildResultsVisit(eng::Engine& e) {
    SaveData::SaveProfile& p = SaveData::currentSaveProfile;
    p.name = "Pip";
    p.appearance.bodyColourID = 25;
    p.appearance.hatID = 7;
    // The fixed seed starts the generator from the same state on each build.
    eng::Random random(29);
    Race::mainNPCID = kSprinterSal;
    Race::areaType = Race::AreaType::grasslands;
    // The list is static and outlives a scene; without clearing it, a second visit would append
    // five more finishers to the old five.
    Race::finishers.clear();
    Race::finishers.push_back({-1, true, p.name, p.appearance});
    const char* rivals[] = {"Sprinter Sal", "Zippy Zed", "Dasher Dee", "Swift Suki"};
    for (int i = 0; i < 4; ++i) {
        // Only the first rival carries an NPC id, the same 12 as mainNPCID. The others share -1
        // with the player, so the id alone can't tell who is the player; the flag after it does.
        // The last field runs from 1 to 4.
        Race::Finisher rival{i == 0 ? kSprinterSal : -1, false, rivals[i],
                             vavo::RandomDressedLook(random, 0.5f, 0.4f), i + 1};
        Race::finishers.push_back(rival);
    }
    OverworldState::currentPrizes = {NPC::Prize(64)};
    BuildScene(e, "Race Results");
}

void BuildPrizeVisit(eng::Engine& e) {
    NPC::Prize hat;
    hat.type = NPC::PrizeType::item;
    hat.itemType = ItemType::Hat;
    hat.itemId = 6;
    NPC::Prize medal;
    medal.type = NPC::PrizeType::item;
    medal.itemType = ItemType::QuestItem;
    medal.itemId = 21;
    NPC::Prize tickets(50);
    // Set after construction, because the constructor is given just the number.
    tickets.type = NPC::PrizeType::arcadeTicket;
    NPC::Prize jelly(1);
    jelly.type = NPC::PrizeType::jellyCoin;
    OverworldState::currentPrizes = {NPC::Prize(523), hat, medal, tickets, jelly};
    BuildScene(e, "Prize");
}
}  // namespace

ENG_SCENE("Race Results Visit", -1, BuildResultsVisit)
ENG_SCENE("Prize Visit", -1, BuildPrizeVisit)
