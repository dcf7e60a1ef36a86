// The coin matching game's templates: the soft coin with its neighbour trigger and trail, the pop,
// the coloured burst and the floating points.
#include "core/tween/MultiAnimate.h"
#include "core/ui/Palette.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"
#include "training/sidegames/CoinMatch.h"
#include "training/sidegames/SoftCoin.h"

namespace coin_match_templates {
// Shared by the soft body and the trigger, so that they grow together.
constexpr float kRadius = 0.42f;

// Builds the coin in red; JCoin::Init later swaps in the sprite of the colour it is given.
eng::Object* BuildCoin(eng::Engine& e) {
    SoftCoin* soft =
        SoftCoin::Build(e, nullptr, "Match Coin", eng::Sprites::Load("JellyCoin/Match Red"), kRadius, 12, 10);
    eng::Object* o = &soft->GetObject();
    // Stays inactive until the trigger, the trail and the colour records are all set up.
    o->SetActive(false);
    // A little wider than the coin, so neighbours resting against each other count as touching.
    auto* trigger = o->AddBehaviour<eng::CircleCollider2D>();
    // The trigger reaches 0.52. Two coins resting edge to edge have centres 0.84 apart, so it goes
    // 0.1 into the neighbour's body, and small gaps do not break up a group.
    trigger->SetRadius(kRadius + 0.1f);
    trigger->SetTrigger(true);
    auto* trail = o->AddBehaviour<eng::TrailRenderer>();
    trail->time = 0.3f;
    trail->startWidth = 0.5f;
    trail->endWidth = 0;
    trail->colorGradient = eng::Gradient({{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}}, {{0.4f, 0}, {0, 1}});
    trail->sortingOrder = 5;
    auto* coin = o->AddBehaviour<JCoin>();
    coin->coinInfos = JCoin::DefaultInfos();
    o->SetActive(true);
    return o;
}

// Makes a burst that fires once: the steady rate is 0, so the particles come only from the single
// burst at time 0. They leave at half to full speed, and the longest lives 0.6 seconds, well
// inside the one second after which the object is destroyed.
eng::ParticleSystem* Burst(eng::Engine& e, const char* name, int count, float speed, eng::Color colour) {
    eng::Object* o = e.CreateObject(name);
    o->SetActive(false);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->sprite = eng::Sprites::Load("Ui/Spark");
    p->looping = false;
    p->duration = 0.5f;
    p->rateOverTime = 0;
    p->bursts = {eng::ParticleBurst{0, count, 1, 0}};
    p->startLifetime = {0.3f, 0.6f};
    p->startSpeed = {speed * 0.5f, speed};
    p->startSize = {0.12f, 0.28f};
    p->startColor = eng::MinMaxColor(colour, colour);
    p->endSizeMultiplier = 0;
    p->drag = 2;
    p->radius = 0.2f;
    p->sortingOrder = 40;
    o->SetActive(true);
    e.Destroy(o, 1);
    return p;
}

eng::Object* BuildPop(eng::Engine& e) {
    return &Burst(e, "Coin Match Pop", 8, 2, eng::Color::White())->GetObject();
}

// White is only a start, as JCoin::ActuallyDie sets the coin's own tint on each burst it makes.
eng::Object* BuildBurst(eng::Engine& e) {
    return &Burst(e, "Coin Match Burst", 18, 5, eng::Color::White())->GetObject();
}

eng::Object* BuildPoints(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Coin Match Points");
    // Turns canvas units into world units: the 200 by 80 box becomes 2 by 0.8, and text of size 54
    // stands about half a unit high.
    o->SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = o->AddBehaviour<eng::Canvas>();
    canvas->renderMode = eng::CanvasRenderMode::WorldSpace;
    canvas->sortingOrder = 50;
    o->AddBehaviour<eng::RectTransform>()->sizeDelta = {200, 80};
    eng::Object* line = e.CreateObject("Text", o);
    line->AddBehaviour<eng::RectTransform>()->Stretch();
    // JCoin::ActuallyDie finds this text by searching the children, then fills in the number and
    // the colour.
    auto* t = line->AddBehaviour<eng::Text>();
    t->fontSize = 54;
    t->bold = true;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    auto* rise = o->AddBehaviour<MultiAnimate>();
    MultiAnimate::AnimationSequence up;
    up.name = "Rise";
    up.propertyToAnimate = MultiAnimate::Property::yAxis;
    // Relative, so the label rises 0.8 from wherever the coin popped.
    up.valueType = MultiAnimate::ValueType::relative;
    up.duration = 0.8f;
    up.startValue = 0;
    up.endValue = 0.8f;
    up.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    rise->animations = {up};
    // Slightly longer than the 0.8 second rise, so the label finishes moving before it goes.
    e.Destroy(o, 0.9f);
    return o;
}
}  // namespace coin_match_templates

// These names are looked up as strings by the defaults in JCoin and CoinThrower, so a rename has
// to be made in both places.
ENG_TEMPLATE("Coin Match Coin", coin_match_templates::BuildCoin)
ENG_TEMPLATE("Coin Match Pop", coin_match_templates::BuildPop)
ENG_TEMPLATE("Coin Match Burst", coin_match_templates::BuildBurst)
ENG_TEMPLATE("Coin Match Points", coin_match_templates::BuildPoints)
