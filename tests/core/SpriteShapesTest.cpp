// Sprites spanning points, shader-drawn shapes, the quad mapping and sprites loaded while on screen.
#include "BehaviourWorld.h"
#include "core/ResourcesSprite.h"
#include "core/SpriteShapes.h"

namespace {
class SpriteShapesTest : public BehaviourWorld {};
}  // namespace

// A is at the origin and B at (3, 4), so the rope must be 5 long, centred on (1.5, 2) and turned
// by atan2(4, 3), about 53.13 degrees. The angle is the same in both modes; only the side that
// stretches differs.
TEST_F(SpriteShapesTest, StretchBetweenPointsSpansAndFacesTheSecondPoint) {
    for (bool vertical : {false, true}) {
        eng::Object* a = world.Create("A");
        eng::Object* b = world.Create("B");
        b->SetPosition({3, 4, 0});
        // Starts away from both points, so the position checks prove that the behaviour moved it.
        // The sprite is 4 pixels at 4 per unit, hence the 1 unit expected on the unstretched side.
        auto* rope = AddSprite("Rope", {9, 9, 0});
        auto* stretch = rope->GetObject().AddBehaviour<StretchBetweenPoints>();
        stretch->pointA.transform.Bind(a);
        stretch->pointB.transform.Bind(b);
        stretch->stretchVertically = vertical;
        world.Step();
        eng::Object& o = rope->GetObject();
        EXPECT_NEAR(o.Position().x, 1.5f, 1e-5);
        EXPECT_NEAR(o.Position().y, 2, 1e-5);
        EXPECT_NEAR(vertical ? rope->DrawnSize().y : rope->DrawnSize().x, 5, 1e-5);
        EXPECT_NEAR(vertical ? rope->DrawnSize().x : rope->DrawnSize().y, 1,
                    1e-5);  // the other side keeps its size
        EXPECT_NEAR(o.Rotation(), 53.1301f, 1e-3);
    }
}

TEST_F(SpriteShapesTest, StretchBetweenPointsWithAMissingPointLeavesTheSpriteAlone) {
    auto* rope = AddSprite("Rope", {9, 9, 0});
    auto* stretch = rope->GetObject().AddBehaviour<StretchBetweenPoints>();
    // Only one end is bound; with no second point there is neither a length nor an angle to apply.
    stretch->pointA.transform.Bind(world.Create("A"));
    world.Step();
    EXPECT_EQ(rope->GetObject().Position(), (eng::Vec3{9, 9, 0}));
    EXPECT_EQ(rope->DrawnSize(), (eng::Vec2{1, 1}));
}

// The material receives target / scale first, and the targets are rescaled afterwards. After the
// scale goes to 2, that frame still sends -1 / 2 = -0.5; the target then becomes -2, and the next
// frame sends -2 / 2 = -1.
TEST_F(SpriteShapesTest, DrawShapePointsFollowTheObjectsScaleFromTheNextFrame) {
    auto* sprite = AddSprite("Shape", {0, 0, 0});
    auto* shape = sprite->GetObject().AddBehaviour<DrawShape>();
    world.Step();
    EXPECT_EQ(sprite->GetMaterial().GetVector("_P1"), (eng::Vec4{-1, 1, 0, 0}));
    sprite->GetObject().SetLocalScale({2, 2, 1});
    world.Step();
    EXPECT_EQ(sprite->GetMaterial().GetVector("_P1"), (eng::Vec4{-0.5f, 0.5f, 0, 0}));
    EXPECT_EQ(shape->targetPositions[1], (eng::Vec2{-2, 2}));
    world.Step();
    EXPECT_EQ(sprite->GetMaterial().GetVector("_P1"), (eng::Vec4{-1, 1, 0, 0}));
    // Resetting gives the unscaled corner (1, 1) although the object's scale is still 2.
    shape->ResetShape();
    EXPECT_EQ(shape->targetPositions[3], (eng::Vec2{1, 1}));
}

// The sprite's grid runs from 0 to 4 with y pointing up, so the bottom left corner lands on (0, 0)
// and the top right on (4, 4).
TEST_F(SpriteShapesTest, QuadSpriteMakerMapsAUnitSquareOntoTheGridCorners) {
    auto* maker = world.Create("Quad")->AddBehaviour<QuadSpriteMaker>();
    EXPECT_EQ(maker->LocalToSprite(maker->topLeft), (eng::Vec2{0, 4}));
    EXPECT_EQ(maker->LocalToSprite(maker->topRight), (eng::Vec2{4, 4}));
    EXPECT_EQ(maker->LocalToSprite(maker->bottomLeft), (eng::Vec2{0, 0}));
    EXPECT_EQ(maker->LocalToSprite(maker->bottomRight), (eng::Vec2{4, 0}));
}

// The camera sees x from -10 to 10 with the edge included, so 10 shows and 10.5 does not. Leaving
// the screen clears the renderer's sprite, and coming back loads it again.
TEST_F(SpriteShapesTest, ResourceSpriteShowsOnlyWhileItsPositionIsOnScreen) {
    eng::Object* rug = world.Create("Rug");
    rug->SetPosition({10, 0, 0});  // on the right edge: still on screen
    auto* r = rug->AddBehaviour<eng::SpriteRenderer>();
    auto* load = rug->AddBehaviour<LoadResourceSpriteWhileOnScreen>();
    load->resourcesSprite.path = "Samples/Duck";
    world.Step();
    ASSERT_NE(r->sprite, nullptr);
    rug->SetPosition({10.5f, 0, 0});
    world.Step();
    EXPECT_EQ(r->sprite, nullptr);
    rug->SetPosition({0, 0, 0});
    world.Step();
    EXPECT_NE(r->sprite, nullptr);
}

TEST_F(SpriteShapesTest, ResourcesSpriteKeepsWhatGetSpriteLoadsButNotGetSpriteOnce) {
    ResourcesSprite named{"Samples/Duck"};
    auto first = named.GetSprite();
    EXPECT_EQ(named.GetSprite(), first);
    EXPECT_TRUE(world.Logged("Sprite path: Samples/Duck"));
    EXPECT_TRUE(world.Logged("Getting sprite: "));
    // A fresh object is needed here, because the first one already holds the sprite that
    // GetSprite() stored.
    ResourcesSprite once{"Samples/Duck"};
    once.GetSpriteOnce();
    EXPECT_EQ(once.storedSprite, nullptr);
}
