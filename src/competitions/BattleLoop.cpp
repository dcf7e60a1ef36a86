// The battle's frame: attack timers, attack clips moving the ducks, the HUD and the special meters.
#include <algorithm>
#include <cmath>

#include "competitions/Battle.h"
#include "competitions/Tournament.h"
#include "core/audio/Music.h"
#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "core/ui/Message.h"
#include "core/util/ScreenRatio.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "profile/PauseMenu.h"
#include "profile/Skills.h"

namespace {
// A duck's distance from the centre at rest. BattleScene.cpp places the ducks with the same
// figure, and the two must agree or a duck jumps when its attack starts.
constexpr float kStartX = 3.87f;
constexpr float kHpPerBar = 250;
constexpr float kBarWidth = 635, kBarHeight = 93;
constexpr float kSpecialWidth = 628, kSpecialHeight = 78.5f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

// An open message takes the request first and is closed without pausing. The menu opens only while
// time runs and the battle is undecided.
void Battle::Pause() {
    if (Message::showing) {
        Message::CloseMessage();
        return;
    }
    if (eng::Time::timeScale() > 0.5f && !finished) PauseMenu::Create();
}

void Battle::Update() {
    if (!go) return;
    if (eng::Time::timeScale() > 0.5f && (Input2::menuDown() || Input2::controllerUnplugged())) Pause();

    // The champion's fight is cut short below 250 HP, but only in the idle state, so a running
    // attack plays out first. Setting `finished` blocks further attacks in this same frame and
    // keeps the block from running twice.
    if (Tournament::tournamentId == 2 && Tournament::facingChampion && enemy.hp < 250 &&
        state == State::idle && !inMotherFight && !beatenMother && !finished) {
        finished = true;
        if (finalCutscene) finalCutscene->SetActive(true);
        if (ui) ui->SetActive(false);
        Music::CrossFade("", 1);
    }

    if (Input2::actionDown()) timeLastClicked = SceneTime();

    // Running attacks are settled before the idle block, so the frame that ends one attack can
    // already start the next.
    if (state == State::playerAttacking) EndOfAttack(player, true);
    if (state == State::enemyAttacking) EndOfAttack(enemy, false);

    if (state == State::idle && !finished) {
        const float dt = eng::Time::deltaTime();
        // Both timers run only between attacks, so one duck's clip doesn't use up the other's
        // delay. A frozen or dazed duck's timer stands still.
        for (Vavo* v : {&player, &enemy})
            if (!v->isFrozen && !v->isDazed) v->delay -= dt;
        // The player goes first when both timers are below zero; the opponent's stays negative and
        // gets its turn in a later idle frame.
        if (player.delay < 0) {
            // The exact comparison with 1 works because UpdateSpecial sets a full meter to exactly
            // 1.
            if (player.special == 1)
                StartRoutine(SpecialAttack());
            else
                Attack(player, false);
        } else if (enemy.delay < 0) {
            Attack(enemy, enemy.special == 1);
        }
    }

    if (tutorial) TutorialSteps();
    // UpdateHUD writes the percentage and the blue colour each frame, and UpdateSpecial then
    // replaces them with READY and purple on a full meter. In the other order a full meter would
    // never look full.
    UpdateHUD(player);
    UpdateHUD(enemy);
    UpdateSpecial(player);
    UpdateSpecial(enemy);
}

// The curve gives the share of the distance covered, and the opponent's movement is the player's
// mirrored. With a distance of 7.74, a curve value of 0.5 would put either duck at x 0.
void Battle::Place(Vavo& v, float t) {
    if (!lastAttack_ || !v.gameObject) return;
    const float x = distanceBetweenDucks * lastAttack_->xCurve.Evaluate(t);
    eng::Vec3 p = v.gameObject->Position();
    p.x = v.isPlayer ? x - kStartX : kStartX - x;
    v.gameObject->SetPosition(p);
}

void Battle::EndOfAttack(Vavo& attacker, bool playerSide) {
    float t = 0;
    bool ended = true;
    if (attacker.animator) {
        // During the cross-fade progress counts as 0, so the time of the clip being left can't end
        // the attack early. An attacker without an animator or a current clip ends at once.
        t = attacker.animator->InTransition() ? 0 : attacker.animator->NormalizedTime();
        ended = t > 1 || !attacker.animator->CurrentClip();
    }
    if (ended) {
        state = State::idle;
        // A decided battle waits for the clip to end before its result, and the side that was
        // attacking is taken as the winner.
        if (finished) {
            if (playerSide)
                Win();
            else
                Loss();
        } else {
            CrossFadeIdle(attacker);
        }
        // Puts the attacker back at the start of its curve, not at its last point.
        t = 0;
    }
    Place(attacker, t);
}

void Battle::Attack(Vavo& duck, bool special) {
    // Both depths are set on each attack, so the previous attacker drops back to 0 as the new one
    // comes forward.
    for (Vavo* v : {&player, &enemy})
        if (v->gameObject) {
            eng::Vec3 p = v->gameObject->Position();
            v->gameObject->SetPosition({p.x, p.y, v == &duck ? -0.1f : 0.0f});
        }
    if (duck.specialParticles) duck.specialParticles->Stop();

    const Weapon& weapon = duck.GetWeapon();
    currentAttackElement = special ? weapon.specialElement : weapon.element;
    if (!special && duck.appearance.weaponID == 20)
        SFX::Play("Mic " + std::to_string(random.RangeInclusive(1, 9)));
    hitNumber = 0;
    isCurrentAttackSpecial = special;
    ++duck.rounds;

    currentAnimation = GetAnimationData(duck.isPlayer, special);
    auto clip = currentAnimation && currentAnimation->HasClip() ? currentAnimation->Clip() : nullptr;
    // Without a clip the state is left alone, yet the delay below is still set, so the duck misses
    // a turn instead of trying again every frame.
    if (clip) {
        if (duck.animator) duck.animator->CrossFadeClip(clip, 0.1f);
        lastAttack_ = currentAnimation;
        state = duck.isPlayer ? State::playerAttacking : State::enemyAttacking;
    }
    duck.delay = AttackDelay(duck.stats.GetLevel(Skills::Skill::speed));
    if (special) duck.special = 0;
}

void Battle::UpdateHUD(Vavo& v) {
    // A duck with up to 250 HP fills the bar at full health; above that a bar holds 250 and the
    // yellow one shows the rest.
    const float barHp = v.totalHp > 0 ? std::min(static_cast<float>(v.totalHp), kHpPerBar) : kHpPerBar;
    // With 300 of 400 HP this is 1.2: the green bar is full and the yellow one gets 0.2 of 635, or
    // 127. With 50 of 100 HP it is 0.5, and yellow stays at 0.
    const float filled = static_cast<float>(v.hp) / barHp;
    if (v.greenBar) v.greenBar->sizeDelta = {Clamp01(filled) * kBarWidth, kBarHeight};
    if (v.yellowBar) v.yellowBar->sizeDelta = {Clamp01(filled - 1) * kBarWidth, kBarHeight};
    if (v.redBar && v.greenBar) {
        // The trailing bar shows the damage just taken, catching up an eighth a frame.
        v.redBar->sizeDelta = v.redBar->sizeDelta + (v.greenBar->sizeDelta - v.redBar->sizeDelta) / 8.0f;
    }
    if (v.blueBar) v.blueBar->sizeDelta = {v.special * kSpecialWidth, kSpecialHeight};
    if (!v.blueBarImage && v.blueBar) v.blueBarImage = v.blueBar->GetObject().Get<eng::Image>();
    if (v.blueBarImage) v.blueBarImage->color = blue;
    if (v.hpText) v.hpText->text = std::to_string(v.hp);
    if (v.specialText) v.specialText->text = std::to_string(static_cast<int>(std::floor(v.special * 100)));
}

void Battle::UpdateSpecial(Vavo& v) {
    v.special += eng::Time::deltaTime() * v.SpecialFillPerSecond();
    if (v.special < 1) return;
    v.special = 1;  // full: it also reads as full while time stands still
    if (v.specialText) v.specialText->text = "READY";
    // Checked so that a full meter doesn't restart the effect every frame; Attack stops it when
    // the duck strikes.
    if (v.specialParticles && !v.specialParticles->IsPlaying()) {
        const float scale = Aspect::Lerp(0.7f, 1.0f, true);
        v.specialParticles->GetObject().SetLocalScale({scale, scale, 1});
        v.specialParticles->Play();
    }
    if (v.blueBarImage) v.blueBarImage->color = purple;
}
