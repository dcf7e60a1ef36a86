#include "core/behaviours/Ice.h"

#include <algorithm>

#include "core/util/ExtensionMethods.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneUnloading.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Render.h"

void Ice::Update() {
    if (eng::SpriteRenderer* f = flash.Get())
        ExtensionMethods::SetAlpha(*f, std::max(0.0f, f->color.a - kFadePerSecond * eng::Time::deltaTime()));
}

void Ice::OnDestroy() {
    // A block going with its scene makes no shards: they would outlive the scene they belong to.
    if (smashEffect.empty() || eng::SceneUnloading(GetEngine())) return;
    eng::Templates::Instantiate(smashEffect, GetObject().Position() + eng::Vec3{0, kShatterHeight, 0});
}

namespace {
// Pale shards flung out and falling; the effect clears itself away.
eng::Object* BuildIceShatter(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Ice Shatter");
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->looping = false;
    p->duration = 0.3f;
    p->rateOverTime = 0;
    p->bursts = {{0, 24, 1, 0.1f}};
    p->startLifetime = {0.5f, 0.9f};
    p->startSpeed = {3, 7};
    p->startSize = {0.15f, 0.4f};
    p->startColor = eng::Color{0.8f, 0.95f, 1, 1};
    p->gravityModifier = 1.2f;
    p->sortingOrder = 60;
    e.Destroy(o, 1.5f);
    return o;
}
}  // namespace

ENG_TEMPLATE(Ice::kShatterTemplate, BuildIceShatter)
ENG_REGISTER(Ice, void, [](eng::TypeBuilder<Ice>& t) { t.Field("smashEffect", &Ice::smashEffect); })
