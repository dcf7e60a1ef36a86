// Placeholder bodies of the trainer until it is built.
#include "story/BigDialogue.h"
#include "training/TrainingNPC.h"

void TrainingNPC::Speak(const eng::AssetPtr<Dialogue>& d) {
    BigDialogue::ShowDialogue(d, this);
}
void TrainingNPC::OpenUI() {}
void TrainingNPC::SetSecondaryTrainings() {}
void TrainingNPC::UpdateIcon() {}

ENG_REGISTER(TrainingNPC, NPC, [](eng::TypeBuilder<TrainingNPC>&) {})
ENG_REGISTER(TrainingInterior, void, [](eng::TypeBuilder<TrainingInterior>&) {})
