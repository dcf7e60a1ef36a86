/*
 * Runs the trainers' side of a training: who is speaking, which dialogue is shown and which
 * training is on offer. Awake files each trainer under one of three static handles by its id, and
 * the static methods reach the trainers through those handles. Speak starts a routine that picks a
 * dialogue and passes it to BigDialogue, while OpenUI creates the training list. The choices also
 * depend on the save profile, Door::currentTraining and the TrainingInterior, whose ShowTrainer
 * decides which figure counts as the room's trainer.
 */
#include "training/TrainingNPC.h"

#include "core/audio/SFX.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "overworld/Door.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "story/BigDialogue.h"
#include "story/Dialogue.h"

namespace {
// The pro trainer steps aside once the story reaches the dojo's back door.
constexpr int kProTrainerAsideObjective = 20;
constexpr float kProTrainerAsideY = 0.1159992f;
}  // namespace

// Any id other than the two special ones claims `instance`, so with several such figures the last
// to wake holds it until ShowTrainer settles the matter.
void TrainingNPC::Awake() {
    if (id == kProTrainerId) {
        proTrainer = this;
        // Checked only on waking: a trainer already in the scene stays put when the objective goes
        // from 19 to 20. Only the height changes; x and z are kept.
        if (SaveData::currentSaveProfile.currentObjectiveID >= kProTrainerAsideObjective) {
            eng::Vec3 p = GetObject().LocalPosition();
            GetObject().SetLocalPosition({p.x, kProTrainerAsideY, p.z});
        }
    } else if (id == kTicketOfficeId) {
        ticketOffice = this;
    } else {
        instance = this;
    }
    NPC::Awake();
}

// The dialogue passed in is ignored, because SpeakRoutine chooses one from the current state.
void TrainingNPC::Speak(const eng::AssetPtr<Dialogue>&) {
    StartRoutine(SpeakRoutine());
}

// The order of the tests sets the priority. Speaker 148 gets its own dialogue even while the
// swim-or-fly question is open, and the offered skill counts only when neither special case
// applies. The first match in the list wins, and empty entries are skipped.
eng::AssetPtr<TrainingDialogue> TrainingNPC::PickDialogue(
    const std::vector<eng::AssetPtr<TrainingDialogue>>& dialogues, int id, bool settingSwimFly,
    const TrainingInfo* offered) {
    for (const auto& d : dialogues) {
        if (!d) continue;
        if (id == kProTrainerId) {
            if (d->id == kProTrainerId) return d;
        } else if (settingSwimFly) {
            if (d->id == kFirstTrainerId) return d;
        } else if (offered && d->skill == offered->skill) {
            return d;
        }
    }
    return nullptr;
}

eng::Routine TrainingNPC::SpeakRoutine() {
    co_await eng::NextFrame();
    // If the duck still has instructions queued, the conversation is dropped, not postponed.
    if (OverworldVavo* duck = OverworldVavo::instance.Get())
        if (!duck->animationInstructions.empty()) co_return;
    // Spreads the ids over sixteen voices numbered from 1: 129 % 16 + 1 gives "NPC 2" and 148
    // gives "NPC 5". Trainers whose ids differ by 16 share a voice.
    const std::string voice = "NPC " + std::to_string(id % 16 + 1);
    // Cuts off the same voice if it is still playing, so that speaking again restarts it.
    SFX::Stop(voice);
    SFX::Play(voice, GetObject().Position(), false, 1, 1);
    UpdateBigDialogueDG();
    TrainingInterior* interior = TrainingInterior::instance.Get();
    auto all = eng::GetAssets().LoadAll<TrainingDialogue>("Dialogue");
    eng::AssetPtr<TrainingDialogue> picked =
        PickDialogue(all, id, interior && interior->settingSwimFlyDialogue, trainingInfo.get());
    // Without a match the routine ends before `dialogue` is assigned, so the previous one stays.
    // The log names the offered training and how many dialogues were searched.
    if (!picked) {
        eng::Log::Error("TrainingNPC " + std::to_string(id) +
                        ": expected a TrainingDialogue in \"Dialogue\" for " +
                        (trainingInfo ? trainingInfo->Path() : std::string("no training")) +
                        "; found none of " + std::to_string(all.size()));
        co_return;
    }
    dialogue = picked;
    BigDialogue::ShowDialogue(dialogue, this);
}

void TrainingNPC::OpenUI() {
    eng::Object* ui = eng::Templates::Instantiate(trainingUI);
    if (!ui) {
        eng::Log::Error("TrainingNPC: expected the template \"" + trainingUI + "\"; found none");
        return;
    }
    // The template is built without a camera, so the canvas gets the interface camera here.
    if (auto* canvas = ui->Get<eng::Canvas>()) canvas->worldCamera = CameraFinder::ui();
}

void TrainingNPC::SetSecondaryTrainings() {
    TrainingNPC* trainer = instance.Get();
    if (!trainer) return;
    // Index 0 is swimming and 1 is flying, matching the order of overrideTraining. A list that is
    // too short is logged and leaves trainingInfo as it was.
    const size_t index = SaveData::currentSaveProfile.flyFirst ? 1 : 0;
    if (index < trainer->overrideTraining.size())
        trainingInfo = trainer->overrideTraining[index];
    else
        eng::Log::Error("TrainingNPC: expected a swim and a fly training on the first trainer; found " +
                        std::to_string(trainer->overrideTraining.size()));
}

// Refreshes the room trainer's looks first and then the icons of all three handles. Each handle
// may be empty, in which case its part is skipped.
void TrainingNPC::UpdateIcon() {
    const auto& offered = Door::currentTraining;
    if (TrainingNPC* trainer = instance.Get()) {
        if (!trainer->trainerAppearances.empty() && offered) {
            // Uses the assigned graphics if there are any, otherwise searches the trainer's
            // children.
            VavoGraphics* graphics = trainer->vavoGraphics
                                         ? trainer->vavoGraphics
                                         : trainer->GetObject().GetInChildren<VavoGraphics>(true);
            for (const TrainerAppearance& a : trainer->trainerAppearances)
                if (a.skill == offered->skill) {
                    if (graphics) graphics->SetAppearance(a.appearance);
                    break;
                }
        }
    }
    if (TrainingNPC* office = ticketOffice.Get()) office->icon.SetUpNoIcon();
    if (TrainingNPC* pro = proTrainer.Get()) pro->icon.SetUpMasterIcon();
    if (TrainingNPC* trainer = instance.Get()) {
        // Tested before the offered skill, so the first trainer shows no icon until the choice is
        // made, even if a training is already set. With nothing on offer the icon is left
        // unchanged.
        if (trainer->id == kFirstTrainerId && !SaveData::currentSaveProfile.trainingsChosen)
            trainer->icon.SetUpNoIcon();
        else if (offered)
            trainer->icon.SetupTrainingIcon(offered->skill);
    }
}

// Statics outlive the objects of a scene, so the handles and the offered training must be cleared
// explicitly. Door::currentTraining is not touched here.
void TrainingNPC::ResetStatics() {
    instance = proTrainer = ticketOffice = {};
    trainingInfo = nullptr;
    trainingImageInfo = nullptr;
}

void TrainingInterior::Awake() {
    instance = this;
}

// An index out of range, such as -1, hides every figure and leaves `instance` alone. The member
// list TrainingNPC hides the class of the same name in here, hence the leading :: on the type.
void TrainingInterior::ShowTrainer(int index) {
    for (size_t n = 0; n < TrainingNPC.size(); ++n)
        if (eng::Object* o = TrainingNPC[n].Get()) o->SetActive(static_cast<int>(n) == index);
    // The figure shown is the room's trainer.
    if (index >= 0 && static_cast<size_t>(index) < TrainingNPC.size())
        if (eng::Object* o = TrainingNPC[static_cast<size_t>(index)].Get())
            if (auto* trainer = o->Get<::TrainingNPC>()) ::TrainingNPC::instance = trainer;
}

ENG_REGISTER(TrainingNPC, NPC,
             [](eng::TypeBuilder<TrainingNPC>& t) { t.Field("trainingUI", &TrainingNPC::trainingUI); })
ENG_REGISTER(TrainingInterior, void, [](eng::TypeBuilder<TrainingInterior>& t) {
    t.Field("settingSwimFlyDialogue", &TrainingInterior::settingSwimFlyDialogue);
})
