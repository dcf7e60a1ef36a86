// A whole new-game visit to the designer played through the pointer and keyboard: a colour, a hair,
// eyes, an eye colour dragged on the slider and a typed name, then done and on to the intro.
#include <gtest/gtest.h>

#include <sstream>

#include "LooksFixture.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/EyeColourSlider.h"
#include "looks/VavoCreate.h"
#include "overworld/Door.h"
#include "profile/TitleScreen.h"
#include "profile/Transition.h"

namespace looks_test {
namespace {

class DesignerRun : public LooksTest {
  protected:
    DesignerRun() {
        if (!eng::SceneRegistry::Get().Find("IntroCutscene"))
            eng::SceneRegistry::Get().Add("IntroCutscene", -1, [](eng::Engine&) {});
        eng::AddRenderSystem(world.GetEngine());
        input = eng::Input::AddTo(world.GetEngine());
        eng::PointerEvents::AddTo(world.GetEngine());
    }
    // Where an interface object's centre is on the screen, as the script's "mouse move" wants it.
    static eng::Vec2 ScreenCentre(eng::Object& o) {
        auto* rt = o.Get<eng::RectTransform>();
        return eng::Canvas::Of(o)->CanvasToScreen(rt->CanvasRect().Center());
    }
    static std::string ClickAt(eng::Vec2 p) {
        std::ostringstream s;
        s << "+1 mouse move " << p.x << " " << p.y << "\n+1 mouse down 0\n+1 mouse up 0\n+2 mouse move 5 5\n";
        return s.str();
    }
    // Picks colour 3, hair 5, eyes 7, drags the eye colour to the end and names the duck "Puddle3".
    struct Picks {
        VavoCreate::BodyColour colour;
    };
    Picks PlayDesigner() {
        VavoCreate* d = world->FindFirst<VavoCreate>();
        EXPECT_NE(d, nullptr);
        const VavoCreate::BodyColour colour = d->orderedBodyColours[3];
        eng::Object& hair = *d->vavoHairs[5]->GetObject().Parent()->Parent();
        eng::Object& eyes = *d->vavoEyes[7]->GetObject().Parent()->Parent();
        EyeColourSlider* slider = d->eyeColourSlider.Get();
        const eng::Vec2 knob = ScreenCentre(*slider->knob.Get());
        const eng::Vec2 barEnd = ScreenCentre(slider->GetObject()) + eng::Vec2{400, 0};

        std::ostringstream script;
        // The script counts frames from the start of the run, so it begins a little after this one.
        script << input->FrameNumber() + 2 << " mouse move 5 5\n";
        script << ClickAt(ScreenCentre(*colour.linkedButton.Get())) << ClickAt(ScreenCentre(hair))
               << ClickAt(ScreenCentre(eyes));
        script << "+1 mouse move " << knob.x << " " << knob.y << "\n+1 mouse down 0\n+2 mouse move "
               << barEnd.x << " " << knob.y << "\n+2 mouse up 0\n";
        script << ClickAt(ScreenCentre(d->vavoName->GetObject())) << "+1 text \"Puddle<3\\n\"\n";
        script << ClickAt(ScreenCentre(*d->doneButton.Get()));
        EXPECT_TRUE(input->PlayScriptText(script.str(), "designer run"));
        return {colour};
    }
    void ExpectPicked(const Picks& picks) {
        const SaveData::SaveProfile& p = SaveData::currentSaveProfile;
        EXPECT_EQ(p.appearance.bodyColourID, picks.colour.id);
        EXPECT_EQ(p.appearance.hairID, 5);
        EXPECT_EQ(p.appearance.eyeID, 7);
        EXPECT_FLOAT_EQ(p.appearance.eyeHue, 1.0f);
        EXPECT_EQ(p.name, "Puddle3");
    }
    eng::Input* input = nullptr;
};

TEST_F(DesignerRun, PickEverythingNameTheDuckAndMoveOnToTheIntro) {
    world.LoadScene(VavoCreate::kScene);
    world.Step(2);
    const Picks picks = PlayDesigner();
    EXPECT_TRUE(world.StepUntil([&] { return world->ActiveSceneName() == "IntroCutscene"; }, 60 * 8));
    ExpectPicked(picks);
    EXPECT_TRUE(world.Logged("Your name is: Puddle3"));
    EXPECT_EQ(Transition::targetScene, "IntroCutscene");
}

TEST_F(DesignerRun, FromTheTitleANewDuckIsDesignedAndKeptInItsSlot) {
    eng::MemoryPreferences* store = eng::AddMemoryPreferences(world.GetEngine());
    world.LoadScene("Title Screen");
    world.Step(5);
    TitleScreen* title = world->FindFirst<TitleScreen>();
    ASSERT_NE(title, nullptr);
    title->StartGame();  // the Play button with no duck saved yet
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == VavoCreate::kScene && !Transition::isTransitioning; },
        60 * 8));
    world.Step(2);
    const Picks picks = PlayDesigner();
    ASSERT_TRUE(world.StepUntil([&] { return world->ActiveSceneName() == "IntroCutscene"; }, 60 * 10));
    ExpectPicked(picks);
    EXPECT_EQ(SaveData::currentSaveProfile.id, 0);
    EXPECT_TRUE(store->HasKey("profile 0")) << "the new duck is saved before the intro";
}

}  // namespace
}  // namespace looks_test
