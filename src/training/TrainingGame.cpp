#include "training/TrainingGame.h"

#include "profile/SaveData.h"

void TrainingGame::Awake() {
    instance = eng::Ref<TrainingGame>(this);
}

void TrainingGame::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void TrainingGame::SaveXP() {
    SaveData::Save(false);
}

void TrainingGame::Pause() {}

ENG_REGISTER(TrainingGame, void, [](eng::TypeBuilder<TrainingGame>&) {})
