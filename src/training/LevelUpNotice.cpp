/*
 * Runs a banner animation from a single clock, shown_. Show switches the children on and sets the
 * clock to 0, Update advances it and derives scale and opacity from it, and -1 marks the banner as
 * idle. Only the children are switched off at the end, so this object itself stays as it was for
 * the next Show.
 */
#include "training/LevelUpNotice.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Easing.h"
#include "engine/ui/UI.h"

eng::AudioSource* LevelUpNotice::Audio() const {
    return GetObject().Get<eng::AudioSource>();
}

void LevelUpNotice::Show() {
    for (eng::Object* child : GetObject().Children()) child->SetActive(true);
    shown_ = 0;
    if (eng::AudioSource* audio = Audio()) audio->Play();
}

void LevelUpNotice::Update() {
    if (shown_ < 0) return;
    shown_ += eng::Time::unscaledDeltaTime();
    // With the default showTime the scale rises from 0.6 to 1.1 in 0.11 seconds and settles at 1
    // by 0.22.
    float t = std::clamp(shown_ / showTime, 0.0f, 1.0f);
    // Pops past full size in the first tenth, then holds and fades over the last third.
    float pop = t < 0.1f ? 0.6f + 5.0f * t : 1.1f - std::min(0.1f, (t - 0.1f));
    // At t = 0.835 half of the fade is done and alpha is 0.5.
    float alpha = t < 0.67f ? 1.0f : 1.0f - (t - 0.67f) / 0.33f;
    GetObject().SetLocalScale({pop, pop, 1});
    for (auto* g : GetObject().GetAllInChildren<eng::Graphic>()) g->color.a = alpha;
    if (t >= 1) {
        shown_ = -1;
        for (eng::Object* child : GetObject().Children()) child->SetActive(false);
    }
}

ENG_REGISTER(LevelUpNotice, void, [](eng::TypeBuilder<LevelUpNotice>& t) {
    t.Field("showTime", &LevelUpNotice::showTime).Method("Show", &LevelUpNotice::Show);
})
