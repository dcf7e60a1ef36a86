// The storeys of the tower, each a template 4 units high whose origin is the top of its floor: the
// walls either side, the brick behind, the floor in runs of plank, crumbling stone or open gap, and
// spikes, windows and coin places on it. The catalogue says from which stage each may appear.
#include "core/behaviours/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "training/TrainingTemplates.h"
#include "trainings/jumping/JumpingBeginner.h"

namespace jumping_storeys {
constexpr const char* kArt = "Trainings/Jumping/";
constexpr float kW = jumping::kTowerHalfWidth;
constexpr float kWallThickness = 3;

// A gap builds no object at all; the opening is simply where no collider stands.
enum class Run { plank, crumble, gap };
// Sideways extent measured from the middle of the storey. A stretch whose end is not right of its
// start is skipped.
struct Stretch {
    float from, to;
    Run kind;
};
// One storey as plain data. Spikes are pairs of left and right ends. The level is the lowest stage
// that may use the storey, while the difficulty decides how far into the climb it may turn up.
struct StoreyPlan {
    const char* name;
    std::vector<Stretch> floor;  // left to right, covering -kW..kW
    std::vector<std::array<float, 2>> spikes;
    std::vector<float> windows;  // x of each window
    int level = 0;
    JumpingBeginnerPlatformSpawnV2::Type difficulty = JumpingBeginnerPlatformSpawnV2::Type::easy;
};

eng::SpriteRenderer* Draw(eng::Object* o, const char* sprite, int order) {
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(std::string(kArt) + sprite);
    r->sortingOrder = order;
    return r;
}

// The position is the centre of the piece, relative to its parent. Tiling repeats the art across
// the size instead of stretching it, so floors of any width keep the same grain.
eng::Object* Tiled(eng::Engine& e, const char* name, eng::Object* parent, const char* sprite, eng::Vec2 at,
                   eng::Vec2 size, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition({at.x, at.y, 0});
    auto* r = Draw(o, sprite, order);
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = size;
    return o;
}

// A single puff: the steady rate is 0, so all the particles come from the one burst at time 0. The
// caller chooses whether it plays by itself; the glass does, the floor dust does not.
eng::ParticleSystem* Burst(eng::Engine& e, const char* name, eng::Object* parent, eng::Color colour,
                           int count, bool onAwake) {
    eng::Object* o = e.CreateObject(name, parent);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->playOnAwake = onAwake;
    p->looping = false;
    p->duration = 0.5f;
    p->rateOverTime = 0;
    p->bursts = {{0, count, 1, 0.1f}};
    p->startLifetime = {0.4f, 0.8f};
    p->startSpeed = {2, 5};
    p->startSize = {0.15f, 0.35f};
    p->startColor = colour;
    p->gravityModifier = 1;
    p->sortingOrder = 35;
    return p;
}

void AddFloorRun(eng::Engine& e, eng::Object* storey, const Stretch& s) {
    const float width = s.to - s.from, mid = (s.from + s.to) / 2;
    if (s.kind == Run::gap || width <= 0) return;
    const bool crumble = s.kind == Run::crumble;
    eng::Object* floor = e.CreateObject(crumble ? "Disintegrating Floor" : "Floor", storey);
    floor->SetLocalPosition({mid, 0, 0});
    // Deeper than it looks, so a long fall cannot step through it in one physics step.
    auto* box = floor->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({width, 1.2f});
    // With a height of 1.2, this offset puts the collider's top exactly at the storey's origin and
    // its bottom at -1.2, while the art reaches down to just -0.5.
    box->SetOffset({0, -0.6f});
    if (!crumble) {
        Tiled(e, "Planks", floor, "Floor", {0, -0.25f}, {width, 0.5f}, 10);
        floor->AddBehaviour<SolidFloor>();
        return;
    }
    // The first child is the crack overlay, dropped when the floor gives way.
    Tiled(e, "Cracks", floor, "Cracks", {0, -0.25f}, {width, 0.5f}, 11);
    eng::Object* stone = Tiled(e, "Stone", floor, "Crumble", {0, -0.25f}, {width, 0.5f}, 10);
    eng::ParticleSystem* dust = Burst(e, "Dust", floor, {0.85f, 0.82f, 0.9f, 1}, 14, false);
    dust->GetObject().SetLocalPosition({0, -0.3f, 0});
    auto* crumbling = floor->AddBehaviour<destroyFloorAfterContact>();
    // The stone's renderer is handed over directly, since the first child is the crack overlay and
    // not the floor itself.
    crumbling->mainFloor = eng::Ref<eng::SpriteRenderer>(stone->Get<eng::SpriteRenderer>());
}

void AddWindow(eng::Engine& e, eng::Object* storey, float x) {
    eng::Object* window = e.CreateObject("Window", storey);
    window->SetLocalPosition({x, 2.1f, 0});
    auto* box = window->AddBehaviour<eng::BoxCollider2D>();
    box->SetSize({1.2f, 1.2f});
    // A trigger, so the window reports the duck without blocking it. The box spans 1.5 to 2.7
    // above the floor.
    box->SetTrigger(true);
    auto* graphics = window->AddBehaviour<HoleGraphics>();
    // All three frames are built in the same spot and handed to HoleGraphics as one list, in this
    // order.
    for (const char* frame : {"WindowRound", "WindowArch", "WindowSquare"}) {
        eng::Object* hole = e.CreateObject(frame, window);
        Draw(hole, frame, -8);
        graphics->holes.emplace_back().Bind(hole);
    }
    // The parts stack by sorting order: frame at -8, sky at -7, pane at -6, shards at -5. All of
    // them lie in front of the bricks at -20 and behind the floor at 10. The sky and the shards
    // start hidden.
    eng::Object* door = e.CreateObject("Opening", window);
    Draw(door, "Sky", -7);
    door->SetActive(false);
    eng::Object* pane = e.CreateObject("Pane", window);
    Draw(pane, "Pane", -6);
    eng::Object* shards = e.CreateObject("Shards", window);
    Draw(shards, "Shards", -5);
    Burst(e, "Glass Burst", shards, {0.75f, 0.92f, 1, 1}, 18, true);
    shards->SetActive(false);
    graphics->door.Bind(door);
    graphics->pane.Bind(pane);
    graphics->glassParticles.Bind(shards);
}

// Builds a whole storey under one root whose y 0 is the top of the floor, so storeys stack by
// moving up one storey height. The tower's templates and the base both come through here.
eng::Object* BuildStorey(eng::Engine& e, const StoreyPlan& plan) {
    eng::Object* storey = e.CreateObject(plan.name);
    const float h = jumping::kStoreyHeight;
    Tiled(e, "Bricks", storey, "Back", {0, h / 2}, {2 * kW, h}, -20);
    // The wall's centre lies half its thickness beyond the tower's half width, so its inner face
    // falls exactly on the edge where the floor stretches end.
    for (int side : {-1, 1}) {
        eng::Object* wall = Tiled(e, side < 0 ? "Wall Left" : "Wall Right", storey, "Wall",
                                  {side * (kW + kWallThickness / 2), h / 2}, {kWallThickness, h}, 20);
        wall->Get<eng::SpriteRenderer>()->flipX = side > 0;
        auto* box = wall->AddBehaviour<eng::BoxCollider2D>();
        box->SetSize({kWallThickness, h});
    }
    for (const Stretch& s : plan.floor) AddFloorRun(e, storey, s);
    for (const auto& spike : plan.spikes) {
        const float width = spike[1] - spike[0];
        eng::Object* row =
            Tiled(e, "Spike Row", storey, "Spikes", {(spike[0] + spike[1]) / 2, 0.6f}, {width, 0.6f}, 12);
        auto* box = row->AddBehaviour<eng::BoxCollider2D>();
        // The deadly box is 0.15 shorter at each end than the art, and the offset sets it 0.1 to
        // 0.5 above the floor. A row from -1.5 to 1.5 kills from -1.35 to 1.35. A row therefore
        // has to be wider than 0.3.
        box->SetSize({width - 0.3f, 0.4f});
        box->SetOffset({0, -0.3f});
        box->SetTrigger(true);
    }
    for (float x : plan.windows) AddWindow(e, storey, x);

    // The two coin places sit halfway between the middle and each wall, 1.4 above the floor,
    // whatever the plan has beneath them.
    eng::Object* coin1 = e.CreateObject("Coin Place 1", storey);
    coin1->SetLocalPosition({-kW / 2, 1.4f, 0});
    eng::Object* coin2 = e.CreateObject("Coin Place 2", storey);
    coin2->SetLocalPosition({kW / 2, 1.4f, 0});
    auto* coins = storey->AddBehaviour<CoinSpawnerJumpingBeg>();
    coins->coin1.Bind(coin1);
    coins->coin2.Bind(coin2);
    coins->coinTemplate = training_templates::kCoin;
    storey->AddBehaviour<DestroyLevelAfterYDistance>()->distanceLeftUntilDespawn = 30;
    return storey;
}

using T = JumpingBeginnerPlatformSpawnV2::Type;
// Built on first call, which lets the global StoreyTemplates use it during start-up whatever the
// order of globals. The order of entries matters: the first one is the base and the landing storey
// of every section, and the section builder picks the others by index, so inserting a plan changes
// the sections.
const std::vector<StoreyPlan>& Plans() {
    static const std::vector<StoreyPlan> plans = {
        // Stage 0: planks, a window or two, spikes on one side, a gap to drop back through.
        {"Storey Plain", {{-kW, kW, Run::plank}}, {}, {}, 0, T::easy},
        {"Storey Window", {{-kW, kW, Run::plank}}, {}, {-4}, 0, T::easy},
        {"Storey Windows", {{-kW, kW, Run::plank}}, {}, {-5, 5}, 0, T::easy},
        {"Storey Spikes Left", {{-kW, kW, Run::plank}}, {{-kW, -5}}, {4}, 0, T::easy},
        {"Storey Spikes Right", {{-kW, kW, Run::plank}}, {{5, kW}}, {-4}, 0, T::easy},
        {"Storey Gap",
         {{-kW, -1.6f, Run::plank}, {-1.6f, 1.6f, Run::gap}, {1.6f, kW, Run::plank}},
         {},
         {},
         0,
         T::medium},
        // Stage 1: stone that crumbles once stood on.
        {"Storey Crumble Middle",
         {{-kW, -3, Run::plank}, {-3, 3, Run::crumble}, {3, kW, Run::plank}},
         {},
         {},
         1,
         T::easy},
        {"Storey Crumble Sides",
         {{-kW, -4, Run::crumble}, {-4, 4, Run::plank}, {4, kW, Run::crumble}},
         {},
         {0},
         1,
         T::medium},
        {"Storey Crumble", {{-kW, kW, Run::crumble}}, {}, {}, 1, T::medium},
        // Stage 2: spikes on both sides or in the middle.
        {"Storey Spikes Both", {{-kW, kW, Run::plank}}, {{-kW, -6}, {6, kW}}, {}, 2, T::medium},
        {"Storey Spike Middle", {{-kW, kW, Run::plank}}, {{-1.5f, 1.5f}}, {-6, 6}, 2, T::medium},
        {"Storey Gap Spikes Left",
         {{-kW, 0, Run::plank}, {0, 3, Run::gap}, {3, kW, Run::plank}},
         {{-kW, -5.5f}},
         {},
         2,
         T::hard},
        // Stage 3: long spike walls, crumbling ground beside them.
        {"Storey Spike Wall Left",
         {{-kW, 2, Run::plank}, {2, kW, Run::crumble}},
         {{-kW, -3}},
         {},
         3,
         T::hard},
        {"Storey Spike Wall Right",
         {{-kW, -2, Run::crumble}, {-2, kW, Run::plank}},
         {{3, kW}},
         {},
         3,
         T::hard},
        // Stage 4: one narrow safe stretch, or crumbling stone between spikes.
        {"Storey Narrow", {{-kW, kW, Run::plank}}, {{-kW, -2.5f}, {2.5f, kW}}, {}, 4, T::hard},
        {"Storey Crumble Spikes",
         {{-kW, kW, Run::crumble}},
         {{-kW, -6.5f}, {-1, 1}, {6.5f, kW}},
         {},
         4,
         T::hard},
    };
    return plans;
}

// Tells whether spikes reach the left wall, within 0.01 to allow for float rounding. Spikes in the
// middle count for neither side, and a storey with both sides spiked counts for both. The tower
// builder uses this to limit runs of spikes on one side.
bool DeadlyLeft(const StoreyPlan& p) {
    for (const auto& s : p.spikes)
        if (s[0] <= -kW + 0.01f) return true;
    return false;
}
bool DeadlyRight(const StoreyPlan& p) {
    for (const auto& s : p.spikes)
        if (s[1] >= kW - 0.01f) return true;
    return false;
}

// The ground the climb starts from: a wide floor with solid rock below it.
eng::Object* BuildBase(eng::Engine& e) {
    eng::Object* base = BuildStorey(e, Plans()[0]);
    base->name = "Storey Base";
    // The base is an ordinary first storey, so its coin spawner has to be taken off to keep coins
    // away from the start.
    e.Destroy(base->Get<CoinSpawnerJumpingBeg>());
    // Centred at -6 and 12 high, the rock's top meets the floor's surface, and it is wide enough
    // to run under both walls.
    eng::Object* rock = Tiled(e, "Foundation", base, "Wall", {0, -6}, {2 * kW + 2 * kWallThickness, 12}, 5);
    // One unit shorter than the art, so its top lies at -0.5. The floor's own collider reaches
    // from 0 down to -1.2 and covers that difference, which leaves the floor as the surface the
    // duck touches.
    rock->AddBehaviour<eng::BoxCollider2D>()->SetSize({2 * kW, 11});
    return base;
}
}  // namespace jumping_storeys

// Turns the plans into the records the tower builder chooses from, in the same order. The "Jumping
// " prefix has to match the one StoreyTemplates registers, or the names lead to no template.
std::vector<JumpingBeginnerPlatformSpawnV2::LevelPiece> JumpingBeginnerCatalogue() {
    std::vector<JumpingBeginnerPlatformSpawnV2::LevelPiece> pieces;
    for (const jumping_storeys::StoreyPlan& p : jumping_storeys::Plans())
        pieces.push_back({std::string("Jumping ") + p.name, jumping_storeys::DeadlyLeft(p),
                          jumping_storeys::DeadlyRight(p), p.level, p.difficulty});
    return pieces;
}

std::vector<JumpingBeginnerPlatforms::Section> JumpingBeginnerSections() {
    const std::vector<JumpingBeginnerPlatformSpawnV2::LevelPiece> pieces = JumpingBeginnerCatalogue();
    std::vector<JumpingBeginnerPlatforms::Section> sections;
    for (int i = 0; i < 26; ++i) {
        // Sections 0 to 4 belong to stage 0, 5 to 10 to stage 1, 11 to 16 to stage 2, 17 to 22 to
        // stage 3 and the last three to stage 4. SectionBand holds matching numbers, so the two
        // have to change together.
        const int stage = i < 5 ? 0 : i < 11 ? 1 : i < 17 ? 2 : i < 23 ? 3 : 4;
        JumpingBeginnerPlatforms::Section section;
        // The first section of stages 1, 2 and 3 uses just stage 0 storeys without spikes at the
        // walls. SectionBand's ranges step over these three.
        const bool plain = i == 5 || i == 11 || i == 17;
        // Four storeys a section, walking the stage's share of the catalogue from a different
        // place each time, with an easy first storey to land on.
        std::vector<const JumpingBeginnerPlatformSpawnV2::LevelPiece*> allowed;
        for (const auto& p : pieces)
            if (p.level <= stage && (!plain || (p.level == 0 && !p.leftDeath && !p.rightDeath)))
                allowed.push_back(&p);
        // The first plan is bare planks from wall to wall. It also passes every filter above, so
        // the list of allowed storeys is never empty and the remainder below has a divisor.
        section.pieces.push_back(pieces.front().levelTemplate);
        // For section 6 nine storeys are allowed, and the sums 33, 36 and 39 leave 6, 0 and 3: the
        // crumbling middle, the plain storey and the spikes on the left. There is no chance in it,
        // so a section is the same on every run.
        for (int k = 1; k < 4; ++k)
            section.pieces.push_back(
                allowed[static_cast<size_t>(i * 5 + k * 3) % allowed.size()]->levelTemplate);
        sections.push_back(std::move(section));
    }
    return sections;
}

namespace jumping_storeys {
// One template per storey plan, named as the catalogue names them.
struct StoreyTemplates {
    // The constructor of the global below does the registering before the game starts. Each
    // builder captures its index by value, because the loop variable is gone by the time a storey
    // is made.
    StoreyTemplates() {
        for (size_t i = 0; i < Plans().size(); ++i)
            eng::Templates::Get().Add(std::string("Jumping ") + Plans()[i].name,
                                      [i](eng::Engine& e) { return BuildStorey(e, Plans()[i]); });
    }
} jumpingStoreyTemplates;
}  // namespace jumping_storeys

ENG_TEMPLATE("Jumping Storey Base", jumping_storeys::BuildBase)
