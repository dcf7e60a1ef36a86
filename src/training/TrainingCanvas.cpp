#include "training/TrainingCanvas.h"

#include "core/tween/Animate.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ScreenSetup.h"
#include "training/LevelUpNotice.h"
#include "training/TrainingGame.h"
#include "training/TrainingScreens.h"
#include "training/XPMeter.h"

namespace {

eng::Object* BuildPauseButton(eng::Object* canvas, eng::Ref<TrainingGame> game) {
    // Out of the gamepad cursor's reach: the pad plays the training, and its menu button pauses.
    eng::Button* button = kit::RaisedButton(canvas, "Pause Button", "", {-36, -36}, {116, 116},
                                            {.face = palette::cream, .selectable = false, .anchor = {1, 1}});
    for (float x : {-17.0f, 17.0f}) {
        eng::Object* bar = kit::Node(&button->GetObject(), "Bar", {x, 0}, {20, 56});
        kit::Picture(bar, "Ui/Rounded", palette::ink, true);
    }
    button->SetListener([game] {
        if (TrainingGame* g = game.Get()) g->Pause();
    });
    return &button->GetObject();
}

// The coin message hangs above the top edge and drops in while a coin is fresh.
void BuildCoinMessage(eng::Object* canvas, TrainingGame& game) {
    // A dark card, so the gold, silver and bronze of the coin text stand out.
    eng::Object* card =
        kit::Card(canvas, "Coin Message", {0, 150}, {320, 104}, palette::ink.WithAlpha(0.88f), {0.5f, 1});
    auto* label = kit::AddText(kit::Fill(card, "Coins"), "+1", 54, palette::ink);
    label->spriteAsset = "Ui/Coins";
    label->wrap = false;
    game.coins = label;
    auto* tween = card->AddBehaviour<AnimateUI>();
    tween->animateYAxis = true;
    tween->yPositionToSet = Animate::Positions::end;
    tween->yPosition = -34;
    tween->animationDuration = 0.25f;
    tween->animationCurveY = eng::AnimationCurve::Linear(0, 0, 1, 1);
    game.coinAnimate = tween;
}

eng::Image* BuildBlur(eng::Object* canvas) {
    // Drawn over the pause button and the meter, so it must let the pointer through to them.
    eng::Image* image = kit::Blur(canvas);
    image->raycastTarget = false;
    return image;
}

LevelUpNotice* BuildLevelUp(eng::Object* parent, eng::Vec2 anchor, eng::Vec2 position, float size) {
    eng::Object* root = kit::Anchored(parent, "Level Up Message", anchor, position, {size * 9, size * 1.6f});
    auto* audio = root->AddBehaviour<eng::AudioSource>();
    audio->clipPath = "Audio/SFX/Level Up.wav";
    eng::Object* shadow = kit::Node(root, "Shadow", {0, -size * 0.08f}, {size * 9, size * 1.6f});
    kit::AddText(shadow, "LEVEL UP!", size, palette::Darker(palette::gold, 0.55f))->wrap = false;
    kit::AddText(kit::Fill(root, "Label"), "LEVEL UP!", size, palette::gold)->wrap = false;
    auto* notice = root->AddBehaviour<LevelUpNotice>();
    for (eng::Object* child : root->Children()) child->SetActive(false);
    return notice;
}

}  // namespace

TrainingGame* CreateTrainingFrame(eng::Engine& engine, std::string rulesSceneName) {
    // The coin pick-up's sparkle is rasterised now, so the first coin of a run does not stutter.
    eng::Sprites::Load("Ui/Spark");
    eng::Object* canvas = engine.CreateObject("Training Canvas");
    // Everything is wired while the frame sleeps, so the framework wakes with its parts in place.
    canvas->SetActive(false);
    canvas->layer = eng::kUiLayer;
    auto* canvasBehaviour = canvas->AddBehaviour<eng::Canvas>();
    canvasBehaviour->worldCamera = CameraFinder::ui();
    canvasBehaviour->sortingOrder = 10;
    canvas->AddBehaviour<eng::RectTransform>();
    auto* game = canvas->AddBehaviour<TrainingGame>();
    game->rulesSceneName = std::move(rulesSceneName);
    eng::Ref<TrainingGame> ref(game);

    XPMeter* meter = XPMeter::Build(canvas, "XP Meter");
    if (auto* rect = kit::RectOf(&meter->GetObject())) {
        rect->SetAnchors({0, 1}, {0, 1});
        rect->pivot = {0, 1};
        rect->anchoredPosition = {36, -36};
    }
    game->xpMeter = meter;
    BuildPauseButton(canvas, ref);
    BuildCoinMessage(canvas, *game);

    game->blur = BuildBlur(canvas);
    training_screens::BuildInstructions(canvas, *game);
    training_screens::BuildResults(canvas, *game, ref);
    game->levelUpMessage = BuildLevelUp(canvas, {0.5f, 0.5f}, {0, 220}, 110);
    meter->levelUpMessage = game->levelUpMessage;
    if (game->trainingOverXPMeter)
        game->trainingOverXPMeter->levelUpMessage =
            BuildLevelUp(game->trainingOver ? game->trainingOver.Get() : canvas, {0.5f, 1}, {0, 10}, 90);
    training_screens::BuildUpgradeScreen(canvas, *game, ref);
    game->trainingCompleteMessage.midTitle = "Training Complete!";
    game->trainingCompleteMessage.midSubtitle =
        "Every stage of this training is yours. Come back any time to collect coins.";
    game->trainingCompleteMessage.icon = eng::SpriteRef("Training/Complete");

    canvas->SetActive(true);
    return game;
}
