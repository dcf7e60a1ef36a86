// "Title Screen": the pond at dawn under the game's name, the champion duck beside the Play button,
// and, once Play is pressed, the row of saved ducks with a card for a new one.
#include <cmath>

#include "core/input/GamepadSelectable.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/MenuKit.h"
#include "engine/core/TypeRegistry.h"
#include "profile/MenuHooks.h"
#include "profile/TitleCard.h"
#include "profile/TitleScreen.h"
#include "profile/TitleUi.h"

using namespace titleui;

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
                          eng::Object** yesButton, eng::Text** questionLabel) {
    eng::Object* root = Box(e, canvas, std::move(name), 0, -90, 980, 500);
    Panel(e, root, "Shadow", 0, -18, 990, 506, kShadow);
    Panel(e, root, "Back", 0, 0, 980, 500, kCream);
    Picture(e, root, "Egg Corner", "Title/Egg", -380, 170, 150, 160);
    eng::Text* label = Label(e, root, "Question", 40, 70, 760, 220, std::move(question), 54);
    eng::Button* y = ChunkyButton(e, root, "Yes", -190, -145, 300, 120, "Yes", 56, kGreen);
    y->onClick.AddListener([&title, yes] { (title.*yes)(); });
    eng::Button* n = ChunkyButton(e, root, "No", 190, -145, 300, 120, "No", 56, kRed);
    n->onClick.AddListener([&title, no] { (title.*no)(); });
    if (yesButton) *yesButton = y->ObjectPtr();
    if (questionLabel) *questionLabel = label;
    root->SetActive(false);
    return root;
}

void BuildTitleScreen(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.55f, 0.8f, 0.95f, 1});
    eng::Object* canvas = screen.canvas;
    auto* title = e.CreateObject("Title Screen")->AddBehaviour<TitleScreen>();

    eng::Image* bg = Picture(e, canvas, "Background", "Title/Background", 0, 0, 1920, 1080);
    bg->preserveAspect = false;
    bg->GetObject().Get<eng::RectTransform>()->Stretch();

    Picture(e, canvas, "Logo", "Title/Logo", 0, 345, 1020, 392);

    eng::Object* playPanel = Box(e, canvas, "Play Panel", 0, 0, 1920, 1080);
    // Standing on its feet, so it breathes from the ground up.
    eng::Object* hero = Picture(e, playPanel, "Vozez", "Title/Vozez", 590, -470, 560, 640)->ObjectPtr();
    hero->Get<eng::RectTransform>()->pivot = {0.5f, 0};
    hero->AddBehaviour<Breathe>()->amount = 0.018f;
    eng::Object* blink = Picture(e, hero, "Vozez Blink", "Title/VozezBlink", 0, 0, 560, 640)->ObjectPtr();
    blink->SetActive(false);
    title->vozezBlink = blink;
    eng::Button* play = ChunkyButton(e, playPanel, "Play Button", 0, -250, 460, 160, "PLAY", 84, kOrange);
    play->onClick.AddListener([title] { title->StartGame(); });
    play->GetObject().Get<GamepadSelectable>()->firstSelection = true;
    auto* pulse = play->GetObject().AddBehaviour<Breathe>();
    pulse->amount = 0.025f;
    pulse->speed = 3.4f;
    pulse->widthShare = 1;
    ShadowLabel(e, playPanel, "Hint", 0, -395, 900, 50, "Raise a champion", 34, eng::Color::White());
    title->playButton.animations.emplace_back(playPanel, UIAnimationGroup::Position::bottom,
                                              UIAnimationGroup::Position::bottom);

    // The row of cards; the title screen adds the saved ducks' cards to it and centres it.
    eng::Object* row = Box(e, canvas, "Save Row", 0, kRowY, 420, 600);
    eng::Object* saveMenu = Box(e, row, "Save Menu", 0, 0, 420, 600);
    title->saveMenu = saveMenu;
    eng::Object* newCard = BuildNewVavoCard(e, saveMenu);
    newCard->Get<eng::Button>()->onClick.AddListener([title] { title->NewVavo(); });
    newCard->SetActive(false);
    title->newVavo = newCard;
    title->saveGames.animations.emplace_back(newCard, UIAnimationGroup::Position::bottom,
                                             UIAnimationGroup::Position::top);

    eng::Object* chrome = Box(e, canvas, "Save Games Chrome", 0, 0, 1920, 1080);
    eng::Object* bin = Box(e, chrome, "Bin Button", -835, -415, 130, 130);
    Panel(e, bin, "Backing", 0, 0, 130, 130, kCream);
    eng::Image* binIcon = Picture(e, bin, "Bin", "Title/Bin", 0, 0, 92, 92);
    binIcon->color = {0.15f, 0.15f, 0.15f, 1};
    title->binButton = binIcon;
    bin->AddBehaviour<ButtonDL>()->onClick.AddListener([title] { title->ToggleBin(); });
    menu::MakeSelectable(*bin);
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
        &TitleScreen::DeleteYes, &TitleScreen::DeleteNo, nullptr, nullptr);
    title->deleteVavoConfirmation.animations.emplace_back(deleteConfirm, UIAnimationGroup::Position::bottom,
                                                          UIAnimationGroup::Position::top);

    eng::Object* system = Box(e, canvas, "System Button", 860, 445, 120, 120);
    Panel(e, system, "Backing", 0, 0, 120, 120, kCream);
    Picture(e, system, "Gear", "Title/Gear", 0, 0, 90, 90);
    system->AddBehaviour<ButtonDL>()->onClick.AddListener([title] { title->SystemButton(); });
    menu::MakeSelectable(*system);

    if (MenuHooks::makeSystemMenu) {
        if (eng::Object* menu = MenuHooks::makeSystemMenu(canvas)) {
            menu->SetActive(false);
            title->systemMenu = menu;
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
