#pragma once
// The battle scene's controller. For now only what other scenes read and reset of it.
class Battle {
  public:
    enum class State : int {
        idle = 0,
        playerAttacking = 1,
        enemyAttacking = 2,
        specialShowing = 3,
        usingItem = 4
    };

    // The grand final's extra battles: one is running; the first one was won.
    static inline bool inMotherFight = false;
    static inline bool beatenMother = false;
};
