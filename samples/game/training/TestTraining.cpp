// "Test Training": a bare run through the whole training frame before the real minigames exist. The
// duck runs right on its own; a press hops it over rocks and through coin arcs; a rock ends the run.
// It plays by the rules of a speed beginner training.
#include <cmath>

#include "core/input/Input2.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoRig.h"
#include "profile/SaveData.h"
#include "training/Coin.h"
#include "training/Ragdoll.h"
#include "training/TrainingCanvas.h"
#include "training/TrainingGame.h"
#include "training/TrainingTemplates.h"

namespace {

// Builds a straight course of rocks and coins and a duck that runs along it inside the training
// frame. TestTrainingRunner drives the duck: presses and animation in Update, speed and XP in
// FixedUpdate, the camera in LateUpdate. The run ends through TrainingGame, either past the end of
// the course or shortly after hitting an object tagged "Killer". Heights in the course are
// measured from the ground top, which Grounded also relies on, so the two have to move together.
constexpr float kGroundTop = -2.0f;
constexpr float kCourseLength = 240;

class TestTrainingRunner : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(TestTrainingRunner)
  public:
    eng::Ref<eng::Rigidbody2D> body;
    eng::Ref<VavoGraphics> duck;
    eng::Ref<eng::Camera> camera;
    float speed = 5;
    float xpPerSecond = 4;
    // Set at the first rock hit and not cleared again; it stops steering, XP and further hits
    // while the fall plays out.
    bool dying = false;

    // Replaces the default speed and XP rate with ones for the level: stage 0 gives speed 5 and 4
    // XP a second, stage 3 gives 8 and 10.
    void Start() override {
        int stage = TrainingGame::GetLevel();
        speed = 5 + stage;
        xpPerSecond = 4 + 2 * stage;
    }

    void Update() override {
        if (dying || TrainingGame::IsDead() || eng::Time::Paused()) return;
        auto* b = body.Get();
        // The press is read here rather than in FixedUpdate, as a press lasting one frame could
        // fall between two fixed steps. The hop replaces the vertical speed and keeps the forward
        // one.
        if (b && Input2::actionDown() && Grounded()) b->SetVelocity({b->Velocity().x, 10.5f});
        if (auto* d = duck.Get())
            d->currentAnimation = Grounded() ? VavoGraphics::AnimationName::runningSide
                                             : VavoGraphics::AnimationName::jumpingSide;
    }

    void FixedUpdate() override {
        auto* b = body.Get();
        if (!b || dying || TrainingGame::IsDead()) return;
        // Forward speed is set again on each step, so friction or a bump can't slow the run, while
        // the vertical speed is left to gravity and hops. At speed 5 the 240 units take about 48
        // seconds.
        b->SetVelocity({speed, b->Velocity().y});
        TrainingGame::AddXP(xpPerSecond * eng::Time::deltaTime());
        if (GetObject().Position().x > kCourseLength) TrainingGame::EndGame();
    }

    // Follows after the duck has moved, along x only, so hops don't shake the view. The lead of 5
    // keeps the duck left of centre with more of the course ahead in sight.
    void LateUpdate() override {
        if (auto* c = camera.Get()) {
            eng::Vec3 p = c->GetObject().Position();
            p.x = GetObject().Position().x + 5;
            c->GetObject().SetPosition(p);
        }
    }

    void OnCollisionBegin(const eng::Collision2D& collision) override {
        if (dying || !collision.otherObject || collision.otherObject->tag != "Killer") return;
        // Set before the rest, because FixedUpdate would otherwise overwrite the backward throw
        // below with the running speed.
        dying = true;
        if (auto* d = duck.Get()) d->Hurt(99, 0.3f, false);
        if (auto* ragdoll = GetObject().Get<Ragdoll>()) ragdoll->RagDoll(-500);
        if (auto* b = body.Get()) b->SetVelocity({-3, 8});
        TrainingGame::EndGameInSeconds(1.5f);
    }

  private:
    // Judges by height and vertical speed, not by contacts. The 0.85 circle rests with its centre
    // at -1.15, just under the limit of -1; the speed test rules out passing through that height
    // on the way up or down. Without a body the answer is false.
    bool Grounded() const {
        auto* b = body.Get();
        return b && GetObject().Position().y < kGroundTop + 1.0f && std::abs(b->Velocity().y) < 0.5f;
    }
};

// Makes a sliced sprite with a box collider of the same size, centred on the given point, and
// returns the object so the caller can tag or adjust it.
eng::Object* Block(eng::Engine& engine, const char* name, eng::Vec2 at, eng::Vec2 size, eng::Color colour,
                   std::string_view sprite = "Ui/Rounded") {
    eng::Object* o = engine.CreateObject(name);
    o->SetPosition({at.x, at.y, 0});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->drawMode = eng::SpriteDrawMode::Sliced;
    r->size = size;
    r->color = colour;
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize(size);
    return o;
}

void BuildCourse(eng::Engine& engine) {
    // Centred 2 below the ground top and 4 high, so its surface lies exactly at -2. It runs from
    // -20 to 260, leaving ground behind the start and beyond the finish.
    Block(engine, "Floor", {kCourseLength / 2, kGroundTop - 2}, {kCourseLength + 40, 4},
          {0.45f, 0.74f, 0.36f, 1});
    Block(engine, "Soil", {kCourseLength / 2, kGroundTop - 3.2f}, {kCourseLength + 40, 2.4f},
          {0.62f, 0.45f, 0.3f, 1})
        ->Get<eng::BoxCollider2D>()
        ->SetEnabled(false);
    // Rocks stand at 14, 27 and so on up to 222, which keeps the last stretch before the finish
    // clear.
    for (float x = 14; x < kCourseLength - 10; x += 13) {
        eng::Object* rock =
            Block(engine, "Killer Rock", {x, kGroundTop + 0.45f}, {0.9f, 0.9f}, {0.55f, 0.52f, 0.58f, 1});
        rock->tag = "Killer";
        // An arc of coins over each rock pays for the hop.
        for (int i = 0; i < 5; ++i) {
            // t runs from -1 to 1 over the five coins. The outer ones hang 1.8 to either side at
            // 1.4 above the ground, the middle one at 2.6 right over the rock.
            float t = (i - 2) / 2.0f;
            eng::Object* coin = eng::Templates::Instantiate(
                training_templates::kCoin, eng::Vec3{x + t * 1.8f, kGroundTop + 2.6f - t * t * 1.2f, 0});
            if (coin)
                if (auto* c = coin->Get<Coin>()) c->autoValue = true;
        }
    }
    // Single low coins start at 6 with the same spacing as the rocks, so each one after the first
    // lies 5 past a rock and 8 before the next spot.
    for (float x = 6; x < kCourseLength; x += 13)
        if (eng::Object* coin =
                eng::Templates::Instantiate(training_templates::kCoin, eng::Vec3{x, kGroundTop + 0.6f, 0}))
            if (auto* c = coin->Get<Coin>()) c->coinValue = 12;
}

void BuildTestTraining(eng::Engine& engine) {
    eng::ScreenSetup screen = eng::CreateScreen(engine, eng::Color{0.55f, 0.8f, 0.97f, 1});
    screen.mainCamera->orthographicSize = 5.4f;
    screen.mainCamera->GetObject().SetPosition({5, 0.6f, -10});
    engine.Destroy(screen.canvas);
    // A developer may start the run a few XP short of a level to see the upgrade screen:
    // DUCK_SETTING_TESTTRAINING_JUSTBELOW=10.
    int justBelow = static_cast<int>(eng::Settings::Get().Number("testTraining.justBelow", 0));
    VavoStats& stats = SaveData::currentSaveProfile.stats;
    // Only ever lifts the duck: with 10 set, a duck under level 10 gets the XP for level 10 less
    // 3, and one already there is left alone.
    if (justBelow > stats.GetLevel(Skills::Skill::speed))
        stats.SetXP(Skills::Skill::speed, VavoStats::GetXP(static_cast<float>(justBelow)) - 3);
    CreateTrainingFrame(engine, "Speed Beginner");

    eng::Object* runner = engine.CreateObject("Vavo");
    runner->tag = "Vavo";
    // The circle's lowest point starts 0.05 above the floor, so the duck settles onto it instead
    // of starting inside it.
    runner->SetPosition({0, kGroundTop + 0.9f, 0});
    auto* body = runner->AddBehaviour<eng::Rigidbody2D>();
    // Without this the round collider would roll along the floor and turn the duck with it.
    body->SetConstraints(eng::FreezeRotation);
    body->SetGravityScale(2.2f);
    runner->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.85f);
    vavo::RigOptions options;
    options.direction = VavoGraphics::Direction::east;
    VavoGraphics* duck = vavo::CreateRig(engine, runner, options);
    duck->GetObject().SetLocalScale({0.42f, 0.42f, 1});
    duck->GetObject().SetLocalPosition({0, 0.02f, 0});
    auto* control = runner->AddBehaviour<TestTrainingRunner>();
    control->body = body;
    control->duck = duck;
    control->camera = screen.mainCamera;
    // It sits on the same object as the runner, which looks it up there when a rock is hit.
    auto* ragdoll = runner->AddBehaviour<Ragdoll>();
    ragdoll->rb = body;
    BuildCourse(engine);
}

}  // namespace

ENG_REGISTER(TestTrainingRunner, void, [](eng::TypeBuilder<TestTrainingRunner>&) {})
ENG_SCENE("Test Training", -1, BuildTestTraining)
