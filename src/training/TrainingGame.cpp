/*
 * Passes the static calls of the minigames to the running instance's virtual methods, and holds
 * the rules for stage, progress, XP, coins and the ways out of a training. With no instance the
 * statics answer 0 or false, or do nothing, so minigames need no check. XP goes from AddXP to
 * GainXP, where the rate table scales it before it reaches the stats, the meter and the level-up
 * notice. Retry and Menu share one pressed flag, so that a run is left once. Two reset hooks clear
 * the state shared between runs.
 */
#include "training/TrainingGame.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Round.h"
#include "overworld/DoorState.h"
#include "profile/Coins.h"
#include "profile/PauseDestinations.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/ArcheryState.h"
#include "training/CaveSwingVavo.h"
#include "training/LevelUpNotice.h"
#include "training/TrainingWords.h"
#include "training/XPMeter.h"
#include "training/XPRateModifier.h"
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
    // The negated test also drops NaN, which compares false with everything; amount <= 0 would let
    // it through into the stored XP.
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

namespace {
std::shared_ptr<const XPRateModifier>& RateTable() {
    // Null means not loaded yet, not an empty table: after UseRateTable(nullptr) the next
    // mobileModifiers call loads the asset again.
    static std::shared_ptr<const XPRateModifier> table;
    return table;
}
}  // namespace

void TrainingGame::UseRateTable(std::shared_ptr<const XPRateModifier> table) {
    RateTable() = std::move(table);
}

// The reference is good only until the table is replaced, so fetch it for each use and do not keep
// it across UseRateTable.
const XPRateModifier& TrainingGame::mobileModifiers() {
    std::shared_ptr<const XPRateModifier>& table = RateTable();
    if (!table) {
        table = eng::GetAssets().Load<XPRateModifier>("XPModifiers/Mobile");
        if (!table) {
            eng::Log::Error("XP rate table \"XPModifiers/Mobile\" is missing; every rate is 1");
            // The empty table is kept as well, so a missing asset is looked up and logged once and
            // not at every XP payment.
            table = std::make_shared<XPRateModifier>();
        }
    }
    return *table;
}

std::string TrainingGame::RulesScene() {
    TrainingGame* run = Running();
    if (run && !run->rulesSceneName.empty()) return run->rulesSceneName;
    eng::Engine* engine = eng::Engine::CurrentOrNull();
    return engine ? engine->ActiveSceneName() : std::string();
}

VavoStats& TrainingGame::Stats() {
    auto& profile = SaveData::currentSaveProfile;
    return arcadeMode ? profile.avatarStats : profile.stats;
}

// With maxLevel 100 the range starts at 50: level 49 gives -1, level 73 gives 23 / 10 = 2, and
// level 100 gives 5, which is cut to 4. The early return matters because integer division rounds
// towards zero, so level 45 would otherwise come out as stage 0.
int TrainingGame::StageOf(int level, int maxLevel) {
    int bottom = maxLevel - 50;
    if (level < bottom) return -1;
    return std::min(4, (level - bottom) / 10);
}

// A milestone counts when it lies above fromLevel and not above toLevel, so a run starting right
// on one does not bring it up again. The lowest one passed wins: with maxLevel 50, going from 8 to
// 25 passes 10 and 20 and returns 1, while 45 to 50 returns 5.
int TrainingGame::MilestoneOf(int fromLevel, int toLevel, int maxLevel) {
    for (int stage = 1; stage <= 4; ++stage) {
        int milestone = maxLevel - 50 + stage * 10;
        if (fromLevel < milestone && milestone <= toLevel) return stage;
    }
    return fromLevel < maxLevel && maxLevel <= toLevel ? 5 : 0;
}

int TrainingGame::TooLowLevel(int level) {
    // A pro training reached below its range plays at its easiest stage; no XP is handed out for it.
    if (!tooLowLogged_) {
        // Each XP payment asks for the stage again through GetLevel, so without the flag the
        // warning would fill the log.
        tooLowLogged_ = true;
        eng::Log::Warning(eng::LogText("Level ", level, " in ", training_words::SkillName(skill),
                                       " is below this training's range (from ", maxLevel - 50,
                                       "); playing it at stage 0"));
    }
    return 0;
}

int TrainingGame::Stage() {
    if (arcadeMode) {
        eng::Log::Debug(eng::LogText("Arcade run at level ", Arcade::level));
        return std::clamp(Arcade::level, 0, 4);
    }
    // Read afresh at each call, so the stage can rise in the middle of a run when XP lifts the
    // level; a minigame that wants it steady has to keep its first answer.
    int level = SaveData::currentSaveProfile.stats.GetLevel(skill);
    int stage = StageOf(level, maxLevel);
    return stage < 0 ? TooLowLevel(level) : stage;
}

float TrainingGame::Progress() {
    if (arcadeMode) return 1;
    int level = SaveData::currentSaveProfile.stats.GetLevel(skill);
    if (StageOf(level, maxLevel) < 0) return static_cast<float>(TooLowLevel(level));
    // With maxLevel 100, level 80 gives 30 / 50 = 0.6.
    return static_cast<float>(level - (maxLevel - 50)) / 50.0f;
}

void TrainingGame::GainXP(float amount) {
    const XPRateModifier::Skill* rates = mobileModifiers().For(skill);
    // The scene name picks the pro or beginner rate; the type field has no say here.
    bool pro = RulesScene().find("Pro") != std::string::npos;
    float xp = amount * (rates ? rates->GetModifier(pro, GetLevel()) : 1.0f);
    VavoStats& stats = Stats();
    // Taken before AddXP changes the stats, because a level-up is found only by comparing the
    // levels before and after.
    int before = stats.GetLevel(skill);
    if (!SaveData::currentSaveProfile.soundOn && levelUpMessage)
        if (auto* audio = levelUpMessage->Audio()) audio->volume = 0;
    // False is taken as the level cap being reached, and then the meter, the onLevelUp hook and
    // the notice are all left alone. Arcade runs use their own cap of 500 in place of the
    // training's.
    if (!stats.AddXP(skill, xp, arcadeMode ? 500 : maxLevel)) {
        // Minigames pay every step; once a run is enough for the log.
        if (!maxLevelLogged_) eng::Log::Info("You've reached max level for this training");
        maxLevelLogged_ = true;
        return;
    }
    if (auto* meter = xpMeter.Get()) meter->AddXP(xp);
    int after = stats.GetLevel(skill);
    if (after <= before) return;
    if (auto* meter = xpMeter.Get()) meter->ForceUpdate();
    if (onLevelUp) onLevelUp(skill, after);
    if (auto* notice = levelUpMessage.Get()) notice->Show();
    eng::Log::Info(eng::LogText("Level up: ", training_words::SkillName(skill), " is now level ", after));
}

// Changes the profile in memory only; the coins reach the save with a later SaveData::Save, such
// as the one in SaveXP.
void TrainingGame::TakeCoin(int value, eng::Vec3 position) {
    SaveData::currentSaveProfile.coins += value;
    if (auto* label = coins.Get()) label->text = Coins::GetCoinCollectString(value);
    if (auto* tween = coinAnimate.Get()) tween->Replay(false);
    rewindTime = 0.5f;
    // A name that is empty or has no template only costs the effect; the message and the sound
    // still come.
    if (!coinCollectFX.empty() && eng::Templates::Get().Has(coinCollectFX))
        eng::Templates::Instantiate(coinCollectFX, position);
    SFX::PlayCoinSound(position);
}

namespace {
// Holds no pointer to the training that started it. When the wait is over, the static EndGame ends
// whichever run is current, or does nothing if there is none.
eng::Routine EndAfter(float seconds) {
    eng::WaitSeconds wait{seconds};
    co_await wait;
    TrainingGame::EndGame();
}
}  // namespace

void TrainingGame::EndRunInSeconds(float seconds) {
    // Earlier delays are not cancelled: each call before the end starts its own routine, and the
    // shortest wait ends the run.
    if (dead) return;
    StartRoutine(EndAfter(seconds));
}

void TrainingGame::WriteXPGained() {
    float gained = Stats().GetXP(skill) - startXP;
    // Halves go to the even neighbour, so 12.5 is shown as 12 and 13.5 as 14.
    if (auto* label = xpGained.Get())
        label->text = "YOU GAINED " + std::to_string(eng::RoundHalfEvenToInt(gained)) + "<size=50>XP</size>";
}

void TrainingGame::SaveXP() {
    // Only the label needs a running training; the profile is saved either way.
    if (TrainingGame* run = Running()) run->WriteXPGained();
    SaveData::Save(false);
}

void TrainingGame::QuitTraining() {
    SaveXP();
    if (arcadeMode) {
        Transition::ToScene("Arcade");
        return;
    }
    JustQuitTraining = true;
    SaveData::currentSaveProfile.overworldPosition = DoorState::sceneChangeSaveFixPos;
    Transition::ToScene("Overworld");
}

void TrainingGame::EnterFromStory(std::string_view trainingScene) {
    // Must be cleared before the scene loads, since the stage, the stats and the exits of the new
    // run all read it.
    arcadeMode = false;
    Transition::ToScene(trainingScene);
}

void TrainingGame::Pause() {
    if (closeOpenNotice && closeOpenNotice()) return;
    // A time scale of 0.5 or less counts as already stopped, so a second press cannot stack
    // another menu on one that has frozen time.
    if (eng::Time::timeScale() <= 0.5f || dead) return;
    eng::Templates::Instantiate(pauseMenuTemplate);
}

int TrainingGame::RetryCost() const {
    return Arcade::currentGame.GetCost(Arcade::level);
}

void TrainingGame::Retry() {
    // One press per run: a second one while the scene change runs would charge the tickets twice.
    if (retryPressed_ || Transition::isTransitioning || GetEngine().SceneLoadPending()) return;
    if (arcadeMode) {
        int cost = RetryCost();
        if (SaveData::currentSaveProfile.arcadeTickets < cost) {
            eng::Log::Info("not enough tickets");
            return;
        }
        SaveData::currentSaveProfile.arcadeTickets -= cost;
    }
    // Set only after the ticket check, so a refused retry leaves both buttons working. Menu reads
    // the same flag, so once either press is accepted the other is ignored.
    retryPressed_ = true;
    Transition::ToScene(GetEngine().ActiveSceneName(), Transition::Type::slider, 4);
}

void TrainingGame::Menu() {
    if (retryPressed_ || Transition::isTransitioning || GetEngine().SceneLoadPending()) return;
    retryPressed_ = true;
    JustQuitTraining = !arcadeMode;
    // Set before the save below, so the stored profile already has the duck at the door.
    if (!arcadeMode) SaveData::currentSaveProfile.overworldPosition = DoorState::sceneChangeSaveFixPos;
    SaveData::Save(false);
    Transition::ToScene(arcadeMode ? "Arcade" : "Overworld", Transition::Type::slider, 4);
}

std::string TrainingGame::GetBestScoreString() const {
    if (!trainingInfo) return "Your Best: 0";
    int best = SaveData::currentSaveProfile.arcadeScores.GetScore(
        trainingInfo->skill, static_cast<int>(trainingInfo->type), GetLevel());
    std::string tag = " ";
    // Tested from the highest medal down, so the first match is the best one; a score equal to a
    // threshold earns its medal.
    if (best >= Arcade::goldScore)
        tag = "<sprite=0><color=#F9D649>";
    else if (best >= Arcade::silverScore)
        tag = "<sprite=1><color=#B3BEC4>";
    else if (best >= Arcade::bronzeScore)
        tag = "<sprite=2><color=#B9ABA5>";
    std::string text = "Your Best:" + tag + std::to_string(best);
    // Below bronze the tag is a single space and opens no colour, so there is nothing to close.
    if (text.find("color") != std::string::npos) text += "</color>";
    return text;
}

void TrainingGame::OnDestroy() {
    ReleaseScreenshots();
    // The next training may already have taken the slot when this one is destroyed; clearing it
    // unchecked would cut that run off from the statics.
    if (instance.Get() == this) instance = {};
}

// Arcade runs and a just-quit training are the session's; the frame of the loaded training the
// program's (its hooks are set once by the screens they reach and are no state).
ENG_STATE_RESET(session, "Training", [] {
    TrainingState::Reset();
    CaveSwingVavo::won = false;
    ArcheryState::Reset();
});
ENG_STATE_RESET(program, "Training frame", [] {
    TrainingGame::instance = {};
    TrainingGame::UseRateTable(nullptr);
});

namespace {
// Quitting a training saves its XP and sends the duck back to its training building's door; an
// arcade run goes back to the arcade.
[[maybe_unused]] const bool kTrainingRule = PauseDestinations::Add(
    PauseDestinations::rank::training, "Training",
    [](const std::string& scene) -> std::optional<std::string> {
        // TrainingList::SceneName ends its names in one of these two words, which is how a story
        // training is recognised here.
        const bool training =
            scene.find("Beginner") != std::string::npos || scene.find("Pro") != std::string::npos;
        if (!training) return std::nullopt;
        TrainingGame::SaveXP();
        eng::Log::Info(eng::LogText("Returning to the door at ", DoorState::sceneChangeSaveFixPos.x, ", ",
                                    DoorState::sceneChangeSaveFixPos.y));
        TrainingGame::JustQuitTraining = true;
        // No destination even after a training was saved: the rule is there for its side effects
        // and leaves the choice of scene to others.
        return std::nullopt;
    });
// The constant exists so that its initialiser adds the rule at start-up; arcadeMode is read later,
// each time the rule is asked.
[[maybe_unused]] const bool kArcadeRule = PauseDestinations::Add(
    PauseDestinations::rank::arcade, "Arcade", [](const std::string&) -> std::optional<std::string> {
        if (TrainingGame::arcadeMode) return "Arcade";
        return std::nullopt;
    });
}  // namespace

ENG_REGISTER(TrainingGame, void, [](eng::TypeBuilder<TrainingGame>& t) {
    t.Field("rulesSceneName", &TrainingGame::rulesSceneName)
        .Field("maxLevel", &TrainingGame::maxLevel)
        .Method("Pause", &TrainingGame::Pause)
        .Method("Retry", &TrainingGame::Retry)
        .Method("Menu", &TrainingGame::Menu)
        .Method("UpgradeNext", &TrainingGame::UpgradeNext)
        .Method("HideUpgradeMessage", &TrainingGame::HideUpgradeMessage);
})
