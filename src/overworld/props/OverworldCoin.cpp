/*
 * Ties a coin's identity to its map position, and that identity drives both its saved state and
 * its look. Start hides a coin whose id is already in the profile, seeds its bobbing phase and
 * sorting order from the same id, then settles its value. Update stays idle until a periodic view
 * check succeeds; from then on it bobs the graphic and measures the distance to the duck, calling
 * Collect within reach. Collect writes to the shared save profile and switches the coin off. The
 * coin object itself must stay put, because moving it would change its id.
 */
#include "overworld/props/OverworldCoin.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/audio/SFX.h"
#include "core/tween/Animate.h"
#include "core/util/BehaviourHelpers.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/Round.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "story/NPCStatsSetterState.h"

std::string OverworldCoin::CoinID(eng::Vec2 world) {
    // Doubling y gives rows half a unit apart their own numbers: a coin at (3, -2.5) becomes "3
    // -5". Two coins that round to the same pair share one id, so taking one counts for both.
    // Profiles store these strings, so a change to the format or rounding would make collected
    // coins payable again.
    const long x = std::lround(eng::RoundHalfEven(world.x));
    const long y = std::lround(eng::RoundHalfEven(world.y * 2));
    return std::to_string(x) + " " + std::to_string(y);
}

std::string OverworldCoin::CoinID() const {
    return CoinID(GetObject().Position().xy());
}

eng::Object* OverworldCoin::Graphic() const {
    if (eng::Object* g = coinGraphic.Get()) return g;
    return GetObject().Child(0);
}

void OverworldCoin::Start() {
    eng::Object& self = GetObject();
    if (!coinGraphic.Get()) coinGraphic = self.Child(0);
    if (eng::Object* g = Graphic()) startPos = g->LocalPosition();
    const auto& taken = SaveData::currentSaveProfile.collectedCoins;
    // Switched off rather than destroyed: the rest of the start still runs.
    if (std::find(taken.begin(), taken.end(), CoinID()) != taken.end()) self.SetActive(false);
    // Drawn from the coin's own place, so hundreds of coins leave the shared random sequence alone.
    eng::Random dice(std::hash<std::string>{}(CoinID()) ^ 0xC011u);
    // The phase comes from the id as well, so neighbouring coins do not all bob in step.
    i = dice.Value() * 6.28f;

    // Each coin sorts on its own, and its mask acts on it alone.
    eng::SpriteRenderer* drawn = nullptr;
    // The renderer beside an Animate is preferred, since the first renderer found below the coin
    // may be another picture, such as a shadow.
    if (auto* animated = self.GetInChildren<Animate>(true))
        drawn = animated->GetObject().Get<eng::SpriteRenderer>();
    if (!drawn) drawn = self.GetInChildren<eng::SpriteRenderer>(true);
    if (drawn) {
        drawn->sortingOrder = dice.Range(0, 999);
        if (auto* mask = self.GetInChildren<eng::SpriteMask>(true)) {
            mask->isCustomRangeActive = true;
            // The mask range brackets this coin's order by one on either side: an order of 500
            // gives 499 to 501.
            mask->frontSortingOrder = drawn->sortingOrder + 1;
            mask->backSortingOrder = drawn->sortingOrder - 1;
        }
    }

    if (ovveride)
        SetSprite();
    else
        NPCStatsSetterState::SetCoinValue(*this);
    // Drawn only once the coin first comes near the view.
    if (eng::Object* first = self.Child(0)) first->SetActive(false);
}

void OverworldCoin::SetSprite() {
    // Changes the value itself, so the payout follows the look: 3 or less becomes 1, 4 to 7
    // becomes 5, and 8 or more becomes 10.
    value = value <= 3 ? 1 : (value <= 7 ? 5 : 10);
    ShowValue();
}

void OverworldCoin::ShowValue() {
    if (jelly) return;
    // The value need not be exactly 1, 5 or 10 here: 7 shows the middle look while still paying 7.
    // A sprite list too short for the tier leaves the current picture alone.
    const size_t tier = value >= 10 ? 2 : (value >= 5 ? 1 : 0);
    if (tier >= coinSprites.size()) return;
    if (auto* r = GetObject().GetInChildren<eng::SpriteRenderer>(true))
        r->sprite = eng::Sprites::Load(coinSprites[tier]);
}

void OverworldCoin::Update() {
    const float dt = eng::Time::deltaTime();
    screenCheck += dt;
    if (screenCheck > 0.2f) {
        // Taking off a whole second leaves the timer near -0.8, so the first check comes after
        // about 0.2 seconds and later ones about a second apart. Between checks onScreen keeps its
        // last answer.
        screenCheck -= 1;
        const eng::Camera* camera = eng::Camera::Main();
        onScreen = camera && behaviour_detail::InsideView(*camera, GetObject().Position().xy(), 5);
    }
    if (!onScreen) return;

    eng::Object& self = GetObject();
    if (eng::Object* first = self.Child(0); first && !first->ActiveSelf()) first->SetActive(true);
    i += 2 * dt;
    // The bob is added to the resting place, not to the current one, so it cannot drift. The
    // startPos.z terms cancel out, leaving the graphic at the coin's own local z.
    if (eng::Object* g = Graphic())
        g->SetLocalPosition(startPos +
                            eng::Vec3{0.03f * std::sin(0.97f * i), 0.06f * std::sin(5 + 1.03f * i), 0} +
                            eng::Vec3{0, 0, self.LocalPosition().z - startPos.z});

    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec2 d = duck->GetObject().Position().xy() - self.Position().xy();
    if (std::sqrt(d.x * d.x + d.y * d.y) < 0.4f) Collect();
}

void OverworldCoin::Collect() {
    auto& profile = SaveData::currentSaveProfile;
    const std::string id = CoinID();
    // A coin already taken (its id is kept once) pays nothing again.
    if (std::find(profile.collectedCoins.begin(), profile.collectedCoins.end(), id) !=
        profile.collectedCoins.end()) {
        GetObject().SetActive(false);
        return;
    }
    // The id is recorded before anything is paid, so a second call for the same place ends at the
    // check above.
    profile.collectedCoins.push_back(id);
    const eng::Object* g = Graphic();
    const eng::Vec3 at = g ? g->Position() : GetObject().Position();
    if (!coinCollectFX.Name().empty() && eng::Templates::Get().Has(coinCollectFX.Name()))
        if (eng::Object* fx = coinCollectFX.Instantiate(at)) fx->SetLocalScale({0.65f, 0.65f, 0.65f});
    if (jelly)
        SFX::Play("Jelly Coin");
    else
        SFX::PlayCoinSound(GetObject().Position());  // a row taken quickly climbs in pitch
    GetObject().SetActive(false);
    if (jelly)
        profile.jellyCoins += 1;
    else
        profile.coins += value;
}

ENG_REGISTER(OverworldCoin, void, [](eng::TypeBuilder<OverworldCoin>& t) {
    t.Field("coinCollectFX", &OverworldCoin::coinCollectFX)
        .Field("coinSprites", &OverworldCoin::coinSprites)
        .Field("value", &OverworldCoin::value)
        .Field("jelly", &OverworldCoin::jelly)
        .Field("ovveride", &OverworldCoin::ovveride);
})
