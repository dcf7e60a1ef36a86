#include "training/TrainingGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "training/arcade/Arcade.h"

namespace {
TrainingGame* Running() {
    return TrainingGame::instance.Get();
}
}  // namespace

int TrainingGame::GetLevel() {
    TrainingGame* run = Running();
    return run ? run->Stage() : 0;
}

float TrainingGame::GetProgress() {
    TrainingGame* run = Running();
    return run ? run->Progress() : 0;
}

float TrainingGame::GetProgress01() {
    return std::clamp(GetProgress(), 0.0f, 1.0f);
}

void TrainingGame::AddXP(float amount) {
    TrainingGame* run = Running();
    if (!run || !(amount > 0)) return;
    run->GainXP(amount);
}

void TrainingGame::CollectCoin(int value) {
    CollectCoin(value, {0, 100, 0});
}

void TrainingGame::CollectCoin(int value, eng::Vec3 position) {
    if (TrainingGame* run = Running()) run->TakeCoin(value, position);
}

void TrainingGame::EndGame() {
    if (TrainingGame* run = Running()) run->EndRun();
}

void TrainingGame::EndGameInSeconds(float seconds) {
    if (TrainingGame* run = Running()) run->EndRunInSeconds(seconds);
}

float TrainingGame::GetTimePlayed() {
    TrainingGame* run = Running();
    return run ? run->timePlayed : 0;
}

bool TrainingGame::IsDead() {
    TrainingGame* run = Running();
    return run && run->dead;
}

void TrainingGame::SaveXP() {
    if (TrainingGame* run = Running()) run->WriteXPGained();
    SaveData::Save(false);
}

void TrainingGame::Awake() {
    instance = eng::Ref<TrainingGame>(this);
}

void TrainingGame::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

int TrainingGame::Stage() {
    if (arcadeMode) return std::clamp(Arcade::level, 0, 4);
    return 0;
}

float TrainingGame::Progress() {
    return arcadeMode ? 1.0f : 0.0f;
}

void TrainingGame::GainXP(float amount) {
    SaveData::currentSaveProfile.stats.AddXP(skill, amount, 100);
}

void TrainingGame::TakeCoin(int value, eng::Vec3) {
    SaveData::currentSaveProfile.coins += value;
}

void TrainingGame::EndRun() {
    if (dead) return;
    dead = true;
}

namespace {
eng::Routine EndAfter(float seconds) {
    eng::WaitSeconds wait{seconds};
    co_await wait;
    TrainingGame::EndGame();
}
}  // namespace

void TrainingGame::EndRunInSeconds(float seconds) {
    if (dead) return;
    StartRoutine(EndAfter(seconds));
}

void TrainingGame::WriteXPGained() {}

void TrainingGame::Pause() {}

ENG_REGISTER(TrainingGame, void,
             [](eng::TypeBuilder<TrainingGame>& t) { t.Method("Pause", &TrainingGame::Pause); })
