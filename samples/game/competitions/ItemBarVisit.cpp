// A look-at scene for the item bars: fills the bag with every race and battle item, then opens
//   DUCK_SETTING_BAR_SCENE=Race (NPC 12's course) or Battle (the fight at once, no panel).
#include <string>

#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "profile/Items.h"
#include "profile/SaveData.h"

namespace {
class ItemBarVisit : public eng::Behaviour {
    ENG_BEHAVIOUR(ItemBarVisit)
  public:
    void Update() override {
        const std::string scene = eng::Settings::Get().String("bar.scene", "Race");
        if (scene == "Battle") {
            Battle::enemyNPCID = 12;
            Battle::skipIntro = true;
        } else {
            Race::mainNPCID = 12;
        }
        GetEngine().LoadScene(scene);
    }
};

void BuildItemBarVisit(eng::Engine& e) {
    SaveData::currentSaveProfile.stats.SetLevels(8);
    Items::inventory.clear();
    for (int id = 1; id <= 10; ++id)
        for (int n = 0; n < (id % 3) + 1; ++n) Items::AddToInventory<Consumable>(id);
    e.CreateObject("Item Bar Visit")->AddBehaviour<ItemBarVisit>();
}
}  // namespace

ENG_REGISTER(ItemBarVisit, void, nullptr)
ENG_SCENE("Item Bar Visit", -1, BuildItemBarVisit)
