/*
 * Measures what a training run earns in XP and coins and logs the rates. Start launches FirstLook,
 * which records the starting figures after a short wait, and OnDestroy works out the gains against
 * them. A run that counts is added to static totals, which outlive the scene's object, so the
 * average can span several runs. That average and the skill's current level then give the
 * estimated time for a band and the recommendation.
 */
#include "training/MiniGameStats.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StateResets.h"
#include "profile/SaveData.h"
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
    startCoins_ = SaveData::currentSaveProfile.coins;
    // Set only after the starting figures are in, so a scene closed during the wait leaves the
    // time and XP totals untouched.
    counted_ = true;
    ++timesPlayed;
    Write("start");
}

void MiniGameStats::Write(const char* when) const {
    auto* run = GetObject().Get<TrainingGame>();
    if (!run) return;
    float xp = TrainingGame::Stats().GetXP(run->skill) - startXP_;
    // With no time played the rate is logged as 0 instead of dividing by zero.
    float minutes = run->timePlayed / 60;
    eng::Log::Debug(eng::LogText("Training stats (", when, "): ", training_words::SkillName(run->skill),
                                 " stage ", TrainingGame::GetLevel(), ", ", run->timePlayed, " s played, ",
                                 xp, " XP, ", minutes > 0 ? xp / minutes : 0, " XP a minute"));
}

// Only writes to the log: a closing scene must not create anything.
void MiniGameStats::OnDestroy() {
    Write("end");
    LogBalance();
}

MiniGameStats::Band MiniGameStats::BandFor(int level) {
    // Adding 1 keeps the band from collapsing at its lower edge: for level 30, 31 / 10.0 rounds up
    // to 4 and gives 40, where 30 / 10.0 would give a band from 30 to 30. The divisor is 10.0
    // because integer division would drop the fraction before ceil sees it.
    return {10 * (level / 10), 10 * static_cast<int>(std::ceil((level + 1) / 10.0))};
}

std::string MiniGameStats::Recommendation(float minutes) {
    // Five minutes is 100 percent, so 2.5 minutes asks for a decrease to 50%.
    const float percent = std::nearbyint(minutes / 5 * 100);
    return eng::LogText("Recommendation: <b>",
                        percent > 100 ? "<color=green>increase" : "<color=red>decrease", " xp gained to ",
                        percent, "%</color></b>");
}

void MiniGameStats::LogBalance() const {
    auto* run = GetObject().Get<TrainingGame>();
    const float t = eng::Time::timeSinceLevelLoad();
    if (!run || !counted_ || t <= 1) return;  // a run shorter than a second is not counted
    const float xp = TrainingGame::Stats().GetXP(run->skill);
    totalTime += t;
    totalXP += xp - startXP_;
    eng::Log::Debug(
        eng::LogText("Coins per minute: ", (SaveData::currentSaveProfile.coins - startCoins_) / t * 60));
    eng::Log::Debug(eng::LogText("XP per minute: ", (xp - startXP_) / t * 60));
    // Weighted by time: 30 XP in 60 seconds and 30 XP in 120 seconds make 20 a minute, not the
    // 22.5 that averaging the two rates would give.
    const float average = totalXP / totalTime * 60;
    eng::Log::Debug(eng::LogText("XP per minute (average): ", average));
    const Band band = BandFor(TrainingGame::Stats().GetLevel(run->skill));
    // No XP in any run gives an infinite time, logged as such.
    const float minutes =
        (VavoStats::GetXP(static_cast<float>(band.high)) - VavoStats::GetXP(static_cast<float>(band.low))) /
        average;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.1f", minutes);
    eng::Log::Debug(eng::LogText("Estimated time from level ", band.low, " to level ", band.high, ": <b>",
                                 shown, " minutes</b>"));
    eng::Log::Debug(Recommendation(minutes));
}

ENG_STATE_RESET(program, "Training balance totals", [] { MiniGameStats::ResetTotals(); });

ENG_REGISTER(MiniGameStats, void, [](eng::TypeBuilder<MiniGameStats>&) {})
