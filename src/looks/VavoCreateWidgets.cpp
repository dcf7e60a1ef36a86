/*
 * Builds the designer's clickable pieces and its confetti, and registers the hover effect and the
 * colour button template. The buttons share one pattern: an image takes the pointer, an
 * eng::Button reports the click, and HoverGrow enlarges the object along with its children.
 * Pointer events only set a flag in HoverGrow, and its Update moves the scale. OnClick puts the
 * click sound in front of the caller's action, while the colour button template carries a sound
 * listener of its own.
 */
#include "looks/VavoCreateWidgets.h"

#include <algorithm>

#include "core/audio/SFX.h"
#include "core/ui/Kit.h"
#include "engine/render/Sprite.h"
#include "looks/VavoCreate.h"

namespace designer {

bool HoverGrow::OnPointerEvent(const eng::PointerEvent& e) {
    if (e.type == eng::PointerEventType::Enter) over_ = true;
    if (e.type == eng::PointerEventType::Exit) over_ = false;
    return false;
}

void HoverGrow::Update() {
    const float target = over_ ? grownScale : 1.0f;
    // Unscaled time keeps the effect moving when game time is slowed or stopped. At 1.5 a second,
    // growing from 1 to 1.12 takes 0.08 seconds.
    const float step = GetEngine().GetTime().unscaledDeltaTime * 1.5f;
    // The clamp stops overshoot: from 1.10 with a step of 0.025 the result is 1.12, not 1.125.
    scale_ = scale_ < target ? std::min(target, scale_ + step) : std::max(target, scale_ - step);
    // Overwrites the object's scale on every update, so a mirrored object, like the scene's left
    // turning arrow, would lose its flip if given this behaviour.
    GetObject().SetLocalScale({scale_, scale_, 1});
}

// Adds a handler without replacing earlier ones, so a second call makes both run. f must not be
// empty, as calling an empty std::function throws.
void OnClick(eng::Button* button, std::function<void()> f) {
    button->onClick.AddListener([f = std::move(f)] {
        SFX::Play("Click");
        f();
    });
}

// The button sits on the outer object and the visible card is its child, handed back through card
// so that callers can hang pictures in it. Growing the outer object therefore scales the pictures
// too.
eng::Button* OptionCard(eng::Engine& e, eng::Object* parent, const char* name, float x, float y, float size,
                        eng::Object*& card) {
    eng::Object* option = kit::TopLeft(parent, name, x, y, size, size);
    auto* hit = option->AddBehaviour<eng::Image>();
    hit->color = eng::Color::Clear();
    auto* button = option->AddBehaviour<eng::Button>();
    button->targetGraphic = hit;
    option->AddBehaviour<HoverGrow>();
    card = kit::TopLeft(option, "Card", 0, 0, size, size);
    kit::Picture(card, "Designer/OptionCard");
    return button;
}

eng::Button* CaptionButton(eng::Engine& e, eng::Object* parent, const char* name, float x, float y, float w,
                           float h, const std::string& caption, eng::Color colour, float fontSize) {
    eng::Object* o = kit::TopLeft(parent, name, x, y, w, h);
    eng::Object* shadow = kit::TopLeft(o, "Shadow", 0, 8, w, h);
    // The shadow hangs 8 units below the face; without this, that strip would take the pointer as
    // well.
    kit::Rounded(shadow, palette::shadow)->raycastTarget = false;
    eng::Image* face = kit::Rounded(o, colour);
    auto* button = o->AddBehaviour<eng::Button>();
    button->targetGraphic = face;
    o->AddBehaviour<HoverGrow>()->grownScale = 1.05f;
    eng::Object* label = kit::TopLeft(o, "Caption", 0, 0, w, h);
    eng::Text* t = kit::AddText(label, caption, fontSize, palette::white);
    // The Pay caption contains a coin string, and the scene's coin counter uses the same sprite
    // asset.
    t->spriteAsset = "Ui/Coins";
    return button;
}

eng::ParticleSystem* ConfettiCannon(eng::Engine& e, const char* name, eng::Vec3 at, float angle, eng::Color a,
                                    eng::Color b) {
    eng::Object* o = e.CreateObject(name);
    o->SetPosition(at);
    auto* p = o->AddBehaviour<eng::ParticleSystem>();
    p->sprite = eng::Sprites::Load("Designer/Confetti");
    p->looping = false;
    p->playOnAwake = false;
    p->duration = 1;
    p->rateOverTime = 0;
    p->bursts = {{0, 90, 1, 0}, {0.15f, 60, 1, 0}};
    p->shape = eng::ParticleShape::Circle;
    p->radius = 0.2f;
    p->arc = 50;
    // Makes angle the middle of the 50-degree spread: -35 covers -60 to -10. The stars do the same
    // with 40 degrees, -55 to -15, and so stay inside the confetti.
    p->shapeRotation = angle - 25;
    p->startSpeed = {8, 15};
    p->startLifetime = {2.2f, 3.2f};
    p->startSize = {0.16f, 0.3f};
    p->startRotation = {0, 360};
    p->angularVelocity = {-400, 400};
    p->startColor = {a, b};
    p->gravityModifier = 0.22f;
    p->drag = 0.45f;
    p->simulationSpace = eng::SimulationSpace::World;
    p->sortingOrder = 200;

    eng::Object* sparkle = e.CreateObject("Stars", o);
    auto* s = sparkle->AddBehaviour<eng::ParticleSystem>();
    s->sprite = eng::Sprites::Load("Designer/Star");
    s->looping = false;
    s->playOnAwake = false;
    s->duration = 1;
    s->rateOverTime = 0;
    s->bursts = {{0.05f, 16, 1, 0}};
    s->radius = 0.2f;
    s->arc = 40;
    s->shapeRotation = angle - 20;
    s->startSpeed = {6, 10};
    s->startLifetime = {1.6f, 2.4f};
    s->startSize = {0.2f, 0.34f};
    s->angularVelocity = {-200, 200};
    s->startColor = {{1, 0.86f, 0.3f, 1}, {1, 1, 1, 1}};
    s->gravityModifier = 0.15f;
    s->drag = 0.6f;
    s->simulationSpace = eng::SimulationSpace::World;
    s->sortingOrder = 201;
    // Comes last so that the Stars child already exists when the stop is made.
    p->Stop(true, true);
    return p;
}

ENG_REGISTER(HoverGrow, void, nullptr)

}  // namespace designer

namespace {
// One colour button: a ring with the palette colour inside, in the child image "Colour".
eng::Object* BuildColourButton(eng::Engine&) {
    // At 76 wide and 83.7 apart, neighbours have a gap of about 7.7. The child must keep the name
    // "Colour", because BuildColourButtons looks it up to tint it and skips the tint if it is not
    // found.
    eng::Object* o = kit::Node(nullptr, VavoCreate::kColourButtonTemplate, {0, 0}, {76, 76});
    eng::Image* ring = kit::Picture(o, "Designer/Ring");
    ring->raycastTarget = true;  // the ring takes the clicks for the whole button
    auto* button = o->AddBehaviour<eng::Button>();
    button->targetGraphic = ring;
    o->AddBehaviour<designer::HoverGrow>()->grownScale = 1.15f;
    // Added here because BuildColourButtons attaches SetColour straight to onClick, without the
    // sound that OnClick would bring.
    button->onClick.AddListener([] { SFX::Play("Click"); });
    kit::Picture(kit::Fill(o, "Colour"), "Designer/Dot");
    kit::Picture(kit::Fill(o, "Shine"), "Designer/Shine");
    return o;
}
}  // namespace

ENG_TEMPLATE(VavoCreate::kColourButtonTemplate, BuildColourButton)
