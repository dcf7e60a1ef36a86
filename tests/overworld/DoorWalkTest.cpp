// End to end on a small hand-made stretch of the overworld: a duck walks up the road into a speed
// training building, is put in the dressed training room, talks to the trainer, starts Speed
// Beginner from the training list, quits and wakes below the door on the overworld; another walks
// into the arcade and plays Speed Beginner in arcade mode; a third talks to an endurance coach
// through the big dialogue box, whose TRAIN opens his list, and a strength coach starts his training;
// and the whole walk to a coach and into his training by the keyboard alone and by a pad alone.
#include <gtest/gtest.h>

#include <functional>

#include "OverworldFixture.h"
#include "core/ui/FocusRing.h"
#include "overworld/DoorPlan.h"
#include "overworld/Rooms.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "story/BigDialogue.h"
#include "story/Dialogue.h"
#include "story/RoomFigures.h"
#include "story/ShopKeeperNPC.h"
#include "story/TrainingNPC.h"
#include "training/TrainingList.h"
#include "training/arcade/Arcade.h"

namespace overworld_test {
namespace {

class DoorWalk : public OverworldTest {
  protected:
    DoorWalk() {
        TrainingList::ForgetTrainingList();
        // The road north to the door, and the training room's floor below the map.
        Layer("Path").Reset({{-120, -50}, {40, 40}});
        Fill("Path", {0, 0}, {0, 6});
        Fill("Path", {-68, -20}, {-58, -17});
        eng::Object* cam = world->FindWithTag("MainCamera");
        camera = cam->AddBehaviour<SmoothFollowHardBoundaries>();
        SmoothFollowHardBoundaries::instance = camera;
    }
    void PlaceTestDoor(Door::Location location, Door::Type type) {
        static const doors::DoorPlacement placement{"test-door",
                                                    1,
                                                    {0, 5},
                                                    Door::Location::beginnerTraining,
                                                    Door::Type::speed,
                                                    "Training/SpeedBeginner",
                                                    "Training/SpeedBeginner",
                                                    false,
                                                    false,
                                                    false,
                                                    0};
        doors::DoorPlacement p = placement;
        p.location = location;
        p.buildingType = type;
        doors::PlaceDoor(world.GetEngine(), p);
    }
    void TrainerStarts(Door::Type type, const char* training, const char* title, const char* scene);
    bool WalkNorthTo(float y) {
        Press(eng::Key::W);
        bool ok = world.StepUntil([&] { return At().y >= y || Transition::isTransitioning; }, 900);
        Release(eng::Key::W);
        return ok;
    }
    bool Arrives(const std::string& scene) {
        return world.StepUntil(
            [&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, 900);
    }

    SmoothFollowHardBoundaries* camera = nullptr;
};

TEST_F(DoorWalk, IntoTheSpeedTrackToTheTrainerIntoSpeedBeginnerAndBackBelowTheDoor) {
    rooms::Build(world.GetEngine());
    rooms::PlaceFigures(world.GetEngine());
    PlaceTestDoor(Door::Location::beginnerTraining, Door::Type::speed);
    Duck({0, 0});
    world.StepSeconds(1.1f);

    ASSERT_TRUE(WalkNorthTo(5)) << At().x << ", " << At().y;
    ASSERT_TRUE(world.StepUntil([&] { return At() == eng::Vec2(-63, -20); }, 300))
        << At().x << ", " << At().y;
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 300));
    EXPECT_EQ(Door::sceneChangeSaveFixPos, eng::Vec3(0, 4.5f, 0));
    EXPECT_EQ(Door::entrancePosition, eng::Vec3(0, 4.5f, 0));
    EXPECT_TRUE(camera->training.enabled);
    EXPECT_EQ(camera->training.position.x, -63);
    ASSERT_TRUE(TrainingNPC::trainingInfo);
    EXPECT_EQ(TrainingNPC::trainingInfo->Path(), "Training/SpeedBeginner");
    TrainingNPC* trainer = TrainingNPC::instance.Get();
    ASSERT_TRUE(trainer);
    EXPECT_TRUE(trainer->GetObject().ActiveInHierarchy());
    EXPECT_EQ(trainer->id, 142);
    ASSERT_TRUE(world->Find("Cone"));
    EXPECT_TRUE(world->Find("Cone")->ActiveSelf()) << "the speed set is dressed";

    // Up the room to the trainer, who offers his training.
    duck->Stop(false);
    Press(eng::Key::W);
    world.StepUntil([&] { return At().y >= -18; }, 600);
    Release(eng::Key::W);
    world.StepUntil([&] { return duck->animationInstructions.empty(); }, 120);
    trainer->Speak(nullptr);
    world.Step(2);
    trainer->OpenUI();
    world.Step(30);
    TrainingList* list = world->FindFirst<TrainingList>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->titleType->text, "speed");
    list->StartButton();
    ASSERT_TRUE(Arrives("Speed Beginner"));
    EXPECT_FALSE(TrainingGame::arcadeMode);

    TrainingGame::QuitTraining();
    ASSERT_TRUE(Arrives("Overworld"));
    world.Step(5);
    OverworldVavo* woken = OverworldVavo::instance.Get();
    ASSERT_TRUE(woken);
    EXPECT_EQ(woken->GetObject().Position().xy(), eng::Vec2(0, 4.5f))
        << "the duck stands below the door again";
}

// Walks into a gym of one kind, talks to its coach through the big box and starts his training
// from the list that TRAIN opens.
void DoorWalk::TrainerStarts(Door::Type type, const char* training, const char* title, const char* scene) {
    rooms::Build(world.GetEngine());
    rooms::PlaceFigures(world.GetEngine());
    // Kept past the call: a placed door may read its placement later.
    static doors::DoorPlacement gym;
    gym = {"test-gym", 1,     {0, 5}, Door::Location::beginnerTraining, type, training, training, false,
           false,      false, 0};
    doors::PlaceDoor(world.GetEngine(), gym);
    Duck({0, 0});
    world.StepSeconds(1.1f);
    ASSERT_TRUE(WalkNorthTo(5));
    ASSERT_TRUE(world.StepUntil([&] { return At() == eng::Vec2(-63, -20); }, 300));
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 300));
    TrainingNPC* trainer = TrainingNPC::instance.Get();
    ASSERT_TRUE(trainer);

    // The coach's own pages, then TRAIN on the last one opens his list.
    trainer->SetupAndSpeak();
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 30));
    BigDialogue* box = BigDialogue::instance.Get();
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->model.currentDialogue);
    EXPECT_TRUE(box->model.currentDialogue->Is<TrainingDialogue>());
    TrainingList* list = nullptr;
    for (int page = 0; page < 12 && !list; ++page) {
        world.StepUntil([&] { return !box->animatingMessage; }, 600);
        world.Step(1);
        box->TopButton();
        world.Step(30);
        list = world->FindFirst<TrainingList>();
    }
    ASSERT_TRUE(list) << "TRAIN opens the training list";
    EXPECT_TRUE(BigDialogue::keepHidden);
    EXPECT_EQ(list->titleType->text, title);
    list->StartButton();
    ASSERT_TRUE(Arrives(scene));
}

TEST_F(DoorWalk, TheTrainersTalkThroughTheBigBoxOpensHisTrainingList) {
    TrainerStarts(Door::Type::endurance, "Training/EnduranceBeginner", "endurance", "Endurance Beginner");
}

TEST_F(DoorWalk, TheStrengthCoachStartsStrengthBeginner) {
    TrainerStarts(Door::Type::strength, "Training/StrengthBeginner", "strength", "Strength Beginner");
}

// The clinic's trainer in Duckport hands out fork throwing by its scene name.
TEST_F(DoorWalk, TheClinicsTrainerStartsHealthBeginner) {
    TrainerStarts(Door::Type::health, "Training/HealthBeginner", "health", "Health Beginner");
}

TEST_F(DoorWalk, IntoTheArcadeAndSpeedBeginnerInArcadeMode) {
    PlaceTestDoor(Door::Location::arcade, Door::Type::notApplicable);
    Duck({0, 0});
    world.StepSeconds(1.1f);
    SaveData::currentSaveProfile.stats.SetXP(Skills::Skill::speed, 40);

    ASSERT_TRUE(WalkNorthTo(5));
    EXPECT_EQ(Door::sceneChangeSaveFixPos, eng::Vec3(0, 4.5f, 0));
    ASSERT_TRUE(Arrives("Arcade"));
    Arcade* arcade = Arcade::instance.Get();
    ASSERT_TRUE(arcade);
    EXPECT_EQ(arcade->games().size(), 16u);
    arcade->StartButton();
    ASSERT_TRUE(world.StepUntil([&] { return arcade->interaction; }, 300)) << "the screen switches on";

    const int price = arcade->game.GetCost(Arcade::level);
    EXPECT_EQ(price, 4) << "silver 35 at level 1: 3.5 rounds to the even 4";
    ASSERT_TRUE(arcade->Play());
    EXPECT_EQ(SaveData::currentSaveProfile.arcadeTickets, 1000 - price);
    ASSERT_TRUE(Arrives("Speed Beginner"));
    EXPECT_TRUE(TrainingGame::arcadeMode);
    EXPECT_EQ(TrainingGame::GetLevel(), 0);

    TrainingGame::AddXP(30);
    EXPECT_GT(SaveData::currentSaveProfile.avatarStats.GetXP(Skills::Skill::speed), 0)
        << "the arena duck learns";
    EXPECT_EQ(SaveData::currentSaveProfile.stats.GetXP(Skills::Skill::speed), 40)
        << "the story duck does not";
    TrainingGame::QuitTraining();
    ASSERT_TRUE(Arrives("Arcade"));
    EXPECT_EQ(SaveData::currentSaveProfile.arcadeTickets, 1000 - price) << "no second charge";
}

TEST_F(DoorWalk, IntoAShopWhoseKeeperTakesTheBuildingsKindIdAndLook) {
    rooms::Build(world.GetEngine());
    rooms::PlaceFigures(world.GetEngine());
    ASSERT_EQ(Door::keeperAppearances.size(), 6u);
    Door::keeperAppearances[1].hatID = 9;  // the costume shop's keeper wears his own hat
    PlaceTestDoor(Door::Location::cityShop, Door::Type::costume);
    Duck({0, 0});
    world.StepSeconds(1.1f);
    ASSERT_TRUE(WalkNorthTo(5));
    ASSERT_TRUE(world.StepUntil([&] { return At() == eng::Vec2(-93, -20); }, 300))
        << At().x << ", " << At().y;
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 300));
    ShopKeeperNPC* keeper = ShopKeeperNPC::instance.Get();
    ASSERT_TRUE(keeper);
    EXPECT_EQ(keeper->type, ShopKeeperNPC::ShopType::costume);
    ASSERT_TRUE(keeper->GetObject().Get<NPC>());
    EXPECT_EQ(keeper->GetObject().Get<NPC>()->id, 117);
    VavoGraphics* look = keeper->GetObject().GetInChildren<VavoGraphics>(true);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->appearance, Door::keeperAppearances[1]);
}

TEST_F(DoorWalk, AShopRoomWithNoKeeperIsReportedNotDressed) {
    rooms::Build(world.GetEngine());
    PlaceTestDoor(Door::Location::cityShop, Door::Type::weapon);
    Duck({0, 0});
    world.StepSeconds(1.1f);
    ASSERT_TRUE(WalkNorthTo(5));
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 600));
    EXPECT_TRUE(world.Logged("the shop room has no keeper to dress"));
}

// The same gym with no pointer at all, first on the keyboard alone and then on a pad alone: walk up
// the road into the door and up the room to the coach, talk, read his pages, TRAIN, and start the
// training from his list, each by the device under test.
enum class Device { keyboard, pad };

class DoorWalkNoPointer : public DoorWalk, public ::testing::WithParamInterface<Device> {
  protected:
    bool Pad() const { return GetParam() == Device::pad; }
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(3);
    }
    void TapPad(eng::PadButton b) {
        input->Push(eng::InputEvent::PadButtonChange(1, b, true));
        world.Step(1);
        input->Push(eng::InputEvent::PadButtonChange(1, b, false));
        world.Step(3);
    }
    // Space or A: talks to whoever the duck faces, and reads the box on.
    void Action() { Pad() ? TapPad(eng::PadButton::A) : Tap(eng::Key::Space); }
    // Enter or A: presses the focused button.
    void Confirm() { Pad() ? TapPad(eng::PadButton::A) : Tap(eng::Key::Return); }
    void HoldNorth(bool down) {
        if (Pad())
            input->Push(eng::InputEvent::PadAxisChange(1, eng::PadAxis::LeftY, down ? -1.f : 0.f));
        else
            down ? Press(eng::Key::UpArrow) : Release(eng::Key::UpArrow);
    }
    bool WalkNorthUntil(const std::function<bool()>& there) {
        HoldNorth(true);
        const bool ok = world.StepUntil(there, 900);
        HoldNorth(false);
        return ok;
    }
};

TEST_P(DoorWalkNoPointer, IntoTheGymUpToTheCoachAndIntoHisTraining) {
    if (Pad()) input->Push(eng::InputEvent::PadConnect(1, "Pad", eng::ControllerKind::XBOX));
    rooms::Build(world.GetEngine());
    rooms::PlaceFigures(world.GetEngine());
    static doors::DoorPlacement gym;
    gym = {"test-gym",
           1,
           {0, 5},
           Door::Location::beginnerTraining,
           Door::Type::endurance,
           "Training/EnduranceBeginner",
           "Training/EnduranceBeginner",
           false,
           false,
           false,
           0};
    doors::PlaceDoor(world.GetEngine(), gym);
    Duck({0, 0});
    world.StepSeconds(1.1f);

    ASSERT_TRUE(WalkNorthUntil([&] { return Transition::isTransitioning; })) << At().x << ", " << At().y;
    ASSERT_TRUE(world.StepUntil([] { return !Transition::isTransitioning; }, 600));
    TrainingNPC* trainer = TrainingNPC::instance.Get();
    ASSERT_TRUE(trainer);
    ASSERT_TRUE(WalkNorthUntil([&] { return At().y >= -18; })) << At().x << ", " << At().y;
    world.StepUntil([&] { return duck->animationInstructions.empty(); }, 120);
    world.Step(30);
    EXPECT_EQ(duck->nearbyNPC, trainer->GetObject().Get<NPC>()) << "the coach stands in front";

    Action();
    ASSERT_TRUE(world.StepUntil([] { return BigDialogue::showing; }, 30)) << "the talk opens the box";
    BigDialogue* box = BigDialogue::instance.Get();
    ASSERT_TRUE(box);
    TrainingList* list = nullptr;
    for (int page = 0; page < 12 && !list; ++page) {
        world.StepUntil([&] { return !box->animatingMessage; }, 600);
        world.Step(5);
        page == 0 ? Action() : Confirm();
        world.Step(30);
        list = world->FindFirst<TrainingList>();
    }
    ASSERT_TRUE(list) << "TRAIN, reached by the device alone, opens the list";
    EXPECT_EQ(list->titleType->text, "endurance");
    world.Step(120);
    Confirm();  // the first press shows where the focus is: on START
    ASSERT_NE(FocusRing::Focused(), nullptr);
    EXPECT_EQ(FocusRing::Focused()->name, "Button START");
    Confirm();
    ASSERT_TRUE(Arrives("Endurance Beginner")) << world->ActiveSceneName();
    EXPECT_FALSE(TrainingGame::arcadeMode);
}

INSTANTIATE_TEST_SUITE_P(Devices, DoorWalkNoPointer, ::testing::Values(Device::keyboard, Device::pad),
                         [](const auto& info) { return info.param == Device::pad ? "Pad" : "Keyboard"; });

}  // namespace
}  // namespace overworld_test
