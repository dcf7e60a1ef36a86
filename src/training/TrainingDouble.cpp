/*
 * Records what a minigame pays and when it ends by overriding the virtual hooks that the
 * TrainingGame statics call on the running instance; Awake makes the double that instance.
 */
#include "training/TrainingDouble.h"

TrainingDouble* TrainingDouble::Create(Skills::Skill skill, TrainingInfo::Type type, int stage,
                                       float progress) {
    eng::Object* object = eng::CreateObject("Training");
    auto* run = object->AddBehaviour<TrainingDouble>();
    run->skill = skill;
    run->type = type;
    run->stage = stage;
    run->progress = progress;
    return run;
}

void TrainingDouble::Awake() {
    instance = eng::Ref<TrainingGame>(this);
    started = true;
}

void TrainingDouble::Update() {
    if (!dead && eng::Time::timeScale() != 0) timePlayed += eng::Time::deltaTime();
}

void TrainingDouble::GainXP(float amount) {
    xpAdded += amount;
    ++xpCalls;
}

void TrainingDouble::TakeCoin(int value, eng::Vec3 position) {
    coinsCollected += value;
    coinCalls.push_back({value, position});
}

// The base version ignores the request once the run is dead, but the delay is noted first, so a
// late call still changes lastEndDelay.
void TrainingDouble::EndRunInSeconds(float seconds) {
    lastEndDelay = seconds;
    TrainingGame::EndRunInSeconds(seconds);
}

void TrainingDouble::EndRun() {
    ++endCalls;
    dead = true;
}

ENG_REGISTER(TrainingDouble, TrainingGame, [](eng::TypeBuilder<TrainingDouble>&) {})
