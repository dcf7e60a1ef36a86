/*
 * Checks animation clips from JSON text to posed objects. The first tests work on bare data:
 * curves evaluated at given times, clips parsed, refused or loaded, and events collected over a
 * span of time. The AnimatorClips tests then build a Rig, play a clip on its animator, step the
 * world frame by frame and read the result from the child objects or from the recorder on the
 * root. Each Rig owns its own world, while the property bindings and the log are reached through
 * static calls and outlive a single test.
 */
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PropertyBindings.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

using json = nlohmann::json;

// A parse failure is reported with the parser's reason, but the null clip is still returned, so a
// caller that reads the clip must check it first. EXPECT is used because ASSERT cannot return from
// a function with a result.
std::shared_ptr<AnimationClip> Clip(const char* text) {
    std::string error;
    auto clip = AnimationClip::FromJson(json::parse(text), &error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

TEST(FloatCurve, InterpolatesLinearStepAndSmooth) {
    FloatCurve c;
    // Each key is a time and a value. At 0.25 the line from 0 to 10 gives 2.5, at 1.5 the way back
    // gives 5, and times outside the keys take the nearest end's value.
    c.keys = {{0, 0}, {1, 10}, {2, 0}};
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 5);
    EXPECT_FLOAT_EQ(c.Evaluate(3), 0);
    c.interpolation = FloatCurve::Interpolation::Constant;
    // A constant curve keeps the earlier key's value right up to the next key and changes exactly
    // on it.
    EXPECT_FLOAT_EQ(c.Evaluate(0.99f), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(1.0f), 10);
    c.interpolation = FloatCurve::Interpolation::Smooth;
    c.AutoTangents();  // flat at every key here: an ease in and out
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 5);
    // A straight line would give exactly 1 here and 9 at 0.9, so these two bounds tell easing from
    // linear interpolation.
    EXPECT_LT(c.Evaluate(0.1f), 1.0f);
    EXPECT_GT(c.Evaluate(0.9f), 9.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 10);
}

TEST(AnimationClip, ParsesVectorsColoursBoolsAndTexts) {
    auto clip = Clip(R"({"name": "T", "curves": [
        {"path": "A", "property": "position", "keys": [[0, [1, 2]], [1, [3, 4]]]},
        {"path": "A", "property": "color", "keys": [[0, "#ff000080"]]},
        {"path": "B", "property": "active", "keys": [[0, true], [0.5, false]]},
        {"path": "B", "property": "sprite", "keys": [[0, "a"], [0.5, "b"]]}]})");
    ASSERT_TRUE(clip);
    // Vectors and colours are split into one number curve per component, in the order of the JSON:
    // 2 + 4 + 1 + 1 = 8. The indices below rely on that order.
    ASSERT_EQ(clip->curves.size(), 8u);  // x, y, r, g, b, a, active, sprite
    EXPECT_EQ(clip->curves[1].component, "y");
    EXPECT_FLOAT_EQ(clip->curves[1].number.Evaluate(0.5f), 3);
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(clip->curves[5].number.Evaluate(0), 128 / 255.0f, 1e-6);
    // Booleans become a number curve that jumps, since a half-active object has no meaning.
    EXPECT_EQ(clip->curves[6].number.interpolation, FloatCurve::Interpolation::Constant);
    EXPECT_TRUE(clip->curves[7].text);
    // Texts cannot be blended either, so 0.7 gives the word of the last key passed, the one at
    // 0.5.
    EXPECT_EQ(clip->curves[7].words.Evaluate(0.7f), "b");
    EXPECT_FLOAT_EQ(clip->length, 1);  // the last key when no length is given
    EXPECT_FALSE(clip->loop);
}

TEST(AnimationClip, RejectsMalformedClipsWithAReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each reason is a fragment the error text must contain. A clip refused for some other cause
    // therefore fails the test, and rewording a parser message means changing the fragment here.
    const Case cases[] = {
        {R"([1, 2])", "JSON object"},
        {R"({"curves": []})", "name"},
        {R"({"name": "x", "loop": "yes"})", "loop"},
        {R"({"name": "x", "curves": [{"path": "A", "keys": [[0, 1]]}]})", "property"},
        {R"({"name": "x", "curves": [{"property": "rotation", "keys": []}]})", "keys"},
        {R"({"name": "x", "curves": [{"property": "rotation", "keys": [[0, "high"]]}]})", "not a number"},
        {R"({"name": "x", "curves": [{"property": "position.w", "keys": [[0, 1]]}]})", "component"},
        {R"({"name": "x", "curves": [{"property": "position", "keys": [[0, [1, 2]], [1, 3]]}]})",
         "value(s) per key"},
        {R"({"name": "x", "curves": [{"property": "rotation", "interpolation": "bouncy", "keys": [[0, 1]]}]})",
         "interpolation"},
        {R"({"name": "x", "curves": [{"property": "sprite", "keys": [[0, 3]]}]})", "takes texts"},
        {R"({"name": "x", "length": 1, "events": [{"time": 2, "function": "F"}]})", "outside"},
        {R"({"name": "x", "events": [{"time": 0}]})", "function"},
        {R"({"name": "x", "length": "long"})", "length"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(json::parse(c.json), &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(AnimationClip, MissingOrBrokenAssetLogsAndReturnsNull) {
    // Old messages are dropped first, so a match below can only come from this test's own loads.
    Log::ClearRecent();
    EXPECT_FALSE(AnimationClip::Load("Animations/Samples/NoSuchClip.clip.json"));
    EXPECT_TRUE(Log::Contains("NoSuchClip"));
    EXPECT_FALSE(AnimationClip::Load("../outside.clip.json"));
    auto walk = AnimationClip::Load("Animations/Samples/Walk.clip.json");
    ASSERT_TRUE(walk);
    // This compares pointers, so a second clip with equal contents would not pass.
    EXPECT_EQ(walk, AnimationClip::Load("Animations/Samples/Walk.clip.json"));  // shared copy
    EXPECT_EQ(walk->events.size(), 2u);
}

TEST(AnimationClip, CollectsEventsOncePerLoopInBothDirections) {
    auto clip = Clip(R"({"name": "L", "length": 1, "loop": true,
        "events": [{"time": 0, "function": "A"}, {"time": 0.5, "function": "B"}]})");
    // The results point to events inside the clip, so the clip has to stay alive while they are
    // read.
    std::vector<const ClipEvent*> got;
    // The end of the span is left out, so B at 0.5 belongs to the next span. Frames that meet at
    // 0.5 thus fire it once, not twice.
    clip->CollectEvents(0, 0.5, got);  // [0, 0.5): A only
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->function, "A");
    got.clear();
    clip->CollectEvents(0.4, 3.2, got);  // B A B A B A B in order
    // The span holds B at 0.5, A at 1, B at 1.5, A at 2, B at 2.5 and A at 3.
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0]->function, "B");
    EXPECT_EQ(got[5]->function, "A");
    got.clear();
    clip->CollectEvents(1.7, 0.9, got);  // backwards: B at 1.5, A at 1.0
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->function, "B");
    EXPECT_EQ(got[1]->function, "A");
}

// A rig: root with an animator and a recorder, children Body, LegL, Shadow.
struct Rig {
    TestWorld world;
    Object* root;
    Object* body;
    Object* leg;
    Object* shadow;
    Animator* animator;
    test::EventRecorder* recorder;
    // Clip paths such as "Body" are looked up below the animator's object, so the child names must
    // match those in the test clips. The recorder sits on the same object as the animator because
    // events are sent there.
    Rig() {
        AnimationSystem::Install(world.GetEngine());
        root = world.Create("Duck");
        body = world.Create("Body", root);
        leg = world.Create("LegL", root);
        shadow = world.Create("Shadow", root);
        recorder = root->AddBehaviour<test::EventRecorder>();
        animator = root->AddBehaviour<Animator>();
    }
};

TEST(AnimatorClips, PosesChildrenFromTheClip) {
    Rig rig;
    rig.animator->PlayClip(Clip(R"({"name": "P", "length": 1, "curves": [
        {"path": "Body", "property": "position", "keys": [[0, [0, 0]], [1, [2, 4]]]},
        {"path": "LegL", "property": "rotation", "keys": [[0, 0], [1, 90]]},
        {"path": "Body", "property": "scale.x", "keys": [[0, 1], [1, 3]]},
        {"path": "Shadow", "property": "active", "keys": [[0, true], [0.5, false]]}]})"));
    rig.world.Step(30);  // 0.5 s
    // Halfway through the clip each value is halfway between its keys: position (1, 2), rotation
    // 45 and scale 2. The shadow has reached its key at 0.5 and is off.
    EXPECT_NEAR(rig.body->LocalPosition().x, 1, 1e-4);
    EXPECT_NEAR(rig.body->LocalPosition().y, 2, 1e-4);
    EXPECT_NEAR(rig.leg->LocalRotation(), 45, 1e-3);
    EXPECT_NEAR(rig.body->LocalScale().x, 2, 1e-4);
    EXPECT_FALSE(rig.shadow->ActiveSelf());
    rig.world.Step(60);  // past the end of a clip that does not loop: holds the last pose
    EXPECT_NEAR(rig.leg->LocalRotation(), 90, 1e-3);
}

TEST(AnimatorClips, GenericPropertiesReachTheirBinding) {
    std::vector<std::string> seen;
    // The setter keeps a reference to the local list, so it must not be called once this test has
    // ended.
    PropertyBindings::Get().Register({"testLabel", {}, true, {}, [&](Object& o, const std::string& v) {
                                          seen.push_back(o.name + ":" + v);
                                      }});
    Rig rig;
    // The sprite curve targets an object without a renderer. It must not stop the other curve from
    // being applied.
    rig.animator->PlayClip(Clip(R"({"name": "S", "length": 1, "curves": [
        {"path": "Body", "property": "testLabel", "keys": [[0, "a"], [0.5, "b"]]},
        {"path": "Body", "property": "sprite", "keys": [[0, "no renderer yet"]]}]})"));
    // 40 frames are about 0.67 s, past the second key at 0.5. Only the first and last values are
    // checked, so the setter may run any number of times.
    rig.world.Step(40);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "Body:a");
    EXPECT_EQ(seen.back(), "Body:b");
    // The table outlives the test, so an empty setter is registered under the same name to take
    // the place of the one that refers to the local list.
    PropertyBindings::Get().Register({"testLabel", {}, true, {}, [](Object&, const std::string&) {}});
}

TEST(AnimatorClips, EventsCarryTheirArgumentsToTheObjectsBehaviours) {
    Rig rig;
    rig.animator->PlayClip(Clip(R"({"name": "E", "length": 1, "events": [
        {"time": 0.1, "function": "PlaySFX", "arg": "Quack"},
        {"time": 0.2, "function": "Hurt", "float": 2.5},
        {"time": 0.3, "function": "Hit", "int": 3},
        {"time": 0.4, "function": "NobodyListens"}]})"));
    rig.world.Step(60);
    // Four events are passed but three calls arrive: the recorder has no method of the fourth
    // name, which is logged instead.
    ASSERT_EQ(rig.recorder->calls.size(), 3u);
    EXPECT_EQ(ArgAs<std::string>(rig.recorder->calls[0].arg), "Quack");
    EXPECT_FLOAT_EQ(ArgAs<float>(rig.recorder->calls[1].arg), 2.5f);
    EXPECT_EQ(ArgAs<int>(rig.recorder->calls[2].arg), 3);
    EXPECT_TRUE(rig.world.Logged("NobodyListens"));
}

// Every loop fires each event once, whatever the frame rate: a frame that spans several loops
// fires each of them.
TEST(AnimatorClips, LoopEventsFireOncePerLoopAtAnyFrameRate) {
    // At 4 fps a frame is as long as the 0.25 s loop, and at 3 fps it is longer, so one frame must
    // fire events from more than one loop.
    for (float fps : {240.0f, 60.0f, 13.0f, 4.0f, 3.0f}) {
        Rig rig;
        rig.animator->unscaledTime = true;  // frames longer than the scaled-time cap count in full
        rig.animator->PlayClip(Clip(R"({"name": "Run", "length": 0.25, "loop": true, "events": [
            {"time": 0, "function": "Footstep"}, {"time": 0.125, "function": "Footstep"}]})"));
        const int frames = static_cast<int>(fps * 2);  // two seconds: eight loops
        rig.world.Step(frames, 1.0f / fps);
        double played = 0;  // as the animator adds it up
        // The rounded frame length is added up as the animator does it, since the sum can end
        // slightly off 2 s. An event due at 2 s counts only if the sum has passed it.
        for (int f = 0; f < frames; ++f) played += static_cast<double>(1.0f / fps);
        // Normalized time keeps counting whole loops, to about 8 here, so multiplying by the clip
        // length gives the seconds played.
        EXPECT_NEAR(rig.animator->NormalizedTime() * 0.25, played, 1e-5);
        int expected = 0;
        // Footsteps are due every 0.125 s from 0. A sum of exactly 2 s gives 16, and one slightly
        // above gives 17.
        for (int k = 0; k * 0.125 < played; ++k) ++expected;
        EXPECT_EQ(rig.recorder->Count("Footstep"), expected) << fps << " fps";
        EXPECT_GE(expected, 16) << fps << " fps";
    }
}

TEST(AnimatorClips, ClipEndEventFiresOnceWithoutLooping) {
    Rig rig;
    rig.animator->PlayClip(AnimationClip::Load("Animations/Samples/Hop.clip.json"));
    rig.world.Step(120);
    EXPECT_EQ(rig.recorder->Count("EndOfHop"), 1);
    EXPECT_EQ(rig.recorder->Count("PlaySFX"), 1);
    // The time runs on past 1 although the pose is held, which shows that the end was passed and
    // its event still fired only once.
    EXPECT_GT(rig.animator->NormalizedTime(), 1.0f);
}

}  // namespace
}  // namespace eng
