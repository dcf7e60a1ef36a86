#pragma once
// What the big map is told from outside: a quest accepted or handed in sets `updateQuestIcons`,
// and the map rebuilds its quest markers (and clears the flag) the next time it looks.
struct MapNewState {
    static inline bool updateQuestIcons = true;

    static void Reset() { updateQuestIcons = true; }
};
