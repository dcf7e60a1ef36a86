#pragma once
// What the doors and the training menu read and ask of the trainers: the training the entered
// room's trainer offers and its building's picture (the doors set them), and hooks for the story's
// trainers to follow the room (each does nothing before the story sets it).
#include "engine/data/AssetStore.h"

namespace eng {
class Object;
}
class TrainingInfo;
class TrainingImageInfo;

struct TrainingNPCState {
    static inline eng::AssetPtr<TrainingInfo> trainingInfo;
    static inline eng::AssetPtr<TrainingImageInfo> trainingImageInfo;

    // The trainers take the looks and icons of the offered training.
    static inline void (*updateIcon)() = nullptr;
    // The room now shows this trainer figure: it becomes the room's trainer.
    static inline void (*trainerShown)(eng::Object& figure) = nullptr;

    static void UpdateTrainerIcons() {
        if (updateIcon) updateIcon();
    }
    static void TrainerShown(eng::Object& figure) {
        if (trainerShown) trainerShown(figure);
    }

    static void Reset() {
        trainingInfo = nullptr;
        trainingImageInfo = nullptr;
    }
};
