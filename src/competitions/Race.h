#pragma once
// The race scene's controller. For now only what other scenes read of it.
class Race {
  public:
    // The NPC whose race (or boss challenge) is running: an index into the profile's npcProgress.
    static inline int mainNPCID = 0;
};
