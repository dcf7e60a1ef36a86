// A developer aid for looking at the overworld menu: DUCK_SETTING_MENU_PREVIEW=menu opens it for a
// duck on Egg Island past the walk-through; "box" also unfolds the objective box; "tutorial"
// opens it for a duck that has not seen it yet (the first page of the walk-through); "bag",
// "quests", "map" and "options" press that page's button; "bubble" shows the flying skill's
// bubble over the duck; "bindle" stands a duck still in the tutorial in the Nest; "export" puts
// the export word's question up. Off unless set.
#include "engine/core/Engine.h"
#include "engine/platform/Settings.h"
#include "looks/VavoGraphics.h"
#include "overworld/ExportPrompt.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SkillNotLearntBubble.h"
#include "profile/SaveData.h"
#include "story/OverworldMenu.h"

namespace menu_preview {
class MenuPreview : public eng::Behaviour {
    ENG_BEHAVIOUR(MenuPreview)
  public:
    std::string mode;
    VavoGraphics::Direction facing = VavoGraphics::Direction::south;
    int frame = 0;

    void Update() override {
        ++frame;
        OverworldVavo* duck = OverworldVavo::instance.Get();
        OverworldMenu* menu = OverworldMenu::instance.Get();
        if (!duck || !menu) return;
        if (frame == 1 && mode != "bindle") duck->TeleportToPosition({3, 5}, false);
        if (mode == "bindle" && frame > 1 && frame < 30 && duck->vavoGraphics)
            duck->vavoGraphics->ChangeDirection(facing);
        if (frame != 30) return;
        if (mode == "bubble") return SkillNotLearntBubble::Show(Skills::Skill::flying, 100);
        if (mode == "export") {
            ExportPrompt::Ask();
            return;
        }
        if (mode == "bindle") return;
        menu->GetObject().SetActive(true);
        if (mode == "box") menu->ToggleObjectiveBox();
        if (mode == "bag") menu->InventoryButton();
        if (mode == "quests") menu->QuestsButton();
        if (mode == "map") menu->MapButton();
        if (mode == "options") menu->SystemButton();
    }
};

void BuildMenuPreview(eng::Engine& engine) {
    const std::string mode = eng::Settings::Get().String("menu.preview");
    if (mode.empty()) return;
    auto& profile = SaveData::currentSaveProfile;
    profile.completedTutorial = mode != "bindle";
    profile.openedMenu = mode != "tutorial" && mode != "bindle";
    profile.currentObjectiveID = mode == "bindle" ? 0 : 2;
    auto* preview = engine.CreateObject("Menu Preview")->AddBehaviour<MenuPreview>();
    preview->mode = mode;
    // DUCK_SETTING_MENU_PREVIEW_FACING=0..3 turns the bindle's duck north, south, east or west.
    preview->facing =
        static_cast<VavoGraphics::Direction>(eng::Settings::Get().Number("menu.preview_facing", 1));
}
}  // namespace menu_preview
using menu_preview::BuildMenuPreview;
using menu_preview::MenuPreview;

ENG_REGISTER(MenuPreview, void, [](eng::TypeBuilder<MenuPreview>&) {})
ENG_OVERWORLD_PART("Menu Preview", BuildMenuPreview);
