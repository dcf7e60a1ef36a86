// The floating number's look: a bold figure with a dark shadow, the element's icon under it and a
// yellow burst behind it for a critical hit.
#include "competitions/Damage.h"
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"

namespace {
constexpr eng::Color kShadow = palette::ink.WithAlpha(0.85f);

// Each element gets a tint and an icon. E::none keeps plain white and an empty sprite reference,
// so a hit without an element has no picture of its own.
std::vector<Damage::ElementInfo> ElementColours() {
    using E = Items::Element;
    return {
        {E::none, {1, 1, 1, 1}, {}},
        {E::water, {0.45f, 0.8f, 1, 1}, eng::SpriteRef("Battle/Drop")},
        {E::ice, {0.78f, 0.96f, 1, 1}, eng::SpriteRef("Battle/Snowflake")},
        {E::fire, {1, 0.55f, 0.18f, 1}, eng::SpriteRef("Battle/Flame")},
        {E::electricity, {1, 0.92f, 0.25f, 1}, eng::SpriteRef("Battle/Bolt")},
    };
}

eng::Object* BuildDamageNumber(eng::Engine& engine) {
    eng::Object* o = kit::Node(nullptr, "Damage Number", {0, 0}, {260, 130});
    (void)engine;
    auto* d = o->AddBehaviour<Damage>();
    d->elementInfos = ElementColours();
    // The curve passes 1 before it settles: 0 at the start, 1.15 at 0.6, then back to 1 at the
    // end, a pop with 15 percent overshoot.
    d->animationCurve = eng::AnimationCurve({{0, 0, 0, 5}, {0.6f, 1.15f, 0, 0}, {1, 1, -0.5f, 0}});

    // The burst is created first, then the shadow, then the figure, because later siblings draw
    // over earlier ones. Another order would cover the number.
    eng::Object* burst = kit::Node(o, "Critical", {0, 0}, {250, 175});
    kit::AddImage(burst, "Battle/Critical")->raycastTarget = false;
    d->criticalBG = burst;

    // Shadow and figure share size, box and starting text, so the offset of 5 right and 6 down
    // alone makes the shadow; both texts have to change together.
    eng::Text* shadow = kit::Label(o, "Shadow", "0", 76, {5, -6}, {260, 130}, kShadow);
    shadow->wrap = false;
    d->shadow = shadow;
    eng::Text* figure = kit::Label(o, "Text", "0", 76, {0, 0}, {260, 130}, eng::Color::White());
    figure->wrap = false;
    d->text = figure;

    eng::Object* icon = kit::Node(o, "Icon", {0, -78}, {54, 54});
    eng::Image* image = kit::AddImage(icon, "");
    image->preserveAspect = true;
    image->raycastTarget = false;
    d->icon = image;
    return o;
}
}  // namespace

ENG_REGISTER(Damage, void, [](eng::TypeBuilder<Damage>& t) {
    t.Field("startPosition", &Damage::startPosition)
        .Field("elementInfos", &Damage::elementInfos)
        .Field("animationCurve", &Damage::animationCurve);
})

ENG_TEMPLATE(kDamageTemplate, BuildDamageNumber)
