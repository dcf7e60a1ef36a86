// Colour, shader, sorting and parallax behaviours on the null renderer.
#include <algorithm>
#include <cmath>

#include "core/BehaviourWorld.h"
#include "core/behaviours/ColourBehaviours.h"
#include "core/behaviours/FadeBehaviours.h"
#include "core/behaviours/Parallax.h"
#include "core/behaviours/Sorting.h"
#include "core/ui/UiImages.h"
#include "core/util/UtilGradient.h"
#include "engine/ui/UI.h"

namespace {
class ColourSortingTest : public BehaviourWorld {};
}  // namespace

TEST_F(ColourSortingTest, HueCyclesWithScaledTimeOnTheRenderersOwnMaterial) {
    auto* sprite = AddSprite("Gem", {0, 0, 0});
    sprite->GetObject().AddBehaviour<RotateHue>()->speed = 0.5f;
    world.Step(60);
    // Read after stepping, so it is the same clock value the last frame used. After 60 frames it
    // is about 1 s, which makes the expected hue about 0.5.
    const float t = eng::Time::timeSinceLevelLoad();
    EXPECT_NEAR(sprite->GetMaterial().GetVector("_HSVAAdjust").x, t * 0.5f, 1e-4);
    EXPECT_FALSE(eng::Material::Default()->HasProperty("_HSVAAdjust"));  // the shared one is untouched

    world.SetTimeScale(0);  // paused: the hue stands still
    const float before = sprite->GetMaterial().GetVector("_HSVAAdjust").x;
    world.Step(30);
    EXPECT_FLOAT_EQ(sprite->GetMaterial().GetVector("_HSVAAdjust").x, before);
}

TEST_F(ColourSortingTest, ShaderTimeCountsRealSecondsWhilePaused) {
    world.Create("Clock")->AddBehaviour<ShaderTime>();
    world.SetTimeScale(0);
    // The world runs 60 frames a second, so 30 frames are half a real second although game time
    // stands still.
    world.Step(30);
    EXPECT_NEAR(eng::Shader::GetGlobalFloat("_UTime"), 0.5f, 1e-4);
}

TEST_F(ColourSortingTest, MidgroundWrapsAgainstTheCamera) {
    // The layer moves a tenth of the camera's way in the other direction and wraps: 105 gives
    // -10.5, while 210 would give -21 and comes back by 20.48 to -0.52. One layer serves all the
    // cases, so the jump from 210 to -105 also shows that an earlier wrap leaves no offset behind.
    const struct { float cameraX, localX; } cases[] = {{0, 0}, {105, -10.5f}, {210, -0.52f}, {-105, 10.5f}};
    auto* layer = world.Create("Hills")->AddBehaviour<Midground>();
    for (const auto& c : cases) {
        MoveCamera({c.cameraX, 30, 0});
        world.Step();
        EXPECT_NEAR(layer->GetObject().LocalPosition().x, c.localX, 1e-3) << c.cameraX;
        EXPECT_NEAR(layer->GetObject().LocalPosition().y, -3, 1e-4);  // y offset 0 - 30 / 10
    }
}

TEST_F(ColourSortingTest, FlashObjectBlinksThenGoesAfterTwiceItsCount) {
    eng::Object* warning = world.Create("Warning");
    warning->AddBehaviour<FlashObject>()->flashTime = 0.25f;
    // The object is destroyed during the test, so its end is read through a reference that turns
    // null and not through the raw pointer.
    eng::ObjectRef ref(warning);
    world.Step();
    EXPECT_FALSE(warning->ActiveSelf());  // hidden for the first 0.25 s
    world.StepSeconds(0.2f);
    EXPECT_FALSE(warning->ActiveSelf());
    world.StepSeconds(0.1f);
    EXPECT_TRUE(warning->ActiveSelf());
    // The clock now stands at about 3.92 s and after the next step at about 4.12 s. The end lies
    // between them, at 4 s, which is 16 intervals of 0.25 s.
    world.StepSeconds(3.6f);
    EXPECT_TRUE(ref.Get() != nullptr);
    world.StepSeconds(0.2f);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(ColourSortingTest, AlphaDecayLosesOneUnitPerSecondFromItsOwnAlpha) {
    auto* sprite = AddSprite("Puff", {0, 0, 0});
    sprite->color.a = 0.8f;
    sprite->GetObject().AddBehaviour<AlphaDecay>();
    world.Step();
    // The first frame takes nothing off, so the 30 frames that follow are exactly half a second:
    // 0.8 - 0.5 = 0.3.
    EXPECT_FLOAT_EQ(sprite->color.a, 0.8f);
    world.Step(30);
    EXPECT_NEAR(sprite->color.a, 0.3f, 1e-4);
    world.Step(20);
    // Another third of a second leaves about -0.03: the decay does not clamp alpha at zero.
    EXPECT_LT(sprite->color.a, 0);
}

TEST_F(ColourSortingTest, BGBlinkFlashesDarkOnlyNearTheTroughOfItsWave) {
    auto* sprite = AddSprite("Backdrop", {0, 0, 0});
    auto* blink = sprite->GetObject().AddBehaviour<BGBlink>();
    int dark = 0;
    for (int f = 0; f < 189; ++f) {  // about pi seconds
        world.Step();
        if (sprite->color.a > 0) {
            ++dark;
            // i is read after the step, so it is the value that produced this frame's alpha.
            EXPECT_LT(std::sin(blink->i), -0.95f);
        }
    }
    // A sine stays below -0.95 for 2 * acos(0.95), about 0.635 radians of each turn. With i
    // advancing by 2 a second that lasts 0.32 s, and the 189 frames cover one whole turn. The
    // tolerance allows a frame or so at each end of the dark stretch.
    EXPECT_NEAR(dark / 60.0f, 0.32f, 0.04f);
}

TEST_F(ColourSortingTest, SortByYAxisDrawsLowerSpritesInFront) {
    AddSprite("High", {0, 2, 0});
    AddSprite("Low", {0, -2, 0});
    // The behaviour goes on the camera and not on the sprites, because it changes the order in
    // which that camera draws.
    cameraObject->AddBehaviour<SortByYAxis>();
    world.Step(2);
    const auto* frame = renderer->LastFrame().Camera("Main Camera");
    ASSERT_NE(frame, nullptr);
    // Order() lists the sprites as they were drawn, so the last name lies in front.
    EXPECT_EQ(frame->Order(), (std::vector<std::string>{"High", "Low"}));
}

TEST_F(ColourSortingTest, SetSortingLayerAppliesWhenItStartsAndToAnotherRenderer) {
    // The layer names are shared by the whole process, so they are kept here and put back on the
    // last line. The checks in between are EXPECTs, which never return early and skip that.
    const std::vector<std::string> layers = eng::SortingLayers::Names();
    eng::SortingLayers::Set({"Default", "Back", "Front"});
    auto* own = AddSprite("Tree", {0, 0, 0});
    auto* set = own->GetObject().AddBehaviour<SetSortingLayer>();
    set->MySortingLayer = "Back";
    set->MySortingOrderInLayer = 2;
    world.Step();
    EXPECT_EQ(own->SortingLayerName(), "Back");
    EXPECT_EQ(own->sortingOrder, 2);

    auto* other = AddSprite("Bush", {0, 0, 0});
    set->MySortingLayer = "Front";
    // Once MyRenderer is bound, SetLayer writes to that renderer and leaves the object's own one
    // alone, which is why "Tree" stays on "Back". The call takes effect at once, without a step.
    set->MyRenderer.Bind(&other->GetObject());
    set->SetLayer();
    EXPECT_EQ(other->SortingLayerName(), "Front");
    EXPECT_EQ(own->SortingLayerName(), "Back");
    eng::SortingLayers::Set(layers);
}

TEST_F(ColourSortingTest, CopyColourTakesAnotherSpritesOrThePlayersBodyColour) {
    auto* source = AddSprite("Source", {0, 0, 0});
    source->color = eng::Color::Blue();
    auto* copy = AddSprite("Copy", {0, 0, 0});
    auto* cc = copy->GetObject().AddBehaviour<CopyColour>();
    cc->spriteRendererToCopy.Bind(&source->GetObject());
    // With update set the colour is copied again in later frames, so the change to green below is
    // picked up as well.
    cc->update = true;
    world.Step();
    EXPECT_EQ(copy->color, eng::Color::Blue());
    source->color = eng::Color::Green();
    world.Step();
    EXPECT_EQ(copy->color, eng::Color::Green());

    auto* duck = AddSprite("Duck", {0, 0, 0});
    duck->GetObject().AddBehaviour<CopyColour>()->playerBodyColour = true;
    world.Step();
    EXPECT_EQ(duck->color, eng::Color::Red());  // before any player duck was drawn
}

TEST_F(ColourSortingTest, InheritSpriteColourParticlesPicksTheEntryOfTheShownSprite) {
    auto* sprite = AddSprite("Hat 3", {0, 0, 0});
    auto* inherit = sprite->GetObject().AddBehaviour<InheritSpriteColourParticles>();
    inherit->colour1 = eng::Color::Black();
    InheritSpriteColourParticles::SpriteColours other, mine;
    other.sprite.SetName("Hat 1");
    other.colours = {eng::Color::Red(), eng::Color::Red()};
    mine.sprite.SetName("Hat 3");
    mine.colours = {eng::Color::Green(), eng::Color::Blue()};
    // The entry that does not match comes first, so simply taking the first entry would give red
    // and fail.
    inherit->spriteCols = {other, mine};
    world.Step();
    EXPECT_EQ(inherit->colour1, eng::Color::Green());
    EXPECT_EQ(inherit->colour2, eng::Color::Blue());

    auto* plain = AddSprite("Plain", {0, 0, 0});
    auto* keep = plain->GetObject().AddBehaviour<InheritSpriteColourParticles>();
    keep->colour1 = eng::Color::Yellow();
    // No entry is named "Plain", so the yellow set above must survive.
    keep->spriteCols = {other};
    world.Step();
    EXPECT_EQ(keep->colour1, eng::Color::Yellow());
}

TEST(UtilGradientTest, LerpSamplesAtTheKeysOfBoth) {
    eng::Gradient a({{eng::Color::Red(), 0}, {eng::Color::Blue(), 1}}, {{1, 0}, {0, 1}});
    eng::Gradient b({{eng::Color::Green(), 0}, {eng::Color::White(), 1}}, {{0, 0}, {1, 1}});
    // At t = 0 the result must equal a, and at t = 1 it must equal b. Both have keys at 0 and 1
    // only, so merging the times still gives two keys.
    for (float t : {0.0f, 1.0f}) {
        eng::Gradient g = Util::Gradient::Lerp(a, b, t);
        ASSERT_EQ(g.ColorKeys().size(), 2u);
        for (float s : {0.0f, 1.0f})
            EXPECT_EQ(g.Evaluate(s), (t == 0 ? a : b).Evaluate(s)) << t << " at " << s;
    }
    eng::Gradient mid({{eng::Color::Red(), 0}, {eng::Color::Red(), 0.5f}}, {{1, 0.25f}});
    // The colour times are 0 and 1 from a, 0 and 0.5 from mid; the alpha times add 0.25. With both
    // flags off, colour and alpha each get a key at all four times.
    eng::Gradient g = Util::Gradient::Lerp(a, mid, 0.5f, false, false);
    std::vector<float> times;
    for (const auto& k : g.ColorKeys()) times.push_back(k.time);
    std::sort(times.begin(), times.end());
    EXPECT_EQ(times, (std::vector<float>{0, 0.25f, 0.5f, 1}));  // each time once
    EXPECT_EQ(g.AlphaKeys().size(), 4u);
    const eng::Color half = g.Evaluate(0.5f);  // half way between purple and red
    EXPECT_NEAR(half.r, 0.75f, 1e-5);
    EXPECT_NEAR(half.b, 0.25f, 1e-5);
    // Alpha at 0.5 is 0.5 in a and 1 in mid, whose single key holds everywhere, so the mean is
    // 0.75.
    EXPECT_NEAR(half.a, 0.75f, 1e-5);
    // With the first flag set, the alpha time 0.25 adds no colour key, which leaves 0, 0.5 and 1.
    EXPECT_EQ(Util::Gradient::Lerp(a, mid, 0.5f, true, false).ColorKeys().size(), 3u);
}

TEST_F(ColourSortingTest, CustomImageShiftsItsHueOncePerSecondOfGameTimeWhenDrawn) {
    eng::Object* canvas = world.Create("Canvas");
    // The hue is set as the image is drawn, so the image needs a canvas above it and a rectangle
    // of its own.
    canvas->AddBehaviour<eng::Canvas>();
    eng::Object* o = world.Create("Rainbow", canvas);
    o->AddBehaviour<eng::RectTransform>();
    auto* image = o->AddBehaviour<CustomImage>();
    image->SetSharedMaterial(eng::Material::Create("Custom/HueShift"));
    const struct {
        int frames;
        // Running totals of game time are about 0.75, 1.25, 1.25 and 1.58 s, so the expected
        // shifts are 0.75, 0.25, 0.25 and 0.58. The third step is paused and must not move the
        // hue.
        float timeScale;
    } steps[] = {{45, 1}, {30, 1}, {30, 0}, {20, 1}};
    for (const auto& s : steps) {
        world.SetTimeScale(s.timeScale);
        world.Step(s.frames);
        const float t = eng::Time::timeSinceLevelLoad();
        EXPECT_NEAR(image->GetMaterial().GetFloat("_HueShift"), std::fmod(t, 1.0f), 1e-4) << t;
    }
    // Guards the test itself: had the clock stayed under 1 s, the wrap in fmod would never have
    // been tried.
    EXPECT_GT(eng::Time::timeSinceLevelLoad(), 1.5f);
    // The shift is written to the image's own material, so other users of the shared one keep
    // their hue.
    EXPECT_FALSE(image->SharedMaterial()->HasProperty("_HueShift"));
}
