// The arcade cabinet's rules: the ticket price, one charge per game, the short-of-tickets message,
// a training not built yet, the trophy counts at the threshold, and the selection wrapping.
#include <gtest/gtest.h>

#include "TrainingFixture.h"
#include "engine/core/Scene.h"
#include "training/TrainingList.h"
#include "training/arcade/Arcade.h"

namespace training_test {
namespace {

// Builds small arcade tables by hand, puts a cabinet over them and checks prices, charges, trophy
// counts and selection against a save profile. GameOf makes the entries, Cabinet wires an Arcade
// behaviour to them in the test world, and the tests then call the cabinet's methods directly
// instead of pressing keys. The selected skill, difficulty and level, the current game and the
// save profile are static state, so a test that writes them directly must do so before the call
// that reads them.
ArcadeGame GameOf(const char* training, int silver) {
    ArcadeGame g;
    g.training = std::string("Training/") + training;
    g.trainingInfo = eng::GetAssets().Load<TrainingInfo>(g.training);
    // The order is gold, silver, bronze: a silver of 40 gives 80, 40 and 20. All five levels get
    // the same scores, so the price does not depend on the level selected.
    for (int l = 0; l < 5; ++l) g.levels[static_cast<size_t>(l)] = {silver * 2, silver, silver / 2, {}};
    return g;
}

class ArcadeTest : public TrainingTest {
  protected:
    // Gives the transition a bare scene to arrive in, so that a successful Play can be followed to
    // its end without the real training.
    ArcadeTest() {
        eng::SceneRegistry::Get().Add("Speed Beginner", -1, [](eng::Engine& e) {
            eng::CreateScreen(e, {0, 0, 0, 1});
        });
    }
    Arcade* Cabinet(std::vector<ArcadeGame> games) {
        auto table = std::make_shared<ArcadeGames>();
        table->games = std::move(games);
        eng::Object* o = world.Create("Arcade");
        // The cabinet stays inactive while its table, message and labels are set, and is switched
        // on only when they are in place. Activating it earlier would let it run with empty
        // references.
        o->SetActive(false);
        auto* a = o->AddBehaviour<Arcade>();
        a->arcadeGames = table;
        a->notEnoughTickets = world.Create("Not Enough Tickets");
        a->notEnoughTickets->SetActive(false);
        // The labels are looked up again by these names below, so both places must change
        // together.
        for (const char* name : {"Play Label", "Level Label", "Best"})
            world.Create(name, o)->AddBehaviour<eng::Text>();
        a->playLabel = o->FindChild("Play Label")->Get<eng::Text>();
        a->levelLabel = o->FindChild("Level Label")->Get<eng::Text>();
        a->bestLabel = o->FindChild("Best")->Get<eng::Text>();
        o->SetActive(true);
        world.Step(1);
        return a;
    }
};

TEST_F(ArcadeTest, ThePriceIsATenthOfSilverPlusAFiftiethOfTheArenaXPHalvesToEven) {
    struct Case {
        int silver;
        float arenaXP;
        int price;
    };
    // Silver 25 gives 2.5 and pays 2, while 35 gives 3.5 and pays 4: a half goes to the even
    // number. With XP, 20 and 25 make 2 + 0.5, again 2, and 20 and 75 make 2 + 1.5, so 4. An
    // ordinary fraction such as 3.1 goes to the nearest number.
    const Case cases[] = {{25, 0, 2},  {35, 0, 4},  {100, 0, 10}, {0, 0, 0},
                          {20, 25, 2}, {20, 75, 4}, {31, 0, 3}};
    for (const Case& c : cases) {
        SaveData::currentSaveProfile.avatarStats.SetXP(Skills::Skill::speed, c.arenaXP);
        EXPECT_EQ(GameOf("SpeedBeginner", c.silver).GetCost(0), c.price)
            << c.silver << " silver, " << c.arenaXP << " XP";
    }
    // A game has five levels, so index 7 is past the end and must cost nothing instead of reading
    // outside the list.
    EXPECT_EQ(ArcadeGame{}.GetCost(7), 0) << "no such level";
}

TEST_F(ArcadeTest, PlayChargesOnceAndStartsTheTrainingInArcadeMode) {
    Arcade* a = Cabinet({GameOf("SpeedBeginner", 40)});
    Arcade::level = 3;
    // The level was written straight into the static field, past the cabinet's own selection
    // methods, so the label has to be refreshed by hand.
    a->UpdateInfo();
    EXPECT_EQ(a->playLabel->text, "<sprite=0>4/1000 PLAY");
    // Exactly the price of 40 / 10 = 4, which pins the comparison: equal is enough.
    SaveData::currentSaveProfile.arcadeTickets = 4;
    EXPECT_TRUE(a->Play());
    EXPECT_FALSE(a->Play()) << "a second press while the scene changes";
    EXPECT_EQ(SaveData::currentSaveProfile.arcadeTickets, 0) << "tickets equal to the price are enough";
    EXPECT_TRUE(TrainingGame::arcadeMode);
    EXPECT_EQ(Arcade::silverScore, 40);
    EXPECT_EQ(Arcade::goldScore, 80);
    EXPECT_EQ(Arcade::bronzeScore, 20);
    EXPECT_EQ(Arcade::currentGame.GetCost(Arcade::level), 4) << "the retry price";
    EXPECT_TRUE(Arrives("Speed Beginner"));
}

TEST_F(ArcadeTest, ShortOfTicketsShowsTheMessageAndChargesNothing) {
    Arcade* a = Cabinet({GameOf("SpeedBeginner", 40)});
    // One ticket below the price of 4, the nearest purse that must be refused.
    SaveData::currentSaveProfile.arcadeTickets = 3;
    EXPECT_FALSE(a->Play());
    EXPECT_EQ(SaveData::currentSaveProfile.arcadeTickets, 3);
    EXPECT_FALSE(TrainingGame::arcadeMode);
    EXPECT_TRUE(world.Logged("not enough tickets"));
    EXPECT_TRUE(a->notEnoughTickets->ActiveSelf());
    EXPECT_TRUE(a->blockMessageClose) << "the press that opened it does not close it";
}

TEST_F(ArcadeTest, ATrainingNotBuiltSaysSoInsteadOfLoading) {
    // Whichever of these has no scene yet; trainings land one by one.
    ArcadeGame game;
    for (const char* name : {"EndurancePro", "FlyingPro", "SpecialBeginner", "StrengthPro"}) {
        game = GameOf(name, 40);
        if (game.trainingInfo && !Arcade::TrainingBuilt(*game.trainingInfo)) break;
        // Cleared after a candidate that does not qualify, so that a loop that finds none leaves
        // trainingInfo null and the check below skips the test.
        game = {};
    }
    if (!game.trainingInfo) GTEST_SKIP() << "every training is built";
    // The table holds this one game, so the selection has to point at its skill and type.
    Arcade::skill = game.trainingInfo->skill;
    Arcade::difficulty = game.trainingInfo->type;
    Arcade* a = Cabinet({game});
    EXPECT_FALSE(a->Play());
    EXPECT_TRUE(world.Logged(TrainingList::SceneName(*game.trainingInfo) + " is not built yet"));
    EXPECT_EQ(SaveData::currentSaveProfile.arcadeTickets, 1000);
    EXPECT_FALSE(TrainingGame::arcadeMode);
}

TEST_F(ArcadeTest, ATrophyCountsAtItsThresholdAsTheScreensShowIt) {
    ArcadeGames table;
    table.games = {GameOf("SpeedBeginner", 40), GameOf("SpeedPro", 100)};
    auto& scores = SaveData::currentSaveProfile.arcadeScores;
    scores.SetScore(Skills::Skill::speed, 0, 0, 80);  // exactly gold
    scores.SetScore(Skills::Skill::speed, 0, 1, 79);  // silver
    scores.SetScore(Skills::Skill::speed, 0, 2, 20);  // exactly bronze
    scores.SetScore(Skills::Skill::speed, 1, 4, 99);  // bronze of the pro game
    // A better trophy counts as the lesser ones too. With thresholds 80/40/20 and 200/100/50, the
    // scores 80, 79, 20 and 99 give one gold (80), two silvers (80 and 79) and four bronzes.
    EXPECT_EQ(table.GoldCount(), 1);
    EXPECT_EQ(table.SilverCount(), 2);
    EXPECT_EQ(table.BronzeCount(), 4);

    Arcade* a = Cabinet({table.games[0]});
    EXPECT_EQ(a->GetBestScoreString(0), "Your Best:<sprite=0><color=#F9D649>80</color>");
    EXPECT_EQ(a->GetBestScoreString(1), "Your Best:<sprite=1><color=#B3BEC4>79</color>");
    // Level 3 has no score set, so the line shows a plain 0 without sprite or colour.
    EXPECT_EQ(a->GetBestScoreString(3), "Your Best: 0");
}

TEST_F(ArcadeTest, TheSelectionWrapsAndLevelNamesShortenFifty) {
    Arcade* a = Cabinet({GameOf("SpeedBeginner", 40)});
    // Speed is the first skill and swimming the last, so one step back from the start wraps to the
    // end and one step forward returns.
    a->PrevSkill();
    EXPECT_EQ(Arcade::skill, Skills::Skill::swimming);
    a->NextSkill();
    EXPECT_EQ(Arcade::skill, Skills::Skill::speed);
    a->PrevLevel();
    EXPECT_EQ(Arcade::level, 4);
    a->NextLevel();
    EXPECT_EQ(Arcade::level, 0);
    a->ToggleDifficulty();
    EXPECT_EQ(Arcade::difficulty, TrainingInfo::Type::pro);
    a->ToggleDifficulty();
    // Two toggles restore the difficulty, and level index 0 is shown to the player as 1.
    EXPECT_EQ(a->levelLabel->text, "1.Normal");
}

TEST_F(ArcadeTest, TheGameTableListsAllSixteenTrainingsWithFiveLevels) {
    auto table = Arcade::LoadGames();
    ASSERT_EQ(table->games.size(), 16u);
    for (const ArcadeGame& g : table->games) {
        // Stops at the first entry whose training asset did not load and names it; the score
        // checks below need strictly rising thresholds, since equal ones would merge two trophies.
        ASSERT_TRUE(g.trainingInfo) << g.training;
        EXPECT_EQ(g.levels.size(), 5u);
        for (const auto& l : g.levels) {
            EXPECT_LT(l.bronzeScore, l.silverScore) << g.training;
            EXPECT_LT(l.silverScore, l.goldScore) << g.training;
        }
    }
}

}  // namespace
}  // namespace training_test
