// "Battle Animation Sample": two ducks trade blows with a run of weapons, normal and special, so
// the weapon sets, missiles, hit effects and floating numbers can be watched and screenshotted
// without the battle itself. Hits are rolled with the battle's own sums from a fixed seed.
#include <vector>

#include "competitions/BattleAnimation.h"
#include "competitions/BattleDamage.h"
#include "competitions/BattleEffects.h"
#include "core/ui/Kit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoRig.h"

namespace {
constexpr const char* kScene = "Battle Animation Sample";
constexpr float kDistanceBetweenDucks = 6;

// One attack: which side strikes, with which weapon, and whether it uses the special move.
struct Step {
    bool player;
    int weaponID;
    bool special;
};

// Each weapon family once, and the wand's special (its element rolls per missile).
const std::vector<Step> kScript = {
    {true, 1, false},   {false, 12, false}, {true, 25, true},  {false, 7, true},   {true, 19, false},
    {false, 16, false}, {true, 24, true},   {false, 0, false}, {true, 17, true},   {false, 10, false},
    {true, 15, true},   {false, 20, false}, {true, 18, true},  {false, 13, false}, {true, 5, false},
};

// Three parts share the turn state. Run picks a step and sets attacking_, Update moves the
// attacker and clears attacking_ when the clip ends, and the rig's events call OnHit and OnShoot
// in between. Run waits for that flag before it goes on.
class BattleAnimationSample : public eng::Behaviour {
    ENG_BEHAVIOUR(BattleAnimationSample)
  public:
    // The pointers refer to scene objects and own nothing. MakeDuck fills in all but the weapon,
    // which Arm sets at each step.
    struct Side {
        VavoGraphics* duck = nullptr;
        eng::Animator* animator = nullptr;
        eng::Object* weapon = nullptr;
        BattleDamage::Fighter fighter;
    };
    Side player, enemy;
    eng::Random random{2026};
    // Passed to AnimateMissile and then used in OnHit for both the damage roll and the hit effect,
    // so the two agree on the element.
    int magicWandElement = -1;

    void Start() override { StartRoutine(Run()); }

    void Update() override {
        if (!attacking_) return;
        Side& s = Attacker();
        // During the cross-fade the clip time may still belong to the idle clip, so it counts as
        // 0. Otherwise an idle past 1 would end the attack before it began.
        const float t = s.animator->InTransition() ? 0 : s.animator->NormalizedTime();
        // A missing clip ends the attack as well, or Run would wait forever.
        if (t > 1 || !s.animator->CurrentClip()) {
            attacking_ = false;
            s.animator->CrossFadeClip(BattleAnimation::For(s.fighter.appearance.weaponID).IdleClip(), 0.1f);
            Place(s, 0);
            return;
        }
        Place(s, t);
    }

    // Reached from the rig's Hit event for a blow and from the missile's callback for a shot.
    // Since current_ stays set after the clip ends, a missile landing during the rest still
    // counts; one that lands once the other side's turn has begun is dropped.
    void OnHit(bool fromPlayer) {
        if (!current_ || fromPlayer != playerAttacking_) return;
        Side& target = playerAttacking_ ? enemy : player;
        Side& attacker = Attacker();
        eng::Vec2 point = current_->HitLocation(hitNumber_++);
        // Hit locations are laid out for the player attacking, so an enemy's hit is mirrored: x
        // 1.5 becomes -1.5.
        if (!playerAttacking_) point.x = -point.x;
        BattleDamage::Attack attack;
        attack.byPlayer = playerAttacking_;
        attack.special = special_;
        const Weapon& weapon = BattleDamage::WeaponOf(attacker.fighter.gear);
        attack.element = special_ ? weapon.specialElement : weapon.element;
        attack.magicWandElement = magicWandElement;
        // hitNumber_ has already been raised, so the first hit of an attack counts as 1 and gets
        // 0.1 seconds, the second gets 1.
        attack.secondsSinceClick = hitNumber_ % 2 ? 0.1f : 1;  // every other hit of the player is timed well
        BattleDamage::HitOutcome out =
            BattleDamage::ResolveHit(target.fighter, attacker.fighter, attack, random);
        // A dodge stops here: no health lost, no effect, no number and no flinch.
        if (out.dodged) {
            target.animator->CrossFadeClip(
                BattleAnimation::For(target.fighter.appearance.weaponID).DodgeClip(), 0.05f);
            return;
        }
        // A duck brought to 0 goes straight back to full health, so the show can run without end.
        target.fighter.hp = out.hpAfter > 0 ? out.hpAfter : target.fighter.totalHp;
        PlaceHitEffect(BattleHitPrefabs::Defaults(), current_->hitType, magicWandElement, point,
                       !playerAttacking_, out.critical);
        if (Damage* number = Damage::Spawn(GetEngine())) {
            const eng::Vec3 at = target.duck->GetObject().Position() + eng::Vec3{0, 2, 0};
            number->Init(out.value, at, attack.element, out.critical);
        }
        target.duck->Hurt(out.flinchPower / 2, 0, false);
    }

    // byEnemy is fixed at launch, while the first callback looks up whose turn it is each time it
    // is called. The second captures fromPlayer, so OnHit can tell whose missile has landed.
    void OnShoot(bool fromPlayer) {
        if (!current_ || fromPlayer != playerAttacking_) return;
        const bool byEnemy = !playerAttacking_;
        BattleMissile::AnimateMissile(
            GetEngine(), current_->missileInfo, byEnemy, enemy.fighter.appearance.weaponID, random,
            magicWandElement, [this] { return !playerAttacking_; },
            [this, fromPlayer] { OnHit(fromPlayer); });
    }

    // Unlike hits and shots, this has no turn check, so either duck's weapon can be shown or
    // hidden at any time.
    void ShowWeapon(bool fromPlayer, bool shown) {
        Side& s = fromPlayer ? player : enemy;
        if (s.weapon) s.weapon->SetActive(shown);
    }

  private:
    // Borrowed from the weapon's animation set. It is null until the first step, and until then
    // OnHit and OnShoot do nothing.
    const BattleAnimation::AnimationData* current_ = nullptr;
    bool attacking_ = false;
    bool playerAttacking_ = true;
    bool special_ = false;
    int hitNumber_ = 0;

    Side& Attacker() { return playerAttacking_ ? player : enemy; }

    // Moves the holder above the rig, leaving the rig's own transform to its animation. Just x
    // changes; y and z keep what MakeDuck gave them.
    void Place(Side& s, float t) {
        eng::Object& o = *s.duck->GetObject().Parent();
        eng::Vec3 p = o.Position();
        p.x = current_ ? current_->AttackerX(t, &s == &player, kDistanceBetweenDucks)
                       : (&s == &player ? -kBattleDuckRestX : kBattleDuckRestX);
        o.SetPosition(p);
    }

    void Arm(Side& s, int weaponID) {
        // The ID is stored first because the gear is worked out from the appearance. OnHit later
        // takes the element from that gear, and the idle and dodge clips are looked up by the same
        // ID.
        s.fighter.appearance.weaponID = weaponID;
        s.fighter.gear = BattleDamage::Gear::Of(s.fighter.appearance);
        s.weapon = AddStaticWeapon(GetEngine(), s.animator ? &s.animator->GetObject() : nullptr, weaponID);
        if (s.weapon) s.weapon->SetActive(true);
        s.animator->CrossFadeClip(BattleAnimation::For(weaponID).IdleClip(), 0.1f);
    }

    // Loops over the script for as long as the routine runs; with 15 steps, n = 15 starts again at
    // the first.
    eng::Routine Run() {
        for (size_t n = 0;; ++n) {
            const Step& step = kScript[n % kScript.size()];
            Side& s = step.player ? player : enemy;
            Arm(s, step.weaponID);
            // Longer than the 0.1 second fade into the idle pose, so the new weapon is seen at
            // rest before the attack.
            eng::WaitSeconds settle{0.35f};
            co_await settle;
            const BattleAnimation& set = BattleAnimation::For(step.weaponID);
            // The turn's fields are all filled in before attacking_ goes true, because Update and
            // the events read them from then on.
            current_ = &set.Get(step.special);
            playerAttacking_ = step.player;
            special_ = step.special;
            hitNumber_ = 0;
            // Without a clip attacking_ stays false, so the wait below passes at once and the
            // script moves on after the rest.
            if (auto clip = current_->Clip()) {
                s.animator->CrossFadeClip(clip, 0.1f);
                attacking_ = true;
            }
            eng::WaitUntil done{[this] { return !attacking_; }};
            co_await done;
            eng::WaitSeconds rest{0.5f};
            co_await rest;
        }
    }
};

// Hands the rig's attack events of one side to the sample.
class BattleAnimationSampleEvents : public eng::Behaviour {
    ENG_BEHAVIOUR(BattleAnimationSampleEvents)
  public:
    // Looked up and tested on each event, so an event that comes after the sample is gone does
    // nothing.
    eng::Handle<BattleAnimationSample> sample;
    bool player = true;
    void Hit() {
        if (auto* s = sample.Get()) s->OnHit(player);
    }
    void Shoot() {
        if (auto* s = sample.Get()) s->OnShoot(player);
    }
    void ShowStaticWeapon() {
        if (auto* s = sample.Get()) s->ShowWeapon(player, true);
    }
    void HideStaticWeapon() {
        if (auto* s = sample.Get()) s->ShowWeapon(player, false);
    }
};

// Position and scale go on a holder with the rig beneath it; Place relies on this when it moves
// the rig's parent. The two ducks start at mirrored rest positions, facing each other.
BattleAnimationSample::Side MakeDuck(eng::Engine& e, bool isPlayer, const VavoAppearance& look) {
    vavo::RigOptions options;
    options.isPlayer = false;
    options.direction = isPlayer ? VavoGraphics::Direction::east : VavoGraphics::Direction::west;
    eng::Object* holder = e.CreateObject(isPlayer ? "Player" : "Enemy");
    holder->SetPosition({isPlayer ? -kBattleDuckRestX : kBattleDuckRestX, kBattleDuckY, 0});
    holder->SetLocalScale({kBattleDuckScale, kBattleDuckScale, 1});
    VavoGraphics* g = vavo::CreateRig(e, holder, options);
    g->SetAppearance(look);
    BattleAnimationSample::Side side;
    side.duck = g;
    side.animator = g->animator;
    VavoStats stats;
    stats.SetLevels(isPlayer ? 30 : 20);
    side.fighter = BattleDamage::Fighter::Opponent(stats, look, 200, 200);
    return side;
}

void AddBackdrop(eng::Engine& e) {
    eng::Object* ground = e.CreateObject("Ground");
    // The centre lies half the 1.9 height below the ground line, so with a sprite one unit high
    // the top edge falls on kBattleGroundY.
    ground->SetPosition({0, kBattleGroundY - 0.95f, 0});
    ground->SetLocalScale({18, 1.9f, 1});
    auto* sr = ground->AddBehaviour<eng::SpriteRenderer>();
    sr->sprite = eng::Sprites::Load("Ui/Rounded");
    sr->color = {0.45f, 0.72f, 0.36f, 1};
    sr->sortingOrder = -10;
}

void BuildBattleAnimationSample(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.62f, 0.84f, 0.98f, 1});
    if (screen.mainCamera) screen.mainCamera->orthographicSize = 4.2f;
    AddBackdrop(e);
    VavoAppearance hero;
    hero.bodyColourID = 3, hero.hairID = 2, hero.eyeID = 4, hero.eyeHue = 0.55f, hero.hatID = 3,
    hero.costumeID = 5;
    VavoAppearance rival;
    rival.bodyColourID = 21, rival.hairID = 7, rival.eyeID = 11, rival.eyeHue = 0.05f, rival.costumeID = 12;

    eng::Object* host = e.CreateObject("Battle Animation Sample");
    auto* sample = host->AddBehaviour<BattleAnimationSample>();
    sample->player = MakeDuck(e, true, hero);
    sample->enemy = MakeDuck(e, false, rival);
    for (auto* side : {&sample->player, &sample->enemy}) {
        if (!side->animator) continue;
        // Sits on the animator's own object, one per side, and the address comparison below tells
        // it which side it reports for.
        auto* events = side->animator->GetObject().AddBehaviour<BattleAnimationSampleEvents>();
        events->sample = sample;
        events->player = side == &sample->player;
    }
    // Shared by all damage numbers, so it must be set before the first hit spawns one.
    Damage::canvas = screen.canvas;
    kit::Label(screen.canvas, "Title", "Battle animations", 54, {0, 470}, {1200, 90}, palette::ink);
}
}  // namespace

ENG_REGISTER(BattleAnimationSample, void, [](eng::TypeBuilder<BattleAnimationSample>&) {})
ENG_REGISTER(BattleAnimationSampleEvents, void, [](eng::TypeBuilder<BattleAnimationSampleEvents>& t) {
    // These strings are the names the methods are looked up by, so they have to stay the same as
    // the event names in the clips.
    t.Method("Hit", &BattleAnimationSampleEvents::Hit)
        .Method("Shoot", &BattleAnimationSampleEvents::Shoot)
        .Method("ShowStaticWeapon", &BattleAnimationSampleEvents::ShowStaticWeapon)
        .Method("HideStaticWeapon", &BattleAnimationSampleEvents::HideStaticWeapon);
})

ENG_SCENE(kScene, -1, BuildBattleAnimationSample)
