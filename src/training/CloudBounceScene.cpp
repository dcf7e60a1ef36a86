// The scene "CloudBounce": a sunset sky over a bed of bouncy clouds, with a few floating clouds to
// ricochet off. Coins appear three at a time inside the view.
#include <string>
#include <tuple>
#include <vector>

#include "core/tween/MultiAnimate.h"
#include "core/ui/AlignToSide.h"
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "looks/VavoRig.h"
#include "training/CloudBounce.h"
#include "training/Coin.h"
#include "training/SideGameKit.h"

namespace {
// Builds the sky, the clouds, the side walls, the duck and the menus, and wires them into one
// CloudBounce behaviour on the main camera's object. The world comes first, then the behaviour
// with its links to the duck and the offscreen marker, and last the canvas, whose buttons and
// texts need that behaviour to exist. Start later fills in the texts, and play begins from the
// menu's START button. The coin is registered separately as a template, which the running game
// instantiates by name.
constexpr const char* kCloudArt = "SideGames/CloudBounce/";

eng::Object* CloudSprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& sprite,
                         eng::Vec3 at, int order) {
    return side_games::Sprite(e, name, parent, kCloudArt, sprite, at, order);
}

// A squash as the duck lands: the drawing flattens and springs back.
void CloudWobble(eng::Object* drawing) {
    auto* wobble = drawing->AddBehaviour<MultiAnimate>();
    // With no event of its own the squash waits until CloudBounceCloud plays it on contact. That
    // code searches the cloud's direct children, so the animation must sit on one of them.
    wobble->animateOnEvent = MultiAnimate::AniEvent::none;
    wobble->playOrder = MultiAnimate::PlayOrder::allAtOnce;
    MultiAnimate::AnimationSequence squash;
    squash.name = "Squash";
    squash.duration = 0.35f;
    squash.propertyToAnimate = MultiAnimate::Property::scaleY;
    squash.valueType = MultiAnimate::ValueType::absolute;
    squash.startValue = 0.72f;
    squash.endValue = 1;
    squash.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    wobble->animations.push_back(squash);
}

void BuildBounceCloud(eng::Engine& e, eng::Vec2 at, float width, bool bottom) {
    eng::Object* cloud = e.CreateObject(bottom ? "Bottom Cloud" : "Cloud");
    cloud->SetPosition({at.x, at.y, 0});
    // The collider belongs to the cloud and the picture to its child, so squashing the drawing
    // never changes the shape the duck bounces on.
    auto* c = cloud->AddBehaviour<eng::CapsuleCollider2D>();
    c->SetDirection(eng::CapsuleDirection::Horizontal);
    c->SetSize({width, 0.9f});
    c->SetMaterial({0.0f, 1.0f, "Cloud"});
    cloud->AddBehaviour<CloudBounceCloud>()->bottom = bottom;
    eng::Object* drawing =
        CloudSprite(e, "Drawing", cloud, bottom ? "CloudBed" : "Cloud", {}, bottom ? 6 : 5);
    drawing->SetLocalScale({width / 3.2f, width / 3.2f, 1});
    CloudWobble(drawing);
}

// The Coin component ends up on the child, not on the returned root, and CloudBounce::FixedUpdate
// looks in both places. The flags mark the coin as belonging to this game rather than to a
// training game.
eng::Object* BuildCloudCoin(eng::Engine& e) {
    eng::Object* root = e.CreateObject("Cloud Bounce Coin");
    eng::Object* coin = eng::Templates::Instantiate("Coin", root);
    coin->SetLocalScale({1.6f, 1.6f, 1});
    Coin* c = coin->Get<Coin>();
    c->trainingGame = false;
    c->cloudBounce = true;
    return root;
}

void BuildCloudCanvas(eng::Object* canvas, CloudBounce& game) {
    // The "30" here, the seconds in the menu's text and the countdown's own length are separate
    // values, so they have to be changed together. The same goes for the 100 in the texts below
    // and kTarget.
    side_games::CountdownRing(canvas, game.countdown, "30");

    eng::Object* purse = kit::Anchored(canvas, "Coins", {0, 1}, {46, -46}, {420, 120});
    kit::Rounded(purse, eng::Color{0.1f, 0.06f, 0.05f, 0.35f});
    game.coinText =
        eng::Ref<eng::Text>(kit::Label(purse, "Coin Text", "", 56, {0, 0}, {400, 110}, palette::white));

    // Built for every play; Start hides it once the quest is complete, since a paid play has no
    // target.
    eng::Object* target = kit::Anchored(canvas, "Target Box", {0, 1}, {46, -180}, {420, 90});
    kit::Rounded(target, palette::plum);
    kit::Label(target, "Target", "CATCH 100 COINS", 40, {0, 0}, {400, 80}, palette::gold);
    game.targetBox.Bind(target);

    // The button callbacks hold this Ref instead of the reference to the game, so a press after
    // the game is gone does nothing.
    eng::Ref<CloudBounce> self(&game);
    eng::Object* menu =
        side_games::Panel(canvas, "Menu", "CLOUD BOUNCE",
                          "Bounce on the clouds and catch all the coins you can in 30 seconds!");
    // Relies on the panel's first child being its card; the texts, the buttons and the menu's
    // animation are all attached to it.
    eng::Object* card = menu->Children().front();
    kit::Label(card, "How", "Steer with left and right, or touch either side of the screen.", 32, {0, -70},
               {820, 80}, palette::inkSoft);
    ButtonDL* start = kit::Button(card, "START", {-170, -190}, {400, 116},
                                  [self] {
                                      if (CloudBounce* g = self.Get()) g->BeginButton();
                                  },
                                  {.background = palette::go, .pulse = true, .firstSelection = true});
    // Keeps hold of the button's text so that Start can add the price for a paid play.
    if (eng::Object* label = start->GetObject().FindChild("Label"))
        game.startButtonText = eng::Ref<eng::Text>(label->Get<eng::Text>());
    kit::Button(card, "BACK", {250, -190}, {260, 116},
                [self] {
                    if (CloudBounce* g = self.Get()) g->QuitButton();
                },
                {.background = palette::stop});
    game.menu.Bind(menu);
    game.menuAnimation.animations.emplace_back(card, UIAnimationGroup::Position::top,
                                               UIAnimationGroup::Position::bottom);

    eng::Object* note = kit::Card(canvas, "Not Enough Coins", {0, 0}, {900, 260});
    kit::Label(note, "Line", "You need 100 coins to play again.", 48, {0, 0}, {820, 200}, palette::ink);
    // Stays hidden until Begin finds the purse short.
    note->SetActive(false);
    game.notEnoughCoins.Bind(note);
}

void BuildCloudBounce(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.98f, 0.78f, 0.62f, 1});
    // Half the view's height. On a 16:9 screen the half width is 5.4 x 16 / 9 = 9.6, the same
    // limit CoinSpot uses for coins.
    screen.mainCamera->orthographicSize = 5.4f;
    screen.mainCamera->GetObject().SetPosition({0, 0, -10});
    CloudSprite(e, "Sky", nullptr, "Sky", {0, 0, 0}, -30)->SetLocalScale({47, 5.5f, 1});
    for (auto [x, y, s] :
         std::vector<std::tuple<float, float, float>>{{-6, 3.2f, 1.3f}, {2, 4.1f, 1}, {7.5f, 2.4f, 1.5f}})
        CloudSprite(e, "Far Cloud", nullptr, "Samples/Cloud", {x, y, 0}, -20)
            ->SetLocalScale({s, s * 0.7f, 1});

    // Places six clouds, from -8.4 to 8.4. The limit is a little above 8.4 so that rounding in the
    // repeated additions can't drop the last one. At 3.6 wide and 3.36 apart they overlap by 0.24,
    // which leaves no hole to fall through.
    for (float x = -8.4f; x <= 8.5f; x += 3.36f) BuildBounceCloud(e, {x, -4.6f}, 3.6f, true);
    for (auto [x, y, w] : std::vector<std::tuple<float, float, float>>{
             {-5.5f, -0.6f, 2.6f}, {5.5f, -0.6f, 2.6f}, {0, 1.9f, 2.4f}})
        BuildBounceCloud(e, {x, y}, w, false);
    // Invisible walls just outside the view's sides, whatever the screen's shape, and never wider
    // than the cloud bed.
    for (bool right : {false, true}) {
        eng::Object* wall = e.CreateObject("Sky Edge");
        // The inner faces stand at 9.8 on either side, inside the cloud bed's ends at 10.2, so the
        // duck can't slip past the bed. The walls reach from -15 to 25, far above the view,
        // because a high bounce may leave it.
        wall->SetPosition({right ? 10.1f : -10.1f, 5, 0});
        auto* c = wall->AddBehaviour<eng::BoxCollider2D>();
        c->SetSize({0.6f, 40});
        c->SetMaterial({0.0f, 1.0f, "Sky Edge"});
        // On narrower screens the fixed walls would be out of sight, so they follow the view's
        // sides instead. The offset is half a wall's width. The 0.01 keeps a 16:9 screen with a
        // rounded aspect on the fixed walls.
        if (screen.mainCamera->Aspect() < 16.0f / 9 - 0.01f) {
            auto* align = wall->AddBehaviour<AlignToSide>();
            align->side = right ? AlignToSide::Side::right : AlignToSide::Side::left;
            align->offset = right ? 0.3f : -0.3f;
            align->update = true;
        }
    }

    side_games::DuckBody bouncy{0.6f, 1, {0.2f, 1.0f, "Bouncy Duck"}};
    // The duck starts straight above the middle floating cloud, whose top is at about 2.35, and
    // hangs there until Begin lets time run.
    side_games::Duck duck = side_games::MakeDuck(e, {0, 3.2f, 0}, 0.3f, &bouncy);
    // Rotation is left free in this game, so the drag is what calms the duck's spin between
    // bounces.
    duck.body->SetAngularDrag(1.5f);
    vavo::RigOptions options;
    options.direction = VavoGraphics::Direction::east;

    auto* game = screen.mainCamera->GetObject().AddBehaviour<CloudBounce>();
    game->vavo = eng::Ref<eng::Rigidbody2D>(duck.body);
    game->vavoBody.Bind(duck.holder);

    // Pinned to the top of the view while the duck is above it.
    eng::Object* marker = CloudSprite(e, "Offscreen Indicator", nullptr, "Marker", {0, 4.7f, 0}, 60);
    // Three nested objects keep the changes apart: the marker moves sideways, this one takes the
    // duck's rotation, and the holder below carries the small scale and offset. The marker's own
    // picture therefore never turns with the duck.
    eng::Object* markerDuck = e.CreateObject("Offscreen Vavo", marker);
    vavo::RigOptions small = options;
    small.sortingOrderOffset = 70;
    eng::Object* markerHolder = e.CreateObject("Vavo Graphics Holder", markerDuck);
    markerHolder->SetLocalScale({0.14f, 0.14f, 1});
    markerHolder->SetLocalPosition({0, -0.05f, 0});
    vavo::CreateRig(e, markerHolder, small);
    // Update switches the marker on only above kMarkerHeight, 6.75, which is past the view's top
    // edge at 5.4.
    marker->SetActive(false);
    game->offscreenIndicator.Bind(marker);
    game->offscreenIndicatorVavo.Bind(markerDuck);
    BuildCloudCanvas(screen.canvas, *game);
}
}  // namespace

// This name must equal CloudBounce::coinTemplate. If they differ, FixedUpdate finds no template
// and the game runs without coins.
ENG_TEMPLATE("Cloud Bounce Coin", BuildCloudCoin)
ENG_SCENE("CloudBounce", -1, BuildCloudBounce)
