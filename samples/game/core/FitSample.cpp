// "FitSample": a meadow laid out for 16:9 that fits itself to any screen. The sky covers the view,
// the hills sit on the bottom edge, stars mark the four corners, the duck shrinks on narrow screens,
// the cloud drifts out with the width, the sign moves and scales by the shape, the panel takes its
// 4:3 place on narrow screens, an indicator hugs the right edge with its arrow showing, and the
// interface's buttons keep to the top corners of its canvas.
#include <vector>

#include "core/ui/AlignToSide.h"
#include "core/ui/FitToScreen.h"
#include "core/util/CameraFinder.h"
#include "core/util/ScreenRatio.h"
#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"

namespace {

using eng::Color;
using eng::Vec3;
using Side = AlignToSide::Side;

// Takes a world position. Callers pass {} when an added behaviour will choose the place, as for
// the corner stars, the cloud and the sign.
eng::SpriteRenderer* AddSprite(eng::Engine& e, const char* name, const char* sprite, Vec3 pos, float scale,
                               int order = 0) {
    eng::Object* o = e.CreateObject(name);
    o->SetPosition(pos);
    o->SetLocalScale({scale, scale, 1});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    return r;
}

// A sky wider than any screen the game meets, so covering the height covers the width too.
std::shared_ptr<eng::Sprite> SkySprite() {
    // 24 by 9 is a ratio of about 2.67, above the 2.33 of a 21:9 screen. Scaled to the camera's
    // height of 10, the sky is about 26.7 units wide where 21:9 needs 23.3.
    constexpr int w = 24, h = 9;
    std::vector<eng::Color32> pixels;
    // Dividing by h - 1.0f makes the last row reach the end colour exactly (8 / 8 = 1) and keeps
    // the division in floating point; with integers each row but the last would come out as 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(
                eng::ToColor32(Color::Lerp({0.98f, 0.86f, 0.62f}, {0.38f, 0.66f, 0.95f}, y / (h - 1.0f))));
    return eng::Sprite::Create(eng::Texture::FromPixels(w, h, std::move(pixels), false, "FitSky"), 1);
}

// Each call adds another AlignToSide that handles one side, so a corner takes two calls on the
// same object, one horizontal and one vertical.
void Align(eng::Object& o, Side side, float offset) {
    auto* a = o.AddBehaviour<AlignToSide>();
    a->side = side;
    a->offset = offset;
}

// The main camera masks this layer out and the UI camera draws nothing else, so every interface
// object has to be given it, children included.
constexpr int kUiLayer = 5;

// A button of the interface, anchored at the canvas's centre and aligned to two of its sides.
void AddCornerButton(eng::Engine& e, eng::Object* canvas, const char* name, const char* label, Side x,
                     float dx) {
    eng::Object* o = e.CreateObject(name, canvas);
    o->layer = kUiLayer;
    o->AddBehaviour<eng::RectTransform>()->sizeDelta = {240, 96};
    auto* image = o->AddBehaviour<eng::Image>();
    image->sprite = eng::Sprites::Load("Ui/Rounded");
    image->type = eng::ImageType::Sliced;
    image->color = {0.22f, 0.20f, 0.30f, 1};
    Align(*o, x, dx);
    Align(*o, Side::top, -70);
    // Must follow both Align calls, since it reaches only the components already added. It marks
    // them as working against the canvas, where offsets such as -70 are in canvas units.
    for (AlignToSide* a : o->GetAll<AlignToSide>()) a->canvas = true;

    eng::Object* textObject = e.CreateObject("Label", o);
    textObject->layer = kUiLayer;
    textObject->AddBehaviour<eng::RectTransform>()->Stretch();
    auto* text = textObject->AddBehaviour<eng::Text>();
    text->text = label;
    text->fontSize = 44;
    text->bold = true;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = eng::Color::White();
    // Keeps the label from taking pointer hits meant for the button image behind it.
    text->raycastTarget = false;
}

void BuildInterface(eng::Engine& e, eng::Object* mainCamera) {
    eng::Object* uiObject = e.CreateObject("UI Camera", mainCamera);
    auto* uiCamera = uiObject->AddBehaviour<eng::Camera>();
    // The higher depth draws this camera after the main one, and clearing nothing keeps the meadow
    // already drawn beneath the interface.
    uiCamera->depth = 1;
    uiCamera->clearFlags = eng::CameraClear::Nothing;
    uiCamera->cullingMask = 1u << kUiLayer;

    eng::Object* root = e.CreateObject("Canvas");
    root->layer = kUiLayer;
    // Asked for only now, because the UI camera has to exist before it can be found.
    root->AddBehaviour<eng::Canvas>()->worldCamera = CameraFinder::ui();
    root->AddBehaviour<eng::RectTransform>();
    // The offset is to the button's centre: with a width of 240, an offset of 330 leaves 210
    // between the button's outer edge and the side.
    AddCornerButton(e, root, "Menu Button", "Menu", Side::right, -330);
    AddCornerButton(e, root, "Coins Button", "1,250", Side::left, 330);
}

void BuildFitSample(eng::Engine& e) {
    eng::Object* cameraObject = e.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddBehaviour<eng::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.1f, 0.1f, 0.12f, 1};
    // The complement of the UI camera's mask, so no object is drawn by both cameras.
    camera->cullingMask = ~(1u << kUiLayer);
    BuildInterface(e, cameraObject);

    eng::Object* sky = e.CreateObject("Sky");
    auto* skyRenderer = sky->AddBehaviour<eng::SpriteRenderer>();
    skyRenderer->sprite = SkySprite();
    // The lowest order in the scene; hills follow at -5, the cloud at -4, and everything else from
    // 2 to 6.
    skyRenderer->sortingOrder = -10;
    sky->AddBehaviour<BackgroundScaler>();

    // At 21:9 the half-width is 5 * 21 / 9, about 11.7, so the outer hills are centred beyond the
    // edges. Their y of 0 is replaced by the alignment to the bottom.
    for (float x : {-13.6f, -6.8f, 0.0f, 6.8f, 13.6f}) {  // wide enough for 21:9
        eng::SpriteRenderer* hill = AddSprite(e, "Hill", "Samples/Hill", {x, 0, 0}, 1.2f, -5);
        Align(hill->GetObject(), Side::bottom, -0.3f);
    }

    // Offsets point inward: positive from the left and bottom, negative from the right and top. A
    // flipped sign would push a star off the screen.
    const struct {
        Side x, y;
        float dx, dy;
    } corners[] = {{Side::left, Side::top, 0.5f, -0.5f},
                   {Side::right, Side::top, -0.5f, -0.5f},
                   {Side::left, Side::bottom, 0.5f, 0.5f},
                   {Side::right, Side::bottom, -0.5f, 0.5f}};
    for (const auto& c : corners) {
        eng::SpriteRenderer* star = AddSprite(e, "Corner Star", "Samples/Star", {}, 0.6f, 5);
        star->color = {1, 0.85f, 0.3f, 1};
        Align(star->GetObject(), c.x, c.dx);
        Align(star->GetObject(), c.y, c.dy);
    }

    eng::SpriteRenderer* duck = AddSprite(e, "Duck", "Samples/Duck", {0, -2.6f, 0}, 1, 2);
    // Takes over from the scale of 1 given above: 1.6 at 16:9 and 1.1 at 4:3.
    auto* duckScale = duck->GetObject().AddBehaviour<ScaleToRatio>();
    duckScale->scaleAt169 = 1.6f;
    duckScale->scaleAt43 = 1.1f;

    eng::SpriteRenderer* cloud = AddSprite(e, "Cloud", "Samples/Cloud", {}, 1.3f, -4);
    auto* drift = cloud->GetObject().AddBehaviour<PositionToRatio>();
    drift->positionAt169 = {5.4f, 3, 0};
    drift->positionAt43 = {3.6f, 3.4f, 0};

    eng::SpriteRenderer* sign = AddSprite(e, "Sign", "Samples/Coin", {}, 1, 3);
    // The numbered fields belong together: aspect1 goes with position1 and scale1, so 4:3 gives x
    // = -3.2 at 0.7 and 16:9 gives x = -5.6 at 1.1. Swapping the aspects alone would mix up the
    // layouts.
    auto* signAspect = sign->GetObject().AddBehaviour<Aspect>();
    signAspect->aspect1 = Aspect::k43;
    signAspect->aspect2 = Aspect::k169;
    signAspect->position1 = {-3.2f, 1.2f, 0};
    signAspect->position2 = {-5.6f, 1.6f, 0};
    signAspect->scale1 = 0.7f;
    signAspect->scale2 = 1.1f;

    eng::SpriteRenderer* panel = AddSprite(e, "Panel", "Samples/Panel", {0, 3.4f, 0}, 1, 4);
    panel->drawMode = eng::SpriteDrawMode::Sliced;
    panel->size = {4, 1.2f};
    panel->color = {1, 1, 1, 0.85f};
    // Holds only the 4:3 place; on wide screens the position and scale from AddSprite stand. At
    // 0.75 the 4 by 1.2 panel becomes 3 by 0.9.
    auto* panelPlace = panel->GetObject().AddBehaviour<TransformFor43>();
    panelPlace->position = {0, 2.9f, 0};
    panelPlace->scale = {0.75f, 0.75f, 1};

    eng::SpriteRenderer* indicator = AddSprite(e, "Edge Indicator", "Samples/Star", {0, -0.4f, 0}, 0.5f, 6);
    indicator->color = {0.95f, 0.3f, 0.3f, 1};
    eng::Object* arrow = e.CreateObject("Arrow", &indicator->GetObject());
    // Relative to an indicator scaled by 0.5, so the arrow sits 0.45 units to its left.
    arrow->SetLocalPosition({-0.9f, 0, 0});
    auto* arrowRenderer = arrow->AddBehaviour<eng::SpriteRenderer>();
    arrowRenderer->sprite = eng::Sprites::Load("Samples/Coin");
    arrowRenderer->sortingOrder = 6;
    arrow->SetLocalScale({0.6f, 0.6f, 1});
    // Starts hidden and is handed to HugEdge below, which shows it.
    arrow->SetActive(false);
    auto* hug = indicator->GetObject().AddBehaviour<HugEdge>();
    // Index 1 is the right edge.
    hug->Sides[1].trueOrFalse = true;
    hug->inside = arrow;
}

ENG_SCENE("FitSample", -1, BuildFitSample)

}  // namespace
