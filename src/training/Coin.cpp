/*
 * Picks a coin's value and look when it starts, bobs it, and pays it out on contact with the duck.
 * Start must run before the first Update, since the bobbing is computed around the position saved
 * there. A contact takes one of two routes: TrainingGame::CollectCoin for a training coin, or this
 * class's own CollectCoin, which credits the profile directly. Either way the object is destroyed
 * at the end, and collected_ blocks a second payout until then.
 */
#include "training/Coin.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "profile/SaveData.h"
#include "training/TrainingGame.h"

// Time counts only past 50 seconds: at progress 0.5 the bound is 3 for the first 50 seconds and 5
// at 100, which then gives values from 1 to 4.
int Coin::AutoValueBound(float progress, float timePlayed) {
    return static_cast<int>(std::ceil(progress * 4 * std::max(timePlayed, 50.0f) / 50 + 1));
}

int Coin::AutoValue(float progress, float timePlayed, eng::Random& random) {
    return random.Range(1, AutoValueBound(progress, timePlayed));
}

void Coin::Start() {
    if (autoValue)
        coinValue =
            AutoValue(TrainingGame::GetProgress(), TrainingGame::GetTimePlayed(), eng::GlobalRandom());
    SetSprite(Tier(coinValue));
    float f = ParticleScale(coinValue);
    for (auto* particles : GetObject().GetAllInChildren<eng::ParticleSystem>(true)) {
        eng::Object& o = particles->GetObject();
        float s = o.LocalScale().x * f;
        o.SetLocalScale({s, s, s});
    }
    startPos_ = GetObject().LocalPosition();
    i_ = eng::GlobalRandom().Range(0.0f, 6.0f);
}

void Coin::SetSprite(int tier) {
    // Also keeps size() - 1 below from wrapping round. With fewer than three sprites the higher
    // tiers share the last one.
    if (coinSprites.empty()) return;
    const auto& sprite = coinSprites[std::min<size_t>(tier, coinSprites.size() - 1)];
    if (auto* renderer = GetObject().Get<eng::SpriteRenderer>()) renderer->sprite = sprite;
    // Each coin's shine shows only through its own mask, so shines of neighbouring coins never mix.
    int order = eng::GlobalRandom().Range(0, 999);
    for (eng::Object* child : GetObject().Children())
        if (auto* shine = child->Get<eng::SpriteRenderer>()) shine->sortingOrder = order;
    if (auto* mask = GetObject().Get<eng::SpriteMask>()) {
        mask->sprite = sprite;
        mask->isCustomRangeActive = true;
        mask->backSortingOrder = order - 1;
        mask->frontSortingOrder = order + 1;
    }
}

void Coin::Update() {
    // The phase advances even while floating is off. The two axes run at slightly different rates,
    // so the path keeps shifting instead of repeating one loop.
    i_ += 2 * eng::Time::deltaTime();
    if (!floating) return;
    GetObject().SetLocalPosition(
        startPos_ + eng::Vec3{0.03f * std::sin(0.97f * i_), 0.06f * std::sin(5 + 1.03f * i_), 0});
}

void Coin::OnTriggerBegin(const eng::Collision2D& trigger) {
    // Two of the duck's colliders can enter in the same step: the coin pays once.
    if (collected_ || IsDestroyed() || GetObject().IsDestroyed()) return;
    if (!trigger.otherObject || trigger.otherObject->tag != "Vavo") return;
    collected_ = true;
    if (trainingGame) {
        TrainingGame::CollectCoin(coinValue, GetObject().Position());
    } else {
        if (cloudBounce) {
            if (cloudBounceCollect) cloudBounceCollect(coinValue);
            // Taking the value off first cancels what CollectCoin adds: with 20 coins and a coin
            // worth 5 the profile goes 20, 15, 20, while the effect and sound still play.
            SaveData::currentSaveProfile.coins -= coinValue;
        }
        CollectCoin();
    }
    Input2::Vibrate(Input2::VibrationType::coinCollect);
    eng::Destroy(&GetObject());
}

void Coin::CollectCoin() {
    SaveData::currentSaveProfile.coins += coinValue;
    eng::Vec3 at = GetObject().Position();
    if (eng::Templates::Get().Has("CoinCollectFX")) eng::Templates::Instantiate("CoinCollectFX", at);
    SFX::PlayCoinSound(at);
}

ENG_REGISTER(Coin, void, [](eng::TypeBuilder<Coin>& t) {
    t.Field("coinValue", &Coin::coinValue)
        .Field("floating", &Coin::floating)
        .Field("autoValue", &Coin::autoValue)
        .Field("trainingGame", &Coin::trainingGame)
        .Field("cloudBounce", &Coin::cloudBounce);
})
