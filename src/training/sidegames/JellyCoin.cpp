/*
 * Runs the throwing machine as a loop of three states: in hand, in flight and waiting for the next
 * coin. Update sends each frame to Aim or Fly by the thrown flag. Throw takes a coin from the
 * profile, and Fly ends the flight by paying a prize through WinPrize or by giving the coin back.
 * Either way ScheduleReset sets resetPending, which holds Aim off until Reset has put a coin in
 * hand again. Thrown must be cleared whenever a flight is settled, since it is what keeps one coin
 * from being paid or refunded twice.
 */
#include "training/sidegames/JellyCoin.h"

#include <cmath>

#include "core/audio/Music.h"
#include "core/audio/SFX.h"
#include "core/behaviours/CollisionRelays.h"
#include "core/input/Input2.h"
#include "core/tween/MultiAnimate.h"
#include "core/ui/Message.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UI.h"
#include "profile/SaveData.h"
#include "training/sidegames/SoftCoin.h"

eng::Random& JellyCoin::Rng() {
    return eng::GlobalRandom();
}

int JellyCoin::BoardFor(float overworldY) {
    if (overworldY < 57) return 0;
    if (overworldY < 108) return 1;
    return 2;
}

// A pull of (-1, -0.5) becomes (1, 0.5), about 1.12 long, and is stretched to 2 as (1.79, 0.89).
// The signs are dropped, so every throw goes up and to the right.
bool JellyCoin::ThrowVector(eng::Vec2 pull, eng::Vec2& launch) {
    eng::Vec2 d = eng::Vec2::ClampMagnitude(pull, kMaxPull);
    d = {std::fabs(d.x), std::fabs(d.y)};
    // Tested after the shortening, so a long pull that is nearly upright can fail: (0.15, 5)
    // shrinks to an x of about 0.087. A component that is not a number fails too. On failure
    // launch is left untouched.
    if (!(d.x >= 0.1f && d.y >= 0.1f)) return false;
    if (d.Length() < kMinPull) d = d.Normalized() * kMinPull;
    launch = d;
    return true;
}

JellyWinPoint* JellyCoin::NearestPoint(eng::Vec2 at) const {
    JellyWinPoint* best = nullptr;
    float bestDistance = 0;
    for (const eng::Ref<JellyWinPoint>& ref : winPoints) {
        JellyWinPoint* p = ref.Get();
        // Points on closed boards, and those JellyCamera::Start has swapped out, are inactive and
        // must not win.
        if (!p || !p->GetObject().ActiveInHierarchy()) continue;
        const float d = eng::Vec2::Distance(p->GetObject().Position().xy(), at);
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

SoftCoin* JellyCoin::Soft() const {
    return GetObject().Get<SoftCoin>();
}

void JellyCoin::Awake() {
    instance = this;
}

void JellyCoin::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void JellyCoin::Start() {
    Music::CrossFade("Shop", 1);
    const int board = BoardFor(SaveData::currentSaveProfile.overworldPosition.y);
    // All the boards are closed first, so whatever the scene had open, only the chosen one ends up
    // showing. If the list is too short for the chosen number, none is opened.
    for (const Level& level : levels)
        for (const eng::ObjectRef& o : {level.gameObject, level.bg})
            if (eng::Object* obj = o.Get()) obj->SetActive(false);
    if (board < static_cast<int>(levels.size()))
        for (const eng::ObjectRef& o :
             {levels[static_cast<size_t>(board)].gameObject, levels[static_cast<size_t>(board)].bg})
            if (eng::Object* obj = o.Get()) obj->SetActive(true);
    // The soft body's parts carry their own bodies; their contacts come up to this behaviour.
    for (eng::Object* child : GetObject().Children())
        if (child->Get<eng::CircleCollider2D>() && !child->Get<SendCollisionToParent>())
            child->AddBehaviour<SendCollisionToParent>();
    if (!camera) camera = eng::Camera::Main();
    // With no coins left there is nothing to put in hand, and Aim parks the coin off screen
    // instead.
    if (SaveData::currentSaveProfile.jellyCoins > 0) Reset();
}

void JellyCoin::Update() {
    SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    if (eng::Text* t = coinCount.Get()) t->text = "<size=80>x</size>" + std::to_string(profile.jellyCoins);
    if (eng::Text* t = title.Get()) {
        if (aiming)
            t->text = Input2::gamepadMode ? "Press a to throw" : "Release to throw";
        else
            t->text = Input2::gamepadMode ? "Use the analog stick to aim" : "Click and drag to aim";
    }
    delay -= eng::Time::deltaTime();
    // Comes after the texts, so the coin count stays current while play is paused or held by the
    // delay.
    if (eng::Time::timeScale() < 0.5f || delay > 0) return;
    if (!thrown)
        Aim();
    else
        Fly();
}

void JellyCoin::Aim() {
    SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    const bool padUse = Input2::gamepadMode || Input2::lastActionType == Input2::ActionType::gamepad;
    const bool keys = !Input2::gamepadMode && Input2::lastActionType == Input2::ActionType::keyboard;
    if ((padUse || keys) && Input2::backDown()) {
        if (JellyCamera* c = JellyCamera::instance.Get()) c->Quit();
        return;
    }
    // Tested before resetPending, so a player who has run out can leave without waiting for a
    // reset.
    if (profile.jellyCoins <= 0) {
        profile.jellyCoins = 0;
        ParkOffScreen();
        aiming = false;
        if (eng::SpriteRenderer* g = guide.Get()) g->GetObject().SetActive(false);
        if ((Input2::gamepadMode || keys) && Input2::actionDown())
            if (JellyCamera* c = JellyCamera::instance.Get()) c->Quit();
        return;
    }
    // A throw before the next coin is in hand would be snapped back by the reset, losing its coin.
    if (resetPending) return;

    const eng::Input& in = eng::Input::Get();
    eng::Vec2 pointer = camera ? ExtensionMethods::GetWorldMousePosition(*camera).xy() : eng::Vec2{};
    if (in.GetMouseButtonDown(0)) mouseStart = {pointer, 0};
    eng::Vec2 d = mouseStart.xy() - pointer;
    if (Input2::gamepadMode) {
        d = Input2::vector() * kMaxPull;
    } else if (keys) {
        // The arrow keys swing the aim round and stretch it; it stays put between throws.
        const float dt = eng::Time::unscaledDeltaTime();
        float angle = std::atan2(keyAim.y, keyAim.x), length = keyAim.Length();
        angle += (Input2::left() ? 1.2f : 0) * dt - (Input2::right() ? 1.2f : 0) * dt;
        length += (Input2::up() ? 1.5f : 0) * dt - (Input2::down() ? 1.5f : 0) * dt;
        // About 6 to 84 degrees. Even at the shortest pull of 2 the smaller component is about
        // 0.2, so ThrowVector does not turn down a keyboard aim.
        angle = std::clamp(angle, 0.1f, 1.47f);
        length = std::clamp(length, kMinPull, kMaxPull);
        keyAim = {std::cos(angle) * length, std::sin(angle) * length};
        d = keyAim;
    }
    const bool held = in.GetMouseButton(0);
    aiming = d.Length() > 0.2f && (held || Input2::gamepadMode || keys);
    d = eng::Vec2::ClampMagnitude(d, kMaxPull);
    d = {std::fabs(d.x), std::fabs(d.y)};
    if (eng::SpriteRenderer* g = guide.Get()) {
        const bool show = held || Input2::gamepadMode || keys;
        g->GetObject().SetActive(show);
        if (show) {
            g->GetObject().SetRotation(std::atan2(d.y, d.x) / eng::kDegToRad);
            // Shows the pull as it was made, so one shorter than kMinPull draws a short guide
            // although the throw is raised to that length.
            g->size = {d.Length(), 0.1f};
        }
    }
    eng::Vec2 launch;
    if (Input2::actionUp() && ThrowVector(d, launch)) Throw(launch);
}

// Expects a launch from ThrowVector, 2 to 2.9 long, which gives speeds from 12 to 17.4. The coin
// is paid for here, so each way a flight can end must either pay out or add it back.
void JellyCoin::Throw(eng::Vec2 d) {
    SoftCoin* soft = Soft();
    if (soft) {
        soft->SetKinematic(false);
        soft->SetVelocity(d * kThrowSpeed);
        if (auto* main = soft->Main()) main->SetAngularVelocity(d.x * 200);
    }
    if (firstShot) {
        if (MultiAnimate* m = instructions.Get()) m->Play(true);
        firstShot = false;
    }
    thrown = true;
    aiming = false;
    if (eng::Object* o = holding.Get()) o->SetActive(false);
    if (eng::Object* o = released.Get()) o->SetActive(true);
    Invoke("HideArms", 2);
    stuckTime = 0;
    SaveData::currentSaveProfile.jellyCoins -= 1;
    SFX::Play("Jelly Coin");
}

void JellyCoin::Fly() {
    if (eng::SpriteRenderer* g = guide.Get()) g->GetObject().SetActive(false);
    SoftCoin* soft = Soft();
    eng::Rigidbody2D* body = soft ? soft->Main() : nullptr;
    stuckTime += eng::Time::deltaTime();
    // Any speed above 1 restarts the count, so a coin is stuck only after more than five seconds
    // of slower movement without a break. With no body to measure, the count simply runs on and
    // the coin is given back.
    if (body && body->Velocity().Length() > 1) stuckTime = 0;
    SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    if (stuckTime > 5) {
        // Given back: the coin stops here, so it can neither pay nor be refunded a second time.
        if (coinStuckMessage) Message::ShowMessage(coinStuckMessage);
        profile.jellyCoins += 1;
        stuckTime = 0;
        thrown = false;
        if (soft) soft->Freeze();
        ScheduleReset(0.2f);
        return;
    }
    const eng::Vec2 at = GetObject().Position().xy();
    if (at.y >= kBottom) return;
    // Cleared before paying, so the next frame cannot settle the same fall again. An x of exactly
    // 0 counts as the losing side.
    thrown = false;
    if (at.x > 0) {
        WinPrize(at);
        // Holds off all input, leaving included, for 1.1 seconds; resetPending covers the rest of
        // the time until the reset at 1.2.
        delay = 1.1f;
        ScheduleReset(1.2f);
    } else {
        ScheduleReset(0.2f);
        if (coinLostMessage) Message::ShowMessage(coinLostMessage);
        profile.jellyCoins += 1;
    }
}

void JellyCoin::WinPrize(eng::Vec2 at) {
    if (eng::ParticleSystem* c = confetti.Get()) {
        // Only x follows the coin; the confetti keeps its own height.
        c->GetObject().SetPosition({at.x, c->GetObject().Position().y, 0});
        c->Play();
    }
    SFX::Play("Confetti");
    Input2::Vibrate(Input2::VibrationType::medium);
    JellyWinPoint* point = NearestPoint(at);
    if (!point) {
        eng::Log::Warning(
            "JellyCoin: expected an active prize point on the board, found none; the coin is given back");
        SaveData::currentSaveProfile.jellyCoins += 1;
        return;
    }
    JellyWinPoint* jellyPoint = nullptr;
    // When no skill can be raised, the level prize is paid as a jelly coin, so the notice is
    // borrowed from the first point that gives one. This is asked before GivePrize, because
    // raising a skill could change the answer.
    if (point->random3Levels && JellyWinPoint::LevelsRunOut())
        for (const eng::Ref<JellyWinPoint>& ref : winPoints)
            if (JellyWinPoint* p = ref.Get(); p && p->jellyCoin) {
                jellyPoint = p;
                break;
            }
    GivePrize(*point);
    // The prize fills the message in, so it is queued after paying (and copied, so a later prize
    // of the same point cannot change a notice still waiting).
    const std::shared_ptr<MessageInfo>& shown = jellyPoint ? jellyPoint->messageInfo : point->messageInfo;
    if (shown) Message::ShowMessage(std::make_shared<MessageInfo>(*shown), 1);
    SaveData::Save(false);
}

// The clip is taken by value because the routine goes on after its caller has returned, when a
// reference could be left dangling.
eng::Routine JellyCoin::PrizeTune(std::string clip) {
    co_await eng::WaitRealSeconds(0.8f);
    Music::DipMusicAndPlay(clip);
}

// Use this rather than a bare Invoke after a flight: the flag is what stops Aim from throwing
// before Reset runs.
void JellyCoin::ScheduleReset(float seconds) {
    resetPending = true;
    Invoke("Reset", seconds);
}

void JellyCoin::Reset() {
    // Cleared even when no coins are left; otherwise aiming would stay blocked if the profile
    // gained a coin later.
    resetPending = false;
    if (SaveData::currentSaveProfile.jellyCoins <= 0) return;
    GetObject().SetPosition({kHandPosition, 0});
    GetObject().SetRotation(0);
    if (SoftCoin* soft = Soft()) {
        soft->Freeze();
        soft->Reshape();
        soft->ShowSkin(true);
    }
    thrown = false;
    // Done after the move, so no streak is drawn from where the last coin ended to the hand.
    if (auto* trail = GetObject().Get<eng::TrailRenderer>()) trail->Clear();
    if (eng::Object* o = holding.Get()) o->SetActive(true);
    if (eng::Object* o = released.Get()) o->SetActive(false);
}

void JellyCoin::HideArms() {
    if (eng::Object* o = released.Get()) o->SetActive(false);
}

void JellyCoin::ParkOffScreen() {
    if (eng::Object* o = holding.Get()) o->SetActive(false);
    if (eng::Object* o = released.Get()) o->SetActive(false);
    // Aim calls this on every frame without coins; once the coin is at -50 the rest is skipped.
    // The exact comparison works because the same constant is set below.
    if (GetObject().Position().x == -50) return;
    if (SoftCoin* soft = Soft()) soft->Freeze();
    GetObject().SetPosition({-50, 0, 0});
    if (SoftCoin* soft = Soft()) soft->Reshape();
}

// Hits on the coin's outer parts arrive here as well, through the relays added in Start.
void JellyCoin::OnCollisionBegin(const eng::Collision2D& c) {
    if (eng::Templates::Get().Has(jellySplat))
        for (const eng::ContactPoint2D& p : c.contacts) eng::Templates::Instantiate(jellySplat, {p.point, 0});
    Input2::Vibrate(Input2::VibrationType::tiny);
}

// Reset and HideArms are started by name through Invoke, so the strings there and here must agree.
ENG_REGISTER(JellyCoin, void, [](eng::TypeBuilder<JellyCoin>& t) {
    t.Field("thrown", &JellyCoin::thrown)
        .Field("firstShot", &JellyCoin::firstShot)
        .Field("delay", &JellyCoin::delay)
        .Field("jellySplat", &JellyCoin::jellySplat)
        .Method("Reset", &JellyCoin::Reset)
        .Method("HideArms", &JellyCoin::HideArms);
})
