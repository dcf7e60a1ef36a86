/*
 * Counts down a random wait in game time and then instantiates the template at the spawner's
 * position and rotation, at most one copy per frame.
 */
#include "core/behaviours/Spawner.h"

#include "engine/math/Random.h"
#include "engine/render/Render.h"

float Spawner::SpawnRandomness() const {
    return eng::GlobalRandom().Range(minSpawnDelay, maxSpawnDelay);
}

void Spawner::Start() {
    // The first wait is drawn here, so the first copy also comes after a delay.
    spawnDelayCount = SpawnRandomness();
    thisSpriteRenderer_ = GetObject().Get<eng::SpriteRenderer>();
    // The spawner's own sprite only marks its place in the scene.
    if (thisSpriteRenderer_) thisSpriteRenderer_->SetEnabled(false);
}

void Spawner::ObjectSpawner() {
    spawnDelayCount -= eng::Time::deltaTime();
    if (spawnDelayCount > 0) return;
    // The new wait replaces the count outright, so any overshoot below zero is not carried over.
    spawnDelayCount = SpawnRandomness();
    eng::Object* copy = thisTemplate.Instantiate(GetObject().Position(), GetObject().Rotation());
    if (copy && spawnParent) copy->SetParent(spawnParent.Get(), true);
}

ENG_REGISTER(Spawner, void, [](eng::TypeBuilder<Spawner>& t) {
    t.Field("hide", &Spawner::hide)
        .Field("thisTemplate", &Spawner::thisTemplate)
        .Field("minSpawnDelay", &Spawner::minSpawnDelay)
        .Field("maxSpawnDelay", &Spawner::maxSpawnDelay)
        .Field("spawnParent", &Spawner::spawnParent);
})
