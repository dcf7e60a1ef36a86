// Find the duck with the framework's stand-in: the rules' tables, the searches each stage and tier
// builds, taps right and wrong, the twins and the duck that cannot blink.
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <set>

#include "core/input/Input2.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingDouble.h"
#include "trainings/special/SpecialPro.h"
#include "trainings/special/SpecialProBuild.h"

namespace {
using FindSpawn = SpecialVavoSpawn;
using FindKind = SpecialVavoSpawn::State;

// Checks the duck search first as plain rules, then in a built world with the training double in
// place of the real frame. The fixture moves through searches by waiting for the countdown, or
// forces a new one at once by setting the wait timer. Taps place the glass on a duck and press the
// action key, and the results are read from names, timer, XP and coins. Searches are picked at
// random from a fixed seed, so tests that need a certain kind rebuild until it appears and then
// assert that it did.
TEST(FindTheDuckRules, CoinsForAFastFind) {
    struct Case {
        int stage;
        float seconds;
        int coins;
    } cases[] = {{4, 0.5f, 4},  {4, 0, 5}, {0, 0.3f, 1}, {0, 1.9f, 1}, {2, 1, 2},
                 {4, 1.99f, 1}, {4, 2, 0}, {0, 5, 0},    {3, 1, 2}};
    // lerp(4, 1, 0.5) = 2.5 rounds half to even.
    for (const Case& c : cases)
        EXPECT_EQ(FindSpawn::CoinsForSpeed(c.stage, c.seconds), c.coins) << c.stage << " " << c.seconds;
}

// The second argument is a random pick from 0 to 1 that chooses among the tiers open at that time.
// Bounds are tested on both sides, such as 19.9 s against 20 s, and at 55 s a pick of 0.7 gives
// hard but 0.8 gives medium.
TEST(FindTheDuckRules, TiersByTimePlayed) {
    EXPECT_EQ(FindSpawn::TierFor(0, 0.9f), FindSpawn::Tier::none);
    EXPECT_EQ(FindSpawn::TierFor(19.9f, 0.1f), FindSpawn::Tier::none);
    EXPECT_EQ(FindSpawn::TierFor(20, 0.9f), FindSpawn::Tier::medium);
    EXPECT_EQ(FindSpawn::TierFor(55, 0.7f), FindSpawn::Tier::hard);
    EXPECT_EQ(FindSpawn::TierFor(55, 0.8f), FindSpawn::Tier::medium);
    EXPECT_EQ(FindSpawn::TierFor(80, 0.1f), FindSpawn::Tier::medium);
    EXPECT_EQ(FindSpawn::TierFor(80, 0.3f), FindSpawn::Tier::hard);
    EXPECT_EQ(FindSpawn::TierFor(80, 0.6f), FindSpawn::Tier::insane);
    EXPECT_EQ(FindSpawn::TierFor(130, 0.1f), FindSpawn::Tier::hard);
    EXPECT_EQ(FindSpawn::TierFor(130, 0.3f), FindSpawn::Tier::insane);
    EXPECT_EQ(FindSpawn::TierFor(130, 0.9f), FindSpawn::Tier::impossible);
    // The shares of the last band with a seeded pick.
    eng::Random r(5);
    std::map<FindSpawn::Tier, int> seen;
    // 2000 picks with a tolerance of 0.04 allow 80 either way, so the impossible tier must come up
    // between 1120 and 1280 times.
    for (int i = 0; i < 2000; ++i) ++seen[FindSpawn::TierFor(200, r.Value())];
    EXPECT_NEAR(seen[FindSpawn::Tier::impossible] / 2000.0, 0.6, 0.04);
    EXPECT_NEAR(seen[FindSpawn::Tier::hard] / 2000.0, 0.2, 0.04);
}

TEST(FindTheDuckRules, ColourRangeNarrowsAndNamesCompareWhole) {
    EXPECT_EQ(FindSpawn::ColourScaleAt(0), 40);
    EXPECT_EQ(FindSpawn::ColourScaleAt(12.5f), 38);  // 2.5 rounds to 2
    // The range loses one colour for every 5 s, rounded: 149 / 5 = 29.8 gives 30, and 40 - 30 =
    // 10. At 400 s the sum would be negative, so the result is held at 10.
    EXPECT_EQ(FindSpawn::ColourScaleAt(149), 10);
    EXPECT_EQ(FindSpawn::ColourScaleAt(400), 10);
    EXPECT_TRUE(FindSpawn::IsWantedName("vavo 1", 1));
    // A prefix comparison would accept vavo 12 as vavo 1, and the wrong duck would win.
    EXPECT_FALSE(FindSpawn::IsWantedName("vavo 12", 1));
    EXPECT_FALSE(FindSpawn::IsWantedName("Done", 1));
    EXPECT_EQ(FindSpawn::KindsForStage(0).size(), 1u);
    EXPECT_EQ(FindSpawn::KindsForStage(4).back(), FindKind::spaceVavo);
}

// Fixture with one world per test. The duck pointers its helpers return are good until the next
// search replaces the crowd, so fetch them again after Rebuild or NextSearch.
class FindTheDuck : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::StateResets::ResetAll();
        auto& engine = world.GetEngine();
        // The fixed screen size gives a 16:9 aspect, which the crowd's positions depend on.
        eng::AddRenderSystem(engine)->SetScreenSize(1920, 1080);
        input = eng::Input::AddTo(engine);
        eng::AudioSystem::AddTo(engine);
        eng::InstallPhysics(engine);
        eng::AnimationSystem::Install(engine);
        eng::CameraShake::Install(engine);
        eng::GlobalRandom().Seed(17);
        Input2::Reset();
    }
    void TearDown() override { eng::StateResets::ResetAll(); }

    void Build(int stage) {
        run = TrainingDouble::Create(Skills::Skill::special, TrainingInfo::Type::pro, stage, 0.5f);
        screen = eng::CreateScreen(world.GetEngine(), {0, 0, 0, 1});
        parts = BuildSpecialProWorld(world.GetEngine(), screen, screen.canvas);
        spawn = parts.spawn;
        world.Step(2);
    }
    // Runs until the next search's countdown is going.
    void NextSearch() {
        // Waits for wait to become true before waiting for it to clear, so a call made during a
        // search goes on to the following one and does not return at once. A failed assertion here
        // leaves this helper only, and the calling test carries on.
        ASSERT_TRUE(world.StepUntil([&] { return spawn->wait; }, 60 * 3));
        ASSERT_TRUE(world.StepUntil([&] { return !spawn->wait; }, 60 * 6));
    }
    std::vector<eng::Object*> Ducks() {
        std::vector<eng::Object*> out;
        for (const eng::ObjectRef& r : spawn->ducks)
            if (r.Get()) out.push_back(r.Get());
        return out;
    }
    eng::Object* Named(const std::string& name) {
        for (eng::Object* d : Ducks())
            if (d->name == name) return d;
        return nullptr;
    }
    // A tapped duck is named Done and is no longer a candidate, so it is passed over along with
    // the wanted one.
    eng::Object* AnyWrong() {
        for (eng::Object* d : Ducks())
            if (d->name != "Done" && !FindSpawn::IsWantedName(d->name, spawn->whichVavo)) return d;
        return nullptr;
    }
    // A new search built at once, as the wait between searches does at 2 s.
    void Rebuild() {
        spawn->wait = true;
        // Just past the 2 s mark, so the single frame below builds the crowd.
        spawn->waitTimer = 2.01f;
        spawn->loadUI = true;
        world.Step(1);
    }
    // The glass over a duck and the action key pressed.
    void TapOn(eng::Object* duck) {
        eng::Vec3 p = duck->Position();
        // The glass takes the duck's x and y but keeps its own depth of -3.
        parts.glass->GetObject().SetPosition({p.x, p.y, -3});
        Input2::lastActionType = Input2::ActionType::keyboard;
        // Press and release get a frame each, so one tap costs two frames of countdown. The timer
        // sums in the tests below rely on that.
        input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
        world.Step(1);
    }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    TrainingDouble* run = nullptr;
    eng::ScreenSetup screen;
    SpecialProParts parts;
    FindSpawn* spawn = nullptr;
};

TEST_F(FindTheDuck, TheFirstSearchComesAfterTheCardAndARightTapPaysOnTheStagesRhythm) {
    Build(2);
    EXPECT_EQ(spawn->levelCode, 2);
    EXPECT_TRUE(spawn->wait);
    // Together with Build's two frames this is just under half a second; the 0.2 s below takes it
    // past.
    world.StepSeconds(0.45f);
    EXPECT_TRUE(Ducks().empty()) << "the crowd comes half a second in";
    world.StepSeconds(0.2f);
    EXPECT_FALSE(Ducks().empty());
    ASSERT_TRUE(world.StepUntil([&] { return !spawn->wait; }, 60 * 4));
    EXPECT_NEAR(spawn->levelTime, 2.7f, 0.05f) << "the countdown starts 2.7 s after the first frame";
    const float before = spawn->timer;

    world.StepSeconds(1);
    eng::Object* wanted = Named("vavo " + std::to_string(spawn->whichVavo));
    ASSERT_NE(wanted, nullptr);
    TapOn(wanted);
    EXPECT_EQ(wanted->name, "Done");
    EXPECT_FLOAT_EQ(run->xpAdded, spawn->xpMultipliers[2]);
    EXPECT_EQ(run->coinsCollected, 2) << "a find after 1 s at stage 2 pays lerp(3, 1, 0.5) = 2";
    EXPECT_TRUE(spawn->wait);
    // One second of waiting and the frames of the tap come to less than 1.1 s, so a timer above
    // this value must include the 5 s bonus.
    EXPECT_GT(spawn->timer, before - 1.1f + 5) << "a find adds the time bonus";
    EXPECT_TRUE(spawn->photo.Get()->ActiveSelf());
    EXPECT_FALSE(spawn->photoText->text.empty());
}

TEST_F(FindTheDuck, AWrongTapCostsFiveSecondsOnceAndTheStarsShowAtTheGlass) {
    Build(0);
    NextSearch();
    eng::Object* wrong = AnyWrong();
    ASSERT_NE(wrong, nullptr);
    const float before = spawn->timer;
    TapOn(wrong);
    // The 5 s penalty plus the two frames of the tap, 2 / 60 s, with a tolerance far smaller than
    // one frame.
    EXPECT_NEAR(spawn->timer, before - 5 - 2 / 60.0f, 1e-3);
    EXPECT_EQ(wrong->name, "Done");
    EXPECT_TRUE(wrong->GetInChildren<VavoGraphics>()->hurt);
    // The stars burst in view, where the glass stood, not at a pointer pixel taken as a place.
    eng::Object* stars = nullptr;
    // Looks among the scene's root objects, so the stars must not be made a child of the duck or
    // the glass.
    for (eng::Object* o : world->SceneRoots())
        if (o->name == "Wrong Stars" && !o->IsDestroyed()) stars = o;
    ASSERT_NE(stars, nullptr);
    EXPECT_NEAR(stars->Position().x, wrong->Position().x, 0.01f);
    EXPECT_NEAR(stars->Position().y, wrong->Position().y, 0.01f);
    TapOn(wrong);
    // The second tap costs two more frames, 4 / 60 s in all, and no second penalty.
    EXPECT_NEAR(spawn->timer, before - 5 - 4 / 60.0f, 1e-3) << "a tapped duck cannot be tapped again";
    EXPECT_EQ(run->xpCalls, 0);
}

TEST_F(FindTheDuck, EachStageAllowsItsKindsAndCrowdFlagsOnlyGrowStandingSearches) {
    Build(0);
    for (int stage : {0, 4}) {
        // Writing the stage directly lets both be sampled in one world without building it twice.
        spawn->levelCode = stage;
        std::map<FindKind, int> kinds;
        for (int i = 0; i < 400; ++i) {
            spawn->GetScene();
            ++kinds[spawn->state];
        }
        if (stage == 0) {
            EXPECT_EQ(kinds[FindKind::singleVavo], 400);
        } else {
            // The loop casts 0 to 4 to the search kinds, so it depends on their numbering. An even
            // share of 400 is 80, and 0.06 allows 56 to 104.
            for (int k = 0; k < 5; ++k) EXPECT_NEAR(kinds[static_cast<FindKind>(k)] / 400.0, 0.2, 0.06) << k;
        }
    }
}

TEST_F(FindTheDuck, LargeCrowdsStandInRowsLikeSpectators) {
    Build(0);
    const auto& points = spawn->LargeSpawn(7, 4, 6).vavoPos;
    // Rows shrink by one from 7 down to 4, giving 22 points. Index 7 is therefore the first duck
    // of the second row.
    ASSERT_EQ(points.size(), 7u + 6 + 5 + 4);
    // Half the visible width at camera size 6: 6 * 16 / 9 is about 10.67, so the first duck stands
    // near x = 7.67 and the next row begins near 6.67.
    const float right = 6 * eng::Camera::Main()->Aspect();
    EXPECT_NEAR(points[0].x, right - 3, 1e-4);
    EXPECT_FLOAT_EQ(points[0].y, -3);
    EXPECT_NEAR(points[7].x, right - 4, 1e-4) << "the next row starts one further left";
    EXPECT_FLOAT_EQ(points[7].y, -1);
    EXPECT_FLOAT_EQ(points[7].z, 0.25f);
    EXPECT_NEAR(points[1].x, points[0].x - 2, 1e-4);
    // The call also sets the camera's size from its third argument, so asking for a crowd changes
    // the view.
    EXPECT_FLOAT_EQ(eng::Camera::Main()->orthographicSize, 6);
    // Every authored point set the searches use has ducks, and standing rows keep clear of the poster.
    auto sets = special_pro::AuthorPositions(16.0f / 9);
    for (int c : {0, 1, 2, 4, 6, 7, 9, 10, 11}) EXPECT_GE(sets[c].vavoPos.size(), 10u) << c;
    for (const eng::Vec3& p : sets[1].vavoPos) {
        // Points at or below y = -2 are exempt. Higher ones must stay right of -9.6 + 3.8 = -5.8.
        if (p.y > -2) {
            EXPECT_GT(p.x, -9.6f + 3.8f);
        }
    }
}

TEST_F(FindTheDuck, TwinsWinTogetherAndTheDuckThatCannotBlinkIsTheOnlyOne) {
    Build(2);
    NextSearch();
    // A twin search by hand: both twins carry the wanted name and the same look.
    for (int tries = 0; tries < 100 && spawn->state != FindKind::twinVavo; ++tries) Rebuild();
    // The loop can run out of tries without finding twins, so the kind is asserted before anything
    // relies on it.
    ASSERT_EQ(spawn->state, FindKind::twinVavo);
    const std::string wantedName = "vavo " + std::to_string(spawn->whichVavo);
    std::vector<eng::Object*> twins;
    for (eng::Object* d : Ducks())
        if (d->name == wantedName) twins.push_back(d);
    ASSERT_EQ(twins.size(), 2u);
    EXPECT_EQ(twins[0]->GetInChildren<VavoGraphics>()->appearance,
              twins[1]->GetInChildren<VavoGraphics>()->appearance);
    ASSERT_TRUE(world.StepUntil([&] { return !spawn->wait; }, 60 * 4));
    EXPECT_EQ(spawn->UItext->text, "WANTED - Twin Ducks");
    // Taps the second twin and checks the first as well, so the find must spread to the duck that
    // was not touched.
    TapOn(twins[1]);
    EXPECT_EQ(twins[0]->name, "Done");
    EXPECT_EQ(twins[1]->name, "Done");
    EXPECT_TRUE(twins[0]->GetInChildren<VavoGraphics>()->happy);

    // The can't-blink search: only the wanted duck never blinks and the poster shows the eye.
    spawn->difficultyTimer = 130;
    for (int tries = 0; tries < 300 && !(spawn->blinking && spawn->state != FindKind::twinVavo); ++tries)
        Rebuild();
    ASSERT_TRUE(spawn->blinking);
    world.Step(1);
    // Compares both ways: each ordinary duck must blink and the wanted one must not, so a crowd
    // that had stopped blinking altogether would fail.
    for (eng::Object* d : Ducks())
        EXPECT_EQ(d->GetInChildren<VavoGraphics>()->blink,
                  !FindSpawn::IsWantedName(d->name, spawn->whichVavo));
    EXPECT_EQ(spawn->UItext->text, "Find the duck that can't blink");
    EXPECT_TRUE(spawn->UIEyeSprite.Get()->ActiveSelf());
}

TEST_F(FindTheDuck, AfterTwoAndAHalfMinutesTheCrowdWearsTenColours) {
    Build(0);
    // 151 / 5 = 30.2 rounds to 30, which leaves 40 - 30 = 10 colours. The frame below must come
    // before Rebuild, since it updates the scale that the new crowd is drawn from.
    spawn->difficultyTimer = 151;
    world.Step(1);
    EXPECT_EQ(spawn->colourDifficultyScale, 10);
    Rebuild();
    ASSERT_FALSE(Ducks().empty());
    for (eng::Object* d : Ducks()) {
        auto* g = d->GetInChildren<VavoGraphics>();
        // When the search fixes a body colour for the whole crowd, each duck must match it;
        // otherwise each has its own, which must be among the first ten.
        if (spawn->bodyBool)
            EXPECT_EQ(g->appearance.bodyColourID, spawn->body);
        else
            EXPECT_LT(g->appearance.bodyColourID, 10);
    }
}

// A seeded space search drifts and spins the same way every run: the hash of where five seconds leave
// the crowd pins it.
TEST_F(FindTheDuck, ASeededSpaceSearchEndsInTheSameState) {
    auto settle = [&]() {
        // Replaces the seed from SetUp before building. The tries needed to reach a space search
        // use up random numbers too, so they are part of what the hash pins.
        eng::GlobalRandom().Seed(23);
        Build(4);
        for (int tries = 0; tries < 100 && spawn->state != FindKind::spaceVavo; ++tries) Rebuild();
        EXPECT_EQ(spawn->state, FindKind::spaceVavo);
        world.StepSeconds(5);
        uint64_t h = 1469598103934665603ull;
        auto mix = [&](float v) {
            // Works on the float's exact bits, so the smallest change in a position alters the
            // result. Multiplying after each value makes the order count, so reordering the ducks
            // changes the hash too.
            h ^= std::bit_cast<uint32_t>(v);
            h *= 1099511628211ull;
        };
        for (eng::Object* d : Ducks()) {
            mix(d->Position().x);
            mix(d->Position().y);
            mix(d->Rotation());
        }
        return h;
    };
    const uint64_t first = settle();
    EXPECT_EQ(first, 0xead67722be948829ull) << std::hex << "state hash 0x" << first;
}

}  // namespace

TEST_F(FindTheDuck, TheCardWipesInWithEveryKindOfFill) {
    Build(0);
    std::vector<FindMeVavoUI*> cards = world.GetEngine().FindAll<FindMeVavoUI>(true);
    ASSERT_EQ(cards.size(), 1u);
    FindMeVavoUI& card = *cards[0];
    eng::Image* wipe = card.backGround.Get();
    ASSERT_NE(wipe, nullptr);
    std::set<eng::FillMethod> seen;
    for (int i = 0; i < 60; ++i) {
        // The card is put back to hidden by hand before each start, so every pass begins a new
        // transition and picks a fill again without playing the card through.
        card.state = FindMeVavoUI::State::hidden;
        FindMeVavoUI::start = true;
        world.Step(1);
        ASSERT_EQ(card.state, FindMeVavoUI::State::transitionIn);
        seen.insert(wipe->fillMethod);
    }
    // Comparing whole sets fails both on a fill that did not turn up in 60 starts and on one that
    // is not in the list.
    EXPECT_EQ(seen, (std::set<eng::FillMethod>{eng::FillMethod::Horizontal, eng::FillMethod::Vertical,
                                               eng::FillMethod::Radial90, eng::FillMethod::Radial180,
                                               eng::FillMethod::Radial360}));
}
