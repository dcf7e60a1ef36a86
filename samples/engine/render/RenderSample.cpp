// "RenderSample": a meadow that shows the renderer at work. Tinted and sorted ducks, a flipped one
// and one cycling its hue; a second camera drawing a portrait into a render texture shown on a framed
// quad; confetti and a comet with a trail and sparkles; bunting drawn as a line; a coin whose shine
// shows only through its mask; a spinning wheel blurred by its shader; a blurred panel drawn by the
// interface camera; and the post effect over it all.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "samples/engine/render/SampleBehaviours.h"

namespace eng {
namespace {
using namespace sample;
// Layer numbers are bit positions in the culling masks below: 5 becomes the mask 32 and 8 becomes
// 256. An object is drawn by the cameras whose mask holds its layer's bit, so these two numbers
// keep the interface and the portrait apart from the meadow.
constexpr int kUiLayer = 5;
constexpr int kPortraitLayer = 8;

// The position is local: relative to the parent if one is given, otherwise a world position.
// Sorting, colour and layer stay at their defaults until the caller sets them on the returned
// renderer.
SpriteRenderer* AddSprite(Engine& e, const char* name, const char* sprite, Vec3 pos, float scale,
                          Object* parent = nullptr) {
    Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(pos);
    o->SetLocalScale({scale, scale, 1});
    auto* r = o->AddBehaviour<SpriteRenderer>();
    r->sprite = Sprites::Load(sprite);
    return r;
}

void BuildCameras(Engine& e) {
    Object* main = e.CreateObject("Main Camera");
    main->tag = "MainCamera";
    main->SetPosition({0, 0, -10});
    auto* cam = main->AddBehaviour<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = {0.56f, 0.80f, 0.97f, 1};
    // Everything but the interface and portrait layers. Without this the blurred panel would be
    // drawn by both cameras.
    cam->cullingMask = ~((1u << kUiLayer) | (1u << kPortraitLayer));

    // As a child with no offset of its own it sits where the main camera does, and the equal
    // orthographic size makes the two views line up, so interface objects can be placed in meadow
    // coordinates.
    Object* ui = e.CreateObject("UI Camera", main);
    auto* uiCam = ui->AddBehaviour<Camera>();
    uiCam->depth = 1;
    // Clearing here would wipe the picture the main camera has already drawn.
    uiCam->clearFlags = CameraClear::Nothing;
    uiCam->cullingMask = 1u << kUiLayer;
    uiCam->orthographicSize = 5;
}

// The duck and star stand at about x = 100, away from the meadow, on a layer that only this camera
// draws. The frame and quad stand in the meadow itself, and the render texture is the one link
// between the two.
void BuildPortrait(Engine& e) {
    Object* o = e.CreateObject("Portrait Camera");
    o->SetPosition({100, 0.95f, -10});
    auto* cam = o->AddBehaviour<Camera>();
    cam->orthographicSize = 1.35f;
    cam->backgroundColor = {0.80f, 0.74f, 0.98f, 1};
    cam->cullingMask = 1u << kPortraitLayer;
    // Square, like the quad that shows it, so the picture is not stretched.
    cam->targetTexture = RenderTexture::Create(256, 256, 0, "Portrait");

    SpriteRenderer* duck = AddSprite(e, "Portrait Duck", "Samples/Duck", {100, 0, 0}, 0.95f);
    duck->GetObject().layer = kPortraitLayer;
    duck->color = {1.0f, 0.86f, 0.32f, 1};
    SpriteRenderer* star = AddSprite(e, "Portrait Star", "Samples/Star", {100.9f, 1.8f, 0}, 0.35f);
    star->GetObject().layer = kPortraitLayer;
    star->color = {1.0f, 0.85f, 0.3f, 1};
    star->GetObject().AddBehaviour<Spin>()->degreesPerSecond = 60;

    SpriteRenderer* frame = AddSprite(e, "Portrait Frame", "Samples/Panel", {5.7f, 1.55f, 0}, 1);
    frame->drawMode = SpriteDrawMode::Sliced;
    frame->size = {3.1f, 3.1f};
    frame->color = {1.0f, 0.97f, 0.9f, 1};
    Object* quad = e.CreateObject("Portrait Quad");
    quad->SetPosition({5.7f, 1.55f, 0});
    auto* mesh = quad->AddBehaviour<MeshRenderer>();
    // Leaves (3.1 - 2.6) / 2 = 0.25 of the frame showing on each side.
    mesh->mesh = Mesh::Quad(2.6f, 2.6f);
    mesh->sortingOrder = 1;
    // The material has to be in place before the texture is set, or the texture would go to the
    // one being replaced.
    mesh->SetMaterial(Material::Create());
    mesh->GetMaterial().SetMainTexture(cam->targetTexture);
}

void BuildMeadow(Engine& e) {
    const struct {
        const char* name;
        Vec3 pos;
        float scale;
    } clouds[] = {{"Cloud A", {-6.5f, 3.2f, 0}, 1.3f},
                  {"Cloud B", {-0.8f, 3.6f, 0}, 0.9f},
                  {"Cloud C", {2.6f, 2.9f, 0}, 1.1f}};
    for (const auto& c : clouds) {
        SpriteRenderer* r = AddSprite(e, c.name, "Samples/Cloud", c.pos, c.scale);
        r->SetSortingLayer("Background");
        r->sortingOrder = 1;
    }
    SpriteRenderer* back = AddSprite(e, "Far Hill", "Samples/Hill", {-3.5f, -5.2f, 0}, 2.3f);
    back->SetSortingLayer("Background");
    back->sortingOrder = 2;
    back->color = {0.72f, 0.86f, 0.92f, 1};
    SpriteRenderer* front = AddSprite(e, "Near Hill", "Samples/Hill", {4.5f, -5.6f, 0}, 2.4f);
    front->SetSortingLayer("Background");
    front->sortingOrder = 3;

    // Sorting: Rose is in front by order; Sky ties with Sunny on order and wins by being nearer.
    SpriteRenderer* sunny = AddSprite(e, "Duck Sunny", "Samples/Duck", {-6.3f, -3.2f, 0}, 0.9f);
    sunny->color = {1.0f, 0.86f, 0.32f, 1};
    SpriteRenderer* sky = AddSprite(e, "Duck Sky", "Samples/Duck", {-5.0f, -3.45f, -1}, 0.9f);
    // Replaces the uniform scale set by AddSprite; the negative x mirrors the duck.
    sky->GetObject().SetLocalScale({-0.9f, 0.9f, 1});
    sky->color = {0.62f, 0.84f, 1.0f, 1};
    SpriteRenderer* rose = AddSprite(e, "Duck Rose", "Samples/Duck", {-3.6f, -3.75f, 0}, 0.9f);
    rose->color = {1.0f, 0.70f, 0.80f, 1};
    rose->sortingOrder = 1;
    SpriteRenderer* hue = AddSprite(e, "Duck Hue", "Samples/Duck", {-0.9f, -3.6f, 0}, 0.8f);
    hue->color = {1.0f, 0.86f, 0.32f, 1};
    hue->SetMaterial(Material::Create("Custom/HueRotate"));
    hue->GetObject().AddBehaviour<HueSpin>();

    SpriteRenderer* wheel = AddSprite(e, "Wheel", "Samples/Wheel", {2.2f, -3.5f, 0}, 0.85f);
    wheel->SetMaterial(Material::Create("Custom/WheelBlur"));
    wheel->GetMaterial().SetFloat("angle", 28);
    wheel->GetObject().AddBehaviour<Spin>()->degreesPerSecond = -420;

    SpriteRenderer* coin = AddSprite(e, "Coin", "Samples/Coin", {-6.6f, 1.1f, 0}, 1.1f);
    coin->sortingOrder = 4;
    auto* mask = coin->GetObject().AddBehaviour<SpriteMask>();
    mask->sprite = coin->sprite;
    // The mask works on a range of sorting orders, here 4 to 6, and the shine at 5 falls inside
    // it. If the shine's order changes, the range must move with it.
    mask->isCustomRangeActive = true;
    mask->frontSortingOrder = 6;
    mask->backSortingOrder = 4;
    SpriteRenderer* shine = AddSprite(e, "Coin Shine", "Samples/Shine", {0, 0, 0}, 0.55f, &coin->GetObject());
    shine->GetObject().SetLocalScale({0.55f, 0.9f, 1});
    shine->GetObject().SetLocalRotation(-28);
    shine->sortingOrder = 5;
    shine->maskInteraction = MaskInteraction::VisibleInsideMask;
    auto* sweep = shine->GetObject().AddBehaviour<Sweep>();
    sweep->from = -0.35f;
    sweep->to = 0.45f;
}

void BuildEffects(Engine& e) {
    Object* bunting = e.CreateObject("Bunting");
    auto* line = bunting->AddBehaviour<LineRenderer>();
    std::vector<Vec3> points;
    // Both ends are included, giving 33 points. The ends hang at y = 4.75, and the middle, where t
    // is 0.5 and the sine is 1, sags to 4.75 - 0.85 = 3.9.
    for (int i = 0; i <= 32; ++i) {
        float t = i / 32.0f;
        points.push_back({-9.2f + 18.4f * t, 4.75f - 0.85f * std::sin(t * 3.14159265f), 0});
    }
    line->SetPositions(points);
    line->startWidth = line->endWidth = 0.09f;
    line->colorGradient = Gradient(
        {{{1.0f, 0.45f, 0.6f}, 0}, {{1.0f, 0.85f, 0.3f}, 0.5f}, {{0.35f, 0.75f, 1.0f}, 1}}, {{1, 0}});
    line->sortingOrder = 2;

    Object* comet = e.CreateObject("Comet");
    auto* orbit = comet->AddBehaviour<Orbit>();
    orbit->centre = {1.4f, 1.2f};
    orbit->radius = 1.6f;
    orbit->degreesPerSecond = 150;
    orbit->angle = 200;
    auto* trail = comet->AddBehaviour<TrailRenderer>();
    trail->time = 0.7f;
    trail->startWidth = 0.34f;
    trail->minVertexDistance = 0.05f;
    trail->colorGradient = Gradient({{{1.0f, 0.92f, 0.45f}, 0}, {{1.0f, 0.45f, 0.75f}, 1}}, {{1, 0}, {0, 1}});
    trail->sortingOrder = 7;
    SpriteRenderer* head = AddSprite(e, "Comet Star", "Samples/Star", {0, 0, 0}, 0.42f, comet);
    head->color = {1.0f, 0.93f, 0.5f, 1};
    head->sortingOrder = 8;
    auto* sparkles = comet->AddBehaviour<ParticleSystem>();
    sparkles->rateOverTime = 0;
    // Emission follows distance travelled, not time, so the sparkles thin out if the comet slows.
    // At 150 degrees per second on a radius of 1.6 it covers about 4.2 units a second, which gives
    // roughly 29 sparkles.
    sparkles->rateOverDistance = 7;
    // World space leaves each sparkle where it was shed; in local space they would be carried
    // round with the comet.
    sparkles->simulationSpace = SimulationSpace::World;
    sparkles->startLifetime = {0.5f, 0.9f};
    sparkles->startSpeed = {0.2f, 0.6f};
    sparkles->startSize = {0.08f, 0.16f};
    sparkles->radius = 0.15f;
    sparkles->startColor = {{1, 1, 1, 1}, {1.0f, 0.9f, 0.5f, 1}};
    sparkles->colorOverLifetime = Gradient({{Color::White(), 0}}, {{1, 0}, {0, 1}});
    sparkles->sortingOrder = 6;

    Object* confettiObject = e.CreateObject("Confetti");
    confettiObject->SetPosition({-1.6f, -0.4f, 0});
    auto* confetti = confettiObject->AddBehaviour<ParticleSystem>();
    confetti->randomSeed = 7;
    confetti->sprite = Sprites::Load("Samples/Star");
    confetti->rateOverTime = 6;
    confetti->bursts = {{0, 70, 1, 0}};
    confetti->duration = 4;
    confetti->startLifetime = {2.5f, 3.5f};
    confetti->startSpeed = {2.5f, 6.0f};
    confetti->startSize = {0.16f, 0.3f};
    confetti->angularVelocity = {-240, 240};
    confetti->startRotation = {0, 360};
    confetti->gravityModifier = 0.22f;
    confetti->drag = 0.5f;
    // Arc and rotation belong together: 150 degrees turned by 15 spans 15 to 165, centred on 90,
    // which is straight up. Changing one alone tilts the spray.
    confetti->arc = 150;
    confetti->shapeRotation = 15;
    confetti->radius = 0.2f;
    confetti->startColor = {{1.0f, 0.42f, 0.62f, 1}, {0.38f, 0.82f, 1.0f, 1}};
    // Pieces stay opaque for the first 80 percent of their life and then fade, so one that lives
    // 2.5 seconds starts to fade at 2.
    confetti->colorOverLifetime = Gradient({{Color::White(), 0}}, {{1, 0}, {1, 0.8f}, {0, 1}});
    confetti->sortingOrder = 9;

    SpriteRenderer* panel = AddSprite(e, "Blur Panel", "Samples/Panel", {5.9f, -2.4f, 0}, 1);
    // On this layer the panel is left to the interface camera, which draws over the finished
    // meadow, so there is already a picture behind it to blur.
    panel->GetObject().layer = kUiLayer;
    panel->drawMode = SpriteDrawMode::Sliced;
    panel->size = {4.6f, 2.6f};
    panel->color = {0.86f, 0.93f, 1.0f, 1};
    panel->SetMaterial(Material::Create("Custom/BLUR"));
    panel->GetMaterial().SetFloat("_Size", 16);

    auto* post = e.CreateObject("Post Effect")->AddBehaviour<PostEffect>();
    post->saturation = 10;
    post->vignetteIntensity = 0.45f;
    post->fringeIntensity = 0.4f;
    e.CreateObject("Shader Clock")->AddBehaviour<ShaderClock>();
}

// Each step creates its own objects and looks up none from the other steps. What they share is the
// layer numbers, so a new interface or portrait object must be given its layer to reach the right
// camera.
void BuildRenderSample(Engine& e) {
    BuildCameras(e);
    BuildPortrait(e);
    BuildMeadow(e);
    BuildEffects(e);
}
}  // namespace

ENG_SCENE("RenderSample", -1, BuildRenderSample)

}  // namespace eng
