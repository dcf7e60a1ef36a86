// The game's buttons on a canvas: hover by the pointer and from code, the colour swap, the idle
// pulse, the click sound, the hand cursor and presses that fire on the way down; the kit's raised
// and icon buttons, and which of its pictures and cards let the pointer through.
#include "core/MenuWorld.h"
#include "core/ui/Kit.h"
#include "profile/SaveData.h"

using eng::Color;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

class MenuButtonsTest : public MenuWorld {
  protected:
    MenuButtonsTest() {
        // currentSaveProfile is shared static state, so the flag is set for each test and does not
        // depend on what an earlier one left.
        SaveData::currentSaveProfile.soundOn = true;
        canvasObject = world.Create("Canvas");
        canvas = canvasObject->AddBehaviour<eng::Canvas>();
        canvas->worldCamera = camera;
        canvasObject->AddBehaviour<eng::RectTransform>();
    }
    // Goes from the object's rectangle in canvas units to screen units, which the pointer events
    // use.
    eng::Vec2 ScreenCentre(const eng::Object& o) const {
        return canvas->CanvasToScreen(o.Get<eng::RectTransform>()->CanvasRect().Center());
    }
    void PointAt(eng::Vec2 screen) { Frame({eng::InputEvent::MouseMove(screen)}); }
    // Move, press and release take a frame each, so the button sees the pointer arrive before the
    // press and the press before the release.
    void ClickAt(eng::Vec2 screen) {
        PointAt(screen);
        Frame({eng::InputEvent::MouseDown(0)});
        Frame({eng::InputEvent::MouseUp(0)});
    }
    size_t Clicks() const { return audio->Recording()->Of(eng::AudioEvent::Kind::Play, "Pinwheel 1").size(); }
    static std::string TextAt(eng::Object& o, std::string_view path) {
        eng::Object* child = o.FindChild(path);
        eng::Text* text = child ? child->Get<eng::Text>() : nullptr;
        return text ? text->text : "<none>";
    }

    eng::Object* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(MenuButtonsTest, PointerHoverGrowsAndSwapsColoursAndLeavingRestoresThem) {
    ButtonDL* button =
        kit::Button(canvasObject, "Go", {0, 0}, {300, 100}, nullptr, {.background = kRed, .text = kWhite});
    eng::Object& o = button->GetObject();
    auto* hover = o.Get<HoverEffects>();
    Frame();
    PointAt(ScreenCentre(o));
    // The size eases towards its target, so it is checked after several frames and with a
    // tolerance, while the colours must match exactly.
    world.Step(12);
    EXPECT_TRUE(hover->hovered);
    EXPECT_NEAR(o.LocalScale().x, 1.08f, 1e-3f);
    EXPECT_EQ(o.Get<eng::Image>()->color, kWhite);
    EXPECT_EQ(o.GetInChildren<eng::Text>()->color, kRed);
    EXPECT_EQ(eng::Cursor::TextureName(), "HandPointer");
    EXPECT_EQ(eng::Cursor::HotSpot(), eng::Vec2(5, 2));

    PointAt({1, 1});
    world.Step(12);
    EXPECT_FALSE(hover->hovered);
    EXPECT_NEAR(o.LocalScale().x, 1, 1e-3f);
    EXPECT_EQ(o.Get<eng::Image>()->color, kRed);
    EXPECT_EQ(o.GetInChildren<eng::Text>()->color, kWhite);
    EXPECT_EQ(eng::Cursor::TextureName(), "");
}

TEST_F(MenuButtonsTest, SetColoursSeedsTheRestAndHoveredLooksIncludingExtraImages) {
    eng::Object* o = world.Create("Button", canvasObject);
    o->AddBehaviour<eng::RectTransform>();
    auto* bg = o->AddBehaviour<eng::Image>();
    auto* text = world.Create("Label", o)->AddBehaviour<eng::Text>();
    auto* extra = world.Create("Icon", o)->AddBehaviour<eng::Image>();
    text->raycastTarget = extra->raycastTarget = false;  // without rectangles they would cover the canvas
    auto* hover = o->AddBehaviour<HoverEffects>();
    hover->extraColourChanges = {extra};
    Frame();
    // The first colour is the background at rest and the second is for the label and the extra
    // images; while hovered the two trade places. A frame has already run, so this has to change a
    // live button.
    hover->SetColours(kRed, kWhite);
    Frame();
    EXPECT_EQ(bg->color, kRed);
    EXPECT_EQ(text->color, kWhite);
    EXPECT_EQ(extra->color, kWhite);
    hover->hovered = true;
    Frame();
    EXPECT_EQ(bg->color, kWhite);
    EXPECT_EQ(text->color, kRed);
    EXPECT_EQ(extra->color, kRed);
}

TEST_F(MenuButtonsTest, TheIdlePulseStartsAtItsTopWhenAHoverEnds) {
    ButtonDL* button = kit::Button(canvasObject, "Play", {0, 0}, {300, 100}, nullptr, {.pulse = true});
    eng::Object& o = button->GetObject();
    auto* hover = o.Get<HoverEffects>();
    Frame();
    // The first enable already moved halfway to the top of the pulse; that became the rest scale.
    float small = hover->smallScale, large = hover->largeScale;
    // Large is 8 percent above small whatever the rest scale turned out to be, so the checks below
    // use these two and not 1 and 1.08.
    EXPECT_NEAR(large, small * 1.08f, 1e-5f);
    hover->hovered = true;
    world.Step(20);
    EXPECT_NEAR(o.LocalScale().x, large, 1e-3f);
    hover->hovered = false;
    // A pulse that resumed at some other phase would drop away from large at once; three frames
    // later it must still be within 0.01 of it.
    world.Step(3);
    EXPECT_GT(o.LocalScale().x, large - 0.01f);
    // Down takes 0.785 s and back up the same, about 1.57 s in all. The margin of 0.015 allows for
    // the three frames already passed and for whole frames.
    world.StepSeconds(0.785f);  // half a period: the bottom
    EXPECT_LT(o.LocalScale().x, small + 0.015f);
    world.StepSeconds(0.785f);
    EXPECT_GT(o.LocalScale().x, large - 0.015f);
}

TEST_F(MenuButtonsTest, PressingByPointerOrFromCodeClicksWithTheSoundUnlessSilenced) {
    int clicks = 0;
    ButtonDL* loud = kit::Button(canvasObject, "Loud", {-300, 0}, {240, 100}, [&] { ++clicks; });
    ButtonDL* quiet =
        kit::Button(canvasObject, "Quiet", {300, 0}, {240, 100}, [&] { ++clicks; }, {.noSFX = true});
    Frame();
    PointAt(ScreenCentre(loud->GetObject()));
    // The sound belongs to the press and the action to the release, so the two counters are
    // checked between them.
    Frame({eng::InputEvent::MouseDown(0)});
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(clicks, 0);
    Frame({eng::InputEvent::MouseUp(0)});
    EXPECT_EQ(clicks, 1);

    PointAt(ScreenCentre(quiet->GetObject()));
    // noSFX silences the click only; the hand cursor still shows.
    EXPECT_EQ(eng::Cursor::TextureName(), "HandPointer");
    Frame({eng::InputEvent::MouseDown(0)});
    Frame({eng::InputEvent::MouseUp(0)});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Clicks(), 1u);

    // One call does both halves, the sound and the click, with no frame in between.
    pointer->Press(loud->GetObject());
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(Clicks(), 2u);
    // The toolkit's own pressed and selected tints never show over the hover look.
    EXPECT_EQ(loud->GetObject().Get<eng::Image>()->color, palette::accent);
}

TEST_F(MenuButtonsTest, APressButtonFiresOnTheWayDownEvenWhenReleasedElsewhere) {
    eng::Object* o = world.Create("Hold", canvasObject);
    o->AddBehaviour<eng::RectTransform>()->sizeDelta = {200, 200};
    o->AddBehaviour<eng::Image>();
    auto* press = o->AddBehaviour<ButtonDLMouseDown>();
    int downs = 0;
    press->onMouseDown.AddListener([&] { ++downs; });
    Frame();
    PointAt(ScreenCentre(*o));
    Frame({eng::InputEvent::MouseDown(0)});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(Clicks(), 1u);
    // The release happens off the object; the count stays at 1, so neither leaving nor releasing
    // fires the event again.
    PointAt({1, 1});
    Frame({eng::InputEvent::MouseUp(0)});
    EXPECT_EQ(downs, 1);
}

TEST_F(MenuButtonsTest, TheGamepadReachesCanvasButtonsByTheirPlaceOnScreen) {
    // lastActionType is static, so the test sets the keyboard itself before the buttons start.
    Input2::lastActionType = Input2::ActionType::keyboard;
    int pressed = 0;
    kit::Button(canvasObject, "Left", {-500, 0}, {300, 100}, nullptr, {.firstSelection = true});
    ButtonDL* right = kit::Button(canvasObject, "Right", {500, 0}, {300, 100}, [&] { ++pressed; });
    Frame();
    Frame();
    // The kit puts "Button " before the given name. The selection is there before a key is
    // pressed, through firstSelection.
    ASSERT_EQ(Selected()->GetObject().name, "Button Left");
    SetKey(eng::Key::RightArrow, true);
    SetKey(eng::Key::RightArrow, false);
    EXPECT_EQ(Selected(), right->GetObject().Get<GamepadSelectable>());
    EXPECT_TRUE(right->GetObject().Get<HoverEffects>()->hovered);
    world.Step(3);
    // Space fires on the way down, unlike the pointer's click: no release is sent before the
    // check. SetKey needs no further frame for its effect to show.
    SetKey(eng::Key::Space, true);
    EXPECT_EQ(pressed, 1);
}

TEST_F(MenuButtonsTest, ARaisedButtonClicksWithTheSoundAndJoinsTheGamepadOnlyWhenAsked) {
    int yes = 0, pause = 0;
    ButtonDL* menuButton = kit::RaisedButton(canvasObject, "Yes", "YES", {-300, 0}, {300, 120});
    menuButton->onClick.AddListener([&] { ++yes; });
    // Without selectable the button gets no GamepadSelectable but still takes the pointer, and
    // without captionShadow the shadow child is not made at all.
    ButtonDL* hudButton = kit::RaisedButton(canvasObject, "Pause", "II", {300, 0}, {120, 120},
                                            {.captionShadow = false, .selectable = false});
    hudButton->onClick.AddListener([&] { ++pause; });
    Frame();

    EXPECT_EQ(TextAt(menuButton->GetObject(), "Face/Caption"), "YES");
    EXPECT_EQ(TextAt(menuButton->GetObject(), "Face/Caption Shadow"), "YES");
    EXPECT_EQ(TextAt(hudButton->GetObject(), "Face/Caption"), "II");
    EXPECT_EQ(TextAt(hudButton->GetObject(), "Face/Caption Shadow"), "<none>");
    EXPECT_TRUE(menuButton->GetObject().Get<GamepadSelectable>());
    EXPECT_FALSE(hudButton->GetObject().Get<GamepadSelectable>()) << "the pad plays the game under it";

    ClickAt(ScreenCentre(menuButton->GetObject()));
    ClickAt(ScreenCentre(hudButton->GetObject()));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(pause, 1);
    EXPECT_EQ(Clicks(), 2u);
}

TEST_F(MenuButtonsTest, TheArrowKeysReachAnIconButtonAndSpacePressesIt) {
    Input2::lastActionType = Input2::ActionType::keyboard;
    int gear = 0;
    kit::Button(canvasObject, "Play", {-400, 0}, {300, 100}, nullptr, {.firstSelection = true});
    // No selectable option is given: an icon button joins the gamepad selection by default.
    ButtonDL* icon = kit::IconButton(canvasObject, "System Button", "Title/Gear", {400, 0}, 120, 90);
    icon->onClick.AddListener([&] { ++gear; });
    Frame();
    Frame();
    SetKey(eng::Key::RightArrow, true);
    SetKey(eng::Key::RightArrow, false);
    EXPECT_EQ(Selected(), icon->GetObject().Get<GamepadSelectable>());
    world.Step(3);
    SetKey(eng::Key::Space, true);
    EXPECT_EQ(gear, 1);

    // The icon over the backing lets the pointer through to the button itself.
    ClickAt(ScreenCentre(icon->GetObject()));
    EXPECT_EQ(gear, 2);
}

TEST_F(MenuButtonsTest, CardsAndPicturesLetThePointerThroughWhileAnImageTakesIt) {
    int presses = 0;
    // Every node here shares this rectangle, so one click at its centre meets them all, and those
    // made later lie over the button.
    const eng::Vec2 at{0, 0}, size{400, 200};
    kit::Button(canvasObject, "Under", at, size, [&] { ++presses; });
    eng::Object* card = kit::Card(canvasObject, "Card", at, size, palette::ink.WithAlpha(0.5f));
    eng::Object* art = kit::Node(canvasObject, "Art", at, size);
    kit::Picture(art, "Ui/Rounded", palette::white, true);
    Frame();
    ClickAt(ScreenCentre(*card));
    EXPECT_EQ(presses, 1) << "a card drawn over the button must not swallow the click";

    // Made last, so it lies over the button, the card and the art; the count staying at 1 shows
    // that the click stopped here.
    kit::AddImage(kit::Node(canvasObject, "Cover", at, size), "", palette::dim);
    Frame();
    ClickAt(ScreenCentre(*card));
    EXPECT_EQ(presses, 1) << "a plain image takes the pointer, as a dialog's backdrop must";
}
