// Live portraits: one rig and one texture per element, the two sizes, the off-screen layer, the
// happy face that lasts, and the large form that follows look changes.
#include <gtest/gtest.h>

#include "LooksFixture.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/AvatarGenerator.h"

namespace looks_test {
namespace {

// Portraits are measured against a renderer and a canvas shared by the elements of one test;
// g->Texture() and g.avatar give access to what a generator made, while counts over the scene and
// the live textures show what it left behind.
class AvatarTest : public LooksTest {
  protected:
    AvatarTest() {
        renderer = eng::AddRenderSystem(world.GetEngine());
        screen = eng::CreateScreen(world.GetEngine(), {0.2f, 0.3f, 0.4f, 1});
        // Taken after the renderer and screen exist, so textures they hold are in the baseline and
        // a later difference counts portraits alone.
        liveTextures = eng::RenderTexture::LiveCount();
    }
    // Sets small before returning, since the texture size is settled in Generate. The RawImage on
    // the same object is where the generator puts its texture.
    AvatarGenerator* Element(bool small, const char* name = "Portrait") {
        eng::Object* o = world.Create(name, screen.canvas);
        o->layer = eng::kUiLayer;
        o->AddBehaviour<eng::RectTransform>()->sizeDelta = {200, 200};
        o->AddBehaviour<eng::RawImage>();
        auto* g = o->AddBehaviour<AvatarGenerator>();
        g->small = small;
        return g;
    }
    // A portrait is a scene root rather than a child of its element, so it is found by its
    // template name. Objects already marked destroyed are skipped.
    int AvatarObjects() {
        int n = 0;
        for (eng::Object* root : world->SceneRoots())
            if (root->name == AvatarGenerator::kTemplate && !root->IsDestroyed()) ++n;
        return n;
    }
    // Call only after a portrait was generated: the avatar is dereferenced unchecked.
    static VavoGraphics* RigOf(AvatarGenerator& g) { return g.avatar->GetInChildren<VavoGraphics>(); }

    eng::RenderSystem* renderer = nullptr;
    eng::ScreenSetup screen;
    int liveTextures = 0;
};

TEST_F(AvatarTest, EachGenerateReplacesTheLastPortraitAndItsTexture) {
    AvatarGenerator* g = Element(false);
    VavoAppearance look;
    look.bodyColourID = 7;
    g->Generate(look, false, false);
    // Holding a reference keeps the first texture object alive past its replacement, so IsCreated
    // can show that the generator released it instead of merely dropping its pointer.
    std::shared_ptr<eng::RenderTexture> first = g->Texture();
    g->Generate(look, true, true);
    world.Step(2);

    EXPECT_EQ(AvatarObjects(), 1);
    EXPECT_EQ(eng::RenderTexture::LiveCount() - liveTextures, 1);
    EXPECT_FALSE(first->IsCreated());
    EXPECT_EQ(g->GetObject().Get<eng::RawImage>()->texture, g->Texture());
    EXPECT_EQ(RigOf(*g)->appearance, look);
    EXPECT_FALSE(RigOf(*g)->isPlayer);

    g->Clear();
    world.Step();
    EXPECT_EQ(AvatarObjects(), 0);
    EXPECT_EQ(eng::RenderTexture::LiveCount(), liveTextures);
    EXPECT_EQ(g->GetObject().Get<eng::RawImage>()->texture, nullptr);
}

// The pixel size follows small and the framing follows fullBody, independently: the third case is
// small with the full body, so 128 pixels but the wider view of 3.3, with the camera raised to
// 2.5.
TEST_F(AvatarTest, SmallAndLargeSizesAndFraming) {
    const struct {
        bool small, fullBody;
        int size;
        float orthographicSize;
    } cases[] = {{true, false, 128, 2.0f}, {false, false, 512, 2.0f}, {true, true, 128, 3.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        AvatarGenerator* g = Element(c.small);
        g->Generate({}, false, c.fullBody);
        ASSERT_TRUE(g->Texture());
        EXPECT_EQ(g->Texture()->Width(), c.size);
        EXPECT_EQ(g->Texture()->Height(), c.size);
        EXPECT_GT(g->Texture()->DepthBits(), 0);
        auto* camera = g->avatar->GetInChildren<eng::Camera>();
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.orthographicSize);
        if (c.fullBody) {
            EXPECT_FLOAT_EQ(camera->GetObject().LocalPosition().y, 2.5f);
        }
    }
}

TEST_F(AvatarTest, PortraitsLieApartOnALayerOnlyTheirCamerasDraw) {
    AvatarGenerator* a = Element(true, "A");
    AvatarGenerator* b = Element(true, "B");
    a->Generate({}, false, false);
    b->Generate({}, false, false);
    world.Step();

    // Both elements are made alike under one canvas, so the origin worked out from a serves b too.
    // Each portrait then shifts itself 0 to 1000 units along x, and unequal shifts keep the two
    // ducks apart.
    const eng::Vec3 origin = a->GetObject().Position() * 100.0f + eng::Vec3{0, -100, 0};
    const float offsetA = a->avatar->Position().x - origin.x, offsetB = b->avatar->Position().x - origin.x;
    EXPECT_GE(offsetA, 0);
    EXPECT_LE(offsetA, 1000);
    EXPECT_GE(offsetB, 0);
    EXPECT_LE(offsetB, 1000);
    EXPECT_NE(offsetA, offsetB);
    EXPECT_NEAR(a->avatar->Position().y, origin.y, 1e-3);

    const eng::FrameRecord& frame = renderer->LastFrame();
    int portraitCameras = 0;
    for (const eng::CameraRecord& cam : frame.cameras) {
        const bool portrait = cam.target == "Avatar";
        portraitCameras += portrait;
        // The equality checks both directions: a portrait camera must have drawn a body, and any
        // other camera must not have.
        EXPECT_EQ(cam.Find("body") != nullptr, portrait) << cam.camera;
    }
    // Without this count the loop would also pass on a frame in which no portrait was drawn.
    EXPECT_EQ(portraitCameras, 2);
}

TEST_F(AvatarTest, HappyPortraitKeepsItsHappyFace) {
    AvatarGenerator* g = Element(true);
    g->Generate({}, true, false);
    // Twelve seconds leave ample time for a timed face to run out or a blink to start; neither may
    // happen here.
    world.StepSeconds(12);
    VavoGraphics* rig = RigOf(*g);
    EXPECT_TRUE(rig->happy);
    EXPECT_FALSE(rig->blinking);
    EXPECT_EQ(SpriteOf(rig->eyeTop), Art().eyeTopFrontHappy.Get());

    g->Generate({}, false, false);
    world.StepSeconds(6);
    // The second Generate built a new rig, so it is looked up again instead of using the earlier
    // pointer.
    EXPECT_FALSE(RigOf(*g)->happy);
}

TEST_F(AvatarTest, LargePortraitFollowsALookChangeOnTheNextFrame) {
    AvatarGenerator* g = Element(false);
    VavoAppearance look;
    look.hatID = 1;
    look.hatColourID = 0;
    g->GenerateLargeForDyeShop(look, nullptr, false);
    world.Step();
    ASSERT_TRUE(g->currentAvatar);
    EXPECT_TRUE(world.Logged("setting avatar appearance as " + look.ToString()));
    const eng::Vec3 origin = g->GetObject().Position() * 100.0f + eng::Vec3{0, -100, 0};
    // Unlike the portraits from Generate, this one stands exactly at the origin's x, with no
    // shift.
    EXPECT_NEAR(g->avatar->Position().x, origin.x, 1e-3);

    // Only the rig's look is edited, with no call to the generator; a single frame must carry the
    // new colour into the texture.
    g->currentAvatar->appearance.hatColourID = 3;
    world.Step();
    const eng::Color want = Items::GetItem<Hat>(1)->graphics.colours[3];
    EXPECT_EQ(TintOf(g->currentAvatar->hatBottom), want);
    const eng::CameraRecord* cam = nullptr;
    for (const eng::CameraRecord& c : renderer->LastFrame().cameras)
        if (c.target == "Avatar") cam = &c;
    ASSERT_NE(cam, nullptr);
    const eng::DrawRecord* hat = cam->Find("hatBottom");
    ASSERT_NE(hat, nullptr);
    // Checks the colour actually drawn, not just the one set on the sprite, so the rig must have
    // updated before its camera rendered that frame.
    EXPECT_EQ(hat->color, want);
}

// Destroying the element's hierarchy does not reach the portrait, which is a separate scene root;
// the generator has to remove both it and the texture.
TEST_F(AvatarTest, DestroyingTheElementTakesItsPortraitAlong) {
    AvatarGenerator* g = Element(true);
    g->Generate({}, false, false);
    world.Step();
    world->Destroy(&g->GetObject());
    world.Step(2);
    EXPECT_EQ(AvatarObjects(), 0);
    EXPECT_EQ(eng::RenderTexture::LiveCount(), liveTextures);
}

}  // namespace
}  // namespace looks_test
