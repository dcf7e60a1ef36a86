// A developer aid for looking at the path split, the gates and the totem poles:
// DUCK_SETTING_WAYS_PREVIEW=bridge walks a duck just out of the Nest onto the west bridge, which
// breaks; gate stands a duck before the shut heavy gate ("gate-open" once the quest is done); totem
// stops a duck beside Egg Island's pole; flight opens the big map and flies from Egg Island to
// Brawlbury's pole. Use `game-samples --scene Overworld --screenshot`. Off unless set.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "overworld/map/MapNew.h"
#include "profile/SaveData.h"

namespace ways_preview {
class WaysPreview : public eng::Behaviour {
    ENG_BEHAVIOUR(WaysPreview)
  public:
    std::string mode;
    eng::Vec2 start;
    int frame = 0;

    void Update() override {
        ++frame;
        OverworldVavo* duck = OverworldVavo::instance.Get();
        MapNew* map = MapNew::instance.Get();
        if (!duck || !map) return;
        if (frame == 1) duck->TeleportToPosition(start, false);
        if (frame == 20 && mode == "bridge") duck->animationInstructions = {"runUp", "runUp"};
        if (frame == 20 && mode == "totem") duck->animationInstructions = {"runDown"};
        if (frame == 30 && mode == "flight") map->OpenMap();
        if (frame == 100 && mode == "flight") map->FlyToTotem("brawlbury");
    }
};

void BuildWaysPreview(eng::Engine& engine) {
    const std::string mode = eng::Settings::Get().String("ways.preview");
    if (mode.empty()) return;
    auto& p = SaveData::currentSaveProfile;
    p.completedTutorial = p.openedMenu = true;
    p.currentObjectiveID = 1;
    eng::Vec2 start;
    if (mode == "bridge") {
        start = {-14, 16};
    } else if (mode == "gate" || mode == "gate-open") {
        p.wentLeft = p.bridgeBroken = true;
        p.currentObjectiveID = 2;
        if (mode == "gate-open") p.questData.quests[15].status = SaveData::QuestStatus::finished;
        start = {-61, 8};
    } else if (mode == "totem") {
        start = {-3, 10.5f};
    } else if (mode == "flight") {
        p.totemData.visitedTotems = {"egg island", "brawlbury", "dashford"};
        p.questData.quests[MapNew::kFastTravelQuest].status = SaveData::QuestStatus::finished;
        p.clearedMapPixels.assign(MapNew::kCells, 1);
        start = {-3, 8};
    } else {
        eng::Log::Warning("Ways preview: no mode \"" + mode +
                          "\" (bridge, gate, gate-open, totem or flight)");
        return;
    }
    auto* preview = engine.CreateObject("Ways Preview")->AddBehaviour<WaysPreview>();
    preview->mode = mode;
    preview->start = start;
}
}  // namespace ways_preview
using ways_preview::WaysPreview;

ENG_REGISTER(WaysPreview, void, [](eng::TypeBuilder<WaysPreview>&) {})
ENG_OVERWORLD_PART("Ways Preview", ways_preview::BuildWaysPreview);
