#include "WalkRoutes.h"

#include "WalkPlayer.h"
#include "engine/core/Log.h"

namespace walkthrough {
namespace {

// The side of the world the route takes first: -1 on the left route, 1 on the right.
float Side(const Variant& v) {
    return v.left ? -1.0f : 1.0f;
}

// The guide's challenge as the rung's route has it: a battle on the left, a race on the right,
// played to its end and back onto the overworld (through the prize chest after a win). The story
// goes on after a loss too, as it does for a player.
bool PlayTheGuidesChallenge(WalkPlayer& p, bool battle) {
    if (battle)
        p.FightTheBattle();
    else
        p.RunTheRace();
    return p.BackToTheOverworld();
}

std::string Expect(bool ok, const char* what) {
    return ok ? "" : what;
}

// From the title over the route's bridge, which gives way behind the duck; the guide's challenge
// there, won, and the menu tutorial after it, which switches saving on.
bool NewDuckToItsFirstSave(WalkPlayer& p, const Variant& v) {
    if (!p.DesignANewDuck() || !p.WatchTheIntro() || !p.LearnTheNestLessons()) return false;
    const float x = 14 * Side(v);
    if (!p.WalkTo({x, 16.5f})) return false;
    p.WalkTo({x, 20}, false);
    if (!SaveData::currentSaveProfile.bridgeBroken) return p.Note("the bridge stood"), false;
    if (!p.AwaitTalk(60 * 5)) return p.Note("the guide did not speak at the broken bridge"), false;
    if (!p.ReadTalk(true) || !PlayTheGuidesChallenge(p, v.left)) return false;
    return p.ReadTheMenuTutorial();
}

bool IntoTheFirstTown(WalkPlayer& p, const Variant& v) {
    const float s = Side(v);
    if (!p.WalkTo({30 * s, 5})) return false;
    // The gate's keeper: Ironhide Ivo at the heavy gate, or Treadmill Tess at the treadmill.
    if (!p.WalkTo({59 * s, 12})) return false;
    return p.TalkTo(v.left ? 60 : 61, true);
}

// The first town's gym to level 10 of the gate's skill: strength on the left, endurance on the right.
bool EnoughForTheGate(WalkPlayer& p, const Variant& v) {
    return p.TrainAt({46 * Side(v), 2}, v.left ? Skills::Skill::strength : Skills::Skill::endurance, 10);
}

// The gate's keeper again, now the skill is above 9, through the gate and along the first band's
// road (the forest on the left, the lagoon and the coast on the right) into Waterfall Town.
bool UpToWaterfallTown(WalkPlayer& p, const Variant& v) {
    if (!p.WalkTo({59 * Side(v), 12}) || !p.TalkTo(v.left ? 60 : 61, true)) return false;
    const std::vector<eng::Vec2> left = {{-79, 8},     {-91, 17.5f}, {-77, 22},
                                         {-41, 44.5f}, {-18, 37.5f}, {-5, 40}};
    const std::vector<eng::Vec2> right = {{79, 0.5f},  {90, 17.5f}, {90, 44.5f},
                                          {74, 42.5f}, {27, 46.5f}, {-5, 40}};
    for (eng::Vec2 at : v.left ? left : right)
        if (!p.WalkTo(at)) return false;
    return true;
}

// Off the one-way ledge into the town not yet visited (Dashford after the left route, Brawlbury
// after the right) and the guide's second challenge there: a race in Dashford, a battle in Brawlbury.
bool TheGuideInTheOtherTown(WalkPlayer& p, const Variant& v) {
    const float s = -Side(v), x = 44 * s;
    if (!p.WalkTo({x, 31}) || !p.WalkTo({x, 30.5f})) return false;
    p.Hold(v.left ? 'D' : 'A', {x + s, 29.5f});  // over the edge, down into the cove
    p.Step(60);
    if (!p.WalkTo({x + s, 27})) return false;
    if (!p.WalkTo({50 * s, 3}) || !p.TalkTo(147, true)) return false;
    // Her challenge is the other kind of the bridge's: a race after a battle, a battle after a race.
    return PlayTheGuidesChallenge(p, !v.left);
}

// Into the Egg Island tower from its doorstep and through its menus by the keys: START, the race
// league and its three races, each played to its results and back to the hub.
bool TheEggIslandLeague(WalkPlayer& p, const Variant&) {
    if (!p.WalkTo({0, 5})) return false;
    p.Key(eng::Key::W, true);
    const bool entered = p.StepUntil([&] { return p.Scene() != "Overworld"; }, 600);
    p.Key(eng::Key::W, false);
    if (!entered || !p.Arrives("Tournament", 1800)) return p.Note("the tower's door did not open"), false;
    auto confirm = [&] {
        p.Step(36);
        p.Tap(eng::Key::Space);
        p.Step(36);
    };
    confirm();  // START
    confirm();  // RACE TOURNAMENT
    int won = 0;
    for (int round = 0; round < 3; ++round) {
        confirm();  // the round's race
        won += p.RunTheRace();
        for (int i = 0; i < 40 && p.Scene() != "Tournament"; ++i) {
            p.Step(30);
            p.Tap(eng::Key::Space);
        }
        if (!p.Arrives("Tournament", 1800)) return p.Note("the league did not come back to the hub"), false;
    }
    p.Note(eng::LogText("league races won: ", won));
    return won == 3;
}

}  // namespace

const std::vector<Variant>& Variants() {
    static const std::vector<Variant> kVariants = {{"leftSwim", true, false},
                                                   {"leftFly", true, true},
                                                   {"rightSwim", false, false},
                                                   {"rightFly", false, true}};
    return kVariants;
}

const std::vector<Rung>& Rungs() {
    // Rows with no play are the ladder's later rungs, still to be written as the world grows.
    static const std::vector<Rung> kRungs = {
        {"a new duck from the title to its first save",
         {"The Nest", "Egg Island", "Twin Bridges"},
         NewDuckToItsFirstSave,
         1,
         nullptr,
         [](const SaveData::SaveProfile& s, const Variant& v) {
             if (!s.completedTutorial) return std::string("the tutorial is not done");
             if (!s.openedMenu) return std::string("the menu tutorial is not done");
             if (s.wentLeft != v.left || !s.bridgeBroken)
                 return std::string("the route is not the bridge crossed");
             return Expect(s.npcProgress[143] >= 1, "the guide's challenge was not played");
         },
         ""},
        {"into the first town and its gate quest",
         {"Brawlbury", "Brawlbury Gate", "Dashford", "Treadmill Gate"},
         IntoTheFirstTown,
         2,
         nullptr,
         [](const SaveData::SaveProfile& s, const Variant&) {
             return Expect(s.questData.quests.size() > 15 &&
                               s.questData.quests[15].status != SaveData::QuestStatus::notStarted,
                           "the gate quest is not taken");
         },
         ""},
        {"strong or fit enough for the gate",
         {"Brawlbury", "Dashford"},
         EnoughForTheGate,
         2,
         nullptr,
         [](const SaveData::SaveProfile& s, const Variant& v) {
             const float xp = v.left ? s.stats.strengthXP : s.stats.enduranceXP;
             return Expect(VavoStats::GetLevel(xp) >= 10, "the gate's skill is below level 10");
         },
         ""},
        {"through the gate and up to Waterfall Town",
         {"Whisperwood", "Old Forest Road", "Sunny Lagoon", "Coral Coast", "Waterfall Town"},
         UpToWaterfallTown,
         4,
         nullptr,
         [](const SaveData::SaveProfile& s, const Variant& v) {
             // The heavy gate finishes its quest as it opens; the treadmill only lets the duck by.
             return Expect(!v.left || s.questData.quests[15].status == SaveData::QuestStatus::finished,
                           "the heavy gate's quest is not finished");
         },
         ""},
        {"down the ledge to the guide in the other town",
         {"Brawlbury", "Dashford", "Old Forest Road", "Coral Coast"},
         TheGuideInTheOtherTown,
         5,
         nullptr,
         [](const SaveData::SaveProfile& s, const Variant&) {
             return Expect(s.npcProgress[147] >= 2, "the guide's town challenge is not taken");
         },
         ""},
        {"learnt to jump in the other town's gym",
         {"Brawlbury", "Dashford"},
         [](WalkPlayer& p, const Variant& v) {
             return p.TrainAt({-46 * Side(v), 2}, Skills::Skill::jumping, 1);
         },
         6,
         nullptr,
         [](const SaveData::SaveProfile& s, const Variant&) {
             return Expect(VavoStats::GetLevel(s.stats.jumpingXP) >= 1, "jumping is not learnt");
         },
         ""},
        {"back to Egg Island over the mended bridge",
         {"Twin Bridges", "Egg Island"},
         [](WalkPlayer& p, const Variant& v) {
             return p.WalkTo({-14 * Side(v), 20}) && p.WalkTo({0, -3});
         },
         7,
         nullptr,
         nullptr,
         ""},
        // Played this far: into the tower, START and the race league by the keys. The duck with
        // only what the story has trained (one skill at 10, jumping at 1) runs out of energy and
        // falls asleep some way short of the first league race's flag, even rushing only on spare
        // energy, so more training comes before the tower; the bracket and the champion follow.
        {"the Egg Island tournament",
         {"Egg Island"},
         TheEggIslandLeague,
         8,
         nullptr,
         nullptr,
         "the duck is not yet fit enough to finish a league race awake"},
        {"over the rope bridge", {"Rope Bridge", "High Meadow"}, nullptr, 9},
    };
    return kRungs;
}

}  // namespace walkthrough
