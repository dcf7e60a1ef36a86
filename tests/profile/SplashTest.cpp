/*
 * Runs the splash scene frame by frame and checks what shows at chosen moments, up to the single
 * load of the title screen. The desktop splash is booted from its registered scene, while the web
 * variant is assembled by hand in an empty one. Times are counted at 60 frames a second from the
 * scene load, and checks sit a little before and after each change, so shifting one delay in the
 * splash moves the checks that follow it too.
 */
#include "TitleFixture.h"
#include "profile/Splash.h"
#include "profile/VantorLogo.h"

using title_test::TitleTest;

namespace {
class SplashTest : public TitleTest {
  protected:
    Splash* Boot() {
        world.LoadScene("Splash");
        return world->FindFirst<Splash>();
    }
    void MoveMouse(float x, float y) { input->Push(eng::InputEvent::MouseMove({x, y})); }
    // Looks the splash up afresh because every Boot replaces the scene, and counts a missing
    // button as not shown.
    bool SkipShown() {
        eng::Object* skip = world->FindFirst<Splash>()->skipUI.Get();
        return skip && skip->ActiveSelf();
    }
};

TEST_F(SplashTest, TheGameStartsAtTheSplash) {
    auto list = eng::SceneRegistry::Get().BuildList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front()->name, "Splash");
}

TEST_F(SplashTest, MakerLogoThenPartnerLogoThenTheTitleScreen) {
    // Starts from a different rate, so the 60 read below can only come from the splash setting it.
    eng::Time::SetTargetFrameRate(30);
    Splash* splash = Boot();
    ASSERT_NE(splash, nullptr);
    eng::Object* maker = splash->vantorLogo.Get();
    eng::Object* partner = splash->quillLogo.Get();
    // Six frames are 0.1 s, when the maker logo must still be hidden.
    world.Step(6);
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
    EXPECT_FALSE(maker->ActiveSelf());
    world.Step(8);  // 0.23 s
    EXPECT_TRUE(maker->ActiveSelf());
    EXPECT_FALSE(audio->Recording()->Of(eng::AudioEvent::Kind::Play, "Vantor Accent").empty());
    world.StepSeconds(3.9f);  // 4.13 s
    EXPECT_TRUE(maker->ActiveSelf());
    world.StepSeconds(0.2f);  // 4.33 s
    EXPECT_FALSE(maker->ActiveSelf());
    EXPECT_TRUE(partner->ActiveSelf());
    EXPECT_EQ(LoadsOf("Title Screen"), 0);
    world.StepSeconds(3.8f);  // 8.13 s
    EXPECT_EQ(LoadsOf("Title Screen"), 0);
    // The load is due only after 8.13 s, so the counts of 0 above catch a splash that hurries on.
    EXPECT_TRUE(ReachesScene("Title Screen"));
    EXPECT_EQ(LoadsOf("Title Screen"), 1);
}

TEST_F(SplashTest, TheDropsStartInTheirOrderATenthApart) {
    Boot();
    VantorLogo* logo = world->FindFirst<VantorLogo>(true);
    ASSERT_NE(logo, nullptr);
    std::vector<int> started, frames;
    // Ends once eight drops have started, or after 120 frames so that a drop that never starts
    // fails the test instead of hanging it.
    for (int frame = 0; frame < 120 && started.size() < 8; ++frame) {
        world.Step();
        for (int i = 0; i < VantorLogo::kDropCount; ++i)
            if (logo->drops[i].radius > 0 && std::find(started.begin(), started.end(), i) == started.end()) {
                started.push_back(i);
                frames.push_back(frame);
            }
    }
    EXPECT_EQ(started, (std::vector<int>{7, 5, 2, 3, 4, 0, 6, 1}));
    // A tenth of a second is 6 frames, and one frame either way is allowed for rounding. Drops
    // starting together would give a gap of 0 and fail.
    for (size_t k = 1; k < frames.size(); ++k) EXPECT_NEAR(frames[k] - frames[k - 1], 6, 1) << k;
}

// Follows the physics in three stages: at about 1.3 s the body is kinematic and only animation
// moves it, at 2.2 s it is dynamic and hangs from a hinge, and at 3.3 s the hinge is gone.
TEST_F(SplashTest, TheLogoSmashesInThenSwingsFree) {
    Boot();
    world.StepSeconds(0.3f);
    VantorLogo* logo = world->FindFirst<VantorLogo>(true);
    ASSERT_NE(logo, nullptr);
    auto* body = logo->GetObject().GetInParent<eng::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    world.StepSeconds(1.0f);  // past the smash: the whole logo shows in its own colours
    EXPECT_EQ(logo->drops[0].radius, 100);
    EXPECT_GT(logo->website.Get()->Position().y, -4);
    EXPECT_EQ(body->GetBodyType(), eng::BodyType::Kinematic);
    world.StepSeconds(0.9f);
    EXPECT_EQ(body->GetBodyType(), eng::BodyType::Dynamic);
    EXPECT_NE(logo->GetObject().GetInParent<eng::HingeJoint2D>(), nullptr);
    world.StepSeconds(1.1f);
    EXPECT_EQ(logo->GetObject().GetInParent<eng::HingeJoint2D>(), nullptr);
}

// Movement is judged between one frame and the next, not from the starting point. From (900, 500)
// to (903, 502) is too little, while a jump to (1300, 700) shows the button.
TEST_F(SplashTest, TheSkipButtonShowsOnlyInAPortalRunWhenThePointerReallyMoves) {
    struct Case {
        bool portal;
        std::vector<eng::Vec2> moves;  // one a frame, screen pixels
        bool shown;
    };
    const Case cases[] = {
        {false, {{100, 100}, {900, 500}, {200, 700}}, false},  // never outside a portal run
        {true, {{900, 500}}, false},                           // the first frame only records
        {true, {{900, 500}, {903, 502}, {906, 504}}, false},   // a few pixels a frame is no move
        {true, {{900, 500}, {5000, 500}}, false},              // a move off the view
        {true, {{900, 500}, {1300, 700}}, true},
    };
    for (const Case& c : cases) {
        // The portal state is static and outlives the scene, so each case resets it and sets its
        // own flag before booting.
        WebPortal::Reset();
        WebPortal::portalVersion = c.portal;
        Boot();
        for (eng::Vec2 p : c.moves) {
            MoveMouse(p.x, p.y);
            // One step for each move, so that every position is seen in a frame of its own.
            world.Step();
        }
        EXPECT_EQ(SkipShown(), c.shown) << "portal " << c.portal << ", moves " << c.moves.size();
    }
}

TEST_F(SplashTest, SkipInTheLastSecondsGivesExactlyOneTransition) {
    WebPortal::portalVersion = true;
    Splash* splash = Boot();
    // At 5 s the partner logo is up and the splash's own load is still to come.
    world.StepSeconds(5);
    splash->Skip();
    EXPECT_TRUE(ReachesScene("Title Screen"));
    // Runs on past the moment the splash would have loaded the title by itself; a second load
    // would raise the count to 2.
    world.StepSeconds(5);
    EXPECT_EQ(LoadsOf("Title Screen"), 1);
}

TEST_F(SplashTest, SkipWhileATransitionRunsIsIgnored) {
    Splash* splash = Boot();
    // Raised by hand to imitate a wipe in progress, without starting a real one.
    Transition::isTransitioning = true;
    splash->Skip();
    world.Step();
    EXPECT_EQ(world->ActiveSceneName(), "Splash");
}

TEST_F(SplashTest, TheWebSplashFadesEachLogoInAndOut) {
    world.LoadScene("Empty");
    auto* holder = world.Create("Web Splash");
    eng::Object* maker = world.Create("Maker");
    auto* makerSprite = maker->AddBehaviour<eng::SpriteRenderer>();
    eng::Object* partner = world.Create("Partner");
    auto* partnerSprite = partner->AddBehaviour<eng::SpriteRenderer>();
    partner->SetActive(false);
    auto* splash = holder->AddBehaviour<SplashWebGL>();
    // The logos are assigned before the first step, so they are in place when the splash begins to
    // run.
    splash->vantorLogo = maker;
    splash->quillLogo = partner;
    // 16 frames are about 0.27 s, which puts the alpha near one half.
    world.Step(16);  // a quarter second into the fade in
    EXPECT_TRUE(maker->ActiveSelf());
    EXPECT_NEAR(makerSprite->color.a, 0.5f, 0.05f);
    world.StepSeconds(1.5f);  // in the hold
    EXPECT_GT(makerSprite->color.a, 0.9f);
    // About 3.2 s in all: the maker is faded out and switched off, and the partner is switched on
    // in its place.
    world.StepSeconds(1.45f);  // faded out, and the partner's turn
    EXPECT_LT(makerSprite->color.a, 0.1f);
    EXPECT_FALSE(maker->ActiveSelf());
    EXPECT_TRUE(partner->ActiveSelf());
    // About 5.9 s in all, with the partner nearly transparent but the title not yet loaded.
    world.StepSeconds(2.7f);  // near the end of the partner's fade out
    EXPECT_LT(partnerSprite->color.a, 0.25f);
    EXPECT_EQ(LoadsOf("Title Screen"), 0);
    // The load takes the test's objects with it.
    EXPECT_TRUE(ReachesScene("Title Screen"));
    EXPECT_EQ(LoadsOf("Title Screen"), 1);
}
}  // namespace
