// The scenery of the swim: coins and clouds around the view, the buoys, the dial, the parallax
// layers and the swaying kelp.
#include <algorithm>
#include <cmath>

#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/math/Round.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "training/Coin.h"
#include "training/TrainingGame.h"
#include "trainings/swimming/SwimmingBeginner.h"

// Fills the sky around the camera and keeps the rest of the scenery within reach of a swimmer who
// never runs out of sea. Each frame the duck's height gives a wanted number of coins and clouds,
// and UpdateObjects clears dead references, makes what is missing beyond the edge the duck is
// heading for, and drops what has fallen too far behind. Buoys are only switched on or off out of
// sight, while the parallax layers and the kelp jump by 50 units to stay near the view.
int SwimmingBeginner4::CoinTarget(float duckY) {
    // Height 25 gives 2 + 2 = 4 coins and -5 gives -1 + 2 = 1; below -10 the target is 0 or less
    // and none are made.
    return static_cast<int>(std::floor(duckY / 10)) + 2;
}

// Clouds thin out from 4 at the water to 0 at height 50. Halves go to the even number: height
// 18.75 gives 2.5 and so 2 clouds.
int SwimmingBeginner4::CloudTarget(float duckY) {
    return eng::RoundHalfEvenToInt(eng::Lerp(4, 0, duckY / 50));
}

// Below stage 3 every coin is worth 1 and no random number is drawn.
int SwimmingBeginner4::CoinValue(int stage, eng::Random& random) {
    return stage >= 3 && random.Value() < 0.25f ? 10 : 1;
}

void SwimmingBeginner4::Start() {
    levelCode = TrainingGame::GetLevel();
    if (levelCode == 0)
        if (eng::Object* c = buoyContainer.Get()) c->SetActive(false);
    // Stages 0 and 1 show the slow dial, if one is set.
    if (levelCode <= 1)
        if (eng::Image* dial = speedo.Get(); dial && slowSpeedo) dial->sprite = slowSpeedo;
}

void SwimmingBeginner4::Update() {
    SwimmingBeginnerVavo4* duck = vavo.Get();
    if (!duck) return;
    const float y = duck->GetObject().Position().y;
    coinsOnScreen = CoinTarget(y);
    cloudsOnScreen = CloudTarget(y);
    UpdateObjects(coins, coinsOnScreen, coinTemplate, false);
    UpdateObjects(clouds, cloudsOnScreen, cloudTemplate, true);

    // A fast duck meets fewer buoys: those out of sight come back only while it is slow.
    if (eng::Camera* cam = CameraFinder::camera()) {
        // With a swim speed of 4, a duck below 6 counts as slow.
        const bool slow = duck->speed < 1.5f * duck->swimSpeed();
        for (const eng::ObjectRef& ref : buoys) {
            eng::Object* buoy = ref.Get();
            auto* sprite = buoy ? buoy->GetInChildren<eng::SpriteRenderer>(true) : nullptr;
            // A buoy in view is left alone whatever the speed, so none appears or vanishes before
            // the player's eyes.
            if (sprite && ExtensionMethods::IsOffScreen(*cam, *sprite)) buoy->SetActive(slow);
        }
    }

    const float x = GetObject().Position().x;
    // Puts a layer at its share of x, then moves it in steps of 50 until it is within 50 of x. At
    // x = 200 the close layer wants 100 and is moved to 150.
    auto place = [x](eng::Object* layer, float at) {
        if (!layer) return;
        while (x - at > 50) at += 50;
        while (x - at < -50) at -= 50;
        ExtensionMethods::SetPosX(*layer, at);
    };
    place(midgroundClose.Get(), 0.5f * x);
    // Following four fifths of the movement, this layer drifts more slowly across the view than
    // the close one, which follows half.
    place(midgroundFar.Get(), x / 1.25f);
}

void SwimmingBeginner4::UpdateObjects(std::vector<eng::ObjectRef>& list, int onScreen,
                                      const std::string& objectTemplate, bool cloud) {
    eng::Camera* cam = CameraFinder::camera();
    if (!cam) return;
    std::erase_if(list, [](const eng::ObjectRef& r) { return !r.Get() || r->IsDestroyed(); });
    const eng::Vec3 camPos = cam->GetObject().Position();
    auto& random = eng::GlobalRandom();
    while (static_cast<int>(list.size()) < onScreen) {
        eng::Vec3 edge = GetCoinPosition();
        // Pushes the edge point outwards from the camera's centre: with half a view of 10, things
        // appear 10 to 15 units out.
        float r = random.Range(1.0f, 1.5f);
        eng::Vec3 at{camPos.x + (edge.x - camPos.x) * r, camPos.y + (edge.y - camPos.y) * r, edge.z};
        if (at.y < 1) break;  // nothing is made in the water
        eng::Object* made = eng::Templates::Instantiate(objectTemplate, at);
        // A failed template ends the attempt for this frame; going on would loop forever, as the
        // list does not grow.
        if (!made) break;
        list.emplace_back(made);
        if (!cloud) {
            if (auto* coin = made->Get<Coin>()) {
                coin->autoValue = false;
                coin->coinValue = CoinValue(levelCode, random);
            }
        } else {
            std::vector<eng::Object*> looks = ExtensionMethods::GetChildren(*made);
            // All looks are switched off before one is picked, so a cloud never shows two at once.
            for (eng::Object* child : looks) ExtensionMethods::Deactivate(*child);
            if (!looks.empty()) ExtensionMethods::Activate(*looks[random.PickIndex(looks.size())]);
            made->Translate({0, 0, 10});
        }
    }
    // Things are kept at least as far out as they can be made, so none goes the frame it comes.
    const eng::Vec3 lo = ExtensionMethods::BottomLeft(*cam), hi = ExtensionMethods::TopRight(*cam);
    // The furthest a thing can be made is 1.5 * half the width, or 0.75 of the whole. A view 20
    // wide gives 15 + 1 = 16, one unit beyond that.
    const float keepX = std::max(15.0f, (hi.x - lo.x) * 0.75f + 1);
    const float keepY = std::max(10.0f, (hi.y - lo.y) * 0.75f + 1);
    for (eng::ObjectRef& ref : list) {
        eng::Object* o = ref.Get();
        if (!o) continue;
        eng::Vec3 p = o->Position();
        if (std::fabs(p.x - camPos.x) > keepX || std::fabs(p.y - camPos.y) > keepY) {
            eng::Destroy(o);
            // Emptied at once, so the next call clears the entry and can make a replacement.
            ref = {};
        }
    }
}

eng::Vec3 SwimmingBeginner4::GetCoinPosition() const {
    eng::Camera* cam = CameraFinder::camera();
    if (!cam) return {};
    eng::Vec2 v = vavoRb ? vavoRb->Velocity() : eng::Vec2{};
    // Velocity (3, -1) gives -1, 3, 1, -3, so the right edge wins. Ties go to the earlier entry,
    // so a duck at rest gets the top edge.
    const float pulls[4] = {v.y, v.x, -v.y, -v.x};  // up, right, down, left
    int edge = 0;
    for (int i = 1; i < 4; ++i)
        if (pulls[i] > pulls[edge]) edge = i;
    const eng::Vec3 lo = ExtensionMethods::BottomLeft(*cam), hi = ExtensionMethods::TopRight(*cam);
    const float t = eng::GlobalRandom().Value();
    switch (edge) {
        case 0:
            return {eng::LerpUnclamped(lo.x, hi.x, t), hi.y, 0};
        case 1:
            return {hi.x, eng::LerpUnclamped(hi.y, lo.y, t), 0};
        case 2:
            return {eng::LerpUnclamped(lo.x, hi.x, t), lo.y, 0};
        default:
            return {lo.x, eng::LerpUnclamped(hi.y, lo.y, t), 0};
    }
}

void KelpRotate::Start() {
    auto& random = eng::GlobalRandom();
    whichWay = random.Chance(0.5f);
    bound = random.Range(2.0f, 5.0f);
}

void KelpRotate::Update() {
    if (whichWay) {
        // Moves a thirtieth of what is left each frame, so the sway slows towards its end and
        // would never quite arrive; that is why it turns round 0.1 short of the bound.
        turn += (bound - turn) / 30;
        if (turn > bound - 0.1f) whichWay = false;
    }
    // Not an else: in the frame that the sway turns round, the first step back is taken as well.
    if (!whichWay) {
        turn += (-bound - turn) / 30;
        if (turn < 0.1f - bound) whichWay = true;
    }
    ExtensionMethods::SetRotation(GetObject(), turn);
    eng::Camera* cam = CameraFinder::camera();
    if (!cam) return;
    const float x = GetObject().Position().x;
    // With a view from 0 to 20, kelp left behind at -26 moves to 24, just beyond the other side,
    // so a few plants serve the whole sea.
    if (x < ExtensionMethods::BottomLeft(*cam).x - 25)
        ExtensionMethods::MoveX(GetObject(), 50);
    else if (x > ExtensionMethods::TopRight(*cam).x + 25)
        ExtensionMethods::MoveX(GetObject(), -50);
}

ENG_REGISTER(SwimmingBeginner4, void, [](eng::TypeBuilder<SwimmingBeginner4>& t) {
    t.Field("coinTemplate", &SwimmingBeginner4::coinTemplate);
    t.Field("cloudTemplate", &SwimmingBeginner4::cloudTemplate);
    t.Field("buoyContainer", &SwimmingBeginner4::buoyContainer);
    t.Field("midgroundClose", &SwimmingBeginner4::midgroundClose);
    t.Field("midgroundFar", &SwimmingBeginner4::midgroundFar);
})
ENG_REGISTER(KelpRotate, void, [](eng::TypeBuilder<KelpRotate>& t) {
    // Start draws bound and whichWay afresh, so of these three only turn keeps a registered value.
    t.Field("bound", &KelpRotate::bound);
    t.Field("turn", &KelpRotate::turn);
    t.Field("whichWay", &KelpRotate::whichWay);
})
