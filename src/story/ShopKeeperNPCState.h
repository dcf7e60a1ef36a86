#pragma once
// How a shop door dresses the keeper behind the shared shop counter for the building entered: its
// shop type (the door's building type, 0 to 5), its NPC id (which picks its dialogue) and its
// looks. The keeper sets the hook; it returns false when no keeper stands in the room.
#include "profile/VavoAppearance.h"

struct ShopKeeperNPCState {
    static inline bool (*dressKeeper)(int shopType, int npcId, const VavoAppearance* look) = nullptr;

    static bool DressKeeper(int shopType, int npcId, const VavoAppearance* look) {
        return dressKeeper && dressKeeper(shopType, npcId, look);
    }
};
