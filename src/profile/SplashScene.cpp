// "Splash", the game's first scene: the maker's logo hanging from its hinge over a black backdrop,
// the partner logo on cream, and a skip button for portal runs.
#include "core/ui/Kit.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "profile/Splash.h"
#include "profile/VantorLogo.h"

namespace {
// Where each drop of light grows, in world units, drops 0 to 7; drop 0 later opens the whole logo.
constexpr eng::Vec2 kDropPositions[VantorLogo::kDropCount] = {{0.2f, -0.2f}, {2.7f, 0.3f},   {-1.3f, 0.35f},
                                                              {1.2f, -0.6f}, {-2.6f, -0.5f}, {2.0f, 0.2f},
                                                              {-0.4f, 0.5f}, {-3.0f, 0.3f}};

// A plain white square, so the renderer's colour alone decides how the backdrop looks.
std::shared_ptr<eng::Sprite> Plain() {
    auto texture = eng::Texture::FromPixels(
        4, 4, std::vector<eng::Color32>(16, eng::Color32{255, 255, 255, 255}), false, "Splash Backdrop");
    return eng::Sprite::Create(texture, 4);
}

eng::SpriteRenderer* Backdrop(eng::Engine& e, eng::Object* parent, eng::Color colour) {
    eng::Object* o = e.CreateObject("Backdrop", parent);
    o->SetLocalScale({40, 24, 1});
    auto* sr = o->AddBehaviour<eng::SpriteRenderer>();
    sr->sprite = Plain();
    sr->color = colour;
    // Below the other orders set here, such as the 5 of the sparks, so the backdrop is drawn
    // behind them.
    sr->sortingOrder = -10;
    return sr;
}

// A line of text in the world, on a small world-space canvas.
eng::Object* WorldLabel(eng::Engine& e, eng::Object* parent, const char* name, eng::Vec3 at, std::string text,
                        float size, eng::Color colour) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetPosition(at);
    // At this scale the canvas of 1200 by 120 measures 12 by 1.2 world units, and a font size of
    // 56 comes to about 0.56 units. A change of scale therefore changes the size of the text too.
    o->SetLocalScale({0.01f, 0.01f, 1});
    o->AddBehaviour<eng::Canvas>()->renderMode = eng::CanvasRenderMode::WorldSpace;
    o->AddBehaviour<eng::RectTransform>()->sizeDelta = {1200, 120};
    eng::Object* line = e.CreateObject("Text", o);
    // Filling the canvas keeps the centred text on the point the caller gave.
    line->AddBehaviour<eng::RectTransform>()->Stretch();
    auto* t = line->AddBehaviour<eng::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->bold = true;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->color = colour;
    return o;
}

eng::AnimationCurve RiseCurve() {
    // Quick rise, a small overshoot, and settle.
    eng::AnimationCurve c;
    c.AddKey({0, 0, 0, 3.2f});
    // At 0.62 of the way the value is already 1.08, past its end; the last key brings it back to
    // 1.
    c.AddKey({0.62f, 1.08f, 0.4f, 0.4f});
    c.AddKey({1, 1, -0.2f, 0});
    return c;
}

eng::Object* BuildVantorLogo(eng::Engine& e) {
    // Comes first because the logo's material is given this shader further down.
    VantorLogo::RegisterShader();
    // Built switched off, so nothing in it wakes (the burst would fire) until the splash shows it.
    eng::Object* root = e.CreateObject("Vantor Logo");
    root->SetActive(false);
    eng::SpriteRenderer* backdrop = Backdrop(e, root, eng::Color::Black());

    eng::Object* hinge = e.CreateObject("Logo Hinge", root);
    auto* body = hinge->AddBehaviour<eng::Rigidbody2D>();
    // Gravity does not move a kinematic body, so the logo hangs still for as long as the body
    // keeps this type.
    body->SetBodyType(eng::BodyType::Kinematic);
    auto* box = hinge->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({7.6f, 2.4f});
    // With this offset the box reaches from -3.4 to 4.2 across and from -0.7 to 1.7 up, in the
    // hinge object's own space.
    box->SetOffset({0.4f, 0.5f});
    auto* joint = hinge->AddBehaviour<eng::HingeJoint2D>();
    // This is 0.1 inside the box's left and top edges, so the logo hangs by its upper left corner.
    // Move the anchor together with the box if the artwork changes size.
    joint->SetAnchor({-3.3f, 1.6f});

    // A child of the hinge object, so the picture follows the body when that swings.
    eng::Object* logo = e.CreateObject("Logo", hinge);
    logo->SetLocalPosition({0, -0.2f, 0});
    auto* sr = logo->AddBehaviour<eng::SpriteRenderer>();
    sr->sprite = eng::Sprites::Load("Splash/VantorLogo");
    sr->GetMaterial().SetShader(VantorLogo::kShader);
    auto* vantor = logo->AddBehaviour<VantorLogo>();
    for (int i = 0; i < VantorLogo::kDropCount; ++i) vantor->drops[i].position = kDropPositions[i];
    vantor->bg = backdrop;
    vantor->websiteAnimation = RiseCurve();

    eng::Object* sparks = e.CreateObject("Sparks", root);
    sparks->SetPosition({0.2f, 0.3f, 0});
    auto* burst = sparks->AddBehaviour<eng::ParticleSystem>();
    burst->looping = false;
    burst->playOnAwake = false;
    burst->duration = 1.5f;
    // With no steady rate, the particles come from the burst alone.
    burst->rateOverTime = 0;
    burst->bursts = {eng::ParticleBurst{0, 90, 1, 0.1f}};
    burst->startLifetime = {0.5f, 1.2f};
    burst->startSpeed = {3, 11};
    burst->startSize = {0.06f, 0.2f};
    burst->startColor = {eng::Color{1, 1, 1, 1}, eng::Color{1, 0.75f, 0.35f, 1}};
    burst->gravityModifier = 0.35f;
    burst->drag = 2.2f;
    burst->radius = 1.6f;
    burst->endSizeMultiplier = 0.2f;
    // Sparks already in flight keep their own paths even if the emitting object moves.
    burst->simulationSpace = eng::SimulationSpace::World;
    burst->sortingOrder = 5;
    vantor->particleSystem = burst;

    vantor->website =
        WorldLabel(e, root, "Website", {0.3f, -10, 0}, "www.vantor.games", 56, {0.78f, 0.78f, 0.8f, 1});
    return root;
}

eng::Object* BuildQuillLogo(eng::Engine& e) {
    eng::Object* root = e.CreateObject("Quill Logo");
    // Stays off until the splash routine has finished with the maker's logo.
    root->SetActive(false);
    Backdrop(e, root, palette::cream);
    eng::Object* logo = e.CreateObject("Quill", root);
    logo->SetPosition({0, 0.3f, 0});
    logo->AddBehaviour<eng::SpriteRenderer>()->sprite = eng::Sprites::Load("Splash/QuillLogo");
    WorldLabel(e, root, "Tagline", {0.9f, -1.75f, 0}, "I N T E R A C T I V E", 44, {0.42f, 0.38f, 0.5f, 1});
    return root;
}

void BuildSplash(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, eng::Color::Black());
    // This is half the height of the view, so ten world units show from top to bottom. The
    // positions and sizes of both logos are in the same units.
    screen.mainCamera->orthographicSize = 5;

    eng::Object* holder = e.CreateObject("Splash");
#ifdef __EMSCRIPTEN__
    SplashSkipWatch* splash = holder->AddBehaviour<SplashWebGL>();
#else
    SplashSkipWatch* splash = holder->AddBehaviour<Splash>();
#endif
    // The web splash shows this logo in the very first step of its routine, so both references are
    // filled while the scene is being built.
    splash->vantorLogo = BuildVantorLogo(e);
    splash->quillLogo = BuildQuillLogo(e);

    eng::Button* skip = kit::RaisedButton(screen.canvas, "Skip", "Skip", {780, -440}, {260, 100},
                                          {.face = palette::slate, .fontSize = 46});
    // The listener holds a plain pointer, so the button must not outlive the splash object.
    skip->onClick.AddListener([splash] { splash->Skip(); });
    // SplashSkipWatch::Update shows it once the pointer moves in a portal run.
    skip->GetObject().SetActive(false);
    splash->skipUI = skip->ObjectPtr();
}
}  // namespace

ENG_SCENE("Splash", 1, BuildSplash)
