/*
 * Runs the trainers' speech, looks and icons. Awake files each figure under one of three static
 * references by its id, and the static methods work through those references. Speak starts a
 * routine that picks a line for the offered training and opens the big box with it. The doors
 * reach this code through the function pointers in TrainingNPCState, which are filled during
 * static initialisation. Speech follows the shared trainingInfo, while UpdateIcon reads
 * DoorState::currentTraining.
 */
#include "story/TrainingNPC.h"

#include "core/audio/SFX.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "overworld/DoorState.h"
#include "overworld/OverworldVavo.h"
#include "overworld/TrainingInterior.h"
#include "profile/SaveData.h"
#include "story/BigDialogue.h"
#include "story/Dialogue.h"

namespace {
// The pro trainer steps aside once the story reaches the dojo's back door.
constexpr int kProTrainerAsideObjective = 20;
constexpr float kProTrainerAsideY = 0.1159992f;

// The doors and the room below the story reach the trainers through their state contract.
[[maybe_unused]] const bool kHooked = [] {
    TrainingNPCState::updateIcon = [] { TrainingNPC::UpdateIcon(); };
    // A figure without a TrainingNPC leaves the previous room trainer in place.
    TrainingNPCState::trainerShown = [](eng::Object& figure) {
        if (auto* trainer = figure.Get<TrainingNPC>()) TrainingNPC::instance = trainer;
    };
    return true;
}();
}  // namespace

// The offered training is the session's; the trainer figures belong to the loaded overworld.
ENG_STATE_RESET(session, "Trainers", [] { TrainingNPCState::Reset(); });
ENG_STATE_RESET(program, "Trainer figures",
                [] { TrainingNPC::instance = TrainingNPC::proTrainer = TrainingNPC::ticketOffice = {}; });

// Any id other than the two special ones claims instance, so with several building trainers the
// last to wake holds it until TrainerShown names another.
void TrainingNPC::Awake() {
    if (id == kProTrainerId) {
        proTrainer = this;
        if (SaveData::currentSaveProfile.currentObjectiveID >= kProTrainerAsideObjective) {
            // Only the local y changes, so he keeps his column and depth. Objective 19 leaves him
            // in place; 20 and later move him.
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

// The dialogue passed in is ignored; the routine chooses its own from the assets.
void TrainingNPC::Speak(const eng::AssetPtr<Dialogue>&) {
    StartRoutine(SpeakRoutine());
}

eng::AssetPtr<TrainingDialogue> TrainingNPC::PickDialogue(
    const std::vector<eng::AssetPtr<TrainingDialogue>>& dialogues, int id, bool settingSwimFly,
    const TrainingInfo* offered) {
    // For a training, the trainer's own lines on its skill come first: the first trainer's barn
    // lines must not stand in for the beginner coach's in another gym that teaches the same skill.
    eng::AssetPtr<TrainingDialogue> anyOnTheSkill;
    // The pro trainer and the swim-or-fly question accept one exact id and otherwise give null.
    // For an offered skill, a line with the speaker's own id wins at once and the first other
    // match is kept in reserve. With id 130 and lines from 129 and then 130 on the skill, 129's is
    // remembered but 130's is returned; without the latter, 129's is used. No offered training
    // gives null.
    for (const auto& d : dialogues) {
        if (!d) continue;
        if (id == kProTrainerId) {
            if (d->id == kProTrainerId) return d;
        } else if (settingSwimFly) {
            if (d->id == kFirstTrainerId) return d;
        } else if (offered && d->skill == offered->skill && !d->proTraining) {
            if (d->id == id) return d;
            if (!anyOnTheSkill) anyOnTheSkill = d;
        }
    }
    return anyOnTheSkill;
}

eng::Routine TrainingNPC::SpeakRoutine() {
    // Waiting a frame means that instructions queued for the duck in the same frame as Speak are
    // seen by the test below, which then drops the speech silently.
    co_await eng::NextFrame();
    if (OverworldVavo* duck = OverworldVavo::instance.Get())
        if (!duck->animationInstructions.empty()) co_return;
    // Maps ids onto the voices "NPC 1" to "NPC 16": 148 % 16 is 4, giving "NPC 5". Ids 16 apart
    // share a voice, and stopping it first lets the new line start afresh.
    const std::string voice = "NPC " + std::to_string(id % 16 + 1);
    SFX::Stop(voice);
    SFX::Play(voice, GetObject().Position(), false, 1, 1);
    UpdateBigDialogueDG();
    TrainingInterior* interior = TrainingInterior::instance.Get();
    auto all = eng::GetAssets().LoadAll<TrainingDialogue>("Dialogue");
    // Without an interior the swim-or-fly question counts as not being asked.
    eng::AssetPtr<TrainingDialogue> picked =
        PickDialogue(all, id, interior && interior->settingSwimFlyDialogue, trainingInfo.get());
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
    if (auto* canvas = ui->Get<eng::Canvas>()) canvas->worldCamera = CameraFinder::ui();
}

// Needs instance to be the trainer that carries both trainings. It replaces the trainingInfo
// shared by all trainers; if the list is too short, the earlier offer stays. Icons are not
// refreshed here.
void TrainingNPC::SetSecondaryTrainings() {
    TrainingNPC* trainer = instance.Get();
    if (!trainer) return;
    // Flying first takes entry 1, so the list then needs two entries; swimming first needs only
    // entry 0.
    const size_t index = SaveData::currentSaveProfile.flyFirst ? 1 : 0;
    if (index < trainer->overrideTraining.size())
        trainingInfo = trainer->overrideTraining[index];
    else
        eng::Log::Error("TrainingNPC: expected a swim and a fly training on the first trainer; found " +
                        std::to_string(trainer->overrideTraining.size()));
}

void TrainingNPC::UpdateIcon() {
    const auto& offered = DoorState::currentTraining;
    if (TrainingNPC* trainer = instance.Get()) {
        // The first appearance listed for the skill is used. With no match or no offered training
        // the trainer keeps the present looks.
        if (!trainer->trainerAppearances.empty() && offered) {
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
        // Before the choice is made the first trainer shows no icon, even if a training is already
        // offered. For other cases without an offer, the icon is left as it was.
        if (trainer->id == kFirstTrainerId && !SaveData::currentSaveProfile.trainingsChosen)
            trainer->icon.SetUpNoIcon();
        else if (offered)
            trainer->icon.SetupTrainingIcon(offered->skill);
    }
}

ENG_REGISTER(TrainingNPC, NPC,
             [](eng::TypeBuilder<TrainingNPC>& t) { t.Field("trainingUI", &TrainingNPC::trainingUI); })
