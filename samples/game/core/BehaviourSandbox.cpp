// "BehaviourSandbox": a pond-side strip where the scene behaviours run together. Hills scroll against
// the camera, clouds drift, ducks bob and sort by height, one cycles its hue, a star orbits, a rope
// hangs between two bobbing posts, a shape is drawn by its shader, a spawner throws coins that fly
// off and vanish, a warning star blinks, a row of coins keeps itself centred, and the camera follows
// a wandering marker with a slow zoom.
#include <cmath>

#include "core/behaviours/CameraFollow.h"
#include "core/behaviours/ColourBehaviours.h"
#include "core/behaviours/Drifters.h"
#include "core/behaviours/FadeBehaviours.h"
#include "core/behaviours/IdleMotion.h"
#include "core/behaviours/Keepers.h"
#include "core/behaviours/Lifetime.h"
#include "core/behaviours/Parallax.h"
#include "core/behaviours/Sorting.h"
#include "core/behaviours/Spawner.h"
#include "core/behaviours/SpriteShapes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/render/Render.h"

namespace {

// Position and scale are local, so under a parent they are relative to it. The renderer is
// returned rather than the object; callers reach the object through GetObject() to add behaviours.
eng::SpriteRenderer* AddSprite(eng::Engine& e, const char* name, const char* sprite, eng::Vec3 pos,
                               float scale, eng::Object* parent = nullptr) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(pos);
    o->SetLocalScale({scale, scale, 1});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    return r;
}

// Builds one coin for the template registered below. The point it flees is fixed around (5.2,
// -3.5), one unit under the Coin Spawner at (5.2, -2.5), so moving the spawner means moving this
// point too. With a random shift of -1 the point is (4.2, -3.5), and a coin starting at the
// spawner leaves up and to the right at 45 degrees.
eng::Object* BuildFlyingCoin(eng::Engine& e) {
    eng::SpriteRenderer* coin = AddSprite(e, "Flying Coin", "Samples/Coin", {0, 0, 0}, 0.45f);
    coin->sortingOrder = 3;
    auto* fly = coin->GetObject().AddBehaviour<FlyAwayFromPoint>();
    // Each coin flies off at its own slant, away from a point below the spawner.
    fly->point = {5.2f + eng::GlobalRandom().Range(-1.0f, 1.0f), -3.5f};
    fly->speed = 2.5f;
    fly->rotationSpeed = 120;
    // Keeps the number of live coins bounded while the spawner goes on adding them. Taking the
    // delays as seconds, 2.5 against a spawn every 0.15 to 0.4 leaves at most about 6 to 17 coins
    // at a time.
    coin->GetObject().AddBehaviour<SelfDestroy>()->delay = 2.5f;
    coin->GetObject().AddBehaviour<AlphaDecay>();
    return &coin->GetObject();
}
// The spawner in BuildProps asks for this template by name, so the two strings must stay equal.
ENG_TEMPLATE("Sandbox Flying Coin", BuildFlyingCoin)

void BuildCamera(eng::Engine& e) {
    // An object with no renderer, made first because the camera's follow binds to it. Its two axes
    // swing at different speeds, 0.7 and 0.9, so the path wanders instead of running along one
    // line.
    eng::Object* focus = e.CreateObject("Focus");
    auto* drift = focus->AddBehaviour<Bob>();
    drift->amount = {0.6f, 0.25f};
    drift->speed = {0.7f, 0.9f};
    drift->workOffScreen = true;

    eng::Object* main = e.CreateObject("Main Camera");
    main->tag = "MainCamera";
    auto* cam = main->AddBehaviour<eng::Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = {0.58f, 0.82f, 0.96f, 1};
    auto* follow = main->AddBehaviour<SmoothFollow>();
    follow->target.Bind(focus);
    // The -10 in z holds the camera back from the sprites, which all sit at z 0.
    follow->offset = {0, 0, -10};
    follow->bottom = -0.2f;
    follow->smoothTime = 0.5f;
    // The camera starts at a half-height of 5 and eases to 5.4, so the visible height grows from
    // 10 to 10.8 units.
    main->AddBehaviour<SmoothZoom>()->targetZoom = 5.4f;
    main->AddBehaviour<SortByYAxis>();
    main->AddBehaviour<ShaderTime>();
}

void BuildBackdrop(eng::Engine& e) {
    eng::Object* far = e.CreateObject("Far Hills");
    // Five hills stand at x = -18, -9, 0, 9 and 18. The spacing equals the layer's width of 9
    // below, so a shift of one width lays the row onto itself; change both together.
    for (int n = -2; n <= 2; ++n) {
        eng::SpriteRenderer* hill = AddSprite(e, "Far Hill", "Samples/Hill", {n * 9.0f, -2.8f, 0}, 2.2f, far);
        hill->SetSortingLayer("Background");
        hill->color = {0.70f, 0.85f, 0.92f, 1};
    }
    auto* layer = far->AddBehaviour<Midground>();
    layer->width = 9;
    layer->y = false;
    const struct {
        eng::Vec3 pos;
        float scale, speed;
    } clouds[] = {{{-6, 3.4f, 0}, 1.2f, -0.3f}, {{1, 3.9f, 0}, 0.8f, -0.2f}, {{6.5f, 3.0f, 0}, 1.0f, -0.45f}};
    for (const auto& c : clouds) {
        eng::SpriteRenderer* cloud = AddSprite(e, "Cloud", "Samples/Cloud", c.pos, c.scale);
        cloud->SetSortingLayer("Background");
        // Within the Background layer the clouds use 1 and the near hills 2, while the far hills
        // keep the default, so clouds pass in front of the far hills and behind the near ones.
        cloud->sortingOrder = 1;
        cloud->GetObject().AddBehaviour<Cloud>()->speed = c.speed;
    }
    // These have no parent, so they don't move with the Far Hills layer.
    for (float x : {-5.5f, 3.5f}) {
        eng::SpriteRenderer* near = AddSprite(e, "Near Hill", "Samples/Hill", {x, -5.8f, 0}, 2.6f);
        near->SetSortingLayer("Background");
        near->sortingOrder = 2;
    }
}

void BuildDucks(eng::Engine& e) {
    const struct {
        const char* name;
        eng::Vec3 pos;
        // The rows are listed out of height order (-1.6, -2.4, -1.9) and set no sortingOrder, so a
        // correct overlap has to come from the sorting by height, not from the order of creation.
        eng::Color color;
    } ducks[] = {{"Duck Back", {-6.2f, -1.6f, 0}, {0.62f, 0.84f, 1, 1}},
                 {"Duck Front", {-5.4f, -2.4f, 0}, {1, 0.86f, 0.32f, 1}},
                 {"Duck Middle", {-4.4f, -1.9f, 0}, {1, 0.70f, 0.80f, 1}}};
    for (const auto& d : ducks) {
        eng::SpriteRenderer* duck = AddSprite(e, d.name, "Samples/Duck", d.pos, 0.8f);
        duck->color = d.color;
        auto* bob = duck->GetObject().AddBehaviour<Bob>();
        // Kept small against the gaps between ducks. If two neighbours swing 0.08 in opposite
        // directions they close by 0.16, less than the smallest gap of 0.3, so their order by
        // height doesn't flip.
        bob->amount = {0, 0.08f};
        bob->speed = {0, 3};
        bob->tiltAmount = 4;
        bob->tiltSpeed = 2;
        // Gives each duck its own phase; otherwise the three would bob in step.
        bob->randomStart = true;
        bob->scaledTime = true;
    }
    eng::SpriteRenderer* hue = AddSprite(e, "Duck Hue", "Samples/Duck", {-1.6f, -2.2f, 0}, 0.9f);
    hue->color = {1, 0.86f, 0.32f, 1};
    // A material created for this duck alone, so turning its hue leaves the other ducks' colours
    // as they are.
    hue->SetMaterial(eng::Material::Create("Custom/HueRotate"));
    hue->GetObject().AddBehaviour<RotateHue>()->speed = 0.25f;

    // An empty pivot for the star to circle. As a child of the duck, which is scaled by 0.9, it
    // sits 1.26 units above it, not 1.4, and the star's 0.5 becomes 0.45.
    eng::Object* orbit = e.CreateObject("Orbit", &hue->GetObject());
    orbit->SetLocalPosition({0, 1.4f, 0});
    eng::SpriteRenderer* star = AddSprite(e, "Orbit Star", "Samples/Star", {0, 0, 0}, 0.5f, orbit);
    star->color = {1, 0.85f, 0.3f, 1};
    star->sortingOrder = 2;
    auto* spin = star->GetObject().AddBehaviour<StarAnimation>();
    spin->speed = 120;
    spin->distance = 1.2f;
}

void BuildRope(eng::Engine& e) {
    eng::Object* posts[2];
    for (int n = 0; n < 2; ++n) {
        eng::SpriteRenderer* post =
            AddSprite(e, "Rope Post", "Samples/Star", {1.2f + n * 3.2f, 0.6f, 0}, 0.45f);
        post->color = {0.85f, 0.45f, 0.25f, 1};
        post->sortingOrder = 2;
        auto* bob = post->GetObject().AddBehaviour<Bob>();
        bob->amount = {0, 0.5f};
        // The posts run at 1.6 and 2.5, so they drift in and out of step and the rope keeps
        // changing both length and slope.
        bob->speed = {0, 1.6f + n * 0.9f};
        bob->workOffScreen = true;
        posts[n] = &post->GetObject();
    }
    // Placed at the origin only for a start; StretchBetweenPoints lays it between the two posts
    // bound below.
    eng::SpriteRenderer* rope = AddSprite(e, "Rope", "Samples/Panel", {0, 0, 0}, 1);
    rope->color = {0.55f, 0.36f, 0.2f, 1};
    rope->size = {1, 0.12f};
    rope->drawMode = eng::SpriteDrawMode::Sliced;
    auto* stretch = rope->GetObject().AddBehaviour<StretchBetweenPoints>();
    stretch->pointA.transform.Bind(posts[0]);
    stretch->pointB.transform.Bind(posts[1]);
}

void BuildProps(eng::Engine& e) {
    eng::SpriteRenderer* shape = AddSprite(e, "Shape", "Samples/Panel", {7.2f, 1.4f, 0}, 1.8f);
    shape->color = {0.45f, 0.75f, 0.45f, 1};
    shape->SetMaterial(eng::Material::Create("Custom/Shape"));
    auto* draw = shape->GetObject().AddBehaviour<DrawShape>();
    // A leaning kite: lower-left, upper-left, lower-right, upper-right.
    draw->targetPositions = {{{-0.7f, -0.8f}, {-0.8f, 0.5f}, {0.6f, -0.6f}, {0.9f, 0.9f}}};

    eng::SpriteRenderer* spawner = AddSprite(e, "Coin Spawner", "Samples/Coin", {5.2f, -2.5f, 0}, 0.5f);
    auto* spawn = spawner->GetObject().AddBehaviour<Spawner>();
    spawn->thisTemplate.SetName("Sandbox Flying Coin");
    spawn->minSpawnDelay = 0.15f;
    spawn->maxSpawnDelay = 0.4f;

    eng::SpriteRenderer* warning = AddSprite(e, "Warning Star", "Samples/Star", {-7.2f, 1.6f, 0}, 0.7f);
    warning->color = {1, 0.3f, 0.25f, 1};
    auto* flash = warning->GetObject().AddBehaviour<FlashObject>();
    flash->flashTime = 0.3f;
    // A count, not an endless blink: at 0.3 seconds a flash, 1000 of them last about five minutes.
    flash->flashCount = 1000;

    eng::Object* row = e.CreateObject("Coin Row");
    auto* centred = row->AddBehaviour<StayCentered>();
    centred->offset = {0, 3.1f, 0};
    for (int n = 0; n < 5; ++n) {
        eng::SpriteRenderer* coin = AddSprite(e, "Row Coin", "Samples/Coin", {n * 0.9f, 0, 0}, 0.4f, row);
        // With this coin hidden the active ones span 0 to 2.7, so their middle is 1.35; counting
        // it would move the middle to 1.8 and leave the visible row off centre.
        if (n == 4) coin->GetObject().SetActive(false);  // hidden coins do not count
    }
}

void BuildBehaviourSandbox(eng::Engine& e) {
    BuildCamera(e);
    BuildBackdrop(e);
    BuildDucks(e);
    BuildRope(e);
    BuildProps(e);
}

}  // namespace

ENG_SCENE("BehaviourSandbox", -1, BuildBehaviourSandbox)
