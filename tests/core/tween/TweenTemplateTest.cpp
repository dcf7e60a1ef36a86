// Tweens set up as data: a sequence whose action step starts a child's channel tween.
#include <gtest/gtest.h>

#include "core/tween/Animate.h"
#include "core/tween/MultiAnimate.h"
#include "engine/data/JsonTemplate.h"
#include "engine/testing/TestWorld.h"

TEST(TweenTemplate, SequenceFromDataTweensThenFiresItsBoundAction) {
    eng::TestWorld world;
    // Enumerations are given as numbers here; propertyToAnimate 1 moves local y, and the action
    // names its target object and method by string.
    eng::Json data = eng::Json::parse(R"({
        "name": "Banner",
        "behaviours": [{"type": "MultiAnimate", "fields": {
            "animations": [
                {"name": "Drop", "propertyToAnimate": 1, "valueType": 1, "startValue": 4, "endValue": 0,
                 "duration": 0.5, "animationCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}},
                {"name": "Wave", "type": 1, "action": [{"target": "Flag", "method": "Play"}]}
            ]}}],
        "children": [{"name": "Flag", "behaviours": [{"type": "Animate", "fields": {
            "animateRotation": true, "rotation": 30, "speed": 2}}]}]
    })");
    eng::TemplateAsset asset;
    eng::JsonReader reader("banner");
    eng::ReadJson(data, asset, reader);
    // The message is evaluated only when the check fails, so front() is not called on a reader
    // without problems.
    ASSERT_TRUE(reader.Clean()) << reader.Problems().front();
    eng::Object* banner = eng::InstantiateTemplate(asset, world.GetEngine());
    auto* flag = banner->FindChild("Flag")->Get<Animate>();
    ASSERT_NE(flag, nullptr);

    // Half of the 0.5 s duration is gone, so the curve from 0 to 1 puts y near 2.
    world.StepSeconds(0.25f);
    EXPECT_NEAR(banner->LocalPosition().y, 2, 0.1f);
    EXPECT_FALSE(flag->playing);
    // 0.25 + 0.3 = 0.55 s passes the 0.5 s duration, so y rests exactly on its end value and the
    // action step runs.
    world.StepSeconds(0.3f);
    EXPECT_EQ(banner->LocalPosition().y, 0);
    EXPECT_TRUE(flag->playing);
    world.StepSeconds(0.6f);
    EXPECT_NEAR(flag->GetObject().LocalRotation(), 30, 1e-4);
}
