#include "training/MiniGameStats.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "profile/VavoStats.h"
#include "training/TrainingGame.h"
#include "training/TrainingWords.h"

void MiniGameStats::Start() {
    StartRoutine(FirstLook());
}

eng::Routine MiniGameStats::FirstLook() {
    eng::WaitSeconds wait{0.5f};
    co_await wait;
    if (auto* run = GetObject().Get<TrainingGame>()) startXP_ = TrainingGame::Stats().GetXP(run->skill);
    Write("start");
}

void MiniGameStats::Write(const char* when) const {
    auto* run = GetObject().Get<TrainingGame>();
    if (!run) return;
    float xp = TrainingGame::Stats().GetXP(run->skill) - startXP_;
    float minutes = run->timePlayed / 60;
    eng::Log::Debug(eng::LogText("Training stats (", when, "): ", training_words::SkillName(run->skill),
                                 " stage ", TrainingGame::GetLevel(), ", ", run->timePlayed, " s played, ",
                                 xp, " XP, ", minutes > 0 ? xp / minutes : 0, " XP a minute"));
}

// Only writes to the log: a closing scene must not create anything.
void MiniGameStats::OnDestroy() {
    Write("end");
}

ENG_REGISTER(MiniGameStats, void, [](eng::TypeBuilder<MiniGameStats>&) {})
