// The duck designer and the salon: which colours and in what order, the name filter and counter,
// done with an empty name, and the salon's fee, refusals and restores.
#include <gtest/gtest.h>

#include "LooksFixture.h"
#include "core/input/Input2.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/EyeColourSlider.h"
#include "looks/VavoCreate.h"
#include "overworld/Door.h"
#include "profile/Transition.h"

namespace looks_test {
namespace {

// Scenes the designer leaves for; their real builders belong to other screens.
void EnsureScene(const char* name) {
    // The registry outlives a single test, and this runs for each one, so a name is added only
    // once. A scene already registered under that name is kept.
    if (!eng::SceneRegistry::Get().Find(name)) eng::SceneRegistry::Get().Add(name, -1, [](eng::Engine&) {});
}

// Opens the designer scene in either of its two forms and acts on it directly; results are read
// from the live profile, which the designer edits as the player chooses.
class DesignerTest : public LooksTest {
  protected:
    DesignerTest() {
        EnsureScene("IntroCutscene");
        EnsureScene("Overworld");
        eng::AddRenderSystem(world.GetEngine());
        eng::Input::AddTo(world.GetEngine());
        eng::PointerEvents::AddTo(world.GetEngine());
    }

    VavoCreate* Open(bool salon) {
        // Must be set before the scene loads, because the designer decides from it which form to
        // take. The returned pointer is good until the next scene change.
        Door::salonScene = salon;
        world.LoadScene(VavoCreate::kScene);
        world.Step();
        return world->FindFirst<VavoCreate>();
    }
    // A look worn into the salon, with hat and costume on.
    void WearLook(int coins) {
        SaveData::SaveProfile& p = SaveData::currentSaveProfile;
        p.completedTutorial = true;
        p.coins = coins;
        p.name = "Quackers";
        p.appearance.bodyColourID = 5;
        p.appearance.hairID = 2;
        p.appearance.eyeID = 4;
        p.appearance.eyeHue = 0.3f;
        p.appearance.hatID = 7;
        p.appearance.costumeID = 9;
        // Where the player should stand on returning to the overworld; the refusal test compares
        // the saved position with it.
        Door::sceneChangeSaveFixPos = {12, -30, 0};
    }
    // Each value differs from the one in WearLook, so a restored look cannot be mistaken for the
    // new one.
    void Restyle(VavoCreate& d) {
        d.SetColour(20);
        d.SetHair(6);
        d.SetEyes(11);
        d.vavoName->SetText("Glam");
    }
    // Whether the named scene is loaded, giving a scene change under way up to ten seconds to finish.
    bool InScene(const char* name) {
        return world.StepUntil([&] { return world->ActiveSceneName() == name; }, 600);
    }
    // Repeats the values from WearLook; change the two together.
    void ExpectOldLook() {
        const SaveData::SaveProfile& p = SaveData::currentSaveProfile;
        EXPECT_EQ(p.appearance.bodyColourID, 5);
        EXPECT_EQ(p.appearance.hairID, 2);
        EXPECT_EQ(p.appearance.eyeID, 4);
        EXPECT_FLOAT_EQ(p.appearance.eyeHue, 0.3f);
        EXPECT_EQ(p.appearance.hatID, 7);
        EXPECT_EQ(p.appearance.costumeID, 9);
        EXPECT_EQ(p.name, "Quackers");
    }
};

TEST_F(DesignerTest, NewGameOffersTheTenStartColoursInTwoRowsOfFive) {
    VavoCreate* d = Open(false);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->orderedBodyColours.size(), 10u);
    std::map<int, int> perRow;
    for (const VavoCreate::BodyColour& c : d->orderedBodyColours) {
        EXPECT_TRUE(VavoCreate::IsStartColour(c.id)) << c.id;
        ASSERT_TRUE(c.linkedButton);
        // Buttons are grouped by height in steps of 40 units, rounded so that small float
        // differences do not split a row.
        perRow[static_cast<int>(
            std::lround(c.linkedButton->Get<eng::RectTransform>()->anchoredPosition.y / 40))]++;
    }
    EXPECT_EQ(perRow.size(), 2u);
    for (const auto& [row, n] : perRow) EXPECT_EQ(n, 5);
    EXPECT_FALSE(d->colourScrollPanel->Enabled());
    EXPECT_FALSE(world.Find("Speech")) << "salon-only options are gone in a new game";
    EXPECT_FLOAT_EQ(SaveData::currentSaveProfile.appearance.eyeHue, 0.5f);
}

TEST_F(DesignerTest, ClickingAColourButtonSetsThatColour) {
    VavoCreate* d = Open(false);
    const VavoCreate::BodyColour& third = d->orderedBodyColours[2];
    // Goes through the button rather than SetColour, so it also proves that the button is tied to
    // its own entry's id.
    eng::PointerEvents::Current()->Press(*third.linkedButton.Get());
    world.Step();
    EXPECT_EQ(SaveData::currentSaveProfile.appearance.bodyColourID, third.id);
    EXPECT_EQ(d->vavoGraphics->body->Get<eng::SpriteRenderer>()->color, third.colour);
    EXPECT_TRUE(world.Logged("setting Colour"));
}

TEST_F(DesignerTest, SalonListsEveryColourWithTheGreysLast) {
    WearLook(50);
    VavoCreate* d = Open(true);
    EXPECT_EQ(d->orderedBodyColours.size(), VavoGraphicsHolder::Shared().bodyColours.size());
    bool seenGrey = false;
    for (const VavoCreate::BodyColour& c : d->orderedBodyColours) {
        // Saturation below 0.1 counts as grey, which takes in white and black too.
        const bool grey = eng::RgbToHsv(c.colour).s < 0.1f;
        EXPECT_FALSE(seenGrey && !grey) << "coloured entry " << c.id << " after a grey";
        // Once set it stays set, so a single coloured entry after the first grey fails the check
        // above.
        seenGrey |= grey;
    }
    // With no grey in the palette the loop would prove nothing.
    EXPECT_TRUE(seenGrey);
    EXPECT_TRUE(d->colourScrollPanel->Enabled());
}

TEST_F(DesignerTest, ColourOrderRunsFromYellowToTheRedsThenGreys) {
    using C = VavoCreate::BodyColour;
    const std::vector<C> palette = {
        {{1, 0, 0, 1}, 0, {}}, {{0.5f, 0.5f, 0.5f, 1}, 1, {}}, {{1, 0.5f, 0, 1}, 2, {}},
        {{0, 0, 1, 1}, 3, {}}, {{1, 1, 0, 1}, 4, {}},          {{0.5f, 0.5f, 0, 1}, 5, {}},
        {{1, 1, 0, 1}, 6, {}}, {{1, 1, 1, 1}, 7, {}},
    };
    // The hue is moved on by 0.84 and wraps at 1, which brings yellow to the front: yellow 0.167
    // becomes about 0.007, blue 0.667 about 0.507, red 0 becomes 0.84 and orange 0.083 about
    // 0.923.
    EXPECT_NEAR(VavoCreate::ShiftedHue({1, 0, 0, 1}), 0.84f, 1e-5);
    std::vector<int> ids;
    // Entry 5 is a yellow of half brightness, so it follows 4 and 6; among the greys white, 7,
    // comes before the mid grey, 1.
    for (const C& c : VavoCreate::OrderColours(palette)) ids.push_back(c.id);
    // Yellows (brighter first, then palette order), blue, red, orange; then the greys.
    EXPECT_EQ(ids, (std::vector<int>{4, 6, 5, 3, 0, 2, 7, 1}));
}

TEST_F(DesignerTest, NameKeepsWhatCanTravelAndCountsItsLetters) {
    VavoCreate* d = Open(false);
    d->vavoName->Type("Abc");
    EXPECT_EQ(d->characterCount->text, "3/14");
    EXPECT_EQ(SaveData::currentSaveProfile.name, "Abc");

    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"<b>Bo|b~</b>", "bBob/b"}, {"J\xC2\xA7o\x01y", "Joy"}, {"Ann-Marie 2!", "Ann-Marie 2!"}};
    // Single characters are dropped, not whole tags: from "<b>Bo|b~</b>" the brackets, bar and
    // tilde go, while the letters and the slash stay. The second case loses a two-byte character
    // and a control character; spaces, hyphens and digits pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        d->vavoName->SetText(c.typed);
        EXPECT_EQ(d->vavoName->GetText(), c.kept);
        EXPECT_EQ(SaveData::currentSaveProfile.name, c.kept);
    }
    d->vavoName->SetText("");
    // Seventeen letters are typed into the emptied field, and entry stops at fourteen.
    d->vavoName->Type("Abcdefghijklmnopq");
    EXPECT_EQ(d->characterCount->text, "14/14");
}

TEST_F(DesignerTest, DoneWithAnEmptyNameFillsInARandomOneAndWaits) {
    VavoCreate* d = Open(false);
    // With no name the first call only fills one in: no confetti starts, and five seconds later
    // the designer is still open. The second call finds a name and begins the exit.
    d->CreationDone();
    EXPECT_FALSE(d->vavoName->GetText().empty());
    EXPECT_EQ(SaveData::currentSaveProfile.name, d->vavoName->GetText());
    EXPECT_FALSE(d->confettiL->IsPlaying());
    world.StepSeconds(5);
    EXPECT_TRUE(InScene(VavoCreate::kScene));

    world->FindFirst<VavoCreate>()->CreationDone();
    world.Step();
    EXPECT_TRUE(world->FindFirst<VavoCreate>()->confettiL->IsPlaying());
    world.StepSeconds(4.2f);
    EXPECT_TRUE(InScene("IntroCutscene"));
    EXPECT_EQ(Transition::type, Transition::Type::shiftRight);
}

TEST_F(DesignerTest, PayingWithTooFewCoinsRestoresTheLookAndKeepsTheCoins) {
    // One coin short of the fee of 10.
    WearLook(9);
    VavoCreate* d = Open(true);
    EXPECT_EQ(SaveData::currentSaveProfile.appearance.hatID, 0) << "the duck sits without its hat";
    Restyle(*d);
    d->PayFee();
    EXPECT_EQ(d->hairDresserSpeech->text, VavoCreate::kNotEnoughCoins);
    EXPECT_FALSE(d->payButton->ActiveSelf());
    world.StepSeconds(2.2f);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 9);
    ExpectOldLook();
    EXPECT_TRUE(InScene("Overworld"));
    // Leaving also writes the door's stored position to the profile, even though the payment was
    // refused.
    EXPECT_EQ(SaveData::currentSaveProfile.overworldPosition, Door::sceneChangeSaveFixPos);
}

TEST_F(DesignerTest, PayingTakesTheFeeOnceAndKeepsTheNewLook) {
    WearLook(25);
    VavoCreate* d = Open(true);
    Restyle(*d);
    d->PayFee();
    // A second press during the exit must cost nothing: 25 becomes 15, not 5.
    d->PayFee();
    world.Step();
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 15);
    // Closing would restore the old look, so it is shut off once the fee is paid.
    EXPECT_FALSE(d->close->Interactable());
    world.StepSeconds(2.7f);
    const SaveData::SaveProfile& p = SaveData::currentSaveProfile;
    EXPECT_TRUE(InScene("Overworld"));
    EXPECT_EQ(p.appearance.bodyColourID, 20);
    EXPECT_EQ(p.appearance.hairID, 6);
    EXPECT_EQ(p.name, "Glam");
    // The hat and costume came off for the sitting and must return alongside the new colour, hair
    // and name.
    EXPECT_EQ(p.appearance.hatID, 7);
    EXPECT_EQ(p.appearance.costumeID, 9);
}

TEST_F(DesignerTest, PayingWithAnEmptyNameStillEndsTheVisit) {
    // Exactly the fee, so payment is accepted and leaves zero.
    WearLook(10);
    VavoCreate* d = Open(true);
    d->vavoName->SetText("");
    d->PayFee();
    // The name is filled in as in the new game, but here the visit goes on to its end without a
    // second press.
    EXPECT_FALSE(SaveData::currentSaveProfile.name.empty());
    world.StepSeconds(2.7f);
    EXPECT_EQ(SaveData::currentSaveProfile.coins, 0);
    EXPECT_TRUE(InScene("Overworld"));
}

TEST_F(DesignerTest, EitherCloseRestoresTheLookTheSalonOpenedWith) {
    for (bool delayed : {true, false}) {
        SCOPED_TRACE(delayed);
        WearLook(30);
        VavoCreate* d = Open(true);
        Restyle(*d);
        // Moved off 0.3 and given a frame to reach the profile, so the restore has to cover the
        // eye hue as well.
        d->eyeColourSlider->value = 0.9f;
        world.Step();
        delayed ? d->CloseAndQuit() : d->CloseAndQuitNoDelay();
        // Paying after closing must be ignored; otherwise the 30 coins would drop to 20.
        d->PayFee();
        world.StepSeconds(1.2f);
        EXPECT_TRUE(InScene("Overworld"));
        EXPECT_EQ(SaveData::currentSaveProfile.coins, 30);
        ExpectOldLook();
        // The second round loads the salon again, so the first round's transition has to finish
        // beforehand.
        world.StepUntil([] { return !Transition::isTransitioning; }, 600);  // the wipe uncovers
    }
}

TEST_F(DesignerTest, SalonSliderStartsFromTheProfilesEyeHue) {
    WearLook(0);
    VavoCreate* d = Open(true);
    // Several frames, so that a slider writing its own starting value over the profile, or
    // drifting from it, would show.
    world.Step(3);
    EXPECT_FLOAT_EQ(d->eyeColourSlider->value, 0.3f);
    EXPECT_FLOAT_EQ(SaveData::currentSaveProfile.appearance.eyeHue, 0.3f);
}

TEST_F(DesignerTest, HoldingRightOnTheSelectedKnobStopsAtHueOne) {
    VavoCreate* d = Open(false);
    EyeColourSlider* slider = d->eyeColourSlider.Get();
    eng::PointerEvents::Current()->SetSelected(slider->knob.Get());
    // No key-up follows, so the key counts as held for the whole three seconds; the knob reacts
    // because it was selected first.
    world->GetSystem<eng::Input>()->Push(eng::InputEvent::KeyDown(eng::Key::RightArrow));
    world.StepSeconds(3);
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    EXPECT_FLOAT_EQ(SaveData::currentSaveProfile.appearance.eyeHue, 1.0f);
    // Hue 1 gives the same red as hue 0, so the value checks above are what show that the slider
    // stopped at the end instead of wrapping round.
    EXPECT_EQ(VavoCreate::mycolour, eng::HsvToRgb(1, 1, 1, false));
}

}  // namespace
}  // namespace looks_test
