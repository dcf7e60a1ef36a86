// The bomb target, defused by one fork in its fuse within five seconds, and the barrier ring whose
// parts open in one of five layouts around it.
#include <cmath>
#include <cstdio>

#include "core/audio/SFX.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "training/TrainingGame.h"
#include "trainings/health/HealthBeginner.h"

// Runs the bomb's countdown and opens gaps in the ring around it. Start notes the level clock, and
// Update derives the time left from it, driving the text, the beeps and the explosion until safe
// is set from outside; after that it only shows the cut look and hides the text. The ring is
// steered through the shared barrierState, which the spawner writes and BombBarrier::Update turns
// into visible parts when it differs from the last one applied.
std::string EnduranceBomb::TimerText(float secondsLeft) {
    const float left = std::max(secondsLeft, 0.0f);
    const int whole = static_cast<int>(std::floor(left));
    // Rounded down, so 2.5 seconds reads "2:50"; the cap at 99 keeps the field to two digits.
    const int hundredths =
        std::min(99, static_cast<int>(std::floor((left - static_cast<float>(whole)) * 100)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", whole, hundredths);
    return buffer;
}

void EnduranceBomb::Start() {
    safe = false;
    startTime = eng::Time::timeSinceLevelLoad();
    if (eng::Text* text = myText.Get()) text->GetObject().SetActive(true);
}

// The text is a separate object linked in by FruitSpawn::MakeTarget, so it would stay on screen
// after the bomb is gone.
void EnduranceBomb::OnDestroy() {
    if (eng::Text* text = myText.Get()) text->GetObject().SetActive(false);
}

void EnduranceBomb::Update() {
    const float dt = eng::Time::deltaTime();
    colorTimer += dt;
    // Fades green and blue from 1 to 0 over five seconds, so the shell goes from white to full
    // red; at 2.5 seconds both are 0.5.
    const float fade = 1 - colorTimer / 5;
    colour = {1, fade, fade, 1};
    if (eng::Object* shell = GetObject().Child(0))
        if (auto* r = shell->Get<eng::SpriteRenderer>()) r->color = colour;
    if (!safe) {
        beepTimer += dt;
        actualTimer = startTime + 5 - eng::Time::timeSinceLevelLoad();
        if (eng::Text* text = myText.Get()) text->text = TimerText(actualTimer);
        // Beeps just over once a second and changes to the other sound when less than 1.5 seconds
        // remain.
        if (beepTimer > 1) {
            SFX::Play(actualTimer < 1.5f ? "Bomb Timer" : "Timer Beep", GetObject().Position(), false, 1, 1);
            beepTimer = 0;
        }
        if (actualTimer < 0) Explode();
        return;
    }
    if (eng::Object* look = bombObject.Get())
        if (auto* r = look->Get<eng::SpriteRenderer>()) r->sprite = eng::Sprites::Load(cut.Name());
    if (eng::Text* text = myText.Get()) text->GetObject().SetActive(false);
}

// Ends the round. The spawner is disabled so that its Update stops running, and the short delay
// before the end leaves the blast and shake time to show.
void EnduranceBomb::Explode() {
    if (safe) return;
    eng::Templates::Instantiate(explosion, GetObject().Position() + eng::Vec3{0, 0, -5});
    if (FruitSpawn* spawner = FruitSpawn::instance.Get()) spawner->SetEnabled(false);
    SFX::Play("Spike Ball Explosion", GetObject().Position(), true, 1, 2);
    GetEngine().Destroy(&GetObject());
    if (auto* shake = eng::CameraShake::Find(GetEngine())) shake->Shake({0.2f, 0.2f, 0.2f}, 0.1f);
    TrainingGame::EndGameInSeconds(0.3f);
}

void BombBarrier::Start() {
    barrierState = BarrierState::none;
    oldState = BarrierState::none;
    // Hidden by hand, because with both states equal Update would never call Apply.
    for (eng::ObjectLink& part : barrierParts)
        if (eng::Object* o = part.Get()) o->SetActive(false);
}

void BombBarrier::Update() {
    // Drawing the same layout twice in a row changes nothing, so a repeated random layout keeps
    // its earlier gaps.
    if (barrierState == oldState) return;
    Apply(barrierState);
    oldState = barrierState;
}

void BombBarrier::Apply(BarrierState state) {
    eng::Log::Debug("setting Active");
    GetObject().SetActive(true);
    // Everything is switched on first, so each case only lists what to open and no gap is left
    // over from the previous layout.
    for (eng::ObjectLink& part : barrierParts)
        if (eng::Object* o = part.Get()) o->SetActive(true);
    // Indices outside the list are ignored, so a ring with fewer parts is allowed.
    auto off = [this](int k) {
        if (k >= 0 && k < static_cast<int>(barrierParts.size()))
            if (eng::Object* o = barrierParts[static_cast<size_t>(k)].Get()) o->SetActive(false);
    };
    switch (state) {
        case BarrierState::none:
            for (int k = 0; k < static_cast<int>(barrierParts.size()); ++k) off(k);
            break;
        case BarrierState::half:
            for (int k : {0, 1, 2, 3}) off(k);
            break;
        case BarrierState::random:
            // Draws may repeat, so between one and five parts open: 2, 2, 5, 7, 5 opens three.
            for (int n = 0; n < 5; ++n) off(eng::GlobalRandom().RangeInclusive(0, 7));
            break;
        case BarrierState::twoGaps:
            off(2);
            off(3);
            // With eight parts this opens 6 and 7 as well as 2 and 3.
            for (int k = 6; k < static_cast<int>(barrierParts.size()); ++k) off(k);
            break;
        case BarrierState::doublewideGap:
            for (int k : {0, 1, 2}) off(k);
            break;
        case BarrierState::oneGap:
            for (int k : {0, 1, 2, 4}) off(k);
            break;
    }
}

ENG_REGISTER(EnduranceBomb, void, [](eng::TypeBuilder<EnduranceBomb>& t) {
    t.Field("actualTimer", &EnduranceBomb::actualTimer);
    t.Field("colorTimer", &EnduranceBomb::colorTimer);
    t.Field("explosion", &EnduranceBomb::explosion);
})
ENG_REGISTER(BombBarrier, void, nullptr)
