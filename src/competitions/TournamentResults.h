#pragma once
// What the tournament results screen is handed: the player's place in the finished league.
class TournamentResults {
  public:
    static inline int position = 0;
};
