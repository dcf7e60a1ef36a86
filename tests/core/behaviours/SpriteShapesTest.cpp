// Sprites spanning points, shader-drawn shapes, the quad mapping, sprites loaded while on screen or
// by path, and the screen settings dialog.
#include "core/BehaviourWorld.h"
#include "core/behaviours/ResourcesSprite.h"
#include "core/behaviours/SpriteShapes.h"
#include "core/ui/DisplayDialog.h"
#include "core/ui/UiImages.h"
#include "engine/platform/FakeServices.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/ui/UI.h"

namespace {
// Adds nothing to its base, which supplies the world and AddSprite. It gives these tests their own
// suite and is the base that DisplayDialogTest builds its dialog on.
class SpriteShapesTest : public BehaviourWorld {};
}  // namespace

// Point A stays at the origin and B goes to (3, 4), a 3-4-5 triangle. The rope must therefore end
// at the midpoint (1.5, 2), be 5 long and turn by atan2(4, 3), about 53.13 degrees. The angle is
// the same in both passes; only the side that takes the length changes.
TEST_F(SpriteShapesTest, StretchBetweenPointsSpansAndFacesTheSecondPoint) {
    for (bool vertical : {false, true}) {
        eng::Object* a = world.Create("A");
        eng::Object* b = world.Create("B");
        b->SetPosition({3, 4, 0});
        // Starts well away from the midpoint, so the position checks can pass only if the
        // behaviour moved the rope during the step.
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
    // Point B is left unbound. With one end missing there is no midpoint or length to work out, so
    // both the position and the starting 1 by 1 size have to survive the step.
    stretch->pointA.transform.Bind(world.Create("A"));
    world.Step();
    EXPECT_EQ(rope->GetObject().Position(), (eng::Vec3{9, 9, 0}));
    EXPECT_EQ(rope->DrawnSize(), (eng::Vec2{1, 1}));
}

// The shader point is the target point divided by the object's scale, and the targets catch up
// with a new scale one frame late. At scale 2 the first step still divides the old target: -1 / 2
// = -0.5. The targets then become (-2, 2), and the next step gives -2 / 2 = -1 again.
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
    // The object is still at scale 2 here, yet the reset puts the corner back at 1 and not at 2.
    shape->ResetShape();
    EXPECT_EQ(shape->targetPositions[3], (eng::Vec2{1, 1}));
}

// The corners are read from the maker's own fields and no frame is run, so the mapping has to work
// straight after creation. Sprite space starts at the bottom left and runs to 4 on both axes, with
// y going up.
TEST_F(SpriteShapesTest, QuadSpriteMakerMapsAUnitSquareOntoTheGridCorners) {
    auto* maker = world.Create("Quad")->AddBehaviour<QuadSpriteMaker>();
    EXPECT_EQ(maker->LocalToSprite(maker->topLeft), (eng::Vec2{0, 4}));
    EXPECT_EQ(maker->LocalToSprite(maker->topRight), (eng::Vec2{4, 4}));
    EXPECT_EQ(maker->LocalToSprite(maker->bottomLeft), (eng::Vec2{0, 0}));
    EXPECT_EQ(maker->LocalToSprite(maker->bottomRight), (eng::Vec2{4, 0}));
}

TEST_F(SpriteShapesTest, ResourceSpriteShowsOnlyWhileItsPositionIsOnScreen) {
    eng::Object* rug = world.Create("Rug");
    rug->SetPosition({10, 0, 0});  // on the right edge: still on screen
    auto* r = rug->AddBehaviour<eng::SpriteRenderer>();
    auto* load = rug->AddBehaviour<LoadResourceSpriteWhileOnScreen>();
    load->resourcesSprite.path = "Samples/Duck";
    world.Step();
    // Stops the test if nothing was loaded, since the later null check would then pass without
    // anything having been unloaded.
    ASSERT_NE(r->sprite, nullptr);
    // Half a unit past the edge is enough to clear the renderer's sprite. Coming back to the
    // centre has to fill it again, so the behaviour keeps checking the position after its first
    // load.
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
    ResourcesSprite once{"Samples/Duck"};
    // The returned sprite is dropped on purpose: the test looks only at whether the call left
    // something in storedSprite, as GetSprite would.
    once.GetSpriteOnce();
    EXPECT_EQ(once.storedSprite, nullptr);
}

TEST_F(SpriteShapesTest, ImageOnDemandLoadsItsSpriteByPathWhenItStarts) {
    eng::Object* canvas = world.Create("Canvas");
    canvas->AddBehaviour<eng::Canvas>();
    const struct {
        const char* path;
        bool shows;
    } cases[] = {{"Samples/Duck", true}, {"Samples/No Such Picture", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        eng::Object* o = world.Create("Picture", canvas);
        o->AddBehaviour<eng::RectTransform>();
        auto* image = o->AddBehaviour<ImageOnDemand>();
        // The path must be set before the step, because the image reads it when it starts and not
        // when it is added.
        image->spritePath = c.path;
        world.Step();
        EXPECT_EQ(image->sprite, c.shows ? eng::Sprites::Load(c.path) : nullptr);
    }
    EXPECT_TRUE(world.Logged("\"Samples/No Such Picture\" names no sprite"));
}

namespace {
// Builds the smallest canvas the dialog can work with: a dropdown with a caption, a switch and the
// dialog itself. The screen is a fake, so a test chooses which modes exist and reads back the
// resolution calls that were made.
class DisplayDialogTest : public SpriteShapesTest {
  protected:
    void SetUp() override {
        fakes = eng::InstallPlatformFakes(world.GetEngine());
        eng::Object* canvas = world.Create("Canvas");
        canvas->AddBehaviour<eng::Canvas>();
        eng::Object* list = world.Create("Resolution Select", canvas);
        list->AddBehaviour<eng::RectTransform>();
        list->AddBehaviour<eng::Image>();
        dropdown = list->AddBehaviour<eng::Dropdown>();
        eng::Object* caption = world.Create("Caption", list);
        caption->AddBehaviour<eng::RectTransform>();
        dropdown->captionText = caption->AddBehaviour<eng::Text>();
        // A second text under the dropdown with a size far from 25, so the font check covers more
        // than the caption.
        world.Create("Arrow", list)->AddBehaviour<eng::Text>()->fontSize = 60;
        eng::Object* box = world.Create("Fullscreen", canvas);
        box->AddBehaviour<eng::RectTransform>();
        toggle = box->AddBehaviour<eng::Toggle>();
        dialog = world.Create("Dialog", canvas)->AddBehaviour<DisplayDialog>();
        // Both references are bound before the dialog starts. One test then calls Start itself,
        // the other lets the first step do it.
        dialog->resolutionSelect.Bind(list);
        dialog->fullscreenToggle.Bind(box);
    }
    eng::PlatformFakes fakes{};
    eng::Dropdown* dropdown = nullptr;
    eng::Toggle* toggle = nullptr;
    DisplayDialog* dialog = nullptr;
};
}  // namespace

TEST_F(DisplayDialogTest, ListsModesUnder2000LinesAndPicksTheLargestUnder1500) {
    const struct {
        std::vector<eng::Resolution> modes;
        std::vector<std::string> options;
        // An index into the filtered options, not into modes. In the last case 1280x720 is the
        // second mode but option 0, because the mode before it was dropped.
        int chosen;
    } cases[] = {
        {{{1280, 720}, {1920, 1080}, {2560, 1600}, {3840, 2160}}, {"1280x720", "1920x1080", "2560x1600"}, 1},
        {{{1024, 768}}, {"1024x768"}, 0},
        {{{2560, 1600}, {2880, 1800}}, {"2560x1600", "2880x1800"}, 0},  // none under 1500: the first
        {{{0, 0}, {1280, 720}}, {"1280x720"}, 0},                       // a mode without a size is left out
    };
    for (const auto& c : cases) {
        fakes.screen->resolutions = c.modes;
        // An option that is no mode. It must be gone after Start, which shows that the list is
        // replaced and not added to; the options of the case before must go the same way.
        dropdown->AddOptions({"left over"});
        dialog->Start();
        EXPECT_EQ(dropdown->options, c.options);
        EXPECT_EQ(dropdown->Value(), c.chosen);
        EXPECT_EQ(dropdown->captionText.Get()->text, c.options[static_cast<size_t>(c.chosen)]);
    }
    for (eng::Text* label : dropdown->GetObject().GetAllInChildren<eng::Text>(true))
        EXPECT_EQ(label->fontSize, 25);
    EXPECT_TRUE(world.Logged("loop count: 2"));
    EXPECT_TRUE(world.Logged("found 0x0; left out of the list"));
}

TEST_F(DisplayDialogTest, OkayAppliesTheChosenModeWithTheFullScreenSwitch) {
    fakes.screen->resolutions = {{1280, 720}, {1920, 1080}, {2560, 1600}, {3840, 2160}};
    // The dialog starts in this step and reads the modes then, so they have to be set first.
    world.Step();
    // Index 2 of the filtered list is 2560x1600. The switch has not been touched yet, so the first
    // call must be windowed.
    dropdown->SetValue(2);
    dialog->Okay();
    toggle->SetIsOn(true);
    dropdown->SetValue(0);
    dialog->Okay();
    // Comparing the whole list also proves that nothing but Okay changes the screen: starting the
    // dialog, choosing an option and flipping the switch add no calls.
    EXPECT_EQ(fakes.screen->calls, (std::vector<std::string>{"SetResolution 2560x1600 windowed",
                                                             "SetResolution 1280x720 fullscreen"}));
}
