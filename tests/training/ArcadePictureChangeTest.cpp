// The arcade's level tiles: which picture a tile shows, the menu's block, and the gamepad cursor
// previewing a tile as a hover would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "engine/core/StateResets.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "training/ArcadePictureChange.h"

namespace {

class ArcadePictureChangeTest : public ::testing::Test {
  protected:
    // Sets up a menu with two skills of ten pictures each and strength chosen. Strength is second
    // in the list, so a tile that simply took the first entry would show the wrong picture.
    ArcadePictureChangeTest() {
        eng::StateResets::ResetAll();
        eng::AddRenderSystem(world.GetEngine());
        eng::Object* menuObject = world.Create("Arcade");
        menu = menuObject->AddBehaviour<ArcadeUI>();
        menu->beginnerImage = world.Create("Beginner Picture")->AddBehaviour<eng::Image>();
        menu->proImage = world.Create("Pro Picture")->AddBehaviour<eng::Image>();
        auto info = std::make_shared<TrainingImageInfo>();
        info->skill = Skills::Skill::strength;
        menu->currentInfo = info;
        for (Skills::Skill skill : {Skills::Skill::speed, Skills::Skill::strength}) {
            ArcadeUI::MiniGames game;
            game.type = skill;
            for (int i = 0; i < 10; ++i) game.images.emplace_back(ImageName(skill, i));
            menu->miniGames.push_back(game);
        }
    }
    ~ArcadePictureChangeTest() override { eng::StateResets::ResetAll(); }

    // Ten distinct item pictures per skill stand in for the level screenshots.
    static std::string ImageName(Skills::Skill skill, int i) {
        static const char* names[] = {"Bee",      "Blunt",  "Chest",  "Coin",  "Drink",  "Egg",   "Feather",
                                      "Flower",   "Food",   "Gadget", "Key",   "Letter", "Map",   "Medal",
                                      "Mushroom", "Parcel", "Pearl",  "Photo", "Ranged", "Scroll"};
        // Speed uses names 0 to 9 and strength 10 to 19, so strength with i = 7 is names[17],
        // "Photo". No name repeats, so a matching sprite identifies both skill and level.
        return std::string("Items/") + names[(skill == Skills::Skill::speed ? 0 : 10) + i];
    }
    // The level number is not passed to the tile: it stands in a child's text, and the tile has
    // read it after the world has stepped once.
    ArcadePictureChange* Tile(const char* number, bool beginner) {
        eng::Object* tile = world.Create(std::string("Tile ") + number);
        world.Create("Label", tile)->AddBehaviour<eng::Text>()->text = number;
        auto* t = tile->AddBehaviour<ArcadePictureChange>();
        t->beginner = beginner;
        return t;
    }
    // The first check matters: without it, an empty image would equal a picture that failed to
    // load.
    static bool Shows(const eng::Image* image, Skills::Skill skill, int i) {
        return image->sprite && image->sprite == eng::Sprites::Load(ImageName(skill, i));
    }

    eng::TestWorld world;
    ArcadeUI* menu = nullptr;
};

}  // namespace

TEST_F(ArcadePictureChangeTest, ATileShowsItsLevelOfTheChosenSkillInItsColumn) {
    ArcadePictureChange* pro = Tile("3", false);
    ArcadePictureChange* beginner = Tile("3", true);
    world.Step();
    EXPECT_EQ(pro->myint, 3);
    pro->OnPointerEnter(nullptr);
    beginner->OnPointerEnter(nullptr);
    // The ten pictures are split into two columns of five. Beginner level 3 is index 3 - 1 = 2,
    // and pro level 3 is 5 + 3 - 1 = 7.
    EXPECT_TRUE(Shows(menu->proImage.Get(), Skills::Skill::strength, 7));
    EXPECT_TRUE(Shows(menu->beginnerImage.Get(), Skills::Skill::strength, 2));
}

TEST_F(ArcadePictureChangeTest, StopSelectingBlocksBothTheHoverAndTheGamepad) {
    ArcadePictureChange* tile = Tile("2", true);
    auto* selectable = tile->GetObject().AddBehaviour<GamepadSelectable>();
    world.Step();
    menu->StopSelecting = true;
    tile->OnPointerEnter(nullptr);
    // Marks the gamepad as the last device used, so that the selection below counts as the cursor
    // previewing a tile.
    Input2::lastActionType = Input2::ActionType::gamepad;
    GamepadSelectionController::instance().Select(selectable);
    // The picture started out empty, so a null sprite shows that neither the hover nor the
    // selection got through.
    EXPECT_EQ(menu->beginnerImage->sprite, nullptr);

    menu->StopSelecting = false;
    // The same tile is selected a second time and must preview now, even though the blocked
    // attempt came first.
    GamepadSelectionController::instance().Select(selectable);
    EXPECT_TRUE(Shows(menu->beginnerImage.Get(), Skills::Skill::strength, 1));
}

TEST_F(ArcadePictureChangeTest, ATileWithoutANumberOrPictureShowsNothing) {
    ArcadePictureChange* tile = Tile("six", true);
    world.Step();
    EXPECT_TRUE(world.Logged("expected a whole level number"));
    // With no training chosen there is no skill to look up, and SetSprite() must return null
    // instead of reading through the empty pointer.
    menu->currentInfo.reset();
    EXPECT_EQ(tile->SetSprite(), nullptr);
}
