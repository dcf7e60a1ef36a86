// The trainer's menu: the page it draws for the offered training, the pro menu's locked skills and
// arrows, Back and Close, and a trainer offering a training with no data.
#include <gtest/gtest.h>

#include "TrainingFixture.h"
#include "core/input/GamepadSelectable.h"
#include "core/input/Input2.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/HoverEffects.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "story/BigDialogue.h"
#include "story/TrainingNPC.h"
#include "training/ProTrainingUI.h"
#include "training/TrainingList.h"

namespace training_test {
namespace {

// Opens the menu as a trainer does. The training is handed over through a static, so it has to be
// set before the template is instantiated. The base constructor has already set up the renderer
// and input when the screen is created here.
class TrainingListTest : public TrainingTest {
  protected:
    TrainingListTest() { eng::CreateScreen(world.GetEngine(), eng::Color::White()); }
    TrainingList* Open(Skills::Skill skill, TrainingInfo::Type type) {
        TrainingNPC::trainingInfo = TrainingList::Find(skill, type);
        eng::Object* o = eng::Templates::Instantiate(TrainingNPC::kTrainingUITemplate);
        // Gives the menu time to start and fill its page before a test reads it.
        world.Step(30);
        return o ? o->Get<TrainingList>() : nullptr;
    }
};

TEST_F(TrainingListTest, ABeginnerPageShowsItsTrainingAndTheLevelCap) {
    // One level under the beginner cap of 50, so the page still names the cap; at 50 the same line
    // changes to the no-more-levels text.
    SetLevel(Skills::Skill::speed, 49);
    TrainingList* list = Open(Skills::Skill::speed, TrainingInfo::Type::beginner);
    ASSERT_TRUE(list);
    EXPECT_TRUE(BigDialogue::keepHidden);
    EXPECT_EQ(list->titleType->text, "speed");
    EXPECT_EQ(list->trainingLevel->text, "beginner TRAINING");
    EXPECT_EQ(list->maxLevel->text, "Max Level: 50");
    EXPECT_FALSE(list->prev->ActiveSelf());
    EXPECT_FALSE(list->next->ActiveSelf());
    EXPECT_FALSE(list->proMenu->ActiveSelf());

    SetLevel(Skills::Skill::speed, 50);
    // Draws the page again on the open menu, which picks up the new level from the profile without
    // reopening.
    list->Init(list->currentTraining);
    EXPECT_EQ(list->maxLevel->text, TrainingList::kNoMoreLevels);
}

TEST_F(TrainingListTest, BackFromABeginnerPageRestartsTimeAtOnceAndCloses) {
    TrainingList* list = Open(Skills::Skill::speed, TrainingInfo::Type::beginner);
    ASSERT_TRUE(list);
    // Time is stopped by hand so that the restart can be seen. It has to come with the button
    // press itself, while the menu object and the hidden dialogue are only released after the
    // steps below.
    eng::Time::SetTimeScale(0);
    list->BackButton();
    EXPECT_EQ(eng::Time::timeScale(), 1) << "before the slide-out ends";
    world.Step(60);
    EXPECT_FALSE(world->FindFirst<TrainingList>());
    EXPECT_FALSE(BigDialogue::keepHidden);
}

TEST_F(TrainingListTest, StartLoadsTheTrainingScene) {
    // A blank scene under the training's name gives the load somewhere to arrive without running
    // the real training.
    eng::SceneRegistry::Get().Add("Health Beginner", -1, [](eng::Engine& e) {
        eng::CreateScreen(e, {0, 0, 0, 1});
    });
    // Set beforehand to show that starting from this menu clears it; left on, the training would
    // read the arcade level instead of the player's.
    TrainingGame::arcadeMode = true;
    TrainingList* list = Open(Skills::Skill::health, TrainingInfo::Type::beginner);
    ASSERT_TRUE(list);
    list->StartButton();
    EXPECT_TRUE(Arrives("Health Beginner"));
    EXPECT_FALSE(TrainingGame::arcadeMode) << "a story training is never an arcade run";
}

TEST_F(TrainingListTest, TheKeyboardStartsTheOfferedTrainingFromTheMenu) {
    eng::SceneRegistry::Get().Add("Health Beginner", -1, [](eng::Engine& e) {
        eng::CreateScreen(e, {0, 0, 0, 1});
    });
    // Set before the menu opens, so that the menu finds the keyboard as the last device used and
    // Return alone can press the start button.
    Input2::lastActionType = Input2::ActionType::keyboard;  // the player came by the arrow keys
    ASSERT_TRUE(Open(Skills::Skill::health, TrainingInfo::Type::beginner));
    world.Step(30);
    Tap(eng::Key::Return);
    EXPECT_TRUE(Arrives("Health Beginner"));
}

TEST_F(TrainingListTest, AProTrainerOpensThePadlockedProMenuAndItsArrowsSkipLowSkills) {
    // These are the only two skills raised to 50 or more, so they are the only stops for the
    // arrows.
    SetLevel(Skills::Skill::jumping, 50);
    SetLevel(Skills::Skill::special, 55);
    TrainingList* list = Open(Skills::Skill::endurance, TrainingInfo::Type::pro);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->proMenu->ActiveSelf());
    EXPECT_FALSE(list->main->ActiveSelf());
    int locked = 0;
    // `locked` is a bool, so adding it counts the padlocked buttons.
    for (ProTrainingSelect* s : list->proMenu->GetAllInChildren<ProTrainingSelect>()) locked += s->locked;
    EXPECT_EQ(locked, 6);

    // Picking a skill swaps the pro menu for the training page; the steps let the change finish
    // before the page is read.
    list->ProTrainingButton(static_cast<int>(Skills::Skill::jumping));
    world.Step(40);
    ASSERT_TRUE(list->main->ActiveSelf());
    EXPECT_EQ(list->currentTraining->skill, Skills::Skill::jumping);
    list->NextButton();
    world.Step(40);
    EXPECT_EQ(list->currentTraining->skill, Skills::Skill::special) << "strength and the rest wrap past";
    list->NextButton();
    world.Step(40);
    EXPECT_EQ(list->currentTraining->skill, Skills::Skill::jumping);
    // With two open skills both directions lead to the other one, so Prev from jumping wraps round
    // to special just as Next does.
    list->PrevButton();
    world.Step(40);
    EXPECT_EQ(list->currentTraining->skill, Skills::Skill::special);
    EXPECT_EQ(list->currentTraining->type, TrainingInfo::Type::pro);

    // Stopped time tells the two exits apart: Back from a pro page leaves it stopped because the
    // menu is still open, while Close starts it again at once.
    eng::Time::SetTimeScale(0);
    list->BackButton();
    world.Step(40);
    EXPECT_TRUE(list->proMenu->ActiveSelf()) << "back from a pro page returns to the pro menu";
    EXPECT_EQ(eng::Time::timeScale(), 0);
    list->CloseButton();
    EXPECT_EQ(eng::Time::timeScale(), 1);
    world.Step(40);
    EXPECT_FALSE(world->FindFirst<TrainingList>());
}

TEST_F(TrainingListTest, WithOnlyOneSkillOverFiftyTheArrowsStayOnIt) {
    // No skill has reached 50 yet. The search still ends and hands back the skill it started from.
    EXPECT_EQ(TrainingList::NextSkill(Skills::Skill::jumping, true), Skills::Skill::jumping);
    SetLevel(Skills::Skill::jumping, 60);
    EXPECT_EQ(TrainingList::NextSkill(Skills::Skill::jumping, true), Skills::Skill::jumping);
    EXPECT_EQ(TrainingList::NextSkill(Skills::Skill::jumping, false), Skills::Skill::jumping);
    // The starting skill need not be open itself: from swimming the search moves on to jumping,
    // the one skill that qualifies.
    EXPECT_EQ(TrainingList::NextSkill(Skills::Skill::swimming, true), Skills::Skill::jumping);
}

TEST_F(TrainingListTest, AnOfferedTrainingWithNoDataClosesTheMenuWithALogLine) {
    // Stopped first, to show that this way out also restarts time and does not leave the game
    // frozen behind a menu that never opened.
    eng::Time::SetTimeScale(0);
    TrainingNPC::trainingInfo = nullptr;
    eng::Object* o = eng::Templates::Instantiate(TrainingNPC::kTrainingUITemplate);
    ASSERT_TRUE(o);
    // The object is still created; the menu closes itself during these steps.
    world.Step(3);
    EXPECT_FALSE(world->FindFirst<TrainingList>());
    EXPECT_TRUE(world.Logged("so the menu closes"));
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(BigDialogue::keepHidden);
}

// The pro button locks below the level-50 mark, 1554 story XP.
TEST_F(TrainingListTest, AProButtonLocksBelow1554XP) {
    // 1553.99 shows that the XP is not rounded up: a fraction short of the mark still locks.
    for (float xp : {1553.0f, 1553.99f, 1554.0f, 1600.0f}) {
        SCOPED_TRACE(xp);
        SaveData::currentSaveProfile.stats.SetXP(Skills::Skill::flying, xp);
        eng::Object* o = world.Create("Pro Button");
        // Kept inactive while the parts are added and the training is set, so the button starts
        // with everything in place.
        o->SetActive(false);
        // Created first so that it is Child(0), which the colour check below reads. White makes
        // the dimming to 0.5 visible.
        world.Create("Label", o)->AddBehaviour<eng::Text>()->color = eng::Color::White();
        world.Create("Icon", o)->AddBehaviour<eng::Image>();
        auto* button = o->AddBehaviour<ButtonDL>();
        auto* selectable = o->AddBehaviour<GamepadSelectable>();
        auto* hover = o->AddBehaviour<HoverEffects>();
        auto* select = o->AddBehaviour<ProTrainingSelect>();
        select->training = TrainingList::Find(Skills::Skill::flying, TrainingInfo::Type::pro);
        o->SetActive(true);
        world.Step(1);
        const bool open = xp >= 1554;
        EXPECT_EQ(select->locked, !open);
        // Either a disabled button or one that is not interactable counts as locked.
        EXPECT_EQ(button->Enabled() && button->Interactable(), open);
        EXPECT_EQ(selectable->Enabled(), open);
        EXPECT_EQ(hover->Enabled(), open);
        EXPECT_EQ(o->Child(0)->Get<eng::Text>()->color.r, open ? 1 : 0.5f);
        // Removed at once, so the next XP value does not meet this round's button.
        world->DestroyImmediate(o);
    }
}

TEST_F(TrainingListTest, TheProCardShowsItsTrainingAndStartsIt) {
    eng::SceneRegistry::Get().Add("Strength Pro", -1, [](eng::Engine& e) {
        eng::CreateScreen(e, {0, 0, 0, 1});
    });
    eng::Object* card = world.Create("Card");
    auto* ui = card->AddBehaviour<ProTrainingUI>();
    ui->title = world.Create("Title", card)->AddBehaviour<eng::Text>();
    ui->description = world.Create("Description", card)->AddBehaviour<eng::Text>();
    ui->icon = world.Create("Icon", card)->AddBehaviour<eng::Image>();
    // The button is separate from the card; the card takes its texts and colour from the training
    // the button carries.
    eng::Object* b = world.Create("Button");
    auto* select = b->AddBehaviour<ProTrainingSelect>();
    select->training = TrainingList::Find(Skills::Skill::strength, TrainingInfo::Type::pro);
    world.Step(1);
    EXPECT_TRUE(ProTrainingUI::hasBeenOpened);
    ui->SetTraining(select);
    EXPECT_EQ(ui->title->text, "strength");
    EXPECT_EQ(ui->description->text, select->training->description);
    EXPECT_EQ(ui->icon->color, Skills::GetColour(Skills::Skill::strength));

    // With time stopped the card outlasts the 60 steps after DeActivate.
    // ReturnDialogueAndVavoMovement lets time run again, and only then does it go.
    eng::Time::SetTimeScale(0);
    ui->DeActivate();
    world.Step(60);
    EXPECT_TRUE(world->Find("Card")) << "destroyed only once time runs again";
    ui->ReturnDialogueAndVavoMovement();
    world.Step(60);
    EXPECT_FALSE(world->Find("Card"));
    // This card has no title, description or icon, so SetTraining must manage without them and
    // still remember which training to begin.
    auto* second = world.Create("Second Card")->AddBehaviour<ProTrainingUI>();
    second->SetTraining(select);
    second->BeginMiniGame();
    EXPECT_TRUE(Arrives("Strength Pro"));
}

}  // namespace
}  // namespace training_test
