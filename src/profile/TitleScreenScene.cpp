// "Title Screen": the pond at dawn under the game's name, the champion duck beside the Play button,
// and, once Play is pressed, the row of saved ducks with a card for a new one.
#include <cmath>

#include "core/input/GamepadSelectable.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/Kit.h"
#include "engine/core/TypeRegistry.h"
#include "profile/MenuHooks.h"
#include "profile/TitleCard.h"
#include "profile/TitleScreen.h"

namespace {
constexpr float kRowY = -110;

// A slow squash and stretch on real time, so the screen feels alive while the game is paused.
class Breathe : public eng::Behaviour {
    ENG_BEHAVIOUR(Breathe)
  public:
    float amount = 0.02f;
    float speed = 2.5f;
    float widthShare = -0.5f;  // how much of the stretch the width takes (negative: squashes)

    void Update() override {
        time_ += eng::Time::unscaledDeltaTime();
        const float wave = amount * std::sin(time_ * speed);
        GetObject().SetLocalScale({1 + wave * widthShare, 1 + wave, 1});
    }

  private:
    float time_ = 0;
};

eng::Object* Confirmation(eng::Engine& e, eng::Object* canvas, std::string name, std::string question,
                          TitleScreen& title, void (TitleScreen::*yes)(), void (TitleScreen::*no)(),
                          eng::Object** yesButton, eng::Text** questionLabel, bool noFirst = false) {
    eng::Object* root = kit::Card(canvas, std::move(name), {0, -90}, {980, 500});
    kit::Picture(kit::Node(root, "Egg Corner", {-380, 170}, {150, 160}), "Title/Egg");
    eng::Text* label = kit::Label(root, "Question", std::move(question), 54, {40, 70}, {760, 220});
    eng::Button* y = kit::RaisedButton(root, "Yes", "Yes", {-190, -145}, {300, 120},
                                       {.face = palette::go, .fontSize = 56});
    y->onClick.AddListener([&title, yes] { (title.*yes)(); });
    eng::Button* n =
        kit::RaisedButton(root, "No", "No", {190, -145}, {300, 120}, {.face = palette::stop, .fontSize = 56});
    n->onClick.AddListener([&title, no] { (title.*no)(); });
    // A choice that cannot be undone starts on "No" for the keyboard and the pad.
    (noFirst ? n : y)->GetObject().Get<GamepadSelectable>()->firstSelection = true;
    if (yesButton) *yesButton = y->ObjectPtr();
    if (questionLabel) *questionLabel = label;
    root->SetActive(false);
    return root;
}

void BuildTitleScreen(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    eng::Object* canvas = screen.canvas;
    auto* title = e.CreateObject("Title Screen")->AddBehaviour<TitleScreen>();

    // The whole 1920 x 1080 layout stays on screen at every shape; the sky and pond fill the rest.
    canvas->AddBehaviour<kit::FitMenuCanvas>();
    kit::Picture(kit::Fill(canvas, "Background"), "Title/Background")->coverRect = true;

    kit::Picture(kit::Node(canvas, "Logo", {0, 345}, {1020, 392}), "Title/Logo");

    eng::Object* playPanel = kit::Node(canvas, "Play Panel", {0, 0}, {1920, 1080});
    // Standing on its feet, so it breathes from the ground up.
    eng::Object* hero =
        kit::Picture(kit::Node(playPanel, "Vozez", {590, -470}, {560, 640}), "Title/Vozez")->ObjectPtr();
    hero->Get<eng::RectTransform>()->pivot = {0.5f, 0};
    hero->AddBehaviour<Breathe>()->amount = 0.018f;
    eng::Object* blink =
        kit::Picture(kit::Node(hero, "Vozez Blink", {0, 0}, {560, 640}), "Title/VozezBlink")->ObjectPtr();
    blink->SetActive(false);
    title->vozezBlink = blink;
    eng::Button* play = kit::RaisedButton(playPanel, "Play Button", "PLAY", {0, -250}, {460, 160},
                                          {.face = palette::accent, .fontSize = 84});
    play->onClick.AddListener([title] { title->StartGame(); });
    auto* playSelect = play->GetObject().Get<GamepadSelectable>();
    playSelect->firstSelection = true;
    playSelect->pressedByFirstConfirm = true;  // Enter, Space or A on the title starts
    auto* pulse = play->GetObject().AddBehaviour<Breathe>();
    pulse->amount = 0.025f;
    pulse->speed = 3.4f;
    pulse->widthShare = 1;
    kit::ShadowLabel(playPanel, "Hint", "Raise a champion", 34, {0, -395}, {900, 50});
    title->playButton.animations.emplace_back(playPanel, UIAnimationGroup::Position::bottom,
                                              UIAnimationGroup::Position::bottom);

    // The row of cards; the title screen adds the saved ducks' cards to it and centres it.
    eng::Object* row = kit::Node(canvas, "Save Row", {0, kRowY}, {420, 600});
    eng::Object* saveMenu = kit::Node(row, "Save Menu", {0, 0}, {420, 600});
    title->saveMenu = saveMenu;
    eng::Object* newCard = BuildNewVavoCard(e, saveMenu);
    newCard->Get<eng::Button>()->onClick.AddListener([title] { title->NewVavo(); });
    newCard->SetActive(false);
    title->newVavo = newCard;
    title->saveGames.animations.emplace_back(newCard, UIAnimationGroup::Position::bottom,
                                             UIAnimationGroup::Position::top);

    eng::Object* chrome = kit::Fill(canvas, "Save Games Chrome");
    ButtonDL* bin = kit::IconButton(chrome, "Bin Button", "Title/Bin", {125, 125}, 130, 92);
    kit::RectOf(&bin->GetObject())->SetAnchors({0, 0}, {0, 0});  // the screen's lower-left corner
    eng::Image* binIcon = bin->GetObject().FindChild("Icon")->Get<eng::Image>();
    binIcon->color = TitleScreen::kBinOff;
    title->binButton = binIcon;
    bin->onClick.AddListener([title] { title->ToggleBin(); });
    chrome->SetActive(false);
    title->saveGames.animations.emplace_back(chrome, UIAnimationGroup::Position::bottom,
                                             UIAnimationGroup::Position::top);

    eng::Object* yes = nullptr;
    eng::Text* question = nullptr;
    eng::Object* newConfirm = Confirmation(e, canvas, "New Vavo Confirmation", TitleScreen::kNewVavoQuestion,
                                           *title, &TitleScreen::Yes, &TitleScreen::No, &yes, &question);
    title->newVavoYesButton = yes;
    title->newVavoQuestion = question;
    title->newVavoConfirmation.animations.emplace_back(newConfirm, UIAnimationGroup::Position::bottom,
                                                       UIAnimationGroup::Position::top);
    eng::Object* deleteConfirm = Confirmation(
        e, canvas, "Delete Vavo Confirmation", "Say goodbye to this duck? Its save is gone for good.", *title,
        &TitleScreen::DeleteYes, &TitleScreen::DeleteNo, nullptr, nullptr, true);
    title->deleteVavoConfirmation.animations.emplace_back(deleteConfirm, UIAnimationGroup::Position::bottom,
                                                          UIAnimationGroup::Position::top);

    ButtonDL* system = kit::IconButton(canvas, "System Button", "Title/Gear", {-100, -95}, 120, 90);
    kit::RectOf(&system->GetObject())->SetAnchors({1, 1}, {1, 1});  // the screen's upper-right corner
    system->onClick.AddListener([title] { title->SystemButton(); });

    if (MenuHooks::makeSystemMenu) {
        // The menu's canvas stays on; its panel opens when the gear activates it.
        if (eng::Object* menu = MenuHooks::makeSystemMenu(canvas)) {
            eng::Object* panel = menu->FindChild("Panel");
            if (!panel) menu->SetActive(false);  // a menu with no panel of its own opens as a whole
            title->systemMenu = panel ? panel : menu;
        }
    }
}
}  // namespace

ENG_REGISTER(Breathe, void, [](eng::TypeBuilder<Breathe>& t) {
    t.Field("amount", &Breathe::amount)
        .Field("speed", &Breathe::speed)
        .Field("widthShare", &Breathe::widthShare);
})
ENG_SCENE("Title Screen", 2, BuildTitleScreen)
