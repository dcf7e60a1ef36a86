#include "training/TrainingCanvas.h"

#include "core/tween/Animate.h"
#include "core/util/CameraFinder.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/ui/ScreenSetup.h"
#include "training/LevelUpNotice.h"
#include "training/TrainingGame.h"
#include "training/TrainingLook.h"
#include "training/TrainingScreens.h"
#include "training/XPMeter.h"

using namespace training_look;

namespace {

eng::Object* BuildPauseButton(eng::Object* canvas, eng::Ref<TrainingGame> game) {
    eng::Button* button = AddButton(canvas, "Pause Button", {1, 1}, {-36, -36}, {116, 116}, "", kPaper);
    for (float x : {-17.0f, 17.0f}) {
        eng::Object* bar = Node(&button->GetObject(), "Bar", {0.5f, 0.5f}, {x, 0}, {20, 56});
        AddImage(bar, "Ui/Rounded", kInk, true);
    }
    button->SetListener([game] {
        if (TrainingGame* g = game.Get()) g->Pause();
    });
    return &button->GetObject();
}

// The coin message hangs above the top edge and drops in while a coin is fresh.
void BuildCoinMessage(eng::Object* canvas, TrainingGame& game) {
    // A dark card, so the gold, silver and bronze of the coin text stand out.
    eng::Object* card = Card(canvas, "Coin Message", {0.5f, 1}, {0, 150}, {320, 104}, WithAlpha(kInk, 0.88f));
    auto* label = AddLabel(Fill(card, "Coins"), "+1", 54, kInk);
    label->spriteAsset = "Ui/Coins";
    label->wrap = false;
    game.coins = label;
    auto* tween = card->Parent()->AddBehaviour<AnimateUI>();
    tween->animateYAxis = true;
    tween->yPositionToSet = Animate::Positions::end;
    tween->yPosition = -34;
    tween->animationDuration = 0.25f;
    tween->animationCurveY = eng::AnimationCurve::Linear(0, 0, 1, 1);
    game.coinAnimate = tween;
}

eng::Image* BuildBlur(eng::Object* canvas) {
    eng::Object* o = Fill(canvas, "Blur");
    auto* image = AddImage(o, "", eng::Color{1, 0.98f, 0.95f, 1});
    image->SetMaterial(eng::Material::Create("Custom/BLUR"));
    return image;
}

LevelUpNotice* BuildLevelUp(eng::Object* parent, eng::Vec2 anchor, eng::Vec2 position, float size) {
    eng::Object* root = Node(parent, "Level Up Message", anchor, position, {size * 9, size * 1.6f});
    auto* audio = root->AddBehaviour<eng::AudioSource>();
    audio->clipPath = "Audio/SFX/Level Up.wav";
    eng::Object* shadow = Node(root, "Shadow", {0.5f, 0.5f}, {0, -size * 0.08f}, {size * 9, size * 1.6f});
    AddLabel(shadow, "LEVEL UP!", size, Darker(kGold, 0.55f))->wrap = false;
    AddLabel(Fill(root, "Label"), "LEVEL UP!", size, kGold)->wrap = false;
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
    if (auto* rect = RectOf(&meter->GetObject())) {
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
