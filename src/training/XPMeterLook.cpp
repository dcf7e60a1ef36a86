// The XP meter's own look: a paper card with the skill icon, the skill's name and level over a bar.
#include "training/LevelUpNotice.h"
#include "training/TrainingLook.h"
#include "training/XPMeter.h"

using namespace training_look;

XPMeter* XPMeter::Build(eng::Object* parent, std::string name) {
    eng::Object* root = Node(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {390, 150});
    eng::Object* shadow = Node(root, "Shadow", {0.5f, 0.5f}, {0, -8}, {390, 150});
    AddImage(shadow, "Ui/Rounded", kShade, true);
    AddImage(Fill(root, "Back"), "Ui/Rounded", kPaper, true);

    auto* meter = root->AddBehaviour<XPMeter>();
    eng::Object* iconBack = Node(root, "Icon Back", {0, 0.5f}, {14, 0}, {118, 118});
    AddImage(iconBack, "Ui/Rounded", kTrack, true);
    meter->icon = AddImage(Node(iconBack, "Icon", {0.5f, 0.5f}, {0, 0}, {100, 100}), "Skills/Speed",
                           eng::Color::White());

    meter->skillName = AddLabel(Node(root, "Skill Name", {0, 1}, {146, -12}, {140, 44}), "SPEED", 30, kInk,
                                eng::TextAnchor::MiddleLeft);
    meter->skillName->wrap = false;
    meter->level = AddLabel(Node(root, "Level", {1, 1}, {-16, -12}, {140, 44}), "LEVEL 0", 26,
                            WithAlpha(kInk, 0.75f), eng::TextAnchor::MiddleRight);
    meter->level->wrap = false;
    meter->level->spriteAsset = "Ui/Icons";

    eng::Object* track = Node(root, "Track", {0, 0}, {146, 14}, {kFullWidth + 12, kBarHeight + 12});
    AddImage(track, "Ui/Rounded", kTrack, true);
    eng::Object* fill = Node(track, "Progress Bar", {0, 0.5f}, {6, 0}, {0, kBarHeight});
    meter->progressBar = AddImage(fill, "Ui/Rounded", eng::Color::White(), true);
    // A soft shine across the top of the bar keeps it from reading as flat paint.
    eng::Object* shine = Node(fill, "Shine", {0.5f, 1}, {0, -8}, {0, 18});
    if (auto* rect = RectOf(shine)) {
        rect->SetAnchors({0, 1}, {1, 1});
        rect->sizeDelta = {-24, 16};
    }
    AddImage(shine, "Ui/Rounded", eng::Color{1, 1, 1, 0.35f}, true);
    return meter;
}
