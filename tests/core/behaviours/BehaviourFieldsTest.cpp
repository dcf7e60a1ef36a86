// Scenes written as data set the behaviours' fields by name and link them to other objects.
#include "core/BehaviourWorld.h"
#include "core/behaviours/CameraFollow.h"
#include "core/behaviours/ColliderInteraction.h"
#include "core/behaviours/FrameByFrameAnimation.h"
#include "core/behaviours/Spawner.h"
#include "engine/data/JsonTemplate.h"

namespace {
class BehaviourFieldsTest : public BehaviourWorld {};
}  // namespace

TEST_F(BehaviourFieldsTest, DataTemplatesSetFieldsEnumsAndLinks) {
    // Enums are written as their integers, while links to objects, templates and sprites are all
    // written as names.
    const eng::Json tree = eng::Json::parse(R"({
        "name": "Rig",
        "behaviours": [
            {"type": "SmoothFollow", "fields": {"target": "Duck", "bottom": 1.1, "offset": {"x": 0, "y": 1, "z": -10}}},
            {"type": "Spawner", "fields": {"thisTemplate": "Sandbox Flying Coin", "minSpawnDelay": 1,
                                           "maxSpawnDelay": 3, "spawnParent": "Duck"}}
        ],
        "children": [{"name": "Duck", "behaviours": [
            {"type": "ColliderInteraction", "fields": {"thisIs": 3, "damage": 20}},
            {"type": "FrameByFrameAnimation", "fields": {"endAction": 2, "fps": 12, "frames": ["Samples/Star"]}}
        ]}]
    })");
    eng::TemplateAsset asset;
    eng::JsonReader reader("rig");
    eng::ReadJson(tree, asset, reader);
    // The problem list is only read when the check fails, because gtest evaluates the streamed
    // part on failure alone. front() is therefore not called on an empty list.
    ASSERT_TRUE(reader.Clean()) << reader.Problems().front();
    eng::Object* rig = eng::InstantiateTemplate(asset, world.GetEngine());
    ASSERT_NE(rig, nullptr);
    eng::Object* duck = rig->FindChild("Duck");

    auto* follow = rig->Get<SmoothFollow>();
    // The rig's own fields name "Duck" before the data describes that child, so the link has to be
    // resolved after the whole tree is built.
    EXPECT_EQ(follow->target.Get(), duck);
    EXPECT_FLOAT_EQ(follow->bottom, 1.1f);
    EXPECT_EQ(follow->offset, (eng::Vec3{0, 1, -10}));
    auto* spawner = rig->Get<Spawner>();
    EXPECT_EQ(spawner->thisTemplate.Name(), "Sandbox Flying Coin");
    EXPECT_EQ(spawner->spawnParent.Get(), duck);
    auto* hurt = duck->Get<ColliderInteraction>();
    // The 3 in the data.
    EXPECT_EQ(hurt->thisIs, ColliderInteraction::ThisIs::EnemyBullet);
    // The data gives no layer. The 13 has to follow from thisIs, so a change to the enum's order
    // or to its layer mapping shows up here.
    EXPECT_EQ(duck->layer, 13);
    EXPECT_FLOAT_EQ(hurt->damage, 20);
    auto* flipbook = duck->Get<FrameByFrameAnimation>();
    EXPECT_EQ(flipbook->endAction, FrameByFrameAnimation::EndAction::loop);
    ASSERT_EQ(flipbook->frames.size(), 1u);
    // Only the reference's name is compared; the test does not need the sprite itself to load.
    EXPECT_EQ(flipbook->frames[0].Name(), "Samples/Star");
}
