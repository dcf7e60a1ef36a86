// The difficulty map: what a hue makes of an NPC and a coin, how a world point finds its pixel, and
// the four committed maps read back at the places the world plan gives them.
#include <gtest/gtest.h>

#include "../overworld/OverworldFixture.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "looks/VavoGraphics.h"
#include "overworld/props/OverworldCoin.h"
#include "story/NPCStatsSetter.h"
#include "story/OverworldNPCs.h"

namespace {

using Setter = NPCStatsSetter;

// The rule functions are static, so the rows need neither a map nor a world. The level fits hue x
// 105 rounded to a whole number (0.8 gives 84), and the coin prize fits 20 + 180 x hue (0.8 gives
// 20 + 144 = 164).
TEST(DifficultyRules, HueTable) {
    struct Case {
        float hue;
        int level, coins, consumable, weapon, coinValue;
    } cases[] = {
        // Right route before objective 5: race items 1 to 5. NPC id 12 picks member 2 of its band.
        {0.0f, 0, 20, 1, 3, 1},     // c would be 0, a consumable that does not exist
        {0.5f, 52, 110, 3, 13, 5},  // 52.5 rounds to the even 52
        {0.8f, 84, 164, 4, 23, 10},
        {1.0f, 105, 200, 5, 23, 10},  // the band stays the fifth: ids 26 to 30 are rewards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hue);
        EXPECT_EQ(Setter::LevelFor(c.hue), c.level);
        EXPECT_EQ(Setter::CoinPrizeFor(c.hue), c.coins);
        EXPECT_EQ(Setter::ConsumableFor(c.hue, 4, false), c.consumable);
        EXPECT_EQ(Setter::ConsumableFor(c.hue, 4, true), c.consumable + 5) << "the left route: battle items";
        // The weapon goes by fifths of the hue, five ids to a band. Hue 0.5 lies in the third
        // fifth, ids 11 to 15, and member 2 counted from 0 is 13; at 0.8 the fifth band starts at
        // 21, which makes it 23.
        EXPECT_EQ(Setter::WeaponFor(12, c.hue), c.weapon);
        EXPECT_EQ(Setter::CoinValueFor(c.hue), c.coinValue);
    }
    // Both limits belong to the higher coin: the table has 5 at exactly 0.5 and 10 at 0.8, while
    // these two hues sit just below them.
    EXPECT_EQ(Setter::CoinValueFor(0.4999f), 1);
    EXPECT_EQ(Setter::CoinValueFor(0.7999f), 5);
    // From objective 5 a fixed scatter of the hue picks the bar, whatever the route.
    EXPECT_EQ(Setter::ConsumableFor(0.5f, 5, false), 8) << "frac(0.5 x 3812903.75) = 0.875";
    EXPECT_EQ(Setter::ConsumableFor(0.1f, 9, true), 1) << "frac = 0.375";
    // This result rests on single precision. Near 1525161 a float moves in steps of 1/8, so 0.4f x
    // 3812903.75 lands on 1525161.5; in double the same product is about 1525161.52, above a half,
    // and the pick could change.
    EXPECT_EQ(Setter::ConsumableFor(0.4f, 9, true), 2) << "frac = 0.5 exactly is not above a half";
}

TEST(DifficultyRules, WorldPointsFindTheirPixelAndOutsidePointsTheBorder) {
    Setter setter;
    // The rect is a centre and a size, not a corner and a size: 0 ± 127.5 across and 80 ± 90 up
    // give the corners checked at the end, (-127.5, -10) and (127.5, 170).
    setter.worldRect = {0, 80, 255, 180};
    using P = Setter::PixelPoint;
    EXPECT_EQ(setter.WorldToPixelPoint({-127.5f, -10}), (P{0, 0}));
    EXPECT_EQ(setter.WorldToPixelPoint({127.5f, 170}), (P{100, 100}));
    EXPECT_EQ(setter.WorldToPixelPoint({0, 80}), (P{50, 50}));
    // Pixels run from 0 to 100 on each axis and the nearest one is taken: (-8 + 127.5) / 255 x 100
    // = 46.9 gives 47, and (4 + 10) / 180 x 100 = 7.8 gives 8.
    EXPECT_EQ(setter.WorldToPixelPoint({-8, 4}), (P{47, 8}));
    EXPECT_EQ(setter.WorldToPixelPoint({-18, -17}), (P{43, 0})) << "the Nest, below the map";
    // Each axis is clamped on its own, so a far point still yields an index inside the map.
    EXPECT_EQ(setter.WorldToPixelPoint({400, 500}), (P{100, 100}));
    EXPECT_EQ(setter.WorldToPixelPoint({-400, -500}), (P{0, 0}));
    EXPECT_EQ(Setter::Min(setter.worldRect), eng::Vec2(-127.5f, -10));
    EXPECT_EQ(Setter::Max(setter.worldRect), eng::Vec2(127.5f, 170));
}

TEST(DifficultyRules, StatsAdjustmentOffsetsLevelsAndRemovesMissingSkills) {
    VavoStats stats;
    stats.SetLevels(10);
    NPC::StatsAdjustment adjust;
    adjust.strength = -3;
    adjust.speed = -20;
    adjust.canFly = false;
    const VavoStats out = adjust.Apply(stats);
    // Apply takes the offset in levels and writes the result as XP: strength goes from 10 to 10 -
    // 3 = 7, speed would go to -10 and is raised to 0, and a skill that is switched off loses its
    // XP whatever its level.
    EXPECT_FLOAT_EQ(out.strengthXP, VavoStats::GetXP(7.0f));
    EXPECT_FLOAT_EQ(out.speedXP, 0) << "a level below 0 stands at 0";
    EXPECT_FLOAT_EQ(out.flyingXP, 0);
    EXPECT_FLOAT_EQ(out.swimmingXP, stats.swimmingXP);
    // Only the XP shows the adjustment. Code that reads the cached level of the returned stats
    // still gets the unadjusted 10.
    EXPECT_EQ(out.CachedLevel(Skills::Skill::strength), 10) << "the level fields stay as they were";
}

// Holds one setter in a live overworld. Call Paint before Place or Coin: both helpers step the
// world, and by the time they return the level, prizes or coin value have been taken from the map.
class DifficultyMapTest : public overworld_test::OverworldTest {
  protected:
    DifficultyMapTest() {
        NPC::dialoguesLoaded = true;
        eng::Object* o = world.Create("Difficulty Map");
        setter = o->AddBehaviour<NPCStatsSetter>();
    }
    // The whole map in one colour, or the left half in `left` and the right half in `right`.
    void Paint(eng::Color left, eng::Color right) {
        // 101 pixels a side match the pixel indices 0 to 100, both ends included.
        std::vector<eng::Color32> px(101 * 101);
        // Column 50, the middle one, falls to the right half, so tests with two colours keep their
        // points well away from the centre.
        for (int y = 0; y < 101; ++y)
            for (int x = 0; x < 101; ++x) px[y * 101 + x] = eng::ToColor32(x < 50 ? left : right);
        setter->texture = eng::Texture::FromPixels(101, 101, px, true, "test map");
    }
    // Full saturation and brightness, so the hue survives the trip through 8-bit colour and the
    // pixel does not count as dark.
    static eng::Color Hue(float h) { return eng::HsvToRgb(h, 1, 1, false); }
    // A weapon of 0 means none was authored and leaves the choice to the map; any prizes passed in
    // go to the NPC as authored ones.
    NPC* Place(int id, eng::Vec2 at, int weapon = 0, std::vector<NPC::Prize> prizes = {}) {
        OverworldNPCs::Placement p;
        p.id = id;
        p.position = eng::Vec3(at, 0);
        p.look.weaponID = weapon;
        p.prizes = std::move(prizes);
        NPC* npc = OverworldNPCs::Create(world.GetEngine(), p, nullptr);
        world.Step(1);
        return npc;
    }
    OverworldCoin* Coin(eng::Vec2 at, bool ovveride = false, int value = 1) {
        eng::Object* o = world.Create("Coin");
        // The object stays inactive until its position, renderer and value are in place, so the
        // coin does not start up with half of its settings.
        o->SetActive(false);
        o->SetPosition(eng::Vec3(at, 0));
        o->AddBehaviour<eng::SpriteRenderer>();
        auto* coin = o->AddBehaviour<OverworldCoin>();
        coin->ovveride = ovveride;
        coin->value = value;
        o->SetActive(true);
        world.Step(1);
        return coin;
    }
    // A missing renderer or sprite gives an empty name, so the comparison fails instead of the
    // test crashing.
    static std::string SpriteOf(const OverworldCoin* coin) {
        auto* r = coin->GetObject().Get<eng::SpriteRenderer>();
        return r && r->sprite ? r->sprite->name : "";
    }

    // Set once in the constructor and owned by the world's object; Paint swaps the texture on it.
    NPCStatsSetter* setter = nullptr;
};

// Runs the hue table's 0.5 row through a real NPC. The bar is 3 because the profile stands on the
// right route before objective 5; on the left it would be 8. The coins come first in the list and
// the item second.
TEST_F(DifficultyMapTest, AnNPCTakesItsLevelWeaponAndPrizesFromTheHueAtItsFeet) {
    Paint(Hue(0.5f), Hue(0.5f));
    NPC* npc = Place(12, {0, 0});
    EXPECT_EQ(npc->stats.GetLevel(Skills::Skill::speed), 52);
    EXPECT_EQ(npc->stats.GetLevel(Skills::Skill::swimming), 52);
    EXPECT_EQ(npc->vavoGraphics->appearance.weaponID, 13);
    ASSERT_EQ(npc->prizes.size(), 2u);
    EXPECT_EQ(npc->prizes[0].type, NPC::PrizeType::coins);
    EXPECT_EQ(npc->prizes[0].amount, 110);
    EXPECT_EQ(npc->prizes[1].type, NPC::PrizeType::item);
    EXPECT_EQ(npc->prizes[1].itemType, ItemType::Consumable);
    EXPECT_EQ(npc->prizes[1].itemId, 3);
}

TEST_F(DifficultyMapTest, AuthoredWeaponsAndCoinPrizesStay) {
    Paint(Hue(0.34f), Hue(0.34f));
    NPC::Prize authored(250);
    NPC::Prize key;
    key.type = NPC::PrizeType::item;
    key.itemType = ItemType::QuestItem;
    key.itemId = 23;
    NPC* boss = Place(64, {0, 0}, 2, {authored, key});
    EXPECT_EQ(boss->vavoGraphics->appearance.weaponID, 2);
    // One authored coin prize is enough to stop both generated prizes, the coins and the bar; the
    // key item beside it is kept too.
    ASSERT_EQ(boss->prizes.size(), 2u) << "an authored coin prize keeps the list as it is";
    EXPECT_EQ(boss->prizes[0].amount, 250);
    EXPECT_EQ(boss->prizes[1].itemId, 23);
    EXPECT_EQ(boss->stats.GetLevel(Skills::Skill::strength), 36) << "the level still comes from the map";
}

// The halves are uniform from top to bottom, so only x matters here: column 0 gives 0.12 x 105 =
// 12.6, level 13, and column 100 gives 0.72 x 105 = 75.6, level 76.
TEST_F(DifficultyMapTest, OutsideTheWorldTheBorderPixelIsRead) {
    Paint(Hue(0.12f), Hue(0.72f));
    EXPECT_EQ(Place(20, {-900, 40})->stats.GetLevel(Skills::Skill::speed), 13);
    EXPECT_EQ(Place(21, {900, -300})->stats.GetLevel(Skills::Skill::speed), 76);
}

// Brightness 0.3 triggers the report but leaves the hue at 0.5, hence the same level 52 as on a
// bright map.
TEST_F(DifficultyMapTest, ADarkPixelIsReportedAndItsHueUsedAnyway) {
    Paint(eng::HsvToRgb(0.5f, 1, 0.3f, false), eng::HsvToRgb(0.5f, 1, 0.3f, false));
    NPC* npc = Place(30, {0, 0});
    EXPECT_EQ(Logged("ERROR - Failed setting duck levels (NPC 30)"), 1);
    EXPECT_EQ(npc->stats.GetLevel(Skills::Skill::speed), 52);
}

TEST_F(DifficultyMapTest, CoinsAreWorthOneFiveOrTenAndKeepAnOverriddenValue) {
    Paint(Hue(0.6f), Hue(0.85f));
    OverworldCoin* silver = Coin({-50, 20});
    OverworldCoin* gold = Coin({50, 20});
    // This coin lies in the gold half, where the map would make it 10. Getting 5 shows that the
    // value came from its own 6.
    OverworldCoin* placed = Coin({50, 20.5f}, true, 6);
    EXPECT_EQ(silver->value, 5);
    EXPECT_EQ(SpriteOf(silver), "CoinSilver");
    EXPECT_EQ(gold->value, 10);
    EXPECT_EQ(SpriteOf(gold), "CoinGold");
    EXPECT_EQ(placed->value, 5) << "an overridden 6 is brought to the 5-coin";
    Paint(Hue(0.2f), Hue(0.2f));
    OverworldCoin* bronze = Coin({0, 10});
    EXPECT_EQ(bronze->value, 1);
    EXPECT_EQ(SpriteOf(bronze), "CoinBronze");
}

TEST_F(DifficultyMapTest, ACoinPaysItsValueOnce) {
    Paint(Hue(0.9f), Hue(0.9f));
    Fill("Path", {-3, -2}, {3, 2});
    SaveData::currentSaveProfile.coins = 0;
    // The id is copied before the walk, since the coin may be gone once it has been collected.
    const std::string id = Coin({1, 0})->CoinID();
    Duck({0, 0});
    // The path from x = 0 to x = 2 crosses the coin at x = 1. The single entry in collectedCoins
    // and the total of 10 show that it paid once.
    duck->animationInstructions = duck->GetInstructionsToPoint({2, 0, 0});
    world.StepUntil([&] { return duck->animationInstructions.empty(); }, 300);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 10);
    EXPECT_EQ(SaveData::currentSaveProfile.collectedCoins, std::vector<std::string>{id});
}

// The committed maps, as the game loads them: each route makes its first town easy and the other
// town hard, and the Nest below the map stays the easiest place of all.
TEST_F(DifficultyMapTest, TheCommittedMapsFollowThePlanOfEachRoute) {
    // The four pairs of left and fly all occur, so each of the committed maps is loaded at least
    // once. The levels are again hue x 105: 0.22 gives 23.1, so 23.
    struct Case {
        bool left, fly;
        eng::Vec2 at;
        int level;
    } cases[] = {
        {true, false, {-18, -17}, 2},                                // the Nest: 0.02
        {true, false, {-8, 4}, 13},                                  // Egg Island, Hen Harriet: 0.12
        {true, false, {-20, 4}, 6},                                  // Brawlbury first on the left: 0.06
        {false, false, {-20, 4}, 23},                                // and late on the right: 0.22
        {true, true, {20, 4}, 23},                                   // Dashford on the left route
        {false, true, {20, 4}, 6},    {true, false, {-45, 80}, 38},  // Mirror Lake: swim first 0.36
        {true, true, {-45, 80}, 52},                                 // fly first 0.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            eng::LogText(c.at.x, ", ", c.at.y, c.left ? " left" : " right", c.fly ? " fly" : " swim"));
        // Both flags must be set before the setter is added, because it picks its map from them
        // and has its texture as soon as AddBehaviour returns.
        SaveData::currentSaveProfile.wentLeft = c.left;
        SaveData::currentSaveProfile.flyFirst = c.fly;
        eng::Object* o = world.Create("Another Map");
        NPCStatsSetter* loaded = o->AddBehaviour<NPCStatsSetter>();
        ASSERT_NE(loaded->texture, nullptr);
        EXPECT_EQ(Setter::LevelFor(loaded->HueAt(c.at, "test")), c.level);
        // Each row gets a fresh setter, and the step lets the old one go before the next is made.
        world->Destroy(o);
        world.Step(1);
    }
}

}  // namespace
