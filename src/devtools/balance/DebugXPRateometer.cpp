/*
 * Shows one overlay that measures training XP in one of two ways, chosen by `version2`. Create
 * sets the mode and calls Reset, which takes the baseline; Update then compares the training
 * skill's current XP with that baseline on each frame. The first mode turns the difference into a
 * rate over real time. The second waits for the game clock to slow, stores the difference as a
 * score, and passes the scores through Propose for both the screen and the clipboard. Scores are
 * held only in memory and are emptied by a Reset in the second mode.
 */
#include "devtools/balance/DebugXPRateometer.h"

#include <algorithm>
#include <iomanip>
#include <numeric>
#include <sstream>

#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "profile/VavoStats.h"
#include "training/TrainingGame.h"
#include "training/TrainingState.h"

ENG_REGISTER(DebugXPRateometer, void, [](eng::TypeBuilder<DebugXPRateometer>& t) {
    t.Field("version2", &DebugXPRateometer::version2).Method("Reset", &DebugXPRateometer::Reset);
})

namespace xp_rateometer {
namespace {
std::string OneDecimal(float value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << value;
    return out.str();
}
}  // namespace
}  // namespace xp_rateometer

// Works from the best and the average score. Scores 180, 220 and 260 give gold 260, bronze 220,
// silver 240 and a cost of 480 / 200 = 2.4.
DebugXPRateometer::Proposal DebugXPRateometer::Propose(const std::vector<float>& scores) {
    Proposal p;
    // An empty list keeps the zeroed proposal and an empty block; going on would divide by zero
    // and dereference the end iterator.
    if (scores.empty()) return p;
    p.average = std::accumulate(scores.begin(), scores.end(), 0.0f) / static_cast<float>(scores.size());
    p.best = *std::max_element(scores.begin(), scores.end());
    p.gold = ExtensionMethods::Round(p.best, 5);
    p.bronze = ExtensionMethods::Round(p.average, 5);
    // Silver is the midpoint of the already rounded gold and bronze, then rounded itself, not
    // taken from the raw scores.
    p.silver = ExtensionMethods::Round((p.gold + p.bronze) / 2, 5);
    // The cost never starts below 1: best and average must add up to more than 200 before it
    // rises.
    p.cost = ExtensionMethods::Round(std::max(1.0f, (p.best + p.average) / 200), 0.1f);
    p.block =
        eng::LogText("\nGold: ", p.gold, "\nSilver: ", p.silver, "\nBronze: ", p.bronze, "\nCost: ", p.cost);
    return p;
}

std::string DebugXPRateometer::ScoresText(const std::vector<float>& scores) {
    if (scores.empty()) return {};
    const Proposal p = Propose(scores);
    // Ten is a target, not a limit: the text gains its red tag there, and further runs still
    // count, as in "(11/10)".
    return eng::LogText(scores.size() >= 10 ? "<color=red>" : "", "(", scores.size(), "/10)\n",
                        "Average score: ", ExtensionMethods::Round(p.average, 0.1f),
                        "\nBest score: ", ExtensionMethods::Round(p.best, 0.1f), p.block);
}

// The percentage is the scaling that brings the rate to 100 XP a minute: 80 gives "80.0xp/min" and
// "125.0%".
std::string DebugXPRateometer::RateText(float xpPerMinute) {
    return xp_rateometer::OneDecimal(xpPerMinute) + "xp/min\n" +
           xp_rateometer::OneDecimal(100 / xpPerMinute * 100) + "%";
}

bool DebugXPRateometer::TakesBackXP() {
    // Off unless the setting is exactly "true" or "1"; other spellings, such as "True", count as
    // off.
    const std::string flag = eng::Settings::Get().String(kTakeBackSetting, "false");
    return flag == "true" || flag == "1";
}

bool DebugXPRateometer::HasTraining() {
    return TrainingGame::instance.Get() != nullptr;
}

// Gives 0 while there is no training, so Reset can be called before one exists.
float DebugXPRateometer::SkillXP() {
    TrainingGame* run = TrainingGame::instance.Get();
    return run ? TrainingGame::Stats().GetXP(run->skill) : 0;
}

DebugXPRateometer* DebugXPRateometer::Create(eng::Engine& engine, bool secondMode) {
    eng::Object* root = kit::CanvasRoot("XP Rateometer", 400);
    auto* meter = root->AddBehaviour<DebugXPRateometer>();
    // The mode and the label must both be set before Reset below, which branches on the one and
    // writes the waiting text to the other.
    meter->version2 = secondMode;
    eng::Object* panel = kit::Anchored(root, "Panel", {1, 1}, {-20, -20}, {460, 300});
    kit::Rounded(panel, palette::dim);
    meter->textMesh =
        kit::Label(panel, "Text", "", 30, {0, 0}, {430, 280}, palette::white, eng::TextAnchor::UpperLeft);
    (void)engine;
    meter->Reset();
    return meter;
}

void DebugXPRateometer::Awake() {
    keep_.Claim(*this);
}

void DebugXPRateometer::OnDestroy() {
    keep_.Release();
}

// Starts a new measurement from the present XP. Only the second mode drops its scores, and only
// the first restarts the clock.
void DebugXPRateometer::Reset() {
    startXP = SkillXP();
    if (version2) {
        scores.clear();
        if (eng::Text* text = textMesh.Get()) text->text = kWaiting;
    } else {
        startTime = static_cast<float>(GetEngine().GetTime().realtimeSinceStartup);
    }
}

void DebugXPRateometer::Update() {
    // An overlay that does not hold the claim stops here, so two of them never record the same run
    // or both change its XP.
    if (!keep_.Kept()) return;
    // The overlay outlives scenes, so it follows each scene's interface camera.
    if (auto* canvas = GetObject().Get<eng::Canvas>(); canvas && !canvas->worldCamera.Get())
        canvas->worldCamera = CameraFinder::ui();
    if (!HasTraining())
        return;  // nothing to measure before a training has run  // nothing to measure before a training has
                 // run
    eng::Text* text = textMesh.Get();
    if (!version2) {
        const float elapsed = static_cast<float>(GetEngine().GetTime().realtimeSinceStartup) - startTime;
        // The check on elapsed avoids dividing by zero on the frame of a Reset. 40 XP gained in 30
        // seconds gives 40 / 30 * 60 = 80 a minute.
        if (elapsed > 0 && text) text->text = RateText((SkillXP() - startXP) / elapsed * 60);
        return;
    }
    // Being in the arcade empties the scores on each frame, so a set belongs to one visit to a
    // training. The baseline is renewed too, so the check below finds no gain.
    if (GetEngine().ActiveSceneName() == "Arcade") Reset();
    // A clock below half speed is taken as the end of a run. It can stay slow for many frames, so
    // the XP comparison is what keeps one run from being stored repeatedly: both branches below
    // leave the XP and the baseline equal.
    if (GetEngine().GetTime().timeScale < 0.5f) {
        const float xp = SkillXP();
        if (xp != startXP) {
            scores.push_back(xp - startXP);
            if (TakesBackXP()) {
                // Needs no null check, as HasTraining has already passed in this same call.
                TrainingGame* run = TrainingGame::instance.Get();
                TrainingGame::Stats().SetXP(run->skill, startXP);
            } else {
                startXP = xp;  // the next run is measured from here; the duck keeps its XP
            }
        }
    }
    if (scores.empty()) return;
    if (text) text->text = ScoresText(scores);
    // Repeated on each frame that has scores, so the clipboard follows the newest proposal, headed
    // by the scene name and level.
    eng::Service<eng::Clipboard>().SetText(eng::LogText(
        GetEngine().ActiveSceneName(), " ", TrainingGame::GetLevel(), Propose(scores).block, "\n\n"));
}
