/*
 * Slides two letterbox bars over the screen while CinematicSliders::on is set. BuildBars puts the
 * behaviour on the overworld's own object, and Update follows the shared flag from then on, making
 * the bars when it first needs them. A single progress value moves both bars in mirror image. The
 * menu button's active state is also written from the flag.
 */
#include "story/CinematicSliderBars.h"

#include <algorithm>

#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldParts.h"

namespace slider_bars {
void Place(eng::Object* bar, float y) {
    if (auto* rt = bar ? bar->Get<eng::RectTransform>() : nullptr) rt->anchoredPosition = {0, y};
}

// The bars themselves are made the first time a scene asks for them: most visits never do.
void MakeBars(CinematicSliderBars& bars) {
    eng::Object* root = kit::CanvasRoot("Cinematic Sliders", 880);
    auto* canvas = root->Get<eng::Canvas>();
    canvas->worldCamera = eng::Handle<eng::Camera>(CameraFinder::ui());
    canvas->SetSortingLayer("Foreground");
    for (eng::Object** bar : {&bars.top, &bars.bottom}) {
        *bar = kit::Node(root, bar == &bars.top ? "Top" : "Bottom", {0, 0}, {0, 200});
        auto* rt = (*bar)->Get<eng::RectTransform>();
        // Anchored to both sides with a width delta of 0, a bar is as wide as its canvas; its
        // height stays 200.
        rt->SetAnchors({0, 0.5f}, {1, 0.5f});
        rt->sizeDelta = {0, 200};
        kit::AddImage(*bar, "", {0.05f, 0.04f, 0.06f, 1})->raycastTarget = false;
    }
}

void BuildBars(eng::Engine& e) {
    for (Overworld* story : e.FindAll<Overworld>()) {
        auto* bars = story->GetObject().AddBehaviour<CinematicSliderBars>();
        bars->menuButton = story->menuButton.Get();
        bars->makeBars = true;
    }
}
}  // namespace slider_bars

void CinematicSliderBars::Awake() {
    CinematicSliders::on = false;
    slider_bars::Place(top, kOut);
    slider_bars::Place(bottom, -kOut);
}

void CinematicSliderBars::Update() {
    // The check on top makes this run once, since MakeBars fills it.
    if (makeBars && CinematicSliders::on && !top) {
        slider_bars::MakeBars(*this);
        slider_bars::Place(top, kOut);
        slider_bars::Place(bottom, -kOut);
    }
    const float step = eng::Time::deltaTime();
    i = std::clamp(i + (CinematicSliders::on ? step : -step), 0.0f, 1.0f);
    // Halfway in, i = 0.5 gives 590 - 100 * 0.5 = 540, and the bottom bar gets -540.
    slider_bars::Place(top, kOut + (kIn - kOut) * i);
    slider_bars::Place(bottom, -(kOut + (kIn - kOut) * i));
    // Other code that hides the button while the flag is off is overruled on the next Update.
    if (menuButton && menuButton->ActiveSelf() == CinematicSliders::on)
        menuButton->SetActive(!CinematicSliders::on);
}

ENG_REGISTER(CinematicSliderBars, void, nullptr)
ENG_OVERWORLD_PART("Cinematic Sliders", slider_bars::BuildBars);
