/*
 * Runs the blur and fade helpers on two small behaviours while the time scale is 0, so the
 * progress seen comes from real time. Each helper starts a routine that takes its first step
 * inside the call, which is why the step counts after a call are one lower than the frames of the
 * effect. The tests step the world once after adding a behaviour, then call a helper and compare
 * the blur size or alpha with the share of the duration that has passed.
 */
#include <gtest/gtest.h>

#include "core/tween/BlurFade.h"
#include "engine/render/Material.h"
#include "engine/testing/TestWorld.h"

namespace ext = ExtensionMethods;

namespace {

// Stands in for an interface image: a material of its own and a pointer-raycast flag.
class BlurImage : public eng::Behaviour {
  public:
    bool raycastTarget = false;
    eng::Material& GetMaterial() { return material; }
    // The blur helpers drive this material value, so the tests read their progress here.
    float Size() const { return material.GetFloat("_Size"); }
    eng::Material material;
};

class FadeLabel : public eng::Behaviour {
  public:
    // Three different colour channels would reveal a fade that wrote more than alpha, and a
    // starting alpha of 0.5 shows that the fades do not begin from the current value.
    eng::Color color{0.2f, 0.4f, 0.6f, 0.5f};
};

constexpr float kFrame = 0.1f;

class BlurFade : public ::testing::Test {
  protected:
    BlurFade() { world.SetTimeScale(0); }  // paused: everything here runs on real time
    eng::TestWorld world;
};

TEST_F(BlurFade, BlurInRunsWhilePausedAndBlocksPointerInput) {
    auto* image = world.Create("Blur")->AddBehaviour<BlurImage>();
    // The image starts switched off to show that BlurIn enables it.
    image->SetEnabled(false);
    world.Step(1, kFrame);
    ext::BlurIn(*image, 4, 1);
    EXPECT_TRUE(image->Enabled());
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_NEAR(image->Size(), 0.4f, 1e-5f);  // the first step comes at once
    world.Step(4, kFrame);
    // The step in the call and four more make 0.5 of the second: 4 * 0.5 = 2.
    EXPECT_NEAR(image->Size(), 2.0f, 1e-4f);
    world.Step(6, kFrame);
    EXPECT_NEAR(image->Size(), 4, 1e-4f);
    // Ten added frames of 0.1 need not sum to exactly 1, so the exact end value is checked one
    // step later.
    world.Step(1, kFrame);
    EXPECT_FLOAT_EQ(image->Size(), 4);
    EXPECT_TRUE(image->Enabled());
    EXPECT_TRUE(image->raycastTarget);
}

TEST_F(BlurFade, BlurOutCutsOffABlurInAndDisablesAtTheEnd) {
    auto* image = world.Create("Blur")->AddBehaviour<BlurImage>();
    world.Step(1, kFrame);
    ext::BlurIn(*image, 4, 1);
    world.Step(4, kFrame);
    ext::BlurOut(*image, 4, 1);  // from maxBlur, not from where the blur in stood
    EXPECT_FALSE(image->raycastTarget);
    // The blur in stood at 2.0. Starting from the given 4, the first step gives 4 - 0.4 = 3.6.
    EXPECT_NEAR(image->Size(), 3.6f, 1e-4f);
    world.Step(9, kFrame);
    EXPECT_TRUE(image->Enabled());
    // Ten steps have run so far and the image is still enabled. The next one writes exactly 0 and
    // switches it off.
    world.Step(1, kFrame);
    EXPECT_FLOAT_EQ(image->Size(), 0);
    EXPECT_FALSE(image->Enabled());
}

TEST_F(BlurFade, BlurEndsAfterItsDurationOfRealTime) {
    auto* image = world.Create("Blur")->AddBehaviour<BlurImage>();
    world.Step(1, 1 / 60.0f);
    ext::BlurOut(*image, 2, 1);
    // The count starts at 1 for the step taken inside BlurOut. Sixty frames fill the second and
    // one more disables the image, with one frame allowed for rounding.
    int frames = 1;
    while (image->Enabled() && frames < 200) world.Step(1, 1 / 60.0f), ++frames;
    EXPECT_NEAR(frames, 61, 1);
}

TEST_F(BlurFade, FadesKeepTheColourAndRunSideBySide) {
    auto* label = world.Create("Label")->AddBehaviour<FadeLabel>();
    world.Step(1, kFrame);
    ext::FadeIn(*label, 0.5f);
    // One frame of 0.1 out of 0.5 seconds is 0.2, counted from 0 and not from the label's 0.5.
    EXPECT_NEAR(label->color.a, 0.2f, 1e-5f);
    EXPECT_EQ(label->color.r, 0.2f);
    world.Step(4, kFrame);
    EXPECT_FLOAT_EQ(label->color.a, 1);

    ext::FadeOut(*label, 1);
    ext::FadeIn(*label, 1);  // nothing is stopped: the later one writes last each frame
    // In the same frame the fade out writes 0.9 and the fade in then writes 0.1 over it, so the
    // order of the two calls decides.
    EXPECT_NEAR(label->color.a, 0.1f, 1e-5f);
    world.Step(10, kFrame);
    EXPECT_FLOAT_EQ(label->color.a, 1);
    ext::FadeOut(*label, 1);
    world.Step(11, kFrame);
    EXPECT_FLOAT_EQ(label->color.a, 0);
    EXPECT_FLOAT_EQ(label->color.b, 0.6f);
}

TEST_F(BlurFade, SwitchingTheTargetOffEndsTheRoutine) {
    eng::Object* o = world.Create("Label");
    auto* label = o->AddBehaviour<FadeLabel>();
    world.Step(1, kFrame);
    ext::FadeOut(*label, 1);
    world.Step(2, kFrame);
    o->SetActive(false);
    o->SetActive(true);
    world.Step(10, kFrame);
    // Three steps ran before the switch, counting the one in the call: 1 - 0.3 = 0.7. Switching
    // the object back on does not resume the fade.
    EXPECT_NEAR(label->color.a, 0.7f, 1e-5f);
}

}  // namespace
