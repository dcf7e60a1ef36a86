/*
 * Both gates work the same way: Start opens them at once when the saved story is already past
 * them, and otherwise Update polls until the condition is met, switches off the gate's own
 * colliders and waits for the duck to come close. OpenGate then swaps the shut picture for the
 * open one and records the progress. The removed flag is the latch that lets this happen once per
 * object.
 */
#include "overworld/props/Gates.h"

#include <cmath>

#include "core/audio/SFX.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "overworld/OverworldVavo.h"
#include "profile/Items.h"
#include "profile/SaveData.h"

namespace gates {
namespace {
void Show(const eng::ObjectRef& ref, bool show) {
    if (eng::Object* o = ref.Get()) o->SetActive(show);
}

void DisableCollider(eng::Object& o) {
    for (eng::Collider2D* c : o.GetAll<eng::Collider2D>()) c->SetEnabled(false);
}

// Gives null for an id outside the saved list, so callers must test the result before using it.
SaveData::QuestData::Quest* SavedQuest(int id) {
    auto& quests = SaveData::currentSaveProfile.questData.quests;
    return id >= 0 && id < static_cast<int>(quests.size()) ? &quests[static_cast<size_t>(id)] : nullptr;
}
}  // namespace
}  // namespace gates

void Gate::Start() {
    if (!SaveData::QuestComplete(kQuest)) return;
    eng::Log::Info("quest is complete so opening gate");
    gates::DisableCollider(GetObject());
    OpenGate();
}

void Gate::Update() {
    if (removed) return;
    if (!Items::InventoryContains<QuestItem>(kKeyLeft) || !Items::InventoryContains<QuestItem>(kKeyRight))
        return;
    // The colliders go as soon as both halves are in the bag, wherever the duck is; otherwise they
    // could keep it from getting close enough to pass the test below.
    gates::DisableCollider(GetObject());
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec3 at = duck->GetObject().Position(), self = GetObject().Position();
    // The duck must be under 1 unit away across and under 0.5 up or down: 0.9 and 0.4 opens the
    // gate, 0.9 and 0.5 doesn't.
    if (std::abs(at.x - self.x) >= 1 || std::abs(at.y - self.y) >= 0.5f) return;
    Items::RemoveFromInventory<QuestItem>(kKeyLeft, false);
    Items::RemoveFromInventory<QuestItem>(kKeyRight, false);
    SFX::Play("Door unlock");
    OpenGate();
}

void Gate::OpenGate() {
    if (removed) return;
    // Set before anything else, so a second call returns at once and the quest isn't completed
    // twice by this object.
    removed = true;
    eng::Log::Info("opening gate");
    gates::Show(leftGate, true);
    gates::Show(rightGate, true);
    gates::Show(closedGate, false);
    SaveData::CompleteQuest(kQuest);
    gates::Show(padlock, false);
}

void RequireSkillToOpen::Start() {
    if (!gate) return;
    // Either sign is enough: the finished quest, or an objective number of 5 or more.
    if (SaveData::QuestComplete(kQuest) ||
        SaveData::currentSaveProfile.currentObjectiveID >= kOpenFromObjective) {
        gates::DisableCollider(GetObject());
        OpenGate(false);
    }
}

void RequireSkillToOpen::Update() {
    if (removed || !gate) return;
    const auto* quest = gates::SavedQuest(kQuest);
    if (!quest || quest->currentStep <= 0) return;
    gates::DisableCollider(GetObject());
    OverworldVavo* duck = OverworldVavo::instance.Get();
    // Only the distance across counts here, unlike the padlocked gate, which tests both axes.
    if (duck && std::abs(duck->GetObject().Position().x - GetObject().Position().x) < 0.5f) OpenGate();
}

void RequireSkillToOpen::OpenGate(bool byTheDuck) {
    if (removed) return;
    removed = true;
    gates::Show(gateAnimation, true);
    gates::Show(closedGate, false);
    if (byTheDuck) {
        // The ordinary completion, so the quest's notice and any rewards it carries are paid.
        SaveData::CompleteQuest(kQuest);
    } else if (auto* quest = gates::SavedQuest(kQuest)) {
        // Rebuilt at start for a story already past the gate: finished quietly, nothing to tell.
        quest->status = SaveData::QuestStatus::finished;
    }
    SaveData::SetObjective(3);
}

ENG_REGISTER(Gate, void, [](eng::TypeBuilder<Gate>&) {})
ENG_REGISTER(RequireSkillToOpen, void,
             [](eng::TypeBuilder<RequireSkillToOpen>& t) { t.Field("gate", &RequireSkillToOpen::gate); })
