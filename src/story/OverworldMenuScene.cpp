// The overworld menu's screen: a dimmed backdrop, the objective box at the top middle (the spot the
// walk-through's pointer test looks at) and the four page buttons in a row below it. It sits just
// under the HUD, so the HUD's MENU / CLOSE button stays on top of it.
#include "core/input/GamepadSelectable.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UI.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldParts.h"
#include "story/Dialogue.h"
#include "story/OverworldMenu.h"

namespace {
constexpr int kMenuOrder = 19;  // over the map and its night tint, under the HUD's menu button
constexpr const char* kTutorialDialogue = "Tutorials/Menu Tutorial";
constexpr float kBoxY = 390;
constexpr float kButtonsY = 50;

eng::AnimationCurve BounceIn() {
    eng::AnimationCurve c;
    c = eng::AnimationCurve{{0, 0, 0, 4}, {0.55f, 1.18f, 0, 0}, {0.8f, 0.94f, 0, 0}, {1, 1, 0, 0}};
    return c;
}

eng::AnimationCurve Wobble() {
    // Still for most of the second, then a quick shake that asks to be pressed.
    eng::AnimationCurve c;
    c = eng::AnimationCurve{{0, 0, 0, 0},     {0.6f, 0, 0, 0},   {0.68f, 3, 0, 0}, {0.76f, -3, 0, 0},
                            {0.84f, 2, 0, 0}, {0.92f, -1, 0, 0}, {1, 0, 0, 0}};
    return c;
}

// A page button: a big icon on a cream backing with its name underneath.
eng::Object* PageButton(eng::Object* row, const char* name, const char* caption, const char* icon, float x,
                        std::function<void()> press) {
    eng::Object* container = kit::Node(row, std::string(name) + " Button", {x, kButtonsY}, {320, 340});
    ButtonDL* button = kit::IconButton(container, name, icon, {0, 40}, 220, 136, palette::cream);
    button->onClick.AddListener(std::move(press));
    kit::ShadowLabel(container, "Caption", caption, 48, {0, -108}, {320, 70}, palette::cream);
    return container;
}

void BuildObjectiveBox(eng::Object* content, OverworldMenu& menu) {
    OverworldMenu::ObjectiveBox& box = menu.objectiveBox;
    eng::Object* container = kit::Node(content, "Objective Button", {0, kBoxY}, box.closedSize);
    // The box grows downwards from its top edge.
    eng::Object* bg = kit::Node(container, "Box", {0, box.closedSize.y / 2}, box.closedSize);
    kit::RectOf(bg)->pivot = {0.5f, 1};
    // Dark, so the yellow of the highlighted words reads.
    eng::Image* face = kit::Rounded(bg, palette::night);
    eng::Object* stripe = kit::Anchored(bg, "Stripe", {0.5f, 1}, {0, -8}, {560, 10});
    kit::Rounded(stripe, palette::accent)->raycastTarget = false;
    eng::Object* heading = kit::Anchored(bg, "Heading", {0.5f, 1}, {0, -10}, {620, 100});
    eng::Object* flag = kit::Node(heading, "Flag", {-270, 0}, {64, 64});
    kit::Picture(flag, "Ui/Flag Icon");
    box.title = kit::Label(heading, "Title", "", 46, {30, 0}, {520, 100}, palette::cream);
    box.description = kit::Label(bg, "Description", "", 38, {0, 0}, {660, 220}, palette::cream);
    eng::RectTransform* d = kit::RectOf(&box.description.Get()->GetObject());
    d->anchorMin = d->anchorMax = {0.5f, 1};
    d->anchoredPosition = {0, -240};
    box.description.Get()->GetObject().SetActive(false);
    box.gameObject = container;
    box.bg = bg;
    box.shakeCurve = Wobble();
    auto* button = container->AddBehaviour<ButtonDL>();
    button->targetGraphic = face;
    button->onClick.AddListener([&menu] { menu.ToggleObjectiveBox(); });
    kit::MakeSelectable(container);
    menu.objectiveButtonContainer = container;
}

void BuildMenu(eng::Engine&) {
    Overworld* story = Overworld::instance.Get();
    eng::Object* canvas = kit::CanvasRoot("Overworld Menu", kMenuOrder);
    canvas->Get<eng::Canvas>()->worldCamera = CameraFinder::ui();
    eng::Object* root = kit::Fill(canvas, "Menu");
    root->SetActive(false);  // opened by activating it
    auto* menu = root->AddBehaviour<OverworldMenu>();
    OverworldMenu::instance = menu;  // the menu stays asleep until first opened

    kit::AddImage(kit::Fill(root, "Backdrop"), "", palette::night.WithAlpha(0.62f));
    eng::Object* content = kit::Node(root, "Content", {0, 0}, {1520, 900});
    eng::Object* main = kit::Node(content, "Main Menu", {0, 0}, {1400, 360});
    menu->mainMenu = main;
    eng::Object* row = kit::Node(main, "Row", {0, 0}, {1400, 360});
    menu->buttonRow = row;
    menu->inventoryButtonContainer =
        PageButton(row, "Bag", "BAG", "Ui/Menu Bag", -540, [menu] { menu->InventoryButton(); });
    menu->questsButtonContainer =
        PageButton(row, "Quests", "QUESTS", "Scroll Icon", -180, [menu] { menu->QuestsButton(); });
    menu->mapButtonContainer =
        PageButton(row, "Map", "MAP", "Ui/Menu Map", 180, [menu] { menu->MapButton(); });
    menu->systemButtonContainer =
        PageButton(row, "Options", "OPTIONS", "Title/Gear", 540, [menu] { menu->SystemButton(); });
    if (auto* first = menu->inventoryButtonContainer.Get()->GetInChildren<GamepadSelectable>(true))
        first->firstSelection = true;
    BuildObjectiveBox(content, *menu);

    eng::Object* cover = kit::Fill(root, "Interaction Cover");
    kit::AddImage(cover, "", eng::Color{0, 0, 0, 0});
    cover->SetActive(false);
    menu->interactionCover = cover;
    menu->bounceIn = BounceIn();
    using P = UIAnimationGroup::Position;
    menu->menuAnimation.animations = {{content, P::top, P::top}};
    menu->tutorialDialogue = eng::GetAssets().Load<Dialogue>(kTutorialDialogue);

    if (!story) {
        eng::Log::Warning("Overworld menu: the scene has no story controller; the menu key opens nothing");
        return;
    }
    story->menu = root;
    story->menuTutorialDialogue = menu->tutorialDialogue;
    story->inventoryButton = menu->inventoryButtonContainer.Get()->GetInChildren<GamepadSelectable>(true);
    if (eng::Object* hud = story->menuButton.Get()) {
        if (eng::Object* caption = hud->FindChild("Caption")) menu->buttonText = caption->Get<eng::Text>();
        auto* button = hud->Get<ButtonDL>() ? hud->Get<ButtonDL>() : hud->AddBehaviour<ButtonDL>();
        button->onClick.AddListener([root, menu] {
            if (!root->ActiveSelf())
                root->SetActive(true);
            else if (!menu->inTutorial)
                menu->CloseButton();
        });
    }
}
}  // namespace

ENG_OVERWORLD_PART("Menu", BuildMenu);
