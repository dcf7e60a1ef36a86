// Tweens on interface objects: rect transform placement and image and label opacity.
#include <gtest/gtest.h>

#include "core/tween/Animate.h"
#include "core/tween/MultiAnimate.h"
#include "core/tween/UIAnimationGroup.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"

namespace {
class TweenUiTest : public ::testing::Test {
  protected:
    // The position is set before a test adds its tween or group, so that is the place those take
    // as their own starting point.
    eng::Object* Panel(const char* name, eng::Vec2 at) {
        eng::Object* panel = world.Create(name);
        panel->AddBehaviour<eng::RectTransform>()->anchoredPosition = at;
        return panel;
    }
    eng::TestWorld world;
};
}  // namespace

TEST_F(TweenUiTest, AnimateUIFadesEveryImageAndItsLabelKindTheLabel) {
    eng::Object* panel = Panel("Panel", {0, 0});
    auto* back = panel->AddBehaviour<eng::Image>();
    auto* icon = world.Create("Icon", panel)->AddBehaviour<eng::Image>();
    auto* fade = panel->AddBehaviour<AnimateUI>();
    fade->animateOnEvent = Animate::Events::onLoad;
    fade->animateAlpha = true;
    // The given alpha is the start here, so the fade runs from 0 up to the image's own alpha of 1.
    fade->alphaToSet = Animate::Positions::start;
    fade->alpha = 0;
    fade->speed = 2;
    fade->ignoreTimeScale = true;
    world.SetTimeScale(0);  // interface fades run on real time (after the first two frames)
    world.Step();
    EXPECT_LT(back->color.a, 0.05f);
    world.StepSeconds(1);
    EXPECT_EQ(back->color.a, 1);
    EXPECT_EQ(icon->color.a, 1);

    eng::Object* caption = Panel("Caption", {0, 0});
    auto* label = caption->AddBehaviour<eng::Text>();
    auto* labelFade = caption->AddBehaviour<AnimateUI>();
    labelFade->objectType = Animate::AlphaType::text;
    labelFade->animateAlpha = true;
    labelFade->alpha = 0.25f;  // end value; never played, so it rests at its start
    // Places the tween at half of its length without playing it; the label's own alpha of 1 is the
    // start, so the result is (1 + 0.25) / 2 = 0.625.
    labelFade->GoToFrame(0.5f);
    world.Step();
    EXPECT_NEAR(label->color.a, (1 + 0.25f) / 2, 1e-4);
}

TEST_F(TweenUiTest, SequenceMovesTheAnchoredPositionAndFadesTheFirstImage) {
    eng::Object* panel = Panel("Dialog", {40, 10});
    auto* image = panel->AddBehaviour<eng::Image>();
    auto* tween = panel->AddBehaviour<MultiAnimate>();
    // Both steps run side by side, so the 1.1 s below must cover the longer one and not their sum.
    tween->playOrder = MultiAnimate::PlayOrder::allAtOnce;
    MultiAnimate::AnimationSequence slide, fade;
    slide.propertyToAnimate = MultiAnimate::Property::xAxis;
    // Only the end is given; the start is read from the object, which is why GoToStartState can
    // return to x 40 and alpha 1.
    slide.propertyToSet = MultiAnimate::Position::end;
    slide.property = 140;
    fade.propertyToAnimate = MultiAnimate::Property::imageOpacity;
    fade.propertyToSet = MultiAnimate::Position::end;
    fade.property = 0;
    tween->animations = {slide, fade};
    world.StepSeconds(1.1f);
    auto* rect = panel->Get<eng::RectTransform>();
    EXPECT_NEAR(rect->anchoredPosition.x, 140, 1e-3);
    EXPECT_EQ(rect->anchoredPosition.y, 10);
    EXPECT_NEAR(image->color.a, 0, 1e-4);
    tween->GoToStartState();
    EXPECT_EQ(rect->anchoredPosition, eng::Vec2(40, 10));
    EXPECT_EQ(image->color.a, 1);
}

TEST_F(TweenUiTest, SlideGroupMovesRectTransformsFromTheirAnchoredMiddles) {
    eng::Object* panel = Panel("Shop", {200, -50});
    auto* holder = world.Create("Menu")->AddBehaviour<eng::Behaviour>();
    UIAnimationGroup group;
    group.animations = {{panel, UIAnimationGroup::Position::bottom, UIAnimationGroup::Position::left}};
    // The routine runs up to its first wait inside StartRoutine, so the panel is already at the
    // side with no Step: -50 - 1080 = -1130.
    holder->StartRoutine(group.Animate(true, nullptr, false));
    auto* rect = panel->Get<eng::RectTransform>();
    EXPECT_EQ(rect->anchoredPosition, eng::Vec2(200, -1130));
    world.Step(20);
    EXPECT_EQ(rect->anchoredPosition, eng::Vec2(200, -50));
    // The middle comes from anchoredPosition on an object with a rect transform, and holds the
    // place where a slide in must end.
    EXPECT_EQ(group.animations[0].middlePosition, eng::Vec2(200, -50));
}
