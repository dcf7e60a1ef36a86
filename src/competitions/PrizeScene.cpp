// "Prize": a chest under a spotlight in a dark room, the prompt below it and, once the prizes are
// out, the next button. The template "Prize Object" is one prize: icon, colour layer, caption.
#include <cmath>

#include "competitions/Prize.h"
#include "core/tween/MultiAnimate.h"
#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"

namespace {
// Prefix for this scene's own art. Coin, ticket and jelly coin sprites are named without it.
constexpr const char* kArt = "Competitions/Prize/";

// The order values form one stack from back to front: background -40, spotlight -6, shadow -4,
// chest light -3, glows -2, chest 0, prizes 20 and 21, confetti 30.
eng::SpriteRenderer* Picture(eng::Engine& e, eng::Object* parent, const char* name, const char* sprite,
                             eng::Vec3 at, float scale, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    o->SetLocalScale({scale, scale, 1});
    auto* sr = o->AddBehaviour<eng::SpriteRenderer>();
    sr->sprite = eng::Sprites::Load(std::string(kArt) + sprite);
    sr->sortingOrder = order;
    return sr;
}

// A wobble that grows until the lid gives way.
eng::AnimationCurve Wobble(float amplitude, float rest) {
    eng::AnimationCurve c;
    constexpr int kSwings = 14;
    for (int i = 0; i <= kSwings; ++i) {
        const float t = static_cast<float>(i) / kSwings;
        // The first and last keys sit at rest, so the object starts and ends unmoved; the keys
        // between alternate in sign. With amplitude 9 and rest 0, key 1 is 3.15, key 2 is -3.6 and
        // key 13 is 8.55.
        const float swing =
            i == 0 || i == kSwings ? 0 : ((i % 2) ? 1.0f : -1.0f) * amplitude * (0.3f + 0.7f * t);
        c.AddKey({t, rest + swing, 0, 0});
    }
    return c;
}

// The sequence only plays when OpenAnimation calls Play, since no event starts it.
MultiAnimate* Shake(eng::Object* o, MultiAnimate::Property property, float amplitude, float rest) {
    auto* shake = o->AddBehaviour<MultiAnimate>();
    shake->playOrder = MultiAnimate::PlayOrder::allAtOnce;
    shake->animateOnEvent = MultiAnimate::AniEvent::none;
    MultiAnimate::AnimationSequence step;
    step.name = "Shake";
    step.duration = 1.2f;
    step.propertyToAnimate = property;
    // An absolute range from 0 to 1 lets the curve's own numbers become the property's value,
    // which is why Wobble adds the rest value to each key.
    step.valueType = MultiAnimate::ValueType::absolute;
    step.startValue = 0;
    step.endValue = 1;
    step.animationCurve = Wobble(amplitude, rest);
    shake->animations.push_back(step);
    return shake;
}

// Opaque from end to end. Prize::Start evaluates it at 0 and 1, which gives back a and b.
eng::Gradient Blend(eng::Color a, eng::Color b) {
    return eng::Gradient({{a, 0}, {b, 1}}, {{1, 0}, {1, 1}});
}

// Element n - 1 must hold n places, because LayoutFor looks layouts up by count. A new layout goes
// at the end; inserting one would shift the rest.
std::vector<Prize::Position> Layouts() {
    auto row = [](int n, float y, float spacing) {
        std::vector<eng::Vec2> r;
        // Centres the row on x = 0: four places with spacing 3 land at -4.5, -1.5, 1.5 and 4.5.
        for (int i = 0; i < n; ++i) r.push_back({(i - (n - 1) / 2.0f) * spacing, y});
        return r;
    };
    // The upper row comes first, so the first prizes of the list fill it from left to right.
    auto rows = [&](int top, int bottom) {
        std::vector<eng::Vec2> r = row(top, 3.5f, 3.0f);
        for (eng::Vec2 p : row(bottom, 1.1f, 3.0f)) r.push_back(p);
        return r;
    };
    // One to eight prizes have a layout, and three form a shallow arch with the middle one 0.6
    // higher. From nine on, Prize::RowLayout takes over, using the same two row heights for nine
    // and ten.
    return {{row(1, 2.4f, 3.0f)}, {row(2, 2.4f, 3.2f)}, {{{-3.1f, 2.1f}, {0, 2.7f}, {3.1f, 2.1f}}},
            {row(4, 2.4f, 3.0f)}, {row(5, 2.4f, 3.0f)}, {rows(3, 3)},
            {rows(4, 3)},         {rows(4, 4)}};
}

eng::ParticleSystem* Confetti(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Confetti");
    o->SetActive(false);  // configured before it wakes, so it waits for the opening
    o->SetPosition({0, -1.2f, 0});
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 3;
    // No steady stream: the pieces come from the burst alone, once Prize calls Play.
    p->rateOverTime = 0;
    p->bursts = {{0, 90, 1, 0.1f}};
    p->startLifetime = {2.2f, 3.2f};
    p->startSpeed = {6, 11};
    p->startSize = {0.18f, 0.3f};
    p->startRotation = {0, 360};
    p->angularVelocity = {-360, 360};
    p->startColor = eng::MinMaxColor({1, 0.4f, 0.55f, 1}, {0.35f, 0.8f, 1, 1});
    p->gravityModifier = 0.35f;
    p->drag = 0.6f;
    p->shape = eng::ParticleShape::Circle;
    p->radius = 0.4f;
    // An arc of 120 degrees turned by 30 spans 30 to 150, so the spray is centred on 90.
    p->arc = 120;
    p->shapeRotation = 30;
    p->sprite = eng::Sprites::Load(std::string(kArt) + "Confetti");
    p->sortingOrder = 30;
    o->SetActive(true);
    return p;
}

eng::ParticleSystem* Glows(eng::Engine& e) {
    eng::Object* o = e.CreateObject("Glows");
    // Set up while inactive, as with the confetti, so that playOnAwake is already false when the
    // object wakes.
    o->SetActive(false);
    o->SetPosition({0, -0.6f, 0});
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->playOnAwake = false;
    p->rateOverTime = 14;
    p->startLifetime = {1.2f, 2};
    p->startSpeed = {0.8f, 2.2f};
    p->startSize = {0.3f, 0.9f};
    p->shape = eng::ParticleShape::Circle;
    p->radius = 0.8f;
    p->arc = 180;
    // Only the alpha changes: it climbs to 0.8 in the first fifth of a particle's life and fades
    // to 0 by the end. White keys leave the hue to the start colour that Prize::Start sets.
    p->colorOverLifetime =
        eng::Gradient({{eng::Color::White(), 0}, {eng::Color::White(), 1}}, {{0, 0}, {0.8f, 0.2f}, {0, 1}});
    p->sprite = eng::Sprites::Load(std::string(kArt) + "Glow");
    p->sortingOrder = -2;
    o->SetActive(true);
    return p;
}

// The creation order of the children matters: PrizeObject finds icon, colour layer and caption as
// children 0, 1 and 2. Put new children after them.
eng::Object* BuildPrizeObject(eng::Engine& e) {
    eng::Object* root = e.CreateObject("Prize Object");
    root->AddBehaviour<PrizeObject>();
    auto* icon = e.CreateObject("Icon", root)->AddBehaviour<eng::SpriteRenderer>();
    icon->sprite = eng::Sprites::Load("CoinGold");
    // One below the colour layer, so the tinted part of a hat or costume draws over its icon.
    icon->sortingOrder = 20;
    e.CreateObject("Colour", root)->AddBehaviour<eng::SpriteRenderer>()->sortingOrder = 21;
    eng::Object* caption = e.CreateObject("Caption", root);
    caption->SetLocalPosition({0, -1.2f, 0});
    // At this scale the 300 by 70 canvas measures 3 by 0.7 world units, as wide as the usual
    // spacing between prizes. Changing it also changes how large the caption's sized text looks.
    caption->SetLocalScale({0.01f, 0.01f, 1});
    caption->AddBehaviour<eng::Canvas>()->renderMode = eng::CanvasRenderMode::WorldSpace;
    caption->AddBehaviour<eng::RectTransform>()->sizeDelta = {300, 70};
    eng::Object* line = e.CreateObject("Text", caption);
    line->AddBehaviour<eng::RectTransform>()->Stretch();
    auto* text = line->AddBehaviour<eng::Text>();
    // The "x" before an amount is scaled to 36 by PrizeObject, a little smaller than the number at
    // 40.
    text->fontSize = 40;
    text->bold = true;
    text->wrap = false;
    text->alignment = eng::TextAnchor::MiddleCenter;
    text->color = palette::white;
    return root;
}

void BuildPrize(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.23f, 0.16f, 0.36f, 1});
    screen.mainCamera->orthographicSize = 5;
    screen.canvas->AddBehaviour<kit::FitMenuCanvas>();
    // The controller sits on the camera's object, and the pointers filled in below are what its
    // Start, Update and OpenAnimation work with.
    auto* prize = screen.mainCamera->GetObject().AddBehaviour<Prize>();

    Picture(e, nullptr, "Background", "Background", {0, 0, 0}, 1, -40);
    prize->spotlight = &Picture(e, nullptr, "Spotlight", "Spotlight", {0, 1.1f, 0}, 0.9f, -6)->GetObject();
    eng::Object* shadow = &Picture(e, nullptr, "Shadow", "Shadow", {0, -2.75f, 0}, 0.9f, -4)->GetObject();
    // The resting value repeats the picture's scale of 0.9, so the shadow's width does not jump
    // when the shake starts or ends. Change the two together.
    prize->shadow = Shake(shadow, MultiAnimate::Property::scaleX, 0.08f, 0.9f);

    // Both chest pictures hang under this one object, so the shake can turn it without touching
    // their own positions and scale.
    eng::Object* chest = e.CreateObject("Chest");
    chest->SetPosition({0, -1.55f, 0});
    prize->chestShake = Shake(chest, MultiAnimate::Property::rotation, 9, 0);
    prize->closedChest = &Picture(e, chest, "Closed Chest", "Chest Closed", {0, 0, 0}, 0.85f, 0)->GetObject();
    prize->openChest = &Picture(e, chest, "Open Chest", "Chest Open", {0, 0, 0}, 0.85f, 0)->GetObject();
    prize->openChest->SetActive(false);
    prize->chestLight =
        &Picture(e, nullptr, "Chest Light", "Chest Light", {0, -0.9f, 0}, 1.3f, -3)->GetObject();
    prize->chestLight->SetActive(false);
    prize->confetti = Confetti(e);
    prize->glows = Glows(e);

    prize->positions = Layouts();
    // Ordered by coin tier, 0 to 2, as CoinSort assigns them; another order would show the wrong
    // metal.
    prize->coinSprites = {eng::SpriteRef("CoinBronze"), eng::SpriteRef("CoinSilver"),
                          eng::SpriteRef("CoinGold")};
    prize->jellyCoinSprite = eng::SpriteRef("CoinJelly");
    prize->arcadeTicketSprite = eng::SpriteRef("Arcade Ticket");
    prize->coinColours = Blend({1, 0.86f, 0.35f, 1}, {1, 0.62f, 0.2f, 1});
    // One gradient per band of five item ids: 0 to 4 use the first, and 25 upwards all use the
    // sixth.
    prize->itemColours = {Blend({0.55f, 0.95f, 0.55f, 1}, {0.3f, 0.8f, 0.5f, 1}),
                          Blend({0.5f, 0.8f, 1, 1}, {0.35f, 0.55f, 1, 1}),
                          Blend({0.8f, 0.6f, 1, 1}, {0.6f, 0.4f, 0.95f, 1}),
                          Blend({1, 0.6f, 0.85f, 1}, {1, 0.4f, 0.6f, 1}),
                          Blend({1, 0.75f, 0.45f, 1}, {1, 0.5f, 0.3f, 1}),
                          Blend({1, 0.95f, 0.6f, 1}, {1, 0.8f, 0.3f, 1})};

    eng::Object& canvas = *screen.canvas;
    // Left empty here, since Prize::Start writes the prompt. It shares its place with the next
    // button, which works because OpenAnimation hides the label before it shows the button.
    prize->instructions = kit::Label(&canvas, "Label", "", 64, {0, -430}, {1400, 110}, palette::white);
    Prize* chestRef = prize;
    ButtonDL* next = kit::Button(&canvas, "NEXT", {0, -430}, {420, 130}, [chestRef] { chestRef->Next(); },
                                 {.pulse = true, .firstSelection = true});
    prize->nextButton = &next->GetObject();
    // Must start inactive: Prize::Update treats an active button as permission to leave, so the
    // opening press would otherwise skip the reveal.
    prize->nextButton->SetActive(false);
}
}  // namespace

ENG_TEMPLATE(Prize::kPrizeTemplate, BuildPrizeObject)
ENG_SCENE("Prize", -1, BuildPrize)
