// End to end with the keyboard alone: a duck walks into the arena's door, takes the first
// opponent and the first course, wins the race with the rush key, opens the prize chest, and comes
// back to an arena that has the win on the server and shows the streak.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "arenaserver/Server.h"
#include "competitions/Arena.h"
#include "competitions/Prize.h"
#include "competitions/Race.h"
#include "competitions/RaceData.h"
#include "competitions/RaceProps.h"
#include "competitions/RaceResults.h"
#include "competitions/RaceVavo.h"
#include "core/audio/SoundPlayers.h"
#include "engine/core/CameraShake.h"
#include "engine/core/StateResets.h"
#include "engine/math/Random.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "overworld/DoorPlan.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldFixture.h"
#include "profile/Items.h"

namespace {

constexpr const char* kKey = "abcdefghi";

class ArenaEndToEnd : public overworld_test::OverworldTest {
  protected:
    ArenaEndToEnd() {
        arenaserver::ServerOptions o;
        o.api.sharedKey = kKey;
        o.clockStart = 1700000000;
        o.quiet = true;
        server = std::make_unique<arenaserver::ArenaServer>(o);
        std::string error;
        EXPECT_TRUE(server->Start(error)) << error;
        eng::Settings::Get().Override("hosts.arena", server->BaseUrl());
        eng::Settings::Get().Override("web.signingKey", kKey);

        auto& e = world.GetEngine();
        e.GetSystem<eng::RenderSystem>()->SetScreenSize(1920, 1080);
        eng::PointerEvents::AddTo(e);
        eng::CameraShake::Install(e);
        AddSoundPlayers(e);
        prefs = eng::AddMemoryPreferences(e);
        world->AddSystem<eng::CurlHttpClient>();
        racelayers::Setup();
        eng::StateResets::ResetAll();
        Items::inventory.clear();
        eng::GlobalRandom().Seed(52);  // the venue cards' shuffle

        auto& profile = SaveData::currentSaveProfile;
        profile.name = "Puddles";
        profile.openedMenu = profile.completedTutorial = true;
        // A trained duck: the arena duck races, the main duck's endurance keeps its rush going.
        for (Skills::Skill s : Skills::kAll) {
            profile.avatarStats.SetXP(s, std::ceil(VavoStats::GetXP(30)));
            profile.stats.SetXP(s, std::ceil(VavoStats::GetXP(30)));
        }
        Layer("Path").Reset({{-20, -20}, {20, 20}});
        Fill("Path", {0, 0}, {0, 6});
    }
    ~ArenaEndToEnd() override {
        server->Stop();
        eng::Settings::Get().ClearOverrides();
        eng::StateResets::ResetAll();
        Items::inventory.clear();
    }

    void PlaceArenaDoor() {
        doors::DoorPlacement p{
            "arena-door", 1,     {0, 5}, Door::Location::arena, Door::Type::notApplicable, "", "", false,
            false,        false, 0};
        doors::PlaceDoor(world.GetEngine(), p);
    }
    bool Pump(const std::function<bool()>& done, double seconds = 30) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            world.Step(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    }
    bool In(const std::string& scene) {
        return world->ActiveSceneName() == scene && !Transition::isTransitioning;
    }
    void Tap(eng::Key key) {
        Press(key);
        world.Step(1);
        Release(key);
        world.Step(3);
    }
    // The current menu of the arena, once it has settled.
    bool OnMenu(eng::ObjectRef Arena::*menu) {
        return Pump([&] {
            Arena* a = Arena::instance.Get();
            return a && a->currentMenu.Get() == (a->*menu).Get() && !a->IsSliding();
        });
    }

    std::unique_ptr<arenaserver::ArenaServer> server;
    eng::MemoryPreferences* prefs = nullptr;
};

TEST_F(ArenaEndToEnd, WalkInTakeAnOpponentWinTheRaceAndSeeItRecorded) {
    // One weak duck of another player waits in the arena.
    arenaserver::Duck rival;
    rival.name = "Slow Sam";
    rival.appearance = "2 0 0 0 0 12 0 4 0.50";
    rival.stats = "0 0 0 0 0 0 0 0";
    server->store().AddDuck(rival);

    PlaceArenaDoor();
    Duck({0, 0});
    world.StepSeconds(1.1f);
    Press(eng::Key::W);
    ASSERT_TRUE(world.StepUntil([&] { return Transition::isTransitioning; }, 900));
    Release(eng::Key::W);
    physics->SetGravity({0, -9.81f});  // the fixture's map is seen from above; the race is not
    ASSERT_TRUE(Pump([&] { return In("Arena"); }));

    ASSERT_TRUE(OnMenu(&Arena::menu));
    Tap(eng::Key::Space);  // Race Arena
    ASSERT_TRUE(OnMenu(&Arena::subMenu));
    Tap(eng::Key::Space);  // Ranked Race
    ASSERT_TRUE(OnMenu(&Arena::opponentChoosing));
    Arena* arena = Arena::instance.Get();
    ASSERT_TRUE(Pump([&] { return arena->opponentChoices[0].filled; }));
    EXPECT_EQ(arena->opponentChoices[0].name.Get()->text, "Slow Sam");
    EXPECT_FALSE(arena->opponentChoices[1].filled) << "only one duck to meet";
    const int points = arena->opponentChoices[0].points;
    const int prize = arena->opponentChoices[0].prize.amount;
    Tap(eng::Key::Space);  // the first card
    ASSERT_TRUE(OnMenu(&Arena::raceArenaChoosing));
    Tap(eng::Key::Space);  // the first course
    ASSERT_TRUE(Pump([&] { return In("Race"); }));
    EXPECT_TRUE(Arena::inArena);

    // Two rushes after the start (each costs rush; a duck out of it falls asleep), then the duck
    // runs on to the line on its own.
    Race* race = Race::instance.Get();
    ASSERT_TRUE(race);
    ASSERT_TRUE(world.StepUntil([] { return !Countdown::waitToStartRace; }, 600));
    for (int k = 0; k < 2; ++k) {
        Tap(eng::Key::Space);
        world.Step(40);
    }
    ASSERT_TRUE(world.StepUntil([&] { return race->finished; }, 60 * 150))
        << "the player at x " << race->player->GetObject().Position().x << " on "
        << (Race::raceToLoad ? Race::raceToLoad->name : "?");
    ASSERT_FALSE(Race::finishers.empty());
    EXPECT_TRUE(Race::finishers.front().isPlayer);

    ASSERT_TRUE(Pump([&] { return In("Race Results"); }));
    world.Step(30);
    // The results screen is the race's own (its keys are tested with it): leave it as its button does.
    RaceResults* resultsScreen = world->FindFirst<RaceResults>();
    ASSERT_TRUE(resultsScreen);
    resultsScreen->Continue();
    ASSERT_TRUE(Pump([&] { return In("Prize"); }));
    const int tickets = SaveData::currentSaveProfile.arcadeTickets;
    ASSERT_TRUE(Pump(
        [&] {
            Tap(eng::Key::Space);
            world.Step(10);
            return Transition::isTransitioning;
        },
        20));
    EXPECT_EQ(prize, 10) << "an easy opponent";
    EXPECT_EQ(SaveData::currentSaveProfile.arcadeTickets, tickets + prize);
    ASSERT_TRUE(Pump([&] { return In("Arena"); }));

    // Back in the arena: the win is on the server and in the profile.
    ASSERT_TRUE(OnMenu(&Arena::subMenu));
    const std::string me = SaveData::currentSaveProfile.arenaVavoInfo.id;
    auto results = server->store().Results("RaceResults", 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(std::to_string(results[0].winner), me);
    EXPECT_EQ(results[0].loser, 0);
    EXPECT_EQ(results[0].points, points);
    EXPECT_EQ(SaveData::currentSaveProfile.arenaRaceWins, 1);
    EXPECT_FLOAT_EQ(SaveData::currentSaveProfile.arenaWinStreakBonus, 1.1f);

    // The next challenge shows the streak.
    Tap(eng::Key::Space);  // Ranked Race
    ASSERT_TRUE(OnMenu(&Arena::opponentChoosing));
    arena = Arena::instance.Get();
    ASSERT_TRUE(arena->winStreak.gameObject.Get()->ActiveSelf());
    EXPECT_EQ(arena->winStreak.value.Get()->text, "<size=40>x</size>1.1");
}

}  // namespace
