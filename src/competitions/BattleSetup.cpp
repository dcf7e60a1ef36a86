// The battle's set-up when the scene starts, the start of the fight and the intro sequence.
#include <algorithm>
#include <cmath>

#include "competitions/Arena.h"
#include "competitions/Battle.h"
#include "competitions/BattleEffects.h"
#include "competitions/BattleIntro.h"
#include "core/audio/Music.h"
#include "core/input/GamepadSelectionController.h"
#include "engine/anim/Animator.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Round.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "profile/SaveData.h"
#include "profile/Skills.h"

// A battle's run starts fresh as its scene loads; what the starting scene handed over lasts the
// session.
ENG_SCENE_STATE_RESET("Battle", "Battle run", [] { Battle::currentMagicWandSpecialElement = -1; });
// Session scope keeps the hand-over across scene loads, so what the starting scene wrote is still
// there when this scene wakes.
ENG_STATE_RESET(session, "Battle hand-over", [] { BattleState::Reset(); });
ENG_STATE_RESET(program, "Battle switches", [] {
    Battle::skipIntro = false;
    Battle::instance = {};
});

namespace {
int Level(const VavoStats& stats, Skills::Skill skill) {
    return stats.GetLevel(skill);
}

void Show(eng::Object* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// Worked out from the current appearance on each call, so a changed look counts at once and no
// weapon needs to be kept in step.
const Weapon& Battle::Vavo::GetWeapon() const {
    return BattleDamage::WeaponOf(BattleDamage::Gear::Of(appearance));
}

// A weapon with no positive cooldown is treated as having 10, which also keeps the division away
// from zero. With cooldown 10 and special level 20 this is 0.1 * (0.4 + 0.6) * 0.5 = 0.05 per
// second; at level 0 it is 0.03.
float Battle::Vavo::SpecialFillPerSecond() const {
    const Weapon& weapon = GetWeapon();
    const float cooldown = weapon.specialCooldown > 0 ? weapon.specialCooldown : 10;
    return 1.0f / cooldown * (Level(stats, Skills::Skill::special) / 50.0f + 0.6f) * 0.5f;
}

// Exact halves go to the even neighbour: level 2 gives 34.5 and so 34, level 6 gives 53.5 and so
// 54.
int Battle::StartingHP(int healthLevel) {
    return eng::RoundHalfEvenToInt(25 + 4.75f * static_cast<float>(healthLevel));
}

// Each speed level takes off a hundredth: 3.1 at level 0, 2.6 at level 50.
float Battle::AttackDelay(int speedLevel) {
    return 3.1f - static_cast<float>(speedLevel) / 100.0f;
}

// Counted from the time Awake stored. The subtraction comes before the narrowing to float.
float Battle::SceneTime() const {
    return static_cast<float>(eng::Engine::Current().GetTime().time - sceneStart_);
}

void Battle::Awake() {
    instance = this;
    sceneStart_ = eng::Engine::Current().GetTime().time;
    // A wand's element belongs to the battle it was rolled in.
    currentMagicWandSpecialElement = -1;
}

// The handle is cleared only while it still points here, so a battle that has since registered
// itself in Awake keeps its place.
void Battle::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

// The first arena of the wanted type wins. Without a match the first in the list stands in, and an
// empty list leaves the sprites and the extras as the scene has them.
void Battle::SetUpArena() {
    const Arena* chosen = nullptr;
    for (const Arena& a : arenas)
        if (a.type == arenaType) {
            chosen = &a;
            break;
        }
    if (!chosen) {
        eng::Log::Warning("Battle: expected an arena of type " + std::to_string(static_cast<int>(arenaType)) +
                          ", found none; showing the first");
        if (arenas.empty()) return;
        chosen = &arenas.front();
    }
    // An empty name keeps the sprite that is already there.
    if (platform && !chosen->platform.empty()) platform->sprite = eng::Sprites::Load(chosen->platform);
    if (background && !chosen->bg.empty())
        background->sprite = eng::Sprites::Load("Battle/Arenas/" + chosen->bg);
    // Arenas are compared by address, so a second one of the same type still has its extras
    // hidden. An object listed under two arenas ends up as the later entry says.
    for (const Arena& a : arenas)
        for (eng::Object* extra : a.extras) Show(extra, &a == chosen);
}

void Battle::Start() {
    SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    Music::CrossFade("Battle " + std::to_string(random.RangeInclusive(1, 2)), 1);
    Show(zoduv, inMotherFight);
    SetUpArena();
    tutorial = enemyNPCID == kTutorialNPC;

    // Set before CrossFadeIdle below, which passes this flag on to choose whose weapon decides the
    // idle clip.
    player.isPlayer = true;
    enemy.isPlayer = false;
    player.stats = ::Arena::inArena ? profile.avatarStats : profile.stats;
    player.appearance = profile.appearance;
    enemy.stats = enemyStats;
    enemy.appearance = enemyAppearence;
    if (enemy.vavoGraphics) enemy.vavoGraphics->SetAppearance(enemyAppearence);
    if (newEnemyGraphics) newEnemyGraphics->SetAppearance(enemyAppearence);
    // The battle stands still behind the opening panel until Fight sets the scale back to 1.
    eng::Time::SetTimeScale(0);

    // Health always comes from the story duck, in the arena too.
    player.hp = StartingHP(Level(profile.stats, Skills::Skill::health));
    enemy.hp = StartingHP(Level(enemyStats, Skills::Skill::health));
    // The fixed tutorial figures must replace the computed health before the totals are copied
    // from it, so that both ducks start with full health, 20 of 20 and 50 of 50.
    if (tutorial) {
        player.hp = 20;
        enemy.hp = 50;
        lessons.Load("Tutorials/Battle Tutorial");
    }
    player.totalHp = player.hp;
    enemy.totalHp = enemy.hp;
    // Speed is read from the stats chosen above, so in the arena the player's delay follows the
    // avatar's level, unlike the health.
    player.delay = AttackDelay(Level(player.stats, Skills::Skill::speed));
    enemy.delay = AttackDelay(Level(enemy.stats, Skills::Skill::speed));

    CrossFadeIdle(player);
    CrossFadeIdle(enemy);
    if (player.nameText) player.nameText->text = profile.name;
    if (enemy.nameText) enemy.nameText->text = enemyName.empty() ? std::string("Rival") : enemyName;
    UpdateHUD(player);
    UpdateHUD(enemy);

    if (!tutorial && !skipIntro) return;  // the opening panel waits for Fight
    Show(pauseButton, false);
    Show(openingPanel, false);
    Fight();
    // Reached only when the fight starts without the panel. Early in the story the saved overworld
    // x is pulled into -14..14, so 20 becomes 14 and 5 stays.
    if (profile.currentObjectiveID <= 1)
        profile.overworldPosition.x = std::clamp(profile.overworldPosition.x, -14.0f, 14.0f);
}

// Does nothing once go is set, which IntroSequence does at its end. Otherwise it hides the panel,
// starts the intro and undoes the zero time scale from Start.
void Battle::Fight() {
    if (go) return;
    Show(openingPanel, false);
    GamepadSelectionController::ResetToCentre();
    StartRoutine(IntroSequence());
    eng::Time::SetTimeScale(1);
    // The bag may have changed the look while the panel was open.
    player.appearance = SaveData::currentSaveProfile.appearance;
    // The idle clip depends on the weapon, so it is chosen again after the look is refreshed.
    CrossFadeIdle(player);
}

void Battle::CrossFadeIdle(Vavo& v) {
    if (!v.animator) return;
    if (auto idle = GetIdleAnimation(v.isPlayer)) v.animator->CrossFadeClip(idle, 0.1f);
}

namespace {
// The list must not be empty, because entry 0 is the fallback; SetOf checks that first. With 12
// entries, ids 0 to 11 pick their own and -1 or 12 picks entry 0.
template <typename List>
auto AtOrUnarmed(const List& list, int id) -> decltype(list.front()) {
    // Another player's arena duck may carry a weapon this build does not know: it fights unarmed.
    if (id < 0 || id >= static_cast<int>(list.size())) return list.front();
    return list[static_cast<size_t>(id)];
}
}  // namespace

// An empty list or an unset entry falls through to BattleAnimation::For with the original id, not
// the one replaced by 0. The enemy's id comes from enemyAppearence, the player's from the copy
// that Fight and IntroSequence refresh.
const BattleAnimation& Battle::SetOf(bool forPlayer) const {
    const int id = forPlayer ? player.appearance.weaponID : enemyAppearence.weaponID;
    if (!animations.empty()) {
        const auto& set = AtOrUnarmed(animations, id);
        if (set) return *set;
    }
    return BattleAnimation::For(id);
}

std::shared_ptr<const eng::AnimationClip> Battle::GetIdleAnimation(bool forPlayer) const {
    return SetOf(forPlayer).IdleClip();
}

std::shared_ptr<const eng::AnimationClip> Battle::GetDodgeAnimation(bool forPlayer) const {
    return SetOf(forPlayer).DodgeClip();
}

// The pointer refers into the chosen set and is not a copy, so it is only good while that set
// lives.
const BattleAnimation::AnimationData* Battle::GetAnimationData(bool forPlayer, bool special) const {
    return &SetOf(forPlayer).Get(special);
}

// Runs for about 3.5 s: the versus display appears, the camera shakes after 0.5 s, and 3 s later
// the display gives way to the battle's own UI. Testing mode skips all of it without a single
// wait.
eng::Routine Battle::IntroSequence() {
    player.appearance = SaveData::currentSaveProfile.appearance;
    // The held weapon follows the look; an id this build does not know holds nothing. The attack
    // clips swing it and may hide it.
    for (Vavo* v : {&player, &enemy}) {
        eng::Object* rig = v->animator ? &v->animator->GetObject() : nullptr;
        v->staticWeapon = AddStaticWeapon(GetObject().GetEngine(), rig, v->appearance.weaponID);
        if (v->staticWeapon) v->staticWeapon->SetActive(true);
    }
    if (testingMode) {
        for (eng::Object* o : vsAnimations) Show(o, false);
        for (BattleVsCamera* c : vsCameras) {
            Show(c->vsui, false);
            Show(&c->GetObject(), false);
        }
        for (eng::ParticleSystem* p : vsParticleSystems) Show(&p->GetObject(), false);
        Show(topUI, true);
        Show(consumablesUI, true);
        for (eng::Object* o : nameAnimations) Show(o, false);
        go = true;
        // Current and total health are raised together so the bars' proportions stay full;
        // 999999999 still fits a 32-bit int.
        enemy.hp = enemy.totalHp = 10000;
        player.hp = player.totalHp = 999999999;
        co_return;
    }
    for (eng::Object* o : vsAnimations) Show(o, true);
    for (BattleVsCamera* c : vsCameras) Show(&c->GetObject(), true);
    co_await eng::WaitSeconds{0.5f};
    eng::CameraShake::Install(GetObject().GetEngine()).Shake(0.3f);
    co_await eng::WaitSeconds{3};
    for (BattleVsCamera* c : vsCameras) c->Go();
    for (eng::ParticleSystem* p : vsParticleSystems) p->Stop();
    Show(topUI, true);
    Show(consumablesUI, !tutorial);
    for (eng::Object* o : nameAnimations) Show(o, true);
    // Set last, so whatever waits for go finds the battle UI already shown.
    go = true;
}
