// The jelly coin machine: the throw from a pull, the board by overworld height, every prize kind
// paid and saved once, the coin given back exactly once on Quit, no throw lost while a new coin is
// on its way, and a keyboard-only visit that wins a prize.
#include <gtest/gtest.h>

#include "../TrainingFixture.h"
#include "core/ui/Message.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Preferences.h"
#include "profile/Items.h"
#include "profile/Player.h"
#include "training/sidegames/JellyCoin.h"
#include "training/sidegames/SoftCoin.h"

namespace training_test {
namespace {

class JellyCoinTest : public TrainingTest {
  protected:
    JellyCoinTest() {
        SaveData::currentSaveProfile.openedMenu = true;  // a profile past the point where saves start
        eng::SceneRegistry::Get().Add("Overworld", -1, [](eng::Engine& e) {
            eng::CreateScreen(e, {0, 0, 0, 1});
        });
    }
    // The profile is written before the scene loads, because the height picks the board during the
    // load. The default of 130 lies above 108 and gives the third board.
    JellyCoin* Visit(int jellyCoins, float overworldY = 130) {
        SaveData::currentSaveProfile.jellyCoins = jellyCoins;
        SaveData::currentSaveProfile.overworldPosition.y = overworldY;
        world.LoadScene("JellyCoin");
        world.Step(2);
        return JellyCoin::instance.Get();
    }
    // Counts how often the preferences were written out. With any other kind of store it stays at
    // -1, so a test that expects one more flush fails instead of passing by accident.
    int Flushes() const {
        auto* store = dynamic_cast<eng::MemoryPreferences*>(&eng::Prefs());
        return store ? store->FlushCount() : -1;
    }
    // Reads the profile back from the stored text of slot 0, so a prize that was paid in memory
    // but not saved shows up as a difference.
    SaveData::SaveProfile Stored() const {
        auto p = SaveData::DecodeProfile(eng::Prefs().GetString(SaveData::SlotKey(0)), "the test's slot");
        return p ? *p : SaveData::SaveProfile{};
    }
    // The coin as if it had just dropped through the foot of the board at `x`.
    void DropAt(JellyCoin* m, float x) {
        // The flag has to be set, since a coin that was not thrown wins nothing. The position just
        // under kBottom makes the next step treat it as fallen through.
        m->thrown = true;
        m->GetObject().SetPosition({x, JellyCoin::kBottom - 0.05f, 0});
        world.Step();
    }
    // All boards keep their win points in one list, so points on the boards that are switched off
    // are skipped. Returns the first match, or null if the active board has none.
    JellyWinPoint* ActivePoint(JellyCoin* m, bool (*is)(const JellyWinPoint&)) {
        for (auto& ref : m->winPoints)
            if (JellyWinPoint* p = ref.Get(); p && p->GetObject().ActiveInHierarchy() && is(*p)) return p;
        return nullptr;
    }
};

TEST_F(JellyCoinTest, APullBecomesAThrowUpAndRightBetweenTwoAndTwoPointNine) {
    struct Case {
        eng::Vec2 pull;
        bool throws;
        float length;
    };
    // {1, 1} is 1.41 long and is raised to 2, {-1.5, -1.5} keeps its 2.12 with both signs turned,
    // and {4, 4} at 5.66 is cut to 2.9.
    const Case cases[] = {
        {{1, 1}, true, 2},              // short pulls throw at the strength of 2
        {{-1.5f, -1.5f}, true, 2.12f},  // down and left throws up and right
        {{4, 4}, true, 2.9f},           // long pulls stop at 2.9
        {{2.5f, 0.05f}, false, 0},      // almost no sideways pull: no throw
        {{0.05f, 2.5f}, false, 0},
    };
    for (const Case& c : cases) {
        eng::Vec2 launch;
        ASSERT_EQ(JellyCoin::ThrowVector(c.pull, launch), c.throws) << c.pull.x << "," << c.pull.y;
        // Without a throw there is no launch to measure.
        if (!c.throws) continue;
        EXPECT_NEAR(launch.Length(), c.length, 0.01f);
        EXPECT_GT(launch.x, 0);
        EXPECT_GT(launch.y, 0);
    }
}

TEST_F(JellyCoinTest, TheOverworldHeightPicksTheBoard) {
    // Each limit belongs to the higher board: 57 is already board 1 and 108 already board 2.
    EXPECT_EQ(JellyCoin::BoardFor(56.9f), 0);
    EXPECT_EQ(JellyCoin::BoardFor(57), 1);
    EXPECT_EQ(JellyCoin::BoardFor(107.9f), 1);
    EXPECT_EQ(JellyCoin::BoardFor(108), 2);
    JellyCoin* m = Visit(3, 57);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->levels.size(), 3u);
    EXPECT_FALSE(m->levels[0].gameObject->ActiveSelf());
    EXPECT_TRUE(m->levels[1].gameObject->ActiveSelf());
    EXPECT_TRUE(m->levels[1].bg->ActiveSelf());
    EXPECT_FALSE(m->levels[2].gameObject->ActiveSelf());
}

TEST_F(JellyCoinTest, EveryPrizeKindIsPaidAndSavedOnce) {
    // Only two levels are left below 100, so the prize of three is cut to two, and the message
    // must name the number really gained.
    SetLevel(Skills::Skill::speed, 98);
    JellyCoin* m = Visit(5);
    ASSERT_NE(m, nullptr);
    auto& profile = SaveData::currentSaveProfile;

    struct Case {
        const char* kind;
        bool (*is)(const JellyWinPoint&);
    };
    const Case cases[] = {
        {"coins", [](const JellyWinPoint& p) { return p.coins; }},
        {"tickets", [](const JellyWinPoint& p) { return p.tickets; }},
        {"jelly coin", [](const JellyWinPoint& p) { return p.jellyCoin; }},
        {"item", [](const JellyWinPoint& p) { return p.item; }},
        {"levels", [](const JellyWinPoint& p) { return p.random3Levels; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        JellyWinPoint* point = ActivePoint(m, c.is);
        ASSERT_NE(point, nullptr);
        // A copy, while profile is a reference that changes as the prize is paid.
        const auto before = profile;
        const size_t itemsBefore = Items::inventory.size();
        const int flushes = Flushes();
        DropAt(m, point->GetObject().Position().x);
        EXPECT_FALSE(m->thrown);
        // A second save would mean the prize was paid twice, and none would mean it could be lost
        // on leaving.
        EXPECT_EQ(Flushes(), flushes + 1) << "one save per prize";
        if (point->coins) EXPECT_EQ(profile.coins, before.coins + point->coinAmount);
        if (point->tickets) EXPECT_EQ(profile.arcadeTickets, before.arcadeTickets + point->ticketAmount);
        if (point->jellyCoin) EXPECT_EQ(profile.jellyCoins, before.jellyCoins + 1);
        if (point->item) {
            EXPECT_EQ(Items::inventory.size(), itemsBefore + 1);
            ASSERT_TRUE(point->prizeItem);
            EXPECT_TRUE(Items::InventoryContains(point->prizeItem.get()));
        }
        if (point->random3Levels) {
            EXPECT_EQ(Player::GetLevel(Skills::Skill::speed), 100);
            ASSERT_FALSE(Message::messageQueue.empty());
            EXPECT_EQ(Message::messageQueue.back()->iconArea.at(0).iconSubtitle, "2 SPEED LEVELS");
            EXPECT_EQ(Message::messageQueue.back()->midSubtitle, "YOU ARE NOW LEVEL 100 SPEED");
        }
        const SaveData::SaveProfile stored = Stored();
        EXPECT_EQ(stored.coins, profile.coins);
        EXPECT_EQ(stored.arcadeTickets, profile.arcadeTickets);
        EXPECT_EQ(stored.jellyCoins, profile.jellyCoins);
        // Nothing more is paid while the coin lies at the foot of the board.
        world.Step(30);
        EXPECT_EQ(Flushes(), flushes + 1);
        // Drops the prize message and sets time running again. The 1.5 s then give the machine
        // time to bring a new coin before the next prize.
        Message::Reset();
        eng::Time::SetTimeScale(1);
        world.StepSeconds(1.5f);
    }
}

TEST_F(JellyCoinTest, WithEverySkillAtTheTopALevelPrizePaysAJellyCoin) {
    // Speed starts one level below the top so that the board still offers a level prize. It is
    // then filled up, and the coin lands on a prize that can no longer be given.
    SetLevel(Skills::Skill::speed, 99);
    JellyCoin* m = Visit(2);
    JellyWinPoint* levels = ActivePoint(m, [](const JellyWinPoint& p) { return p.random3Levels; });
    ASSERT_NE(levels, nullptr);
    SetLevel(Skills::Skill::speed, 100);  // the last open skill reached the top during the visit
    DropAt(m, levels->GetObject().Position().x);
    EXPECT_EQ(SaveData::currentSaveProfile.jellyCoins, 3);
    ASSERT_FALSE(Message::messageQueue.empty());
    EXPECT_EQ(Message::messageQueue.back()->iconArea.at(0).iconSubtitle, "1 JELLY COIN");
}

TEST_F(JellyCoinTest, AnItemPrizeWithNoItemLeftPaysTickets) {
    JellyCoin* m = Visit(2);
    // The point is looked up while items are still left, so the machine has already promised an
    // item when the catalogue runs out.
    JellyWinPoint* item = ActivePoint(m, [](const JellyWinPoint& p) { return p.item; });
    ASSERT_NE(item, nullptr) << "the catalogue has buyable items at the start";
    // Every buyable item won earlier in the visit.
    for (const auto& entry : Items::items())
        if (dynamic_cast<const Items::ShopItem*>(entry.get()) && !Items::InventoryContains(entry.get()))
            Items::AddToInventory(entry);
    EXPECT_FALSE(JellyCamera::AnyPrizeItemLeft());
    // Taken after the inventory has been filled, so the comparison covers the drop alone.
    const int tickets = SaveData::currentSaveProfile.arcadeTickets;
    const size_t items = Items::inventory.size();
    DropAt(m, item->GetObject().Position().x);
    EXPECT_GT(SaveData::currentSaveProfile.arcadeTickets, tickets);
    EXPECT_EQ(Items::inventory.size(), items);
    EXPECT_TRUE(eng::Log::Contains("no item left to give"));
}

TEST_F(JellyCoinTest, QuitPressedFiveTimesWithACoinInFlightGivesItBackOnce) {
    JellyCoin* m = Visit(3);
    // The throw is imitated by hand: the flag is set and one coin taken, 3 - 1 = 2. Quit gives
    // that coin back once, making 3, and four more presses must not add to it.
    m->thrown = true;
    SaveData::currentSaveProfile.jellyCoins = 2;  // as the throw left it
    for (int i = 0; i < 5; ++i) {
        JellyCamera::instance->Quit();
        world.Step();
    }
    EXPECT_EQ(SaveData::currentSaveProfile.jellyCoins, 3);
    EXPECT_TRUE(Arrives("Overworld"));
    // Checked again after arrival, because the scene's closing must not give the coin back a
    // second time.
    EXPECT_EQ(SaveData::currentSaveProfile.jellyCoins, 3);
}

TEST_F(JellyCoinTest, AThrowWhileTheNextCoinIsOnItsWayWaitsForIt) {
    JellyCoin* m = Visit(3);
    // An arrow key comes first so that the keyboard holds the aim when space is pressed.
    input->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));  // the keyboard aims
    world.Step();
    input->Push(eng::InputEvent::KeyUp(eng::Key::RightArrow));
    world.Step();
    DropAt(m, -3);  // lost on the left: given back, a new coin in 0.2 s
    // DropAt takes no coin for its throw, so the one given back brings the count from 3 to 4.
    EXPECT_EQ(SaveData::currentSaveProfile.jellyCoins, 4);
    Message::Reset();
    eng::Time::SetTimeScale(1);
    // The new coin is still on its way. A press accepted now would charge for a throw that the
    // reset then undoes.
    Tap(eng::Key::Space);
    EXPECT_FALSE(m->thrown) << "the press inside the reset window does nothing";
    EXPECT_EQ(SaveData::currentSaveProfile.jellyCoins, 4);
    world.StepSeconds(0.3f);
    Tap(eng::Key::Space);
    EXPECT_TRUE(m->thrown);
    EXPECT_EQ(SaveData::currentSaveProfile.jellyCoins, 3);
    // A coin in hand is held still, and the throw has to hand its body over to the physics.
    EXPECT_FALSE(m->Soft()->Main()->IsKinematic());
}

TEST_F(JellyCoinTest, AKeyboardVisitThrowsUntilACoinWinsAndThePrizeIsSaved) {
    // Seeded before the visit, so that whatever is drawn while the scene loads is the same in each
    // run.
    eng::GlobalRandom().Seed(68);
    JellyCoin* m = Visit(3);
    const int flushes = Flushes();
    int throws = 0;
    // Each throw aims a little higher; a coin that falls left or sticks comes back.
    while (Flushes() == flushes && throws < 3) {
        input->Push(eng::InputEvent::KeyDown(eng::Key::UpArrow));
        world.StepSeconds(0.3f);
        input->Push(eng::InputEvent::KeyUp(eng::Key::UpArrow));
        world.Step();
        // Read anew for each throw, as a coin that came back has changed the count.
        const int before = SaveData::currentSaveProfile.jellyCoins;
        Tap(eng::Key::Space);
        ASSERT_TRUE(m->thrown);
        EXPECT_EQ(SaveData::currentSaveProfile.jellyCoins, before - 1);
        ++throws;
        // Allows twelve seconds of frames for the coin to win, fall left or be given back after
        // sticking.
        ASSERT_TRUE(world.StepUntil([&] { return !m->thrown; }, 60 * 12));
        Message::Reset();
        eng::Time::SetTimeScale(1);
        world.StepSeconds(1.5f);
    }
    EXPECT_EQ(Flushes(), flushes + 1) << "a prize, saved once, within " << throws << " throws";
    // Compares the stored slot with the profile in memory, so the last change of the visit must
    // have been saved as well.
    EXPECT_EQ(Stored().jellyCoins, SaveData::currentSaveProfile.jellyCoins);
    EXPECT_EQ(Stored().coins, SaveData::currentSaveProfile.coins);
    // The keyboard's back key leaves for the overworld.
    Tap(eng::Key::Escape);
    EXPECT_TRUE(Arrives("Overworld"));
}

TEST_F(JellyCoinTest, ASeededThrowEndsInTheSameState) {
    JellyCoin* m = Visit(2);
    input->Push(eng::InputEvent::KeyDown(eng::Key::LeftArrow));
    world.Step();
    input->Push(eng::InputEvent::KeyUp(eng::Key::LeftArrow));
    world.Step();
    Tap(eng::Key::Space);
    ASSERT_TRUE(m->thrown);
    // Ninety frames are 1.5 s at 60 frames a second.
    world.Step(90);
    uint64_t hash = 1469598103934665603ull;
    for (eng::Vec2 p : m->Soft()->Outline()) {
        for (float v : {p.x, p.y}) {
            // Coordinates are rounded to thousandths before they are mixed in, so 1.2341 and
            // 1.2344 both count as 1234. Negative values wrap around to large unsigned ones, which
            // is well defined. The order of the points matters to the result.
            hash ^= static_cast<uint64_t>(std::lround(v * 1000.0f));
            hash *= 1099511628211ull;
        }
    }
    // A change to the throw, the soft body or the physics step that moves the outline will change
    // this number. After an intended change it has to be taken anew.
    EXPECT_EQ(hash, 1597807276849481922ull) << "golden hash of the coin's outline after 1.5 s of flight";
}

}  // namespace
}  // namespace training_test
