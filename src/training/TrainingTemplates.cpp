/*
 * Builds the coin, its pick-up burst and two portrait ducks in code, and registers each builder
 * under a template name so that other code can create copies by that name. The two ducks share one
 * builder: a rig on the portrait layer and a camera that draws it into a texture. EndRun and
 * ShowUpgradeMessage create a duck and pass its camera's texture to an image on their panel.
 */
#include "training/TrainingTemplates.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/VavoRig.h"
#include "training/Coin.h"

using namespace training_templates;

// Looks for the camera on its own object, so this behaviour has to sit beside the camera and not
// on the duck's root. Releasing here ties the texture's life to the duck's.
void DuckPortrait::OnDestroy() {
    if (auto* camera = GetObject().Get<eng::Camera>())
        if (camera->targetTexture) camera->targetTexture->Release();
}

ENG_REGISTER(DuckPortrait, void, [](eng::TypeBuilder<DuckPortrait>&) {})

namespace {

// Sets the layer on the whole tree below the object, as a part left on another layer would be
// missing from the portrait. Children added later are not covered, so it runs after the rig is
// built.
void SetLayer(eng::Object* o, int layer) {
    o->layer = layer;
    for (eng::Object* child : o->Children()) SetLayer(child, layer);
}

eng::Object* BuildCoin(eng::Engine& engine) {
    eng::Object* root = engine.CreateObject("Coin");
    root->tag = "Coin";
    auto* coin = root->AddBehaviour<Coin>();
    coin->floating = true;
    // Ordered bronze, silver, gold. The renderer below starts on the first, so a new coin looks
    // bronze until something changes it.
    coin->coinSprites = {eng::Sprites::Load("CoinBronze"), eng::Sprites::Load("CoinSilver"),
                         eng::Sprites::Load("CoinGold")};
    auto* renderer = root->AddBehaviour<eng::SpriteRenderer>();
    renderer->sprite = coin->coinSprites[0];
    renderer->sortingOrder = 20;
    auto* collider = root->AddBehaviour<eng::CircleCollider2D>();
    collider->SetRadius(0.3f);
    // As a trigger the coin reports being touched without blocking what runs into it.
    collider->SetTrigger(true);

    eng::Object* glints = engine.CreateObject("Glints", root);
    auto* particles = glints->AddBehaviour<eng::ParticleSystem>();
    particles->sprite = eng::Sprites::Load("Ui/Spark");
    particles->startLifetime = {0.4f, 0.7f};
    particles->startSpeed = {0.1f, 0.3f};
    particles->startSize = {0.12f, 0.2f};
    particles->rateOverTime = 3;
    particles->radius = 0.3f;
    particles->endSizeMultiplier = 0;
    particles->sortingOrder = 21;
    return root;
}

eng::Object* BuildCoinCollectFX(eng::Engine& engine) {
    eng::Object* root = engine.CreateObject("Coin Collect FX");
    auto* burst = root->AddBehaviour<eng::ParticleSystem>();
    burst->sprite = eng::Sprites::Load("Ui/Spark");
    burst->looping = false;
    burst->duration = 0.6f;
    // No steady flow: with a rate of zero, the particles come from the single burst below.
    burst->rateOverTime = 0;
    burst->bursts = {eng::ParticleBurst{0, 12, 1, 0.1f}};
    burst->startLifetime = {0.3f, 0.55f};
    burst->startSpeed = {2.5f, 5};
    burst->startSize = {0.18f, 0.32f};
    burst->startColor = eng::MinMaxColor(eng::Color{1, 0.93f, 0.55f, 1}, eng::Color{1, 1, 1, 1});
    burst->drag = 3;
    burst->radius = 0.1f;
    burst->endSizeMultiplier = 0;
    burst->sortingOrder = 30;
    // The effect removes itself. Its longest particle lives 0.55 seconds, so the burst has died
    // out before the object goes after one second.
    engine.Destroy(root, 1.0f);
    return root;
}

// A duck standing in front of its own camera, far from the game picture. The camera draws only
// the portrait layer into a texture of its own.
eng::Object* BuildPortraitDuck(eng::Engine& engine, const char* name, eng::Color background) {
    eng::Object* root = engine.CreateObject(name);
    VavoGraphics* duck = vavo::CreateRig(engine, root);
    duck->GetObject().SetLocalPosition({0, -0.2f, 0});
    SetLayer(root, kPortraitLayer);

    eng::Object* cameraObject = engine.CreateObject("Portrait Camera", root);
    cameraObject->SetLocalPosition({0, 0.4f, -10});
    auto* camera = cameraObject->AddBehaviour<eng::Camera>();
    camera->orthographicSize = 2.9f;
    // One bit per layer: 1 shifted by 8 is 256, which selects the portrait layer and nothing else.
    camera->cullingMask = 1u << kPortraitLayer;
    camera->backgroundColor = background;
    camera->depth = -5;
    // Created for each duck, so two portraits alive together do not draw over each other.
    camera->targetTexture = eng::RenderTexture::Create(512, 512, 0, std::string(name) + " Portrait");
    cameraObject->AddBehaviour<DuckPortrait>();
    return root;
}

// The background has an alpha of zero, so the plate behind the portrait shows around the duck.
eng::Object* BuildGameOverVavo(eng::Engine& engine) {
    return BuildPortraitDuck(engine, "Game Over Vavo", eng::Color{0, 0, 0, 0});
}

eng::Object* BuildGameUpgradeVavo(eng::Engine& engine) {
    return BuildPortraitDuck(engine, "Game Upgrade Vavo", eng::Color{0, 0, 0, 0});
}

}  // namespace

ENG_TEMPLATE(kCoin, BuildCoin)
ENG_TEMPLATE(kCoinCollectFX, BuildCoinCollectFX)
ENG_TEMPLATE(kGameOverVavo, BuildGameOverVavo)
ENG_TEMPLATE(kGameUpgradeVavo, BuildGameUpgradeVavo)
