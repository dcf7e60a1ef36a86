// A developer aid for looking at the map: DUCK_SETTING_MAP_PREVIEW=mini puts a duck past the menu
// tutorial on Egg Island with the fog cleared around the island, so `game-samples --scene Overworld
// --screenshot` shows the mini-map; "big" also opens the big map; "item" shows the pick-up
// message of a hat found on the ground. Off unless set.
#include <cmath>

#include "core/ui/Message.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "overworld/map/MapCover.h"
#include "overworld/map/MapNew.h"
#include "profile/ItemNotice.h"
#include "profile/Items.h"
#include "profile/SaveData.h"

namespace map_preview {
class MapPreview : public eng::Behaviour {
    ENG_BEHAVIOUR(MapPreview)
  public:
    std::string mode;
    int frame = 0;

    void Update() override {
        ++frame;
        OverworldVavo* duck = OverworldVavo::instance.Get();
        MapNew* map = MapNew::instance.Get();
        if (!duck || !map) return;
        if (frame == 1) {
            duck->TeleportToPosition({0, 8}, false);
            // The island and the way north, as a first walk would have left them.
            auto& cells = SaveData::currentSaveProfile.clearedMapPixels;
            for (int y = 0; y < MapNew::kColumns; ++y)
                for (int x = 0; x < MapNew::kColumns; ++x)
                    if (std::hypot(x - 25.0f, (y - 6.0f) * 1.4f) < 6.5f || (std::abs(x - 24) <= 1 && y < 16))
                        cells[static_cast<size_t>(x + MapNew::kColumns * y)] = 1;
            if (MapCover* cover = MapCover::instance.Get()) cover->UpdateMap();
        }
        if (frame == 30 && mode == "big") map->OpenMap();
        if (frame == 30 && mode == "item")
            if (auto hat = Items::GetItem(6, ItemType::Hat)) Message::ItemMessage(ItemNotice(*hat));
    }
};

void BuildMapPreview(eng::Engine& engine) {
    const std::string mode = eng::Settings::Get().String("map.preview");
    if (mode.empty()) return;
    auto& profile = SaveData::currentSaveProfile;
    profile.completedTutorial = profile.openedMenu = true;
    profile.currentObjectiveID = 1;
    engine.CreateObject("Map Preview")->AddBehaviour<MapPreview>()->mode = mode;
}
}  // namespace map_preview
using map_preview::BuildMapPreview;
using map_preview::MapPreview;

ENG_REGISTER(MapPreview, void, [](eng::TypeBuilder<MapPreview>&) {})
ENG_OVERWORLD_PART("Map Preview", BuildMapPreview);
