/*
 * Decides which pro trainings can be picked and runs the card for the chosen one. A
 * ProTrainingSelect settles its lock at Start and later serves as the argument to SetTraining,
 * which stores its training and paints the card in the skill's colour. From there BeginMiniGame
 * uses the stored training to load its scene, or ReturnDialogueAndVavoMovement and DeActivate
 * close the card. The card's parts are checked one by one, so an unset part does not stop the
 * others from being filled.
 */
#include "training/ProTrainingUI.h"

#include "core/input/GamepadSelectable.h"
#include "core/tween/MultiAnimate.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/HoverEffects.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "overworld/OverworldVavoState.h"
#include "profile/Player.h"
#include "profile/Transition.h"
#include "training/TrainingList.h"
#include "training/TrainingWords.h"
#include "training/XPMeter.h"

namespace {
constexpr eng::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
}

void ProTrainingSelect::SetButtonActive() {
    auto* button = GetObject().Get<ButtonDL>();
    // A button with no training counts as locked, and testing for that first keeps the null from
    // being dereferenced.
    locked = !training || !Player::Over50inSkill(training->skill);
    // Unlocking only enables the button. It does not undo the padlock, the grey tint or the
    // disabled gamepad and hover parts, so calling this again does not restore a button that was
    // locked before.
    if (!locked) {
        if (button) button->SetEnabled(true);
        return;
    }
    // Relies on the order of the button's children: the text first, the image second.
    if (eng::Object* second = GetObject().Child(1))
        if (auto* image = second->Get<eng::Image>()) {
            image->sprite = padlock;
            image->color = kLockedTint;
        }
    if (eng::Object* first = GetObject().Child(0))
        if (auto* text = first->Get<eng::Text>()) text->color = kLockedTint;
    if (button) {
        button->SetInteractable(false);
        button->SetEnabled(false);
    }
    if (auto* selectable = GetObject().Get<GamepadSelectable>()) selectable->SetEnabled(false);
    if (auto* hover = GetObject().Get<HoverEffects>()) hover->SetEnabled(false);
}

void ProTrainingUI::SetTraining(ProTrainingSelect* button) {
    // Leaves before anything is changed, so the card keeps its previous training and contents.
    if (!button || !button->training) {
        eng::Log::Error("ProTrainingUI: expected a button with a pro training; found none");
        return;
    }
    currentTraining = button->training;
    const Skills::Skill skill = currentTraining->skill;
    const eng::Color colour = Skills::GetColour(skill);
    // Loaded once and shared by the icon and the XP bar.
    std::shared_ptr<eng::Sprite> sprite = eng::Sprites::Load(Skills::GetIcon(skill).Name());
    for (auto* panel : {top.Get(), mid.Get(), bottom.Get()})
        if (panel) panel->Play(true);
    if (auto* t = description.Get()) t->text = currentTraining->description;
    if (auto* t = title.Get()) t->text = std::string(training_words::SkillName(skill));
    if (auto* t = subtitle.Get()) t->color = colour;
    if (auto* t = maxLevel.Get()) t->color = colour;
    if (auto* image = icon.Get()) {
        image->sprite = sprite;
        image->color = colour;
    }
    if (auto* meter = xpMeter.Get()) meter->Init(skill, colour, sprite, false);
}

void ProTrainingUI::BeginMiniGame() {
    if (!currentTraining) return;
    const std::string scene = TrainingList::SceneName(*currentTraining);
    eng::Log::Info("ProTrainingUI: loading " + scene);
    Transition::ToScene(scene, Transition::Type::slider, 4);
}

// Goes back to normal speed outright; no earlier time scale is remembered.
void ProTrainingUI::ReturnDialogueAndVavoMovement() {
    OverworldVavoState::HoldForMenu(false);
    eng::Time::SetTimeScale(1);
}

void ProTrainingUI::DeActivate() {
    // The delay keeps the object and its button callbacks in existence for a moment after this
    // returns.
    GetEngine().Destroy(&GetObject(), 0.6f);
}

void ProTrainingUI::SlideOut(eng::Object* object) {
    if (!object) return;
    if (auto* m = object->Get<MultiAnimate>()) m->Play("Slide Out", true);
}

void ProTrainingUI::Pause(eng::Object* object) {
    if (!object) return;
    if (auto* m = object->Get<MultiAnimate>()) m->Pause();
}

// ProTrainingUI::Start sets this flag and closing the card does not clear it, so it stays true
// from one card to the next until this reset.
ENG_STATE_RESET(session, "Pro training card", [] { ProTrainingUI::hasBeenOpened = false; });

ENG_REGISTER(ProTrainingSelect, void,
             [](eng::TypeBuilder<ProTrainingSelect>& t) { t.Field("locked", &ProTrainingSelect::locked); })
ENG_REGISTER(ProTrainingUI, void, [](eng::TypeBuilder<ProTrainingUI>& t) {
    t.Method("BeginMiniGame", &ProTrainingUI::BeginMiniGame)
        .Method("ReturnDialogueAndVavoMovement", &ProTrainingUI::ReturnDialogueAndVavoMovement)
        .Method("DeActivate", &ProTrainingUI::DeActivate);
})
