// The run itself: creation, the frozen start, the per-frame work and the end with its results.
#include <algorithm>

#include "core/audio/Music.h"
#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/input/InputSystem.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/math/Round.h"
#include "engine/render/Material.h"
#include "looks/VavoGraphics.h"
#include "profile/Coins.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/MiniGameStats.h"
#include "training/TrainingGame.h"
#include "training/TrainingWords.h"
#include "training/XPMeter.h"
#include "training/arcade/Arcade.h"

namespace {
// An empty Ref makes this a no-op, so a training scene that leaves out one of the panels still
// runs. SetText below follows the same rule.
void SetActive(const eng::Ref<eng::Object>& o, bool on) {
    if (eng::Object* object = o.Get()) object->SetActive(on);
}

void SetText(const eng::Ref<eng::Text>& label, std::string text) {
    if (eng::Text* t = label.Get()) t->text = std::move(text);
}

// Returns the first asset that matches both type and skill, or null when there is none. The result
// is kept in trainingInfo, so code that reads it has to test it first.
std::shared_ptr<const TrainingInfo> FindTrainingInfo(Skills::Skill skill, TrainingInfo::Type type) {
    for (const auto& info : eng::GetAssets().LoadAll<TrainingInfo>("Training"))
        if (info->type == type && info->skill == skill) return info;
    return nullptr;
}

// The Ref is taken by value and resolved again after the wait, because the panel may have been
// destroyed in that second. A raw pointer held across the co_await could dangle.
eng::Routine HideAfter(eng::Ref<eng::Object> panel, float seconds) {
    eng::WaitSeconds wait{seconds};
    co_await wait;
    if (eng::Object* o = panel.Get()) o->SetActive(false);
}
}  // namespace

// A colour set in this game's own skills list wins; the general skill colour is the fallback.
eng::Color TrainingGame::SkillColour() const {
    for (const SkillGraphic& g : skills)
        if (g.skill == skill) return g.colour;
    return Skills::GetColour(skill);
}

void TrainingGame::Awake() {
    SetUp();
}

void TrainingGame::SetUp() {
    if (arcadeMode) {
        SetActive(trainingOverCoins, false);
        SetActive(trainingOverArcade, true);
    }
    GetObject().AddBehaviour<MiniGameStats>();
    if (auto* canvas = GetObject().Get<eng::Canvas>())
        if (eng::Camera* ui = CameraFinder::ui()) canvas->worldCamera = ui;

    instance = eng::Ref<TrainingGame>(this);
    // The run begins frozen: Update takes a zero time scale as the sign to wait for the start
    // press. startTime therefore uses the real clock, since the scaled one stands still here.
    eng::Time::SetTimeScale(0);
    startTime = eng::Time::realtimeSinceStartup();
    // 3 is the full blur. Update lowers it by scaled time, so it holds while the game is frozen
    // and then clears in 3 / 10 = 0.3 seconds once StartRun sets the scale to 1.
    blurSize = 3;

    std::string scene = RulesScene();
    skill = training_words::SkillOfScene(scene);
    // A scene whose name lacks "Beginner" counts as a pro training, which also raises the level
    // limit from 50 to 100.
    bool beginner = scene.find("Beginner") != std::string::npos;
    type = beginner ? TrainingInfo::Type::beginner : TrainingInfo::Type::pro;
    maxLevel = beginner ? 50 : 100;
    // Each skill may have a track of its own; until it does, the trainings share one.
    std::string track = scene.substr(0, scene.find(' '));
    // The track is named by the part of the scene name before the first space, so "Speed Beginner"
    // asks for "Speed". A name without a space is used whole.
    Music::CrossFade(Music::instance().musicData.Has(track) ? track : std::string(kSharedTrack), 1);

    // Taken before the run can add XP. EndRun, the results meter and the arcade score all measure
    // their gain from these two values.
    startXP = Stats().GetXP(skill);
    startLevel = VavoStats::GetLevel(startXP);

    trainingInfo = FindTrainingInfo(skill, type);
    // A missing asset is logged and the run goes on: the instruction lines keep their text and the
    // milestone messages fall back to an empty one.
    if (!trainingInfo)
        eng::Log::Error(eng::LogText("Error getting training info: no \"Training\" asset for ",
                                     training_words::SkillName(skill), beginner ? " beginner" : " pro"));

    eng::Color colour = SkillColour();
    std::shared_ptr<eng::Sprite> sprite;
    for (const SkillGraphic& g : skills)
        if (g.skill == skill) sprite = g.icon;
    if (!sprite) sprite = eng::Sprites::Load(Skills::GetIcon(skill).Name());
    if (auto* meter = xpMeter.Get()) meter->Init(skill, colour, sprite, false);
    for (auto* image : {icon.Get(), trainingOverIcon.Get()})
        if (image && sprite) image->sprite = sprite;

    SetText(skillTitle, training_words::Upper(training_words::SkillWord(skill)));
    SetText(trainingType, beginner ? "BEGINNER TRAINING" : "PRO TRAINING");
    for (auto* label : {trainingType.Get(), xpGained.Get(), retry.Get(), menu.Get()})
        if (label) label->color = colour;
    // Each graphic keeps its own alpha, so the see-through plate behind the upgrade duck stays
    // see-through when it takes the skill's colour.
    for (auto& graphic : imagesToColour)
        if (auto* g = graphic.Get()) g->color = colour.WithAlpha(g->color.a);
    if (InputSystem* choice = inputSystem.Get()) choice->notSelected = colour;

    if (auto* prompt = clickToStart.Get()) {
        prompt->color = colour.WithAlpha(0.1f);
        prompt->text = Input2::GetString("Press A to start", "Tap to start", "Press A to start",
                                         "Press space to start", "Click to start");
    }
    if (trainingInfo) {
        SetText(instructions1, trainingInfo->GetInstructions().instructions1);
        SetText(instructions2, trainingInfo->GetInstructions().instructions2);
    }
    if (auto* image = blur.Get()) image->GetMaterial().SetFloat("_Size", blurSize);
}

// Each call covers half of the remaining distance to the target. After the first half second the
// alpha climbs 0.1, 0.55, 0.775 and so on towards 1, at a pace set by frames and not by seconds.
void TrainingGame::WaitToStart() {
    if (auto* prompt = clickToStart.Get()) {
        float target = eng::Time::realtimeSinceStartup() - startTime < 0.5f ? 0.1f : 1.0f;
        prompt->color.a += (target - prompt->color.a) / 2;
    }
}

// Setting started keeps a later freeze from being taken for the opening one, because Update checks
// it before calling here. The instructions stay up for one more second while the blur clears.
void TrainingGame::StartRun() {
    started = true;
    eng::Time::SetTimeScale(1);
    SFX::Play("Menu Whoosh 3");
    if (trainingInfo && trainingInfo->showMobileControls && showMobileControls)
        showMobileControls(trainingInfo->mobileControls);
    StartRoutine(HideAfter(instructions, 1));
}

void TrainingGame::Update() {
    if (eng::Time::timeScale() != 0)
        timePlayed += eng::Time::deltaTime();
    else
        WaitToStart();

    // Presses in the first half second are ignored, the same span in which WaitToStart keeps the
    // prompt faint.
    if (eng::Time::realtimeSinceStartup() - startTime > 0.5f && eng::Time::timeScale() == 0 && !dead &&
        !started && !Transition::isTransitioning && Input2::actionUp())
        StartRun();

    if (dead) {
        // EndRun has stopped scaled time, so the blur must return on unscaled time. Retry waits
        // until it is full, about 0.3 seconds after the end, and is held back while the upgrade
        // screen is up.
        blurSize = std::min(3.0f, blurSize + 10 * eng::Time::unscaledDeltaTime());
        if (blurSize >= 3 && !upgradeMessageShowing && RetryShortcut()) Retry();
    } else {
        blurSize = std::max(0.0f, blurSize - 10 * eng::Time::deltaTime());
    }
    if (auto* image = blur.Get()) {
        image->GetMaterial().SetFloat("_Size", blurSize);
        // The frosted backdrop fades with the blur, so a running game is seen clearly.
        image->color.a = std::clamp(blurSize / 3, 0.0f, 1.0f);
        image->SetEnabled(blurSize > 0);
    }

    rewindTime -= eng::Time::deltaTime();
    // A countdown that fires once: on passing zero it is parked at -10, which the second test
    // shuts out. From 0.01, a frame of 0.02 gives -0.01, rewinds the coin animation and parks the
    // timer.
    if (rewindTime < 0 && rewindTime > -10) {
        rewindTime = -10;
        if (auto* tween = coinAnimate.Get()) tween->Rewind();
    }

    if (eng::Time::timeSinceLevelLoad() > 1 && (Input2::menuDown() || Input2::controllerUnplugged())) Pause();
}

bool TrainingGame::RetryShortcut() const {
    // A button chosen with left or right is pressed by the action itself.
    if (const InputSystem* choice = inputSystem.Get(); choice && choice->SomethingSelected()) return false;
    // The press that closed the upgrade screen, or any while it slides away, is not a retry.
    if (const eng::Object* upgrade = upgradeMessage.gameObject.Get(); upgrade && upgrade->ActiveInHierarchy())
        return false;
    // The action counts here only in gamepad mode, as the action can also be a click or a tap,
    // which may be meant for one of the buttons. Space and submit count in either mode.
    const bool pad = Input2::actionDown() && Input2::gamepadMode;
    const bool enter = Input2::submitDown();
    return eng::Input::Get().GetKeyDown(eng::Key::Space) || enter || pad;
}

// Ends the run once; further calls return at the dead check. The order matters: the level gain is
// worked out first, then time stops, then the XP is saved, and only then is the milestone looked
// up in the saved profile.
void TrainingGame::EndRun() {
    if (dead) return;
    SFX::Play("Menu Whoosh " + std::to_string(eng::GlobalRandom().Range(1, 7)));

    int level = Stats().GetLevel(skill);
    int gained = level - startLevel;
    if (!gameOverAvatar.empty() && eng::Templates::Get().Has(gameOverAvatar)) {
        // The duck is put far from the play field, where its own camera draws it into a texture.
        // The results panel shows that texture, so the duck itself need not be in the game's view.
        if (eng::Object* avatar = eng::Templates::Instantiate(gameOverAvatar, eng::Vec3{-1000, -1000, 0})) {
            if (auto* duck = avatar->GetInChildren<VavoGraphics>(true)) {
                // No level gained shows a hurt duck and two or more a happy one; exactly one level
                // leaves its normal pose.
                if (gained == 0) duck->Hurt(999, 0, false);
                if (gained >= 2) duck->Happy(999);
            }
            if (auto* portrait = trainingOverPortrait.Get())
                if (auto* camera = avatar->GetInChildren<eng::Camera>(true))
                    portrait->texture = camera->targetTexture;
        }
    }

    SetActive(instructions, false);
    eng::Time::SetTimeScale(0);
    dead = true;

    SetText(totalCoins, Coins::GetCoinString(SaveData::currentSaveProfile.coins, true));
    if (auto* label = levelsGainedText.Get()) {
        label->text = "(+" + std::to_string(gained) + ")";
        label->color = SkillColour();
        // Shown only for levels actually gained: "(+0)" beside the XP gained read as a contradiction.
        label->GetObject().SetActive(gained > 0);
    }
    SaveXP();

    // An arcade run goes straight to the results and skips the milestone screen.
    if (arcadeMode) {
        ShowArcadeResults();
        ShowResults();
        return;
    }
    // When a milestone screen opens, the results are left to UpgradeMessageAnimation, which calls
    // ShowResults after that screen has slid away.
    if (ShowMilestone(SaveData::currentSaveProfile.stats.GetLevel(skill))) return;
    ShowResults();
}

// Reached straight from EndRun or at the end of the upgrade screen. The panel is built hidden, so
// it is switched on before its meter starts counting from startXP to the present XP.
void TrainingGame::ShowResults() {
    SetActive(trainingOver, true);
    if (auto* meter = trainingOverXPMeter.Get()) {
        eng::Color colour = SkillColour();
        std::shared_ptr<eng::Sprite> sprite = trainingOverIcon ? trainingOverIcon->sprite : nullptr;
        meter->Init(skill, colour, sprite, false);
        StartRoutine(meter->AnimateXP(startXP, Stats().GetXP(skill)));
    }
}

void TrainingGame::ShowArcadeResults() {
    // The score is the XP gained, rounded with halves going to the even number: 12.5 gives 12 and
    // 13.5 gives 14.
    int score = eng::RoundHalfEvenToInt(Stats().GetXP(skill) - startXP);
    Skills::Skill scoreSkill = trainingInfo ? trainingInfo->skill : skill;
    int scoreType = static_cast<int>(trainingInfo ? trainingInfo->type : type);
    // Stored before the best score line below is built, so that line is made from records that
    // already hold this run.
    SaveData::currentSaveProfile.arcadeScores.SetScore(scoreSkill, scoreType, GetLevel(), score);
    if (eng::Object* arcade = trainingOverArcade.Get()) {
        // Found by name, so "Trophies" and "Best Score" must match the names given in
        // BuildResults. If one is missing, its line is skipped.
        if (eng::Object* trophies = arcade->FindChild("Trophies"))
            if (auto* label = trophies->Get<eng::Text>())
                label->text = "<sprite=0><color=#F9D649>" + std::to_string(Arcade::goldScore) +
                              "</color> <sprite=1><color=#B3BEC4>" + std::to_string(Arcade::silverScore) +
                              "</color> <sprite=2><color=#B9ABA5>" + std::to_string(Arcade::bronzeScore) +
                              "</color>";
        if (eng::Object* best = arcade->FindChild("Best Score"))
            if (auto* label = best->Get<eng::Text>()) label->text = GetBestScoreString();
    }
    SetText(retry, "RETRY\n<size=30><color=#FFF><sprite=0> " + std::to_string(RetryCost()) + "/" +
                       std::to_string(SaveData::currentSaveProfile.arcadeTickets) + "</color></size>");
}

// Returns true when it has opened the upgrade screen, which tells EndRun to hold back the results.
// Milestone 0 means nothing to show, 5 means the training is complete, and 1 to 4 pick a stage
// message.
bool TrainingGame::ShowMilestone(int levelNow) {
    int milestone = MilestoneOf(startLevel, levelNow, maxLevel);
    if (milestone == 0) return false;
    if (milestone == 5) {
        ShowUpgradeMessage(trainingCompleteMessage, maxLevel);
        // Must follow ShowUpgradeMessage, which writes "Has been upgraded" into this label each
        // time it runs.
        SetText(upgradeMessage.hasBeenUpgraded, "Has been completed");
        if (eng::Object* screen = upgradeMessage.gameObject.Get())
            if (eng::Object* title = screen->FindDescendant("New Stage"))
                if (auto* label = title->Get<eng::Text>()) label->text = "TRAINING COMPLETE";
        return true;
    }
    // Gives the table below something to point at when there is no training asset. It is static,
    // so the address remains valid after this call returns.
    static const TrainingInfo::UpgradeMessage kNone;
    const TrainingInfo::UpgradeMessage* messages[] = {trainingInfo ? &trainingInfo->level2Message : &kNone,
                                                      trainingInfo ? &trainingInfo->level3Message : &kNone,
                                                      trainingInfo ? &trainingInfo->level4Message : &kNone,
                                                      trainingInfo ? &trainingInfo->level5Message : &kNone};
    // Milestone 1 picks level2Message and milestone 4 picks level5Message. The 0 leaves the level
    // in the headline to the message itself.
    ShowUpgradeMessage(*messages[milestone - 1], 0);
    return true;
}
