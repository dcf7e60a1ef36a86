// The XP meter's own look: a paper card with the skill icon, the skill's name and level over a bar.
#include "core/ui/Kit.h"
#include "training/LevelUpNotice.h"
#include "training/XPMeter.h"

XPMeter* XPMeter::Build(eng::Object* parent, std::string name) {
    eng::Object* root = kit::Node(parent, std::move(name), {0, 0}, {390, 150});
    eng::Object* shadow = kit::Node(root, "Shadow", {0, -8}, {390, 150});
    kit::Picture(shadow, "Ui/Rounded", palette::shadow, true);
    kit::Picture(kit::Fill(root, "Back"), "Ui/Rounded", palette::cream, true);

    auto* meter = root->AddBehaviour<XPMeter>();
    eng::Object* iconBack = kit::Anchored(root, "Icon Back", {0, 0.5f}, {14, 0}, {118, 118});
    kit::Picture(iconBack, "Ui/Rounded", palette::shade, true);
    meter->icon =
        kit::Picture(kit::Node(iconBack, "Icon", {0, 0}, {100, 100}), "Skills/Speed", eng::Color::White());

    meter->skillName = kit::AddText(kit::Anchored(root, "Skill Name", {0, 1}, {146, -12}, {140, 44}), "SPEED",
                                    30, palette::ink, eng::TextAnchor::MiddleLeft);
    meter->skillName->wrap = false;
    // The level reads at the skill name's size, a shade lighter.
    meter->level = kit::AddText(kit::Anchored(root, "Level", {1, 1}, {-16, -12}, {150, 44}), "LEVEL 0", 30,
                                palette::ink.WithAlpha(0.8f), eng::TextAnchor::MiddleRight);
    meter->level->wrap = false;

    eng::Object* track = kit::Anchored(root, "Track", {0, 0}, {146, 14}, {kFullWidth + 12, kBarHeight + 12});
    kit::Picture(track, "Ui/Rounded", palette::shade, true);
    eng::Object* fill = kit::Anchored(track, "Progress Bar", {0, 0.5f}, {6, 0}, {0, kBarHeight});
    meter->progressBar = kit::Picture(fill, "Ui/Rounded", eng::Color::White(), true);
    // A soft shine across the top of the bar keeps it from reading as flat paint.
    eng::Object* shine = kit::Anchored(fill, "Shine", {0.5f, 1}, {0, -8}, {0, 18});
    if (auto* rect = kit::RectOf(shine)) {
        rect->SetAnchors({0, 1}, {1, 1});
        rect->sizeDelta = {-24, 16};
    }
    kit::Picture(shine, "Ui/Rounded", palette::white.WithAlpha(0.35f), true);
    return meter;
}
