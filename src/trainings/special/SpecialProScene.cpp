// The scene "Special Pro": bleacher stands under a changing sky, the crowd's templates, the WANTED
// poster pinned in the top-left corner, the magnifying glass with its close-up camera, the intro
// card, the countdown and the photo flash, inside the training frame.
#include <algorithm>
#include <cmath>

#include "core/tween/Animate.h"
#include "core/tween/MultiAnimate.h"
#include "core/ui/Kit.h"
#include "core/ui/Palette.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoRig.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "trainings/special/SpecialPro.h"
#include "trainings/special/SpecialProBuild.h"

namespace {
using namespace special_pro;

std::string Art(const char* name) {
    return std::string(kArt) + name;
}

// The position is local to `parent`; with a null parent it is a world position. The layer goes on
// this one object and is not handed down to children added later.
eng::SpriteRenderer* Sprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                            eng::Vec3 at, int order, int layer = 0) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    o->layer = layer;
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    return r;
}

// Makes a small world-space canvas with a stretched text inside. Sizes are given in world units:
// 3.1 by 0.7 becomes a 310 by 70 canvas, and the 0.01 scale brings it back to 3.1 by 0.7, so a
// font size of 48 is about 0.48 units. The result is the inner text; its parent is the object to
// move or hide.
eng::Text* WorldLabel(eng::Engine& e, eng::Object* parent, const char* name, const std::string& text,
                      eng::Vec2 at, eng::Vec2 size, float fontSize, eng::Color colour, int order, int layer) {
    eng::Object* o = e.CreateObject(name, parent);
    o->layer = layer;
    o->SetLocalPosition({at.x, at.y, 0});
    o->SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = o->AddBehaviour<eng::Canvas>();
    canvas->renderMode = eng::CanvasRenderMode::WorldSpace;
    canvas->sortingOrder = order;
    o->AddBehaviour<eng::RectTransform>()->sizeDelta = size * 100;
    eng::Object* line = e.CreateObject("Text", o);
    // The text needs the layer as well as its canvas object, because cameras choose what to draw
    // by each object's own layer.
    line->layer = layer;
    line->AddBehaviour<eng::RectTransform>()->Stretch();
    auto* t = line->AddBehaviour<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = true;
    t->color = colour;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

// The bleacher stands: one plank under each row of ducks, and the pieces that widen all four for the
// bigger crowds seen from further out.
eng::Object* Plank(eng::Engine& e, const char* name, float x, float width, int row) {
    // The plank lies at the soles of its row: row 0 gives y = -3 - 1.45 = -4.45. Its depth is 0.1
    // behind that row's ducks, and its order falls by 40 a row, from 60 at the front to -60 at row
    // 3. That keeps nearer planks over farther ones, and the stands between the hills at -100 and
    // the ducks at 100.
    auto* r = Sprite(e, name, nullptr, Art("Stand"), {x, RowY(row) - kSoleDepth, 0.25f * row + 0.1f},
                     kCrowdOrder - 40 * (row + 1));
    // Tiling repeats the plank art across the width, where plain scaling would stretch it.
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = {width, 0.9f};
    return &r->GetObject();
}

// Each entry holds name, sky, hills and rain. Only "grey" has rain, and "space" gives its hills
// zero alpha so that no horizon shows.
std::vector<SpecialVavoSpawn::Background> Backdrops() {
    return {
        {"grey", {0.62f, 0.66f, 0.72f, 1}, {0.42f, 0.5f, 0.46f, 1}, true},
        {"sunny", {0.55f, 0.82f, 0.96f, 1}, {0.45f, 0.74f, 0.38f, 1}, false},
        {"night", {0.1f, 0.13f, 0.3f, 1}, {0.16f, 0.24f, 0.3f, 1}, false},
        {"sunset", {0.98f, 0.6f, 0.42f, 1}, {0.55f, 0.36f, 0.44f, 1}, false},
        {"space", {0.05f, 0.05f, 0.14f, 1}, {0, 0, 0, 0}, false},
    };
}

// One burst and no steady emission: the rate is 0 and the system neither loops nor plays by
// itself, so each find has to start it. `angle` is where the 30-degree arc begins. The callers' 20
// and 130 give 20 to 50 and 130 to 160, mirror images that lean towards the middle from either
// side.
eng::ParticleSystem* Confetti(eng::Engine& e, eng::Object* parent, float x, float angle) {
    eng::Object* o = e.CreateObject("Confetti", parent);
    // At y -6.5 the pieces start below the bottom edge, even in the widest view of size 6.3.
    o->SetLocalPosition({x, -6.5f, 10});
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.3f;
    p->rateOverTime = 0;
    p->bursts = {{0, 70, 1, 0.1f}};
    p->startLifetime = {1.6f, 2.4f};
    p->startSpeed = {9, 15};
    p->startSize = {0.14f, 0.26f};
    p->startRotation = {0, 360};
    p->angularVelocity = {-360, 360};
    p->startColor = eng::MinMaxColor(palette::berry, palette::gold);
    p->gravityModifier = 0.6f;
    p->drag = 0.8f;
    p->shape = eng::ParticleShape::Circle;
    p->radius = 0.3f;
    p->arc = 30;
    p->shapeRotation = angle;
    // World space lets flying pieces go their own way if the camera they hang from moves.
    p->simulationSpace = eng::SimulationSpace::World;
    p->sprite = eng::Sprites::Load("Ui/Spark");
    p->sortingOrder = kFrontOrder + 50;
    return p;
}

// Builds one crowd duck: collider and body on the root, the drawn rig below it and the mover
// beside them. The collider must stay on the root with the crowd layer.
eng::Object* BuildCrowdDuck(eng::Engine& e) {
    eng::Object* root = e.CreateObject("vavo");
    root->layer = kCrowdLayer;
    auto* box = root->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({2.3f, 3.7f});
    box->SetOffset({0, -0.15f});
    auto* rb = root->AddBehaviour<eng::Rigidbody2D>();
    // A kinematic body without gravity is moved by its velocity alone, so standing ducks neither
    // fall nor get pushed.
    rb->SetBodyType(eng::BodyType::Kinematic);
    rb->SetGravityScale(0);
    vavo::RigOptions options;
    options.isPlayer = false;
    // The rig's drawing orders start at 100, above the highest plank at 60.
    options.sortingOrderOffset = kCrowdOrder;
    VavoGraphics* rig = vavo::CreateRig(e, root, options);
    rig->isPlayer = false;
    auto* move = root->AddBehaviour<FindMeVavo>();
    move->vavoGraphics = rig;
    return root;
}

// Shared by the three tap effects: a sprite that grows from scale 0.2 as it loads and removes
// itself after `life` seconds. Keep `life` above the 0.25 s of growth. Its order, 20 over the
// front, puts it above the glass but below the photo and the poster.
eng::Object* Burst(eng::Engine& e, const char* name, const std::string& art, float life) {
    auto* r = Sprite(e, name, nullptr, art, {}, kFrontOrder + 20);
    auto* pop = r->GetObject().AddBehaviour<Animate>();
    pop->animateScale = true;
    pop->scaleToSet = Animate::Positions::start;
    pop->scale = 0.2f;
    pop->animationDuration = 0.25f;
    pop->animationCurveScale = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    pop->animateOnEvent = Animate::Events::onLoad;
    // The delayed destroy is booked here, so the object returned is still alive and callers need
    // not clean it up.
    e.Destroy(&r->GetObject(), life);
    return &r->GetObject();
}
eng::Object* BuildStars(eng::Engine& e) {
    return Burst(e, "Wrong Stars", "Trainings/Speed/Stars", 1.0f);
}
eng::Object* BuildBubbleRight(eng::Engine& e) {
    return Burst(e, "Right Bubble", Art("BubbleRight"), 1.8f);
}
eng::Object* BuildBubbleWrong(eng::Engine& e) {
    return Burst(e, "Wrong Bubble", Art("BubbleWrong"), 1.2f);
}
}  // namespace

namespace special_pro {
// Rows stand 2 units apart: -3, -1, 1 and 3. Ducks and planks both take their height from here, so
// they move together.
float RowY(int row) {
    return 2.0f * static_cast<float>(row) - 3;
}

// Standing crowds fill rows across the view; flying and drifting crowds scatter over all of it.
std::vector<SpecialVavoSpawn::Position> AuthorPositions(float aspect) {
    // The index is how searches pick a set, so keep the order: 0 to 8 are standing rows, 9 to 11
    // scattered crowds.
    std::vector<SpecialVavoSpawn::Position> sets(12);
    // The front row runs under the poster; the rows behind keep clear of it, so no face hides.
    auto rows = [&](std::vector<int> counts, float size) {
        // `counts` are upper limits, front row first. At aspect 16:9 and size 5.4, the counts {8,
        // 6} work out so: the front row spans -8.5 to 8.5, has room for 10 and gets its 8, from
        // -7.175 to 7.175; the second spans -5.3 to 7.2, has room for 7 and gets its 6. A narrower
        // screen gets fewer ducks, so read a set's size from its points, not from the table.
        SpecialVavoSpawn::Position p;
        const float half = size * aspect;
        // The poster grows with the view, so its clearance does too: 4.3 units at size 5.4, about
        // 5.02 at 6.3.
        const float poster = 4.3f * size / 5.4f;
        for (int j = 0; j < static_cast<int>(counts.size()); ++j) {
            const float left = j == 0 ? -half + 1.1f : -half + poster;
            // The top row keeps clear of the countdown in the top-right corner.
            const float right = j == static_cast<int>(counts.size()) - 1 && j > 0 ? half - 2.4f : half - 1.1f;
            // The extra one is there because n ducks need only n - 1 gaps; 1.85 is the tightest
            // gap allowed.
            const int fits = static_cast<int>((right - left) / 1.85f) + 1;
            // At least one duck stands in a row even when the span is too small for it, so a set
            // is never empty.
            const int n = std::max(1, std::min(counts[j], fits));
            // The 2.05 cap keeps a short row together in the middle instead of spread to the
            // edges. A single duck takes step 0, which avoids dividing by n - 1 = 0.
            const float step = n > 1 ? std::min(2.05f, (right - left) / static_cast<float>(n - 1)) : 0;
            // Odd rows shift by a quarter step so their ducks look out between those in front.
            const float mid = (left + right) / 2 + (j % 2 == 1 ? step * 0.25f : 0);
            for (int k = 0; k < n; ++k)
                p.vavoPos.push_back({mid + step * (static_cast<float>(k) - static_cast<float>(n - 1) / 2),
                                     RowY(j), 0.25f * static_cast<float>(j)});
        }
        return p;
    };
    // Deals the ducks into a grid of cells, then nudges each one off its cell's centre, which
    // looks random yet covers the view evenly. The fixed seed gives the same layout on each build;
    // changing the order of the random calls would change it.
    auto scatter = [&](int count, uint64_t seed) {
        SpecialVavoSpawn::Position p;
        eng::Random r(seed);
        const float half = 5.4f * aspect;
        // The left margin of 4 units keeps the scattered points clear of the poster.
        const float left = -half + 4.0f, right = half - 0.9f;
        // Scaling the count by the aspect makes cells roughly square. For 14 ducks at 16:9,
        // sqrt(24.9) rounds up to 5 columns, and the next line rounds 14 / 5 up to 3 lines.
        const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * aspect))));
        const int lines = (count + columns - 1) / columns;
        for (int i = 0; i < count; ++i) {
            float cx = left + (right - left) * (static_cast<float>(i % columns) + 0.5f) /
                                  static_cast<float>(columns);
            float cy = -4.2f + 8.0f * (static_cast<float>(i / columns) + 0.5f) / static_cast<float>(lines);
            // A small step in depth gives each duck its own z, so no two share a plane where they
            // overlap.
            p.vavoPos.push_back({cx + r.Range(-0.6f, 0.6f), cy + r.Range(-0.5f, 0.5f), 0.01f * i});
        }
        return p;
    };
    sets[0] = rows({8, 6}, 5.4f);
    sets[1] = rows({9, 7, 7}, 5.4f);
    // The one set laid out for a view of size 6.3; it must be shown at that size or its outer
    // ducks fall off screen. Its front row is full: 11 fit at 16:9, with the gap squeezed to 2.02.
    sets[2] = rows({11, 9, 9, 8}, 6.3f);
    sets[3] = rows({6, 5}, 5.4f);
    sets[4] = rows({6, 6}, 5.4f);
    sets[5] = rows({6, 6}, 5.4f);
    sets[6] = rows({8, 8}, 5.4f);
    sets[7] = rows({9, 9, 8}, 5.4f);
    sets[8] = rows({9, 9, 8}, 5.4f);
    sets[9] = scatter(14, 9);
    sets[10] = scatter(22, 10);
    sets[11] = scatter(30, 11);
    return sets;
}
}  // namespace special_pro

// Builds the world and wires it into the spawner. The camera is set up first because the crowd's
// points depend on its aspect. `hud` may be null: then the card in the result is null and the
// spawner's countdown, praise, flash and cover references stay unset. The returned pointers belong
// to the scene's objects.
SpecialProParts BuildSpecialProWorld(eng::Engine& e, const eng::ScreenSetup& screen, eng::Object* hud) {
    if (auto* physics = eng::PhysicsWorld::Find(e)) {
        physics->SetLayerName(kCrowdLayer, "Crowd");
        // Crowd ducks overlap and pass through each other, so contacts within their layer are
        // switched off.
        physics->SetLayersCollide(kCrowdLayer, kCrowdLayer, false);
    }
    eng::Camera* main = screen.mainCamera;
    main->orthographicSize = 5.4f;
    main->GetObject().SetPosition({0, 0, -10});
    eng::Object* camObject = &main->GetObject();
    auto* spawn = e.CreateObject("Special Vavo Spawn")->AddBehaviour<SpecialVavoSpawn>();
    spawn->backgrounds = Backdrops();
    // The points are worked out once, for the aspect at build time.
    spawn->positions = AuthorPositions(main->Aspect());

    // Scenery: far hills, night stars, rain, the stands.
    auto* hills = Sprite(e, "Hills", nullptr, Art("Hills"), {0, -1.2f, 5}, -100);
    hills->drawMode = eng::SpriteDrawMode::Tiled;
    hills->size = {40, 4};
    spawn->background = hills;
    eng::Object* night = e.CreateObject("Night Stars");
    // A fixed seed draws the same sky on each build. The dots sort at -110, just behind the hills
    // at -100.
    eng::Random sky(44);
    for (int i = 0; i < 60; ++i) {
        auto* star =
            Sprite(e, "Star", night, "Ui/Dot", {sky.Range(-15.0f, 15.0f), sky.Range(-8.0f, 8.5f), 6}, -110);
        float s = sky.Range(0.04f, 0.11f);
        star->GetObject().SetLocalScale({s, s, 1});
        star->color = eng::Color{1, 1, 0.9f, sky.Range(0.5f, 1.0f)};
    }
    spawn->stars.Bind(night);
    // The rain hangs from the camera and starts at y 7, above the top edge at both view sizes. The
    // slowest drop covers 12 * 1.2 = 14.4 units, enough to pass the bottom edge of the 6.3 view
    // 13.3 units below. Lower the speed or lifetime and drops vanish in mid-air.
    eng::Object* rain = e.CreateObject("Rain", camObject);
    rain->SetLocalPosition({0, 7, 10});
    auto* drops = rain->AddBehaviour<eng::ParticleSystem>();
    drops->shape = eng::ParticleShape::Box;
    drops->boxSize = {30, 0.5f};
    drops->shapeRotation = 180;
    drops->rateOverTime = 90;
    drops->startSpeed = {12, 16};
    drops->startLifetime = {1.2f};
    drops->startSize = {0.05f};
    // A separate height turns each dot into a streak, 0.05 wide and 0.45 long.
    drops->separateSizeY = true;
    drops->startSizeY = {0.45f};
    drops->startColor = eng::Color{0.8f, 0.86f, 1, 0.55f};
    drops->simulationSpace = eng::SimulationSpace::World;
    drops->sortingOrder = kFrontOrder - 100;
    spawn->rain.Bind(rain);

    // The main planks reach from -12 to 12. The side pieces are 14 wide and centred on 19, so they
    // start exactly at 12; change one width and the other position must follow.
    spawn->floor1.Bind(Plank(e, "Floor 1", 0, 24, 0));
    spawn->floor2.Bind(Plank(e, "Floor 2", 0, 24, 1));
    spawn->floor3.Bind(Plank(e, "Floor 3", 0, 24, 2));
    spawn->floor4.Bind(Plank(e, "Floor 4", 0, 24, 3));
    eng::Object* ext1 = e.CreateObject("Extender 1");
    eng::Object* ext2 = e.CreateObject("Extender 2");
    for (int row = 0; row < 4; ++row) {
        // The extenders sit at the origin, so parenting leaves the planks in place, and each side
        // can be switched as one object.
        Plank(e, "Stand Left", -19, 14, row)->SetParent(ext1);
        Plank(e, "Stand Right", 19, 14, row)->SetParent(ext2);
    }
    spawn->extender1.Bind(ext1);
    spawn->extender2.Bind(ext2);

    // The close-up camera, drawing the crowd without the glass or the poster into the lens.
    auto closeUp = eng::RenderTexture::Create(kLensPixels, kLensPixels, 0, "Close Up");
    eng::Object* camUp = e.CreateObject("Player Camera");
    camUp->SetPosition({0, 0, -10});
    auto* upCam = camUp->AddBehaviour<eng::Camera>();
    upCam->orthographicSize = 1.5f;
    upCam->targetTexture = closeUp;
    upCam->depth = -5;
    // Starting from the main camera's mask, this clears bits 13 and 14. If the glass layer stayed
    // in, the lens would show its own picture inside itself.
    upCam->cullingMask = main->cullingMask & ~((1u << kPosterLayer) | (1u << kGlassLayer));
    spawn->playerCamera.Bind(camUp);

    // The magnifying glass: its lens shows the close-up picture through a round mask.
    eng::Object* glass = e.CreateObject("Magnifying Glass");
    glass->layer = kGlassLayer;
    glass->SetPosition({0, 0, -3});
    eng::Object* lens = e.CreateObject("Lens", glass);
    lens->layer = kGlassLayer;
    auto* picture = lens->AddBehaviour<eng::SpriteRenderer>();
    // 256 pixels at 102.4 per unit make the picture 2.5 units across, twice the lens radius. Both
    // constants feed this, so the texture can be made finer without resizing the lens.
    picture->sprite = eng::Sprite::Create(closeUp, kLensPixels / (2 * kLensRadius));
    picture->sortingOrder = kFrontOrder + 10;
    picture->maskInteraction = eng::MaskInteraction::VisibleInsideMask;
    // The mask is a child of the lens so that the round cut-out travels with the picture.
    eng::Object* maskObject = e.CreateObject("Lens Mask", lens);
    maskObject->layer = kGlassLayer;
    auto* mask = maskObject->AddBehaviour<eng::SpriteMask>();
    mask->sprite = eng::Sprites::Load(Art("Lens"));
    // The rim draws 2 orders above the picture and so covers its masked edge.
    auto* rim = Sprite(e, "Glass Frame", glass, Art("Glass"), {}, kFrontOrder + 12, kGlassLayer);
    auto* magnifier = glass->AddBehaviour<MagnifyingGlass>();
    magnifier->gameController = spawn;
    magnifier->screen.Bind(lens);
    magnifier->frame.Bind(&rim->GetObject());
    spawn->cursor.Bind(glass);

    // The photo taken of a find: the lens's last picture in a white frame with the duck's name.
    eng::Object* photo = e.CreateObject("Photo");
    photo->layer = kGlassLayer;
    Sprite(e, "Photo Frame", photo, Art("Photo"), {}, kFrontOrder + 30, kGlassLayer);
    auto* shot = Sprite(e, "Photo Picture", photo, Art("Lens"), {0, 0.28f, 0}, kFrontOrder + 31, kGlassLayer);
    // The same texture as the lens, not a copy: the photo goes on changing for as long as the
    // close-up camera draws. This sprite replaces the one loaded above, at 2.2 units wide.
    shot->sprite = eng::Sprite::Create(closeUp, kLensPixels / 2.2f);
    spawn->photoText = WorldLabel(e, photo, "Photo Name", "", {0, -1.3f}, {2.4f, 0.5f}, 34, palette::ink,
                                  kFrontOrder + 32, kGlassLayer);
    photo->SetActive(false);
    spawn->photo.Bind(photo);

    // The WANTED poster, pinned to the view's top-left corner.
    eng::Object* poster = e.CreateObject("Poster", camObject);
    poster->layer = kPosterLayer;
    // The pin rewrites the poster's position and scale each frame, so values set on the poster
    // itself are lost. Place its parts relative to it instead.
    poster->AddBehaviour<PinToView>()->corner = {-1, 1};
    Sprite(e, "Poster Paper", poster, Art("Poster"), {}, kFrontOrder + 40, kPosterLayer);
    spawn->UItext = WorldLabel(e, poster, "Poster Title", "WANTED", {0, 1.62f}, {3.1f, 0.7f}, 48,
                               palette::stop, kFrontOrder + 45, kPosterLayer);
    // Portrait, twins and eye share the same spot on the paper. The backing and the duck hang
    // under one node so that the portrait can be swapped for either of the others in one step.
    eng::Object* portrait = e.CreateObject("Poster Portrait", poster);
    portrait->layer = kPosterLayer;
    spawn->UIVavoSprite.Bind(portrait);
    Sprite(e, "Portrait Back", portrait, Art("PosterPortrait"), {0, 0.05f, 0}, kFrontOrder + 41,
           kPosterLayer);
    vavo::RigOptions posterOptions;
    posterOptions.isPlayer = false;
    posterOptions.sortingOrderOffset = kFrontOrder + 42;
    // The rig keeps its own scale for facing; a holder sizes it to the portrait.
    eng::Object* holder = e.CreateObject("Poster Duck Holder", portrait);
    holder->layer = kPosterLayer;
    holder->SetLocalPosition({0, -0.05f, 0});
    holder->SetLocalScale({0.42f, 0.42f, 1});
    VavoGraphics* posterDuck = vavo::CreateRig(e, holder, posterOptions);
    posterDuck->isPlayer = false;
    // Layers are not inherited, so each sprite of the rig is moved to the poster layer, inactive
    // ones included. One left behind would show up in the lens when the glass passes the poster.
    for (auto* r : posterDuck->GetObject().GetAllInChildren<eng::SpriteRenderer>(true))
        r->GetObject().layer = kPosterLayer;
    posterDuck->GetObject().layer = kPosterLayer;
    spawn->UIVavoGraphics = posterDuck;
    auto* twins =
        Sprite(e, "Poster Twins", poster, Art("Twins"), {0, 0.05f, 0}, kFrontOrder + 43, kPosterLayer);
    spawn->UITwinSprite.Bind(&twins->GetObject());
    auto* eye = Sprite(e, "Poster Eye", poster, Art("Eye"), {0, 0.05f, 0}, kFrontOrder + 43, kPosterLayer);
    spawn->UIEyeSprite.Bind(&eye->GetObject());
    // Hands back the label's canvas object rather than the text inside it, so that hiding it hides
    // the whole label.
    auto task = [&](const char* name, const char* text) {
        eng::Text* t = WorldLabel(e, poster, name, text, {0, -1.55f}, {3.1f, 0.55f}, 26, palette::ink,
                                  kFrontOrder + 45, kPosterLayer);
        return t->GetObject().Parent();
    };
    spawn->vavoTask.Bind(task("Vavo Task", "TAP THIS DUCK"));
    spawn->twinTask.Bind(task("Twin Task", "TAP ONE OF TWO TWINS"));
    spawn->eyeTask.Bind(task("Eye Task", "IT NEVER BLINKS"));
    // The poster starts out asking for a single duck: the portrait and its task stay on, the twin
    // and eye variants off.
    twins->GetObject().SetActive(false);
    eye->GetObject().SetActive(false);
    spawn->twinTask.Get()->SetActive(false);
    spawn->eyeTask.Get()->SetActive(false);

    spawn->confettiL = Confetti(e, camObject, -8, 20);
    spawn->confettiR = Confetti(e, camObject, 8, 130);

    SpecialProParts parts;
    if (hud) parts.card = BuildSpecialProHud(e, hud, *spawn);
    parts.spawn = spawn;
    parts.glass = magnifier;
    return parts;
}

namespace {
void BuildSpecialPro(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.55f, 0.82f, 0.96f, 1});
    // The training frame comes first, so the run is frozen before the crowd's own objects start.
    e.Destroy(screen.canvas);
    TrainingGame* frame = CreateTrainingFrame(e);
    BuildSpecialProWorld(e, screen, &frame->GetObject());
}
}  // namespace

// These template names must match the spawner's `findMeVavo`, `starsTemplate`, `bubbleR` and
// `bubbleW` strings; rename them together.
ENG_TEMPLATE("Find Me Vavo", BuildCrowdDuck)
ENG_TEMPLATE("Find Me Stars", BuildStars)
ENG_TEMPLATE("Find Me Bubble Right", BuildBubbleRight)
ENG_TEMPLATE("Find Me Bubble Wrong", BuildBubbleWrong)
ENG_SCENE("Special Pro", -1, BuildSpecialPro)
