// The race while it runs: energy and rush, taps, the end timer, the finish and its next scene,
// pause, retry and quit, and the race items' effects.
#include <algorithm>
#include <cmath>

#include "competitions/Arena.h"
#include "competitions/BattleConsumables.h"
#include "competitions/Race.h"
#include "competitions/RaceCameraFollowGroup.h"
#include "competitions/RaceData.h"
#include "competitions/RaceProps.h"
#include "competitions/RaceVavo.h"
#include "competitions/Tournament.h"
#include "core/audio/Music.h"
#include "core/audio/SFX.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/Message.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "overworld/OverworldVavoState.h"
#include "profile/Items.h"
#include "profile/PauseMenu.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"

namespace {

// An id outside the list is logged and dropped, so callers may pass Race::mainNPCID without
// checking it first.
void SetProgress(int npc, int value) {
    auto& progress = SaveData::currentSaveProfile.npcProgress;
    if (npc >= 0 && npc < static_cast<int>(progress.size()))
        progress[static_cast<size_t>(npc)] = value;
    else
        eng::Log::Warning("Race: expected an NPC id within 0.." + std::to_string(progress.size() - 1) +
                          ", found " + std::to_string(npc) + "; no progress written");
}

// Callers pass raw values below 0 or above 1 and rely on this clamp; a missing bar is skipped.
void Fill(eng::Image* bar, float value) {
    if (bar) bar->fillAmount = std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

// Maps a level from 0 to 100 onto min to max, and levels outside that range stop at the ends.
// Lerp100(1, 0.25, 40) gives 1 - 0.75 * 0.4 = 0.7.
float Race::Lerp100(float min, float max, float value) {
    const float t = std::clamp(value / 100.0f, 0.0f, 1.0f);
    return min + (max - min) * t;
}

int Race::TutorialStep() const {
    return lessons.Step();
}

void Race::ShowTutorialStep() {
    lessons.ShowNext();
}

void Race::Start() {
    Music::CrossFade(eng::GlobalRandom().Chance(0.5f) ? "Race 1" : "Race 2", 1);
}

void Race::OnDestroy() {
    // Clears the shared reference only while it still points here, so a race that has since taken
    // its place is not wiped out by the old one's end.
    if (instance.Get() == this) instance.Reset();
}

bool Race::PlayerHasFinished() const {
    return player && player->finished;
}

// Rivals come first and the player last, so an ordering that leaves ties alone puts a tied player
// behind the rivals. Rivals whose handle is dead are left out.
std::vector<eng::Object*> Race::allRacers() const {
    std::vector<eng::Object*> out;
    for (const eng::ObjectRef& rival : npcObjects)
        if (eng::Object* o = rival.Get()) out.push_back(o);
    if (player) out.push_back(&player->GetObject());
    return out;
}

// Places are simply the order of these calls, so it must run once for each racer as it finishes:
// the length of the list also decides when the race is over. Name and appearance go into the
// record so that the results scene can show them without the racers.
void Race::RecordFinisher(RaceVavo& racer) {
    Finisher f;
    f.isPlayer = racer.isPlayer;
    f.racerId = racer.isPlayer ? 0 : racer.id;
    f.id = racer.isPlayer ? -1 : racer.npcId;
    if (VavoGraphics* g = racer.vavoGraphics.Get()) f.appearance = g->appearance;
    f.name = racer.isPlayer ? SaveData::currentSaveProfile.name : racer.displayName;
    finishers.push_back(f);
}

bool Race::BoostClicked() {
    // In the guide's race taps count only between her first lesson and the low-rush one; the first
    // tap after the first lesson starts time again. Past the energy drink the duck runs on it.
    if (tutorial && (TutorialStep() != 1 || lessons.BoxOpen())) return false;
    // Stands before the paused check on purpose: in the guide's race time may be stopped at this
    // point, and this tap has to get through to start it again.
    if (tutorial && Input2::actionDown()) {
        eng::Time::SetTimeScale(1);
        return true;
    }
    if (eng::Time::Paused()) return false;
    const eng::Input& input = eng::Input::Get();
    if (input.GetMouseButtonDown(0)) {
        eng::Vec2 p = input.MousePosition();
        // Without a main camera the press counts as one in the middle of the screen.
        eng::Vec3 viewport{0.5f, 0.5f, 0};
        if (eng::Camera* camera = eng::Camera::Main())
            viewport = camera->ScreenToViewportPoint({p.x, p.y, 0});
        // Areas are in viewport fractions from 0 to 1, so they hold at any window size. The item
        // bar's area ends at 780/1920, about 0.41, by 330/1080, about 0.31. A press exactly on an
        // edge still counts as a tap.
        for (const ClickArea& area : bannedClickAreas)
            if (area.bottomLeft.x < viewport.x && viewport.x < area.topRight.x &&
                area.bottomLeft.y < viewport.y && viewport.y < area.topRight.y)
                return false;
        return true;
    }
    // Reached only without a mouse press, so the banned areas never block this kind of tap.
    return Input2::actionDown();
}

void Race::UpdateEnergyBars() {
    // Two bars show one value, each covering 1.5 units of energy. Energy 2.25 gives e = 1.5: the
    // first bar is full and the second, fed e - 1, is half full.
    const float e = energy * 2 / 3, b = boost * 2 / 3;
    Fill(energyBar.Get(), e);
    Fill(energyBar2.Get(), e - 1);
    Fill(energyBarB.Get(), b);
    Fill(energyBarB2.Get(), b - 1);
    // The hue runs from 0.3, green, down to 0, red. It stays green until e falls below 0.5, which
    // is energy 0.75.
    if (auto* bar = energyBar.Get())
        bar->color = eng::HsvToRgb(std::max(0.0f, std::min(0.3f, e * 0.6f)), 0.88f, 0.88f);
    if (auto* bar = energyBarB.Get())
        bar->color = eng::HsvToRgb(std::max(0.0f, std::min(0.3f, b * 0.6f)), 0.88f, 0.88f).WithAlpha(0.5f);
    // The flag makes the beep sound once for each drop below 0.1, not on every frame, and arms it
    // again when b rises above 0.1.
    if (b < 0.1f && !lowEnergy) {
        SFX::Play("Timer Beep", 0, 0.5f, 1);
        lowEnergy = true;
    } else if (b > 0.1f) {
        lowEnergy = false;
    }
}

// Each rush spends energy the duck would otherwise run on, and a duck out of rush falls asleep: a
// prompt that stays lit reads as "tap as fast as you can". It is bright only while a tap pays (no
// rush running and energy to spare) and dim otherwise.
void Race::UpdateRushPrompt(float dt) {
    eng::Text* prompt = tapToRush.Get();
    if (!prompt) return;
    const bool pays = !boosting && energy > kRushPromptEnergy && !asleep && !PlayerHasFinished();
    const float target = pays ? 1.0f : 0.25f;
    // Eases towards the target by a share of the gap. The cap at 1 stops a long frame from
    // overshooting: dt 0.2 would otherwise give 1.6 times the gap.
    prompt->color.a += (target - prompt->color.a) * std::min(1.0f, dt * 8);
}

bool Race::FinishRuleHolds(int count, int courseRivals, bool inTournament, bool facingChampion) {
    // The count includes the player: five finishers end a tournament race, two end the champion's,
    // and a course with three rivals needs four.
    if (inTournament) return count > (facingChampion ? 1 : 4);
    return count > courseRivals;
}

std::string Race::FinishScene(bool bossFight, bool playerFirst, bool tutorialRace) {
    // The boss fight is tested first, so it also decides when the tutorial flag is set.
    if (bossFight) return playerFirst ? "Battle" : "Overworld";
    return tutorialRace ? "Overworld" : "Race Results";
}

void Race::Update() {
    if (!started) return;
    // Stops time again on every frame until the countdown clears its flag, so a time scale set
    // meanwhile does not last. Nothing below runs either, including the pause key.
    if (eng::Time::Paused() || Countdown::waitToStartRace) {
        eng::Time::SetTimeScale(0);
        return;
    }
    const float dt = eng::Time::deltaTime();
    if (PlayerHasFinished()) {
        if (auto* vcam = cam.Get()) vcam->SetEnabled(false);
    } else {
        // At endurance 0 one unit of energy lasts 30 seconds; at 100 the drain is a quarter of
        // that and it lasts 120.
        energy -= dt * Lerp100(1, 0.25f, static_cast<float>(Player::GetLevel(Skills::Skill::endurance))) / 30;
    }

    // The clock starts with the first finisher and stands still while the player's duck is asleep.
    if (!finishers.empty() && !(player && player->asleep)) {
        raceEndTimer -= dt;
        if (raceEndTimer < 0) {
            Finish();
        } else if (raceEndTimer < 3) {
            // Shown for the last three seconds only. Rounding up makes 2.4 read as 3, so the text
            // does not reach 0 before the time is out.
            if (eng::Object* o = raceEndingObject.Get()) o->SetActive(true);
            if (auto* text = raceEnding.Get())
                text->text =
                    "Race ending in " + std::to_string(static_cast<int>(std::ceil(raceEndTimer))) + "...";
        }
    }

    UpdateEnergyBars();

    // The flag is set further down together with the low-energy lesson, so this runs on the first
    // later frame on which time is moving again.
    if (giveEnergyBarWhenTimeRestarts && !eng::Time::Paused()) {
        GamepadSelectionController::ResetToCentre();
        giveEnergyBarWhenTimeRestarts = false;
        Items::AddToInventory<Consumable>(1);
        if (eng::Object* bar = consumables.Get()) {
            bar->SetActive(true);
            if (auto* slots = bar->Get<BattleConsumables>()) slots->MakeReady(0);
            // From the next frame the paused check at the top holds the race, so no energy drains
            // while the item waits to be used.
            eng::Time::SetTimeScale(0);
        } else {
            // With no bar to use it from, the energy item is drunk at once.
            Items::RemoveFromInventory<Consumable>(1, false);
            energy += 0.5f;
            if (player)
                if (VavoGraphics* g = player->vavoGraphics.Get()) g->Happy(1);
        }
    }
    // Lifting both values to 0.1 keeps the duck awake through the lesson: after the drain below,
    // energy is the larger one and boost is set back to it, so the sleep test does not fire.
    if (tutorial && TutorialStep() == 1 && boost < 0.1f) {
        energy = boost = 0.1f;
        ShowTutorialStep();
        giveEnergyBarWhenTimeRestarts = true;
    }

    // Boost drains faster than energy, and while it is above energy the duck is rushing. At
    // endurance 0 a lead of 0.4 closes at 1/5 - 1/30 per second, so the rush lasts 2.4 seconds.
    // Once energy is the larger, boost follows it.
    boost -= dt / 5;
    if (energy > boost) {
        boost = energy;
        boosting = false;
    } else {
        boosting = true;
    }

    // Boost is lifted to energy whenever energy is higher, so it gets to zero only when energy has
    // run out as well.
    if (boost <= 0 && !asleep && !PlayerHasFinished()) {
        asleep = true;
        sleeping = true;
    }
    UpdateRushPrompt(dt);

    // Without course data the rival count is 0, and outside a tournament a single finisher then
    // ends the race.
    const int rivals = raceToLoad ? static_cast<int>(raceToLoad->npcs.size()) : 0;
    if (FinishRuleHolds(static_cast<int>(finishers.size()), rivals, Tournament::inTournament,
                        Tournament::facingChampion))
        Finish();

    if (tutorial) {
        if (player) {
            const float x = player->GetObject().Position().x;
            const int step = TutorialStep();
            // These two lessons wait for a distance, while step 1 waits for low boost.
            // tutorialDone keeps the last one from being shown again on each frame past 55.
            if ((x > 10 && step == 0) || (x > 55 && step == 2 && !tutorialDone)) {
                tutorialDone = step == 2;
                ShowTutorialStep();
            }
        }
        // Leaves before the pause check, so the menu key does not open the pause menu from here in
        // the guide's race.
        return;
    }
    if (!eng::Time::Paused() && (Input2::menuDown() || Input2::controllerUnplugged())) Pause();
}

// The end timer and the finish rule can both call this in one frame; the finished flag lets only
// the first call start the transition. While asleep is set the call does nothing and leaves the
// flag clear, so a later call can still finish the race.
void Race::Finish() {
    if (asleep) {
        eng::Log::Info("Asleep");
        return;
    }
    if (!finished) {
        Countdown::waitToStartRace = true;
        const bool boss = OverworldVavoState::halfwayThroughBossFight;
        const bool playerFirst = !finishers.empty() && finishers.front().isPlayer;
        // A lost boss race, or one nobody finished, ends the boss fight and sets the NPC's
        // progress to 1. After a win the flag stays set, since "Battle" comes next.
        if (boss && !playerFirst) {
            OverworldVavoState::halfwayThroughBossFight = false;
            SetProgress(mainNPCID, 1);
        }
        nextScene = FinishScene(boss, playerFirst, tutorial);
        Transition::ToScene(nextScene, Transition::Type::slider, 4);
    }
    finished = true;
}

void Race::Pause() {
    if (Message::showing) {
        Message::CloseMessage();
    } else if (!eng::Time::Paused()) {
        PauseMenu::Create();
    }
}

void Race::Retry() {
    Transition::ToScene("Race", Transition::Type::slider, 4);
}

void Race::Quit() {
    std::string scene = "Overworld";
    // Leaving the arena touches no progress. Leaving a tournament gives it up, round and points
    // included, and leaving any other race sets the NPC's progress to 1 and ends a boss fight that
    // was under way.
    if (Arena::inArena) {
        scene = "Arena";
    } else if (Tournament::inTournament) {
        Tournament::inTournament = false;
        Tournament::currentRound = 0;
        Tournament::currentPoints = {};
        scene = "Tournament";
    } else {
        SetProgress(mainNPCID, 1);
        OverworldVavoState::halfwayThroughBossFight = false;
    }
    Transition::ToScene(scene, Transition::Type::slider, 4);
}

eng::Routine Race::Coffee() {
    coffeeBoost = true;
    eng::WaitSeconds wait{3};
    co_await wait;
    coffeeBoost = false;
    // The player is looked up again after the wait, as the racer may have gone during those three
    // seconds.
    if (RaceVavo* p = player.Get()) p->Trip(0);
}

// Trips the rival that is furthest along x, whether or not it is ahead of the player. With equal x
// the earlier one in the list is taken, and with no rivals nothing happens.
void Race::Lasso() {
    RaceVavo* leader = nullptr;
    for (const eng::ObjectRef& rival : npcObjects) {
        eng::Object* o = rival.Get();
        RaceVavo* r = o ? o->Get<RaceVavo>() : nullptr;
        if (r && (!leader || o->Position().x > leader->GetObject().Position().x)) leader = r;
    }
    if (leader) leader->Trip(-200);
}

void Race::Banana() {
    RaceVavo* p = player.Get();
    if (!p || !bananaPrefab.IsSet()) return;
    // Uses the duck's own up direction, so on a slope the banana appears two units above its
    // tilted body and not straight above it.
    eng::Vec2 up = p->GetObject().Up();
    bananaPrefab.Instantiate(p->GetObject().Position() + eng::Vec3{up.x * 2, up.y * 2, 0});
    SFX::Play("Banana Throw", 0, 0.6f, 1);
}

void Race::FrostBite() {
    // The player is not in this list, as allRacers adds it separately, so only rivals freeze.
    for (const eng::ObjectRef& rival : npcObjects)
        if (eng::Object* o = rival.Get())
            if (auto* r = o->Get<RaceVavo>()) r->Ice();
}

ENG_REGISTER(Race, void, [](eng::TypeBuilder<Race>& t) {
    t.Field("raceEndTimer", &Race::raceEndTimer)
        .Field("bananaPrefab", &Race::bananaPrefab)
        .Field("npcPrefab", &Race::npcPrefab)
        .Field("bannedClickAreas", &Race::bannedClickAreas)
        .Method("Pause", &Race::Pause)
        .Method("Retry", &Race::Retry)
        .Method("Quit", &Race::Quit)
        .Method("Finish", &Race::Finish)
        .Method("Lasso", &Race::Lasso)
        .Method("Banana", &Race::Banana)
        .Method("FrostBite", &Race::FrostBite);
})
