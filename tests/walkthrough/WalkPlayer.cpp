/*
 * Plays the game from the title screen through the designer, intro, overworld, talks, races and
 * battles, steering it mostly by pushed key events and reading live game state to decide the next
 * press. Time passes in frames through Step, which also counts and times them and has Collect sort
 * the engine's log into errors and missing things. In the overworld WalkTo asks Plan for a route
 * and has Leg walk it one straight stretch at a time, and TalkTo builds on both before ReadTalk
 * turns the pages. The scene methods expect the scene the previous one ended in, so a new duck
 * goes from designer to intro to Nest lessons. Failures come back as false, mostly with a line
 * added to the story by Note.
 */
#include "WalkPlayer.h"

#include "overworld/SceneWalkFixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "competitions/RaceVavo.h"
#include "core/audio/SoundPlayers.h"
#include "core/input/GamepadSelectionController.h"
#include "core/ui/Message.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/PointerEvents.h"
#include "overworld/Door.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldVavo.h"
#include "overworld/TournamentTower.h"
#include "profile/Phone.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "profile/SaveOnExit.h"
#include "profile/Transition.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"
#include "story/TutorialTransition.h"

namespace walkthrough {
namespace {
// A frame's budget at 60 frames a second.
constexpr double kFrameBudgetMs = 16.0;

// Only `text` is lowered, so `what` has to be given in lower case: "Not Found" matches "not
// found", but searching for "Missing" would match nothing.
bool Names(const std::string& text, std::string_view what) {
    std::string lower = text;
    // Taking the character as unsigned char keeps tolower within its defined range for bytes above
    // 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.find(what) != std::string::npos;
}

// The overworld's grid: a cell is one unit across and half a unit up.
using Cell = std::pair<int, int>;
// Rounds to the nearest cell, doubling y because a cell is half a unit high: (3.4, -14.3) gives x
// 3 and y -28.6, so cell (3, -29). Positions are compared as cells because the duck rarely stops
// on an exact coordinate.
Cell CellOf(eng::Vec2 p) {
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y * 2))};
}
// Gives the cell's centre, so PointOf(CellOf(p)) snaps a point to the grid: (3.4, -14.3) becomes
// (3, -14.5).
eng::Vec2 PointOf(Cell c) {
    return {static_cast<float>(c.first), static_cast<float>(c.second) / 2.0f};
}
}  // namespace

// The global reset comes first so that it cannot undo what the systems below set up. The fixed
// seed makes draws from the global generator repeatable, and the log is cleared last so that the
// first Collect does not count lines written during setup.
WalkPlayer::WalkPlayer(const std::string& saveFolder, uint64_t seed) {
    eng::StateResets::ResetAll();
    auto& engine = world.GetEngine();
    eng::AddRenderSystem(engine)->SetScreenSize(1920, 1080);
    AddSoundPlayers(engine);
    input = eng::Input::AddTo(engine);
    input->SetScreenSize(1920, 1080);
    eng::PointerEvents::AddTo(engine);
    eng::InstallPhysics(engine);
    // The transitions' phone may ask the tip host for a tip: here the host is down, so every tip
    // is one of the game's own.
    eng::InstallPlatformFakes(engine).http->Answer(Phone::kTipPath, eng::FakeHttpClient::Reply("", 503));
    // The folder decides which preference files this walk reads and writes.
    eng::AddFilePreferences(engine, saveFolder);
    eng::AnimationSystem::Install(engine);
    eng::CameraShake::Install(engine);
    eng::GlobalRandom().Seed(seed);
    eng::Log::ClearRecent();
}

// A destructor's body runs before the members are destroyed, so the reset happens while the world
// still exists.
WalkPlayer::~WalkPlayer() {
    eng::StateResets::ResetAll();
}

// Returns nothing, which is why callers write `return Note(...), false`: the comma runs the note
// and then yields the false.
void WalkPlayer::Note(const std::string& line) {
    story += line + "\n";
}

// Steps the world one frame at a time, even for a large n, so that each frame can be timed and
// named on its own. A slow frame is recorded and the walk goes on.
void WalkPlayer::Step(int n) {
    for (int i = 0; i < n; ++i) {
        const auto start = std::chrono::steady_clock::now();
        world.Step(1);
        // Only the world's step lies between the two clock readings. The cast further down drops
        // the fraction, so a frame of 16.4 ms is over budget yet listed as 16 ms.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++frames;
        if (ms > kFrameBudgetMs)
            slowFrames.push_back(eng::LogText("frame ", frames, " in ", world->ActiveSceneName(), ": ",
                                              static_cast<int>(ms), " ms"));
        // The count runs on across calls, so sixty taps of two frames each lead to a collection
        // just as one long Step does.
        if (frames % 120 == 0) Collect();
    }
}

// Sorts the log lines gathered since the last call. An error that speaks of something missing
// lands in both lists, a warning only in `missing`, and lines of other levels are dropped whatever
// they say.
void WalkPlayer::Collect() {
    for (const eng::LogLine& line : eng::Log::Recent()) {
        const bool missingThing = Names(line.text, "missing") || Names(line.text, "not found") ||
                                  Names(line.text, "no dialogue") || Names(line.text, "no template") ||
                                  Names(line.text, "not built yet");
        if (line.level == eng::LogLevel::Error) errors.push_back(line.text);
        if (missingThing && (line.level == eng::LogLevel::Error || line.level == eng::LogLevel::Warning))
            missing.push_back(line.text);
    }
    // Without this the next call would count the same lines again.
    eng::Log::ClearRecent();
}

// Only queues the event; the game gets to act on it in a later Step. A key pushed down needs a
// matching call with false, or it stays held through whatever follows.
void WalkPlayer::Key(eng::Key key, bool down) {
    input->Push(down ? eng::InputEvent::KeyDown(key) : eng::InputEvent::KeyUp(key));
}

// Press and release fall in separate frames, so the game gets a frame with the key down. Each tap
// therefore costs two frames, which callers count into their timing.
void WalkPlayer::Tap(eng::Key key) {
    Key(key, true);
    Step(1);
    Key(key, false);
    Step(1);
}

// Both conditions are needed: the new scene can already be active while the wipe over it is still
// running, and keys pressed then could be lost.
bool WalkPlayer::Arrives(const std::string& scene, int maxFrames) {
    return StepUntil([&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; },
                     maxFrames);
}

std::string WalkPlayer::Scene() const {
    return const_cast<eng::TestWorld&>(world)->ActiveSceneName();
}

// Null whenever no overworld duck exists, as in other scenes. Ask again after stepping instead of
// keeping the pointer, since a step can change the scene.
OverworldVavo* WalkPlayer::Duck() const {
    return OverworldVavo::instance.Get();
}

// Without a duck this gives a default vector, which looks like a real position, so check Duck()
// first where the difference matters.
eng::Vec2 WalkPlayer::At() const {
    OverworldVavo* duck = Duck();
    return duck ? duck->GetObject().Position().xy() : eng::Vec2{};
}

int WalkPlayer::Zone() const {
    return MapZones::CurrentZoneId();
}

namespace {
// Counts the object itself as well as its descendants: a parent with two childless children gives
// 3.
size_t CountUnder(const eng::Object& o) {
    size_t n = 1;
    for (const eng::Object* c : o.Children()) n += CountUnder(*c);
    return n;
}
}  // namespace

// Sums the trees below all scene roots, so comparing two calls shows whether objects pile up
// between them.
size_t WalkPlayer::LiveObjects() const {
    size_t n = 0;
    for (const eng::Object* root : const_cast<eng::TestWorld&>(world).GetEngine().SceneRoots())
        n += CountUnder(*root);
    return n;
}

// --- the title, the designer, the intro and the Nest

bool WalkPlayer::DesignANewDuck() {
    world.LoadScene("Title Screen");
    Step(30);
    Tap(eng::Key::Return);  // no duck yet: PLAY goes straight to the designer
    if (!Arrives("Create Your Vavo", 900)) return Note("no designer after PLAY"), false;
    Step(30);
    // Down the designer's controls to Done; with no name yet the dice rolls one, and Done again.
    for (int i = 0; i < 40; ++i) {
        // The controller and its selection are fetched anew on each pass, because the presses and
        // frames in between can change or remove them.
        const GamepadSelectionController* c = GamepadSelectionController::Existing();
        const GamepadSelectable* s = c ? c->currentSelection.Get() : nullptr;
        // If Done is not reached in 40 presses the loop simply ends, and the wait for
        // IntroCutscene below decides whether the designer was left.
        if (s && s->GetObject().name == "Done") break;
        Tap(eng::Key::DownArrow);
        Step(14);
    }
    Tap(eng::Key::Return);
    Step(3);
    Tap(eng::Key::Return);
    if (!Arrives("IntroCutscene", 900)) return Note("the designer's Done led to " + Scene()), false;
    Note("designed " + SaveData::currentSaveProfile.name);
    // Reaching the intro is not enough: a profile still without a name counts as a failure.
    return !SaveData::currentSaveProfile.name.empty();
}

bool WalkPlayer::LoadTheSavedDuck() {
    world.LoadScene("Title Screen");
    Step(30);
    Tap(eng::Key::Return);  // PLAY: the saved ducks, the newest first and focused
    Step(60);
    Tap(eng::Key::Return);
    // A save may resume in different scenes, so any named scene but the title counts once the wipe
    // is over. An empty name is excluded because it means no scene to speak of is active yet.
    const bool left = StepUntil(
        [&] { return Scene() != "Title Screen" && !Transition::isTransitioning && !Scene().empty(); }, 1200);
    Step(10);
    // Written even when the wait ran out, so the story shows where the load got stuck.
    Note("loaded " + SaveData::currentSaveProfile.name + " into " + Scene());
    return left;
}

// Holds F until a transition begins, for at most 480 frames, and releases it whether or not that
// worked, so the key is not still down in the Nest.
bool WalkPlayer::WatchTheIntro() {
    if (Scene() != "IntroCutscene") return Note("no intro"), false;
    Key(eng::Key::F, true);
    const bool done = StepUntil([] { return Transition::isTransitioning; }, 60 * 8);
    Key(eng::Key::F, false);
    if (!done || !Arrives("Overworld", 900)) return Note("the intro did not end in the Nest"), false;
    Step(2);
    return Duck() != nullptr;
}

// The lessons must be taken in this order, since each walk starts where the previous one ended.
// Each stretch holds a key either until a talk opens or until the duck has passed a coordinate.
bool WalkPlayer::LearnTheNestLessons() {
    auto lesson = [] { return BigDialogue::showing; };
    // Lets go of the key on a timeout too, then steps a frame so the release is processed before
    // the next key goes down. The default limit is 1800 frames, 30 seconds at 60 a second.
    auto hold = [&](eng::Key key, auto done, int maxFrames = 60 * 30) {
        Key(key, true);
        const bool ok = StepUntil(done, maxFrames);
        Key(key, false);
        Step(1);
        return ok;
    };
    if (!StepUntil(lesson, 120) || !ReadTalk(true)) return Note("no greeting in the Nest"), false;
    if (!hold(eng::Key::RightArrow, lesson) || !ReadTalk(true)) return Note("no moving lesson"), false;
    Step(20);
    Tap(eng::Key::Space);
    if (!StepUntil(lesson, 10) || !ReadTalk(true)) return Note("no talking lesson"), false;
    // The x from before the climb is kept so that the walk left can be measured from it: from x 5
    // the duck goes on until x is 4 or less. The comparisons are inequalities because a frame's
    // movement can carry the duck past the exact value.
    const float column = At().x;
    if (!hold(eng::Key::UpArrow, [&] { return At().y >= -14; })) return false;
    if (!hold(eng::Key::LeftArrow, [&] { return At().x <= column - 1; })) return false;
    if (!hold(eng::Key::RightArrow, lesson) || !ReadTalk(true)) return Note("no coins lesson"), false;
    if (!hold(eng::Key::DownArrow, [&] { return At().y <= -15; })) return false;
    if (!hold(eng::Key::RightArrow, lesson) || !ReadTalk(true)) return Note("no manhole lesson"), false;
    if (!hold(eng::Key::DownArrow, [&] { return At().y <= -17; })) return false;
    if (!hold(
            eng::Key::RightArrow, [] { return TutorialTransition::isTransitioning; }, 60 * 40))
        return Note("no garden gate"), false;
    if (!StepUntil([] { return !TutorialTransition::isTransitioning; }, 60 * 7)) return false;
    Step(30);
    Collect();
    Note("on Egg Island");
    // Success is what the save profile says about the tutorial, not merely the end of the
    // transition.
    return SaveData::currentSaveProfile.completedTutorial;
}

// Two frames let the quit take effect, and the closing Collect picks up log lines that Step's
// 120-frame rhythm has not reached yet.
void WalkPlayer::Quit() {
    SaveOnExit::QuitGame();
    Step(2);
    Collect();
}

// --- the overworld

bool WalkPlayer::DismissNotices() {
    // Returns true only when no notice or banner shows, none is queued and time runs at normal
    // speed. The queue counts because closing one notice can bring up the next. After 40 presses
    // without that state it gives up.
    for (int n = 0; n < 40; ++n) {
        if (!Message::showing && Message::bannersShowing == 0 && Message::messageQueue.empty() &&
            eng::Time::timeScale() == 1)
            return true;
        Tap(eng::Key::Space);
        // A notice slides away on real time: give it that before looking again.
        StepUntil([] { return !Message::showing && Message::bannersShowing == 0; }, 90);
        Step(5);
    }
    return false;
}

// Breadth-first search over the grid, with the path then folded into straight legs of a key and an
// end point. An empty result means no route, no duck or no physics, but also that both ends share
// a cell, so callers compare the cells first. Points in `also` are blocked for this plan alone.
std::vector<std::pair<char, eng::Vec2>> WalkPlayer::Plan(eng::Vec2 from, eng::Vec2 to,
                                                         const std::vector<eng::Vec2>& also) const {
    const OverworldVavo* duck = Duck();
    const eng::PhysicsWorld* physics = eng::PhysicsWorld::Current();
    if (!duck || !physics) return {};
    const VavoStats& stats = SaveData::currentSaveProfile.stats;
    const Cell start = CellOf(from), goal = CellOf(to);
    std::set<Cell> blocked;
    for (eng::Vec2 p : blockedByTrying_) blocked.insert(CellOf(p));
    for (eng::Vec2 p : also) blocked.insert(CellOf(p));
    // Doors and the tournament towers take the duck in: a walk steps on one only as its end.
    eng::Engine& engine = const_cast<eng::TestWorld&>(world).GetEngine();
    for (const Door* door : engine.FindAll<Door>(true))
        blocked.insert(CellOf(door->GetObject().Position().xy()));
    for (const TournamentTower* tower : engine.FindAll<TournamentTower>(true))
        blocked.insert(CellOf(tower->GetObject().Position().xy()));
    // A box around both ends, wide enough for the detours of the map's roads.
    const int margin = 40;
    // Margins are in cells, and the one for y is doubled because cells are half as high: both come
    // to 40 units. A walk from x 0 to x 10 may search from -40 to 50. The box also makes the
    // search end when the goal cannot be reached.
    const int x0 = std::min(start.first, goal.first) - margin,
              x1 = std::max(start.first, goal.first) + margin;
    const int y0 = std::min(start.second, goal.second) - 2 * margin,
              y1 = std::max(start.second, goal.second) + 2 * margin;
    // Judges one step between neighbouring cells. The goal is exempt from the blocked set and the
    // manhole rule, so a walk can end on a door, but walls, water, holes and steps still stop it
    // there.
    auto passable = [&](Cell a, Cell b) {
        if (b.first < x0 || b.first > x1 || b.second < y0 || b.second > y1) return false;
        if (b != goal && blocked.count(b)) return false;
        const eng::Vec2 pa = PointOf(a), pb = PointOf(b);
        // The line runs from centre to centre, so a thin wall between two free cells is noticed
        // too. Triggers do not stop a walk and are let through.
        eng::RaycastHit2D hit = physics->Linecast(pa, pb);
        if (hit && !hit.trigger) return false;
        const eng::Vec3 next(pb, 0);
        // Which ground is open depends on the saved stats: without any swimming XP open water is
        // closed, and without jumping XP so are the steps.
        if (stats.swimmingXP < 1 && duck->InOpenWater(next)) return false;
        if (duck->TileOccupiedByHole(next)) return false;  // flights are legs of their own
        if (duck->TileIsManhole(next) && b != goal) return false;
        if (stats.jumpingXP < 1 && (duck->TileIsUpperStep(next) || duck->TileIsLowerStep(next))) return false;
        return true;
    };
    static constexpr std::pair<Cell, char> kSteps[] = {
        {{1, 0}, 'D'}, {{-1, 0}, 'A'}, {{0, 1}, 'W'}, {{0, -1}, 'S'}};
    std::map<Cell, Cell> prev;
    std::deque<Cell> queue{start};
    // `prev` serves as both the visited set and the way back. The start points to itself, so it
    // counts as visited from the beginning.
    prev[start] = start;
    while (!queue.empty() && !prev.count(goal)) {
        const Cell c = queue.front();
        queue.pop_front();
        for (const auto& [d, key] : kSteps) {
            const Cell n{c.first + d.first, c.second + d.second};
            // The first visit to a cell is by a path with the fewest cells, so later ones are
            // ignored.
            if (prev.count(n) || !passable(c, n)) continue;
            prev[n] = c;
            queue.push_back(n);
        }
    }
    if (!prev.count(goal)) return {};
    std::vector<Cell> path;
    for (Cell c = goal; c != start; c = prev[c]) path.push_back(c);
    path.push_back(start);
    std::reverse(path.begin(), path.end());
    std::vector<std::pair<char, eng::Vec2>> legs;
    for (size_t i = 1; i < path.size(); ++i) {
        const Cell a = path[i - 1], b = path[i];
        const char key = b.first > a.first ? 'D' : b.first < a.first ? 'A' : b.second > a.second ? 'W' : 'S';
        // Steps with the same key stretch the last leg instead of adding one: cells (0,0), (1,0),
        // (2,0), (2,1) become D to (2, 0) and W to (2, 0.5).
        if (!legs.empty() && legs.back().first == key)
            legs.back().second = PointOf(b);
        else
            legs.emplace_back(key, PointOf(b));
    }
    return legs;
}

// Holds one direction until the duck reaches or passes `to` on that axis; the other axis is not
// checked. False can mean an obstacle, a talk, a scene change or spent frames, and the caller
// finds out which from the game's state.
bool WalkPlayer::Leg(char k, eng::Vec2 to) {
    OverworldVavo* duck = Duck();
    if (!duck) return false;
    const eng::Key key = overworld_test::WalkKey(k);
    const bool vertical = k == 'W' || k == 'S';
    auto arrived = [&] {
        const eng::Vec2 p = At();
        return vertical ? (k == 'W' ? p.y >= to.y : p.y <= to.y) : (k == 'D' ? p.x >= to.x : p.x <= to.x);
    };
    const float length = std::abs(vertical ? (to.y - At().y) * 2 : to.x - At().x);
    // The length is in cells, each worth 40 frames on top of 120: five units to the right allow
    // 320 frames, five units up are ten cells and allow 520.
    const int budget = 120 + static_cast<int>(length) * 40;
    Key(key, true);
    bool ok = false;
    eng::Vec2 last = At();
    int still = 0;
    for (int frame = 0; frame < budget && !ok; ++frame) {
        // The walking key is released while notices are dismissed and pressed again afterwards, so
        // the duck is not steered in the meantime.
        if (Message::showing) {
            Key(key, false);
            if (!DismissNotices()) return false;
            Key(key, true);
        }
        if (BigDialogue::showing || Scene() != "Overworld" || Transition::isTransitioning) {
            Key(key, false);
            return false;  // something took the duck's walk over: the caller looks
        }
        Step(1);
        ok = arrived();
        // A duck that has not moved for two seconds is held by something the plan did not know.
        if (At() == last) {
            if (++still > 120) break;
        } else {
            still = 0, last = At();
        }
    }
    Key(key, false);
    // The duck may still be finishing a step after the release. Waiting for its instructions to
    // empty gives the caller a settled position, and Duck() is asked each frame because the scene
    // may change meanwhile.
    StepUntil([&] { return !Duck() || Duck()->animationInstructions.empty(); }, 120);
    Step(2);
    return ok;
}

// Plans, walks and plans again from wherever the duck ended up, at most `maxPlans` times. Arrival
// means standing in the goal's cell, not on the exact point.
bool WalkPlayer::WalkTo(eng::Vec2 to, bool hearOut, int maxPlans) {
    to = PointOf(CellOf(to));
    for (int plan = 0; plan < maxPlans; ++plan) {
        if (!Duck() || Scene() != "Overworld") return false;
        if (!DismissNotices()) return Note("a notice does not close"), false;
        if (CellOf(At()) == CellOf(to)) return true;
        const auto legs = Plan(At(), to, {});
        if (legs.empty()) {
            Note(eng::LogText("no way from ", At().x, ", ", At().y, " to ", to.x, ", ", to.y));
            return false;
        }
        bool whole = true;
        for (const auto& [k, point] : legs) {
            const eng::Vec2 before = At();
            if (!Leg(k, point)) {
                whole = false;
                // With `hearOut` false the talk is left open for the caller to read. Otherwise
                // offers are declined, and since the talk may have moved the duck, the rest of the
                // legs are dropped for a new plan.
                if (BigDialogue::showing) {
                    if (!hearOut) return false;
                    // Someone spoke up as the duck passed: heard out, turned down, and on.
                    Note(eng::LogText("a talk opened at ", At().x, ", ", At().y));
                    if (!ReadTalk(false)) return false;
                    break;
                }
                if (Scene() != "Overworld" || Transition::isTransitioning) {
                    // A wipe on the way (the story's own scene change): wait it out and walk on
                    // when it comes back to the overworld.
                    Note(eng::LogText("a wipe to ", Transition::targetScene, " at ", At().x, ", ", At().y));
                    // If no target was named, the current scene is waited for instead. The walk
                    // resumes only if all this ends in the overworld with a duck there.
                    if (!Arrives(Transition::targetScene.empty() ? Scene() : Transition::targetScene, 1200) ||
                        Scene() != "Overworld" || !Duck())
                        return Note("the walk left the overworld for " + Scene()), false;
                    Step(30);
                    break;
                }
                // The cell past where the duck stopped is out of bounds for the next plan.
                const eng::Vec2 stop = At();
                // One cell in the leg's direction, so half a unit when vertical. Stopping twice at
                // exactly (4, -10) while going D blocks (5, -10).
                const eng::Vec2 step = k == 'D'   ? eng::Vec2{1, 0}
                                       : k == 'A' ? eng::Vec2{-1, 0}
                                       : k == 'W' ? eng::Vec2{0, 0.5f}
                                                  : eng::Vec2{0, -0.5f};
                // Something may only have held the duck for a moment (a gate swinging open, a
                // notice): the cell is given up only when the duck stops short of it twice.
                if (std::find(stoppedAt_.begin(), stoppedAt_.end(), stop) != stoppedAt_.end())
                    blockedByTrying_.push_back(stop + step);
                // Both lists belong to the player and not to this call, so later walks avoid a
                // cell given up here as well, unless it is their goal.
                stoppedAt_.push_back(stop);
                Note(eng::LogText("stopped at ", stop.x, ", ", stop.y, " (from ", before.x, ", ", before.y,
                                  ") short of ", point.x, ", ", point.y));
                break;
            }
        }
        // All legs can succeed and still leave the duck in a neighbouring cell, as each checks a
        // single axis; then another plan is made.
        if (whole && CellOf(At()) == CellOf(to)) return true;
    }
    Note(eng::LogText("gave up walking to ", to.x, ", ", to.y, " at ", At().x, ", ", At().y));
    return false;
}

// Several NPCs can share an id, so the one nearest the duck is taken. Null if none has it.
NPC* WalkPlayer::FindNPC(int id) const {
    NPC* best = nullptr;
    float nearest = 1e9f;
    for (NPC* npc : const_cast<eng::TestWorld&>(world)->FindAll<NPC>()) {
        if (npc->id != id) continue;
        const float d = (npc->GetObject().Position().xy() - At()).Length();
        if (d < nearest) nearest = d, best = npc;
    }
    return best;
}

// Makes up to three attempts, looking up the NPC and its sides anew each time, since either may
// have changed during the failed walk. `accept` is handed to ReadTalk for any offer.
bool WalkPlayer::TalkTo(int id, bool accept) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        NPC* npc = FindNPC(id);
        if (!npc) return Note(eng::LogText("no NPC ", id, " near ", At().x, ", ", At().y)), false;
        const eng::Vec2 at = npc->GetObject().Position().xy();
        // The nearest free side of the NPC by walking.
        const eng::Vec2 sides[] = {
            {at.x, at.y - 0.5f}, {at.x - 1, at.y}, {at.x + 1, at.y}, {at.x, at.y + 0.5f}};
        std::vector<std::pair<size_t, eng::Vec2>> ways;
        for (eng::Vec2 s : sides) {
            // Standing on the side already and having no route both give empty legs, so the cells
            // are compared to tell them apart. Passing `at` keeps routes from crossing the NPC's
            // own cell.
            const auto legs =
                CellOf(s) == CellOf(At()) ? std::vector<std::pair<char, eng::Vec2>>{} : Plan(At(), s, {at});
            if (CellOf(s) == CellOf(At()) || !legs.empty()) ways.emplace_back(legs.size(), s);
        }
        // Sorts by number of legs, not distance: one straight leg of 20 units comes before two
        // legs of one unit each.
        std::sort(ways.begin(), ways.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        if (ways.empty()) return Note(eng::LogText("no way to NPC ", id)), false;
        if (!WalkTo(ways.front().second)) {
            // Someone spoke before the side was reached; that talk is read and its result
            // returned, without checking who is speaking.
            if (BigDialogue::showing) return ReadTalk(accept);
            continue;
        }
        // Face the NPC, then the action key.
        const eng::Vec2 d = at - At();
        // Sideways wins if the x difference exceeds 0.1. From the side below the NPC the
        // difference is (0, 0.5), which gives W. The key is used only if the first press of Space
        // opens nothing.
        const char face = std::abs(d.x) > 0.1f ? (d.x > 0 ? 'D' : 'A') : (d.y > 0 ? 'W' : 'S');
        Step(6);
        Tap(eng::Key::Space);
        if (!StepUntil([] { return BigDialogue::showing; }, 30)) {
            Tap(overworld_test::WalkKey(face));
            Step(20);
            Tap(eng::Key::Space);
            if (!StepUntil([] { return BigDialogue::showing; }, 30)) continue;
        }
        Note(eng::LogText("talked to NPC ", id));
        return ReadTalk(accept);
    }
    return Note(eng::LogText("could not talk to NPC ", id)), false;
}

bool WalkPlayer::AwaitTalk(int maxFrames) {
    return StepUntil([] { return BigDialogue::showing; }, maxFrames);
}

// Turns up to 40 pages, waiting on each for the text and then the buttons, and returns true once
// the talk has closed.
bool WalkPlayer::ReadTalk(bool accept) {
    for (int page = 0; page < 40 && BigDialogue::showing; ++page) {
        // The box is looked up afresh after every frame: a scene change may take it away.
        auto settled = [] {
            const BigDialogue* b = BigDialogue::instance.Get();
            return !b || !b->animatingMessage;
        };
        StepUntil(settled, 600);
        Step(6);
        // The last page's offer slides its button in after the text.
        StepUntil(
            [] {
                const BigDialogue* b = BigDialogue::instance.Get();
                return !b || (b->topButtonText && !b->topButtonText->text.empty());
            },
            90);
        BigDialogue* box = BigDialogue::instance.Get();
        if (!box) break;
        // The button texts are copied because the box may be gone by the time the note is written.
        const std::string top = box->topButtonText ? box->topButtonText->text : "";
        const std::string bottom = box->bottomButtonText ? box->bottomButtonText->text : "";
        // An active second button makes a page an offer, unless the first one says NEXT, in which
        // case Space just turns the page.
        const bool offer =
            box->bottomButton && box->bottomButton->GetObject().ActiveInHierarchy() && top != "NEXT";
        // Accepting a challenge takes the box away with it: nothing of it is read after the press.
        box = nullptr;
        if (!offer || accept) {
            Tap(eng::Key::Space);
        } else {
            // Declining moves the focus down to the second button and confirms it there, whereas
            // Space would take the first.
            Tap(eng::Key::DownArrow);
            Tap(eng::Key::Return);
        }
        Step(4);
        Note("page [" + top + "|" + bottom + "]" + (offer ? (accept ? " yes" : " no") : ""));
    }
    StepUntil([] { return !BigDialogue::showing; }, 240);
    Step(10);
    return !BigDialogue::showing;
}

bool WalkPlayer::ReadTheMenuTutorial() {
    // The guide's word on the bridge, then the menu opened by its key: one page per button, each
    // moved on with the action key, until saving is switched on and the game runs again.
    for (int i = 0; i < 80; ++i) {
        // All three must hold: the menu has been opened, no talk shows and time runs normally. The
        // flag alone could be set while pages are still waiting.
        if (SaveData::currentSaveProfile.openedMenu && !BigDialogue::showing && eng::Time::timeScale() == 1)
            return true;
        if (BigDialogue::showing) {
            StepUntil(
                [] {
                    const BigDialogue* b = BigDialogue::instance.Get();
                    return !b || !b->animatingMessage;
                },
                600);
            Step(20);
            Tap(eng::Key::Space);
        } else if (!SaveData::currentSaveProfile.openedMenu && eng::Time::timeScale() == 1) {
            // The menu key is pressed only while the game runs and the menu has not been opened;
            // in a paused state the loop just waits for its next pass.
            Tap(eng::Key::P);
        }
        Step(70);
    }
    return Note("the menu tutorial did not end"), false;
}

// --- competitions

bool WalkPlayer::RunTheRace() {
    if (!Arrives("Race", 1200)) return Note("no race after " + Scene()), false;
    Race* race = Race::instance.Get();
    if (!race) return false;
    // The guide's race holds its lessons until the action is pressed: tapped steadily, as before.
    // Elsewhere a rush costs a fifth of the energy the duck runs on and a duck out of energy falls
    // asleep short of the line, so the hands rush only once the last rush has run out and while
    // what is left still carries the duck to the flag at its pace; the energy drink goes when low.
    int rushes = 0, f = 0;
    for (; f < 60 * 150 && !race->finished; ++f) {
        bool rush = false, drink = false;
        // In the lessons the two keys take turns: the drink on frames 0, 200 and so on, the rush
        // on 20, 40 up to 180, so they do not fall in the same frame.
        if (race->tutorial) {
            rush = f % 20 == 0 && f % 200 != 0;
            drink = f % 200 == 0;
        } else if (f % 6 == 0 && !race->asleep && !eng::Time::Paused()) {
            RaceVavo* duck = race->player.Get();
            const eng::Object* flag = world->Find("Finish Line");
            if (duck && flag) {
                const float left = flag->Position().x - duck->GetObject().Position().x;
                const auto* body = duck->GetObject().Get<eng::Rigidbody2D>();
                // The floor of 2 avoids dividing by zero for a duck standing still and keeps the
                // estimate of the remaining time finite.
                const float pace = std::max(body ? body->Velocity().x : 0.0f, 2.0f);
                const float drain =
                    Race::Lerp100(1, 0.25f, static_cast<float>(Player::GetLevel(Skills::Skill::endurance))) /
                    30;
                // The boost outlasts the energy by up to five seconds; keep a margin besides.
                const float needed = drain * std::max(left / pace - 4, 0.0f) + 0.1f;
                // If Lerp100 gives 1, the drain is 1/30 a second. With 60 units left at pace 5 the
                // run takes 12 seconds; less 4 that needs 8/30 + 0.1, about 0.37, so a rush wants
                // energy above 0.57.
                rush = left > 0 && !Race::boosting && Race::energy - 0.2f > needed;
            }
            drink = Race::energy < Race::kRushPromptEnergy && f % 60 == 0;
        }
        if (rush) ++rushes;
        if (rush) Key(eng::Key::Space, true);
        if (drink) Key(eng::Key::Alpha1, true);
        Step(1);
        if (drink) Key(eng::Key::Alpha1, false);
        if (rush) Key(eng::Key::Space, false);
        // The step may have ended the scene, so the pointer is fetched again before the loop
        // condition reads it.
        race = Race::instance.Get();
        if (!race) break;
    }
    // The result comes from Race's static list, which can be read even when the loop ended because
    // the instance was gone.
    const bool won = !Race::finishers.empty() && Race::finishers.front().isPlayer;
    // Finishers are counted from zero and reported from one. A duck not in the list is given the
    // place after the last who crossed.
    size_t place = 0;
    while (place < Race::finishers.size() && !Race::finishers[place].isPlayer) ++place;
    Note(eng::LogText(won ? "won the race" : "lost the race", ": place ", place + 1, " of ",
                      Race::finishers.size(), " across the line",
                      Race::sleeping ? ", having fallen asleep" : "", ", energy left ", Race::energy,
                      " after ", rushes, " rushes and ", f / 60, " s"));
    return won;
}

bool WalkPlayer::FightTheBattle() {
    if (!Arrives("Battle", 1200)) return Note("no battle after " + Scene()), false;
    Battle* b = Battle::instance.Get();
    if (!b) return false;
    // The opening panel's button takes the keyboard's confirm.
    for (int i = 0; i < 20 && !b->go; ++i) {
        Step(20);
        Tap(eng::Key::Return);
    }
    if (!b->go) return Note("the battle's panel did not start it"), false;
    Note(eng::LogText("battle against NPC ", Battle::enemyNPCID, " of level ",
                      Battle::enemyStats.GetTotalLevel(), ", the duck of level ",
                      SaveData::currentSaveProfile.stats.GetTotalLevel(),
                      b->tutorial ? ", with lessons" : ""));
    // A tap takes 2 frames and the wait 11, so `f` advances by 13 and stays a true frame count, up
    // to 14400 frames or 240 seconds.
    for (int f = 0; f < 60 * 240 && Scene() == "Battle"; f += 13) {
        Tap(eng::Key::Space);
        Step(11);
    }
    // The outcome is read from the saved progress with this opponent, since the Battle object may
    // have left with its scene; 2 or more counts as won.
    const bool won = SaveData::currentSaveProfile.npcProgress[Battle::enemyNPCID] >= 2;
    Note(won ? "won the battle" : "lost the battle");
    return won;
}

// Presses Space once every 30 frames, 28 waited and 2 for the tap, to get past whatever screens
// follow. The check comes before the press, so no key is sent once the duck is back in the
// overworld.
bool WalkPlayer::BackToTheOverworld(int maxFrames) {
    for (int f = 0; f < maxFrames; f += 30) {
        if (Scene() == "Overworld" && !Transition::isTransitioning && Duck()) {
            Step(30);
            return true;
        }
        Step(28);
        Tap(eng::Key::Space);
    }
    return Note("stuck in " + Scene()), false;
}

}  // namespace walkthrough
