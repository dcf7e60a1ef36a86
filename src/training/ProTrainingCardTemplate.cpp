// The "Pro Training Card" template: one pro training's card (skill icon and name, description,
// level cap and the skill's XP bar) with BEGIN and BACK, over a frosted backdrop.
#include "core/tween/MultiAnimate.h"
#include "core/ui/MenuKit.h"
#include "core/ui/UiBuild.h"
#include "engine/core/Scene.h"
#include "training/ProTrainingUI.h"
#include "training/XPMeter.h"

namespace {
constexpr int kCardOrder = 145;

eng::Object* Band(eng::Object* card, const char* name, eng::Vec2 at, eng::Vec2 size, eng::Color colour) {
    eng::Object* o = uibuild::Node(card, name, at, size);
    uibuild::Card(o, colour);
    o->AddBehaviour<MultiAnimate>();
    return o;
}

eng::Object* BuildProCard(eng::Engine&) {
    eng::Object* root = uibuild::CanvasRoot(ProTrainingUI::kTemplate, kCardOrder);
    root->Get<eng::Canvas>()->SetSortingLayer("Foreground");
    root->AddBehaviour<menu::FitMenuCanvas>();
    uibuild::Blur(root);
    auto* ui = root->AddBehaviour<ProTrainingUI>();
    eng::Object* card = uibuild::Node(root, "Card", {0, -20}, {1000, 820});
    uibuild::Card(uibuild::Node(card, "Shadow", {0, -14}, {1000, 820}), {0.1f, 0.06f, 0.05f, 0.3f});
    uibuild::Card(uibuild::Stretched(card, "Face"), uibuild::kCream);

    eng::Object* top = Band(card, "Top", {0, 310}, {940, 160}, {0.36f, 0.25f, 0.62f, 1});
    ui->top = top->Get<MultiAnimate>();
    ui->icon = uibuild::AddImage(uibuild::Node(top, "Icon", {-360, 0}, {120, 120}), "");
    ui->icon->preserveAspect = true;
    ui->title = uibuild::Label(top, "Title", "endurance", 76, {40, 20}, {640, 90}, eng::Color::White(),
                               eng::TextAnchor::MiddleLeft);
    ui->subtitle = uibuild::Label(top, "Subtitle", "PRO TRAINING", 36, {40, -45}, {640, 50},
                                  eng::Color::White(), eng::TextAnchor::MiddleLeft);

    eng::Object* mid = Band(card, "Mid", {0, 60}, {940, 300}, {1, 1, 1, 1});
    ui->mid = mid->Get<MultiAnimate>();
    ui->description = uibuild::Label(mid, "Description", "", 36, {0, 20}, {860, 220}, uibuild::kInk,
                                     eng::TextAnchor::MiddleCenter, false);
    ui->maxLevel = uibuild::Label(mid, "Max Level", "Max Level: 100", 34, {0, -115}, {860, 50});

    eng::Object* bottom = Band(card, "Bottom", {0, -250}, {940, 200}, {0.95f, 0.9f, 0.8f, 1});
    ui->bottom = bottom->Get<MultiAnimate>();
    XPMeter* meter = XPMeter::Build(bottom);
    if (auto* rect = meter->GetObject().Get<eng::RectTransform>()) rect->anchoredPosition = {-230, 0};
    ui->xpMeter = meter;
    menu::Button(*bottom, "BACK", {150, 0}, {220, 110},
                 [ui] {
                     ui->ReturnDialogueAndVavoMovement();
                     ui->DeActivate();
                 },
                 {.background = uibuild::kStop, .text = menu::colours::white});
    menu::Button(*bottom, "BEGIN", {370, 0}, {220, 110}, [ui] { ui->BeginMiniGame(); },
                 {.background = uibuild::kGo, .pulse = true, .firstSelection = true});
    return root;
}
}  // namespace

ENG_TEMPLATE(ProTrainingUI::kTemplate, BuildProCard)
