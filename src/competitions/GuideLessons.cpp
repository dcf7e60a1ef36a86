/*
 * Loads one tutorial dialogue and hands it to the big dialogue box, which keeps the step count, so
 * nothing here counts lessons. Load has to come first: it checks the dialogue's type and sets the
 * box's step to 0, and ShowNext does nothing until a dialogue is held.
 */
#include "competitions/GuideLessons.h"

#include "engine/core/Log.h"
#include "story/BigDialogue.h"
#include "story/Dialogue.h"

void GuideLessons::Load(std::string_view path) {
    path_ = std::string(path);
    dialogue_ = eng::GetAssets().Load<Dialogue>(path_);
    // A dialogue of another type is dropped like a missing one, so loaded() then returns false.
    if (!dialogue_ || !dialogue_->Is<TutorialDialogue>()) {
        eng::Log::Error("GuideLessons: expected a tutorial dialogue at " + path_ +
                        "; the guide teaches nothing this time");
        dialogue_ = nullptr;
        return;
    }
    // The box outlives scenes: the Nest's or the menu's lessons must not leave this one mid-way.
    BigDialogue::Ensure().model.tutorialStep = 0;
}

int GuideLessons::Step() const {
    const BigDialogue* box = BigDialogue::instance.Get();
    return box ? box->model.tutorialStep : 0;
}

bool GuideLessons::BoxOpen() const {
    const BigDialogue* box = BigDialogue::instance.Get();
    return BigDialogue::showing || (box && !box->model.dialogueQueue.empty());
}

void GuideLessons::ShowNext() {
    if (!dialogue_) return;
    BigDialogue::ShowTutorialDialogue(dialogue_);
}
