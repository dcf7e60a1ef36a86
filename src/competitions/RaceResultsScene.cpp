// "Race Results": the area's sky and scenery, the ground, a podium for the first three with places
// four and five beside it, the place text over it and the continue and retry buttons.
#include <array>
#include <cmath>

#include "competitions/RaceResults.h"
#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/PathTerrainView.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoRig.h"

namespace {
constexpr float kViewHalfHeight = 6;
constexpr float kGroundY = -3.6f;
constexpr float kBackdropScale = 1.25f;
constexpr float kDuckScale = 0.45f;
constexpr float kPodiumScale = 0.75f;
constexpr float kDuckSoles = 2.05f;  // rig units from the root down to the feet

// Where each place stands: the tops of the podium's steps, then the ground either side.
constexpr std::array<eng::Vec2, 5> kStands{
    {{0, -1.8f}, {-2.33f, -2.55f}, {2.33f, -3.15f}, {-5.4f, kGroundY}, {5.4f, kGroundY}}};

eng::SpriteRenderer* Picture(eng::Engine& e, const char* name, eng::Vec3 at, float scale, int order) {
    eng::Object* o = e.CreateObject(name);
    o->SetPosition(at);
    o->SetLocalScale({scale, scale, 1});
    auto* sr = o->AddBehaviour<eng::SpriteRenderer>();
    sr->sortingOrder = order;
    return sr;
}

eng::TerrainPath* Ground(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Terrain");
    o->SetPosition({0, kGroundY, 0});
    auto* path = o->AddBehaviour<eng::TerrainPath>();
    std::vector<eng::Vec2> points;
    for (int i = 0; i <= 28; ++i) {
        const float x = 14.0f - i;
        points.push_back({x, 0.12f * std::sin(x * 0.7f) - 0.25f});
    }
    path->SetPoints(points);
    path->SetFillDepth(6);
    path->SetColliderKind(eng::TerrainColliderKind::None);
    path->SetBuildOnStart(false);
    o->AddBehaviour<eng::PathTerrainView>()->sortingOrder = -10;
    return path;
}

// A name over a duck's head, on a small world-space canvas.
void NameTag(eng::Engine& e, eng::Object* parent, eng::Vec3 at, int place) {
    eng::Object* o = e.CreateObject("Name", parent);
    o->SetPosition(at);
    o->SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = o->AddBehaviour<eng::Canvas>();
    canvas->renderMode = eng::CanvasRenderMode::WorldSpace;
    canvas->sortingOrder = 200;
    o->AddBehaviour<eng::RectTransform>()->sizeDelta = {420, 80};
    eng::Object* line = e.CreateObject("Text", o);
    line->AddBehaviour<eng::RectTransform>()->Stretch();
    auto* t = line->AddBehaviour<eng::Text>();
    t->fontSize = 34;
    t->bold = true;
    t->wrap = false;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->color = palette::white;
    if (place < static_cast<int>(Race::finishers.size())) t->text = Race::finishers[place].name;
}

void Podium(eng::Engine& e) {
    eng::SpriteRenderer* podium = Picture(e, "Podium", {0, -kViewHalfHeight, 0}, kPodiumScale, -5);
    podium->sprite = eng::Sprites::Load("Competitions/Results/Podium");
    for (int place = 0; place < static_cast<int>(kStands.size()); ++place) {
        eng::Object* stand = e.CreateObject("Podium Vavo " + std::to_string(place + 1));
        const eng::Vec2 feet = kStands[place];
        stand->SetPosition({feet.x, feet.y + kDuckSoles * kDuckScale, 0});
        vavo::RigOptions options;
        options.isPlayer = false;
        options.sortingOrderOffset = 20 * place;
        // The rig keeps its own root's scale for mirroring, so the size goes on a holder.
        eng::Object* holder = e.CreateObject("Scale", stand);
        holder->SetLocalScale({kDuckScale, kDuckScale, 1});
        VavoGraphics* duck = vavo::CreateRig(e, holder, options);
        auto* podiumVavo = stand->AddBehaviour<PodiumVavo>();
        podiumVavo->id = place;
        podiumVavo->vavo = duck;
        NameTag(e, stand, {feet.x, feet.y + 3.0f, 0}, place);
    }
}

void BuildRaceResults(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    screen.mainCamera->orthographicSize = kViewHalfHeight;
    screen.canvas->AddBehaviour<kit::FitMenuCanvas>();
    auto* controller = screen.mainCamera->GetObject().AddBehaviour<RaceResults>();

    controller->background = Picture(e, "Background", {0, 0, 0}, kBackdropScale, -30);
    controller->middleground = Picture(e, "Middleground", {0, kGroundY + 4.375f, 0}, kBackdropScale, -20);
    controller->terrain = Ground(e);
    Podium(e);

    eng::Object& canvas = *screen.canvas;
    eng::Object* banner = kit::Panel(&canvas, {0, 400}, {1180, 170});
    controller->results = kit::Label(banner, "Label", "", 84, {0, 4}, {1120, 150});
    controller->results->wrap = false;

    RaceResults* results = controller;
    // In the screen's lower corners, below the podium's ducks on every shape.
    ButtonDL* next = kit::Button(&canvas, "LEAVE", {-320, 100}, {460, 130},
                                 [results] { results->Continue(); }, {.pulse = true, .firstSelection = true});
    kit::RectOf(&next->GetObject())->SetAnchors({1, 0}, {1, 0});
    controller->continueText = next->GetObject().GetInChildren<eng::Text>();
    ButtonDL* retry = kit::Button(&canvas, "RETRY", {320, 100}, {460, 130}, [results] { results->Retry(); },
                                  {.background = palette::teal});
    kit::RectOf(&retry->GetObject())->SetAnchors({0, 0}, {0, 0});
    controller->retryButton = &retry->GetObject();
}
}  // namespace

ENG_SCENE("Race Results", -1, BuildRaceResults)
