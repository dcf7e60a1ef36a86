// The older arcade launcher's menu: choosing a skill, the previews, the panel slides and the start.
#include "core/ui/Message.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "profile/Player.h"
#include "profile/Transition.h"
#include "training/ArcadePictureChange.h"
#include "training/TrainingGame.h"
#include "training/TrainingList.h"
#include "training/TrainingWords.h"

// A camera that is already set is kept; the finder is asked only when there is none.
void ArcadeUI::Start() {
    instance = this;
    if (!camera) camera = CameraFinder::GetCamera();
}

// A null button, one without the data component or one without picture info leaves the earlier
// choice untouched.
void ArcadeUI::SelectTrainingType(eng::Object* button) {
    const ArcadeSetTrainingButton* data = button ? button->Get<ArcadeSetTrainingButton>() : nullptr;
    if (!data || !data->imageInfo) {
        eng::Log::Warning("ArcadeUI: expected a skill button with its trainings, found none; nothing chosen");
        return;
    }
    // These three belong together: the info picks the pictures, and the two trainings are what
    // SetTrainingGame chooses between.
    currentInfo = data->imageInfo;
    currentTrainingBeginner = data->trainingInfoBeginner;
    currentTrainingPro = data->trainingInfoPro;
    // Capitalised, as the training scenes and the rest of the menus name the skill.
    const std::string skill = training_words::SkillWord(currentInfo->skill);
    if (eng::Text* t = beginnerText.Get()) t->text = skill + " Beginner";
    if (eng::Text* t = proText.Get()) t->text = skill + " Pro";
}

void ArcadeUI::SetIntitalSprites() {
    if (!currentInfo) return;
    for (const MiniGames& game : miniGames) {
        // Image 5 is read below, so an entry with fewer than six images is passed over. The loop
        // does not stop at a match, so a later entry for the same skill replaces the pictures.
        if (game.type != currentInfo->skill || game.images.size() < 6) continue;
        SetPictureSprites(eng::Sprites::Load(game.images[0].Name()), true);
        SetPictureSprites(eng::Sprites::Load(game.images[5].Name()), false);
    }
}

void ArcadeUI::SetTrainingGame(int level) {
    // Levels 0 to 4 take the beginner training, 5 and up the pro one. With no training the scene
    // name becomes empty, which LoadLevel refuses.
    const eng::AssetPtr<TrainingInfo>& training = level < 5 ? currentTrainingBeginner : currentTrainingPro;
    // The training scenes are named with capitals ("Speed Beginner").
    sceneName = training ? TrainingList::SceneName(*training) : std::string();
}

// True means a load has been started. A refusal leaves loading_ unset, so the player can choose
// again.
bool ArcadeUI::LoadLevel() {
    if (loading_) return false;
    if (sceneName.empty()) {
        eng::Log::Warning("ArcadeUI: expected a chosen training before the start, found none; nothing loads");
        return false;
    }
    // A pro training reads the duck's level as 50 to 100; below 50 it has nothing to train.
    const bool pro = sceneName.ends_with(" Pro");
    const Skills::Skill skill = training_words::SkillOfScene(sceneName);
    // A duck at level 49 is turned away with a message and one at 50 gets in. Beginner scenes skip
    // the check.
    if (pro && Player::GetLevel(skill) < 50) {
        eng::Log::Info("ArcadeUI: " + sceneName + " needs level 50 in the skill; it stays closed");
        Message::ShowMessage("LEVEL 50 NEEDED", "Train " + training_words::SkillWord(skill) +
                                                    " to level 50 to play its pro game.");
        return false;
    }
    // Set before the five-second wait in LoadAfter, so pressing start again meanwhile does not
    // queue a second load.
    loading_ = true;
    StartRoutine(LoadAfter(sceneName));
    return true;
}

// The name is passed by value, so choosing another training during the wait does not change which
// scene loads.
eng::Routine ArcadeUI::LoadAfter(std::string scene) {
    co_await eng::WaitRealSeconds(5);
    eng::Log::Info(scene);
    // An ordinary training: the story duck's stats, not the arena duck's.
    TrainingGame::arcadeMode = false;
    GetEngine().LoadScene(scene);
}

void ArcadeUI::ExitButton() {
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

void ArcadeUI::Move(eng::Object* panel, float target, bool hide, bool logPositions) {
    if (!panel) return;
    eng::Log::Info("CLicked");
    // Slide starts from this stored position, so it has to be set before the routine begins.
    startPos = panel->Position().x;
    endPos = target;
    if (logPositions) {
        eng::Log::Info(eng::LogText("startpos: ", startPos));
        eng::Log::Info(eng::LogText("endpos: ", endPos));
    }
    StartRoutine(Slide(eng::ObjectRef(panel), target, hide));
}

namespace arcade_ui {
// Turns a viewport point, 0 at the left edge and 1 at the right, into a world x. Without a camera
// it gives 0.
float ViewportX(eng::Camera* camera, eng::Vec3 point) {
    return camera ? camera->ViewportToWorldPoint(point).x : 0;
}
}  // namespace arcade_ui
using arcade_ui::ViewportX;

// Sends the panel 7 units past the left edge and hides it there. The pop-up appears at once,
// without waiting for the slide.
void ArcadeUI::TrainingClickLeft(eng::Object* panel) {
    Move(panel, ViewportX(camera, {0, 0, 0}) - 7, true, true);
    if (eng::Object* p = popUp.Get()) p->SetActive(true);
}

void ArcadeUI::TrainingClickMiddle(eng::Object* panel) {
    Move(panel, ViewportX(camera, {0.5f, 0.5f, 0.5f}) - 0.25f, false, true);
}

void ArcadeUI::TrainingClickRight(eng::Object* panel) {
    Move(panel, ViewportX(camera, {1, 1, 1}), true, false);
}

// Stops at the left edge and leaves the panel showing.
void ArcadeUI::TrainingClickLevelSelect(eng::Object* panel) {
    Move(panel, ViewportX(camera, {0, 0, 0}), false, false);
}

// Each frame covers a sixth of the remaining gap, so the panel starts fast and eases out: from 0
// to 6 it passes 1, 1.83 and 2.53. It runs for half a second, about 30 frames at 60 a second,
// which leaves under 1% of the gap.
eng::Routine ArcadeUI::Slide(eng::ObjectRef panel, float target, bool hide) {
    float remaining = 0.5f;
    float position = startPos;
    while (remaining > 0) {
        eng::Object* o = panel.Get();
        // The panel can be destroyed during the slide, so it is looked up every frame and the
        // routine ends quietly if it is gone.
        if (!o) co_return;
        position += (target - position) / 6;
        eng::Vec3 p = o->Position();
        p.x = position;
        o->SetPosition(p);
        remaining -= eng::Time::deltaTime();
        co_await eng::NextFrame{};
    }
    // Hiding waits until the slide is over, so the panel stays visible on its way out.
    if (eng::Object* o = panel.Get(); o && hide) o->SetActive(false);
    eng::Log::Info("Done");
    eng::Log::Info(eng::LogText("startpos: ", startPos));
    eng::Log::Info(eng::LogText("endpos: ", endPos));
}

ENG_REGISTER(ArcadeSetTrainingButton, void, [](eng::TypeBuilder<ArcadeSetTrainingButton>&) {})
