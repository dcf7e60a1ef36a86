#include "WalkRoutes.h"

#include "WalkPlayer.h"
#include "engine/core/Log.h"

namespace walkthrough {
namespace {

// The side of the world the route takes first: -1 on the left route, 1 on the right.
float Side(const Variant& v) {
    return v.left ? -1.0f : 1.0f;
}

// The guide's challenge as the rung's route has it: a battle on the left, a race on the right;
// won, then through the prize chest back onto the overworld.
bool WinTheGuidesChallenge(WalkPlayer& p, bool battle) {
    if (!(battle ? p.FightTheBattle() : p.RunTheRace())) return false;
    return p.BackToTheOverworld();
}

std::string Expect(bool ok, const char* what) {
    return ok ? "" : what;
}

// From the title to the route's bridge, which gives way behind the duck: the route is chosen.
bool NewDuckToTheBridges(WalkPlayer& p, const Variant& v) {
    if (!p.DesignANewDuck() || !p.WatchTheIntro() || !p.LearnTheNestLessons()) return false;
    // North over the island to the route's bridge; stepping on its deck breaks it behind the duck.
    const float x = 14 * Side(v);
    if (!p.WalkTo({x, 16.5f})) return false;
    p.WalkTo({x, 20});
    p.Step(120);
    return SaveData::currentSaveProfile.bridgeBroken;
}

// The guide's challenge at the broken bridge, then the menu tutorial, which switches saving on.
bool TheGuidesChallengeAndTheMenu(WalkPlayer& p, const Variant& v) {
    if (!p.TalkTo(143, true) || !WinTheGuidesChallenge(p, v.left)) return false;
    return p.ReadTheMenuTutorial();
}

bool IntoTheFirstTown(WalkPlayer& p, const Variant& v) {
    const float s = Side(v);
    if (!p.WalkTo({30 * s, 5})) return false;
    // The gate's keeper: Ironhide Ivo at the heavy gate, or Treadmill Tess at the treadmill.
    return p.TalkTo(v.left ? 60 : 61, true);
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
        {"a new duck from the title to the bridges",
         {"The Nest", "Egg Island", "Twin Bridges"},
         NewDuckToTheBridges,
         0,
         [](const SaveData::SaveProfile& s, const Variant& v) {
             if (!s.completedTutorial) return std::string("the tutorial is not done");
             return Expect(s.bridgeBroken && s.wentLeft == v.left,
                           "the bridge crossed did not choose the route");
         },
         // Nothing is saved before the menu tutorial but the designer's duck: a player who quits
         // here starts again from the intro.
         [](const SaveData::SaveProfile& s, const Variant&) {
             if (s.name.empty()) return std::string("the designer's duck is not saved");
             return Expect(!s.completedTutorial && !s.bridgeBroken, "saved before the menu tutorial");
         },
         ""},
        {"the guide's challenge and the menu tutorial",
         {"Twin Bridges"},
         TheGuidesChallengeAndTheMenu,
         1,
         nullptr,
         [](const SaveData::SaveProfile& s, const Variant& v) {
             if (!s.openedMenu) return std::string("the menu tutorial is not done");
             if (s.wentLeft != v.left) return std::string("the route is not the bridge crossed");
             return Expect(s.npcProgress[143] >= 2, "the guide's challenge is not won");
         },
         "the guide at the broken bridge offers no challenge: her only lines are the Nest's"},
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
        {"strong or fit enough for the gate", {"Brawlbury", "Dashford"}, nullptr, 3},
        {"up to Waterfall Town", {"Waterfall Town"}, nullptr, 4},
        {"the guide in the other town", {"Brawlbury", "Dashford"}, nullptr, 5},
        {"learnt to jump", {"Brawlbury", "Dashford"}, nullptr, 6},
        {"back to Egg Island", {"Egg Island"}, nullptr, 7},
        {"the Egg Island tournament", {"Egg Island"}, nullptr, 8},
        {"over the rope bridge", {"Rope Bridge", "High Meadow"}, nullptr, 9},
    };
    return kRungs;
}

}  // namespace walkthrough
