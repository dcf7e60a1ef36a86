// What happens when an attack lands: the hit itself is the damage model's, applied here to the ducks,
// with the timed effects that follow (dodge, flinch, daze, freeze, the knock-out).
#include <algorithm>
#include <cmath>

#include "competitions/Battle.h"
#include "competitions/BattleEffectLooks.h"
#include "core/audio/SFX.h"
#include "engine/anim/Animator.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Render.h"
#include "looks/VavoGraphics.h"
#include "profile/SaveData.h"

// Gathers a duck's present state for the damage rules. Their result comes back as a HitOutcome,
// which ApplyHit writes to the duck.
BattleDamage::Fighter Battle::FighterOf(const Vavo& v) const {
    BattleDamage::Fighter f = v.isPlayer
                                  ? BattleDamage::Fighter::Player(v.stats, v.appearance, v.hp, v.totalHp)
                                  : BattleDamage::Fighter::Opponent(v.stats, v.appearance, v.hp, v.totalHp);
    // The two factory calls above take no status flags, so these are filled in separately.
    f.isFrozen = v.isFrozen;
    f.isDazed = v.isDazed;
    // The player's hits grow from the profile's strength in every battle, the arena's included.
    if (v.isPlayer)
        f.stats.SetXP(Skills::Skill::strength,
                      SaveData::currentSaveProfile.stats.GetXP(Skills::Skill::strength));
    return f;
}

// Reads the battle's fields as they are now, so it has to be called while they still describe the
// attack being resolved. The click time becomes an age in seconds here.
BattleDamage::Attack Battle::CurrentAttack(bool byPlayer) const {
    BattleDamage::Attack a;
    a.byPlayer = byPlayer;
    a.special = isCurrentAttackSpecial;
    a.element = currentAttackElement;
    a.magicWandElement = currentMagicWandSpecialElement;
    a.usingItem = state == State::usingItem;
    a.tutorial = tutorial;
    a.shakePowerBoost = shakePowerBoost;
    a.secondsSinceClick = SceneTime() - timeLastClicked;
    return a;
}

// Resolves one landing blow in order: find the point, ask the damage rules, then either dodge or
// apply the result, mastery and picture. It runs once per blow, so an attack with three hits
// passes through three times.
void Battle::Hit() {
    // Any state other than enemyAttacking counts as the player's blow, including the use of an
    // item.
    const bool byEnemy = state == State::enemyAttacking;
    Vavo& target = byEnemy ? player : enemy;
    Vavo& attacker = byEnemy ? enemy : player;
    eng::Vec2 point = currentAnimation ? currentAnimation->HitLocation(hitNumber) : eng::Vec2{};
    // Counted after the location is read and before the dodge check, so a dodged blow uses up its
    // place and the next one takes the next location.
    ++hitNumber;
    // Locations are written for the player's side; an enemy blow at 3.3 lands at -3.3.
    if (byEnemy) point.x = -point.x;

    const BattleDamage::Attack attack = CurrentAttack(!byEnemy);
    const BattleDamage::HitOutcome out =
        BattleDamage::ResolveHit(FighterOf(target), FighterOf(attacker), attack, random);
    // A dodge ends the blow here: no damage, no mastery and no hit effect.
    if (out.dodged) {
        StartRoutine(Dodge(&target));
        return;
    }
    const eng::Vec3 at{point.x, point.y, 0};
    ApplyHit(target, attacker, out, at);
    BattleDamage::ApplyMastery(out, attack, SaveData::currentSaveProfile.appearance);
    const auto type = currentAnimation ? currentAnimation->hitType : BattleAnimation::HitType::small;
    PlaceHitEffect(hitPrefabs, type, currentMagicWandSpecialElement, point, byEnemy, out.critical);
}

// Applies damage without a dodge check or a hit effect; the caller decides whether it is critical.
// The attacker is recognised by address, so it must be the battle's own player object and not a
// copy.
void Battle::Damage(Vavo& vavoToDamage, Vavo& attackingVavo, bool criticalHit, eng::Vec3 position) {
    const BattleDamage::Attack attack = CurrentAttack(&attackingVavo == &player);
    const BattleDamage::HitOutcome out =
        BattleDamage::Damage(FighterOf(vavoToDamage), FighterOf(attackingVavo), attack, criticalHit, random);
    ApplyHit(vavoToDamage, attackingVavo, out, position);
    BattleDamage::ApplyMastery(out, attack, SaveData::currentSaveProfile.appearance);
}

void Battle::ApplyHit(Vavo& target, Vavo& attacker, const BattleDamage::HitOutcome& out, eng::Vec3 position) {
    (void)attacker;
    if (out.critical) eng::Templates::Instantiate(battle_looks::kPulse, position);
    // Health is written and Kill is called before the routines below start, so they already see
    // the new health and the finished flag.
    target.hp = out.hpAfter;
    if (out.knockedOut) Kill(target);
    if (out.effect.kind == BattleDamage::EffectKind::daze) StartRoutine(Daze(&target, out.effect.seconds));
    if (out.effect.kind == BattleDamage::EffectKind::freeze)
        StartRoutine(Freeze(&target, out.effect.seconds));
    StartRoutine(Flinch(&target, out.flinchPower, out.value, out.critical));
    // A magic wand's hit makes no sound here.
    if (currentAnimation && !currentAnimation->missileInfo.magicWand && target.gameObject)
        SFX::Play(currentAnimation->GetSoundEffect(), target.gameObject->Position(), true, 1, 1);
}

void Battle::Kill(Vavo& vavoToKill) {
    finished = true;
    if (vavoToKill.vavoGraphics) vavoToKill.vavoGraphics->Hurt(999, 1, true);
    if (vavoToKill.animator) vavoToKill.animator->Stop();
    if (vavoToKill.gameObject) {
        auto* fly = vavoToKill.gameObject->AddBehaviour<BattleKnockedOut>();
        // The duck flies outwards from its own side: at a negative x it gets velocity -5 and spin
        // +200, otherwise 5 and -200.
        const float s = vavoToKill.gameObject->Position().x < 0 ? -1.0f : 1.0f;
        fly->velocity = {5 * s, 0};
        fly->angularVelocity = -200 * s;
    }
    if (ice) {
        eng::Destroy(ice);
        // Clearing the pointer also tells a Freeze still running that its block is gone.
        ice = nullptr;
    }
}

eng::Routine Battle::Flinch(Vavo* duck, float power, int hitValue, bool criticalHit) {
    if (duck->vavoGraphics) duck->vavoGraphics->Hurt(power / 2, power / 2, true);
    if (duck->gameObject) {
        if (::Damage* number = ::Damage::Spawn(eng::Engine::Current()))
            number->Init(hitValue, duck->gameObject->Position() + eng::Vec3{0, 2, 0}, currentAttackElement,
                         criticalHit);
    }
    // The hurt look and the number come before this line, so a frozen or knocked-out duck still
    // shows them but does not wobble. After a knock-out the rotation belongs to BattleKnockedOut.
    if (duck->isFrozen || finished || !duck->gameObject) co_return;
    if (criticalHit) power *= 2;  // a vibration would be asked for here; the input layer ignores it
    // Doubling comes before the clamp, so a critical hit of power 0.6 becomes 1.2 and leans the
    // full 45 degrees, no further. The sign makes the two ducks lean opposite ways.
    const float amount = std::clamp(power, 0.0f, 1.0f) * (duck->isPlayer ? 45.0f : -45.0f);
    // Stronger hits wobble longer: power 1 takes half a second and power 0.5 a quarter. The floor
    // avoids dividing by zero when power is 0.
    const float rate = 2 / std::max(0.001f, std::clamp(power, 0.0f, 1.0f));
    eng::Object* o = duck->gameObject;
    for (float i = 0; i < 1;) {
        i += rate * eng::Time::deltaTime();
        // The last step can carry i past 1, so it is capped to stay within the curve.
        o->SetRotation(battle_looks::FlinchCurve().Evaluate(std::min(i, 1.0f)) * amount);
        co_await eng::NextFrame{};
    }
    o->SetRotation(0);
}

eng::Routine Battle::Dodge(Vavo* duck) {
    auto clip = GetDodgeAnimation(duck->isPlayer);
    if (!duck->animator || !clip) co_return;
    duck->animator->PlayClip(clip);
    // Also ends when the duck has lost its animator, which would otherwise leave the routine
    // waiting for a clip that cannot finish.
    eng::WaitUntil done{[duck] { return !duck->animator || duck->animator->NormalizedTime() >= 1; }};
    co_await done;
    CrossFadeIdle(*duck);
}

eng::Routine Battle::Daze(Vavo* vavoToDaze, float seconds) {
    SFX::Play("Dazed 1");
    eng::Object* stars = nullptr;
    if (vavoToDaze->gameObject)
        stars = eng::Templates::Instantiate(battle_looks::kDazeStars,
                                            vavoToDaze->gameObject->Position() + eng::Vec3{0, 2.75f, 0});
    if (vavoToDaze->animator) vavoToDaze->animator->Stop();
    vavoToDaze->isDazed = true;
    if (vavoToDaze->vavoGraphics) vavoToDaze->vavoGraphics->Hurt(seconds, 0, false);
    co_await eng::WaitSeconds{seconds};
    if (stars) eng::Destroy(stars);
    vavoToDaze->isDazed = false;
    // The duck may have been knocked out during the wait; resuming then would restart an animator
    // that Kill stopped.
    if (vavoToDaze->hp > 0 && vavoToDaze->animator) vavoToDaze->animator->Resume();
}

eng::Routine Battle::Freeze(Vavo* vavoToFreeze, float seconds) {
    // A second freeze is ignored and does not lengthen the first.
    if (vavoToFreeze->isFrozen) co_return;
    if (vavoToFreeze->gameObject) SFX::Play("Freeze", vavoToFreeze->gameObject->Position(), false, 1, 1);
    if (vavoToFreeze->vavoGraphics) vavoToFreeze->vavoGraphics->Hurt(seconds, 0, false);
    if (vavoToFreeze->gameObject)
        ice = eng::Templates::Instantiate(battle_looks::kIceBlock, vavoToFreeze->gameObject->Position());
    // Remembers which block this routine made, for the check at the end.
    eng::Object* block = ice;
    if (vavoToFreeze->animator) vavoToFreeze->animator->Stop();
    vavoToFreeze->isFrozen = true;
    // Waits frame by frame instead of in one go, so a knock-out ends the freeze early.
    for (float t = 0; t < seconds && vavoToFreeze->hp > 0;) {
        t += eng::Time::deltaTime();
        co_await eng::NextFrame{};
    }
    // Destroys the block only if the battle still holds this same one; Kill may have destroyed it
    // already.
    if (block && ice == block) {
        eng::Destroy(block);
        ice = nullptr;
    }
    vavoToFreeze->isFrozen = false;
    if (vavoToFreeze->hp > 0 && vavoToFreeze->animator) vavoToFreeze->animator->Resume();
}

void Battle::Shoot() {
    if (!currentAnimation) return;
    const bool byEnemy = state == State::enemyAttacking;
    // The missile lands after this function has returned, so the callbacks hold a Ref and test it;
    // if the battle is gone by then, they do nothing.
    eng::Ref<Battle> self(this);
    BattleMissile::AnimateMissile(
        eng::Engine::Current(), currentAnimation->missileInfo, byEnemy, enemyAppearence.weaponID, random,
        currentMagicWandSpecialElement, [self] { return self && self->state == State::enemyAttacking; },
        [self] {
            if (self) self->Hit();
        });
}

void Battle::ShowStaticWeapon() {
    // The attacker is chosen by the state at the moment of the call, so this belongs inside that
    // duck's attack. HideStaticWeapon chooses the same way.
    Vavo& v = state == State::enemyAttacking ? enemy : player;
    if (v.staticWeapon) v.staticWeapon->SetActive(true);
}

void Battle::HideStaticWeapon() {
    Vavo& v = state == State::enemyAttacking ? enemy : player;
    if (v.staticWeapon) v.staticWeapon->SetActive(false);
}

void Battle::HideAllDamageIndicators() {
    ::Damage::HideAll(eng::Engine::Current());
}
