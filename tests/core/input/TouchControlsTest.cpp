// The touch hints drawn from the "Mobile Controls" template, their fade, and choosing a result
// button with left, right and the action button.
#include <algorithm>
#include <vector>

#include "core/BehaviourWorld.h"
#include "core/input/Input2.h"
#include "core/input/InputSystem.h"
#include "core/input/MobileControls.h"
#include "engine/core/StateResets.h"
#include "engine/data/JsonTemplate.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"

namespace {
using Kind = MobileControls::GraphicType;

class TouchControlsTest : public BehaviourWorld {
  protected:
    // The lookup goes by name, so it finds a hint however it was made and gives null once the hint
    // has removed itself, which the pause test relies on.
    eng::Object* Hint() { return world.Find("Mobile Controls"); }

    struct Drawn {
        Kind kind;
        eng::Vec2 viewport;
    };
    // Checks the hint's pictures, in drawing order, against the template entries of those kinds.
    void ExpectDrawn(const std::vector<Drawn>& expected) {
        eng::Object* hint = Hint();
        // An ASSERT in a void helper returns from the helper alone. After a failure here the
        // calling test carries on with its next statement.
        ASSERT_NE(hint, nullptr);
        auto* controls = hint->Get<MobileControls>();
        auto* canvas = hint->Get<eng::Canvas>();
        ASSERT_NE(controls, nullptr);
        ASSERT_NE(canvas, nullptr);
        const auto& children = hint->Children();
        // The counts are compared before the loop, because the loop indexes the children by the
        // positions of the expected list.
        ASSERT_EQ(children.size(), expected.size());
        for (size_t n = 0; n < expected.size(); ++n) {
            SCOPED_TRACE(n);
            const eng::Object& o = *children[n];
            // Sprite, size, rotation and flip are expected from the first template entry of the
            // kind, so the template can be retuned without touching this test. Only the order and
            // the points are fixed by the cases.
            auto entry = std::find_if(controls->graphics.begin(), controls->graphics.end(),
                                      [&](const auto& g) { return g.graphicType == expected[n].kind; });
            ASSERT_NE(entry, controls->graphics.end());
            EXPECT_EQ(o.name, "Image");
            auto* image = o.Get<eng::Image>();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->sprite, eng::Sprites::Load(entry->sprite.Name()));
            // A picture that took raycasts could catch a touch meant for whatever lies under it.
            EXPECT_FALSE(image->raycastTarget);
            auto* rt = o.Get<eng::RectTransform>();
            // The points are fractions of the canvas size: x = -0.25 on a canvas 800 wide must end
            // up at -200.
            EXPECT_NEAR(rt->anchoredPosition.x, expected[n].viewport.x * canvas->Size().x, 1e-3);
            EXPECT_NEAR(rt->anchoredPosition.y, expected[n].viewport.y * canvas->Size().y, 1e-3);
            EXPECT_EQ(rt->sizeDelta, (eng::Vec2{float(entry->size.x), float(entry->size.y)}));
            EXPECT_FLOAT_EQ(o.LocalRotation(), entry->rotation);
            // Mirroring shows as a negative x scale, so a flipped entry reads -1 and a plain one
            // 1.
            EXPECT_EQ(o.LocalScale().x, entry->flipX ? -1 : 1);
        }
    }
};
}  // namespace

TEST_F(TouchControlsTest, EachHintDrawsItsPicturesInOrderAtTheirScreenPoints) {
    // The outer vertical-line hints place their arrows a quarter of the width to each side. The
    // speedPro arrows are not centred on their line: at -0.17, it has the up arrow 0.335 above it
    // and the down arrow 0.165 below.
    const struct {
        MobileControlsType type;
        std::vector<Drawn> drawn;
    } cases[] = {
        {MobileControls::Type::leftRight,
         {{Kind::lineVertical, {0, 0}}, {Kind::leftArrow, {-0.25f, 0}}, {Kind::rightArrow, {0.25f, 0}}}},
        {MobileControls::Type::leftRightCurved,
         {{Kind::lineVertical, {0, 0}},
          {Kind::leftArrowCurved, {-0.25f, 0}},
          {Kind::rightArrowCurved, {0.25f, 0}}}},
        {MobileControls::Type::speedPro,
         {{Kind::lineHorizontal, {0, -0.17f}},
          {Kind::upArrow, {0, 0.165f}},
          {Kind::downArrow, {0, -0.335f}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MobileControls::ShowControls(c.type);
        ExpectDrawn(c.drawn);
        // Each hint has to be gone before the next case, since Hint() searches by name and could
        // otherwise return the previous one. The step gives the destruction a frame to complete.
        world->Destroy(Hint());
        world.Step();
    }
}

TEST_F(TouchControlsTest, TheTemplateCarriesEveryKindAndOnlyWidth275KeepsTheAspect) {
    eng::Object* hint = MobileControls::Template().Instantiate();
    ASSERT_NE(hint, nullptr);
    auto* controls = hint->Get<MobileControls>();
    ASSERT_NE(controls, nullptr);
    // The loop walks the enum values from 0 to lineVertical, so a kind declared after lineVertical
    // would not be checked here.
    for (int k = 0; k <= static_cast<int>(Kind::lineVertical); ++k) {
        SCOPED_TRACE(k);
        eng::Object* o = controls->DrawImage(static_cast<Kind>(k), {0, 0});
        ASSERT_NE(o, nullptr);
        EXPECT_NE(o->Get<eng::Image>()->sprite, eng::Sprites::Missing());
    }
    // The neighbours on both sides show an exact match on 275 rather than a limit. The height is
    // 275 in all three rounds, so the width alone decides.
    for (int width : {275, 274, 300}) {
        // Replacing the whole list also leaves upArrow as the one kind with an entry, which the
        // downArrow check after the loop needs.
        controls->graphics = {{Kind::upArrow, {}, {width, 275}, 0, false}};
        EXPECT_EQ(controls->DrawImage(Kind::upArrow, {0, 0})->Get<eng::Image>()->preserveAspect, width == 275)
            << width;
    }
    // A kind without an entry gives null and a log line that names the kind by its enum number.
    EXPECT_EQ(controls->DrawImage(Kind::downArrow, {0, 0}), nullptr);
    EXPECT_TRUE(world.Logged("no graphics entry of kind 5"));
}

TEST_F(TouchControlsTest, PicturesFadeToAPeakSetByTheirRedThenTheHintRemovesItself) {
    // The two middle cases close in on the switch: a red of 0.51 still peaks at 0.5, while exactly
    // 0.5 already falls to the lower peak of 0.25.
    const struct { float red, peak; } cases[] = {{1, 0.5f}, {0.51f, 0.5f}, {0.5f, 0.25f}, {0, 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.red);
        eng::Object* root = world.Create("Hint");
        // The hint is built by hand here, and it gets a canvas because the pictures are placed by
        // the canvas size.
        root->AddBehaviour<eng::Canvas>();
        auto* controls = root->AddBehaviour<MobileControls>();
        controls->graphics = {{Kind::rightArrow, {}, {275, 275}, 0, false}};
        auto* image = controls->DrawImage(Kind::rightArrow, {0.25f, 0})->Get<eng::Image>();
        // The red must be set before Animate starts, because it decides the peak. The alpha of 1
        // also makes the drop to 0 on starting visible.
        image->color = {c.red, 1, 1, 1};
        controls->StartRoutine(controls->Animate());
        // The handle turns null when the object is destroyed, whereas the raw root pointer would
        // be left dangling.
        eng::Handle<eng::Object> alive = root;
        EXPECT_EQ(image->color.a, 0);  // the blend is taken before the first step
        float highest = 0, seconds = 0;
        // The handle is tested before each read of image, which dies with the hint. The limit of
        // three seconds turns a hint that stays forever into a failed check instead of an endless
        // loop.
        while (alive.Get() && seconds < 3) {
            highest = std::max(highest, image->color.a);
            world.Step();
            seconds += eng::TestWorld::kFrame;
        }
        EXPECT_FLOAT_EQ(highest, c.peak);
        // The whole life of a hint, fade in to removal, has to last between 1.7 and 1.85 seconds.
        EXPECT_GT(seconds, 1.7f);
        EXPECT_LT(seconds, 1.85f);
    }
}

TEST_F(TouchControlsTest, AHintStandsStillWhileTheGameIsPaused) {
    MobileControls::LeftRight(false);
    world.StepSeconds(0.5f);
    world.SetTimeScale(0);
    // Three seconds is longer than a hint's whole life, so a fade running on real time would have
    // removed it by the next check.
    world.StepSeconds(3);
    ASSERT_NE(Hint(), nullptr);
    world.SetTimeScale(1);
    // Half a second before the pause and 1.5 after it make 2 seconds of game time, enough for the
    // hint to finish.
    world.StepSeconds(1.5f);
    EXPECT_EQ(Hint(), nullptr);
}

namespace {
class InputSystemTest : public BehaviourWorld {
  protected:
    void SetUp() override {
        // The resets come before the new Input is added, so each test begins from reset state
        // whatever the previous one left behind.
        eng::StateResets::ResetAll();
        input = eng::Input::AddTo(world.GetEngine());
    }
    eng::Object* Option(const char* name, eng::Vec2 at) {
        eng::Object* o = world.Create(name);
        o->SetPosition({at.x, at.y, 0});
        auto* button = o->AddBehaviour<eng::Button>();
        // The lambda keeps only the pointer to the name, so the text must outlive the button. The
        // string literals passed by the tests do.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        // The text sits on a child, where LabelColour looks for it and where the chooser has to
        // recolour it.
        world.Create("Label", o)->AddBehaviour<eng::Text>();
        return o;
    }
    InputSystem* Chooser(std::initializer_list<eng::Object*> options) {
        auto* chooser = world.Create("Results")->AddBehaviour<InputSystem>();
        // Both colours differ from the default white, so a label shows whether its option is
        // chosen, was dropped or was never touched.
        chooser->selected = {1, 1, 0, 1};
        chooser->notSelected = {0, 0, 1, 1};
        for (eng::Object* o : options) {
            eng::ObjectLink link;
            link.Bind(o);
            chooser->options.push_back(link);
        }
        // This step lets the chooser set itself up from the bound options, so they must be created
        // and placed before Chooser is called.
        world.Step();
        return chooser;
    }
    // Down and up go in separate frames, so the key is seen held for one frame and the next Press
    // counts as a new one.
    void Press(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step();
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step();
    }
    static eng::Color LabelColour(eng::Object* o) { return o->GetInChildren<eng::Text>()->color; }

    eng::Input* input = nullptr;
    std::vector<std::string> clicks;
};
}  // namespace

TEST_F(InputSystemTest, RightAndLeftPickTheNearestOptionOnEachSideOfTheRowsCentre) {
    eng::Object* left = Option("Retry", {-4, 0});
    eng::Object* middle = Option("Middle", {1, 0});
    eng::Object* right = Option("Continue", {3, 1});
    InputSystem* chooser = Chooser({left, middle, right});
    // The centre is the mean of the option positions: x is (-4 + 1 + 3) / 3 = 0 and y is (0 + 0 +
    // 1) / 3.
    EXPECT_EQ(chooser->currentPosition, (eng::Vec2{0, 1.0f / 3}));
    EXPECT_FALSE(chooser->SomethingSelected());

    // Middle at x = 1 lies nearer to the centre than Continue at x = 3, so it wins on the right.
    Press(eng::Key::RightArrow);
    EXPECT_EQ(chooser->selectedOption.Get(), middle);
    EXPECT_EQ(LabelColour(middle), (eng::Color{1, 1, 0, 1}));
    Press(eng::Key::RightArrow);  // the centre never moves: still the nearest on the right
    EXPECT_EQ(chooser->selectedOption.Get(), middle);
    Press(eng::Key::LeftArrow);
    EXPECT_EQ(chooser->selectedOption.Get(), left);
    EXPECT_EQ(LabelColour(middle), (eng::Color{0, 0, 1, 1}));
    EXPECT_EQ(LabelColour(left), (eng::Color{1, 1, 0, 1}));
    // Continue was never chosen and keeps its white: the notSelected colour goes to an option when
    // the choice leaves it, not to all the others.
    EXPECT_EQ(LabelColour(right), eng::Color::White());
}

TEST_F(InputSystemTest, AnOptionAtTheCentreCannotBeChosenAndNoOptionsChooseNothing) {
    eng::Object* a = Option("A", {-2, 0});
    // The mean x of -2, 0 and 2 is 0, so this option is neither left nor right of the centre. Its
    // height makes no difference to that.
    eng::Object* centre = Option("Centre", {0, 5});
    eng::Object* b = Option("B", {2, 0});
    InputSystem* chooser = Chooser({a, centre, b});
    for (eng::Key key : {eng::Key::RightArrow, eng::Key::LeftArrow}) {
        Press(key);
        EXPECT_NE(chooser->selectedOption.Get(), centre);
    }
    // With no options there is no mean position to take, and a key press must still leave the
    // choice empty. The first chooser is still in the world and hears the same key.
    InputSystem* empty = Chooser({});
    Press(eng::Key::RightArrow);
    EXPECT_FALSE(empty->SomethingSelected());
}

TEST_F(InputSystemTest, HoldingTheActionPressesTheChosenOptionEveryFrame) {
    eng::Object* retry = Option("Retry", {-2, 0});
    eng::Object* go = Option("Continue", {2, 0});
    Chooser({retry, go});
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step(3);
    EXPECT_TRUE(clicks.empty());  // nothing chosen yet
    // The key has to be released first so that the later KeyDown starts a new hold, this time with
    // an option chosen.
    input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
    world.Step();
    Press(eng::Key::RightArrow);
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    world.Step(3);
    // Three frames of holding give three clicks, so a listener has to cope with being called again
    // on the next frame.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Continue", "Continue", "Continue"}));
}

TEST_F(InputSystemTest, ADataTemplateLinksTheOptionsAndColours) {
    // The options are given as names and must resolve to the children of this same tree. Their
    // mean x is 0, which puts Continue on the right.
    const eng::Json tree = eng::Json::parse(R"({
        "name": "Results",
        "behaviours": [{"type": "InputSystem", "fields": {
            "options": ["Retry", "Continue"], "selected": {"r": 1, "g": 0.5, "b": 0, "a": 1}}}],
        "children": [
            {"name": "Retry", "position": {"x": -3, "y": 0, "z": 0}},
            {"name": "Continue", "position": {"x": 3, "y": 0, "z": 0},
             "children": [{"name": "Label", "behaviours": [{"type": "Text"}]}]}
        ]
    })");
    eng::TemplateAsset asset;
    eng::JsonReader reader("results");
    eng::ReadJson(tree, asset, reader);
    // The message is built only when the check fails, so front() is not called on an empty list of
    // problems.
    ASSERT_TRUE(reader.Clean()) << reader.Problems().front();
    eng::Object* results = eng::InstantiateTemplate(asset, world.GetEngine());
    ASSERT_NE(results, nullptr);
    // The chooser needs a frame to set up before it can answer a key, just as in Chooser().
    world.Step();
    Press(eng::Key::RightArrow);
    auto* chooser = results->Get<InputSystem>();
    EXPECT_EQ(chooser->selectedOption.Get(), results->FindChild("Continue"));
    EXPECT_EQ(LabelColour(results->FindChild("Continue")), (eng::Color{1, 0.5f, 0, 1}));
}
