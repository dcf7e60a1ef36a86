/*
 * Exercises the animator through its public calls, with a controller written as JSON and a world
 * stepped in frames of 1/60 s. A test sets parameters or names a state, steps the world, then
 * reads the state name, the normalised time or the height of Body, which tells Stand, Run and Jump
 * apart (0, 10 and 20). Parameters are followed when the world steps, whereas Play and CrossFade
 * act at once, so the order of calls and steps matters. Further tests cover replaced clips,
 * warnings, malformed controllers and a controller loaded from an asset path.
 */
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

using json = nlohmann::json;

// Two clips that put Body at a distinct height each, so the pose shows which state plays.
const char* kController = R"({
  "name": "Test",
  "parameters": [ {"name": "CurrentAnimation", "type": "int"}, {"name": "Jumping", "type": "bool"},
                  {"name": "Attack", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 0.5} ],
  "clips": [
    {"name": "Stand", "length": 1, "loop": true, "curves": [{"path": "Body", "property": "position.y", "keys": [[0, 0], [1, 0]]}]},
    {"name": "Run", "length": 0.5, "loop": true, "curves": [{"path": "Body", "property": "position.y", "keys": [[0, 10], [0.5, 10]]}]},
    {"name": "Jump", "length": 1, "curves": [{"path": "Body", "property": "position.y", "keys": [[0, 20], [1, 20]]}]},
    {"name": "Swing", "length": 0.4, "curves": [], "events": [{"time": 0.2, "function": "Hit", "int": 1}]}
  ],
  "states": [ {"name": "Stand", "clip": "Stand"}, {"name": "Run", "clip": "Run", "speed": 2},
              {"name": "Jump", "clip": "Jump"}, {"name": "Attack", "clip": "Swing"} ],
  "transitions": [
    {"from": "Any", "to": "Run", "conditions": [{"parameter": "CurrentAnimation", "value": 1}]},
    {"from": "Run", "to": "Stand", "conditions": [{"parameter": "CurrentAnimation", "mode": "notEqual", "value": 1}]},
    {"from": "Stand", "to": "Jump", "duration": 0.5, "conditions": [{"parameter": "Jumping", "value": true}]},
    {"from": "Jump", "to": "Stand", "exitTime": 1},
    {"from": "Any", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
    {"from": "Attack", "to": "Stand", "exitTime": 1}
  ]
})";

// A root with one child, Body, which is the path the clips' curves name. The recorder sits on the
// animator's own object to receive clip events such as Hit.
struct Duck {
    TestWorld world;
    Object* root;
    Object* body;
    Animator* animator;
    test::EventRecorder* recorder;
    explicit Duck(const char* controllerJson = kController) {
        AnimationSystem::Install(world.GetEngine());
        root = world.Create("Duck");
        body = world.Create("Body", root);
        recorder = root->AddBehaviour<test::EventRecorder>();
        animator = root->AddBehaviour<Animator>();
        std::string error;
        auto c = AnimatorController::FromJson(json::parse(controllerJson), &error);
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(c) << error;
        animator->SetController(c);
    }
    float BodyY() const { return body->LocalPosition().y; }
};

TEST(Animator, StartsInTheDefaultStateAndFollowsIntConditions) {
    Duck d;
    EXPECT_EQ(d.animator->CurrentStateName(), "Stand");
    d.world.Step(1);
    EXPECT_FLOAT_EQ(d.BodyY(), 0);
    d.animator->SetInteger("CurrentAnimation", 1);
    d.world.Step(1);
    EXPECT_EQ(d.animator->CurrentStateName(), "Run");
    EXPECT_FLOAT_EQ(d.BodyY(), 10);
    d.world.Step(5);
    EXPECT_EQ(d.animator->CurrentStateName(), "Run");  // an Any transition does not re-enter its own state
    d.animator->SetInteger("CurrentAnimation", 0);
    d.world.Step(1);
    EXPECT_EQ(d.animator->CurrentStateName(), "Stand");
    EXPECT_EQ(d.animator->GetInteger("CurrentAnimation"), 0);
    EXPECT_FLOAT_EQ(d.animator->GetFloat("Speed"), 0.5f);
}

TEST(Animator, NormalisedTimeCountsLoopsAtStateAndControllerSpeed) {
    Duck d;
    d.animator->SetInteger("CurrentAnimation", 1);  // else the controller leaves Run at once
    d.animator->Play("Run");                        // 0.5 s clip at state speed 2: a loop every 0.25 s
    d.world.Step(15);                               // 0.25 s
    // The time counts whole loops and is not wrapped back to 0: 1.0 is one loop, 2.0 is two.
    EXPECT_NEAR(d.animator->NormalizedTime(), 1.0f, 1e-3);
    d.animator->SetSpeed(0.5f);
    d.world.Step(30);  // 0.5 s at half speed: one more loop
    EXPECT_NEAR(d.animator->NormalizedTime(), 2.0f, 1e-3);
    // The clip length ignores speed and the state length divides by it. They agree here only
    // because state speed 2 and animator speed 0.5 cancel out.
    EXPECT_FLOAT_EQ(d.animator->CurrentClipLength(), 0.5f);
    EXPECT_FLOAT_EQ(d.animator->CurrentStateLength(), 0.5f);  // 0.5 s / (2 x 0.5)
    EXPECT_EQ(d.animator->CurrentClipName(), "Run");
    d.animator->SetSpeed(0);
    d.world.Step(10);
    EXPECT_NEAR(d.animator->NormalizedTime(), 2.0f, 1e-3);  // speed 0 freezes the pose
}

TEST(Animator, CrossFadesOverTheTransitionDurationThenLeavesAtExitTime) {
    Duck d;
    d.world.Step(1);
    d.animator->SetBool("Jumping", true);
    d.world.Step(1);
    EXPECT_TRUE(d.animator->InTransition());
    EXPECT_EQ(d.animator->NextStateName(), "Jump");
    d.world.Step(15);  // the fade began last frame at 0: now 0.25 s into 0.5 s, halfway from 0 to 20
    EXPECT_NEAR(d.BodyY(), 10, 1e-3);
    // Cleared during the fade: this does not cancel the fade, and it keeps Stand from jumping
    // again once Jump hands back.
    d.animator->SetBool("Jumping", false);
    d.world.Step(15);
    EXPECT_FALSE(d.animator->InTransition());
    EXPECT_EQ(d.animator->CurrentStateName(), "Jump");
    EXPECT_FLOAT_EQ(d.BodyY(), 20);
    // The jump started with the fade; its exit time (one loop) comes 1 s after that.
    EXPECT_TRUE(d.world.StepUntil([&] { return d.animator->IsInState("Stand"); }, 60));
    // The fade and the jump begin in the second frame, at about 2/60 s, and one loop of Jump lasts
    // 1 s, so Stand returns near 1.033 s, give or take two frames.
    EXPECT_NEAR(d.world->GetTime().time, 1 / 60.0 * 2 + 1.0, 2 / 60.0);
}

TEST(Animator, TriggersAreUsedUpByTheTransitionTheyFire) {
    Duck d;
    d.animator->SetTrigger("Attack");
    d.world.Step(1);
    EXPECT_EQ(d.animator->CurrentStateName(), "Attack");
    // 0.5 s outlasts the 0.4 s Swing clip, whose Hit event at 0.2 s must be recorded exactly once.
    d.world.Step(30);
    EXPECT_EQ(d.animator->CurrentStateName(), "Stand");  // the trigger did not fire a second attack
    EXPECT_EQ(d.recorder->Count("Hit"), 1);
    d.animator->SetTrigger("Attack");
    // Reset before any step, the trigger is gone by the time transitions are checked.
    d.animator->ResetTrigger("Attack");
    d.world.Step(2);
    EXPECT_EQ(d.animator->CurrentStateName(), "Stand");
}

TEST(Animator, PlayAndCrossFadeByNameActAtOnce) {
    Duck d;
    d.animator->Play("Jump", 0.5f);
    // No step has run yet, so the state and the offset of 0.5 come from Play itself.
    EXPECT_EQ(d.animator->CurrentStateName(), "Jump");
    EXPECT_FLOAT_EQ(d.animator->NormalizedTime(), 0.5f);
    // Run would be left at once if this were not 1.
    d.animator->SetInteger("CurrentAnimation", 1);
    d.animator->CrossFade("Run", 0.2f);
    EXPECT_TRUE(d.animator->InTransition());
    d.world.Step(13);
    EXPECT_EQ(d.animator->CurrentStateName(), "Run");
    d.animator->Play("Swing");  // a clip of the controller without a state of its own
    EXPECT_EQ(d.animator->CurrentClipName(), "Swing");
    d.animator->Play("Nowhere");
    EXPECT_EQ(d.animator->CurrentClipName(), "Swing");
    EXPECT_TRUE(d.world.Logged("Nowhere"));
}

TEST(Animator, UnscaledTimePlaysWhilePausedAndStopHoldsThePose) {
    Duck d;
    d.animator->SetInteger("CurrentAnimation", 1);
    d.animator->Play("Run");
    d.world.SetTimeScale(0);
    // At time scale 0 ten frames add nothing; in unscaled mode the 15 frames further down add 0.25
    // s, one loop of Run.
    d.world.Step(10);
    EXPECT_FLOAT_EQ(d.animator->NormalizedTime(), 0);
    d.animator->SetUpdateMode(Animator::UpdateMode::Unscaled);
    d.world.Step(15);
    EXPECT_NEAR(d.animator->NormalizedTime(), 1.0f, 1e-3);
    d.animator->Stop();
    d.world.Step(15);
    EXPECT_NEAR(d.animator->NormalizedTime(), 1.0f, 1e-3);
    EXPECT_FALSE(d.animator->Playing());
    // Restart goes to the default state at time 0. The checks come before another step, in which
    // the parameters could move the animator on.
    d.animator->Restart();
    EXPECT_EQ(d.animator->CurrentStateName(), "Stand");
    EXPECT_FLOAT_EQ(d.animator->NormalizedTime(), 0);
}

TEST(Animator, ClipsCanBeReplacedAtRunTime) {
    Duck d;
    std::string error;
    // A single key holds its value, so Body stays at 99, a height no clip of the controller uses.
    auto big = AnimationClip::FromJson(json::parse(R"({"name": "Big", "length": 2, "loop": true,
                        "curves": [{"path": "Body", "property": "position.y", "keys": [[0, 99]]}]})"),
                                       &error);
    EXPECT_FLOAT_EQ(d.animator->ClipLength("Jump"), 1);
    // Overrides are keyed by the controller's own clip name: ClipLength("Stand") then answers with
    // Big's 2 s, and the current clip is reported as Big.
    d.animator->OverrideClip("Stand", big);
    d.world.Step(1);
    EXPECT_FLOAT_EQ(d.BodyY(), 99);
    EXPECT_FLOAT_EQ(d.animator->ClipLength("Stand"), 2);
    EXPECT_EQ(d.animator->CurrentClipName(), "Big");
    d.animator->ClearOverrides();
    d.animator->OverrideAllClips(big);
    d.animator->Play("Jump");
    d.world.Step(1);
    EXPECT_FLOAT_EQ(d.BodyY(), 99);
    EXPECT_FLOAT_EQ(d.animator->ClipLength("Jump"), 2);
    // A name outside the controller gives 0 even while all clips are overridden.
    EXPECT_FLOAT_EQ(d.animator->ClipLength("NoSuchClip"), 0);
    d.animator->ClearOverrides();
    // Clearing takes effect in the state being played: Jump goes back to its own height of 20.
    d.world.Step(1);
    EXPECT_FLOAT_EQ(d.BodyY(), 20);
}

TEST(Animator, UnknownParametersWarnUnlessSilenced) {
    Duck d;
    d.animator->SetInteger("Direction", 2);
    EXPECT_TRUE(d.world.Logged("no parameter \"Direction\""));
    // The first warning is dropped from the log, or the check for silence would find it.
    Log::ClearRecent();
    d.animator->SilenceWarnings(true);
    d.animator->SetInteger("Direction", 2);
    // Silencing hides warnings but does not let the write through: the int stays 0.
    d.animator->SetBool("CurrentAnimation", true);  // wrong kind
    EXPECT_FALSE(d.world.Logged("Direction"));
    EXPECT_EQ(d.animator->GetInteger("CurrentAnimation"), 0);
}

TEST(Animator, RejectsMalformedControllersWithAReason) {
    // Each row is valid JSON, so parse succeeds and the refusal comes from FromJson. The reason is
    // a fragment of the message, which leaves the wording around it free to change.
    struct Case {
        const char* json;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"parameters": [{"name": "x", "type": "colour"}]})", "unknown type"},
        {R"({"states": [{"name": "A", "clip": "Missing"}]})", "does not list"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "two states"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "B"}]})", "unknown state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "p"}]}]})",
         "unknown parameter"},
        {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A"}],
             "transitions": [{"to": "A", "conditions": [{"parameter": "n", "mode": "if"}]}]})",
         "does not suit"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "default state"},
        {R"({"states": [{"name": "A", "speed": "fast"}]})", "speed"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "duration": "short"}]})", "wrong type"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(json::parse(c.json), &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(Animator, SampleRigControllerLoadsAndPlaysFromItsAssetPath) {
    TestWorld world;
    AnimationSystem::Install(world.GetEngine());
    Object* rig = world.Create("Rig");
    for (const char* part : {"Body", "Head", "LegL", "LegR", "Shadow"}) world.Create(part, rig);
    auto* recorder = rig->AddBehaviour<test::EventRecorder>();
    auto* anim = rig->AddBehaviour<Animator>();
    anim->controller = "Animations/Samples/Rig.controller.json";
    anim->Awake();  // already awake when added: load the path set afterwards
    // The lines below need a controller, so a failed load ends the test here.
    ASSERT_TRUE(anim->Controller());
    anim->SetInteger("CurrentAnimation", 1);
    world.Step(60);
    EXPECT_EQ(anim->CurrentStateName(), "Walk");
    EXPECT_GE(recorder->Count("Footstep"), 3);
    anim->SetTrigger("Hop");
    // One second covers the whole hop, so its end event is recorded once and the rig is walking
    // again.
    world.Step(60);
    EXPECT_EQ(recorder->Count("EndOfHop"), 1);
    EXPECT_EQ(anim->CurrentStateName(), "Walk");  // back through Stand to Walk, the int still being 1
}

}  // namespace
}  // namespace eng
