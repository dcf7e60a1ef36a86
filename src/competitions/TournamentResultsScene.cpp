// "Tournament Results": the player's duck on a stage under two spotlights, the title band gliding
// down, the reveal's place text, confetti or tears, and the continue button.
#include "competitions/TournamentResults.h"
#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoRig.h"

namespace {
constexpr float kViewHalfHeight = 6;
constexpr float kDuckScale = 0.7f;

eng::SpriteRenderer* WorldSprite(eng::Engine& e, const char* name, const char* sprite, eng::Vec3 at,
                                 float scale, int order) {
    eng::Object* o = e.CreateObject(name);
    o->SetPosition(at);
    o->SetLocalScale({scale, scale, 1});
    auto* sr = o->AddBehaviour<eng::SpriteRenderer>();
    sr->sprite = eng::Sprites::Load(sprite);
    sr->sortingOrder = order;
    return sr;
}

void BuildTournamentResults(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::night);
    screen.mainCamera->orthographicSize = kViewHalfHeight;
    screen.canvas->AddBehaviour<kit::FitMenuCanvas>();
    auto* show = screen.mainCamera->GetObject().AddBehaviour<TournamentResults>();
    show->background = screen.mainCamera;

    // The duck rises into the spotlights from below the screen.
    eng::Object* duck = e.CreateObject("Vavo");
    eng::Object* holder = e.CreateObject("Scale", duck);
    holder->SetLocalScale({kDuckScale, kDuckScale, 1});
    vavo::CreateRig(e, holder, {});
    show->vavo = duck;
    show->vavoStartPosition = {0, -9, 0};
    show->vavoEndPosition = {0, -2.2f, 0};
    for (float x : {-3.2f, 3.2f}) {
        eng::SpriteRenderer* light =
            WorldSprite(e, "Spotlight", "Competitions/Prize/Spotlight", {x * 0.6f, 1.5f, 0}, 1.4f, 30);
        light->GetObject().SetLocalRotation(x > 0 ? 18.0f : -18.0f);
        show->spotlights.push_back(light);
    }
    eng::SpriteRenderer* confetti =
        WorldSprite(e, "Confetti", "Competitions/Prize/Confetti", {0, 2.5f, 0}, 2.2f, 40);
    show->confetti = &confetti->GetObject();
    // The tears fall beside the duck's eyes, so they ride along with it.
    eng::SpriteRenderer* tears = WorldSprite(e, "Tears", "Competitions/Tournament/Tears", {}, 0.6f, 60);
    tears->GetObject().SetParent(duck);
    tears->GetObject().SetLocalPosition({0.75f, 1.1f, 0});
    show->tears = &tears->GetObject();

    eng::Object* canvas = screen.canvas;
    eng::Object* band = kit::Node(canvas, "Title", {0, 760}, {1500, 150});
    kit::Rounded(band, palette::plum)->raycastTarget = false;
    kit::Label(band, "Caption", "FINAL RESULTS", 84, {0, 0}, {1400, 130}, palette::white);
    show->title = band;
    show->titleStartPosition = {0, 760, 0};
    show->titleEndPosition = {0, 420, 0};

    show->firstPlace = kit::Node(canvas, "First Place", {0, 190}, {900, 200});
    kit::Label(show->firstPlace, "Caption", "CHAMPIONS!", 120, {0, 0}, {900, 200}, palette::gold);
    // The place is written small and shown five times over, so its "<size=10>" suffix keeps its
    // proportion to the number.
    show->notFirstPlace = kit::Node(canvas, "Not First Place", {0, 200}, {180, 44});
    show->notFirstPlace->SetLocalScale({5, 5, 1});
    show->notFirstPlaceText =
        kit::Label(show->notFirstPlace, "Place", "", 28, {0, 0}, {180, 44}, palette::white);

    TournamentResults* results = show;
    ButtonDL* next =
        kit::Button(canvas, "CONTINUE", {640, -440}, {460, 130}, [results] { results->Continue(); },
                    {.background = palette::go, .pulse = true, .firstSelection = true});
    show->continueButton = &next->GetObject();

    eng::Object* flash = kit::Fill(canvas, "White Flash");
    show->whiteFlash = kit::AddImage(flash, "", eng::Color::White());
    show->whiteFlash->raycastTarget = false;
}
}  // namespace

ENG_SCENE("Tournament Results", -1, BuildTournamentResults)
