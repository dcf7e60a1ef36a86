// The "SystemMenu" template: one canvas holding the options panel (inactive until opened) and the
// save-code screen it opens on the title screen. The quest log and bag switches join the panel in
// the overworld's menu canvas, where those panels live.
#include "core/ui/UiBuild.h"
#include "profile/SaveCodeCanvas.h"
#include "profile/SystemMenu.h"

namespace {
using uibuild::kInk;
constexpr int kMenuOrder = 120;
constexpr float kRowWidth = 780;

// A row: its name on the left and a switch on the right whose caption shows the value.
eng::Text* Row(eng::Object* parent, const char* name, float y, std::function<void()> onClick,
               eng::Button** buttonOut = nullptr) {
    eng::Object* row = uibuild::Node(parent, name, {0, y}, {kRowWidth, 90});
    uibuild::Label(row, "Name", name, 46, {-150, 0}, {460, 90}, kInk, eng::TextAnchor::MiddleLeft);
    eng::Button* button =
        uibuild::MakeButton(row, "Switch", "", {250, 0}, {280, 84}, uibuild::kAccent, std::move(onClick));
    if (buttonOut) *buttonOut = button;
    return uibuild::CaptionOf(button);
}

eng::Object* BuildSystemMenu(eng::Engine&) {
    eng::Object* root = uibuild::CanvasRoot("SystemMenu", kMenuOrder);
    eng::Object* panel = uibuild::Stretched(root, "Panel");
    panel->SetActive(false);  // opened by activating it; nothing runs until then
    auto* menu = panel->AddBehaviour<SystemMenu>();
    eng::Image* blur = uibuild::AddImage(panel, "", {0.86f, 0.88f, 0.95f, 1});
    auto blurMaterial = eng::Material::Create("Custom/BLUR");
    blurMaterial->SetFloat("_Size", 3);
    blur->SetMaterial(blurMaterial);
    menu->blurMaterials = {blurMaterial};

    eng::Object* card = uibuild::Node(panel, "Card", {0, -10}, {1000, 900});
    uibuild::Card(uibuild::Node(card, "Shadow", {0, -14}, {1000, 900}), {0.1f, 0.06f, 0.05f, 0.3f});
    uibuild::Card(uibuild::Stretched(card, "Face"), uibuild::kCream);
    eng::Object* tab = uibuild::Node(card, "Tab", {0, 430}, {440, 110});
    uibuild::Card(tab, uibuild::kCalm);
    uibuild::Label(tab, "Title", "OPTIONS", 62, {0, 0}, {440, 110});
    uibuild::MakeButton(card, "Close", "X", {440, 390}, {90, 90}, uibuild::kStop,
                        [menu] { menu->Close(true); });

    eng::Object* mobile = uibuild::Node(card, "Options", {0, 0}, {kRowWidth, 300});
    menu->mobile = mobile;
    menu->music = Row(mobile, "Music", 290, [menu] { menu->Music(); });
    menu->soundEffects = Row(mobile, "Sound", 190, [menu] { menu->Sound(); });
    menu->lowPowerMode = Row(mobile, "Low power", 90, [menu] { menu->LowPowerMode(); });

    eng::Object* graphics = uibuild::Node(card, "Graphics", {0, 0}, {kRowWidth, 200});
    menu->graphicsContainer = graphics;
    menu->fullscreen = Row(graphics, "Fullscreen", -10, [menu] { menu->Fullscreen(); });
    eng::Button* pick = nullptr;
    menu->resolution = Row(
        graphics, "Resolution", -110, [menu] { menu->Resolution(); }, &pick);
    menu->resolutionButton = pick;

    eng::Object* picker = uibuild::Node(card, "Resolution Picker", {0, -60}, {kRowWidth, 200});
    menu->resolutionContainer = picker;
    uibuild::MakeButton(picker, "Previous", "<", {-300, 50}, {100, 90}, uibuild::kAccent,
                        [menu] { menu->PrevResolution(); });
    uibuild::MakeButton(picker, "Next", ">", {300, 50}, {100, 90}, uibuild::kAccent,
                        [menu] { menu->NextResolution(); });
    menu->resolutionSelect = uibuild::Label(picker, "Choice", "", 52, {0, 50}, {460, 90});
    uibuild::MakeButton(picker, "Apply", "APPLY", {-150, -50}, {260, 84}, uibuild::kGo,
                        [menu] { menu->Apply(); });
    uibuild::MakeButton(picker, "Cancel", "CANCEL", {150, -50}, {260, 84}, uibuild::kStop,
                        [menu] { menu->Cancel(); });
    picker->SetActive(false);

    uibuild::MakeButton(card, "Contact", "CONTACT US", {-215, -250}, {380, 96}, uibuild::kCalm,
                        [menu] { menu->ReportBug(); });
    menu->titleScreen = &uibuild::MakeButton(card, "Title Screen", "TITLE SCREEN", {215, -250}, {380, 96},
                                             uibuild::kCalm, [menu] { menu->TitleScreen(); })
                             ->GetObject();
    eng::Object* import = &uibuild::MakeButton(card, "Import Save", "IMPORT A DUCK", {215, -250}, {380, 96},
                                               uibuild::kGo, [menu] { menu->ImportSave(); })
                               ->GetObject();
    import->SetActive(false);
    menu->importSave = import;
    uibuild::MakeButton(card, "Quit", "QUIT GAME", {0, -360}, {380, 96}, uibuild::kStop,
                        [menu] { menu->Quit(); });

    using P = UIAnimationGroup::Position;
    menu->animationGroup.animations = {{card, P::top, P::top}};

    menu->saveCodeCanvas = &SaveCodeCanvas::Build(root)->GetObject();
    return root;
}
}  // namespace

ENG_TEMPLATE(SystemMenu::kTemplate, BuildSystemMenu)
