// The Endurance Pro hazards and effects as templates: balls, boulders and their warning, meteors and
// their flight line, birds with their edge warning, sharks, clouds, stars, smoke and rubble.
#include "core/behaviours/FadeBehaviours.h"
#include "core/behaviours/Lifetime.h"
#include "core/behaviours/SpriteShapes.h"
#include "core/ui/AlignToSide.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Scene.h"
#include "engine/math/Gradient.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Render.h"
#include "trainings/endurance/EndurancePro.h"

// A warning that stays at the top of the view, blinking, for as long as the rock takes to fall.
class EnduranceProTopWarning : public eng::Behaviour {
    ENG_BEHAVIOUR(EnduranceProTopWarning)
  public:
    // Both are in seconds; age counts up from 0 and the warning is destroyed once it passes life.
    float life = 2.6f, age = 0;
    void LateUpdate() override {
        age += eng::Time::deltaTime();
        eng::Object& o = GetObject();
        if (age > life) {
            GetEngine().Destroy(&o);
            return;
        }
        endurancepro::View v;
        // The height is set again each frame, 1.3 units under the top edge, so the sign follows a
        // moving camera. Its x stays where it was spawned, and without a main view it doesn't
        // move.
        if (endurancepro::MainView(v)) o.SetPosition({o.Position().x, v.top - 1.3f, o.Position().z});
        // The sign changes state every sixth of a second, three full blinks a second: age 0.1
        // gives 0, even, so bright; age 0.2 gives 1, odd, so dim.
        const bool on = static_cast<int>(age * 6) % 2 == 0;
        for (eng::SpriteRenderer* r : o.GetAllInChildren<eng::SpriteRenderer>())
            r->color.a = on ? 1.0f : 0.35f;
    }
};

namespace endurancepro_templates {
using endurancepro::kArt;

using endurancepro::Drawing;

// One colour throughout, with opacity full for the first 60% of the time and then falling to zero
// at the end. Particles and ball trails share it.
eng::Gradient Fade(eng::Color c) {
    return eng::Gradient({{c, 0}, {c, 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
}

// The common base of the particle effects: it makes an object that emits once and removes itself.
// Builders change the returned system afterwards, so whatever they set replaces the values here,
// the sprite included.
eng::ParticleSystem* Burst(eng::Engine& e, const char* name, const char* sprite, int count, float life) {
    eng::Object* o = e.CreateObject(name);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->sprite = eng::Sprites::Load(sprite);
    p->looping = false;
    p->duration = 0.1f;
    // With no steady rate, particles come from the bursts alone.
    p->rateOverTime = 0;
    p->bursts = {{0, count, 1, 0}};
    // Lifetimes spread from 60% to 100% of life, so the particles don't vanish together: the
    // stars' 0.7 gives 0.42 to 0.7 seconds.
    p->startLifetime = {life * 0.6f, life};
    p->colorOverLifetime = Fade(eng::Color::White());
    // Particles stay in the world where they were released and don't move along with the object.
    p->simulationSpace = eng::SimulationSpace::World;
    p->sortingOrder = 80;
    // The object outlasts particles released at the start by at least 0.3 seconds; for the stars
    // that is 1 second in all.
    o->AddBehaviour<DestroyAfterDelay>()->delay = life + 0.3f;
    return p;
}

eng::Object* BuildStars(eng::Engine& e) {
    eng::ParticleSystem* p = Burst(e, "Stars", "Ui/Spark", 10, 0.7f);
    p->startSpeed = {2, 5};
    p->startSize = {0.25f, 0.45f};
    p->gravityModifier = 0.4f;
    p->startColor = eng::MinMaxColor(eng::Color{1, 0.85f, 0.3f, 1}, eng::Color{1, 1, 0.75f, 1});
    // Stars shrink to a fifth of their size as they fade.
    p->endSizeMultiplier = 0.2f;
    return p->ObjectPtr();
}

eng::Object* BuildSmoke(eng::Engine& e) {
    eng::ParticleSystem* p = Burst(e, "Smoke", "Ui/Spark", 8, 0.8f);
    p->sprite = eng::Sprites::Load(std::string(kArt) + "Puff");
    p->startSpeed = {0.5f, 2};
    p->startSize = {0.3f, 0.7f};
    // Drag slows the puffs while they swell to 1.8 times their size, so the smoke spreads and
    // hangs instead of flying off.
    p->drag = 2;
    p->endSizeMultiplier = 1.8f;
    p->startColor = eng::Color{0.95f, 0.95f, 0.95f, 0.85f};
    return p->ObjectPtr();
}

eng::Object* BuildBallBounce(eng::Engine& e) {
    eng::ParticleSystem* p = Burst(e, "Ball Bounce", "Ui/Spark", 5, 0.35f);
    p->sprite = eng::Sprites::Load(std::string(kArt) + "Puff");
    p->startSpeed = {0.5f, 1.5f};
    p->startSize = {0.15f, 0.3f};
    p->startColor = eng::Color{0.85f, 0.75f, 0.6f, 0.8f};
    return p->ObjectPtr();
}

eng::Object* BuildRubble(eng::Engine& e) {
    eng::ParticleSystem* p = Burst(e, "Rubble", "Ui/Spark", 12, 1.2f);
    p->sprite = eng::Sprites::Load(std::string(kArt) + "Pebble");
    p->startSpeed = {3, 8};
    p->startSize = {0.2f, 0.5f};
    // Pebbles start at random angles, so copies of one sprite don't look alike.
    p->startRotation = {0, 360};
    p->gravityModifier = 2;
    return p->ObjectPtr();
}

eng::Object* BuildFeathers(eng::Engine& e) {
    eng::ParticleSystem* p = Burst(e, "Feathers", "Ui/Spark", 8, 1.4f);
    p->sprite = eng::Sprites::Load(std::string(kArt) + "Feather");
    p->startSpeed = {1, 3};
    p->startSize = {0.25f, 0.4f};
    p->startRotation = {0, 360};
    // Weak gravity and strong drag let feathers drift down slowly, unlike the rubble with its
    // gravity of 2.
    p->gravityModifier = 0.15f;
    p->drag = 1.5f;
    return p->ObjectPtr();
}

// Builds each kind of ball; the callers differ in art, size, bounciness, gravity and trail colour
// alone. The physics, the collider and TennisBallScript sit on the root, while the drawing and the
// trail are children.
eng::Object* Ball(eng::Engine& e, const char* name, const char* art, float radius, float bounce,
                  float gravity, eng::Color trail) {
    eng::Object* o = e.CreateObject(name);
    // ShieldMouseMotion checks this layer: a ball striking the shield doesn't push it back, as
    // other things do.
    o->layer = endurancepro::kBallLayer;
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(gravity);
    // Continuous detection keeps a fast ball from passing through a thin collider between two
    // physics steps.
    rb->SetContinuous(true);
    auto* circle = o->AddBehaviour<eng::CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetMaterial({0.3f, bounce, "Ball"});
    Drawing(e, o, "Look", art, 40);
    eng::Object* t = e.CreateObject("Trail", o);
    auto* tr = t->AddBehaviour<eng::TrailRenderer>();
    tr->time = 0.35f;
    // The width follows the ball's size and tapers to nothing: radius 0.3 gives 0.36 at the ball.
    // Sorting order 39 keeps the trail behind the ball's drawing at 40.
    tr->startWidth = radius * 1.2f;
    tr->endWidth = 0;
    tr->colorGradient = Fade(trail);
    tr->sortingOrder = 39;
    o->AddBehaviour<TennisBallScript>();
    return o;
}

eng::Object* BuildTennisBall(eng::Engine& e) {
    // The smallest ball with the strongest gravity, so it drops fastest of the three.
    return Ball(e, "Tennis Ball", "TennisBall", 0.3f, 0.8f, 1.2f, {0.85f, 1, 0.4f, 0.5f});
}
eng::Object* BuildBeachBall(eng::Engine& e) {
    // The largest ball falls under 0.7 gravity, so it floats more than the tennis ball at 1.2.
    return Ball(e, "Beach Ball", "BeachBall", 0.7f, 0.75f, 0.7f, {1, 0.6f, 0.5f, 0.4f});
}
eng::Object* BuildBeachBall2(eng::Engine& e) {
    return Ball(e, "Striped Beach Ball", "BeachBall2", 0.6f, 0.8f, 0.8f, {0.5f, 0.75f, 1, 0.4f});
}

eng::Object* BuildBoulder(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Boulder");
    o->layer = endurancepro::kHazardLayer;
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(1);
    // The large mass means a collision with a lighter body barely changes the boulder's course.
    rb->SetMass(20);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(1.05f);
    Drawing(e, o, "Look", "Boulder", 42);
    o->AddBehaviour<BoulderScript>();
    return o;
}

eng::Object* BuildBoulderDebris(eng::Engine& e) {
    eng::ParticleSystem* p = Burst(e, "Boulder Debris", "Ui/Spark", 9, 2.4f);
    p->sprite = eng::Sprites::Load(std::string(kArt) + "Pebble");
    p->looping = false;
    // These replace the single burst with three of 3 pebbles, half a second apart, 9 in all, so
    // debris trickles down before the rock. The last comes at 1 second, so duration must be longer
    // than the 0.1 set by Burst.
    p->bursts = {{0, 3, 1, 0}, {0.5f, 3, 1, 0}, {1.0f, 3, 1, 0}};
    p->duration = 1.2f;
    p->radius = 1;
    p->startSpeed = {0, 1};
    p->startSize = {0.15f, 0.35f};
    p->gravityModifier = 1;
    return p->ObjectPtr();
}

eng::Object* BuildBoulderWarning(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Boulder Warning");
    Drawing(e, o, "Sign", "Warning", 95);
    // The behaviour sets the height, so whoever spawns the sign needs to choose just its x.
    o->AddBehaviour<EnduranceProTopWarning>();
    return o;
}

eng::Object* BuildMeteor(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Meteor");
    o->layer = endurancepro::kHazardLayer;
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    // Without gravity the meteor keeps a straight path at whatever velocity it is given.
    rb->SetGravityScale(0);
    rb->SetContinuous(true);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.7f);
    eng::SpriteRenderer* flames = Drawing(e, o, "Flames", "MeteorFlames", 43);
    Drawing(e, o, "Look", "Meteor", 44);
    auto* m = o->AddBehaviour<MeteorScript>();
    // The script holds the flames' object, a child drawn one order behind the rock, so it can
    // handle them apart from the rock.
    m->flames.Bind(&flames->GetObject());
    return o;
}

eng::Object* BuildMeteorLine(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Meteor Line");
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(std::string(kArt) + "MeteorLine");
    r->sortingOrder = 20;
    // The line is stretched along its length alone, so its thickness stays as drawn.
    o->AddBehaviour<StretchBetweenPoints>()->stretchVertically = false;
    o->AddBehaviour<FlashObject>()->flashTime = 0.2f;
    // The line points live for the same 4 seconds; change both together, or the line and its ends
    // won't disappear at the same time.
    o->AddBehaviour<DestroyAfterDelay>()->delay = 4;
    return o;
}

// An empty object with nothing but a position and a lifetime, so the line has something to stretch
// between.
eng::Object* BuildLinePoint(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Line Point");
    o->AddBehaviour<DestroyAfterDelay>()->delay = 4;
    return o;
}

eng::Object* BuildBird(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Bird");
    o->layer = endurancepro::kHazardLayer;
    // The negative y turns the bird and its child drawings upside down relative to the art. Keep
    // the sign when changing the size.
    o->SetLocalScale({0.6f, -0.6f, 1});
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    rb->SetGravityScale(0);
    o->AddBehaviour<eng::CircleCollider2D>()->SetRadius(1.4f);
    auto* bird = o->AddBehaviour<BirdFlyAnimation>();
    // The art faces left, the way the birds mostly fly.
    bird->up.Bind(&Drawing(e, o, "Up", "BirdUp", 45)->GetObject());
    bird->down.Bind(&Drawing(e, o, "Down", "BirdDown", 45)->GetObject());
    bird->dead.Bind(&Drawing(e, o, "Dead", "BirdDead", 45)->GetObject());
    // The root's 0.6 applies to the children too, so 1.8 comes out as 1.08 times the art's size.
    for (eng::Object* wing : {bird->up.Get(), bird->down.Get(), bird->dead.Get()})
        wing->SetLocalScale({1.8f, 1.8f, 1});
    // The bird starts with its wings up; hiding the other pose keeps both from showing at once.
    bird->down.Get()->SetActive(false);
    return o;
}

// The two releases share this builder and differ in name and in the side flag that BirdSpawner
// reads.
eng::Object* Release(eng::Engine& e, const char* name, bool left) {
    eng::Object* o = e.CreateObject(name);
    auto* s = o->AddBehaviour<BirdSpawner>();
    s->left = left;
    return o;
}
eng::Object* BuildBirdLeft(eng::Engine& e) {
    return Release(e, "Bird Release Left", true);
}
eng::Object* BuildBirdRight(eng::Engine& e) {
    return Release(e, "Bird Release Right", false);
}

eng::Object* BuildBirdWarning(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Bird Warning");
    o->SetLocalScale({0.6f, 0.6f, 1});  // also the inset from the edge
    auto* hug = o->AddBehaviour<HugEdge>();
    eng::Object* inside = e.CreateObject("Inside", o);
    // The border and the icon hang under this one object, so switching it shows or hides both. It
    // starts hidden, while HugEdge on the active root can still run.
    inside->SetActive(false);
    eng::SpriteRenderer* border = Drawing(e, inside, "Border", "WarningBorder", 90);
    eng::SpriteRenderer* icon = Drawing(e, inside, "Bird", "BirdUp", 91);
    // Together with the root's 0.6 the icon ends up at 0.21 of the art's size, small enough to sit
    // inside the border.
    icon->GetObject().SetLocalScale({0.35f, 0.35f, 1});
    hug->inside = eng::Handle<eng::Object>(inside);
    hug->border = eng::Handle<eng::Object>(&border->GetObject());
    // The field called torpedo receives the bird icon here.
    hug->torpedo = eng::Handle<eng::Object>(&icon->GetObject());
    return o;
}

eng::Object* BuildShark(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Shark");
    o->layer = endurancepro::kHazardLayer;
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    // The shark swims under its own velocity while attacking; EnduranceShark gives it gravity once
    // it has passed the duck or been hit.
    rb->SetGravityScale(0);
    rb->SetAngularDrag(2);
    // The outline is a convex hull about 2.55 long and 0.76 high, with its nose at negative x.
    // That matches the steering, which takes the reverse of Right() as forward, so mirroring the
    // art means changing both.
    o->AddBehaviour<eng::PolygonCollider2D>()->SetPoints({{-1.3f, 0.05f},
                                                          {-0.6f, 0.4f},
                                                          {0.6f, 0.4f},
                                                          {1.25f, 0.1f},
                                                          {1.25f, -0.1f},
                                                          {0.6f, -0.36f},
                                                          {-0.6f, -0.36f}});
    eng::SpriteRenderer* look = Drawing(e, o, "Look", "Trainings/Swimming/Shark", 32);
    auto* shark = o->AddBehaviour<EnduranceShark>();
    // The collision handler swaps this renderer's sprite for sharkDamaged on a shield hit; if
    // either is absent, it leaves the look unchanged.
    shark->look = eng::Ref<eng::SpriteRenderer>(look);
    shark->sharkDamaged = eng::Sprites::Load("Trainings/SwimmingPro/SharkHurt");
    return o;
}

eng::Object* BuildCloud(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Cloud");
    o->layer = endurancepro::kSceneryLayer;
    auto* rb = o->AddBehaviour<eng::Rigidbody2D>();
    // Without gravity a cloud holds its height while the sideways velocity from CloudsEmitter
    // carries it.
    rb->SetGravityScale(0);
    auto* r = Drawing(e, o, "Look", "Cloud1", -40);
    // A sorting layer of its own, with order -40, keeps the clouds behind the course.
    r->SetSortingLayer("Background");
    r->color = {1, 1, 1, 0.85f};
    // Clouds aren't removed by position but by age. At 2 to 10 units a second, 20 seconds covers
    // 40 to 200 units.
    o->AddBehaviour<DestroyAfterDelay>()->delay = 20;
    return o;
}
}  // namespace endurancepro_templates

// No fields are registered, so life keeps its 2.6 seconds unless code changes it. Each template
// below ties a key to its builder, and the objects are made through that key, so a new hazard
// needs both a builder and an entry here.
ENG_REGISTER(EnduranceProTopWarning, void, nullptr)
ENG_TEMPLATE(endurancepro::kStars, endurancepro_templates::BuildStars)
ENG_TEMPLATE(endurancepro::kSmoke, endurancepro_templates::BuildSmoke)
ENG_TEMPLATE(endurancepro::kBallBounce, endurancepro_templates::BuildBallBounce)
ENG_TEMPLATE(endurancepro::kRubble, endurancepro_templates::BuildRubble)
ENG_TEMPLATE(endurancepro::kFeathers, endurancepro_templates::BuildFeathers)
ENG_TEMPLATE(endurancepro::kTennisBall, endurancepro_templates::BuildTennisBall)
ENG_TEMPLATE(endurancepro::kBeachBall, endurancepro_templates::BuildBeachBall)
ENG_TEMPLATE(endurancepro::kBeachBall2, endurancepro_templates::BuildBeachBall2)
ENG_TEMPLATE(endurancepro::kBoulder, endurancepro_templates::BuildBoulder)
ENG_TEMPLATE(endurancepro::kBoulderDebris, endurancepro_templates::BuildBoulderDebris)
ENG_TEMPLATE(endurancepro::kBoulderWarning, endurancepro_templates::BuildBoulderWarning)
ENG_TEMPLATE(endurancepro::kMeteor, endurancepro_templates::BuildMeteor)
ENG_TEMPLATE(endurancepro::kMeteorLine, endurancepro_templates::BuildMeteorLine)
ENG_TEMPLATE(endurancepro::kLinePoint, endurancepro_templates::BuildLinePoint)
ENG_TEMPLATE(endurancepro::kBird, endurancepro_templates::BuildBird)
ENG_TEMPLATE(endurancepro::kBirdLeft, endurancepro_templates::BuildBirdLeft)
ENG_TEMPLATE(endurancepro::kBirdRight, endurancepro_templates::BuildBirdRight)
ENG_TEMPLATE(endurancepro::kBirdWarning, endurancepro_templates::BuildBirdWarning)
ENG_TEMPLATE(endurancepro::kShark, endurancepro_templates::BuildShark)
ENG_TEMPLATE(endurancepro::kCloud, endurancepro_templates::BuildCloud)
