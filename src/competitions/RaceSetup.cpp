// The race's set-up: area look, course choice, course placement and the field of rivals.
#include <algorithm>

#include "competitions/Arena.h"
#include "competitions/Race.h"
#include "competitions/RaceCameraFollowGroup.h"
#include "competitions/RaceCourse.h"
#include "competitions/RaceData.h"
#include "competitions/RaceResults.h"
#include "competitions/RaceVavo.h"
#include "competitions/Tournament.h"
#include "core/input/Input2.h"
#include "core/ui/Message.h"
#include "core/ui/Palette.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "profile/Player.h"
#include "profile/SaveData.h"

// Awake clears the flags and the finishers again, but not boosting, so that one relies on this
// reset. The 1 in energy and boost stands until LoadRace works out the real starting amount.
void Race::ResetRunStatics() {
    energy = boost = 1;
    boosting = coffeeBoost = sleeping = false;
    finishers.clear();
}

// A race's run starts fresh as its scene loads; what the starting scene handed over, and the course
// remembered for the next race, last the session.
ENG_SCENE_STATE_RESET("Race", "Race run", [] { Race::ResetRunStatics(); });
// ChooseCourse falls back on raceToLoad, so clearing it with each scene would lose the course a
// retry needs.
ENG_STATE_RESET(session, "Race hand-over", [] {
    RaceState::Reset();
    Race::raceToLoad.reset();
    Race::resultsBackgroundSprite.clear();
    Race::resultsMidgroundSprite.clear();
    Race::resultsTerrainMaterial.clear();
});
ENG_STATE_RESET(program, "Race instance", [] { Race::instance = {}; });

// The order matters: SetAreaGraphics sets the look that LoadRace passes to RaceCourse::Build, and
// ChooseCourse must succeed before LoadRace dereferences raceToLoad. The screen's handles have to
// be filled in beforehand, since empty ones are skipped without a message.
void Race::Awake() {
    coffeeBoost = false;
    if (auto* prompt = tapToRush.Get())
        prompt->text = Input2::GetString("PRESS A TO RUSH", "TAP TO RUSH", "PRESS A TO RUSH",
                                         "HIT SPACE TO RUSH", "CLICK TO RUSH");
    SetAreaGraphics();
    sleeping = false;
    instance = this;
    finishers.clear();
    RaceResults::playerWonLastRace = false;
    if (!ChooseCourse()) {
        // Time stands still behind the message, and LoadRace is skipped, so there is no course and
        // no rival in this state.
        eng::Time::SetTimeScale(0);
        if (eng::Object* c = countdown.Get()) c->SetActive(false);
        Message::ShowMessage("No race detected", "Set a race from the control panel");
        eng::Log::Warning("Race: no course for NPC " + std::to_string(mainNPCID) +
                          ", none chosen and none remembered; the race does not start");
        return;
    }
    LoadRace();
}

// Picks a text colour that reads against the sky. The weights add up to 1, so channels from 0 to 1
// give a luminance from 0 to 1. A night sky of (0.1, 0.2, 0.5) gives about 0.20 and white text; a
// day sky of (0.5, 0.8, 1) gives about 0.75 and ink.
eng::Color Race::HudInk(eng::Color sky) {
    const float luminance = 0.2126f * sky.r + 0.7152f * sky.g + 0.0722f * sky.b;
    return luminance < 0.4f ? palette::white : palette::ink;
}

// The first area of the wanted type wins, and later duplicates are ignored. With no areas at all
// it returns early, leaving the layers, the text colours, the results names and the look as they
// were.
void Race::SetAreaGraphics() {
    const Area* area = nullptr;
    for (const Area& a : areas)
        if (a.type == areaType) {
            area = &a;
            break;
        }
    if (!area) {
        eng::Log::Error("Race: expected an area look for area " + std::to_string(static_cast<int>(areaType)) +
                        ", found none; the scene's first area stands in");
        if (areas.empty()) return;
        area = &areas.front();
    }
    // Each layer repeats sideways only: one picture high.
    auto show = [](eng::SpriteRenderer* layer, const std::string& sprite) {
        if (!layer) return;
        // A picture that fails to load leaves the layer without a sprite but with its old size.
        layer->sprite = eng::Sprites::Load(sprite);
        if (layer->sprite) layer->size = {layer->size.x, layer->sprite->Size().y};
    };
    show(background.Get(), area->bg);
    show(midground.Get(), area->mg);
    show(farground.Get(), area->far);
    if (eng::Camera* camera = eng::Camera::Main()) camera->backgroundColor = area->sky;
    const eng::Color ink = HudInk(area->sky);
    auto recolour = [&ink](eng::Text* text) {
        if (text) text->color = ink.WithAlpha(text->color.a);  // the rush prompt fades by its alpha
    };
    for (const auto& caption : hudCaptions) recolour(caption.Get());
    for (eng::Text* text : {tapToRush.Get(), raceEnding.Get(), position.Get()}) recolour(text);
    // These are kept as static names, not loaded sprites, so they outlast this scene's objects.
    resultsBackgroundSprite = area->bg;
    resultsMidgroundSprite = area->mg;
    resultsTerrainMaterial = area->resultsTerrain;
    look = area->look;
    for (const eng::ObjectRef& extra : area->extras)
        if (eng::Object* o = extra.Get()) o->SetActive(true);
}

// Tries three sources in turn: the course whose id equals the NPC's, then the course already in
// raceToLoad, then the one saved under recentLevel. An NPC without a course of its own therefore
// gets the remembered one, and false means that all three failed.
bool Race::ChooseCourse() {
    const auto courses = eng::GetAssets().LoadAll<RaceData>("Races");
    // mainNPCID keeps the last challenger, so without the two flags an arena or tournament race
    // would be swapped for that NPC's course.
    if (!Arena::inArena && !Tournament::inTournament && mainNPCID >= 0) {
        for (const auto& c : courses)
            if (c->id == mainNPCID) {
                raceToLoad = c;
                break;
            }
    }
    if (raceToLoad) return true;
    // With nothing saved the id is 0, so a course with id 0 is picked if there is one.
    const int recent = eng::Prefs().GetInt("recentLevel", 0);
    for (const auto& c : courses)
        if (c->id == recent) {
            raceToLoad = c;
            return true;
        }
    return false;
}

eng::Vec3 Race::GetLocalStartPosition(eng::Object& course) {
    eng::Object* checkpoints = course.FindChild("Checkpoints");
    if (!checkpoints || checkpoints->ChildCount() == 0) {
        eng::Log::Error(
            "Race: expected a child \"Checkpoints\" with the start as its first child on course \"" +
            course.name + "\", found none; the course's own origin is the start");
        return {};
    }
    return checkpoints->Child(0)->LocalPosition();
}

// This is a world position, so it is right only after LoadRace has moved the course.
// RaceVavo::ResetToStart sends racers back here; without a course or checkpoint they go to the
// origin.
eng::Vec3 Race::playerStartPosition() const {
    if (eng::Object* course = race.Get())
        if (eng::Object* checkpoints = course->FindChild("Checkpoints"))
            if (eng::Object* first = checkpoints->Child(0)) return first->Position();
    return {};
}

// Call only with raceToLoad set.
void Race::LoadRace() {
    const RaceData& data = *raceToLoad;
    // The course id alone marks the tutorial. The flag also lets RaceVavo::Update go on reading
    // the player's rush while time is paused.
    tutorial = data.id == 143;
    if (tutorial) {
        if (eng::Object* quit = quitButton.Get()) quit->SetActive(false);
        // The guide hands over the bar with its first energy bar.
        if (eng::Object* bar = consumables.Get()) bar->SetActive(false);
        lessons.Load("Tutorials/Race Tutorial");
    }
    // Each rush costs 0.2 in RaceVavo::PlayerPart, so the tutorial's energy of 1 is worth about
    // five rushes.
    energy = tutorial ? 1 : Lerp100(1, 3, static_cast<float>(Player::GetLevel(Skills::Skill::health)));
    if (tutorial && SaveData::currentSaveProfile.currentObjectiveID <= 1) {
        eng::Vec3& p = SaveData::currentSaveProfile.overworldPosition;
        // p is a reference, so this changes the current profile itself: an x of 20 becomes 14.
        p.x = std::clamp(p.x, -14.0f, 14.0f);
    }
    boost = energy;
    UpdateEnergyBars();
    eng::Prefs().SetInt("recentLevel", data.id);

    // A prefab comes first; the course is built from its data when no prefab is set or none could
    // be made.
    eng::Object* course = data.levelPrefab.IsSet() ? data.levelPrefab.Instantiate() : nullptr;
    if (!course) course = RaceCourse::Build(GetEngine(), data, look);
    race = course;
    // Shifts the course so that its start lies on the world origin: a start at (12, 3, 0) puts the
    // course at (-12, -3, 0). This counts on "Checkpoints" sitting unshifted within the course.
    course->SetPosition(eng::Vec3{} - GetLocalStartPosition(*course));
    started = true;

    if (Arena::inArena) {
        LoadNPC(mainNPCAppearance, mainNPCStats);
    } else {
        const std::vector<RaceDataNPC>& field = Tournament::inTournament ? Tournament::raceNPCs : data.npcs;
        for (const RaceDataNPC& entry : field) {
            LoadNPC(entry);
            // The number advances even when a rival could not be spawned, so ids and start offsets
            // keep to the order of the field.
            ++npcID;
        }
    }
    // Has to follow the loading of the rivals, as it receives the finished list.
    if (auto* group = raceCameraFollowGroup.Get()) group->Init(npcObjects);
    if (auto* vcam = cam.Get()) {
        if (confiner)
            if (auto* shape = course->GetInChildren<eng::PolygonCollider2D>(true)) vcam->SetConfiner(shape);
    }
}

namespace {
eng::Object* SpawnRival(Race& race, eng::Vec3 at) {
    eng::Object* rival = race.npcPrefab.IsSet() ? race.npcPrefab.Instantiate(at) : nullptr;
    if (!rival)
        eng::Log::Error("Race: expected the rival template \"" + race.npcPrefab.Name() + "\", found none");
    return rival;
}

eng::Vec3 PlayerPosition(const Race& race) {
    return race.player ? race.player->GetObject().Position() : eng::Vec3{};
}
}  // namespace

// Used for the arena's single rival. The stats must be in place before RaceVavo::Start, which
// passes them on to the drawing.
void Race::LoadNPC(const VavoAppearance& appearance, const VavoStats& stats) {
    eng::Object* rival = SpawnRival(*this, PlayerPosition(*this) + eng::Vec3{0, 1, 0.5f});
    if (!rival) return;
    if (auto* racer = rival->Get<RaceVavo>()) {
        racer->stats = stats;
        if (VavoGraphics* g = racer->GetObject().GetInChildren<VavoGraphics>(true))
            g->SetAppearance(appearance);
        racer->displayName = appearance.GetName(0);
    }
    npcObjects.push_back(rival);
}

void Race::LoadNPC(const RaceDataNPC& source) {
    // Works on a copy, so filling in the main NPC does not touch the course's or the tournament's
    // own entry.
    RaceDataNPC entry = source;
    if (entry.mainNPC) {
        entry.stats = mainNPCStats;
        entry.appearance = mainNPCAppearance;
    }
    const float n = static_cast<float>(npcID);
    // The offset grows with the number, so rivals do not share a starting point: number 2 stands 2
    // higher than the player and 1 further along z.
    eng::Object* rival = SpawnRival(*this, PlayerPosition(*this) + eng::Vec3{0, 1, 0.5f} * n);
    if (!rival) return;
    if (auto* racer = rival->Get<RaceVavo>()) {
        // This flag outranks mainNPC for the skills: an entry with both set keeps the main NPC's
        // looks but gets drawn stats.
        if (entry.makeSimilartoMainNPC)
            LoadAuxillaryNPC(*racer);
        else
            racer->stats = entry.stats;
        racer->id = npcID;
        racer->npcId = entry.mainNPC ? mainNPCID : -1;
        racer->displayName = entry.appearance.GetName(entry.mainNPC ? mainNPCID : npcID);
        if (VavoGraphics* g = racer->GetObject().GetInChildren<VavoGraphics>(true))
            g->SetAppearance(entry.appearance);
    }
    npcObjects.push_back(rival);
}

// Scales each skill by its own draw between lower and upper, given as fractions of the main
// racer's XP. With 1000 XP, lower -0.1, upper 0.2 and a unit of 0.5 the result is 1000 - 100 + 150
// = 1050. unit must return 0 to 1 to stay within the bounds.
VavoStats Race::DrawSimilarStats(const VavoStats& main, float upper, float lower,
                                 const std::function<float()>& unit) {
    VavoStats out;
    auto draw = [&](float m) { return m + (lower * m + unit() * (upper * m - lower * m)); };
    using S = Skills::Skill;
    for (S s : {S::health, S::special, S::speed, S::strength, S::swimming, S::endurance})
        out.SetXP(s, draw(main.GetXP(s)));
    for (S s : {S::flying, S::jumping}) {
        const float m = main.GetXP(s);
        // At 200 XP or less the rival gets none of this skill, and unit is not called for it.
        out.SetXP(s, m > 200 ? draw(m) : 0);
    }
    return out;
}

// The bounds are drawn once for the rival and shared by its skills, so one rival may lean weak and
// another strong, while each drawn skill stays within a fifth of the main NPC's.
void Race::LoadAuxillaryNPC(RaceVavo& npc) {
    eng::Random& random = eng::GlobalRandom();
    const float upper = random.Range(0.0f, 0.2f);
    const float lower = random.Range(-0.2f, 0.0f);
    npc.stats = DrawSimilarStats(mainNPCStats, upper, lower, [&] { return random.Value(); });
}
