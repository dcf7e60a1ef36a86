/*
 * Runs one timed play of the cloud game, from the start menu to the payout, and the bounce of each
 * cloud. Time stands still until the menu's button leads to Begin, which takes the price of a paid
 * play and sets `started`. From then on FixedUpdate steers the duck and keeps coins in the view,
 * while Update runs the countdown and calls GameOver at its end. Coins report their catch through
 * a static hook that Start sets and OnDestroy clears. Whether the quest is complete decides both
 * the price and how the catch is paid.
 */
#include "training/CloudBounce.h"

#include <algorithm>
#include <string>

#include "core/audio/Music.h"
#include "core/audio/SFX.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/input/MobileControls.h"
#include "core/tween/MultiAnimate.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "overworld/OverworldState.h"
#include "profile/Coins.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/Coin.h"

// The order is fixed rather than random, and the single 100 comes last, so it appears only after
// the other values have been dealt. The first 23 coins add up to 104, just over the free play's
// target.
CloudBounce::CloudBounce()
    : coinValues{1,  10, 1,  1,  10, 1,  1,  10, 1,  1,  1,  1,  1,  10, 1,  10, 10,
                 1,  10, 10, 1,  1,  10, 1,  1,  10, 1,  10, 10, 1,  10, 10, 1,  1,
                 10, 1,  1,  10, 1,  10, 10, 1,  10, 10, 1,  1,  10, 1,  100} {}

void CloudBounce::Start() {
    Music::CrossFade("Mini Game", 1);
    coins = 0;
    // The same test appears again in Begin and GameOver, so the hidden target box, the price and
    // the payout follow one rule.
    const bool paid = SaveData::QuestComplete(kQuest);
    if (eng::Object* box = targetBox.Get()) box->SetActive(!paid);
    if (eng::Text* t = startButtonText.Get()) t->text = paid ? "START <sprite=1> 1" : "START";
    if (eng::Text* t = coinText.Get()) t->text = Coins::GetBronzeString(0, "");
    StartRoutine(GamepadSelectionController::SelectDefault(0.2f));
    // The hook is static and can outlive this object, so it holds a Ref and checks it rather than
    // capturing a bare pointer.
    eng::Ref<CloudBounce> self(this);
    Coin::cloudBounceCollect = [self](int value) {
        if (CloudBounce* game = self.Get()) game->CollectCoin(value);
    };
}

void CloudBounce::OnDestroy() {
    Coin::cloudBounceCollect = nullptr;
}

// Begin runs from the animation's callback, so the clock and the duck stay frozen until the menu
// has finished moving.
void CloudBounce::BeginButton() {
    StartRoutine(menuAnimation.Animate(
        false,
        [self = eng::Ref<CloudBounce>(this)] {
            if (CloudBounce* game = self.Get()) game->Begin();
        },
        false));
}

void CloudBounce::Begin() {
    if (SaveData::QuestComplete(kQuest)) {
        // A retry reloads the scene without the host's purse check: a short purse goes home
        // rather than into debt.
        auto& purse = SaveData::currentSaveProfile.coins;
        // A purse of 100 is enough and ends at 0; one of 99 is refused. The refusal returns before
        // `started` is set, so Update keeps time stopped behind the note until the scene changes.
        if (purse < kTarget) {
            eng::Log::Warning("cloud bounce: " + std::to_string(purse) + " coins cannot pay for a play");
            if (eng::Object* note = notEnoughCoins.Get()) note->SetActive(true);
            StartRoutine(Transition::ToScene("Overworld", 1.5f));
            return;
        }
        purse -= kTarget;
    }
    eng::Time::SetTimeScale(1);
    if (eng::Object* m = menu.Get()) m->SetActive(false);
    started = true;
    MobileControls::ShowControls(MobileControls::Type::leftRight);
}

void CloudBounce::CollectCoin(int value) {
    coins += value;
    if (eng::Text* t = coinText.Get()) t->text = Coins::GetCoinString(coins, false);
}

void CloudBounce::RetryButton() {
    Transition::ToScene("CloudBounce", Transition::Type::slider, 4);
}

void CloudBounce::QuitButton() {
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

void CloudBounce::Update() {
    // Sets the scale again on each frame before the start, so nothing else can leave time running
    // behind the menu. The next line then skips the marker and the countdown, both before play and
    // after the end, when the scale is 0 again.
    if (!started) eng::Time::SetTimeScale(0);
    if (eng::Time::timeScale() < 0.5f) return;
    if (eng::Object* body = vavoBody.Get()) {
        const eng::Vec3 at = body->Position();
        if (eng::Object* marker = offscreenIndicator.Get()) {
            // Only x follows the duck; the marker keeps the height it was given in the scene.
            marker->SetActive(at.y > kMarkerHeight);
            ExtensionMethods::SetPosX(*marker, at.x);
        }
        if (eng::Object* drawing = offscreenIndicatorVavo.Get()) drawing->SetLocalRotation(body->Rotation());
    }
    // GameOver comes before the scale drops to 0. After that the early return above keeps the
    // countdown from stepping again.
    if (countdown.Step(eng::Time::deltaTime())) {
        if (eng::Time::timeScale() > 0.5f) GameOver();
        eng::Time::SetTimeScale(0);
        countdown.ShowZero();
    }
}

void CloudBounce::FixedUpdate() {
    eng::Rigidbody2D* body = vavo.Get();
    if (!body) return;
    // Steering changes the velocity directly by up to 0.5 per physics step, whatever the body's
    // mass. Holding both sides cancels out, while a gamepad adds in proportion to its stick.
    eng::Vec2 v = body->Velocity();
    if (Input2::gamepadMode) {
        v += eng::Vec2{kSteer, 0} * Input2::horizontal();
    } else {
        if (Input2::right() || Input2::screenRight()) v += eng::Vec2{kSteer, 0};
        if (Input2::left() || Input2::screenLeft()) v += eng::Vec2{-kSteer, 0};
    }
    // Limits the whole speed, not just the sideways part, and keeps the direction: (12, 12) is
    // about 17 long and becomes about (10.6, 10.6).
    if (v.Length() > kMaxSpeed) v = v.Normalized() * kMaxSpeed;
    body->SetVelocity(v);

    const eng::Camera* cam = eng::Camera::Main();
    if (!cam || !eng::Templates::Get().Has(coinTemplate)) return;
    const eng::Vec2 corner = ExtensionMethods::TopRight(*cam).xy();
    // Tops the view up to three coins. Each pass must add a Coin that FindAll can count or leave
    // the function, otherwise the loop would not end; that is why the failures below return
    // instead of continuing.
    while (GetEngine().FindAll<Coin>().size() <= 2) {
        const eng::Vec2 at = CoinSpot(corner, eng::GlobalRandom());
        eng::Object* coin = eng::Templates::Instantiate(coinTemplate, eng::Vec3{at.x, at.y, 0});
        if (!coin) return;
        Coin* c = coin->Get<Coin>();
        // The coin built for this game has an empty root with the Coin on its child, so the direct
        // children are searched too.
        if (!c)
            for (eng::Object* child : coin->Children())
                if ((c = child->Get<Coin>())) break;
        if (!c) {
            eng::Log::Warning("cloud bounce: the coin template holds no coin");
            GetEngine().DestroyImmediate(coin);
            return;
        }
        // Wraps round to the first value after the last one. The list must not be empty, because
        // the modulo divides by its size.
        c->coinValue = coinValues[static_cast<size_t>(i) % coinValues.size()];
        i += 1;
    }
}

eng::Vec2 CloudBounce::CoinSpot(eng::Vec2 topRight, eng::Random& random) {
    // The ranges are symmetric about 0, so the camera must be centred on the origin. With a
    // top-right corner of (9.6, 5.4), coins land within 6.6 across and 3.4 up or down. The corner
    // must lie beyond (3, 2), or the ranges turn inside out.
    const float b = std::min(topRight.x, 9.6f);
    return {random.Range(3 - b, b - 3), random.Range(2 - topRight.y, topRight.y - 2)};
}

void CloudBounce::GameOver() {
    if (over_) return;
    over_ = true;
    if (SaveData::QuestComplete(kQuest)) {
        OverworldState::currentPrizes = {NPCPrize(coins)};
        Transition::ToScene("Prize", Transition::Type::slider, 4);
        return;
    }
    // A free play keeps its catch only on reaching the target: 104 coins are all added to the
    // purse, 99 give nothing.
    if (coins >= kTarget) {
        SaveData::currentSaveProfile.coins += coins;
        SaveData::currentSaveProfile.questData.quests[kQuest].SetStep(1);
    }
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

eng::Vec2 CloudBounceCloud::Bounce(eng::Vec2 v, bool bottomCloud) {
    // Level or rising velocities pass through untouched. Past this line y is below 0, so the
    // vector has a length and can be normalised. On a floating cloud (3, -4) has length 5 and
    // becomes (6, -8); on a bottom cloud it becomes (3, 10).
    if (v.y >= 0) return v;
    if (bottomCloud && v.y > -10) v = {v.x, 10};
    if (v.Length() < 10) v = v.Normalized() * 10;
    return v;
}

void CloudBounceCloud::OnCollisionBegin(const eng::Collision2D& collision) {
    if (!collision.otherBody) return;
    for (eng::Object* child : GetObject().Children())
        if (auto* wobble = child->Get<MultiAnimate>()) wobble->Play(true);
    // Contacts are told after the step has already bounced the duck off the cloud, so the bed's
    // rule reads how the duck came down (the velocity it met the cloud with) as well.
    eng::Vec2 v = collision.otherBody->Velocity();
    const eng::Vec2 incoming = collision.relativeVelocity;
    // Only slow landings are raised to 10 here, with the sideways speed kept. A duck that came
    // down at 12 keeps the bounce physics gave it, and Bounce then leaves any rising result alone.
    if (bottom && incoming.y < 0 && incoming.y > -10) v = {v.x, 10};
    v = Bounce(v, bottom);
    collision.otherBody->SetVelocity(v);
    const float speed = v.Length();
    eng::Log::Info("cloud bounce speed " + std::to_string(speed));
    Input2::Vibrate(Input2::VibrationType::medium);
    // The last value grows with the speed after the bounce: 10 gives 0.5, and 20 or more gives 1.
    SFX::Play("Bounce", GetObject().Position(), true, 1, std::clamp(speed / 20, 0.0f, 1.0f));
}

ENG_REGISTER(CloudBounce, void, [](eng::TypeBuilder<CloudBounce>& t) {
    t.Field("vavoBody", &CloudBounce::vavoBody)
        .Field("coinTemplate", &CloudBounce::coinTemplate)
        .Field("menu", &CloudBounce::menu)
        .Field("targetBox", &CloudBounce::targetBox)
        .Field("offscreenIndicator", &CloudBounce::offscreenIndicator)
        .Field("offscreenIndicatorVavo", &CloudBounce::offscreenIndicatorVavo)
        .Field("coinValues", &CloudBounce::coinValues);
})
ENG_REGISTER(CloudBounceCloud, void,
             [](eng::TypeBuilder<CloudBounceCloud>& t) { t.Field("bottom", &CloudBounceCloud::bottom); })
ENG_SCENE_STATE_RESET("CloudBounce", "Cloud bounce play", [] { CloudBounce::coins = 0; });
