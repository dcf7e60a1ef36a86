// The side games as their quests reach them: the archery giver's challenge accepted in the big box,
// the game won with the keyboard alone, and the quest finished by the giver back on the overworld.
#include <gtest/gtest.h>

#include "../profile/TransitionFixture.h"
#include "../training/ArcheryBot.h"
#include "core/audio/SoundPlayers.h"
#include "core/input/Input2.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/PointerEvents.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"
#include "story/OverworldNPCs.h"
#include "story/QuestNPC.h"
#include "training/Archery.h"

namespace {

using Status = SaveData::QuestStatus;
// The id ties three things together: the giver who offers the challenge, the dialogue, and the
// giver placed in the overworld scene after the win.
constexpr int kArcheryGiver = 46;

class SideGameQuestTest : public transition_test::TransitionTest {
  protected:
    // The transition fixture supplies the world and its scenes. What playing a game by keyboard
    // also needs, such as input, pointer events, physics, animation and sound, is added to the
    // engine here before any scene is loaded.
    SideGameQuestTest() {
        auto& engine = world.GetEngine();
        input = eng::Input::AddTo(engine);
        eng::PointerEvents::AddTo(engine);
        eng::InstallPhysics(engine);
        eng::AnimationSystem::Install(engine);
        eng::CameraShake::Install(engine);
        AddSoundPlayers(engine);
        NPC::dialoguesLoaded = true;  // the test's own lines
        quest = std::make_shared<QuestDialogue>();
        quest->id = kArcheryGiver;
        quest->questID = QuestNPC::kArcheryQuest;
        quest->smallMessage = "Nice shooting!";
        // Step 0 holds the challenge and what is said on a later visit; step 1 holds the line for
        // after the win and has nothing for a second talk.
        quest->steps = {{{"Can you break every target in time?"}, {"Ready to try again?"}},
                        {{"You did it! Every target!"}, {}}};
        // The list is static and so survives the scene changes; the giver created later in the
        // overworld finds the same lines by its id.
        NPC::dialogues.push_back(quest);
        // The overworld as far as this quest needs it: its giver standing there.
        scenes.Add("Overworld", [](eng::Engine& e) {
            eng::CreateScreen(e, eng::Color::Black());
            OverworldNPCs::Placement p;
            p.id = kArcheryGiver;
            p.role = OverworldNPCs::Role::questGiver;
            OverworldNPCs::Create(e, p, nullptr);
        });
    }
    static SaveData::QuestData::Quest& Archery14() {
        return SaveData::currentSaveProfile.questData.quests[QuestNPC::kArcheryQuest];
    }

    eng::Input* input = nullptr;
    std::shared_ptr<QuestDialogue> quest;
};

TEST_F(SideGameQuestTest, AcceptTheArcheryChallengeWinItByKeysAndTheGiverFinishesTheQuest) {
    // A plain NPC with the giver's id is enough to open the box. The giver that finishes the quest
    // is another object, created when the overworld scene loads.
    auto* giver = world.Create("Giver")->AddBehaviour<NPC>();
    giver->id = kArcheryGiver;
    world.Step(1);
    BigDialogue::ShowDialogue(quest, giver);
    world.Step(2);
    BigDialogue* box = BigDialogue::instance.Get();
    ASSERT_TRUE(box);
    world.StepUntil([&] { return !box->animatingMessage; }, 600);
    ASSERT_EQ(box->topButtonText->text, "ACCEPT");
    // Pressed by a direct call, as the keyboard is tried later in the game itself. The quest must
    // be started at once, before the change of scene has run.
    box->TopButton();
    EXPECT_EQ(Archery14().status, Status::started);

    Input2::lastActionType = Input2::ActionType::keyboard;  // the player plays by the keys
    // The scene's name alone is not enough, as the transition may still be running when it
    // changes. Input waits until both conditions hold.
    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Archery" && !Transition::isTransitioning; }, 60 * 30));
    world.StepSeconds(0.5f);
    input->Push(eng::InputEvent::KeyDown(eng::Key::Return));
    world.Step(1);
    input->Push(eng::InputEvent::KeyUp(eng::Key::Return));
    world.StepSeconds(0.5f);
    // Looked up after the load, since the game object arrives with its scene.
    Archery* game = world->FindFirst<Archery>();
    ASSERT_TRUE(game && game->started) << "START pressed by the keyboard";
    side_game_test::ArcheryBot(world, *input).PlayToTheEnd(*game);
    ASSERT_TRUE(Archery::won) << "all six stages inside the forty seconds";

    ASSERT_TRUE(world.StepUntil(
        [&] { return world->ActiveSceneName() == "Overworld" && !Transition::isTransitioning; }, 600));
    // The giver's start rule sees the win as the giver is created; a few frames are given for it
    // to run.
    world.Step(3);
    EXPECT_EQ(Archery14().status, Status::finished) << "the giver finished the quest on the overworld";
    EXPECT_FALSE(ArcheryState::won) << "and cleared the flag, so it is finished once";
}

}  // namespace
