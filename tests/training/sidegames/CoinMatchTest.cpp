// The coin matching game's rules on hand-built touch graphs: five of a colour pop and four do not,
// greys go only with a popping neighbour and score ten times the multiplier, quick pops double it
// and a pause lets it fall back, and the thrower's next colour is always one still on the board.
#include <gtest/gtest.h>

#include "../TrainingFixture.h"
#include "core/input/Input2.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "training/sidegames/CoinMatch.h"

namespace training_test {
namespace {

class CoinMatchTest : public TrainingTest {
  protected:
    // Makes a coin whose contacts are reported by hand through Touch. The colour infos are filled
    // in before Init, which picks the coin's colour.
    JCoin* Coin(JCoin::Colour colour) {
        eng::Object* o = world.Create("Coin");
        auto* c = o->AddBehaviour<JCoin>();
        c->coinInfos = JCoin::DefaultInfos();
        c->Init(colour, -1);
        return c;
    }
    // A chain a-b-c-... of touching coins of one colour.
    std::vector<JCoin*> Chain(JCoin::Colour colour, int n) {
        // Each coin touches only its neighbours, so the whole group can be found only by following
        // the touches from coin to coin.
        std::vector<JCoin*> chain;
        for (int k = 0; k < n; ++k) chain.push_back(Coin(colour));
        for (int k = 0; k + 1 < n; ++k) {
            chain[k]->Touch(chain[k + 1], true);
            chain[k + 1]->Touch(chain[k], true);
        }
        return chain;
    }
    // A touch is recorded on one side only, so a mutual contact takes two calls.
    static void Link(JCoin* a, JCoin* b) {
        a->Touch(b, true);
        b->Touch(a, true);
    }
    // Collects the point labels that exist at this moment. They come up shortly after a pop and
    // vanish later, so the tests read them 0.25 s after it.
    std::vector<std::string> Points() {
        std::vector<std::string> shown;
        world->ForEachObject([&](eng::Object& o) {
            if (o.name == "Coin Match Points")
                if (auto* t = o.GetInChildren<eng::Text>()) shown.push_back(t->text);
        });
        return shown;
    }
};

TEST_F(CoinMatchTest, FiveTouchingCoinsOfAColourPopWithTheirGreysAndFourDoNot) {
    world.StepSeconds(3.5f);  // long enough since the load for the multiplier to rest
    std::vector<JCoin*> four = Chain(JCoin::Colour::blue, 4);
    std::vector<JCoin*> five = Chain(JCoin::Colour::red, 5);
    JCoin* touchingGrey = Coin(JCoin::Colour::grey);
    JCoin* farGrey = Coin(JCoin::Colour::grey);
    five[2]->Touch(touchingGrey, true);
    // This grey hangs on the blue chain, which is one coin short of popping, so it must stay.
    Link(four[0], farGrey);
    JCoin* otherColour = Coin(JCoin::Colour::green);
    five[0]->Touch(otherColour, true);  // other colours are not counted
    // Asked from the end of the chain, the search still finds all five, itself first, and leaves
    // out the grey and the green that touch the group.
    EXPECT_EQ(five[4]->GetAllTouchingCoins().size(), 5u);
    EXPECT_EQ(five[4]->GetAllTouchingCoins().front(), five[4]);
    world.Step();
    for (JCoin* c : five) EXPECT_TRUE(c->dead);
    for (JCoin* c : four) EXPECT_FALSE(c->dead);
    EXPECT_TRUE(touchingGrey->dead);
    EXPECT_FALSE(farGrey->dead);
    EXPECT_FALSE(otherColour->dead);
    EXPECT_EQ(JCoin::lineSize, 5);
    world.StepSeconds(0.25f);
    std::vector<std::string> shown = Points();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "+5"), 5) << "a first pop scores at 1";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "+10"), 1) << "the grey scores 10 x the multiplier";
}

TEST_F(CoinMatchTest, APopWithinThreeSecondsDoublesAndAPauseFallsBack) {
    world.StepSeconds(3.5f);
    Chain(JCoin::Colour::green, 5);
    world.Step();
    world.StepSeconds(1);
    // One second after the green pop, so each coin scores 5 x 2 = 10. There are no greys in this
    // test, so a +10 can only come from the doubling.
    Chain(JCoin::Colour::purple, 5);
    world.Step();
    world.StepSeconds(0.25f);
    std::vector<std::string> shown = Points();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "+10"), 5) << "the second pop counts double";
    world.StepSeconds(3.5f);
    Chain(JCoin::Colour::blue, 5);
    world.Step();
    world.StepSeconds(0.25f);
    shown = Points();
    // Counts the blue coins alone: the green pop's +5 labels have gone by now, or there would be
    // ten.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "+5"), 5) << "after a pause it scores at 1 again";
}

TEST_F(CoinMatchTest, ContactsThroughSeveralPartsCountAsOneTouchUntilTheLastEnds) {
    JCoin* a = Coin(JCoin::Colour::red);
    JCoin* b = Coin(JCoin::Colour::red);
    // Two contacts between the same pair give one entry that is counted twice, so it takes two
    // ends to remove it. Removing it at the first end would split a group that still touches.
    a->Touch(b, true);
    a->Touch(b, true);
    EXPECT_EQ(a->touchingCoins.size(), 1u);
    a->Touch(b, false);
    EXPECT_EQ(a->touchingCoins.size(), 1u) << "one part still touches";
    a->Touch(b, false);
    EXPECT_TRUE(a->touchingCoins.empty());
}

TEST_F(CoinMatchTest, TheThrownColourIsOneStillOnTheBoard) {
    eng::Object* o = world.Create("Thrower");
    // The thrower is switched off while it is set up, so that startAmount is 0 before it starts
    // and it adds no coins of its own to the board.
    o->SetActive(false);
    auto* thrower = o->AddBehaviour<CoinThrower>();
    thrower->startAmount = 0;
    o->SetActive(true);
    JCoin* blue = Coin(JCoin::Colour::blue);
    thrower->coins.emplace_back(&blue->GetObject());
    // The grey is on the board too but must never be drawn as the colour to throw, which leaves
    // blue as the only answer in all twenty draws.
    thrower->coins.emplace_back(&Coin(JCoin::Colour::grey)->GetObject());
    eng::GlobalRandom().Seed(124);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(thrower->RandomColour(), JCoin::Colour::blue);
    // The pull to {3, 1} is flatter than 45 degrees, so x is cut down to the height of 1. A pull
    // below the thrower has its y raised to 0.
    EXPECT_EQ(CoinThrower::AimFrom({3, 1}).x, 1) << "at most 45 degrees from vertical";
    EXPECT_EQ(CoinThrower::AimFrom({0, -2}).y, 0) << "never downwards";
}

TEST_F(CoinMatchTest, TheSceneFillsTheJarAndThrowsByKeyboard) {
    eng::SceneRegistry::Get().Add("Coin Match Rules", -1, [](eng::Engine& e) {
        eng::CreateScreen(e, {0, 0, 0, 1});
        eng::Object* o = e.CreateObject("Thrower");
        o->SetPosition({0, -3.4f, 0});
        o->AddBehaviour<CoinThrower>()->seed = 3.7f;
    });
    world.LoadScene("Coin Match Rules");
    // Two seconds are 120 frames, enough for the hundred in which the jar is filled.
    world.StepSeconds(2);
    CoinThrower* thrower = world->FindFirst<CoinThrower>();
    ASSERT_NE(thrower, nullptr);
    EXPECT_EQ(thrower->coins.size(), 50u) << "fifty coins in the first hundred frames";
    world.StepSeconds(3.5f);
    ASSERT_FALSE(thrower->thrown) << "a coin in hand after five seconds";
    // Set by hand so that the thrower takes the space press as keyboard play, whatever input an
    // earlier test used last.
    Input2::lastActionType = Input2::ActionType::keyboard;
    Tap(eng::Key::Space);
    EXPECT_TRUE(thrower->thrown);
    world.StepSeconds(1.2f);
    EXPECT_FALSE(thrower->thrown) << "the next coin a second later";
}

}  // namespace
}  // namespace training_test
