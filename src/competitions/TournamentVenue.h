#pragma once
// One tournament venue, in the folder "Tournaments": its champion, the league and bracket fields,
// the courses and arena, the bracket's shape after each of the player's wins and the champion's
// prizes. "Tournaments/TournamentText" holds the hub's words for all three.
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/data/Record.h"
#include "engine/math/Vec.h"
#include "profile/NPCPrize.h"
#include "profile/VavoAppearance.h"

// A duck of a venue's field, as authored: a name, a level in every skill and a look.
struct TournamentEntrant {
    std::string name;
    int level = 0;
    VavoAppearance appearance;
    ENG_RECORD(name, level, appearance)
};

// The bracket after one of the player's wins: who won the first, second and third matches.
struct TournamentBracketState {
    std::vector<bool> lower;  // by entrant: won its first match
    std::vector<bool> mid;    // by first-round winner, in bracket order: won its second match
    std::vector<bool> upper;  // by line of the final
    ENG_RECORD(lower, mid, upper)
};

class TournamentVenue : public eng::Asset {
    ENG_ASSET(TournamentVenue)
  public:
    int id = 0;
    std::string title;               // replaces "EGG ISLAND" in the hub's title
    std::string championLabel;       // the champion panel's name
    std::string championBattleName;  // the champion's name in battle
    bool hasReturnPoint = false;     // the grand venue leaves the saved overworld position alone
    eng::Vec2 returnPoint;
    int raceArea = 0;                              // Race::AreaType
    int battleArena = 8;                           // Battle::ArenaType
    std::vector<TournamentEntrant> raceRivals;     // four
    std::vector<TournamentEntrant> bracketRivals;  // seven
    std::vector<int> opponentsPerRound;            // the player's opponent by round, into the bracket field
    std::vector<TournamentBracketState> bracketStates;
    std::vector<int> leagueCourses;  // race course ids, one per round
    int championCourse = 0;
    TournamentEntrant champion;
    std::vector<NPCPrize> championPrizes;
    ENG_RECORD_EXTENDS(eng::Asset, id, title, championLabel, championBattleName, hasReturnPoint, returnPoint,
                       raceArea, battleArena, raceRivals, bracketRivals, opponentsPerRound, bracketStates,
                       leagueCourses, championCourse, champion, championPrizes)
};

class TournamentText : public eng::Asset {
    ENG_ASSET(TournamentText)
  public:
    std::vector<std::string> introductions;         // by venue
    std::vector<std::string> championDescriptions;  // by venue
    ENG_RECORD_EXTENDS(eng::Asset, introductions, championDescriptions)
};
