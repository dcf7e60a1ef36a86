// The scene "Battle": the arena picture and its ground, the two ducks facing each other, the close-up
// cameras of the intro, the interface, and the controller on the main camera.
#include "competitions/Battle.h"
#include "competitions/BattleConsumablesBar.h"
#include "competitions/BattleDialogueBox.h"
#include "competitions/BattleHud.h"
#include "competitions/BattleIntro.h"
#include "core/ui/Kit.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoRig.h"

namespace {
// Half the height of the battle's view, so 9 units are visible from top to bottom.
constexpr float kViewSize = 4.5f;
constexpr float kGroundY = kBattleDuckY - 2.05f * kBattleDuckScale;  // where the feet stand
// Must match the constant of the same name in BattleLoop.cpp, which moves the ducks from these
// positions.
constexpr float kStartX = 3.87f;

// Switched on by the grand final's trigger: the rival's mother steps in after a moment.
class BattleFinalCutscene : public eng::Behaviour {
    ENG_BEHAVIOUR(BattleFinalCutscene)
  public:
    float wait = 1.5f;
    // The object is built inactive, so the wait counts from the moment Battle::Update switches it
    // on and not from the loading of the scene.
    void Start() override { StartRoutine(Run()); }

  private:
    eng::Routine Run() {
        co_await eng::WaitSeconds{wait};
        // Looked up after the wait, so a battle that has gone in the meantime is simply skipped.
        if (Battle* b = Battle::instance.Get()) b->ShowMotherDialogue();
    }
};

// `at` is relative to the parent, or a place in the scene when there is none. Higher orders draw
// over lower ones, which is why the background gets -100 and the platform -50.
eng::SpriteRenderer* SpriteAt(eng::Engine& e, const char* name, eng::Object* parent,
                              const std::string& sprite, eng::Vec3 at, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    if (!sprite.empty()) r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    return r;
}

void AddArenas(Battle& b) {
    struct Row {
        Battle::ArenaType type;
        const char* bg;
        const char* platform;
    };
    // Keep one row for each arena type. A row too many doesn't compile, while one too few leaves
    // null names that the loop below would turn into strings.
    const Row rows[Battle::kArenaCount] = {
        {Battle::ArenaType::grasslands, "Grasslands", "Grass"},
        {Battle::ArenaType::grasslandsRiver, "Grasslands River", "Grass"},
        {Battle::ArenaType::cave, "Cave", "Stone"},
        {Battle::ArenaType::forest, "Forest", "Moss"},
        {Battle::ArenaType::lagoon, "Lagoon", "Sand"},
        {Battle::ArenaType::city, "City", "Paving"},
        {Battle::ArenaType::mountain, "Mountain", "Snow"},
        {Battle::ArenaType::clouds, "Clouds", "Cloud"},
        {Battle::ArenaType::tournament, "Tournament", "Boards"},
        {Battle::ArenaType::grandTournament, "Grand Tournament", "Marble"},
    };
    // The background keeps its bare name, while the platform's is stored with its folder; arenas
    // can share a platform, as both grasslands do.
    for (const Row& r : rows)
        b.arenas.push_back({r.type, r.bg, std::string("Battle/Platforms/") + r.platform, {}});
}

// One duck standing on the ground, its held weapon hidden until an attack clip shows it.
void BuildDuck(eng::Engine& e, Battle::Vavo& v, bool isPlayer) {
    eng::Object* root = e.CreateObject(isPlayer ? "Player Vavo" : "Enemy Vavo");
    root->SetPosition({isPlayer ? -kStartX : kStartX, kBattleDuckY, 0});
    root->SetLocalScale({kBattleDuckScale, kBattleDuckScale, 1});
    vavo::RigOptions options;
    options.isPlayer = isPlayer;
    options.direction = isPlayer ? VavoGraphics::Direction::east : VavoGraphics::Direction::west;
    // Lifts the player's parts by 20, so the player is drawn over the opponent when an attack
    // brings the two together.
    options.sortingOrderOffset = isPlayer ? 20 : 0;
    VavoGraphics* rig = vavo::CreateRig(e, root, options);
    // The battle's side of the link: Place and Attack move `gameObject`, and `isPlayer` decides
    // the direction in which the duck travels.
    v.isPlayer = isPlayer;
    v.gameObject = root;
    v.vavoGraphics = rig;
    v.animator = rig->animator;
    eng::Object* sparkle = e.CreateObject("Special Particles", root);
    sparkle->SetLocalPosition({0, 0, 0});
    auto* particles = sparkle->AddBehaviour<eng::ParticleSystem>();
    // Battle::UpdateSpecial starts the effect when the meter fills, so it must not start by
    // itself.
    particles->playOnAwake = false;
    particles->startLifetime = {0.8f};
    particles->startSpeed = {1.5f};
    particles->startSize = {0.25f};
    particles->rateOverTime = 18;
    particles->radius = 0.9f;
    particles->sortingOrder = 70;
    particles->sprite = eng::Sprites::Load("Ui/Spark");
    particles->Stop(true, true);  // it runs only while the meter is full
    v.specialParticles = particles;
}

// Builds one half of the split-screen intro. The duck has to exist already, because the camera is
// aimed at its position.
BattleVsCamera* BuildVsCamera(eng::Engine& e, const Battle::Vavo& v, eng::Object* vsui, bool left) {
    eng::Object* o = e.CreateObject(left ? "VS Camera Left" : "VS Camera Right");
    const eng::Vec3 duck = v.gameObject->Position();
    o->SetPosition({duck.x, duck.y + 0.3f, -10});
    auto* cam = o->AddBehaviour<eng::Camera>();
    // The close-up starts at size 2 and eases out to 4.5. BattleVsCamera::Start reads this size
    // and the position above as its starting point, so both have to be set before the object is
    // switched on.
    cam->orthographicSize = 2.0f;
    cam->depth = 0.5f;
    // The left camera fills the left half of the screen and the right camera the other half.
    cam->rect = left ? eng::Rect{0, 0, 0.5f, 1} : eng::Rect{0.5f, 0, 0.5f, 1};
    // Leaves out the interface and offscreen layers, which would otherwise be drawn again inside
    // each half.
    cam->cullingMask = ~((1u << eng::kUiLayer) | (1u << eng::kOffscreenLayer));
    auto* vs = o->AddBehaviour<BattleVsCamera>();
    // At 16:9 the battle's view runs from x -8 to 8, so the halves are centred on -4 and 4. At 4:3
    // it runs from -6 to 6, which puts the centres at -3 and 3.
    const float sign = left ? -1.0f : 1.0f;
    // Each half ends showing its half of the battle's view, so the cut between them disappears.
    vs->endState43 = {{sign * kViewSize * (4.0f / 3.0f) / 2, 0}, kViewSize};
    vs->endState169 = {{sign * kViewSize * (16.0f / 9.0f) / 2, 0}, kViewSize};
    // Both cameras get the same banner, and whichever finishes first hides it.
    vs->vsui = vsui;
    o->SetActive(false);  // the intro switches the close-ups on
    return vs;
}

// The darker copy of the text is added before the bright one and shifted by (8, -10), so it serves
// as a drop shadow.
eng::Object* BuildVsBanner(eng::Object* canvas) {
    eng::Object* banner = kit::Fill(canvas, "VS");
    eng::Object* line = kit::Node(banner, "Divider", {0, 0}, {18, 1200});
    kit::AddImage(line, "", palette::cream)->raycastTarget = false;
    kit::Label(banner, "Shadow", "VS", 260, {8, -10}, {600, 320}, {0.2f, 0.05f, 0.1f, 0.6f});
    kit::Label(banner, "Text", "VS", 260, {0, 0}, {600, 320}, palette::accent);
    banner->SetActive(false);
    return banner;
}

// Sets the looks, levels and lines of the two extra opponents. WatchForDialogueEnd copies them
// into the shared enemy fields when each fight is due, so filling them here changes nothing in an
// ordinary battle.
void CastGrandFinal(Battle& b) {
    b.motherAppearance.hairID = 7;
    b.motherAppearance.bodyColourID = 31;
    b.motherAppearance.eyeID = 11;
    b.motherAppearance.hatID = 12;
    b.motherAppearance.costumeID = 9;
    b.motherAppearance.weaponID = 14;
    b.zoduvAppearance.hairID = 4;
    b.zoduvAppearance.bodyColourID = 40;
    b.zoduvAppearance.eyeID = 3;
    b.zoduvAppearance.hatID = 20;
    b.zoduvAppearance.costumeID = 18;
    b.zoduvAppearance.weaponID = 25;
    b.motherStats.SetLevels(70);
    b.zoduvStats.SetLevels(90);
    b.motherDialogue = {"That's enough! Nobody beats my little Zoduv.",
                        "If you want the crown, you'll have to get through me first!"};
    b.zoduvDialogue = {"Mum?! You lost?", "Fine. No more holding back. This is for the crown!"};
}

// The order of the steps matters. The ducks and the banner come before the close-up cameras that
// use them, and the rival's appearance is set before his rig wears it. The controller stays
// switched off until all of its pointers are filled.
void BuildBattle(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    screen.mainCamera->orthographicSize = kViewSize;
    eng::CameraShake::Install(e);
    eng::Object& cameraObject = screen.mainCamera->GetObject();
    cameraObject.SetActive(false);  // the controller wakes once its scene is wired
    Battle* battle = cameraObject.AddBehaviour<Battle>();

    battle->background = SpriteAt(e, "Background", nullptr, "", {0, 0, 5}, -100);
    battle->platform = SpriteAt(e, "Platform", nullptr, "", {0, kGroundY - 0.4f, 4}, -50);
    AddArenas(*battle);
    BuildDuck(e, battle->player, true);
    BuildDuck(e, battle->enemy, false);
    eng::Object* sun = e.CreateObject("Healing Sun");
    sun->SetPosition({-3.8f, 3.2f, 1});
    battle->healingSun = sun->AddBehaviour<eng::SpriteRenderer>();
    battle->healingSun->sprite = eng::Sprites::Load("Battle/Sun");
    // Fully transparent at first, so the sun is in the scene but can't be seen.
    battle->healingSun->color.a = 0;
    battle->healingSun->sortingOrder = 80;
    eng::Object* snow = e.CreateObject("Snow");
    // Flakes start half a unit above the top edge, at y 5. At the slowest speed, 2.5 for 4
    // seconds, one covers 10 units and ends near -5, past the bottom edge at -4.5.
    snow->SetPosition({0, kViewSize + 0.5f, 0});
    battle->snow = snow->AddBehaviour<eng::ParticleSystem>();
    battle->snow->playOnAwake = false;
    battle->snow->shape = eng::ParticleShape::Box;
    // The 22 units cover the 9-unit-high view on screens up to 22:9.
    battle->snow->boxSize = {22, 0.2f};
    battle->snow->shapeRotation = 180;
    battle->snow->startSpeed = {2.5f, 4};
    battle->snow->startLifetime = {4};
    battle->snow->startSize = {0.15f, 0.3f};
    battle->snow->rateOverTime = 90;
    battle->snow->sortingOrder = 90;
    battle->snow->Stop(true, true);

    // The canvas is made anew with the scene, so Damage's shared pointer is set again on each
    // build.
    eng::Object* canvas = screen.canvas;
    ::Damage::canvas = canvas;
    BuildBattleHud(*battle, canvas);
    eng::Object* banner = BuildVsBanner(canvas);
    // The same banner goes to the controller and to both cameras: it is built hidden, and the
    // cameras hide it again when their move is done.
    battle->vsAnimations = {banner};
    battle->nameAnimations = {};
    battle->vsCameras = {BuildVsCamera(e, battle->player, banner, true),
                         BuildVsCamera(e, battle->enemy, banner, false)};
    battle->consumablesUI = BuildConsumablesBar(canvas, false);
    battle->consumablesUI->SetActive(false);  // shown once the fight starts
    BuildOpeningPanel(*battle, canvas);
    BuildBattleDialogueBox(canvas);

    eng::Object* cutscene = e.CreateObject("Final Cutscene");
    cutscene->AddBehaviour<BattleFinalCutscene>();
    // Switched off before its Start can run; otherwise the mother would step in at the beginning
    // of every battle.
    cutscene->SetActive(false);
    battle->finalCutscene = cutscene;
    eng::Object* zoduv = e.CreateObject("Zoduv");
    // The rival stands at x 6.27, behind the opponent at 3.87, a little smaller and deeper in the
    // scene. At 16:9 the view's edge is at 8, so he is within the picture.
    zoduv->SetPosition({kStartX + 2.4f, kBattleDuckY - 0.15f, 0.5f});
    zoduv->SetLocalScale({kBattleDuckScale * 0.85f, kBattleDuckScale * 0.85f, 1});
    vavo::RigOptions rival;
    rival.isPlayer = false;
    rival.direction = VavoGraphics::Direction::west;
    VavoGraphics* zoduvRig = vavo::CreateRig(e, zoduv, rival);
    battle->zoduv = zoduv;
    CastGrandFinal(*battle);
    // Needs CastGrandFinal to have run, since that fills in the appearance used here.
    zoduvRig->SetAppearance(battle->zoduvAppearance);
    // Has to remain the last step: from here on the controller can run, and it uses the objects
    // wired above.
    cameraObject.SetActive(true);
}
}  // namespace

ENG_REGISTER(BattleFinalCutscene, void, nullptr)
ENG_REGISTER(Battle, void, [](eng::TypeBuilder<Battle>& t) {
    // The strings are the registered names, separate from the C++ ones: after renaming a member,
    // keep its string so that lookups by name still find it.
    t.Field("testingMode", &Battle::testingMode)
        .Field("distanceBetweenDucks", &Battle::distanceBetweenDucks)
        .Method("Fight", &Battle::Fight)
        .Method("Pause", &Battle::Pause)
        .Method("ShowMotherDialogue", &Battle::ShowMotherDialogue)
        .Method("HypnoWatch", &Battle::HypnoWatch)
        .Method("WeatherButton", &Battle::WeatherButton)
        .Method("Heal", &Battle::Heal)
        .Method("StrengthUp", &Battle::StrengthUp)
        .Method("Hit", &Battle::Hit)
        .Method("Shoot", &Battle::Shoot)
        .Method("ShowStaticWeapon", &Battle::ShowStaticWeapon)
        .Method("HideStaticWeapon", &Battle::HideStaticWeapon);
})
ENG_SCENE("Battle", -1, BuildBattle)
