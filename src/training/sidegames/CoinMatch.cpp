/*
 * Runs a board where touching coins of one colour burst in groups. CoinThrower fills the board
 * over its first frames, then hands the player one frozen coin at a time: Throw releases it and
 * Reset, a second later, makes the next. Coloured coins keep lists of their neighbours, fed by the
 * trigger callbacks through Touch, and JCoin::Update walks those lists to find a group big enough
 * to pop. A pop takes two steps, Die and then ActuallyDie 0.2 seconds later, and the second step
 * works out the points from the static multiplier and lineSize that Update set in the first.
 */
#include "training/sidegames/CoinMatch.h"

#include <algorithm>
#include <cmath>

#include "core/input/Input2.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "training/sidegames/SoftCoin.h"

void JCoin::ResetStatics() {
    multiplier = 1;
    multiplierTime = 0;
    lineSize = 0;
}
ENG_STATE_RESET(program, "Coin matching", [] { JCoin::ResetStatics(); });

// The records stand in the order of the Colour enum, because Init and ActuallyDie use the colour's
// number as the index; grey is 4 and so must stay fifth.
std::vector<JCoin::CoinInfo> JCoin::DefaultInfos() {
    return {{"Red", "JellyCoin/Match Red", {0.92f, 0.3f, 0.27f, 1}},
            {"Green", "JellyCoin/Match Green", {0.36f, 0.76f, 0.35f, 1}},
            {"Blue", "JellyCoin/Match Blue", {0.45f, 0.68f, 0.95f, 1}},
            {"Purple", "JellyCoin/Match Purple", {0.6f, 0.4f, 0.85f, 1}},
            {"Grey", "JellyCoin/Match Grey", {0.6f, 0.6f, 0.62f, 1}}};
}

void JCoin::Init(Colour newColour, float newSettleTime) {
    colour = newColour;
    settleTime = newSettleTime;
    const size_t index = static_cast<size_t>(colour);
    if (index < coinInfos.size())
        if (SoftCoin* soft = GetObject().Get<SoftCoin>())
            soft->SetSprite(eng::Sprites::Load(coinInfos[index].sprite));
}

// The vector is both the result and the queue: neighbours are added at its end and visited in turn
// until no new one turns up. The find keeps a coin from being added twice, which also ends the
// walk when coins touch in a ring.
std::vector<JCoin*> JCoin::GetAllTouchingCoins() {
    std::vector<JCoin*> group{this};
    // Walked by index because push_back can move the vector's storage during the loop, which would
    // break an iterator.
    for (size_t n = 0; n < group.size(); ++n)
        for (const eng::Ref<JCoin>& ref : group[n]->touchingCoins) {
            JCoin* c = ref.Get();
            if (c && std::find(group.begin(), group.end(), c) == group.end()) group.push_back(c);
        }
    return group;
}

void JCoin::Start() {
    Invoke("DropTrail", 5);
}

void JCoin::DropTrail() {
    if (auto* trail = GetObject().Get<eng::TrailRenderer>()) GetEngine().Destroy(trail);
}

void JCoin::Update() {
    const float now = eng::Time::timeSinceLevelLoad();
    if (now - multiplierTime > 3) multiplier = 0.5f;  // so the next pop brings it back to 1
    settleTime -= eng::Time::deltaTime();
    // Grey coins never start a pop; they only go along with a coloured group. A coin from the
    // opening fill has a settle time of 5, so it starts no pop in its first five seconds, while a
    // thrown one has 0 and can do so almost at once.
    if (dead || colour == Colour::grey || settleTime >= 0) return;
    std::vector<JCoin*> group = GetAllTouchingCoins();
    if (group.size() < 5) return;
    // Set before the members die, because each of them reads it later in ActuallyDie.
    lineSize = static_cast<int>(group.size());
    for (JCoin* member : group) {
        member->Die();
        // One grey can touch several members and so be reached more than once; Die ignores the
        // repeats. Greys touching only other greys stay.
        for (const eng::Ref<JCoin>& grey : member->touchingGreys)
            if (JCoin* g = grey.Get()) g->Die();
    }
    // Doubled before any ActuallyDie of this group runs. From the idle 0.5, a group of 5 shows +5
    // on each coin and +10 on each grey; a group of 6 popped within three seconds of it shows +12
    // and +20.
    multiplier *= 2;
    multiplierTime = now;
}

void JCoin::Die() {
    // Keeps a coin from being scheduled and scored twice.
    if (dead) return;
    dead = true;
    if (eng::Templates::Get().Has(coinFX)) eng::Templates::Instantiate(coinFX, GetObject().Position());
    Invoke("ActuallyDie", 0.2f);
}

void JCoin::ActuallyDie() {
    const size_t index = static_cast<size_t>(colour);
    const eng::Color tint = index < coinInfos.size() ? coinInfos[index].colour : eng::Color::White();
    const float value = colour == Colour::grey ? multiplier * 10 : multiplier * static_cast<float>(lineSize);
    if (eng::Object* popup = eng::Templates::Instantiate(points, GetObject().Position()))
        if (auto* text = popup->GetInChildren<eng::Text>()) {
            text->text = "+" + std::to_string(static_cast<int>(std::lround(value)));
            text->color = tint;
        }
    if (eng::Object* burst = eng::Templates::Instantiate(explosionFX, GetObject().Position()))
        if (auto* p = burst->Get<eng::ParticleSystem>()) p->startColor = eng::MinMaxColor(tint, tint);
    GetEngine().Destroy(&GetObject());
}

// Each coin records only its own side of a contact, and a grey records nothing. The count covers
// parts: if two parts of a neighbour enter, it goes to 2, the first leaving makes it 1 and the
// neighbour stays listed, and the second makes it 0 and removes it.
void JCoin::Touch(JCoin* other, bool begin) {
    if (!other || other == this || colour == Colour::grey) return;
    const bool same = other->colour == colour, grey = other->colour == Colour::grey;
    if (!same && !grey) return;
    std::vector<eng::Ref<JCoin>>& list = same ? touchingCoins : touchingGreys;
    int& count = contacts_[other];
    if (begin) {
        if (count++ == 0 && std::none_of(list.begin(), list.end(), [&](auto& r) { return r.Get() == other; }))
            list.emplace_back(other);
        return;
    }
    // An end with no matching begin finds a count of 0 and changes nothing. The reference must not
    // be used after the erase, which destroys the entry it points to.
    if (count > 0 && --count == 0) {
        contacts_.erase(other);
        std::erase_if(list, [&](auto& r) { return r.Get() == other || !r.Get(); });
    }
}

namespace coin_match {
// A contact may come from a child part of a coin, so the search climbs the parents until it meets
// the JCoin.
JCoin* CoinOf(eng::Object* o) {
    for (; o; o = o->Parent())
        if (auto* c = o->Get<JCoin>()) return c;
    return nullptr;
}
}  // namespace coin_match

void JCoin::OnTriggerBegin(const eng::Collision2D& c) {
    Touch(coin_match::CoinOf(c.otherObject), true);
}

void JCoin::OnTriggerEnd(const eng::Collision2D& c) {
    Touch(coin_match::CoinOf(c.otherObject), false);
}

// Limiting x to the height keeps the aim within 45 degrees: (3, 1) becomes (1, 1). A pull with no
// upward part gives (0, 0).
eng::Vec2 CoinThrower::AimFrom(eng::Vec2 v) {
    const float y = std::max(v.y, 0.0f);
    return {std::clamp(v.x, -y, y), y};
}

void CoinThrower::Start() {
    // Counts as thrown from the start, so nothing can be thrown until the first Reset, five
    // seconds in, has put a coin in hand.
    thrown = true;
    Invoke("Reset", 5);
    i = seed;
    if (!camera) camera = eng::Camera::Main();
}

JCoin* CoinThrower::MakeCoin(JCoin::Colour colour, float settle, eng::Vec2 at) {
    eng::Object* o = eng::Templates::Instantiate(coinTemplate, {at, 0});
    JCoin* c = o ? o->Get<JCoin>() : nullptr;
    if (!c) {
        eng::Log::Warning("CoinThrower: expected the template \"" + coinTemplate +
                          "\" to make a coin, found none");
        return nullptr;
    }
    c->Init(colour, settle);
    if (SoftCoin* soft = o->Get<SoftCoin>()) soft->SetGravityScale(-0.5f);
    coins.emplace_back(o);
    return c;
}

void CoinThrower::Update() {
    const eng::Input& in = eng::Input::Get();
    const eng::Vec2 pointer = camera ? ExtensionMethods::GetWorldMousePosition(*camera).xy() : eng::Vec2{};
    const bool keys = Input2::gamepadMode || Input2::lastActionType == Input2::ActionType::keyboard;
    bool aimingShown = false;
    if (in.GetMouseButton(0)) {
        throwVector = AimFrom(mouseStart.xy() - pointer);
        aimingShown = true;
    } else if (keys) {
        // The stick or the arrow keys lean the aim; it stays put between throws.
        const float dt = eng::Time::unscaledDeltaTime();
        // The angle is measured from straight up, hence x before y in atan2. Positive horizontal
        // input leans the throw to the left, as dragging the mouse to the right does.
        float angle = std::atan2(throwVector.x, throwVector.y) - Input2::horizontal() * 1.2f * dt;
        float length = std::clamp(throwVector.Length() + Input2::vertical() * 3 * dt, 1.5f, 6.0f);
        angle = std::clamp(angle, -0.785f, 0.785f);
        throwVector = {std::sin(angle) * length, std::cos(angle) * length};
        aimingShown = true;
    }
    if (eng::SpriteRenderer* g = guide.Get()) {
        g->GetObject().SetActive(aimingShown);
        g->GetObject().SetRotation(std::atan2(throwVector.y, throwVector.x) / eng::kDegToRad);
        g->size = {throwVector.Length() / 3, 0.1f};
    }
    if (startAmount > 0) {
        // Only odd counts make a coin, so the default 100 gives 50 coins, one every second frame.
        const bool make = startAmount % 2 == 1;
        --startAmount;
        if (make) {
            i += scale;
            const float n = eng::PerlinNoise(i, 2 * i);
            // Noise of 0.3 or more is grey. Below that the product stays under 5, so the cast
            // stays inside the enum: 0.1 gives 1.67, which is green, and 0.29 gives 4.83, which is
            // grey again.
            const auto colour = n < 0.3f
                                    ? static_cast<JCoin::Colour>(static_cast<int>(std::floor(n * 16.66f)))
                                    : JCoin::Colour::grey;
            const float x = eng::PerlinNoise(2 * i, i) * 7 - 3.5f;
            if (JCoin* c = MakeCoin(colour, 5, {x, GetObject().Position().y}))
                if (SoftCoin* soft = c->GetObject().Get<SoftCoin>()) soft->SetVelocity({0, 10});
        }
    }
    // The aim and the guide above are updated even while no coin is in hand; only the start of a
    // drag and the throw itself wait.
    if (thrown) return;
    if (in.GetMouseButtonDown(0)) mouseStart = {pointer, 0};
    if (in.GetMouseButtonUp(0) || (keys && (Input2::actionUp()))) Throw();
}

void CoinThrower::Throw() {
    eng::Object* o = coin.Get();
    SoftCoin* soft = o ? o->Get<SoftCoin>() : nullptr;
    if (!soft) return;
    soft->SetKinematic(false);
    soft->SetVelocity(throwVector * 2);
    // A harder throw is also heavier: the starting aim (0, 3) gives a speed of 6 and a mass of
    // 1.5. Reset puts the mass back to 1.
    soft->SetMass(throwVector.Length() * 0.5f);
    thrown = true;
    Invoke("Reset", 1);
}

void CoinThrower::Reset() {
    // Must come before coin is pointed at the new one, or the thrown coin would keep its throwing
    // mass.
    if (eng::Object* previous = coin.Get())
        if (SoftCoin* soft = previous->Get<SoftCoin>()) soft->SetMass(1);
    JCoin* c = MakeCoin(RandomColour(), 0, GetObject().Position().xy());
    if (!c) return;
    if (SoftCoin* soft = c->GetObject().Get<SoftCoin>()) soft->Freeze();
    coin = &c->GetObject();
    thrown = false;
    if (eng::Templates::Get().Has(coinCollectFX))
        eng::Templates::Instantiate(coinCollectFX, GetObject().Position());
}

// Draws a colour first and then looks for a live coin of it, so the number of coins of a colour
// does not change its chance.
JCoin::Colour CoinThrower::RandomColour() {
    eng::Random& rng = eng::GlobalRandom();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto colour = static_cast<JCoin::Colour>(rng.Range(0, 4));
        for (const eng::ObjectRef& ref : coins)
            if (eng::Object* o = ref.Get(); o && !o->IsDestroyed())
                if (JCoin* c = o->Get<JCoin>(); c && c->colour == colour) return colour;
    }
    eng::Log::Info("CoinThrower: no coloured coin is left; the board starts again");
    GetEngine().ReloadScene();
    // Reset still makes a coin after asking for the reload, so a colour is returned here too.
    return static_cast<JCoin::Colour>(rng.Range(0, 4));
}

// The method names match the strings passed to Invoke, so change both together.
ENG_REGISTER(JCoin, void, [](eng::TypeBuilder<JCoin>& t) {
    t.Field("dead", &JCoin::dead)
        .Field("settleTime", &JCoin::settleTime)
        .Method("ActuallyDie", &JCoin::ActuallyDie)
        .Method("DropTrail", &JCoin::DropTrail);
})
ENG_REGISTER(CoinThrower, void, [](eng::TypeBuilder<CoinThrower>& t) {
    t.Field("startAmount", &CoinThrower::startAmount)
        .Field("seed", &CoinThrower::seed)
        .Field("scale", &CoinThrower::scale)
        .Method("Reset", &CoinThrower::Reset);
})
