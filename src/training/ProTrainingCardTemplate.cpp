// The "Pro Training Card" template: one pro training's card (skill icon and name, description,
// level cap and the skill's XP bar) with BEGIN and BACK, over a frosted backdrop.
#include "core/tween/MultiAnimate.h"
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"
#include "training/ProTrainingUI.h"
#include "training/XPMeter.h"

namespace {
constexpr int kCardOrder = 145;

// Attaches the MultiAnimate that the builder fetches with Get right after each call. Without it
// SetTraining would have no panel animation to play.
eng::Object* Band(eng::Object* card, const char* name, eng::Vec2 at, eng::Vec2 size, eng::Color colour) {
    eng::Object* o = kit::Node(card, name, at, size);
    kit::Rounded(o, colour);
    o->AddBehaviour<MultiAnimate>();
    return o;
}

// Builds the card with starting texts and hands its parts to ProTrainingUI, whose SetTraining
// fills in the title, description, icon and XP bar. SetTraining has to follow, as BEGIN does
// nothing while no training is set.
eng::Object* BuildProCard(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot(ProTrainingUI::kTemplate, kCardOrder);
    root->Get<eng::Canvas>()->SetSortingLayer("Foreground");
    root->AddBehaviour<kit::FitMenuCanvas>();
    kit::Blur(root);
    auto* ui = root->AddBehaviour<ProTrainingUI>();
    eng::Object* card = kit::Card(root, "Card", {0, -20}, {1000, 820});

    eng::Object* top = Band(card, "Top", {0, 310}, {940, 160}, palette::plum);
    ui->top = top->Get<MultiAnimate>();
    ui->icon = kit::AddImage(kit::Node(top, "Icon", {-360, 0}, {120, 120}), "");
    ui->icon->preserveAspect = true;
    ui->title = kit::Label(top, "Title", "endurance", 76, {40, 20}, {640, 90}, eng::Color::White(),
                           eng::TextAnchor::MiddleLeft);
    ui->subtitle = kit::Label(top, "Subtitle", "PRO TRAINING", 36, {40, -45}, {640, 50}, eng::Color::White(),
                              eng::TextAnchor::MiddleLeft);

    eng::Object* mid = Band(card, "Mid", {0, 60}, {940, 300}, palette::white);
    ui->mid = mid->Get<MultiAnimate>();
    ui->description = kit::Label(mid, "Description", "", 36, {0, 20}, {860, 220}, palette::ink,
                                 eng::TextAnchor::MiddleCenter, false);
    // SetTraining only recolours this label and the subtitle, so the wording given here stays.
    ui->maxLevel = kit::Label(mid, "Max Level", "Max Level: 100", 34, {0, -115}, {860, 50});

    eng::Object* bottom = Band(card, "Bottom", {0, -250}, {940, 200}, palette::creamDeep);
    ui->bottom = bottom->Get<MultiAnimate>();
    XPMeter* meter = XPMeter::Build(bottom);
    // Shifts the meter to the left to leave room for the two buttons, placed at x 125 and 355.
    if (auto* rect = meter->GetObject().Get<eng::RectTransform>()) rect->anchoredPosition = {-230, 0};
    ui->xpMeter = meter;
    // Both button callbacks hold a plain pointer to ui, which lives on the root above them, so
    // they rely on the card being destroyed as a whole. BACK releases the menu hold at once, while
    // the card itself remains for the 0.6 delay that DeActivate passes.
    kit::Button(bottom, "BACK", {125, 0}, {210, 110},
                [ui] {
                    ui->ReturnDialogueAndVavoMovement();
                    ui->DeActivate();
                },
                {.background = palette::stop, .text = palette::white});
    kit::Button(bottom, "BEGIN", {355, 0}, {210, 110}, [ui] { ui->BeginMiniGame(); },
                {.background = palette::go, .pulse = true, .firstSelection = true});
    return root;
}
}  // namespace

ENG_TEMPLATE(ProTrainingUI::kTemplate, BuildProCard)
