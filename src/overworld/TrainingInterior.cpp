/*
 * Registers the training room's instance and switches its trainer figures so that at most one
 * shows.
 */
#include "overworld/TrainingInterior.h"

#include "story/TrainingNPCState.h"

void TrainingInterior::Awake() {
    instance = this;
}

void TrainingInterior::ShowTrainer(int index) {
    // Empty handles are skipped; an index outside the list hides every figure and reports no
    // trainer.
    for (size_t n = 0; n < TrainingNPC.size(); ++n)
        if (eng::Object* o = TrainingNPC[n].Get()) o->SetActive(static_cast<int>(n) == index);
    // The figure shown is the room's trainer.
    if (index >= 0 && static_cast<size_t>(index) < TrainingNPC.size())
        if (eng::Object* o = TrainingNPC[static_cast<size_t>(index)].Get())
            TrainingNPCState::TrainerShown(*o);
}

ENG_REGISTER(TrainingInterior, void, [](eng::TypeBuilder<TrainingInterior>& t) {
    t.Field("settingSwimFlyDialogue", &TrainingInterior::settingSwimFlyDialogue);
})
