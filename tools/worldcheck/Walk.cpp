/*
 * Plays each walk from routes.json step by step against a model of the game state and reports
 * where the story cannot go on. Run sends a step to Go or Do, whose helpers change the shared
 * state s_; the objective itself changes only in RaiseTo, which also logs the rise. A failed step
 * ends the walk, because later steps build on it. CheckRaises then goes through the log and
 * demands that the objective climbed one rung at a time, each by the trigger written for that
 * rung. CheckWalks runs all walks and requires the four variants to be present.
 */
#include "Walk.h"
#include "Checks.h"

namespace worldcheck {

namespace {

// One logged rise of the objective. The cause is either a bare trigger kind such as "zone", or a
// kind with details, such as "tournament:1" or "npcProgress:148=2", which CauseFits takes apart
// again.
struct Raise {
    int from, to;
    std::string cause;
};

// Keeps references to the world, the walk and the problem list, so all three must outlive it. One
// instance serves one walk, as state and log are never reset.
class Walker {
  public:
    Walker(const World& world, const Json& walk, Problems& problems)
        : world_(world), walk_(walk), problems_(problems) {
        // The name is read first because Fail puts it in front of its messages.
        name_ = StrOf(Field(walk, "variant"), "unnamed walk");
        s_.route = StrOf(Field(walk, "route"));
        s_.flyFirst = BoolOf(Field(walk, "flyFirst"));
        s_.zone = IntOf(Field(Field(walk, "start"), "zone")).value_or(0);
        if (s_.route != "left" && s_.route != "right") Fail("the walk needs a route, left or right");
    }

    // Counts steps from 1, so a message about step 0 comes from the constructor. CheckRaises also
    // runs after a broken step, which means the rises made up to that point are still judged.
    void Run() {
        for (const Json& step : Items(walk_, "steps")) {
            ++step_;
            if (Field(step, "go").is_number())
                Go(*IntOf(Field(step, "go")));
            else
                Do(step);
            // Later steps rely on this one, so the first broken step ends the walk.
            if (stopped_) break;
        }
        CheckRaises();
    }

  private:
    const World& world_;
    const Json& walk_;
    Problems& problems_;
    WalkState s_;
    std::string name_;
    int step_ = 0;
    std::vector<Raise> raises_;
    bool stopped_ = false;

    // Records the problem and sets the flag that Run tests after the step. It does not leave the
    // calling method, so a caller that must not go on has to return by itself.
    void Fail(const std::string& message) {
        problems_.Add("routes.json", name_ + " step " + std::to_string(step_) + ": " + message);
        stopped_ = true;
    }

    // The objective never falls: at 16, a call with 13 does nothing and logs nothing. A jump is
    // carried out as asked, so from 4 a call with 6 logs 4 to 6, and CheckRaises reports it later.
    void RaiseTo(int to, const std::string& cause) {
        if (to <= s_.objective) return;
        raises_.push_back({s_.objective, to, cause});
        s_.objective = to;
    }

    const Json* Objective(int id) const {
        auto it = world_.objectives.find(id);
        return it == world_.objectives.end() ? nullptr : it->second;
    }

    // Tells whether this walk uses the alternate trigger fields. For variant "route" the left
    // route takes the alternate and the right route the main field.
    bool Alternate(const Json& o) const {
        std::string v = StrOf(Field(o, "variant"));
        return (v == "route" && s_.route == "left") || (v == "flyFirst" && s_.flyFirst);
    }

    const Json* Npc(int id) const {
        auto it = world_.npcs.find(id);
        return it == world_.npcs.end() ? nullptr : it->second;
    }

    // An unknown NPC gives an empty kind, which matches none of the kinds tested by the callers.
    std::string Kind(int npc) const {
        return Npc(npc) ? StrOf(Field(Field(*Npc(npc), "dialogue"), "kind")) : std::string();
    }

    bool DoorToRoomHere(const std::string& room) const {
        for (const auto& [id, d] : world_.doors)
            if (StrOf(Field(*d, "room")) == room && IntOf(Field(*d, "zone")) == s_.zone) return true;
        return false;
    }

    // Reports the reason through Fail itself, so callers simply return on false. The NPC must be
    // placed in the current zone on the walk's own route.
    bool NpcHere(int id) {
        const Json* n = Npc(id);
        if (!n) {
            Fail("NPC " + std::to_string(id) + " does not exist");
            return false;
        }
        if (!PlacedIn(world_, *n, s_.route, {s_.zone}, true)) {
            Fail("NPC " + std::to_string(id) + " does not stand in zone " + std::to_string(s_.zone) +
                 " on the " + s_.route + " route");
            return false;
        }
        return true;
    }

    // Moves to a neighbouring zone through the first link that joins the two and is open in the
    // current state. If several links fit, their order in zones.json decides which one may raise
    // the objective.
    void Go(int zone) {
        const Json* used = nullptr;
        for (const Json& l : Items(world_.Table("zones.json"), "links")) {
            int a = IntOf(Field(l, "a")).value_or(-1), b = IntOf(Field(l, "b")).value_or(-1);
            // A one-way link works only from a to b: with a = 2 and b = 5 it leads from 2 to 5 but
            // not back.
            bool fits =
                (a == s_.zone && b == zone) || (!BoolOf(Field(l, "oneWay")) && b == s_.zone && a == zone);
            if (fits && s_.Holds(Field(l, "open"))) {
                used = &l;
                break;
            }
        }
        if (!used) {
            Fail("no open way from zone " + std::to_string(s_.zone) + " to zone " + std::to_string(zone) +
                 " at objective " + std::to_string(s_.objective));
            return;
        }
        s_.zone = zone;
        auto z = world_.zones.find(zone);
        double above =
            NumOf(Field(Field(world_.Table("world.json"), "thresholds"), "waterfallTownAboveY")).value_or(30);
        if (z != world_.zones.end() && z->second.Top() > above) s_.flags.insert("reachedWaterfallTown");
        // The gate rise must come before the zone test, which reads the objective afresh. One move
        // can thus climb two rungs: a gate lifts 2 to 3, and if objective 3 waits for the zone
        // just entered, it goes on to 4.
        if (auto r = IntOf(Field(*used, "raises"))) RaiseTo(*r, "gate:" + StrOf(Field(*used, "id")));
        if (const Json* o = Objective(s_.objective);
            o && StrOf(Field(Field(*o, "trigger"), "kind")) == "zone") {
            const Json& t = Field(*o, "trigger");
            // The alternate zone counts only if the variant applies and the field is a number;
            // otherwise the main zone is the target. With neither, -1 matches no real zone.
            int target =
                IntOf(Alternate(*o) && Field(t, "alternateZone").is_number() ? Field(t, "alternateZone")
                                                                             : Field(t, "zone"))
                    .value_or(-1);
            if (target == zone) RaiseTo(s_.objective + 1, "zone");
        }
    }

    // Looks at every skill objective, not just the current one. Rungs already passed are ignored
    // by RaiseTo, but a skill trained too early shows up: at objective 3, meeting rung 5 logs 3 to
    // 6, which CheckRaises reports.
    void SkillRule() {
        for (const auto& [id, o] : world_.objectives) {
            const Json& t = Field(*o, "trigger");
            if (StrOf(Field(t, "kind")) != "skill") continue;
            std::string skill =
                StrOf(Alternate(*o) && Field(t, "alternateSkill").is_string() ? Field(t, "alternateSkill")
                                                                              : Field(t, "skill"));
            if (s_.skills[skill] > 0) RaiseTo(id + 1, "skill");
        }
    }

    void QuestGiverTalk() {
        // Any quest giver checks the gate quest's skills before speaking.
        if (s_.skills["strength"] > 9 || s_.skills["endurance"] > 9) {
            s_.flags.insert("gateQuestStep");
            RaiseTo(2, "quest15Check");
        }
    }

    void Talk(int npc) {
        if (!NpcHere(npc)) return;
        if (Kind(npc) == "quest") QuestGiverTalk();
        // The objective on arrival is kept, because the progress value depends on it and the first
        // raise may change it. At 12 the progress becomes 1 and the objective 13; at 15 they
        // become 2 and 16. At 19 the objective goes to 20, and the later call with 16 has no
        // effect.
        if (npc == 148) {
            int before = s_.objective;
            if (before == 19) RaiseTo(20, "masterDoveMoves");
            s_.npcProgress[148] = before >= 15 ? 2 : 1;
            RaiseTo(s_.npcProgress[148] == 1 ? 13 : 16,
                    "npcProgress:148=" + std::to_string(s_.npcProgress[148]));
        }
        // From 10 on this changes nothing. Below 10 it lifts the objective with a cause that is no
        // trigger kind, so CheckRaises reports the rise.
        if ((npc == 57 || npc == 58) && s_.objective <= 10) RaiseTo(10, "dialogue");
    }

    // Treats the challenge as won at once: progress is set to 2 and the winnings are added. NPC
    // 143 counts as a guide whatever its dialogue kind says.
    void Challenge(int npc) {
        if (!NpcHere(npc)) return;
        std::string kind = Kind(npc);
        bool guide = npc == 143 || kind == "vozez";
        if (!guide && !IsCompetitorKind(kind)) {
            Fail("NPC " + std::to_string(npc) + " does not challenge (dialogue kind " + kind + ")");
            return;
        }
        s_.npcProgress[npc] = 2;
        // Item names have the form "type:id", the same text that an "item" condition in Holds
        // looks up.
        if (kind == "race") s_.items.insert("questItem:21");
        if (kind == "battle") s_.items.insert("questItem:22");
        if (kind == "boss") {
            s_.items.insert("questItem:28");
            for (const Json& p : Items(Field(*Npc(npc), "prizes"), "list"))
                if (StrOf(Field(p, "type")) == "item")
                    s_.items.insert(std::string("questItem:") + Field(p, "itemId").dump());
        }
        if (npc == 83) s_.questsDone.insert(9);
        if (guide) {
            s_.items.insert("weapon:1");
            // For kind "vozez" the objective is at least 5 after this line, so the raise to 1
            // below has no effect. NPC 143 lifts 4 to 5 or 0 to 1, and at other objectives changes
            // nothing.
            if (kind == "vozez") RaiseTo(5, "guideSecondChallenge");
            if (s_.objective == 4)
                RaiseTo(5, "guideSecondChallenge");
            else
                RaiseTo(1, "guideChallenge");
        }
    }

    // Checks that the door stands in the current zone and offers the named skill on this walk,
    // then records the level and lets the skill objectives react.
    void Train(const Json& step) {
        std::string id = StrOf(Field(step, "door"));
        std::string skill = StrOf(Field(step, "skill"));
        auto d = world_.doors.find(id);
        if (d == world_.doors.end()) {
            Fail("door '" + id + "' does not exist");
            return;
        }
        if (IntOf(Field(*d->second, "zone")) != s_.zone) {
            Fail("door '" + id + "' is not in zone " + std::to_string(s_.zone));
            return;
        }
        const Json& t = Field(*d->second, "trainings");
        std::string offered;
        bool choice = Field(t, "choice").is_object();
        // Order of precedence: a training for both routes, then the swim-or-fly choice, then the
        // field named after the walk's route.
        if (Field(t, "both").is_string())
            offered = StrOf(Field(t, "both"));
        else if (choice)
            offered = StrOf(Field(Field(t, "choice"), s_.flyFirst ? "fly" : "swim"));
        else
            offered = StrOf(Field(t, s_.route));
        if (TrainingSkill(offered) != skill) {
            Fail("door '" + id + "' offers '" + offered + "' on this walk, not " + skill);
            return;
        }
        // The flag has to be set before the next test; otherwise the very training that makes the
        // choice would be refused.
        if (choice) s_.flags.insert("trainingsChosen");
        // Until the first-training choice is made, every overworld start wipes swimming and flying XP.
        if ((skill == "swimming" || skill == "flying") && !s_.flags.count("trainingsChosen")) {
            Fail(skill + " is trained before the swim-or-fly choice, so the game wipes it again");
            return;
        }
        // A repeated training at a lower level does not reduce the skill; a step without a level
        // counts as 1.
        s_.skills[skill] = std::max(s_.skills[skill], IntOf(Field(step, "level")).value_or(1));
        SkillRule();
    }

    // Needs at least one of the quest's givers in the current zone on this route. Accepting
    // includes the talk with the giver, so the same skill check runs here as in Talk.
    void Accept(int q) {
        auto it = world_.quests.find(q);
        if (it == world_.quests.end()) {
            Fail("quest " + std::to_string(q) + " does not exist");
            return;
        }
        bool here = false;
        for (const Json& g : Items(*it->second, "givers"))
            if (const Json* n = Npc(IntOf(g).value_or(-1));
                n && PlacedIn(world_, *n, s_.route, {s_.zone}, true))
                here = true;
        if (!here) {
            Fail("no giver of quest " + std::to_string(q) + " stands in zone " + std::to_string(s_.zone));
            return;
        }
        QuestGiverTalk();
        for (const Json& i : Items(*it->second, "itemsGivenOnStart"))
            s_.items.insert("questItem:" + i.dump());
        // "objectiveQuest" is no accepted trigger kind either, so this raise passes CheckRaises
        // only when the objective is already 2 or higher.
        if (BoolOf(Field(*it->second, "isAnObjective"))) RaiseTo(2, "objectiveQuest");
        // Quest 24 is treated as finished on acceptance. Its cause "quest:24" fits an objective
        // whose trigger is of kind "quest" and names quest 24.
        if (q == 24) {
            s_.questsDone.insert(24);
            s_.items.insert("questItem:20");
            RaiseTo(18, "quest:24");
        }
    }

    // Demands that the venue exists, that its tower is in the current zone and that it is open by
    // now, and only then records the win.
    void WinTournament(int venue) {
        const Json* v = nullptr;
        for (const Json& t : Items(world_.Table("tournaments.json"), "venues"))
            if (IntOf(Field(t, "id")) == venue) v = &t;
        if (!v) {
            Fail("venue " + std::to_string(venue) + " does not exist");
            return;
        }
        if (IntOf(Field(Field(*v, "tower"), "zone")) != s_.zone) {
            Fail("the tower of venue " + std::to_string(venue) + " is not in zone " +
                 std::to_string(s_.zone));
            return;
        }
        const Json& opens = Field(*v, "opensWhen");
        // The bound is exclusive: with objectiveAbove 17 the tower opens at 18. A venue without
        // this number counts as open.
        if (Field(opens, "objectiveAbove").is_number() &&
            s_.objective <= *IntOf(Field(opens, "objectiveAbove"))) {
            Fail("the tower of venue " + std::to_string(venue) + " is still closed at objective " +
                 std::to_string(s_.objective));
            return;
        }
        s_.tournaments.insert(venue);
        const int at[] = {7, 18, 21};
        // The range test must come first, as venue indexes the array. Venue 1 won at objective 18
        // raises it to 19; won at another objective, the win is recorded without a rise.
        if (venue >= 0 && venue < 3 && s_.objective == at[venue])
            RaiseTo(at[venue] + 1, "tournament:" + std::to_string(venue));
        if (venue == 2) MoveToPlace("grandTournamentOutside");
    }

    // Sets the zone directly from the place's position, without needing a link. An entry with an
    // unreadable position is passed over and ends in the same message as a missing place.
    void MoveToPlace(const std::string& place) {
        for (const Json& p : Items(world_.Table("world.json"), "places")) {
            double x, y;
            if (StrOf(Field(p, "id")) == place && PointOf(Field(p, "position"), x, y)) {
                int z = ZoneAt(world_, x, y);
                if (z < 0)
                    Fail("place " + place + " lies in no zone");
                else
                    s_.zone = z;
                return;
            }
        }
        Fail("place " + place + " does not exist");
    }

    // Splits "clam:3" into type "clam" and id "3" and looks for such a ground item in the current
    // zone. The id is compared as dumped JSON, so a numeric 3 matches while a quoted one does not.
    void PickUp(const std::string& item) {
        size_t colon = item.find(':');
        std::string type = item.substr(0, colon == std::string::npos ? 0 : colon);
        std::string id = colon == std::string::npos ? "" : item.substr(colon + 1);
        for (const Json& g : Items(world_.Table("pickups.json"), "groundItems"))
            if (StrOf(Field(g, "type")) == type && Field(g, "id").dump() == id &&
                IntOf(Field(g, "zone")) == s_.zone) {
                s_.items.insert(item);
                return;
            }
        Fail("no ground item '" + item + "' lies in zone " + std::to_string(s_.zone));
    }

    void Solve(const std::string& puzzle) {
        const Json& props = world_.Table("props.json");
        int zone = -1;
        // "finalSteps" has no entry of its own name to read; its zone comes from the step marked
        // finalArea, and if several are marked, from the last one.
        if (puzzle == "finalSteps") {
            for (const Json& st : Items(props, "steps"))
                if (BoolOf(Field(st, "finalArea"))) zone = IntOf(Field(st, "zone")).value_or(-1);
        } else {
            zone = IntOf(Field(Field(props, puzzle), "zone")).value_or(-1);
        }
        if (zone != s_.zone)
            Fail("puzzle '" + puzzle + "' is not in zone " + std::to_string(s_.zone));
        else
            s_.puzzles.insert(puzzle);
    }

    void Do(const Json& step) {
        std::string act = StrOf(Field(step, "do"));
        if (act == "tutorialEnd") {
            if (IntOf(Field(Field(world_.Table("props.json"), "tutorial"), "zone")) != s_.zone)
                Fail("the tutorial ends in the tutorial's own zone");
            // The way out is a scripted link starting in the current zone. Its open condition is
            // not consulted, and the move does not go through Go, so it triggers neither gate nor
            // zone rises.
            for (const Json& l : Items(world_.Table("zones.json"), "links"))
                if (StrOf(Field(l, "kind")) == "scripted" && IntOf(Field(l, "a")) == s_.zone) {
                    s_.zone = IntOf(Field(l, "b")).value_or(s_.zone);
                    s_.flags.insert("completedTutorial");
                    return;
                }
            Fail("no scripted way out of the tutorial zone");
        } else if (act == "crossBridge") {
            if (StrOf(Field(step, "route")) != s_.route) Fail("crosses the other route's bridge");
            bool bridgeHere = false;
            for (const Json& b : Items(world_.Table("props.json"), "bridges"))
                bridgeHere |= IntOf(Field(b, "zone")) == s_.zone;
            if (!bridgeHere) Fail("no bridge in zone " + std::to_string(s_.zone));
            s_.flags.insert("bridgeBroken");
        } else if (act == "menuTutorial") {
            // The menu key does nothing before objective 1.
            if (s_.objective < 1) Fail("the menu opens only from objective 1");
            s_.flags.insert("openedMenu");
        } else if (act == "challenge") {
            Challenge(IntOf(Field(step, "npc")).value_or(-1));
        } else if (act == "talk") {
            Talk(IntOf(Field(step, "npc")).value_or(-1));
        } else if (act == "acceptQuest") {
            Accept(IntOf(Field(step, "quest")).value_or(-1));
        } else if (act == "train") {
            Train(step);
        } else if (act == "winTournament") {
            WinTournament(IntOf(Field(step, "venue")).value_or(-1));
        } else if (act == "pickUp") {
            PickUp(StrOf(Field(step, "item")));
        } else if (act == "solve") {
            Solve(StrOf(Field(step, "puzzle")));
        } else if (act == "credits") {
            if (!s_.tournaments.count(2)) Fail("the credits follow the grand championship");
            // Both NPCs must stand in the current zone. The grand championship win at 21 has
            // already led to 22, which leaves this raise without effect; if it does lift the
            // objective, CheckRaises reports it, as "credits" is no trigger kind.
            if (NpcHere(164) && NpcHere(165)) {
                RaiseTo(22, "credits");
                MoveToPlace("creditsReturn");
            }
        } else if (act == "finishQuests") {
            if (s_.objective < 22)
                Fail("the quests are finished at objective 22, not " + std::to_string(s_.objective));
            // Receives the problem list itself and does not set stopped_, so the walk goes on to
            // 23 whatever it finds.
            CheckCompletion(world_, s_, name_, problems_);
            RaiseTo(23, "allQuests");
        } else {
            Fail("unknown step '" + act + "'");
        }
    }

    // Compares a rise with the trigger of the objective it started from, not the one it led to.
    // rfind with position 0 tests for a prefix, and the number given to substr must equal that
    // prefix's length, such as 5 for "gate:".
    bool CauseFits(const Raise& r) const {
        const Json* o = Objective(r.from);
        if (!o) return false;
        const Json& t = Field(*o, "trigger");
        std::string kind = StrOf(Field(t, "kind"));
        if (r.cause.rfind("gate:", 0) == 0)
            return kind == "gate" && StrOf(Field(t, s_.route)) == r.cause.substr(5);
        if (r.cause.rfind("tournament:", 0) == 0)
            return kind == "tournament" && Field(t, "venue").dump() == r.cause.substr(11);
        // The expected text is rebuilt from the trigger: npc 148 with value 2 gives
        // "npcProgress:148=2", which must match in full.
        if (r.cause.rfind("npcProgress:", 0) == 0)
            return kind == "npcProgress" &&
                   r.cause == "npcProgress:" + Field(t, "npc").dump() + "=" + Field(t, "value").dump();
        if (r.cause.rfind("quest:", 0) == 0)
            return kind == "quest" && Field(t, "quest").dump() == r.cause.substr(6);
        // Causes without details must equal the trigger kind itself.
        return kind == r.cause;
    }

    // The first rise must start at 0 and each must climb by exactly one. A jump from 3 to 5 is
    // reported once; counting then continues from 5, so a following 5 to 6 is judged on its own.
    void CheckRaises() {
        int expect = 0;
        for (const Raise& r : raises_) {
            if (r.from != expect || r.to != r.from + 1)
                problems_.Add("routes.json", name_ + ": objective goes from " + std::to_string(r.from) +
                                                 " to " + std::to_string(r.to) + " (by " + r.cause +
                                                 "); every rung should be met in turn");
            else if (!CauseFits(r))
                problems_.Add("routes.json", name_ + ": objective " + std::to_string(r.from) +
                                                 " was raised by " + r.cause + ", not by its own trigger");
            expect = r.to;
        }
        // A walk that broke off cannot have reached 23, so the end is tested only when no step
        // failed.
        if (!stopped_ && s_.objective != 23)
            problems_.Add("routes.json", name_ + ": the walk ends at objective " +
                                             std::to_string(s_.objective) + " instead of 23");
    }
};

}  // namespace

// Each walk gets a fresh Walker, so nothing carries over from one to the next. Names are collected
// even for walks that fail, so a broken variant is not also reported as missing.
void CheckWalks(const World& world, Problems& problems) {
    const Json& routes = world.Table("routes.json");
    std::set<std::string> seen;
    for (const Json& w : Items(routes, "walks")) {
        seen.insert(StrOf(Field(w, "variant")));
        Walker(world, w, problems).Run();
    }
    for (const char* v : {"leftSwim", "leftFly", "rightSwim", "rightFly"})
        if (!seen.count(v))
            problems.Add("routes.json",
                         std::string("no walk for the ") + v +
                             " variant (both routes with each first training must reach the credits)");
}

}  // namespace worldcheck
