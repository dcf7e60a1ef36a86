#include "overworld/props/OverworldCoin.h"

#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "story/NPCStatsSetterState.h"

void OverworldCoin::Start() {
    const auto& taken = SaveData::currentSaveProfile.collectedCoins;
    if (std::find(taken.begin(), taken.end(), coinId) != taken.end()) {
        eng::Destroy(&GetObject());
        return;
    }
    if (ovveride)
        SetSprite();
    else
        NPCStatsSetterState::SetCoinValue(*this);
}

void OverworldCoin::SetSprite() {
    value = value <= 3 ? 1 : (value <= 7 ? 5 : 10);
    ShowValue();
}

void OverworldCoin::ShowValue() {
    if (jelly) return;
    const size_t tier = value >= 10 ? 2 : (value >= 5 ? 1 : 0);
    if (tier >= coinSprites.size()) return;
    if (auto* r = GetObject().GetInChildren<eng::SpriteRenderer>(true))
        r->sprite = eng::Sprites::Load(coinSprites[tier]);
}

void OverworldCoin::Update() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec2 d = duck->GetObject().Position().xy() - GetObject().Position().xy();
    if (std::abs(d.x) > 0.45f || std::abs(d.y) > 0.2f) return;
    Collect();
}

void OverworldCoin::Collect() {
    auto& profile = SaveData::currentSaveProfile;
    // An id is kept once, so coins can never be counted twice.
    if (std::find(profile.collectedCoins.begin(), profile.collectedCoins.end(), coinId) ==
        profile.collectedCoins.end()) {
        profile.collectedCoins.push_back(coinId);
        if (jelly)
            profile.jellyCoins += 1;
        else
            profile.coins += value;
        // A row of coins taken quickly climbs in pitch.
        SFX::PlayCoinSound(GetObject().Position());
    }
    eng::Destroy(&GetObject());
}

ENG_REGISTER(OverworldCoin, void, [](eng::TypeBuilder<OverworldCoin>& t) {
    t.Field("coinId", &OverworldCoin::coinId)
        .Field("value", &OverworldCoin::value)
        .Field("jelly", &OverworldCoin::jelly)
        .Field("ovveride", &OverworldCoin::ovveride)
        .Field("coinSprites", &OverworldCoin::coinSprites);
})
