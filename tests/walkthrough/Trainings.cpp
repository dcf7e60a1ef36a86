// The walkthrough's trainings: into a gym, up to its coach, and his training played run after run
// by the training's own input until the skill has the level the story asks for.
#include <functional>

#include "WalkPlayer.h"
#include "core/ui/FocusRing.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "overworld/OverworldVavo.h"
#include "profile/PauseMenu.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"
#include "training/TrainingGame.h"
#include "training/TrainingList.h"
#include "trainings/endurance/EnduranceBeginner.h"
#include "trainings/jumping/JumpingBeginner.h"
#include "trainings/strength/StrengthBot.h"

namespace walkthrough {
namespace {

bool ResultsShown() {
    return TrainingGame::instance && TrainingGame::instance->trainingOver &&
           TrainingGame::instance->trainingOver->ActiveInHierarchy();
}

// One frame of a player's hands for each training the story sends a duck to. `stop` asks the
// hands to let the run end (miss on purpose, or stop swinging).
using Hands = std::function<void(WalkPlayer&, bool stop)>;

Hands HandsFor(const std::string& scene) {
    if (scene == "Strength Beginner") {
        auto bot = std::make_shared<StrengthBot>();
        return [bot](WalkPlayer& p, bool stop) {
            bot->input = p.input;
            bot->missEvery = stop ? 1 : 0;
            if (auto* duck = p.world->FindFirst<StrengthVavoMovement>())
                bot->Play(p.world.GetEngine(), *duck);
        };
    }
    if (scene == "Endurance Beginner") {
        auto down = std::make_shared<bool>(false);
        return [down](WalkPlayer& p, bool stop) {
            RopeSwing* swing = p.world->FindFirst<RopeSwing>();
            if (!swing) return;
            eng::Object& duck = swing->GetObject();
            const auto* body = duck.Get<eng::Rigidbody2D>();
            const eng::Vec2 v = body ? body->Velocity() : eng::Vec2{};
            eng::Object* point = swing->currentSwingPoint.Get();
            eng::Object* next = RopeSwing::closestSwinger.Get();
            // Grab the next ring once falling towards it, let go once swung past and rising.
            if (!*down && !stop && swing->jumped && v.y < 0 && next &&
                next->Position().x - duck.Position().x < 5) {
                p.input->Push(eng::InputEvent::MouseMove({960, 540}));
                p.input->Push(eng::InputEvent::MouseDown(0));
                *down = true;
            } else if (*down &&
                       (stop ||
                        (point && duck.Position().x > point->Position().x + 0.6f * swing->ropeLength &&
                         v.y > 0))) {
                p.input->Push(eng::InputEvent::MouseUp(0));
                *down = false;
            }
        };
    }
    if (scene == "Jumping Beginner") {
        auto held = std::make_shared<bool>(false);
        return [held](WalkPlayer& p, bool stop) {
            JumpingBeginnerVavo* duck = JumpingBeginnerVavo::instance.Get();
            if (*held) {
                p.input->Push(eng::InputEvent::KeyUp(eng::Key::Space));
                *held = false;
            } else if (duck && !stop && duck->canJump && !duck->jumping && p.frames % 12 == 0) {
                // Up a storey whenever the duck stands on a floor.
                p.input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
                *held = true;
            }
        };
    }
    return nullptr;
}

}  // namespace

bool WalkPlayer::ReadTheUpgrade() {
    // A level with an upgrade stops the run for its two pages; each moves on by confirm.
    bool read = false;
    for (int i = 0; i < 12 && TrainingGame::instance && TrainingGame::instance->upgradeMessageShowing; ++i) {
        Step(60);
        Tap(eng::Key::Return);
        read = true;
    }
    if (read) Step(90);
    return read;
}

bool WalkPlayer::TrainAt(eng::Vec2 door, Skills::Skill skill, int level) {
    if (!WalkTo({door.x, door.y - 0.5f})) return false;
    Key(eng::Key::W, true);
    const bool inside = StepUntil([] { return Transition::isTransitioning; }, 240);
    Key(eng::Key::W, false);
    if (!inside || !StepUntil([] { return !Transition::isTransitioning; }, 600))
        return Note(eng::LogText("the door at ", door.x, ", ", door.y, " did not open")), false;
    Step(30);
    // Up the room to the coach, and his talk to its TRAIN.
    Key(eng::Key::W, true);
    StepUntil([&] { return At().y >= -18; }, 600);
    Key(eng::Key::W, false);
    StepUntil([&] { return Duck() && Duck()->animationInstructions.empty(); }, 120);
    Step(10);
    Tap(eng::Key::Space);
    if (!AwaitTalk(30)) return Note("the coach did not talk"), false;
    ReadTalk(true);
    if (!StepUntil([&] { return world->FindFirst<TrainingList>() != nullptr; }, 120))
        return Note("TRAIN opened no training list"), false;
    Step(120);
    const std::string before = Scene();
    // The first press shows where the focus is (on START), the next presses it.
    bool started = false;
    for (int press = 0; press < 6 && !started; ++press) {
        Tap(eng::Key::Return);
        started = StepUntil([&] { return Scene() != before || Transition::isTransitioning; }, 40);
    }
    started = started && StepUntil([&] { return Scene() != before && !Transition::isTransitioning; }, 1200);
    if (!started) {
        const eng::Object* focused = FocusRing::Focused();
        return Note("the training list started nothing; the focus on " +
                    (focused ? focused->name : std::string("nothing")) +
                    (Transition::isTransitioning ? ", a wipe under way to " + Transition::targetScene : "") +
                    eng::LogText(", time scale ", eng::Time::timeScale()) +
                    (world->FindFirst<TrainingList>() && !world->FindFirst<TrainingList>()->currentTraining
                         ? ", no training chosen"
                         : "")),
               false;
    }
    const std::string scene = Scene();
    if (!HandsFor(scene)) return Note("no hands for " + scene), false;
    Note("training " + scene);
    for (int run = 0; run < 80; ++run) {
        // Fresh hands for each run: nothing held over from the last.
        Hands hands = HandsFor(scene);
        input->Push(eng::InputEvent::MouseUp(0));
        Step(40);
        Tap(eng::Key::Space);  // past the instructions
        int letGo = 0;         // frames since the hands stopped playing
        for (int f = 0; f < 60 * 600 && !ResultsShown(); ++f) {
            if (ReadTheUpgrade()) continue;
            // Hands that have played two minutes, or earned the level, let the run end.
            const bool stop = Player::GetLevel(skill) >= level || f > 60 * 120;
            hands(*this, stop);
            Step(1);
            // A run that goes on by itself is left by the pause menu's QUIT, below CONTINUE.
            if (stop && ++letGo > 60 * 10) {
                for (int i = 0; i < 5 && !world->FindFirst<PauseMenu>(); ++i) {
                    Tap(eng::Key::P);
                    Step(40);
                }
                for (int i = 0; i < 6; ++i) {
                    const eng::Object* focused = FocusRing::Focused();
                    if (focused && focused->name == "Quit") break;
                    Tap(eng::Key::DownArrow);
                    Step(14);
                }
                Tap(eng::Key::Return);
                if (!Arrives("Overworld", 1200) || !Duck()) {
                    const eng::Object* focused = FocusRing::Focused();
                    return Note(eng::LogText("QUIT did not leave ", scene, ": pause menu ",
                                             world->FindFirst<PauseMenu>() != nullptr, ", focus on ",
                                             focused ? focused->name : "nothing", ", time scale ",
                                             eng::Time::timeScale(), ", dead ", TrainingGame::IsDead())),
                           false;
                }
                Note(eng::LogText("quit a run of ", scene, " at level ", Player::GetLevel(skill)));
                Step(30);
                return Player::GetLevel(skill) >= level;
            }
        }
        if (!ResultsShown())
            return Note(eng::LogText(
                       "a run of ", scene, " never ended: time scale ", eng::Time::timeScale(),
                       TrainingGame::instance && TrainingGame::instance->started ? ", started" : "",
                       ", lives ", TrayPosition::lives, ", upgrade ",
                       TrainingGame::instance && TrainingGame::instance->upgradeMessageShowing,
                       ", instructions ",
                       TrainingGame::instance && TrainingGame::instance->instructions &&
                           TrainingGame::instance->instructions->ActiveInHierarchy(),
                       ", talk ", BigDialogue::showing)),
                   false;
        Note(eng::LogText("run ", run + 1, ": level ", Player::GetLevel(skill), " (", Player::GetXP(skill),
                          " XP)"));
        Step(90);
        ReadTheUpgrade();
        if (Player::GetLevel(skill) >= level) break;
        Tap(eng::Key::Return);  // RETRY
        if (!StepUntil([] { return !ResultsShown(); }, 300)) return Note("RETRY did not start a run"), false;
    }
    // From RETRY over to MENU, and out.
    Tap(eng::Key::RightArrow);
    Step(14);
    Tap(eng::Key::RightArrow);
    Step(14);
    Tap(eng::Key::Return);
    if (!Arrives("Overworld", 1200) || !Duck()) return Note("MENU did not lead back to the overworld"), false;
    Step(30);
    return Player::GetLevel(skill) >= level;
}

}  // namespace walkthrough
