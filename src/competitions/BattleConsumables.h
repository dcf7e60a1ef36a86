#pragma once
// The bar of five item slots in races and battles: how many of each item the duck carries, the
// cooldown before the next use, and the item's effect on the race or battle under way. The race
// bar holds items 1 to 5, the battle bar items 6 to 10.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/ui/UI.h"
#include "profile/Items.h"

class BattleConsumables : public eng::Behaviour {
    ENG_BEHAVIOUR(BattleConsumables)
  public:
    static constexpr int kSlots = 5;

    struct ConsumableData {
        eng::AssetPtr<Consumable> consumable;
        eng::Ref<eng::Image> timerImage, icon;
        eng::Ref<eng::Text> countText;
        // A ring that swells and fades over the slot when it becomes ready (restarted on each enable).
        eng::ObjectRef readyFlash;
        float timer = 0;  // seconds since the last use, capped at the cooldown
        float i = 0;      // readiness blend, 0 grey .. 1 full colour
        int stock = 0;
        bool ready = false;
    };

    bool race = false;
    std::vector<ConsumableData> consumables;
    // A battle item's effect (the hypno watch, the weather button) is still running.
    static inline bool usingConsumable = false;
    static inline eng::Ref<BattleConsumables> instance;

    // The catalogue id of a slot's item on the race or the battle bar.
    static int CatalogueId(bool raceBar, int slot) { return raceBar ? slot + 1 : slot + 6; }
    float Cooldown(int slot) const;

    // Bound to the slot buttons (slot 0..4). Returns whether the item was used.
    bool UseConsumable(int slot);
    // The tutorials' gift: the slot is ready at once.
    void MakeReady(int slot);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool InTutorial() const;
    bool ItemRunning() const;
    bool Finished() const;
    void Apply(int slot);
};
