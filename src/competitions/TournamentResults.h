#pragma once
// What other scenes hand to the tournament results screen: the place the player finished in.
class TournamentResults {
  public:
    static inline int position = 0;
};
