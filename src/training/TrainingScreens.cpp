/*
 * Builds the instructions, results and upgrade panels from kit pieces and stores the parts that
 * change in TrainingGame's fields. Most texts and icons set here are placeholders, which SetUp,
 * EndRun and ShowUpgradeMessage replace. Graphics added to imagesToColour get the skill's colour
 * in SetUp, so the panels have to be built before it runs. The buttons call back into the game
 * through a Ref. The results and upgrade panels are left hidden until the game opens them, while
 * the instructions are visible from the start.
 */
#include "training/TrainingScreens.h"

#include "core/input/InputSystem.h"
#include "core/ui/Kit.h"
#include "training/XPMeter.h"

namespace training_screens {

namespace {
using kit::kCentre;

// A band in the skill's colour across the top of a card (tinted when the run starts).
eng::Object* Header(eng::Object* card, TrainingGame& game, eng::Vec2 size) {
    eng::Object* band = kit::Anchored(card, "Header", {0.5f, 1}, {0, 0}, size);
    game.imagesToColour.push_back(kit::Picture(band, "Ui/Rounded", eng::Color::White(), true));
    // Squares off the band's lower corners so it meets the paper in a straight line.
    eng::Object* square = kit::Anchored(band, "Square", {0.5f, 0}, {0, 0}, {size.x, 40});
    game.imagesToColour.push_back(kit::Picture(square, "", eng::Color::White()));
    return band;
}

// The name is more than a label: the game looks up "Trophies", "Best Score" and "New Stage" by it,
// so renaming one of those lines here stops its text from being updated.
eng::Text* Line(eng::Object* parent, const char* name, eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size,
                std::string text, float fontSize, eng::Color colour, eng::TextAnchor align,
                bool bold = true) {
    return kit::AddText(kit::Anchored(parent, name, anchor, position, size), std::move(text), fontSize,
                        colour, align, bold);
}

// Shared by the results and upgrade screens. The button is made without gamepad selection, because
// the results panel chooses through its InputSystem while the upgrade screen adds selection itself
// with MakeSelectable.
eng::Button* FrameButton(eng::Object* parent, const char* name, eng::Vec2 position, const char* label,
                         TrainingGame& game, eng::Ref<eng::Text>& labelOut) {
    // The lip and the caption take the skill's colour when the run starts.
    eng::Button* button = kit::RaisedButton(
        parent, name, label, position, {330, 116},
        {.face = palette::white, .fontSize = 50, .captionShadow = false, .selectable = false});
    // The lip and the caption are looked up by the child names RaisedButton gives them. If a
    // lookup fails, that part is passed over and keeps its first colour.
    if (eng::Object* lip = button->GetObject().FindChild("Lip"))
        game.imagesToColour.push_back(lip->Get<eng::Image>());
    if (eng::Object* text = button->GetObject().FindChild("Face/Caption")) {
        auto* t = text->Get<eng::Text>();
        // Lets the caption draw a ticket through a sprite tag, which the arcade caption of the
        // retry button uses for its cost.
        t->spriteAsset = "Ui/Tickets";
        labelOut = t;
        game.imagesToColour.push_back(t);
    }
    return button;
}
}  // namespace

// This panel is not hidden at the end like the other two, since it is what the player reads during
// the frozen start. HideAfter takes it down one second after the run begins.
void BuildInstructions(eng::Object* canvas, TrainingGame& game) {
    eng::Object* panel = kit::Fill(canvas, "Instructions");
    game.instructions = panel;
    eng::Object* card = kit::Card(panel, "Card", {0, 20}, {1080, 600});
    Header(card, game, {1080, 170});
    eng::Object* iconBack = kit::Anchored(card, "Icon Back", {0, 1}, {40, -25}, {120, 120});
    kit::Picture(iconBack, "Ui/Rounded", palette::white.WithAlpha(0.9f), true);
    game.icon =
        kit::Picture(kit::Node(iconBack, "Icon", {0, 0}, {100, 100}), "Skills/Speed", eng::Color::White());
    game.skillTitle = Line(card, "Skill Title", {0, 1}, {190, -30}, {840, 110}, "SPEED", 96,
                           eng::Color::White(), eng::TextAnchor::MiddleLeft);
    game.trainingType = Line(card, "Training Type", {0.5f, 1}, {0, -190}, {1000, 60}, "BEGINNER TRAINING", 46,
                             palette::ink, eng::TextAnchor::MiddleCenter);
    // Both lines start empty and are filled from the training asset. Without that asset they stay
    // empty.
    game.instructions1 = Line(card, "Instructions 1", {0.5f, 1}, {0, -270}, {960, 70}, "", 44, palette::ink,
                              eng::TextAnchor::MiddleCenter, false);
    game.instructions2 = Line(card, "Instructions 2", {0.5f, 1}, {0, -345}, {960, 70}, "", 44, palette::ink,
                              eng::TextAnchor::MiddleCenter, false);
    eng::Object* rule = kit::Anchored(card, "Rule", {0.5f, 0}, {0, 150}, {760, 6});
    kit::Picture(rule, "Ui/Rounded", palette::shade, true);
    // SetUp swaps in the wording for the input device in use and the skill's colour at a faint
    // alpha, which WaitToStart then raises.
    game.clickToStart = Line(card, "Click To Start", {0.5f, 0}, {0, 40}, {900, 90}, "Tap to start", 64,
                             palette::ink, eng::TextAnchor::MiddleCenter);
}

// The plain reference is used just while building; the Ref is what the button listeners keep, as
// they run much later.
void BuildResults(eng::Object* canvas, TrainingGame& game, eng::Ref<TrainingGame> ref) {
    eng::Object* panel = kit::Fill(canvas, "Training Over");
    game.trainingOver = panel;
    eng::Object* card = kit::Card(panel, "Card", {0, 0}, {1280, 800});
    Header(card, game, {1280, 140});
    eng::Object* iconBack = kit::Anchored(card, "Icon Back", {0, 1}, {36, -18}, {104, 104});
    kit::Picture(iconBack, "Ui/Rounded", palette::white.WithAlpha(0.9f), true);
    game.trainingOverIcon =
        kit::Picture(kit::Node(iconBack, "Icon", {0, 0}, {88, 88}), "Skills/Speed", eng::Color::White());
    Line(card, "Title", {0.5f, 1}, {0, -20}, {900, 100}, "TRAINING OVER", 76, eng::Color::White(),
         eng::TextAnchor::MiddleCenter);

    eng::Object* duckBack = kit::Anchored(card, "Duck Back", {0, 1}, {60, -180}, {420, 420});
    kit::Picture(duckBack, "Ui/Rounded", palette::shade, true);
    // A RawImage, because it shows the texture of a portrait camera and not a sprite. EndRun
    // supplies that texture when the run is over.
    auto* portrait = kit::Node(duckBack, "Duck", {0, 0}, {400, 400})->AddBehaviour<eng::RawImage>();
    portrait->raycastTarget = false;
    game.trainingOverPortrait = portrait;

    game.xpGained = Line(card, "XP Gained", {1, 1}, {-60, -180}, {700, 100}, "YOU GAINED 0<size=50>XP</size>",
                         76, palette::ink, eng::TextAnchor::MiddleLeft);
    XPMeter* meter = XPMeter::Build(card, "Results XP Meter");
    // The meter comes with a layout of its own, so it is pinned again here. With anchor and pivot
    // both at the top right, its right edge sits 370 in from the card's edge and its top 300 down.
    if (auto* rect = kit::RectOf(&meter->GetObject())) {
        rect->SetAnchors({1, 1}, {1, 1});
        rect->pivot = {1, 1};
        rect->anchoredPosition = {-370, -300};
    }
    game.trainingOverXPMeter = meter;
    // The "(+0)" is not meant to be seen: EndRun writes the real number and hides the label when
    // no level was gained.
    game.levelsGainedText = Line(card, "Levels Gained", {1, 1}, {-160, -335}, {190, 80}, "(+0)", 64,
                                 palette::ink, eng::TextAnchor::MiddleCenter);

    eng::Object* coins = kit::Anchored(card, "Coins", {1, 1}, {-60, -480}, {700, 90});
    game.trainingOverCoins = coins;
    Line(coins, "Label", {0, 0.5f}, {0, 0}, {220, 80}, "COINS", 46, palette::ink.WithAlpha(0.7f),
         eng::TextAnchor::MiddleLeft);
    // The coin colours are made for dark backgrounds, so the count sits on a dark pill.
    kit::Rounded(kit::Anchored(coins, "Coins Back", {0, 0.5f}, {200, 0}, {480, 80}), palette::ink);
    game.totalCoins = Line(coins, "Total Coins", {0, 0.5f}, {220, 0}, {440, 80}, "", 46, palette::ink,
                           eng::TextAnchor::MiddleCenter);
    game.totalCoins->spriteAsset = "Ui/Coins";

    // Takes the same part of the card as the coin row above, so the two must not be shown
    // together. This one is off by default, and SetUp swaps them for an arcade run.
    eng::Object* arcade = kit::Anchored(card, "Arcade", {1, 1}, {-60, -450}, {700, 150});
    game.trainingOverArcade = arcade;
    auto* trophies = Line(arcade, "Trophies", {0.5f, 1}, {0, 0}, {700, 70}, "", 44, palette::ink,
                          eng::TextAnchor::MiddleLeft);
    // The sheet behind the sprite tags in the arcade results, where 0, 1 and 2 stand before the
    // gold, silver and bronze scores.
    trophies->spriteAsset = "Ui/Trophies";
    auto* best = Line(arcade, "Best Score", {0.5f, 0}, {0, 0}, {700, 70}, "", 44, palette::ink,
                      eng::TextAnchor::MiddleLeft);
    best->spriteAsset = "Ui/Trophies";
    arcade->SetActive(false);

    eng::Button* retry = FrameButton(card, "Retry Button", {-200, -300}, "RETRY", game, game.retry);
    // The Ref is copied into the listener and resolved at the press, so a button that outlives its
    // game does nothing.
    retry->SetListener([ref] {
        if (TrainingGame* g = ref.Get()) g->Retry();
    });
    game.retryButton = retry;
    eng::Button* menu = FrameButton(card, "Menu Button", {200, -300}, "MENU", game, game.menu);
    menu->SetListener([ref] {
        if (TrainingGame* g = ref.Get()) g->Menu();
    });
    game.menuButton = menu;
    // Left and right choose between the two buttons; until then the shortcut retries.
    auto* choice = panel->AddBehaviour<InputSystem>();
    // The options are listed in the order the buttons stand, retry on the left and menu on the
    // right. Each entry is added first and bound in place.
    for (eng::Button* option : {retry, menu}) {
        choice->options.emplace_back();
        choice->options.back().Bind(&option->GetObject());
    }
    choice->defaultOption.Bind(&retry->GetObject());
    // The colour for the option not chosen is missing here because it is the skill's colour, which
    // SetUp fills in.
    choice->selected = palette::ink;
    game.inputSystem = choice;
    panel->SetActive(false);
}

// The root holds two screens side by side: the frozen game picture at x 0 and the message one
// screen width to its right. Sliding the root left by that width moves the picture out and the
// message in, so one movement drives both.
void BuildUpgradeScreen(eng::Object* canvas, TrainingGame& game, eng::Ref<TrainingGame> ref) {
    TrainingGame::UpgradeMessage& screen = game.upgradeMessage;
    eng::Object* root = kit::Fill(canvas, "Upgrade Message");
    screen.gameObject = root;

    eng::Object* shot = kit::Anchored(root, "Screenshot", {0, 0.5f}, {0, 0}, {1920, 1080});
    auto* picture = shot->AddBehaviour<eng::RawImage>();
    picture->raycastTarget = true;  // the frozen picture takes the clicks meant for the game
    screen.screenshot = picture;

    // The widths of 1920 here and on the screenshot are starting values; ShowUpgradeMessage sets
    // both to the real canvas width before the slide.
    eng::Object* bg = kit::Anchored(root, "Message BG", {0, 0.5f}, {1920, 0}, {1920, 2160});
    screen.messageBG = kit::RectOf(bg);
    auto* backdrop = kit::Picture(bg, "", eng::Color::White());
    // Clips the ray pattern, which at 2400 square is larger than the panel, to the edges of the
    // backdrop.
    bg->AddBehaviour<eng::Mask>();
    backdrop->raycastTarget = true;
    game.imagesToColour.push_back(backdrop);
    kit::Picture(kit::Node(bg, "Pattern", {0, 0}, {2400, 2400}), "Ui/Rays", palette::white.WithAlpha(0.16f));

    screen.levelReached = Line(bg, "Level Reached", kCentre, {0, 410}, {1600, 110}, "YOU REACHED LEVEL 10",
                               84, eng::Color::White(), eng::TextAnchor::MiddleCenter);
    screen.trainingName = Line(bg, "Training Name", kCentre, {0, 325}, {1600, 60}, "SPEED BEGINNER TRAINING",
                               44, eng::Color::White().WithAlpha(0.85f), eng::TextAnchor::MiddleCenter);

    eng::Object* card = kit::Card(bg, "Card", {0, -70}, {1340, 700});
    eng::Object* duckBack = kit::Anchored(card, "Duck Back", {0, 0.5f}, {50, 0}, {500, 500});
    // The alpha of 0.25 survives the tinting in SetUp, which changes the colour alone.
    game.imagesToColour.push_back(
        kit::Picture(duckBack, "Ui/Rounded", eng::Color::White().WithAlpha(0.25f), true));
    auto* duck = kit::Node(duckBack, "Duck", {0, 0}, {480, 480})->AddBehaviour<eng::RawImage>();
    duck->raycastTarget = false;
    game.upgradePortrait = duck;

    eng::Object* first = kit::Anchored(card, "First Page", {1, 0.5f}, {-40, 0}, {720, 640});
    screen.skillIcon = kit::Picture(kit::Anchored(first, "Skill Icon", {0.5f, 1}, {0, -40}, {200, 200}),
                                    "Skills/Speed", eng::Color::White());
    // ShowMilestone finds this line by its name and changes it to "TRAINING COMPLETE" when the
    // level limit is reached.
    Line(first, "New Stage", {0.5f, 0.5f}, {0, -40}, {700, 70}, "A NEW STAGE IS OPEN", 50, palette::ink,
         eng::TextAnchor::MiddleCenter);
    // FrameButton needs somewhere to put the caption, but these two captions stay as they are, so
    // both buttons share this throwaway Ref.
    eng::Ref<eng::Text> unused;
    eng::Button* next = FrameButton(first, "Next Button", {0, -220}, "NEXT", game, unused);
    // UpgradeNext ignores the press until the slide has finished, so the button needs no check of
    // its own.
    next->SetListener([ref] {
        if (TrainingGame* g = ref.Get()) g->UpgradeNext();
    });
    game.upgradeNext1 = next;
    // UpgradeMessageAnimation looks for a GamepadSelectable on this button to give it the focus,
    // and FrameButton does not add one.
    kit::MakeSelectable(&next->GetObject());

    // The second page is opaque and slightly larger than the first, 760 by 680 against 720 by 640,
    // so it covers that page when RevealPage brings it in and the first page need not be switched
    // off.
    eng::Object* second = kit::Anchored(card, "Next Page", {1, 0.5f}, {-20, 0}, {760, 680});
    kit::Picture(second, "Ui/Rounded", palette::cream, true);
    screen.nextPanel = second;
    screen.upgradeIcon = kit::Picture(kit::Anchored(second, "Upgrade Icon", {0.5f, 1}, {0, -20}, {170, 170}),
                                      "Ui/Star", eng::Color::White());
    screen.upgradeName = Line(second, "Upgrade Name", {0.5f, 1}, {0, -200}, {720, 80}, "", 62, palette::ink,
                              eng::TextAnchor::MiddleCenter);
    screen.upgradeDescription = Line(second, "Upgrade Description", {0.5f, 1}, {0, -290}, {700, 130}, "", 38,
                                     palette::ink, eng::TextAnchor::UpperCenter, false);
    screen.hasBeenUpgraded = Line(second, "Has Been Upgraded", {0.5f, 1}, {0, -425}, {700, 50},
                                  "Has been upgraded", 36, palette::ink, eng::TextAnchor::MiddleCenter);
    eng::Button* done = FrameButton(second, "Continue Button", {0, -240}, "CONTINUE", game, unused);
    done->SetListener([ref] {
        if (TrainingGame* g = ref.Get()) g->HideUpgradeMessage();
    });
    game.upgradeNext2 = done;
    kit::MakeSelectable(&done->GetObject());
    // Hidden separately from the root, because opening the upgrade screen must show the first page
    // alone.
    second->SetActive(false);
    root->SetActive(false);
}

}  // namespace training_screens
