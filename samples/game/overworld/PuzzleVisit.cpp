// "Rock Field Visit" and "Zen Garden Visit": each puzzle of assets/Puzzles on a bare patch of
// grass with the player's duck at its start, to play it before its zone is built.
// DUCK_SETTING_PUZZLES_WALK=<steps of L, R, U, D> walks the duck that way first (a half-solved
// field for screenshots).
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetStore.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/TileMap.h"
#include "looks/VavoRig.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/PuzzleLayout.h"
#include "profile/SaveData.h"
#include "story/BigDialogue.h"
#include "story/PuzzlePlacement.h"

namespace {

// Feeds the duck one step of the walk each time it stands still.
class PuzzleWalk : public eng::Behaviour {
    ENG_BEHAVIOUR(PuzzleWalk)
  public:
    std::string steps;
    size_t next = 0;
    int wait = 30;

    void Update() override {
        OverworldVavo* duck = OverworldVavo::instance.Get();
        if (!duck || next >= steps.size() || --wait > 0 || !duck->animationInstructions.empty()) return;
        const char s = steps[next++];
        duck->MoveInDirection(s == 'L'   ? eng::Vec3(-1, 0, 0)
                              : s == 'R' ? eng::Vec3(1, 0, 0)
                              : s == 'U' ? eng::Vec3(0, 0.5f, 0)
                                         : eng::Vec3(0, -0.5f, 0));
        wait = 12;  // lets a pushed rock glide clear before the duck follows
    }
};

// Holds the view on the whole puzzle, whatever else moves the camera.
class PuzzleView : public eng::Behaviour {
    ENG_BEHAVIOUR(PuzzleView)
  public:
    eng::Vec3 at;
    float size = 4;
    float halfWidth = 8;  // the puzzle's, with a margin
    void LateUpdate() override {
        GetObject().SetPosition(at);
        // Narrow screens back off until the whole width shows.
        if (auto* c = GetObject().Get<eng::Camera>())
            c->orthographicSize = std::max(size, c->Aspect() > 0 ? halfWidth / c->Aspect() : size);
    }
};

void BuildVisit(eng::Engine& e, const char* layoutPath, char startMark) {
    eng::InstallPhysics(e).SetGravity({0, 0});
    auto layout = eng::GetAssets().Load<PuzzleLayout>(layoutPath);
    if (!layout) {
        eng::Log::Error(std::string("Puzzle visit: expected the layout ") + layoutPath + "; found none");
        return;
    }
    const int width = static_cast<int>(layout->rows.empty() ? 0 : layout->rows[0].size());
    const int height = static_cast<int>(layout->rows.size());
    const eng::Vec2 centre = layout->Point(width / 2, height / 2);

    eng::Object* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({centre.x, centre.y + 0.25f, -20});
    auto* camera = cam->AddBehaviour<eng::Camera>();
    camera->orthographicSize = 0.32f * static_cast<float>(height) + 1.0f;
    camera->backgroundColor = eng::Color{0.55f, 0.74f, 0.4f, 1};
    auto* view = cam->AddBehaviour<PuzzleView>();
    view->at = cam->Position();
    view->size = camera->orthographicSize;
    view->halfWidth = 0.5f * static_cast<float>(width) + 0.5f;

    // The zone the puzzles act in, over the whole patch.
    auto zone = std::make_shared<MapZoneData>();
    zone->id = layout->zone;
    zone->areaName = "Grand Dojo Heights";
    zone->mapAreas = {{centre, {static_cast<float>(width + 20), static_cast<float>(height + 20)}}};
    MapZones::SetMapZones({zone});
    e.CreateObject("Map Zones")->AddBehaviour<MapZones>()->currentZone = zone;

    BigDialogue::Ensure();
    puzzles::PlacePuzzle(e, *layout);

    const eng::Vec2 start = layout->First(startMark).value_or(centre);
    SaveData::currentSaveProfile.overworldPosition = eng::Vec3(start, 0);
    eng::Object* duck = e.CreateObject("Vavo");
    duck->SetActive(false);
    duck->tag = "Player";
    eng::Object* holder = e.CreateObject("Graphics Holder", duck);
    holder->SetLocalScale({0.3f, 0.3f, 1});
    holder->SetLocalPosition({0, 0.36f, 0});
    vavo::RigOptions options;
    options.mode = VavoGraphics::Mode::overworld;
    VavoGraphics* graphics = vavo::CreateRig(e, holder, options);
    if (graphics->animator)
        graphics->animator->SetController(
            eng::AnimatorController::Load("Animations/Overworld/OverworldVavo.controller.json"));
    auto* vavo = duck->AddBehaviour<OverworldVavo>();
    auto map = std::make_shared<eng::TileMap>();
    vavo->map = map;
    vavo->tiles = overworld::FindTerrainLayers(*map);
    vavo->vavoGraphics = graphics;
    vavo->animator = graphics->animator;
    vavo->respawnPositions = {eng::Vec3(start, 0)};
    duck->AddBehaviour<DepthByRow>();
    duck->SetActive(true);

    auto* walk = e.CreateObject("Puzzle Walk")->AddBehaviour<PuzzleWalk>();
    walk->steps = eng::Settings::Get().String("puzzles.walk");
}

void BuildRockFieldVisit(eng::Engine& e) {
    BuildVisit(e, "Puzzles/Rock Field", 'S');
}
void BuildZenGardenVisit(eng::Engine& e) {
    BuildVisit(e, "Puzzles/Zen Garden", 'P');
}

}  // namespace

ENG_REGISTER(PuzzleView, void, [](eng::TypeBuilder<PuzzleView>&) {})
ENG_REGISTER(PuzzleWalk, void, [](eng::TypeBuilder<PuzzleWalk>&) {})
ENG_SCENE("Rock Field Visit", -1, BuildRockFieldVisit)
ENG_SCENE("Zen Garden Visit", -1, BuildZenGardenVisit)
