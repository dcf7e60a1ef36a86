/*
 * Checks what the duck's animation events set off: the footstep clip and volume, hits and jumps
 * passed on to owners, the hurt face, and the water and smoke effects. Small counting classes take
 * the owners' places and are registered by name, so the events' own lookup is exercised. Two
 * scenes with identical contents separate the effect of the scene's name from what the scene
 * holds. A further test plays the duck's states and searches the log for animation curves that
 * found no part.
 */
#include <gtest/gtest.h>

#include "LooksFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "looks/VavoAnimation.h"

namespace looks_test {
// Stand-ins for the owners the duck's events reach, registered under the names the events look for.
class Battle : public eng::Behaviour {
    ENG_BEHAVIOUR(Battle)
  public:
    // Static because every loaded scene builds its own Battle and the count must outlast them; the
    // test using it therefore sets it to zero first.
    static inline int hits = 0;
    void Hit() { ++hits; }
};
// The quoted name is what the event asks for, so it must stay "Hit" even if the C++ method is
// renamed.
ENG_REGISTER(Battle, void, [](eng::TypeBuilder<Battle>& t) { t.Method("Hit", &Battle::Hit); })

class RaceVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(RaceVavo)
  public:
    // Counted per instance, unlike Battle, since the test keeps a pointer to the component.
    int jumps = 0;
    void JumpReady() { ++jumps; }
};
ENG_REGISTER(RaceVavo, void,
             [](eng::TypeBuilder<RaceVavo>& t) { t.Method("JumpReady", &RaceVavo::JumpReady); })

class EnduranceProVavo : public eng::Behaviour {
    ENG_BEHAVIOUR(EnduranceProVavo)
  public:
    int jumps = 0;
    void JumpReady() { ++jumps; }
};
ENG_REGISTER(EnduranceProVavo, void, [](eng::TypeBuilder<EnduranceProVavo>& t) {
    t.Method("JumpReady", &EnduranceProVavo::JumpReady);
})

namespace {
// The Battle sits beside the camera in both scenes, so a hit that goes missing in the race scene
// was held back by the scene's name and not by a lack of receiver.
void BuildCameraScene(eng::Engine& engine) {
    eng::Object* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddBehaviour<eng::Camera>();
    cam->AddBehaviour<Battle>();
}
ENG_SCENE("Battle", -1, BuildCameraScene)
ENG_SCENE("LooksTestRace", -1, BuildCameraScene)

TEST(FootstepTest, VolumeFollowsSceneGroundAndDistance) {
    struct Case {
        const char* scene;
        bool onPath;
        float distance;
        int variant;
        const char* clip;
        float volume;
    };
    // Volume falls with distance and is silent from 9 on: dirt gives 0.8 at 0, 0.4 at 4.5 and 0 at
    // 9. The case at 30 shows that it stops at zero instead of going negative. The ground matters
    // only in the overworld; the race uses dirt on and off the path.
    const Case cases[] = {
        {"Overworld", true, 4.5f, 2, "Vavo Foot Dirt 2", 0.4f},
        {"Overworld", false, 4.5f, 1, "Vavo Foot Concrete 1", 0.15f},
        {"Overworld", true, 9, 3, "Vavo Foot Dirt 3", 0},
        {"Overworld", false, 30, 4, "Vavo Foot Concrete 4", 0},
        {"Race", false, 0, 4, "Vavo Foot Dirt 4", 0.8f},
        {"Race", true, 4.5f, 1, "Vavo Foot Dirt 1", 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.distance));
        const auto s = VavoAnimation::ChooseFootstep(c.scene, c.onPath, c.distance, c.variant);
        EXPECT_EQ(s.clip, c.clip);
        EXPECT_NEAR(s.volume, c.volume, 1e-5f);
    }
}

TEST_F(LooksTest, HitReachesTheBattleOnlyInTheBattleScene) {
    Battle::hits = 0;
    world.LoadScene("LooksTestRace");
    VavoGraphics* rig = Rig();
    auto* events = rig->GetObject().FindChild("Graphics")->Get<VavoAnimation>();
    events->Hit();
    EXPECT_EQ(Battle::hits, 0);
    world.LoadScene("Battle");
    // A new rig is built in the scene just loaded; pointers from before the load are not used
    // again.
    rig = Rig();
    rig->GetObject().FindChild("Graphics")->Get<VavoAnimation>()->Hit();
    EXPECT_EQ(Battle::hits, 1);
}

// Both owners sit on the parent object and answer to the same method name. Each must count one
// jump, so delivery may not stop at the first receiver.
TEST_F(LooksTest, JumpReadyReachesEveryOwnerAbove) {
    eng::Object* owner = world.Create("Racer");
    auto* racer = owner->AddBehaviour<RaceVavo>();
    auto* endurance = owner->AddBehaviour<EnduranceProVavo>();
    vavo::RigOptions o;
    o.isPlayer = false;
    VavoGraphics* rig = vavo::CreateRig(world.GetEngine(), owner, o);
    auto* events = rig->GetObject().FindChild("Graphics")->Get<VavoAnimation>();
    events->JumpReady();
    EXPECT_EQ(racer->jumps, 1);
    EXPECT_EQ(endurance->jumps, 1);
    // These two have no result to compare; they only have to run through in this setting.
    events->EndOfHop();
    events->Step();
}

TEST_F(LooksTest, HurtEventPutsTheHurtFaceOnTheRig) {
    VavoGraphics* rig = Rig();
    // Sent by name to the child, as an animation event would be, while the flag it must set
    // belongs to the rig above.
    rig->GetObject().FindChild("Graphics")->SendMessage("Hurt", 1.0f);
    EXPECT_TRUE(rig->hurt);
}
}  // namespace
}  // namespace looks_test

namespace looks_test {
namespace {
TEST_F(LooksTest, EveryDuckStatePlaysAndItsCurvesFindTheirParts) {
    VavoGraphics* rig = Rig(VavoGraphics::Direction::east);
    for (const char* state : {"StandFront", "CelebrationHopFront", "JumpOffStool"})
        EXPECT_TRUE(rig->animator->HasState(state)) << state;
    // Drops lines logged while the rig was built, so the search below covers only the playing of
    // states.
    eng::Log::ClearRecent();
    // Values 0 to 7 are chosen through currentAnimation, which the rig turns into a state; the
    // three states listed by name are played directly on the animator.
    for (int a = 0; a < 8; ++a) {
        rig->currentAnimation = static_cast<VavoGraphics::AnimationName>(a);
        world.StepSeconds(0.7f);
    }
    for (const char* state : {"StandFront", "CelebrationHopFront", "JumpOffStool"}) {
        rig->animator->Play(state);
        world.StepSeconds(0.9f);
    }
    for (const auto& line : eng::Log::Recent())
        EXPECT_EQ(line.text.find("no child"), std::string::npos) << line.text;
}
}  // namespace
}  // namespace looks_test

namespace looks_test {
namespace {
TEST_F(LooksTest, SplashAndPoofLeaveTheirEffectsBesideTheDuck) {
    VavoGraphics* rig = Rig();
    // Away from the origin, so the effects' offsets show: the splash lies 0.4 below the duck (1 to
    // 0.6) and the poof 0.5 to its right (3 to 3.5).
    rig->GetObject().SetPosition({3, 1, 0});
    auto* events = rig->GetObject().FindChild("Graphics")->Get<VavoAnimation>();
    ASSERT_NE(events->waterRipples, nullptr);
    EXPECT_FALSE(events->waterRipples->IsPlaying());
    events->Splash();
    events->Poof();
    EXPECT_TRUE(events->waterRipples->IsPlaying());
    eng::Object* splash = world->Find("Water Splash");
    eng::Object* poof = world->Find("Smoke Poof");
    ASSERT_TRUE(splash && poof);
    EXPECT_NEAR(splash->Position().y, 0.6f, 1e-5f);
    EXPECT_NEAR(poof->Position().x, 3.5f, 1e-5f);
    events->TurnOffRipples();
    // Asks about emission only; ripples already on the water may still be fading.
    EXPECT_FALSE(events->waterRipples->IsEmitting());
    // The splash must remove itself within this time, since nothing here destroys it.
    world.StepSeconds(1.2f);
    EXPECT_EQ(world->Find("Water Splash"), nullptr);
}
}  // namespace
}  // namespace looks_test
