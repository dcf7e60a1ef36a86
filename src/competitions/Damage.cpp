/*
 * Spawns and animates floating numbers on a canvas, from a point given in world space. Spawn makes
 * the object, and one of the two public-facing Init forms fills in text, colour and icon before
 * handing over to the Init that takes only a position. That one places the number under a canvas,
 * gives it a random lean and starts Animate. Animate pops the number up, lets it drift sideways
 * while Turn straightens it, and destroys the object at the end. Init must run once per number,
 * because it records the parts' offsets before they are first turned.
 */
#include "competitions/Damage.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"

namespace {
constexpr float kPopSpeed = 4;  // the pop lasts 0.25 s
constexpr float kPopScale = 1.5f;
constexpr float kRise = 2;          // world units along the number's up at the curve's 1
constexpr float kDriftSpeed = 500;  // canvas units per second at full speed
constexpr float kWobble = 50;       // canvas units
constexpr float kViewMargin = 2;    // world units beyond the camera's view

// An object that has no Canvas component does not end the search; the next choice is tried. The
// result can still be null.
eng::Canvas* FindCanvas(eng::Engine& engine) {
    if (eng::Object* o = Damage::canvas.Get())
        if (auto* c = o->Get<eng::Canvas>()) return c;
    if (eng::Object* o = engine.Find("Canvas"))
        if (auto* c = o->Get<eng::Canvas>()) return c;
    return engine.FindFirst<eng::Canvas>();
}

// Positive degrees turn counter-clockwise with y up: (0, 1) by 90 becomes (-1, 0).
eng::Vec2 Rotated(eng::Vec2 v, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// World points and canvas points through the main camera, which frames the ducks.
eng::Vec2 WorldToCanvas(const eng::Canvas& canvas, eng::Vec3 world) {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return canvas.WorldToCanvas(world);
    return canvas.ScreenToCanvas(cam->WorldToScreenPoint(world).xy());
}

// The way back from WorldToCanvas through the same camera. Only x is needed, for the side of the
// centre and the edges of the view.
float CanvasToWorldX(const eng::Canvas& canvas, eng::Vec2 point) {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return canvas.CanvasToWorld(point).x;
    const eng::Vec2 screen = canvas.CanvasToScreen(point);
    return cam->ScreenToWorldPoint({screen.x, screen.y, 0}).x;
}
}  // namespace

// Returns null after logging when the template is missing or has no Damage on it, so callers must
// check before calling Init.
Damage* Damage::Spawn(eng::Engine& engine) {
    eng::Object* o = eng::TemplateRef(kDamageTemplate).Instantiate();
    Damage* d = o ? o->Get<Damage>() : nullptr;
    if (!d) eng::Log::Error(eng::LogText("Template \"", kDamageTemplate, "\" gave no Damage number"));
    (void)engine;
    return d;
}

void Damage::HideAll(eng::Engine& engine) {
    for (Damage* d : engine.FindAll<Damage>(true)) engine.Destroy(&d->GetObject());
}

const Damage::ElementInfo* Damage::InfoOf(Items::Element element) const {
    for (const ElementInfo& info : elementInfos)
        if (info.element == element) return &info;
    return nullptr;
}

// An element without an entry still shows its figure, in white and without an icon.
void Damage::Init(int damage, eng::Vec3 position, Items::Element element, bool critical) {
    const ElementInfo* info = InfoOf(element);
    if (!info)
        eng::Log::Warning(
            eng::LogText("Damage number has no colour for element ", static_cast<int>(element)));
    if (eng::Text* t = text.Get()) {
        t->text = std::to_string(damage);
        t->color = info ? info->colour : eng::Color::White();
    }
    if (eng::Text* s = shadow.Get()) s->text = std::to_string(damage);
    if (eng::Image* i = icon.Get()) {
        const bool shown = info && info->icon.IsSet();
        // Switched both ways, so the icon's state in the template does not matter.
        i->GetObject().SetActive(shown);
        if (shown) i->sprite = eng::Sprites::Load(info->icon.Name());
    }
    if (eng::Object* bg = criticalBG.Get()) bg->SetActive(critical);
    Init(position);
}

void Damage::Init(const std::string& damage, eng::Vec3 position, const eng::SpriteRef& iconSprite,
                  eng::Color colour) {
    if (eng::Text* t = text.Get()) {
        t->text = damage;
        t->color = colour;
    }
    if (eng::Text* s = shadow.Get()) s->text = damage;
    if (eng::Image* i = icon.Get()) {
        i->GetObject().SetActive(iconSprite.IsSet());
        if (iconSprite.IsSet()) i->sprite = eng::Sprites::Load(iconSprite.Name());
    }
    if (eng::Object* bg = criticalBG.Get()) bg->SetActive(false);
    Init(position);
}

// A point at exactly 0 counts as right of the centre. Its lean is never 0, so the rise along the
// number's up also moves it to the right, which gives DriftStep a side to go to.
float Damage::LeanDegrees(float x, eng::Random& r) {
    return x < 0 ? static_cast<float>(r.RangeInclusive(0, 44))
                 : static_cast<float>(r.RangeInclusive(-45, -1));
}

// At world x 3, speed 0.5 and a frame of 0.02 s the step is 0.5 * 1 * 0.02 * 500 = 5 canvas units.
// At exactly 0 there is no step.
float Damage::DriftStep(float worldX, float speed, float dt) {
    const float side = worldX < 0 ? -1.0f : (worldX > 0 ? 1.0f : 0.0f);
    return speed * side * dt * kDriftSpeed;
}

void Damage::Init(eng::Vec3 position) {
    startPosition = {position.x, position.y, 0};
    eng::Object& o = GetObject();
    eng::Canvas* c = FindCanvas(GetEngine());
    if (!c) {
        // The number is gone after this, so a caller should not go on using its pointer once Init
        // returns.
        eng::Log::Error("Damage number found no canvas to float on; removed");
        GetEngine().Destroy(&o);
        return;
    }
    o.SetParent(&c->GetObject(), false);
    o.SetAsFirstSibling();
    // The offsets must be taken before the first Turn, which overwrites the positions they are
    // read from.
    for (eng::Object* child : o.Children())
        if (auto* r = child->Get<eng::RectTransform>()) parts_.push_back({r, r->anchoredPosition});
    Turn(LeanDegrees(startPosition.x, random));
    // Starts at zero size, so nothing shows until the pop's first frame.
    o.SetLocalScale({0, 0, 1});
    StartRoutine(Animate());
}

// The canvas turns each graphic about its own pivot only, so the parts are turned one by one and
// their offsets from the number turned with them.
void Damage::Turn(float degrees) {
    GetObject().SetLocalRotation(degrees);
    // Each turn starts from the recorded offset, not from the current position, so repeated calls
    // do not add up. A part 10 to the right goes to 10 above at 90 degrees. Parts that no longer
    // exist are skipped.
    for (const Part& part : parts_)
        if (eng::RectTransform* r = part.rect.Get()) {
            r->GetObject().SetLocalRotation(degrees);
            r->anchoredPosition = Rotated(part.offset, degrees);
        }
}

eng::Routine Damage::Animate() {
    eng::Object& o = GetObject();
    auto* rect = o.Get<eng::RectTransform>();
    eng::Object* parent = o.Parent();
    eng::Canvas* c = parent ? parent->Get<eng::Canvas>() : nullptr;
    if (!rect || !c) {
        GetEngine().Destroy(&o);
        co_return;
    }
    rect->anchorMin = rect->anchorMax = {0, 0};
    const eng::Vec2 start = WorldToCanvas(*c, startPosition);
    // Measured by projecting a second point one world unit higher. If that lands 100 canvas units
    // away, a curve value of 1 lifts the number by 2 * 100 = 200 along its own up.
    const float canvasPerWorld = (WorldToCanvas(*c, startPosition + eng::Vec3{0, 1, 0}) - start).Length();
    // Reads the rotation at each call and sets the position afresh from the start point, so the
    // rise follows the lean and does not accumulate.
    auto place = [&](float curve) {
        const eng::Vec2 up = Rotated({0, 1}, o.LocalRotation());
        rect->anchoredPosition = start + up * (kRise * curve * canvasPerWorld);
    };
    place(animationCurve.Evaluate(0));

    for (float i = 0; i < 1;) {
        co_await eng::NextFrame();
        i = std::min(1.0f, i + kPopSpeed * eng::Time::deltaTime());
        const float curve = animationCurve.Evaluate(i);
        place(curve);
        o.SetLocalScale({curve * kPopScale, curve * kPopScale, 1});
    }

    float i = 0, speed = 0;
    const float startY = rect->anchoredPosition.y;
    // Brings the angle into -180..180, so a lean reported as 330 becomes -30 and straightens the
    // short way.
    float rotation = std::remainder(o.LocalRotation(), 360.0f);
    for (;;) {
        const float worldX = CanvasToWorldX(*c, rect->anchoredPosition);
        eng::Camera* cam = eng::Camera::Main();
        if (cam) {
            // Worked out again each frame, so a moving or zooming camera is followed.
            const float left = cam->ViewportToWorldPoint({0, 0.5f, 0}).x - kViewMargin;
            const float right = cam->ViewportToWorldPoint({1, 0.5f, 0}).x + kViewMargin;
            if (worldX < left || worldX > right) break;
        }
        const float dt = eng::Time::deltaTime();
        // Takes off a fiftieth per frame, whatever the frame time: 45 becomes 44.1, then about
        // 43.2.
        rotation -= rotation / 50;
        Turn(rotation);
        rect->anchoredPosition.x += DriftStep(worldX, speed, dt);
        // Sideways steps add up, while the height is set from the fixed startY and so swings at
        // most 50 units around it.
        rect->anchoredPosition.y = startY + std::sin(10 * i) * kWobble;
        i += dt * speed;
        // Speed grows from 0 to 1 over the first second, so the slide and the wobble start gently.
        speed = std::min(1.0f, speed + dt);
        // Without a camera there are no edges to cross, so the number ends once i passes 10, after
        // roughly 10.5 s.
        if (!cam && i > 10) break;
        co_await eng::NextFrame();
    }
    GetEngine().Destroy(&o);
}
