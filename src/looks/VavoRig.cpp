/*
 * Turns the part list of the shared sprite set into a tree of live objects and wires that tree to
 * the graphics behaviour on its root. Parts are made in list order and remembered by name, first
 * so that a child finds its parent and then so that the graphics get their pointers. Direction and
 * mode are stored before the closing draw, which needs them and the pointers in place. A separate
 * function rolls a random look from fixed id ranges.
 */
#include "looks/VavoRig.h"

#include <map>

#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/VavoAnimation.h"
#include "looks/VavoEffects.h"

namespace vavo {
namespace {
// These four names get an object but no renderer; another name counts as a drawn layer, so a new
// part that draws nothing itself must be added here.
bool HasSpriteLayer(const std::string& part) {
    return part != "head" && part != "hat" && part != "eye" && part != "costume";
}
}  // namespace

VavoGraphics* CreateRig(eng::Engine& engine, eng::Object* parent, const RigOptions& options) {
    const VavoGraphicsHolder& holder = VavoGraphicsHolder::Shared();
    eng::Object* root = engine.CreateObject("Vavo", parent);
    auto* g = root->AddBehaviour<VavoGraphics>();
    eng::Object* rig = engine.CreateObject("Graphics", root);
    if (options.withController) {
        auto* animator = rig->AddBehaviour<eng::Animator>();
        animator->SilenceWarnings(true);
        animator->SetController(eng::AnimatorController::Load(kControllerPath));
        g->animator = animator;
    }
    auto* events = rig->AddBehaviour<VavoAnimation>();
    events->smokePoof = eng::TemplateRef(kSmokePoofTemplate);
    events->waterSplash = eng::TemplateRef(kWaterSplashTemplate);
    events->waterRipples = AddRipples(engine, rig);

    // The lookup needs parents listed first: a part whose parent is not made yet hangs directly
    // under the "Graphics" object.
    std::map<std::string, eng::Object*> made;
    for (const VavoGraphicsHolder::RigPart& p : holder.parts) {
        auto it = made.find(p.parent);
        eng::Object* o = engine.CreateObject(p.name, it == made.end() ? rig : it->second);
        o->SetLocalPosition(p.position);
        if (HasSpriteLayer(p.name))
            o->AddBehaviour<eng::SpriteRenderer>()->sortingOrder =
                p.sortingOrder + options.sortingOrderOffset;
        if (!p.visible) o->SetActive(false);
        made[p.name] = o;
    }
    auto part = [&](const char* name) -> eng::Object* {
        auto it = made.find(name);
        return it == made.end() ? nullptr : it->second;
    };
    // A name the template lacks gives a null pointer, so an empty sprite set leaves all of these
    // null.
    g->body = part("body"), g->head = part("head"), g->hair = part("hair"), g->hat = part("hat");
    g->hatTop = part("hatTop"), g->hatBottom = part("hatBottom"), g->beak = part("beak"),
    g->eye = part("eye");
    g->eyeTop = part("eyeTop"), g->eyeBottom = part("eyeBottom"), g->costume = part("costume");
    g->costumeTop = part("costumeTop"), g->costumeBottom = part("costumeBottom");
    g->frontLeg = part("frontLeg"), g->frontFoot = part("frontFoot"), g->backLeg = part("backLeg");
    g->backFoot = part("backFoot");
    g->isPlayer = options.isPlayer;
    g->direction = options.direction;
    g->mode = options.mode;
    g->UpdateGraphics(false);
    return g;
}
}  // namespace vavo

namespace vavo {
// Id 0 is the bare choice: it comes from a failed chance, while a dressed roll starts at 1.
VavoAppearance RandomDressedLook(eng::Random& random, float hatChance, float costumeChance) {
    VavoAppearance look;
    look.hairID = random.RangeInclusive(0, 12);
    look.hatID = random.Chance(hatChance) ? random.RangeInclusive(1, 30) : 0;
    look.hatColourID = random.RangeInclusive(0, 5);
    look.costumeID = random.Chance(costumeChance) ? random.RangeInclusive(1, 30) : 0;
    look.costumeColourID = random.RangeInclusive(0, 5);
    look.bodyColourID = random.RangeInclusive(0, 44);
    look.eyeID = random.RangeInclusive(0, 19);
    look.eyeHue = random.Range(0.0f, 1.0f);
    return look;
}
}  // namespace vavo
