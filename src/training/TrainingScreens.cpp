#include "training/TrainingScreens.h"

#include "training/TrainingLook.h"
#include "training/XPMeter.h"

using namespace training_look;

namespace training_screens {

namespace {
constexpr eng::Vec2 kCentre{0.5f, 0.5f};

// A band in the skill's colour across the top of a card (tinted when the run starts).
eng::Object* Header(eng::Object* card, TrainingGame& game, eng::Vec2 size) {
    eng::Object* band = Node(card, "Header", {0.5f, 1}, {0, 0}, size);
    game.imagesToColour.push_back(AddImage(band, "Ui/Rounded", eng::Color::White(), true));
    // Squares off the band's lower corners so it meets the paper in a straight line.
    eng::Object* square = Node(band, "Square", {0.5f, 0}, {0, 0}, {size.x, 40});
    game.imagesToColour.push_back(AddImage(square, "", eng::Color::White()));
    return band;
}

eng::Text* Line(eng::Object* parent, const char* name, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                std::string text, float fontSize, eng::Color colour, eng::TextAnchor align,
                bool bold = true) {
    return AddLabel(Node(parent, name, anchor, position, size), std::move(text), fontSize, colour, align,
                    bold);
}

eng::Button* FrameButton(eng::Object* parent, const char* name, eng::Vec2 position, const char* label,
                         TrainingGame& game, eng::Ref<eng::Text>& labelOut) {
    eng::Button* button = AddButton(parent, name, kCentre, position, {330, 116}, label, kPaper);
    if (eng::Object* shadow = button->GetObject().FindChild("Shadow"))
        game.imagesToColour.push_back(shadow->Get<eng::Image>());
    if (eng::Object* text = button->GetObject().FindChild("Label")) {
        auto* t = text->Get<eng::Text>();
        t->fontSize = 50;
        t->spriteAsset = "Ui/Tickets";
        labelOut = t;
        game.imagesToColour.push_back(t);
    }
    return button;
}
}  // namespace

void BuildInstructions(eng::Object* canvas, TrainingGame& game) {
    eng::Object* panel = Fill(canvas, "Instructions");
    game.instructions = panel;
    eng::Object* card = Card(panel, "Card", kCentre, {0, 20}, {1080, 600});
    Header(card, game, {1080, 170});
    eng::Object* iconBack = Node(card, "Icon Back", {0, 1}, {40, -25}, {120, 120});
    AddImage(iconBack, "Ui/Rounded", eng::Color{1, 1, 1, 0.9f}, true);
    game.icon =
        AddImage(Node(iconBack, "Icon", kCentre, {0, 0}, {100, 100}), "Skills/Speed", eng::Color::White());
    game.skillTitle = Line(card, "Skill Title", {0, 1}, {190, -30}, {840, 110}, "SPEED", 96,
                           eng::Color::White(), eng::TextAnchor::MiddleLeft);
    game.trainingType = Line(card, "Training Type", {0.5f, 1}, {0, -190}, {1000, 60}, "BEGINNER TRAINING", 46,
                             kInk, eng::TextAnchor::MiddleCenter);
    game.instructions1 = Line(card, "Instructions 1", {0.5f, 1}, {0, -270}, {960, 70}, "", 44, kInk,
                              eng::TextAnchor::MiddleCenter, false);
    game.instructions2 = Line(card, "Instructions 2", {0.5f, 1}, {0, -345}, {960, 70}, "", 44, kInk,
                              eng::TextAnchor::MiddleCenter, false);
    eng::Object* rule = Node(card, "Rule", {0.5f, 0}, {0, 150}, {760, 6});
    AddImage(rule, "Ui/Rounded", kTrack, true);
    game.clickToStart = Line(card, "Click To Start", {0.5f, 0}, {0, 40}, {900, 90}, "Tap to start", 64, kInk,
                             eng::TextAnchor::MiddleCenter);
}

void BuildResults(eng::Object* canvas, TrainingGame& game, eng::Ref<TrainingGame> ref) {
    eng::Object* panel = Fill(canvas, "Training Over");
    game.trainingOver = panel;
    eng::Object* card = Card(panel, "Card", kCentre, {0, 0}, {1280, 800});
    Header(card, game, {1280, 140});
    eng::Object* iconBack = Node(card, "Icon Back", {0, 1}, {36, -18}, {104, 104});
    AddImage(iconBack, "Ui/Rounded", eng::Color{1, 1, 1, 0.9f}, true);
    game.trainingOverIcon =
        AddImage(Node(iconBack, "Icon", kCentre, {0, 0}, {88, 88}), "Skills/Speed", eng::Color::White());
    Line(card, "Title", {0.5f, 1}, {0, -20}, {900, 100}, "TRAINING OVER", 76, eng::Color::White(),
         eng::TextAnchor::MiddleCenter);

    eng::Object* duckBack = Node(card, "Duck Back", {0, 1}, {60, -180}, {420, 420});
    AddImage(duckBack, "Ui/Rounded", kTrack, true);
    auto* portrait = Node(duckBack, "Duck", kCentre, {0, 0}, {400, 400})->AddBehaviour<eng::RawImage>();
    portrait->raycastTarget = false;
    game.trainingOverPortrait = portrait;

    game.xpGained = Line(card, "XP Gained", {1, 1}, {-60, -180}, {700, 100}, "YOU GAINED 0<size=50>XP</size>",
                         76, kInk, eng::TextAnchor::MiddleLeft);
    XPMeter* meter = XPMeter::Build(card, "Results XP Meter");
    if (auto* rect = RectOf(&meter->GetObject())) {
        rect->SetAnchors({1, 1}, {1, 1});
        rect->pivot = {1, 1};
        rect->anchoredPosition = {-370, -300};
    }
    game.trainingOverXPMeter = meter;
    game.levelsGainedText = Line(card, "Levels Gained", {1, 1}, {-160, -335}, {190, 80}, "(+0)", 64, kInk,
                                 eng::TextAnchor::MiddleCenter);

    eng::Object* coins = Node(card, "Coins", {1, 1}, {-60, -480}, {700, 90});
    game.trainingOverCoins = coins;
    Line(coins, "Label", {0, 0.5f}, {0, 0}, {220, 80}, "COINS", 46, WithAlpha(kInk, 0.7f),
         eng::TextAnchor::MiddleLeft);
    game.totalCoins =
        Line(coins, "Total Coins", {0, 0.5f}, {220, 0}, {480, 80}, "", 46, kInk, eng::TextAnchor::MiddleLeft);
    game.totalCoins->spriteAsset = "Ui/Coins";

    eng::Object* arcade = Node(card, "Arcade", {1, 1}, {-60, -450}, {700, 150});
    game.trainingOverArcade = arcade;
    auto* trophies =
        Line(arcade, "Trophies", {0.5f, 1}, {0, 0}, {700, 70}, "", 44, kInk, eng::TextAnchor::MiddleLeft);
    trophies->spriteAsset = "Ui/Trophies";
    auto* best =
        Line(arcade, "Best Score", {0.5f, 0}, {0, 0}, {700, 70}, "", 44, kInk, eng::TextAnchor::MiddleLeft);
    best->spriteAsset = "Ui/Trophies";
    arcade->SetActive(false);

    eng::Button* retry = FrameButton(card, "Retry Button", {-200, -300}, "RETRY", game, game.retry);
    retry->SetListener([ref] {
        if (TrainingGame* g = ref.Get()) g->Retry();
    });
    game.retryButton = retry;
    eng::Button* menu = FrameButton(card, "Menu Button", {200, -300}, "MENU", game, game.menu);
    menu->SetListener([ref] {
        if (TrainingGame* g = ref.Get()) g->Menu();
    });
    game.menuButton = menu;
    panel->SetActive(false);
}

void BuildUpgradeScreen(eng::Object* canvas, TrainingGame& game, eng::Ref<TrainingGame> ref) {
    TrainingGame::UpgradeMessage& screen = game.upgradeMessage;
    eng::Object* root = Fill(canvas, "Upgrade Message");
    screen.gameObject = root;

    eng::Object* shot = Node(root, "Screenshot", {0, 0.5f}, {0, 0}, {1920, 1080});
    auto* picture = shot->AddBehaviour<eng::RawImage>();
    picture->raycastTarget = true;  // the frozen picture takes the clicks meant for the game
    screen.screenshot = picture;

    eng::Object* bg = Node(root, "Message BG", {0, 0.5f}, {1920, 0}, {1920, 2160});
    screen.messageBG = RectOf(bg);
    auto* backdrop = AddImage(bg, "", eng::Color::White());
    bg->AddBehaviour<eng::Mask>();
    backdrop->raycastTarget = true;
    game.imagesToColour.push_back(backdrop);
    AddImage(Node(bg, "Pattern", kCentre, {0, 0}, {2400, 2400}), "Ui/Rays", eng::Color{1, 1, 1, 0.16f});

    screen.levelReached = Line(bg, "Level Reached", kCentre, {0, 410}, {1600, 110}, "YOU REACHED LEVEL 10",
                               84, eng::Color::White(), eng::TextAnchor::MiddleCenter);
    screen.trainingName = Line(bg, "Training Name", kCentre, {0, 325}, {1600, 60}, "SPEED BEGINNER TRAINING",
                               44, WithAlpha(eng::Color::White(), 0.85f), eng::TextAnchor::MiddleCenter);

    eng::Object* card = Card(bg, "Card", kCentre, {0, -70}, {1340, 700});
    eng::Object* duckBack = Node(card, "Duck Back", {0, 0.5f}, {50, 0}, {500, 500});
    game.imagesToColour.push_back(
        AddImage(duckBack, "Ui/Rounded", WithAlpha(eng::Color::White(), 0.25f), true));
    auto* duck = Node(duckBack, "Duck", kCentre, {0, 0}, {480, 480})->AddBehaviour<eng::RawImage>();
    duck->raycastTarget = false;
    game.upgradePortrait = duck;

    eng::Object* first = Node(card, "First Page", {1, 0.5f}, {-40, 0}, {720, 640});
    screen.skillIcon = AddImage(Node(first, "Skill Icon", {0.5f, 1}, {0, -40}, {200, 200}), "Skills/Speed",
                                eng::Color::White());
    Line(first, "New Stage", {0.5f, 0.5f}, {0, -40}, {700, 70}, "A NEW STAGE IS OPEN", 50, kInk,
         eng::TextAnchor::MiddleCenter);
    eng::Ref<eng::Text> unused;
    eng::Button* next = FrameButton(first, "Next Button", {0, -220}, "NEXT", game, unused);
    next->SetListener([ref] {
        if (TrainingGame* g = ref.Get()) g->UpgradeNext();
    });
    game.upgradeNext1 = next;

    eng::Object* second = Node(card, "Next Page", {1, 0.5f}, {-20, 0}, {760, 680});
    AddImage(second, "Ui/Rounded", kPaper, true);
    screen.nextPanel = second;
    screen.upgradeIcon = AddImage(Node(second, "Upgrade Icon", {0.5f, 1}, {0, -20}, {170, 170}), "Ui/Star",
                                  eng::Color::White());
    screen.upgradeName = Line(second, "Upgrade Name", {0.5f, 1}, {0, -200}, {720, 80}, "", 62, kInk,
                              eng::TextAnchor::MiddleCenter);
    screen.upgradeDescription = Line(second, "Upgrade Description", {0.5f, 1}, {0, -290}, {700, 130}, "", 38,
                                     kInk, eng::TextAnchor::UpperCenter, false);
    screen.hasBeenUpgraded = Line(second, "Has Been Upgraded", {0.5f, 1}, {0, -425}, {700, 50},
                                  "Has been upgraded", 36, kInk, eng::TextAnchor::MiddleCenter);
    eng::Button* done = FrameButton(second, "Continue Button", {0, -240}, "CONTINUE", game, unused);
    done->SetListener([ref] {
        if (TrainingGame* g = ref.Get()) g->HideUpgradeMessage();
    });
    game.upgradeNext2 = done;
    second->SetActive(false);
    root->SetActive(false);
}

}  // namespace training_screens
