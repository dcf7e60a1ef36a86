// How a training door dresses the shared training room: the trainer figure shown, the set of
// scenery and rug, the swim-or-fly question and the training handed to the trainer, for each kind
// of building and each point of the story.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestWorld.h"
#include "overworld/Door.h"
#include "overworld/TrainingInterior.h"
#include "overworld/TrainingSwap.h"
#include "profile/SaveData.h"
#include "story/TrainingNPC.h"

namespace overworld_test {
namespace {

// The table tests compare asset paths built with this same "Training/" prefix; the image infos sit
// one folder deeper.
eng::AssetPtr<TrainingInfo> T(const char* name) {
    return eng::GetAssets().Load<TrainingInfo>(std::string("Training/") + name);
}
eng::AssetPtr<TrainingImageInfo> I(const char* name) {
    return eng::GetAssets().Load<TrainingImageInfo>(std::string("Training/Skills/") + name);
}

// Builds a small training room with three trainers and nine scenery sets, plus a building that
// holds a door and its sign. Tests fill in the sign and the profile, call Door::Training directly,
// and then read which objects are active and which training was offered. The door's choice and the
// trainer's offer are statics, so everything is reset before and after each test.
class DoorTraining : public ::testing::Test {
  protected:
    DoorTraining() {
        eng::StateResets::ResetAll();
        eng::AddRenderSystem(world.GetEngine());
        eng::Object* room = world.Create("Training Room");
        // The room is inactive while it is filled, so the interior does not wake before its rug,
        // trainers and sets exist.
        room->SetActive(false);
        interior = room->AddBehaviour<TrainingInterior>();
        eng::Object* rug = world.Create("Rug", room);
        rug->AddBehaviour<eng::SpriteRenderer>();
        interior->rugObject = rug;
        for (int n = 0; n < 3; ++n)
            interior->TrainingNPC.push_back(world.Create("Trainer " + std::to_string(n), room));
        // The index gives each set its number in the expected scenery: 1 strength, 5 jumping, 6
        // flying, 7 swimming. Speed appears twice; the last entry, set 8, has its own rug and is
        // the one shown when no training is offered.
        const Skills::Skill skills[] = {
            Skills::Skill::speed,     Skills::Skill::strength, Skills::Skill::health,
            Skills::Skill::endurance, Skills::Skill::special,  Skills::Skill::jumping,
            Skills::Skill::flying,    Skills::Skill::swimming, Skills::Skill::speed};
        for (int n = 0; n < 9; ++n) {
            TrainingInterior::Sets set;
            set.skill = skills[n];
            set.id = n == 8 ? 8 : n;
            set.rug.path = n == 8 ? "Rooms/Rug Trophy" : "Rooms/Rug Speed";
            for (int k = 0; k < 3; ++k)
                set.scenery.push_back(
                    world.Create("Set " + std::to_string(n) + "." + std::to_string(k), room));
            interior->sets.push_back(std::move(set));
        }
        room->SetActive(true);
        eng::Object* building = world.Create("Building");
        // Door and sign share a parent because the door looks for its TrainingSwap beside it.
        eng::Object* doorObject = world.Create("Door", building);
        door = doorObject->AddBehaviour<Door>();
        door->location = Door::Location::beginnerTraining;
        swap = world.Create("Sign", building)->AddBehaviour<TrainingSwap>();
        world.Step(1);
    }
    // Runs while the world member still exists, since members are destroyed after this body.
    ~DoorTraining() override { eng::StateResets::ResetAll(); }
    // Returns -1 when no trainer is active, the index when exactly one is, and 99 when several
    // are, so a trainer left on by mistake cannot pass as a valid index.
    int TrainerShown() const {
        int shown = -1;
        for (size_t n = 0; n < interior->TrainingNPC.size(); ++n)
            if (interior->TrainingNPC[n]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(n) : 99;
        return shown;
    }
    // Joins the names of active pieces in set order, so a piece left over from another set shows
    // up as an extra name in the comparison.
    std::string SceneryShown() const {
        std::string out;
        for (const auto& set : interior->sets)
            for (const auto& o : set.scenery)
                if (o->ActiveSelf()) out += (out.empty() ? "" : " ") + o->name;
        return out;
    }

    eng::TestWorld world;
    TrainingInterior* interior = nullptr;
    Door* door = nullptr;
    TrainingSwap* swap = nullptr;
};

TEST_F(DoorTraining, EachKindOfBuildingDressesTheRoomForTheStory) {
    struct Case {
        const char* name;
        bool choice, setHere, wentLeft, chosen, flyFirst;
        const char *main, *secondary;
        int trainer;
        const char* training;  // offered afterwards ("" for none)
        const char* scenery;
        bool asking;
    };
    // On a route building, going left picks the sign's main training and going right the
    // secondary. Where the player chooses, the building with setHere shows trainer 1: before the
    // choice it asks the question and shows two pieces of set 8, afterwards it offers the chosen
    // skill. Another choice building offers flying to a player who took swimming first; with no
    // secondary it offers nothing and shows trainer 2 with all three pieces of set 8.
    const Case cases[] = {
        {"route building, left", false, false, true, false, false, "Strength", "Jumping", 0,
         "StrengthBeginner", "Set 1.0 Set 1.1 Set 1.2", false},
        {"route building, right", false, false, false, false, false, "Strength", "Jumping", 0,
         "JumpingBeginner", "Set 5.0 Set 5.1 Set 5.2", false},
        {"first trainer before the choice", true, true, false, false, false, "Swimming", "Flying", 1, "",
         "Set 8.0 Set 8.1", true},
        {"first trainer after choosing flying", true, true, false, true, true, "Swimming", "Flying", 1,
         "FlyingBeginner", "Set 6.0 Set 6.1 Set 6.2", false},
        {"first trainer after choosing swimming", true, true, false, true, false, "Swimming", "Flying", 1,
         "SwimmingBeginner", "Set 7.0 Set 7.1 Set 7.2", false},
        {"other choice building, the side it lacks", true, false, false, true, true, "Swimming", nullptr, 2,
         "", "Set 8.0 Set 8.1 Set 8.2", false},
        {"other choice building with both sides", true, false, false, true, false, "Swimming", "Flying", 0,
         "FlyingBeginner", "Set 6.0 Set 6.1 Set 6.2", false},
    };
    for (const Case& c : cases) {
        // The rows share one room, so each call also has to switch off the trainer and scenery
        // that the row before it turned on.
        SCOPED_TRACE(c.name);
        DoorState::Reset();
        auto& profile = SaveData::currentSaveProfile;
        profile.wentLeft = c.wentLeft;
        profile.trainingsChosen = c.chosen;
        profile.flyFirst = c.flyFirst;
        door->setTrainingsHere = c.setHere;
        swap->playerChoosesTraining = c.choice;
        swap->main = c.main ? I(c.main) : nullptr;
        swap->secondary = c.secondary ? I(c.secondary) : nullptr;
        const bool swimFly = std::string(c.main) == "Swimming";
        swap->normal = swimFly ? T("SwimmingBeginner") : T("StrengthBeginner");
        // A sign without a secondary image gets no variable training either, which gives the row
        // for the missing side.
        swap->variable = c.secondary ? (swimFly ? T("FlyingBeginner") : T("JumpingBeginner")) : nullptr;

        Door::Training(door);
        EXPECT_EQ(TrainerShown(), c.trainer);
        EXPECT_EQ(SceneryShown(), c.scenery);
        EXPECT_EQ(interior->settingSwimFlyDialogue, c.asking);
        // No training reads as an empty path, matching the empty string in the table. The expected
        // value below gets its prefix only when the name is not empty.
        const std::string offered = Door::currentTraining ? Door::currentTraining->Path() : "";
        EXPECT_EQ(offered, *c.training ? std::string("Training/") + c.training : "");
        EXPECT_EQ(TrainingNPC::trainingInfo, Door::currentTraining)
            << "the trainer offers what the door chose";
    }
}

// Having gone left, the player gets the main image, Speed, and not Health. The rug's renderer was
// created without a sprite, so finding one shows that the door dressed the rug too.
TEST_F(DoorTraining, ARouteBuildingHandsItsImageToTheTrainer) {
    SaveData::currentSaveProfile.wentLeft = true;
    swap->main = I("Speed");
    swap->secondary = I("Health");
    swap->normal = T("SpeedBeginner");
    swap->variable = T("HealthBeginner");
    Door::Training(door);
    EXPECT_EQ(TrainingNPC::trainingImageInfo, swap->main);
    auto* rug = interior->rugObject->Get<eng::SpriteRenderer>();
    ASSERT_TRUE(rug->sprite);
}

TEST_F(DoorTraining, ATrainingDoorWithoutItsSignSaysSo) {
    world->DestroyImmediate(&swap->GetObject());
    // Cleared after the sign is removed, so the message found below comes from the Training call
    // itself.
    eng::Log::ClearRecent();
    Door::Training(door);
    EXPECT_TRUE(world.Logged("needs a TrainingSwap beside it"));
}

}  // namespace
}  // namespace overworld_test
