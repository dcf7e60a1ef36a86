// The "SystemMenu" template: one canvas holding the options panel (inactive until opened) and the
// save-code screen it opens on the title screen. The quest log and bag switches join the panel in
// the overworld's menu canvas, where those panels live.
#include "core/ui/ButtonDL.h"
#include "core/ui/Kit.h"
#include "profile/SaveCodeCanvas.h"
#include "profile/SystemMenu.h"
#include "story/QuestLogState.h"

namespace {
constexpr int kMenuOrder = 120;
constexpr float kRowWidth = 780;

// A row: its name on the left and a switch on the right whose caption shows the value.
eng::Text* Row(eng::Object* parent, const char* name, float y, std::function<void()> onClick,
               eng::Button** buttonOut = nullptr) {
    eng::Object* row = kit::Node(parent, name, {0, y}, {kRowWidth, 90});
    kit::Label(row, "Name", name, 46, {-150, 0}, {460, 90}, palette::ink, eng::TextAnchor::MiddleLeft);
    eng::Button* button =
        kit::PillButton(row, "Switch", "", {250, 0}, {280, 84}, palette::accent, std::move(onClick));
    if (buttonOut) *buttonOut = button;
    kit::MakeSelectable(&button->GetObject());
    return kit::CaptionOf(button);
}

eng::Object* BuildSystemMenu(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot("SystemMenu", kMenuOrder);
    eng::Object* panel = kit::Fill(root, "Panel");
    panel->SetActive(false);  // opened by activating it; nothing runs until then
    auto* menu = panel->AddBehaviour<SystemMenu>();
    eng::Image* blur = kit::AddImage(panel, "", palette::frost);
    auto blurMaterial = eng::Material::Create("Custom/BLUR");
    blurMaterial->SetFloat("_Size", 3);
    blur->SetMaterial(blurMaterial);
    menu->blurMaterials = {blurMaterial};

    eng::Object* card = kit::Card(panel, "Card", {0, -10}, {1000, 900});
    eng::Object* tab = kit::Node(card, "Tab", {0, 430}, {440, 110});
    kit::Rounded(tab, palette::calm);
    kit::Label(tab, "Title", "OPTIONS", 62, {0, 0}, {440, 110});
    kit::MakeSelectable(&kit::PillButton(card, "Close", "X", {440, 390}, {90, 90}, palette::stop, [menu] {
                             menu->Close(true);
                         })->GetObject());

    eng::Object* mobile = kit::Node(card, "Options", {0, 0}, {kRowWidth, 300});
    menu->mobile = mobile;
    eng::Button* musicSwitch = nullptr;
    menu->music = Row(
        mobile, "Music", 290, [menu] { menu->Music(); }, &musicSwitch);
    // The first option is where the keyboard and the pad start.
    musicSwitch->GetObject().Get<GamepadSelectable>()->firstSelection = true;
    menu->soundEffects = Row(mobile, "Sound", 190, [menu] { menu->Sound(); });
    menu->lowPowerMode = Row(mobile, "Low power", 90, [menu] { menu->LowPowerMode(); });

    eng::Object* graphics = kit::Node(card, "Graphics", {0, 0}, {kRowWidth, 200});
    menu->graphicsContainer = graphics;
    menu->fullscreen = Row(graphics, "Fullscreen", -10, [menu] { menu->Fullscreen(); });
    eng::Button* pick = nullptr;
    menu->resolution = Row(
        graphics, "Resolution", -110, [menu] { menu->Resolution(); }, &pick);
    menu->resolutionButton = pick;

    eng::Object* picker = kit::Node(card, "Resolution Picker", {0, -60}, {kRowWidth, 200});
    menu->resolutionContainer = picker;
    for (eng::Button* b : {kit::PillButton(picker, "Previous", "<", {-300, 50}, {100, 90}, palette::accent,
                                           [menu] { menu->PrevResolution(); }),
                           kit::PillButton(picker, "Next", ">", {300, 50}, {100, 90}, palette::accent,
                                           [menu] { menu->NextResolution(); }),
                           kit::PillButton(picker, "Apply", "APPLY", {-150, -50}, {260, 84}, palette::go,
                                           [menu] { menu->Apply(); }),
                           kit::PillButton(picker, "Cancel", "CANCEL", {150, -50}, {260, 84}, palette::stop,
                                           [menu] { menu->Cancel(); })})
        kit::MakeSelectable(&b->GetObject());
    menu->resolutionSelect = kit::Label(picker, "Choice", "", 52, {0, 50}, {460, 90});
    picker->SetActive(false);

    eng::Object* contact =
        &kit::PillButton(card, "Contact", "CONTACT US", {-215, -250}, {380, 96}, palette::calm, [menu] {
             menu->ReportBug();
         })->GetObject();
    menu->titleScreen =
        &kit::PillButton(card, "Title Screen", "TITLE SCREEN", {215, -250}, {380, 96}, palette::calm, [menu] {
             menu->TitleScreen();
         })->GetObject();
    eng::Object* import =
        &kit::PillButton(card, "Import Save", "IMPORT A DUCK", {215, -250}, {380, 96}, palette::go, [menu] {
             menu->ImportSave();
         })->GetObject();
    import->SetActive(false);
    menu->importSave = import;
    eng::Object* quit =
        &kit::PillButton(card, "Quit", "QUIT GAME", {0, -360}, {380, 96}, palette::stop, [menu] {
             menu->Quit();
         })->GetObject();
    for (eng::Object* o : {contact, menu->titleScreen.Get(), import, quit}) kit::MakeSelectable(o);

    using P = UIAnimationGroup::Position;
    menu->animationGroup.animations = {{card, P::top, P::top}};

    // The quest log shares the menu's canvas; its switch sits left of the title (not on the title
    // screen, where there is no game to look into).
    if (QuestLogState::buildPage) {
        menu->quests = QuestLogState::buildPage(root, panel);
        kit::ButtonLook look{.background = palette::calm, .fontSize = 40};
        ButtonDL* switchButton = kit::Button(
            card, "QUESTS", {-360, 430}, {240, 84}, [menu] { menu->Quests(); }, look);
        switchButton->GetObject().name = "Quests";
        menu->menuSwitches.push_back(&switchButton->GetObject());
    }

    menu->saveCodeCanvas = &SaveCodeCanvas::Build(root)->GetObject();
    return root;
}
}  // namespace

ENG_TEMPLATE(SystemMenu::kTemplate, BuildSystemMenu)
