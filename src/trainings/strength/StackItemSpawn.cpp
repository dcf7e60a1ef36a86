// The sky above the gym: pieces, spike balls and coins drop from above the view, each announced by a
// flashing marker at the top edge; the wait between drops shortens as the run goes on.
#include <algorithm>
#include <cmath>

#include "core/util/CameraFinder.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "training/TrainingGame.h"
#include "trainings/strength/StrengthBeginner.h"

// Two timers run side by side, one for pieces and spike balls and one for coins, and each makes a
// drop once its current wait has passed. Both paths place the object and its marker through Make,
// then set a drag that sinks as stackedPieces grows, so later drops fall faster. Spawn moves this
// object to a fresh point above the camera, and CoinSpawner reuses the height left there, so coins
// rely on an earlier Spawn. Both also step increaseZ, which gives successive drops different
// depths. Game over stops the pieces and spike balls but not the coins.
float StrengthSpawnDrag(float sceneDrag, int spawned, int every, float floor) {
    return std::max(floor, sceneDrag - static_cast<float>(spawned / every));
}

// At 0 s the bound is 7, at 90 s it is 4, and from 180 s it stays at 1, where it meets the lower
// bound CoinSpawner uses.
float StrengthCoinIntervalMax(float secondsPlayed) {
    return std::max(1.0f, 7 - secondsPlayed / 30);
}

void StackItemSpawn::Start() {
    // This is static and outlives the scene, so a height from an earlier run has to be cleared
    // here.
    lastPiecePos = {};
    mainCam = CameraFinder::camera();
    startTime_ = eng::Time::timeSinceLevelLoad();
    // The first drop is made before the stage is read, so it is always a plain piece.
    Spawn();
    levelCode = TrainingGame::GetLevel();
}

void StackItemSpawn::Update() {
    spawnTimer += eng::Time::deltaTime();
    if (spawnTimer >= timeBetweenSpawn && !TrayPosition::gameOver) Spawn();
    CoinSpawner();
}

eng::Object* StackItemSpawn::Make(const std::string& templateName, eng::Vec3 at, const std::string& marker) {
    eng::Object* o = eng::Templates::Instantiate(templateName, at);
    // Drops start at the top edge plus 5, so 6 lower is one unit inside the view: with the camera
    // at 0 and size 5.4, the drop is at 10.4 and the marker at 4.4.
    if (!marker.empty()) eng::Templates::Instantiate(marker, at - eng::Vec3{0, 6, 0});
    return o;
}

void StackItemSpawn::Spawn() {
    // The last template is kept for the spike ball, so at least one more is needed for pieces.
    // Returning here leaves the timer and counters untouched.
    if (Stacks.size() < 2) return;
    auto& random = eng::GlobalRandom();
    const float size = mainCam ? mainCam->orthographicSize : 5.4f;
    const float camY = mainCam ? mainCam->GetObject().Position().y : 0;
    eng::Object& self = GetObject();
    self.SetPosition({random.Range(-size / 1.5f, size / 1.5f), camY + size + 5, -1});
    const int spawned = static_cast<int>(stackedPieces.size());
    float drag = 0;
    eng::Object* made = nullptr;
    if (StrengthStageFor(levelCode).spikes && random.Chance(0.25f)) {
        // Never straight down on the column the last piece fell in, so a catch is never a death.
        eng::Vec3 p = self.Position();
        // A ball less than 0.5 from that column moves 1.5 sideways, which leaves a gap of at least
        // 1 whichever side is drawn.
        if (std::abs(p.x - lastStackPos.x) < 0.5f)
            self.SetPosition({p.x + (random.Chance(0.5f) ? -1.5f : 1.5f), p.y, p.z});
        made = Make(Stacks.back(), self.Position() - eng::Vec3{0, 0, increaseZ}, warning2);
        increaseZ += 0.01f;
        // The division drops the remainder: with spikeDrag 6, 17 earlier spawns give 6 - 2 = 4,
        // and from 24 on the drag rests at 3.
        drag = StrengthSpawnDrag(spikeDrag, spawned, 8, 3);
        if (auto* rb = made ? made->Get<eng::Rigidbody2D>() : nullptr) {
            rb->SetDrag(drag);
            rb->SetAngularVelocity(150);
        }
    } else {
        const int pick = random.Range(0, static_cast<int>(Stacks.size()) - 1);
        made = Make(Stacks[pick], self.Position() - eng::Vec3{0, 0, increaseZ}, warning);
        lastStackPos = self.Position();
        increaseZ += 0.01f;
        drag = StrengthSpawnDrag(objectDrag, spawned, 4, 6);
        if (auto* rb = made ? made->Get<eng::Rigidbody2D>() : nullptr) {
            // itemsSpawned is raised after this test, so spin is first possible on the twelfth
            // spawn. Below 10 stacked pieces k is 0 and nothing turns; at 35 it is 3, for a spin
            // between -300 and 300.
            if (itemsSpawned > 10 && (TrayPosition::stackCount > 30 || random.Chance(0.25f))) {
                const int k = TrayPosition::stackCount / 10;
                rb->SetAngularVelocity(static_cast<float>(random.Range(-100 * k, 100 * k)));
            }
            rb->SetDrag(drag);
        }
    }
    StackedSpeed = drag;
    spawnTimer = 0;
    itemsSpawned += 1;
    if (made) stackedPieces.emplace_back(made);
    // The cut grows as the wait shrinks: 4 s loses 0.0625, 2 s loses 0.125. The last cut starts
    // just above 1.5, so the wait does not go below about 1.33 s.
    if (timeBetweenSpawn > 1.5f) timeBetweenSpawn -= 1 / (4 * timeBetweenSpawn);
}

void StackItemSpawn::CoinSpawner() {
    coinTimer += eng::Time::deltaTime();
    if (coinTimer <= timeBetweenCoins) return;
    auto& random = eng::GlobalRandom();
    // The upper bound keeps to a second or more, so a long run never drops a coin every frame.
    timeBetweenCoins =
        random.Range(1.0f, StrengthCoinIntervalMax(eng::Time::timeSinceLevelLoad() - startTime_));
    coinTimer = 0;
    const float size = mainCam ? mainCam->orthographicSize : 5.4f;
    const float half = size * (mainCam ? mainCam->Aspect() : 16.0f / 9);
    const float camX = mainCam ? mainCam->GetObject().Position().x : 0;
    // Unlike pieces, coins spread around the camera's x, within 90% of the half width so they stay
    // clear of the side edges.
    eng::Vec3 at{camX + random.Range(-half, half) * 0.9f, GetObject().Position().y, -1 - increaseZ};
    increaseZ += 0.01f;
    eng::Object* coin = Make(coinTemplate, at, coinWarning);
    const float drag = StrengthSpawnDrag(spikeDrag, static_cast<int>(stackedPieces.size()), 8, 3);
    if (auto* rb = coin ? coin->Get<eng::Rigidbody2D>() : nullptr) {
        rb->SetDrag(drag);
        rb->SetAngularVelocity(150);
    }
    StackedSpeed = drag;
}

// The two waits are registered as starting values, and the code above then changes them during the
// run.
ENG_REGISTER(StackItemSpawn, void, [](eng::TypeBuilder<StackItemSpawn>& t) {
    t.Field("Stacks", &StackItemSpawn::Stacks);
    t.Field("coinTemplate", &StackItemSpawn::coinTemplate);
    t.Field("warning", &StackItemSpawn::warning);
    t.Field("warning2", &StackItemSpawn::warning2);
    t.Field("coinWarning", &StackItemSpawn::coinWarning);
    t.Field("spikeDrag", &StackItemSpawn::spikeDrag);
    t.Field("objectDrag", &StackItemSpawn::objectDrag);
    t.Field("timeBetweenSpawn", &StackItemSpawn::timeBetweenSpawn);
    t.Field("timeBetweenCoins", &StackItemSpawn::timeBetweenCoins);
})
