// The older arcade launcher as a player meets it, keyboard only: a skill button slides the skill
// panel away and the level columns in; a pro tile stays shut below level 50; a beginner tile starts
// its training five seconds later as an ordinary training.
#include <string>

#include "core/MenuWorld.h"
#include "core/ui/Message.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"
#include "profile/SaveData.h"
#include "training/ArcadePictureChange.h"
#include "training/TrainingGame.h"

namespace {

class OlderArcadeTest : public MenuWorld {
  protected:
    OlderArcadeTest() {
        eng::SceneRegistry::Get().Add("Speed Beginner", -1, [](eng::Engine& e) {
            eng::CreateScreen(e, {0, 0, 0, 1});
        });
        Input2::lastActionType = Input2::ActionType::keyboard;
        world.LoadScene("Older Arcade");
        world.Step(2);
    }
    std::string SelectedName() const {
        GamepadSelectable* s = Selected();
        return s ? s->GetObject().name : "none";
    }
    void Tap(eng::Key key) {
        SetKey(key, true);
        SetKey(key, false);
        world.Step(2);
    }
    // Walks the cursor until it stands on `name` (pressing `key`), at most ten steps.
    bool WalkTo(const std::string& name, eng::Key key) {
        for (int i = 0; i < 10 && SelectedName() != name; ++i) Tap(key);
        return SelectedName() == name;
    }
};

TEST_F(OlderArcadeTest, TheKeyboardPicksASkillAndStartsItsBeginnerLevelAsAnOrdinaryTraining) {
    ArcadeUI* menu = ArcadeUI::instance.Get();
    ASSERT_NE(menu, nullptr);
    eng::Object* skills = world.Find("Skills");
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(SelectedName(), "Button Speed");
    Tap(eng::Key::Space);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(skills->ActiveSelf()) << "the skill panel slid away and hid";
    ASSERT_TRUE(menu->popUp.Get());
    EXPECT_TRUE(menu->popUp->ActiveSelf());
    EXPECT_NEAR(menu->popUp->Position().x, -0.25f, 0.3f) << "the level panel slid in to the middle";
    EXPECT_EQ(menu->beginnerText->text, "Speed Beginner");
    EXPECT_EQ(menu->proText->text, "Speed Pro");
    EXPECT_TRUE(menu->beginnerImage->sprite);

    ASSERT_TRUE(WalkTo("Button 1", eng::Key::DownArrow)) << SelectedName();
    ASSERT_TRUE(Selected()->GetObject().Get<ArcadePictureChange>()->beginner);
    TrainingGame::arcadeMode = true;  // left over from an arcade run quit through the pause menu
    Tap(eng::Key::Space);
    EXPECT_EQ(menu->sceneName, "Speed Beginner") << "the scene name is capitalised";
    world.StepSeconds(4);
    EXPECT_EQ(world->ActiveSceneName(), "Older Arcade") << "five seconds pass first";
    world.StepSeconds(1.2f);
    EXPECT_EQ(world->ActiveSceneName(), "Speed Beginner");
    EXPECT_FALSE(TrainingGame::arcadeMode);
}

TEST_F(OlderArcadeTest, AProLevelStaysShutBelowLevelFifty) {
    ArcadeUI* menu = ArcadeUI::instance.Get();
    Tap(eng::Key::Space);
    world.StepSeconds(0.6f);
    menu->SetTrainingGame(5);
    EXPECT_EQ(menu->sceneName, "Speed Pro");
    EXPECT_FALSE(menu->LoadLevel());
    EXPECT_FALSE(Message::messageQueue.empty());
    SaveData::currentSaveProfile.stats.SetXP(Skills::Skill::speed, VavoStats::GetXP(50.0f) + 1);
    EXPECT_TRUE(menu->LoadLevel());
}

}  // namespace
