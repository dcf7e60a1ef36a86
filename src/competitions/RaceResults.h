#pragma once
// What other scenes read of the race results screen.
class RaceResults {
  public:
    static inline bool playerWonLastRace = false;
};
