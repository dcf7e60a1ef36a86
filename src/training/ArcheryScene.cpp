// The scene "Archery": a meadow range in six stages. The duck stands at each stage's marker with
// its bow; straw targets on posts, hay bales and planks are placed so that the later stages ask
// for lobs over cover and shots from a raised platform.
#include <string>
#include <vector>

#include "core/behaviours/SpriteShapes.h"
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoRig.h"
#include "training/Archery.h"
#include "training/SideGameKit.h"

namespace {
constexpr const char* kArcheryArt = "SideGames/Archery/";

eng::Object* ArcherySprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                           eng::Vec3 at, int order) {
    return side_games::Sprite(e, name, parent, kArcheryArt, sprite, at, order);
}

// A box the arrows stick in.
eng::Object* ArcherySolid(eng::Engine& e, eng::Object* stage, const char* sprite, eng::Vec2 at,
                          eng::Vec2 box) {
    // Order 4 draws the boxes in front of the ground and the posts and behind the targets, which
    // use 2, 3 and 6.
    eng::Object* o = ArcherySprite(e, sprite, stage, sprite, {at.x, at.y, 0}, 4);
    o->AddBehaviour<eng::BoxCollider2D>()->SetSize(box);
    return o;
}

// Puts a target at the given centre. The post is a picture without a collider, so arrows fly
// through it.
void ArcheryTargetAt(eng::Engine& e, eng::Object* stage, eng::Vec2 at, bool post) {
    if (post) {
        eng::Object* pole = ArcherySprite(e, "Post", stage, "Post", {at.x, at.y, 0}, 3);
        (void)pole;
    }
    eng::Object* t = ArcherySprite(e, "Target", stage, "Target", {at.x, at.y, 0}, 6);
    auto* c = t->AddBehaviour<eng::CircleCollider2D>();
    c->SetRadius(0.55f);
    // As a trigger it does not push the arrow away; ArcheryTarget passes trigger contacts on to
    // its collision handler.
    c->SetTrigger(true);
    t->AddBehaviour<ArcheryTarget>();
}

// One stage as plain data, which BuildArcheryStage turns into objects. `duck` is the point where
// the feet stand, and `platform` puts a raised box under that point.
struct ArcheryStagePlan {
    eng::Vec2 duck;
    bool platform = false;
    std::vector<std::pair<eng::Vec2, bool>> targets;     // where, on a post
    std::vector<std::pair<eng::Vec2, eng::Vec2>> bales;  // hay: centre, size
    std::vector<eng::Vec2> planks;                       // a floating plank's centre
};

// The ground's top is y = -3.9; a target on a post stands at y = -2.5.
const std::vector<ArcheryStagePlan>& ArcheryStages() {
    // Archery::kStages must equal the number of entries here, since the game ends on that constant
    // and not on the length of the list. Heights follow from the ground at -3.9: a bale 2 high and
    // centred at -2.9 reaches from the ground up to -1.9.
    static const std::vector<ArcheryStagePlan> stages = {
        {{-6.5f, -3.9f}, false, {{{3, -2.5f}, true}}, {}, {}},
        {{-6.5f, -3.9f}, false, {{{2, -2.5f}, true}, {{6.5f, 0.5f}, false}}, {}, {}},
        {{-6.5f, -3.9f},
         false,
         {{{5.5f, -2.5f}, true}, {{7.5f, 2.5f}, false}},
         {{{1.5f, -2.9f}, {1.6f, 2}}},
         {}},
        {{-6.5f, 0.1f},
         true,
         {{{0.5f, -2.5f}, true}, {{5, -2.5f}, true}, {{7.5f, 1.5f}, false}},
         {},
         {{5, -0.3f}}},
        {{-6.5f, -3.9f},
         false,
         {{{-0.5f, 3.6f}, false}, {{3.5f, 3.2f}, false}, {{7.5f, -2.5f}, true}},
         {{{4.5f, -2.9f}, {1.6f, 2}}},
         {{3.5f, 2.3f}}},
        {{-6.5f, 0.1f},
         true,
         {{{1.5f, 2.5f}, false}, {{4.5f, -2.5f}, true}, {{7, 3.2f}, false}, {{8.3f, -2.5f}, true}},
         {{{6.3f, -2.9f}, {1.6f, 2}}},
         {{1.5f, 1.5f}}},
    };
    return stages;
}

// Builds one stage with everything in it as children, so the game can show or hide the stage as a
// whole.
eng::Object* BuildArcheryStage(eng::Engine& e, int index, const ArcheryStagePlan& plan) {
    eng::Object* stage = e.CreateObject("Stage " + std::to_string(index + 1));
    // Created before the rest because Archery::ShowStage reads the stage's first child.
    eng::Object* marker = e.CreateObject("Duck Marker", stage);  // child 0: where the duck stands
    // The duck's origin sits 1.35 above its feet: on the ground that is -3.9 + 1.35 = -2.55.
    marker->SetPosition({plan.duck.x, plan.duck.y + 1.35f, 0});
    // The box is 1.8 high, so its centre lies 0.9 below the feet: for feet at 0.1 it spans -1.7 to
    // 0.1.
    if (plan.platform) ArcherySolid(e, stage, "Platform", {plan.duck.x, plan.duck.y - 0.9f}, {3, 1.8f});
    for (auto& [at, post] : plan.targets) ArcheryTargetAt(e, stage, at, post);
    for (auto& [at, size] : plan.bales) ArcherySolid(e, stage, "Hay", at, size);
    for (eng::Vec2 at : plan.planks) ArcherySolid(e, stage, "Plank", at, {2.2f, 0.3f});
    return stage;
}

eng::Object* BuildArcheryArrow(eng::Engine& e) {
    eng::Object* o = ArcherySprite(e, "Arrow", nullptr, "Arrow", {}, 9);
    auto* body = o->AddBehaviour<eng::Rigidbody2D>();
    body->SetGravityScale(1);
    // A fast arrow could otherwise pass through thin things between two steps: at 15 units a
    // second, a step of 0.02 s covers 0.3, the full thickness of a plank.
    body->SetContinuous(true);
    auto* c = o->AddBehaviour<eng::BoxCollider2D>();
    // With the offset below, the box covers x from -0.3 to 0.6 and leaves the feathers at -0.45
    // behind it.
    c->SetSize({0.9f, 0.12f});
    c->SetOffset({0.15f, 0});
    o->AddBehaviour<Arrow>();
    // Must be the arrow's first child, the one that Arrow::DropChild releases.
    ArcherySprite(e, "Fletching", o, "Fletching", {-0.45f, 0, 0}, 10);
    return o;
}

eng::Object* BuildArcheryStars(eng::Engine& e) {
    eng::Object* o = ArcherySprite(e, "Target Stars", nullptr, "Trainings/Speed/Stars", {}, 50);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->looping = false;
    p->duration = 0.5f;
    p->rateOverTime = 0;
    p->bursts = {{0, 16, 1, 0.1f}};
    p->startLifetime = {0.35f, 0.6f};
    p->startSpeed = {2, 5};
    p->startSize = {0.12f, 0.3f};
    p->startColor = eng::Color{0.95f, 0.8f, 0.45f, 1};
    p->sortingOrder = 49;
    // The effect removes itself. The last particle can live until about 0.5 + 0.6 = 1.1 s, just
    // within this delay.
    e.Destroy(o, 1.2f);
    return o;
}

// The bow on its pivot in front of the duck's chest: the drawn and the slack string, the wing that
// draws it and the arrow resting on it.
void BuildArcheryBow(eng::Engine& e, eng::Object* duck, Archery& game) {
    // Archery::PullBack turns this object, so whatever must follow the aim is placed under it.
    eng::Object* pivot = e.CreateObject("Bow Pivot", duck);
    pivot->SetLocalPosition({0.35f, -0.2f, 0});
    pivot->SetLocalScale({1.7f, 1.7f, 1});
    game.pivot.Bind(pivot);
    ArcherySprite(e, "Bow", pivot, "Bow", {0.42f, 0, 0}, 45);
    eng::Object* wing =
        ArcherySprite(e, "Front Wing", pivot, "Trainings/Endurance/Wing", Archery::kWingRest, 47);
    wing->SetLocalScale({0.35f, 0.35f, 1});
    wing->SetLocalRotation(-90);
    wing->Get<eng::SpriteRenderer>()->color = VavoGraphics::playerBodyColour;
    game.frontWing.Bind(wing);
    eng::Object* nock = e.CreateObject("Nock", wing);
    // The wing is turned by -90 degrees and scaled by 0.35, so this point lies 0.07 in front of
    // the wing along the pivot's x. As the wing's child it takes the string back with the draw.
    nock->SetLocalPosition({0, 0.2f, 0});

    eng::Object* shootPoint = ArcherySprite(e, "Arrow Shoot Point", pivot, "Arrow", {0.55f, 0, 0}, 46);
    // Undoes the pivot's scale of 1.7, so that enlarging the bow does not enlarge the arrow
    // resting on it.
    shootPoint->SetLocalScale({1 / 1.7f, 1 / 1.7f, 1});
    ArcherySprite(e, "Fletching", shootPoint, "Fletching", {-0.45f, 0, 0}, 46);
    game.arrowShootPoint.Bind(shootPoint);

    eng::Object* tipTop = e.CreateObject("Bow Top", pivot);
    tipTop->SetLocalPosition({0.42f, 0.34f, 0});
    eng::Object* tipBottom = e.CreateObject("Bow Bottom", pivot);
    tipBottom->SetLocalPosition({0.42f, -0.34f, 0});
    eng::Object* pulled = e.CreateObject("Pulled String", duck);
    // Two halves, one from each tip, meet at the nock and form the bent string.
    for (eng::Object* tip : {tipTop, tipBottom}) {
        eng::Object* s = ArcherySprite(e, "String", pulled, "String", {}, 44);
        auto* stretch = s->AddBehaviour<StretchBetweenPoints>();
        stretch->stretchVertically = true;
        stretch->rotationOffset = -90;
        stretch->pointA.transform.Bind(tip);
        stretch->pointB.transform.Bind(nock);
    }
    game.pulledString.Bind(pulled);
    eng::Object* taught = e.CreateObject("Taught String", duck);
    eng::Object* straight = ArcherySprite(e, "String", taught, "String", {}, 44);
    auto* stretch = straight->AddBehaviour<StretchBetweenPoints>();
    stretch->stretchVertically = true;
    stretch->rotationOffset = -90;
    stretch->pointA.transform.Bind(tipTop);
    stretch->pointB.transform.Bind(tipBottom);
    // Starts hidden because the bent string is the one on show at first; Archery::Shoot swaps the
    // two for the length of the reload.
    taught->SetActive(false);
    game.taughtString.Bind(taught);
}

void BuildArcheryCanvas(eng::Object* canvas, Archery& game) {
    // The text matches the 40 seconds that the game's countdown starts with, so change both
    // together.
    side_games::CountdownRing(canvas, game.countdown, "40");

    // The buttons keep a Ref rather than a plain pointer and check it on each click.
    eng::Ref<Archery> self(&game);
    eng::Object* menu = side_games::Panel(
        canvas, "Menu", "ARCHERY", "Break every target on all six stages before the 40 seconds run out!");
    // Archery::Start scales this same child, so the card must stay the panel's first one.
    eng::Object* card = menu->Children().front();
    kit::Label(card, "How", "Drag back and let go to shoot. Keys: up and down aim, Space shoots.", 32,
               {0, -80}, {820, 90}, palette::inkSoft);
    kit::Button(card, "START", {0, -190}, {420, 116},
                [self] {
                    if (Archery* a = self.Get()) a->BeginButton();
                },
                {.background = palette::go, .pulse = true, .firstSelection = true});
    game.menu.Bind(menu);
    game.menuAnimation.animations.emplace_back(card, UIAnimationGroup::Position::top,
                                               UIAnimationGroup::Position::bottom);

    eng::Object* out =
        side_games::Panel(canvas, "Out Of Time", "OUT OF TIME!", "The targets won this time. Try again?");
    eng::Object* outCard = out->Children().front();
    kit::Button(outCard, "RETRY", {-200, -170}, {340, 116},
                [self] {
                    if (Archery* a = self.Get()) a->RetryButton();
                },
                {.background = palette::teal, .firstSelection = true});
    kit::Button(outCard, "QUIT", {200, -170}, {340, 116},
                [self] {
                    if (Archery* a = self.Get()) a->QuitButton();
                },
                {.background = palette::stop});
    out->SetActive(false);
    game.outOfTime.Bind(out);
    game.outOfTimeAnimation.animations.emplace_back(outCard, UIAnimationGroup::Position::top,
                                                    UIAnimationGroup::Position::bottom);
}

void BuildArcheryScenery(eng::Engine& e) {
    auto* hills = ArcherySprite(e, "Hills", nullptr, "Trainings/Endurance/Hills", {0, -4.2f, 0}, -20)
                      ->Get<eng::SpriteRenderer>();
    hills->drawMode = eng::SpriteDrawMode::Tiled;
    hills->size = {60, 5};
    for (auto [x, y, s] :
         std::vector<std::tuple<float, float, float>>{{-7, 4, 1.4f}, {1, 4.6f, 1.1f}, {8, 3.8f, 1.6f}})
        ArcherySprite(e, "Cloud", nullptr, "Samples/Cloud", {x, y, 0}, -15)->SetLocalScale({s, s * 0.8f, 1});
    eng::Object* ground = ArcherySprite(e, "Ground", nullptr, "Ground", {0, -3.9f, 0}, 2);
    auto* r = ground->Get<eng::SpriteRenderer>();
    r->drawMode = eng::SpriteDrawMode::Tiled;
    r->size = {60, 3};
    auto* c = ground->AddBehaviour<eng::BoxCollider2D>();
    c->SetSize({60, 3});
    // The offset puts the collider's top at the object's own y, -3.9, and its bottom at -6.9.
    c->SetOffset({0, -1.5f});
    // Walls just outside the view, so a wild arrow stops rather than falls for ever.
    for (float x : {-11.5f, 11.5f}) {
        // The inner faces are at 11 and -11. With a half height of 5.4, a 16:9 view reaches 9.6 to
        // each side.
        eng::Object* wall = e.CreateObject("Range Edge");
        wall->SetPosition({x, 0, 0});
        wall->AddBehaviour<eng::BoxCollider2D>()->SetSize({1, 40});
    }
}

void BuildArchery(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.6f, 0.84f, 0.97f, 1});
    screen.mainCamera->orthographicSize = 5.4f;
    screen.mainCamera->GetObject().SetPosition({0, 0, -10});
    BuildArcheryScenery(e);

    eng::Object* host = e.CreateObject("Archery");
    // Inactive while it is put together: Archery::Start uses the stages, the duck and the panels,
    // so these must be bound before it runs.
    host->SetActive(false);
    auto* game = host->AddBehaviour<Archery>();
    for (size_t i = 0; i < ArcheryStages().size(); ++i) {
        game->levels.emplace_back();
        // Bound in playing order, because currentLevel indexes this list.
        game->levels.back().Bind(BuildArcheryStage(e, static_cast<int>(i), ArcheryStages()[i]));
    }

    eng::Object* duck = side_games::MakeDuck(e, {}, 0.32f).object;
    game->vavo.Bind(duck);
    BuildArcheryBow(e, duck, *game);
    BuildArcheryCanvas(screen.canvas, *game);
    host->SetActive(true);
}
}  // namespace

// The names act as keys: Archery::arrowTemplate and ArcheryTarget::stars hold the two template
// names, and Archery::RetryButton loads the scene by its name.
ENG_TEMPLATE("Archery Arrow", BuildArcheryArrow)
ENG_TEMPLATE("Archery Stars", BuildArcheryStars)
ENG_SCENE("Archery", -1, BuildArchery)
