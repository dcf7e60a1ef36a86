// The prize chest: what each kind of prize pays into the profile, how coins are shown, the items
// handed over as they rise, the faults it guards against, and where it leads.
#include "competitions/Prize.h"

#include <algorithm>

#include "ResultsFixture.h"
#include "engine/assets/AssetPaths.h"
#include "engine/data/AssetStore.h"

namespace results_test {
namespace {

// A prize built from a number alone is a coin prize, so the type is changed afterwards for the
// other kinds.
NPC::Prize Of(NPC::PrizeType type, int amount) {
    NPC::Prize prize(amount);
    prize.type = type;
    return prize;
}
NPC::Prize ItemPrize(ItemType type, int id) {
    NPC::Prize prize = Of(NPC::PrizeType::item, 0);
    prize.itemType = type;
    prize.itemId = id;
    return prize;
}

class PrizeChestTest : public ResultsTest {
  protected:
    // Assets are loaded from the real root and the item catalogue is dropped, so names and items
    // cached by an earlier test aren't used here. The assets are reset first, so the catalogue is
    // rebuilt from them.
    PrizeChestTest() {
        eng::ResetAssets(eng::AssetRoot());
        Items::ForgetCatalogue();
    }
    // The chest reads its prizes from a static, which is why they are set before the scene loads.
    // The null check only records a failure, so the pointer returned may still be null.
    Prize* Open(std::vector<NPC::Prize> prizes) {
        Overworld::currentPrizes = std::move(prizes);
        world.LoadScene("Prize");
        world.Step(2);
        Prize* chest = world->FindFirst<Prize>();
        EXPECT_NE(chest, nullptr);
        return chest;
    }
    // The first press, then the shake, the rise of the prizes and the next button.
    void PressAndWait() {
        Press(eng::Key::Space);
        world.StepSeconds(2.6f);
    }
    // Sorted by id because the order in which the world finds objects says nothing about the order
    // of the prizes.
    std::vector<PrizeObject*> Shown() {
        std::vector<PrizeObject*> shown = world->FindAll<PrizeObject>();
        std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->id < b->id; });
        return shown;
    }
    // Tier 2 is gold, worth 100, tier 1 silver, worth 10, and tier 0 bronze, worth 1.
    struct Coin {
        int tier, count;
        bool operator==(const Coin&) const = default;
    };
    // CoinSort rewrites the list of prizes itself, so the split is read back from there.
    static std::vector<Coin> CoinsShown() {
        std::vector<Coin> coins;
        for (const NPC::Prize& p : Overworld::currentPrizes)
            if (p.type == NPC::PrizeType::coins) coins.push_back({p.coinTier, p.amount});
        return coins;
    }
};

TEST_F(PrizeChestTest, CoinsArePaidOnceAndShownAsGoldSilverAndBronze) {
    struct Case {
        std::vector<int> amounts;
        int paid;
        std::vector<Coin> shown;
    };
    // Amounts are added up before they are split: 150 and 73 make 223, shown as 2 gold, 2 silver
    // and 3 bronze. A tier with no coins gets no entry, so 500 is 5 gold alone and 0 shows
    // nothing.
    for (const Case& c : {Case{{523}, 523, {{2, 5}, {1, 2}, {0, 3}}},
                          {{500}, 500, {{2, 5}}},
                          {{7}, 7, {{0, 7}}},
                          {{150, 73}, 223, {{2, 2}, {1, 2}, {0, 3}}},
                          {{0}, 0, {}}}) {
        SaveData::currentSaveProfile.coins = 1000;
        Overworld::currentPrizes.clear();
        // A prize of another kind goes first, to show that coins are moved behind it.
        Overworld::currentPrizes.push_back(Of(NPC::PrizeType::arcadeTicket, 5));
        for (int amount : c.amounts) Overworld::currentPrizes.push_back(NPC::Prize(amount));
        // CoinSort works on the statics alone, so a bare Prize without its scene is enough.
        Prize chest;
        chest.CoinSort();
        EXPECT_EQ(SaveData::currentSaveProfile.coins, 1000 + c.paid) << c.paid;
        EXPECT_EQ(CoinsShown(), c.shown) << c.paid;
        EXPECT_EQ(Overworld::currentPrizes.front().type, NPC::PrizeType::arcadeTicket) << "coins come after";
    }
}

TEST_F(PrizeChestTest, TheChestShakesOpensAndPaysEachKindOfPrize) {
    auto& profile = SaveData::currentSaveProfile;
    const int coins = profile.coins, jelly = profile.jellyCoins, tickets = profile.arcadeTickets;
    Prize* chest = Open({NPC::Prize(523), Of(NPC::PrizeType::jellyCoin, 3),
                         Of(NPC::PrizeType::arcadeTicket, 50), ItemPrize(ItemType::Hat, 6)});
    EXPECT_EQ(chest->instructions->text,
              "click the chest to receive your prizes");  // the mouse was used last
    EXPECT_TRUE(chest->closedChest->ActiveSelf());
    EXPECT_FALSE(chest->nextButton->ActiveSelf());

    Press(eng::Key::Space);
    EXPECT_TRUE(chest->opened);
    // Coins, jelly and tickets are paid at the press, before the chest has finished shaking.
    EXPECT_EQ(profile.coins, coins + 523);
    EXPECT_EQ(profile.jellyCoins, jelly + 1) << "a jelly prize is one coin whatever its amount";
    EXPECT_EQ(profile.arcadeTickets, tickets + 50);
    EXPECT_EQ(audio->Recording()->Of(eng::AudioEvent::Kind::Play, "Bongoroll").size(), 1u);
    EXPECT_TRUE(chest->closedChest->ActiveSelf()) << "still shaking";
    EXPECT_FALSE(Items::InventoryContains<Hat>(6)) << "the hat is handed over as it rises";

    world.StepSeconds(1.3f);
    EXPECT_TRUE(chest->openChest->ActiveSelf());
    EXPECT_FALSE(chest->closedChest->ActiveSelf());
    EXPECT_TRUE(chest->chestLight->ActiveSelf());
    EXPECT_EQ(audio->Recording()->Of(eng::AudioEvent::Kind::Play, "Prize Reveal").size(), 1u);
    EXPECT_TRUE(Items::InventoryContains<Hat>(6));

    world.StepSeconds(1.3f);
    EXPECT_TRUE(chest->nextButton->ActiveSelf());
    std::vector<PrizeObject*> shown = Shown();
    // Four prizes become six objects, since 523 coins split into three tiers. Coins move to the
    // end, so jelly, tickets and hat are 0 to 2 and gold, silver and bronze 3 to 5.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0]->caption, "<size=3>x</size>1");
    EXPECT_EQ(shown[1]->caption, "50 tickets");
    EXPECT_EQ(shown[2]->caption, Items::GetItem<Hat>(6)->name);
    EXPECT_TRUE(shown[2]->GetObject().FindChild("Colour")->ActiveSelf()) << "a hat shows its colour";
    EXPECT_EQ(shown[3]->caption, "<size=3>x</size>5");
    EXPECT_FALSE(shown[3]->GetObject().FindChild("Colour")->ActiveSelf());
    for (int j = 0; j < 6; ++j) {
        // Layouts are indexed by count minus one, so six prizes use entry 5.
        const eng::Vec2 place = chest->positions[5].Positions[j];
        EXPECT_EQ(shown[j]->GetObject().Position().xy(), place) << j;
        EXPECT_EQ(shown[j]->GetObject().LocalScale().x, 1) << j;
    }
    EXPECT_EQ(shown[3]->GetObject().GetInChildren<eng::SpriteRenderer>()->sprite,
              eng::Sprites::Load("CoinGold"));
    EXPECT_TRUE(Saved()) << "each prize saves the profile";

    // A second press pays nothing again and leaves.
    Press(eng::Key::Space);
    // The same key now means leave, so the total must not have risen a second time.
    EXPECT_EQ(profile.coins, coins + 523);
    EXPECT_EQ(Transition::targetScene, "Overworld");
}

// Coins don't count as items: a hat behind a coin prize still decides the glow, and coins alone
// use their own colours. Hat 999 isn't in the catalogue, so the search passes over it and hat 2
// gives band 0.
TEST_F(PrizeChestTest, TheGlowTakesTheFirstItemsBandClampedToTheColours) {
    struct Case {
        std::vector<NPC::Prize> prizes;
        int band;  // -1: the coin colours
    };
    const std::vector<Case> cases{{{NPC::Prize(20)}, -1},
                                  {{NPC::Prize(20), ItemPrize(ItemType::Hat, 6)}, 1},
                                  {{ItemPrize(ItemType::QuestItem, 28)}, 5},
                                  {{ItemPrize(ItemType::Weapon, 30)}, 5},
                                  {{ItemPrize(ItemType::Hat, 999), ItemPrize(ItemType::Hat, 2)}, 0}};
    for (const Case& c : cases) {
        Prize* chest = Open(c.prizes);
        // Both colour sets live in the chest that was just opened, so the expected gradient is
        // taken anew for each case.
        const eng::Gradient& expected = c.band < 0 ? chest->coinColours : chest->itemColours[c.band];
        EXPECT_EQ(chest->glows->startColor.min, expected.Evaluate(0)) << c.band;
    }
}

TEST_F(PrizeChestTest, AMissingItemIsLeftOutWithALogLine) {
    Open({ItemPrize(ItemType::Hat, 999), NPC::Prize(3)});
    PressAndWait();
    // One line only, although the list is gone through more than once between loading and opening.
    EXPECT_EQ(Logged("expected a catalogue item of type 1 with id 999"), 1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->caption, "<size=3>x</size>3");
}

// Nine prizes are more than the prepared layouts hold, so the places must come from RowLayout,
// which returns one for each prize.
TEST_F(PrizeChestTest, MorePrizesThanLayoutsAreLaidOutInRows) {
    std::vector<NPC::Prize> many;
    for (int i = 0; i < 9; ++i) many.push_back(Of(NPC::PrizeType::arcadeTicket, i + 1));
    Prize* chest = Open(many);
    PressAndWait();
    const std::vector<PrizeObject*> shown = Shown();
    ASSERT_EQ(shown.size(), 9u);
    const std::vector<eng::Vec2> rows = Prize::RowLayout(9);
    for (int j = 0; j < 9; ++j) EXPECT_EQ(shown[j]->GetObject().Position().xy(), rows[j]);
    EXPECT_TRUE(chest->nextButton->ActiveSelf());
    EXPECT_EQ(Prize::RowLayout(7).size(), 7u);
    EXPECT_NE(rows[0], rows[5]) << "a second row";
}

// With nothing to raise, the chest must still reach the step that shows the next button, or the
// player could not leave. Being in the arena changes the way out from Overworld to Arena.
TEST_F(PrizeChestTest, AnEmptyChestStillOffersTheWayBackAndTheArenaGoesHome) {
    Arena::inArena = true;
    Prize* chest = Open({});
    PressAndWait();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(chest->nextButton->ActiveSelf());
    Press(eng::Key::Space);
    EXPECT_EQ(Transition::targetScene, "Arena");
}

}  // namespace
}  // namespace results_test
