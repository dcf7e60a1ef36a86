/*
 * Builds hit effects and missiles from small sets of look values, registers them as named
 * templates and places hit effects in the battle. PlaceHitEffect picks a template, whose builder
 * calls Effect to make a root with a flash child and a burst of sparks, and BattleFlash then
 * animates that child. The flashes share one material, so the hue set for the newest hit also
 * colours those still on screen. The held weapon of a duck rig is made and updated here too.
 */
#include "competitions/BattleEffects.h"

#include <algorithm>
#include <cmath>

#include "competitions/BattleAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "profile/Items.h"

namespace {
constexpr int kEffectOrder = 80;
constexpr int kMissileOrder = 70;

// The builders fill this by position, so reordering the fields would silently change their looks.
// Offset and stretch have defaults and can be left out.
struct Flash {
    const char* sprite;
    eng::Color colour;
    float life, startScale, endScale;
    eng::Vec2 offset{0, 0};
    eng::Vec2 stretch{1, 1};
};

// Used in two ways: for a hit effect, count is the number of sparks in one burst; for a missile's
// trail it is the number of particles per unit of distance flown.
struct Sparks {
    int count;
    eng::Color colour;
    float gravity;
    float speed;
    float size;
};

// The root carries the sparks and the lifetime, while the flash is a child, so it can be scaled,
// tilted and switched off without touching the sparks. The flash is created first and is therefore
// child 0, which HitPlank relies on.
eng::Object* Effect(eng::Engine& engine, const char* name, const Flash& flash, const Sparks& sparks) {
    eng::Object* o = engine.CreateObject(name);
    eng::Object* f = engine.CreateObject("Flash", o);
    f->SetLocalPosition({flash.offset.x, flash.offset.y, 0});
    auto* sr = f->AddBehaviour<eng::SpriteRenderer>();
    sr->sprite = eng::Sprites::Load(std::string("Battle/") + flash.sprite);
    sr->color = flash.colour;
    sr->sortingOrder = kEffectOrder;
    sr->SetSharedMaterial(BattleHitMaterial());
    auto* b = f->AddBehaviour<BattleFlash>();
    b->life = flash.life, b->startScale = flash.startScale, b->endScale = flash.endScale;
    b->stretch = flash.stretch;
    // Sets the starting size at once, because BattleFlash writes the scale only when it first
    // updates; until then the flash would have its unscaled size.
    f->SetLocalScale({flash.startScale * flash.stretch.x, flash.startScale * flash.stretch.y, 1});
    if (sparks.count > 0) {
        auto* p = o->AddBehaviour<eng::ParticleSystem>();
        p->looping = false;
        p->duration = 0.5f;
        // With no steady rate, the sparks come from the single burst at time 0.
        p->rateOverTime = 0;
        p->bursts = {{0, sparks.count, 1, 0.1f}};
        p->startLifetime = {0.3f, 0.6f};
        // The given speed and size are upper limits, with half of each as the lower one: speed 4
        // in HitSmall gives sparks between 2 and 4.
        p->startSpeed = {sparks.speed * 0.5f, sparks.speed};
        p->startSize = {sparks.size * 0.5f, sparks.size};
        p->gravityModifier = sparks.gravity;
        p->drag = 1.5f;
        p->radius = 0.2f;
        // World space lets sparks already in the air keep their own path if the effect object
        // moves.
        p->simulationSpace = eng::SimulationSpace::World;
        p->startColor = sparks.colour;
        // The colour keys stay white so the start colour is kept, and the alpha keys fade it from
        // 1 to 0 over a spark's life.
        p->colorOverLifetime =
            eng::Gradient({{eng::Color::White(), 0}, {eng::Color::White(), 1}}, {{1, 0}, {0, 1}});
        p->endSizeMultiplier = 0.3f;
        p->sortingOrder = kEffectOrder + 1;
    }
    // Sparks live up to 0.6 s, so the 0.7 s minimum lets them finish even when the flash is
    // shorter: HitSmall's flash lasts 0.25 s, but its root stays for 0.7 s. This call removes the
    // whole effect; BattleFlash merely switches its own child off.
    engine.Destroy(o, std::max(flash.life, 0.7f));
    return o;
}

constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kGold{1, 0.85f, 0.3f, 1};
constexpr eng::Color kOrange{1, 0.55f, 0.15f, 1};
constexpr eng::Color kBlue{0.45f, 0.78f, 1, 1};
constexpr eng::Color kYellow{1, 0.93f, 0.3f, 1};
constexpr eng::Color kIce{0.8f, 0.96f, 1, 1};
constexpr eng::Color kWood{0.75f, 0.5f, 0.28f, 1};
constexpr eng::Color kSmoke{0.6f, 0.58f, 0.56f, 1};

eng::Object* HitSmall(eng::Engine& e) {
    return Effect(e, "Hit Small", {"Hit Star", kWhite, 0.25f, 0.45f, 0.85f}, {6, kGold, 0.5f, 4, 0.2f});
}
eng::Object* HitBig(eng::Engine& e) {
    return Effect(e, "Hit Big", {"Hit Star", kGold, 0.35f, 0.8f, 1.6f}, {14, kOrange, 0.6f, 6, 0.3f});
}
eng::Object* HitFire(eng::Engine& e) {
    // Negative gravity makes the sparks rise like embers; the bomb's smoke does the same.
    return Effect(e, "Hit Fire", {"Flame", kWhite, 0.4f, 0.6f, 1.2f}, {12, kOrange, -0.3f, 3, 0.35f});
}
eng::Object* HitWater(eng::Engine& e) {
    return Effect(e, "Hit Water", {"Splash", kWhite, 0.35f, 0.6f, 1.2f}, {14, kBlue, 0.9f, 5, 0.25f});
}
eng::Object* HitElectricity(eng::Engine& e) {
    return Effect(e, "Hit Electricity", {"Bolt", kWhite, 0.3f, 0.6f, 1.0f}, {12, kYellow, 0, 7, 0.18f});
}
eng::Object* HitIce(eng::Engine& e) {
    return Effect(e, "Hit Ice", {"Ice Shard", kWhite, 0.4f, 0.6f, 1.1f}, {10, kIce, 0.7f, 4, 0.25f});
}
eng::Object* HitHose(eng::Engine& e) {
    return Effect(e, "Hit Hose", {"Splash", kWhite, 0.45f, 0.9f, 1.7f, {0, 0}, {1.3f, 1}},
                  {26, kBlue, 1, 7, 0.3f});
}
eng::Object* HitLightning(eng::Engine& e) {
    // The stretch makes the bolt tall and narrow: it starts at 1.4 across and 1.4 * 2.6 = 3.64
    // high, with its centre raised 1.6 above the hit point.
    return Effect(e, "Hit Lightning", {"Bolt", kWhite, 0.45f, 1.4f, 1.7f, {0, 1.6f}, {1, 2.6f}},
                  {20, kYellow, 0, 8, 0.25f});
}
eng::Object* HitBomb(eng::Engine& e) {
    return Effect(e, "Hit Bomb", {"Boom", kWhite, 0.45f, 0.6f, 1.9f}, {18, kSmoke, -0.2f, 5, 0.5f});
}
eng::Object* HitFreezeRay(eng::Engine& e) {
    return Effect(e, "Hit Freeze Ray", {"Ice Shard", kIce, 0.5f, 0.9f, 1.8f}, {22, kWhite, 0.4f, 6, 0.3f});
}
eng::Object* HitPlank(eng::Engine& e) {
    eng::Object* o = Effect(e, "Hit Plank", {"Plank", kWhite, 0.35f, 0.8f, 1.1f}, {10, kWood, 1, 5, 0.2f});
    // Child 0 is the flash, so the plank is tilted and the root is not. The tilt lasts because
    // BattleFlash writes scale and alpha but no rotation.
    o->Child(0)->SetLocalRotation(-25);
    return o;
}

// Unlike Effect, this sets no timed destroy, so removing the missile is left to the code that
// instances it. A null trail gives a plain sprite.
eng::Object* Missile(eng::Engine& engine, const char* name, const char* sprite, eng::Color colour,
                     float scale, const Sparks* trail = nullptr) {
    eng::Object* o = engine.CreateObject(name);
    auto* sr = o->AddBehaviour<eng::SpriteRenderer>();
    sr->sprite = eng::Sprites::Load(std::string("Battle/") + sprite);
    sr->color = colour;
    sr->sortingOrder = kMissileOrder;
    o->SetLocalScale({scale, scale, 1});
    if (trail) {
        auto* p = o->AddBehaviour<eng::ParticleSystem>();
        p->rateOverTime = 0;
        // Emission depends on distance and not on time, so the trail is equally dense at different
        // speeds and a missile at rest leaves none. The smoke trail's count of 6 means six puffs
        // per unit flown.
        p->rateOverDistance = static_cast<float>(trail->count);
        p->startLifetime = {0.25f, 0.45f};
        p->startSpeed = {0, trail->speed};
        p->startSize = {trail->size * 0.6f, trail->size};
        p->gravityModifier = trail->gravity;
        p->radius = 0.1f;
        // In world space the particles stay behind along the path; in local space they would
        // travel with the missile.
        p->simulationSpace = eng::SimulationSpace::World;
        p->startColor = trail->colour;
        p->colorOverLifetime =
            eng::Gradient({{eng::Color::White(), 0}, {eng::Color::White(), 1}}, {{1, 0}, {0, 1}});
        p->endSizeMultiplier = 0.2f;
        // One step below the missile, so the trail is drawn behind it.
        p->sortingOrder = kMissileOrder - 1;
    }
    return o;
}

// kMissiles stores the addresses of these trails, so they must last as long as the table does.
const Sparks kSmokeTrail{6, kSmoke, -0.1f, 0.3f, 0.35f};
const Sparks kWaterTrail{5, kBlue, 0.5f, 0.2f, 0.2f};
const Sparks kFireTrail{7, kOrange, -0.2f, 0.3f, 0.35f};
const Sparks kSparkTrail{7, kYellow, 0, 0.6f, 0.2f};
const Sparks kIceTrail{5, kIce, 0.2f, 0.2f, 0.25f};

// The missiles: template name, object name, sprite, tint, scale and trail.
struct MissileLook {
    const char* templateName;
    const char* name;
    const char* sprite;
    eng::Color colour;
    float scale;
    const Sparks* trail;
};
// Adding a row is enough to register a new missile, as the loop at the end walks the whole table.
// Rows may share a sprite: the spark, the fireball and the wand missiles are one orb told apart by
// tint, scale and trail.
const MissileLook kMissiles[] = {
    {"Battle Missile Pebble", "Missile Pebble", "Pebble", kWhite, 1, nullptr},
    {"Battle Missile Hook", "Missile Hook", "Hook", kWhite, 1, nullptr},
    {"Battle Missile Water", "Missile Water", "Water Drop", kWhite, 1, &kWaterTrail},
    {"Battle Missile Bubble", "Missile Bubble", "Bubble", kWhite, 1, nullptr},
    {"Battle Missile Snowball", "Missile Snowball", "Snowball", kWhite, 1.2f, &kIceTrail},
    {"Battle Missile Rocket", "Missile Rocket", "Rocket", kWhite, 1, &kSmokeTrail},
    {"Battle Missile Boomerang", "Missile Boomerang", "Boomerang", kWhite, 0.9f, nullptr},
    {"Battle Missile Spark", "Missile Spark", "Orb", kYellow, 0.8f, &kSparkTrail},
    {"Battle Missile Arrow", "Missile Arrow", "Arrow", kWhite, 1, &kSparkTrail},
    {"Battle Missile Fireball", "Missile Fireball", "Orb", kOrange, 1.1f, &kFireTrail},
    {"Battle Missile Note", "Missile Note", "Note", kWhite, 0.9f, nullptr},
    {"Battle Wand Water", "Wand Water", "Orb", kBlue, 1, &kWaterTrail},
    {"Battle Wand Fire", "Wand Fire", "Orb", kOrange, 1, &kFireTrail},
    {"Battle Wand Electricity", "Wand Electricity", "Orb", kYellow, 1, &kSparkTrail},
    {"Battle Wand Ice", "Wand Ice", "Orb", kIce, 1, &kIceTrail},
};

}  // namespace

void BattleFlash::Update() {
    // t is progress from 0 to 1, not seconds. The 0.01 floor keeps a life of 0 from dividing by
    // zero, and the clamp makes the last step land exactly on the end scale.
    t = std::min(1.0f, t + eng::Time::deltaTime() / std::max(life, 0.01f));
    eng::Object& o = GetObject();
    // Growth is fast at first and slows towards the end: at t = 0.5 it is already 75% done, so
    // HitBig's flash, going from 0.8 to 1.6, is at 1.4. The fade runs the other way, with alpha
    // still 0.75 at that point.
    const float grown = startScale + (endScale - startScale) * (1 - (1 - t) * (1 - t));
    // The scale is rewritten each frame, so the sign has to be read back first or a mirrored flash
    // would turn round.
    const float side = o.LocalScale().x < 0 ? -1.0f : 1.0f;
    o.SetLocalScale({side * grown * stretch.x, grown * stretch.y, 1});
    if (auto* sr = o.Get<eng::SpriteRenderer>()) sr->color.a = 1 - t * t;
    // Switches off this object alone, so sparks on the parent can play out until the timed destroy
    // in Effect.
    if (t >= 1) o.SetActive(false);
}

std::shared_ptr<eng::Material> BattleHitMaterial() {
    // The static's initialiser runs on the first call only, so the name is registered once and
    // before the lookup below needs it.
    static const bool registered = [] {
        eng::Material::RegisterNamed(kBattleHitMaterial, "Custom/HueRotate");
        return true;
    }();
    (void)registered;
    return eng::Material::Named(kBattleHitMaterial);
}

const BattleHitPrefabs& BattleHitPrefabs::Defaults() {
    // Built once and shared by reference. The names must match the hit templates registered near
    // the end of this file, since the link between them is the text alone.
    static const BattleHitPrefabs prefabs = [] {
        BattleHitPrefabs p;
        p.small = eng::TemplateRef("Battle Hit Small");
        p.big = eng::TemplateRef("Battle Hit Big");
        p.fire = eng::TemplateRef("Battle Hit Fire");
        p.water = eng::TemplateRef("Battle Hit Water");
        p.electricity = eng::TemplateRef("Battle Hit Electricity");
        p.ice = eng::TemplateRef("Battle Hit Ice");
        p.hose = eng::TemplateRef("Battle Hit Hose");
        p.lightning = eng::TemplateRef("Battle Hit Lightning");
        p.bomb = eng::TemplateRef("Battle Hit Bomb");
        p.freezeRay = eng::TemplateRef("Battle Hit Freeze Ray");
        p.plank = eng::TemplateRef("Battle Hit Plank");
        return p;
    }();
    return prefabs;
}

eng::Object* PlaceHitEffect(const BattleHitPrefabs& prefabs, BattleAnimation::HitType hitType,
                            int magicWandElement, eng::Vec2 point, bool enemyAttacking, bool critical) {
    // Written for ordinary hits as well as critical ones: the material is shared and keeps its
    // values, so without the zeros one critical hit would leave later hits tinted.
    BattleHitMaterial()->SetVector("_HSVAAdjust",
                                   critical ? eng::Vec4{-0.4f, 0, 0, 0} : eng::Vec4{0, 0, 0, 0});
    const eng::TemplateRef& effect = GetHitPrefab(prefabs, hitType, magicWandElement);
    eng::Object* fx = effect.Instantiate(eng::Vec3{point.x, point.y, 0});
    if (!fx) {
        // A scene can name a template that fails to instance. The hit then goes on without a
        // picture, so callers must accept null.
        eng::Log::Warning(
            eng::LogText("Hit effect \"", effect.Name(), "\" did not instance; the hit shows none"));
        return nullptr;
    }
    if (enemyAttacking) {
        // The effects are built for a player striking to the right. Flipping the root's X scale
        // mirrors the flash together with its offset, while the sparks' and flash's own settings
        // stay as they are.
        const eng::Vec3 s = fx->LocalScale();
        fx->SetLocalScale({-s.x, s.y, s.z});
    }
    return fx;
}

eng::Object* AddStaticWeapon(eng::Engine& engine, eng::Object* rigGraphics, int weaponID) {
    // A duck without a rig gets no weapon object, so the result may be null.
    if (!rigGraphics) return nullptr;
    // Looking for an existing child first makes repeated calls harmless: a second call with
    // another id changes the icon and adds no second weapon.
    eng::Object* w = rigGraphics->FindChild(kStaticWeaponName);
    if (!w) {
        w = engine.CreateObject(kStaticWeaponName, rigGraphics);
        w->SetLocalPosition({0.95f, -0.55f, -0.02f});
        w->SetLocalScale({2.2f, 2.2f, 1});
        auto* sr = w->AddBehaviour<eng::SpriteRenderer>();
        const eng::Object* body = rigGraphics->FindChild("body");
        const auto* bodySprite = body ? body->Get<eng::SpriteRenderer>() : nullptr;
        // Drawn 35 steps above the body's own order, so the weapon follows a rig whose sprites are
        // sorted differently. Without a body sprite the base is 10, which gives 45.
        sr->sortingOrder = (bodySprite ? bodySprite->sortingOrder : 10) + 35;
    }
    auto* sr = w->Get<eng::SpriteRenderer>();
    auto weapon = weaponID > 0 ? Items::GetItem<Weapon>(weaponID) : nullptr;
    // A missing weapon or icon clears the sprite but keeps the object, so code that shows or hides
    // the weapon still has something to work on.
    if (sr) sr->sprite = weapon && weapon->icon.IsSet() ? eng::Sprites::Load(weapon->icon.Name()) : nullptr;
    return w;
}

ENG_REGISTER(BattleFlash, void, [](eng::TypeBuilder<BattleFlash>& t) {
    t.Field("life", &BattleFlash::life)
        .Field("startScale", &BattleFlash::startScale)
        .Field("endScale", &BattleFlash::endScale);
})

ENG_TEMPLATE("Battle Hit Small", HitSmall)
ENG_TEMPLATE("Battle Hit Big", HitBig)
ENG_TEMPLATE("Battle Hit Fire", HitFire)
ENG_TEMPLATE("Battle Hit Water", HitWater)
ENG_TEMPLATE("Battle Hit Electricity", HitElectricity)
ENG_TEMPLATE("Battle Hit Ice", HitIce)
ENG_TEMPLATE("Battle Hit Hose", HitHose)
ENG_TEMPLATE("Battle Hit Lightning", HitLightning)
ENG_TEMPLATE("Battle Hit Bomb", HitBomb)
ENG_TEMPLATE("Battle Hit Freeze Ray", HitFreezeRay)
ENG_TEMPLATE("Battle Hit Plank", HitPlank)

[[maybe_unused]] const bool g_missilesRegistered = [] {
    // This runs while the program's statics are set up, and kMissiles stands above it in the same
    // file, so the table is ready. The builder keeps a reference to its row and runs later; that
    // works because the table has static lifetime, where a local one would be left dangling.
    for (const MissileLook& m : kMissiles)
        eng::Templates::Get().Add(m.templateName, [&m](eng::Engine& e) {
            return Missile(e, m.name, m.sprite, m.colour, m.scale, m.trail);
        });
    return true;
}();
