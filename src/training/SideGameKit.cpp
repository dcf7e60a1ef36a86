/*
 * Assembles the common pieces of side game scenes through free functions that keep no state of
 * their own. Each creates its objects and either returns them or, for the countdown ring, binds
 * them to the caller's clock, so the caller drives them afterwards. The clock and the ring meet
 * only through that binding: CountdownDisplay::Step later writes to the image and label created
 * here.
 */
#include "training/SideGameKit.h"

#include "core/ui/Kit.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoRig.h"
#include "training/CountdownDisplay.h"

namespace side_games {

eng::Object* Sprite(eng::Engine& e, const char* name, eng::Object* parent, const std::string& folder,
                    const std::string& sprite, eng::Vec3 at, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition(at);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    // The folder is joined on as it stands, so it must end with its own slash: "Art/" and "Cloud"
    // give "Art/Cloud", while "Other/Cloud" is used unchanged.
    r->sprite = eng::Sprites::Load(sprite.find('/') == std::string::npos ? folder + sprite : sprite);
    r->sortingOrder = order;
    return o;
}

Duck MakeDuck(eng::Engine& e, eng::Vec3 at, float scale, const DuckBody* body) {
    Duck duck;
    duck.object = e.CreateObject("Vavo");
    // Coin::OnTriggerBegin pays out only to an object with this tag.
    duck.object->tag = "Vavo";
    duck.object->SetPosition(at);
    if (body) {
        duck.body = duck.object->AddBehaviour<eng::Rigidbody2D>();
        duck.body->SetGravityScale(body->gravityScale);
        auto* collider = duck.object->AddBehaviour<eng::CircleCollider2D>();
        // The collider sits on the outer object, above the scaled holder, so scale does not change
        // it: a duck at scale 0.5 still has the default radius of 0.55.
        collider->SetRadius(body->radius);
        collider->SetMaterial(body->material);
    }
    vavo::RigOptions options;
    options.direction = VavoGraphics::Direction::east;
    // The rig's animations drive its own scale, so the duck's size sits on a holder above it.
    duck.holder = e.CreateObject("Vavo Graphics Holder", duck.object);
    duck.holder->SetLocalScale({scale, scale, 1});
    duck.holder->SetLocalPosition({0, 0.05f, 0});
    duck.graphics = vavo::CreateRig(e, duck.holder, options);
    duck.graphics->DrawEveryFacing();
    duck.graphics->currentAnimation = VavoGraphics::AnimationName::standingSide;
    return duck;
}

void CountdownRing(eng::Object* canvas, CountdownDisplay& clock, const char* startText) {
    eng::Object* timer = kit::Anchored(canvas, "Timer", {1, 1}, {-46, -46}, {170, 170});
    kit::Picture(kit::Fill(timer, "Face"), "Trainings/Swimming/TimerFace");
    eng::Image* ring = kit::Picture(kit::Fill(timer, "Ring"), "Trainings/Swimming/TimerRing");
    // Set up as a radial fill because CountdownDisplay::Step animates fillAmount and
    // fillClockwise.
    ring->type = eng::ImageType::Filled;
    ring->fillMethod = eng::FillMethod::Radial360;
    clock.spinner = eng::Ref<eng::Image>(ring);
    // startText stays until the first Step that leaves time on the clock replaces it.
    clock.timerText =
        eng::Ref<eng::Text>(kit::Label(timer, "Seconds", startText, 64, {0, 0}, {150, 90}, palette::white));
}

eng::Object* Panel(eng::Object* canvas, const char* name, const char* title, const char* line) {
    eng::Object* panel = kit::Fill(canvas, name);
    eng::Object* card = kit::Card(panel, "Card", {0, 0}, {900, 560});
    // The band and the line hang under the card rather than the panel, so moving the card carries
    // its contents along.
    eng::Object* band = kit::Node(card, "Title Band", {0, 200}, {900, 150});
    kit::Rounded(band, palette::plum);
    kit::ShadowLabel(band, "Title", title, 84, {0, 0}, {860, 140}, palette::gold);
    kit::Label(card, "Line", line, 44, {0, 30}, {800, 160}, palette::ink);
    return panel;
}

}  // namespace side_games
