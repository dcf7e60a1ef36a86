// How a beginner training door dresses the shared training room: which trainer figure stands
// there, which set of scenery and rug shows, and which training the trainer offers.
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/Door.h"
#include "overworld/TrainingInterior.h"
#include "overworld/TrainingSwap.h"
#include "profile/SaveData.h"
#include "story/TrainingNPCState.h"

namespace {
// The swap is looked for under the door's own parent; a door without a parent gives null, which
// Training logs as an error.
TrainingSwap* SwapBeside(const Door& door) {
    eng::Object* parent = door.GetObject().Parent();
    return parent ? parent->GetInChildren<TrainingSwap>(true) : nullptr;
}

std::string Describe(const eng::AssetPtr<TrainingInfo>& t) {
    if (!t) return "none";
    return t->Path();
}

// Only switches scenery on, so the previous set has to be hidden first. The count limits the slots
// visited, and a slot whose object is gone still uses one up.
void ShowSet(TrainingInterior& interior, TrainingInterior::Sets& set, size_t sceneryCount) {
    size_t n = 0;
    for (eng::ObjectRef& o : set.scenery) {
        if (n++ >= sceneryCount) break;
        if (eng::Object* obj = o.Get()) obj->SetActive(true);
    }
    if (eng::Object* rug = interior.rugObject.Get())
        if (auto* r = rug->Get<eng::SpriteRenderer>()) r->sprite = set.rug.GetSprite();
}
}  // namespace

// Goes through every set, because the room is shared and any of them may still be showing from an
// earlier door.
void Door::RemovingInterior(TrainingInterior& interior) {
    for (TrainingInterior::Sets& set : interior.sets)
        for (eng::ObjectRef& o : set.scenery)
            if (eng::Object* obj = o.Get()) obj->SetActive(false);
}

// Shows the first set that matches: the one with id 8 when both flags are true, otherwise the one
// whose skill equals that of currentTraining. With no match nothing is switched on and the rug
// keeps its sprite.
void Door::SetTrainingInterior(TrainingInterior& interior, bool unique, bool trophy) {
    const SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    // This case picks the set by its place in the list, not by id, so it needs at least nine sets;
    // only the first two scenery slots are shown.
    if (setTrainingsHere && !profile.trainingsChosen) {
        // Before the first-training choice the barn shows its own empty set.
        if (interior.sets.size() > 8) ShowSet(interior, interior.sets[8], 2);
        return;
    }
    for (TrainingInterior::Sets& set : interior.sets) {
        bool match = false;
        if (unique && trophy)
            match = set.id == 8;
        else
            match = currentTraining && set.skill == currentTraining->skill;
        if (!match) continue;
        ShowSet(interior, set, set.scenery.size());
        return;
    }
}

// Picks the training from the save profile and the door's swap, dresses the room to suit, then
// hands the result to the trainer's state. A null door or one of another location skips the choice
// and passes on the current values.
void Door::Training(Door* door) {
    TrainingInterior* interior = TrainingInterior::instance.Get();
    if (!interior)
        if (eng::Object* shop = trainingShop()) interior = shop->Get<TrainingInterior>();
    // Cleared for every door, so a choice left open by an earlier one does not carry over; only
    // the unchosen barn sets it again.
    if (interior) interior->settingSwimFlyDialogue = false;
    if (door && door->location == Location::beginnerTraining) {
        TrainingSwap* swap = SwapBeside(*door);
        if (!swap || !interior) {
            eng::Log::Error(std::string("Door: a training door needs a TrainingSwap beside it and the room's "
                                        "TrainingInterior; found ") +
                            (swap ? "the sign" : "no sign") + " and " + (interior ? "the room" : "no room"));
        } else {
            const SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
            RemovingInterior(*interior);
            if (!swap->playerChoosesTraining) {
                interior->ShowTrainer(0);
                currentTrainingImage = profile.wentLeft ? swap->main : swap->secondary;
                currentTraining = profile.wentLeft ? swap->normal : swap->variable;
                // The room is matched by the skill of currentTraining, so that has to be assigned
                // before this call.
                door->SetTrainingInterior(*interior, false, false);
            } else if (door->setTrainingsHere) {
                if (profile.trainingsChosen) {
                    currentTraining = profile.flyFirst ? swap->variable : swap->normal;
                    interior->settingSwimFlyDialogue = false;
                } else {
                    interior->settingSwimFlyDialogue = true;
                }
                interior->ShowTrainer(1);
                door->SetTrainingInterior(*interior, true, false);
            } else if ((profile.flyFirst && !swap->secondary) || (!profile.flyFirst && !swap->main)) {
                // Reached when the image for the profile's choice is missing, for example flyFirst
                // with no secondary; both flags then select the set with id 8.
                interior->ShowTrainer(2);
                door->SetTrainingInterior(*interior, true, true);
            } else {
                if (swap->normal) currentTraining = swap->normal;
                if (swap->secondary) currentTraining = swap->variable;
                door->SetTrainingInterior(*interior, true, false);
                interior->ShowTrainer(0);
            }
        }
    }
    // Runs after the choice and for all doors; the icons are updated only once both values are in
    // place.
    TrainingNPCState::trainingImageInfo = currentTrainingImage;
    TrainingNPCState::trainingInfo = currentTraining;
    TrainingNPCState::UpdateTrainerIcons();
    eng::Log::Info("Door: the room offers " + Describe(currentTraining) + " (image " +
                   (currentTrainingImage ? currentTrainingImage->Path() : std::string("none")) + ")");
}
