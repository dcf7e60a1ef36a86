// "Coin Match": the coin matching game. The thrower waits at the foot of a tall jar; coins fall
// upwards into a pile under its lid. Nothing in the game opens it: it is a look-at scene.
#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "training/sidegames/CoinMatch.h"

namespace coin_match_scene {
void Wall(eng::Engine& e, const char* name, eng::Vec2 at, eng::Vec2 size) {
    eng::Object* o = e.CreateObject(name);
    o->SetPosition({at, 0});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load("Ui/Rounded");
    r->drawMode = eng::SpriteDrawMode::Sliced;
    r->size = size;
    r->color = palette::night;
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize(size);
}

void Build(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    screen.mainCamera->orthographicSize = 5.2f;
    Wall(e, "Lid", {0, 5.0f}, {8.6f, 0.4f});
    Wall(e, "Left Wall", {-4.1f, 0.6f}, {0.4f, 9.2f});
    Wall(e, "Right Wall", {4.1f, 0.6f}, {0.4f, 9.2f});

    eng::Object* thrower = e.CreateObject("Thrower");
    thrower->SetActive(false);
    thrower->SetPosition({0, -3.4f, 0});
    auto* t = thrower->AddBehaviour<CoinThrower>();
    t->camera = screen.mainCamera;
    t->seed = 3.7f;
    t->scale = 0.09f;
    eng::Object* guide = e.CreateObject("Guide", thrower);
    auto* g = guide->AddBehaviour<eng::SpriteRenderer>();
    g->sprite = eng::Sprites::Load("JellyCoin/Guide");
    g->drawMode = eng::SpriteDrawMode::Sliced;
    g->sortingOrder = 30;
    guide->SetActive(false);
    t->guide = g;
    thrower->SetActive(true);

    eng::Object* hint = kit::Anchored(screen.canvas, "Hint", {0.5f, 0}, {0, 30}, {1100, 90});
    kit::Rounded(hint, palette::plum);
    kit::Label(hint, "Text", "Drag down to aim, let go to throw. Five of a colour pop!", 38, {0, 0},
               {1080, 90}, palette::white);
}
}  // namespace coin_match_scene

ENG_SCENE("Coin Match", -1, coin_match_scene::Build)
