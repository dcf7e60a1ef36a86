// The special attack's timing game, and what the battle consumables do once the bar uses them.
#include <algorithm>
#include <cmath>

#include "competitions/Battle.h"
#include "core/audio/SFX.h"
#include "core/input/Input2.h"
#include "engine/core/Time.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"

namespace {
// Compared with the curve's value, not with the elapsed progress.
constexpr float kSuccessFrom = 0.925f;
// A share of the progress: at 0.5 per second, 0.25 is the first half second.
constexpr float kPressesIgnoredUntil = 0.25f;

// The shrinking ring's progress over the game's 2 s: it meets the target ring at 0.85 and rests there.
const eng::AnimationCurve& RingCurve() {
    static const eng::AnimationCurve curve({{0, 0, 0, 1.6f}, {0.85f, 1, 0.4f, 0}, {1, 1}});
    return curve;
}

// The clamp lets callers pass a t beyond 1. The fades below use 10 * i, so they finish at i = 0.1,
// after 0.2 s, and then hold.
float Lerp(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

void SetAlpha(eng::Image* image, float a) {
    if (image) image->color.a = a;
}

void SetScale(eng::Object* o, float s) {
    if (o) o->SetLocalScale({s, s, 1});
}

void Tint(eng::Object* ring, eng::Color c) {
    if (!ring) return;
    if (auto* image = ring->Get<eng::Image>()) image->color = c;
}
}  // namespace

// The time scale is 0 during the game, so both loops advance on unscaled time and the last wait
// counts real seconds. The outcome is settled in the first loop, the second opens the ring again,
// and only then does the battle resume.
eng::Routine Battle::SpecialAttack() {
    SpecialDisplay& d = specialDisplay;
    eng::Time::SetTimeScale(0);
    state = State::specialShowing;
    lastSpecialOutcome = SpecialOutcome::none;
    if (d.gameObject) d.gameObject->SetActive(true);
    if (d.instructions)
        d.instructions->text = Input2::GetString(
            "Press A when the rings meet!", "Tap when the rings meet!", "Press A when the rings meet!",
            "Press Space when the rings meet!", "Click when the rings meet!");
    Tint(d.targetCircle, d.waitingColour);
    SetScale(d.targetCircle, 1);
    SetAlpha(d.bg, 0);
    if (d.blur) d.blur->GetMaterial().SetFloat("_Size", 0);
    SFX::Play("Menu Whoosh 6");

    // Stands unless a press changes it, so letting the ring run out counts as too late.
    SpecialOutcome outcome = SpecialOutcome::tooLate;
    float k = 0;
    for (float i = 0; i < 1;) {
        co_await eng::NextFrame{};
        i = std::min(1.0f, i + 0.5f * eng::Time::unscaledDeltaTime());
        const float b = RingCurve().Evaluate(i);
        // The ring shrinks from 7 times its size to 1 as the curve goes from 0 to 1.
        SetScale(d.circle, Lerp(7, 1, b));
        SetAlpha(d.bg, Lerp(0, 0.5f, 10 * i));
        if (d.blur) d.blur->GetMaterial().SetFloat("_Size", Lerp(0, 3, 10 * i));
        // A press in this stretch neither wins nor loses; the loop carries on as if it had not
        // happened.
        if (i <= kPressesIgnoredUntil) continue;
        // The colour changes by the same test that judges the press, so what the player sees and
        // what counts agree. The window stays open through the last frame, where i is 1.
        if (b > kSuccessFrom) Tint(d.targetCircle, d.correctColour);
        if (!Input2::actionDown()) continue;
        if (b > kSuccessFrom) {
            outcome = SpecialOutcome::success;
        } else {
            outcome = SpecialOutcome::tooEarly;
            // The earlier the press, the further along the closing starts. A press at i = 0.6
            // gives k = 0.4, so the ring opens from about 3.4 instead of 1 and needs 0.2 s rather
            // than a third of a second.
            k = 1 - i;
        }
        break;
    }

    lastSpecialOutcome = outcome;
    if (outcome == SpecialOutcome::success) {
        if (d.instructions) d.instructions->text = "SPECIAL ACTIVATED";
        SFX::Play("Bonus");
    } else {
        Tint(d.targetCircle, d.incorrectColour);
        if (d.instructions)
            d.instructions->text = outcome == SpecialOutcome::tooEarly ? "TOO EARLY" : "TOO LATE";
        SFX::Play("Lost Coins 1");
    }

    for (float i = outcome == SpecialOutcome::tooEarly ? k : 0; i < 1;) {
        co_await eng::NextFrame{};
        i = std::min(1.0f, i + 3 * eng::Time::unscaledDeltaTime());
        SetScale(d.circle, Lerp(1, 7, i));
        SetAlpha(d.bg, Lerp(0.5f, 0, i));
        if (d.blur) d.blur->GetMaterial().SetFloat("_Size", Lerp(3, 0, i));
    }

    // Time and state are restored before the attack is started. The special charge is spent
    // whatever the outcome.
    eng::Time::SetTimeScale(1);
    state = State::idle;
    player.special = 0;
    SetScale(d.targetCircle, 0.8f);
    if (outcome == SpecialOutcome::success) Attack(player, true);
    // The outcome text stays up a little longer while the battle already runs again.
    co_await eng::WaitRealSeconds{0.25f};
    if (d.gameObject) d.gameObject->SetActive(false);
}

// The leading colons pick the class, because Battle has a member function also called Damage. When
// no number can be made, the text is dropped and the caller carries on.
void Battle::FloatingText(const std::string& text, eng::Vec3 at, const std::string& icon, eng::Color colour) {
    if (::Damage* number = ::Damage::Spawn(eng::Engine::Current()))
        number->Init(text, at, eng::SpriteRef(icon), colour);
}

// The health is added first and does not depend on the player's object; that is needed only to
// place the text, two units above it.
void Battle::Heal(int amount) {
    player.hp += amount;
    if (player.gameObject)
        FloatingText("+" + std::to_string(amount), player.gameObject->Position() + eng::Vec3{0, 2, 0},
                     healIcon, {0.3f, 0.85f, 0.3f, 1});
}

void Battle::StrengthUp(int amount) {
    shakePowerBoost += 10;
    if (player.gameObject)
        FloatingText("+" + std::to_string(amount), player.gameObject->Position() + eng::Vec3{0, 2, 0},
                     powerIcon, {0.95f, 0.3f, 0.25f, 1});
}

void Battle::HypnoWatch() {
    StartRoutine(HypnoRoutine());
}

void Battle::WeatherButton() {
    StartRoutine(WeatherRoutine());
}

// Runs on scaled time and ends exactly on the target alpha, since t is capped at 1. Without a
// sprite it finishes at once, so a caller awaiting it goes straight on to its next step.
eng::Routine Battle::FadeSprite(eng::SpriteRenderer* sprite, float from, float to, float seconds) {
    if (!sprite) co_return;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + eng::Time::deltaTime() / seconds);
        sprite->color.a = from + (to - from) * t;
        co_await eng::NextFrame{};
    }
}

// The consumable is marked as in use before the wait for idle, so the mark also covers the time an
// attack still needs to finish. It is cleared only after the overlay has faded out.
eng::Routine Battle::HypnoRoutine() {
    usingConsumable = true;
    eng::WaitUntil idle{[this] { return state == State::idle; }};
    co_await idle;
    if (player.vavoGraphics) player.vavoGraphics->Happy(1);
    state = State::usingItem;
    eng::Image* image = hypnoEffect ? hypnoEffect->Get<eng::Image>() : nullptr;
    if (hypnoEffect) hypnoEffect->SetActive(true);
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + eng::Time::deltaTime());
        // The overlay peaks at alpha 0.15 and makes one full turn per second.
        SetAlpha(image, 0.15f * t);
        if (hypnoEffect)
            hypnoEffect->SetLocalRotation(hypnoEffect->LocalRotation() + 360 * eng::Time::deltaTime());
        co_await eng::NextFrame{};
    }
    // Started on its own rather than awaited, so the daze goes on while this routine hands the
    // battle back. The state returns to idle a frame later, before the fade-out below.
    StartRoutine(Daze(&enemy, 5));
    co_await eng::NextFrame{};
    state = State::idle;
    for (float t = 0; t < 1;) {
        t = std::min(1.0f, t + eng::Time::deltaTime());
        SetAlpha(image, 0.15f * (1 - t));
        if (hypnoEffect)
            hypnoEffect->SetLocalRotation(hypnoEffect->LocalRotation() + 360 * eng::Time::deltaTime());
        co_await eng::NextFrame{};
    }
    SetAlpha(image, 0);
    usingConsumable = false;
}

// Waits for its turn as HypnoRoutine does, then picks one of three effects: a sun that heals 75, a
// lightning strike, or snow that freezes the enemy.
eng::Routine Battle::WeatherRoutine() {
    usingConsumable = true;
    eng::WaitUntil idle{[this] { return state == State::idle; }};
    co_await idle;
    state = State::usingItem;
    const int weather = random.RangeInclusive(0, 2);
    SFX::Play("Earthquake Generator 1");
    if (weather == 0) {
        if (healingSun) healingSun->GetObject().SetActive(true);
        // The heal comes when the sun is fully visible, after one second.
        co_await FadeSprite(healingSun, 0, 1, 1);
        Heal(75);
        if (player.vavoGraphics) player.vavoGraphics->Happy(1);
        co_await FadeSprite(healingSun, 1, 0, 1);
    } else if (weather == 1) {
        co_await eng::WaitSeconds{0.5f};
        SFX::Play("Lightning Strike 1");
        // One fixed point serves both the damage call and the hit effect, so the two coincide.
        const eng::Vec3 at{3.83f, -2.52f, 0};
        Damage(enemy, player, false, at);
        PlaceHitEffect(hitPrefabs, BattleAnimation::HitType::lightning, -1, {at.x, at.y}, false, false);
        if (enemy.hp <= 0) {
            // The result is acted on as after the player's own attack.
            state = State::playerAttacking;
            // This path leaves before the common ending, so it must clear the mark itself; the
            // state stays away from idle on purpose.
            usingConsumable = false;
            co_return;
        }
    } else {
        if (snow) snow->Play();
        co_await eng::WaitSeconds{0.5f};
        // The freeze runs as its own routine and outlasts the snow, which is stopped right after.
        StartRoutine(Freeze(&enemy, 5));
        if (snow) snow->Stop();
        co_await eng::WaitSeconds{0.5f};
        co_await eng::NextFrame{};
    }
    state = State::idle;
    usingConsumable = false;
}
