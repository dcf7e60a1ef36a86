/*
 * Adds four sprite pieces to a drawn character and swaps them in pairs as it turns. Dress creates
 * the pieces and the behaviour and hands over the graphics component; Update then reads that
 * component's direction every frame and shows the matching pair.
 */
#include "story/MotherVavo.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/VavoGraphics.h"
#include "profile/Transition.h"

namespace {
int MotherOrderOf(const eng::Object* part, int fallback) {
    const auto* r = part ? part->Get<eng::SpriteRenderer>() : nullptr;
    return r ? r->sortingOrder : fallback;
}

// The name serves as both object name and sprite file, so "Hair Top" loads "Npc/Mother/Hair Top";
// renaming a piece changes the sprite it asks for.
eng::Object* MotherPiece(eng::Object& parent, const std::string& name, eng::Vec2 at, int order, bool shown) {
    eng::Object* o = parent.GetEngine().CreateObject(name, &parent);
    o->SetLocalPosition({at.x, at.y, 0});
    o->layer = parent.layer;
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load("Npc/Mother/" + name);
    r->sortingOrder = order;
    o->SetActive(shown);
    return o;
}
}  // namespace

MotherVavo* MotherVavo::Dress(eng::Object& npc, VavoGraphics& graphics) {
    eng::Object* body = graphics.body ? graphics.body : &graphics.GetObject();
    const int hair = MotherOrderOf(graphics.hair, 20);
    // The apron goes one step over the costume top, or over the body if there is no costume
    // renderer, or over 0 if neither has one. A costume top at order 12 puts the apron at 13.
    const int front = MotherOrderOf(graphics.costumeTop, MotherOrderOf(graphics.body, 0)) + 1;
    auto* mother = npc.AddBehaviour<MotherVavo>();
    mother->dg = &graphics;
    mother->hairTop = MotherPiece(*body, "Hair Top", {0, 2.0f}, hair + 1, true);
    mother->hairSide = MotherPiece(*body, "Hair Side", {-0.75f, 1.55f}, hair + 1, false);
    mother->apronTop = MotherPiece(*body, "Apron Top", {0, -0.62f}, front, true);
    mother->apronSide = MotherPiece(*body, "Apron Side", {0.35f, -0.62f}, front, false);
    return mother;
}

void MotherVavo::Update() {
    // Without graphics there is no direction to follow, so the pieces stay as they are.
    if (!dg) return;
    auto show = [](const eng::ObjectRef& o, bool shown) {
        if (eng::Object* object = o.Get()) object->SetActive(shown);
    };
    // Only north and west switch the pair. Any other direction keeps the pair shown last, which is
    // the top pair until the first turn west.
    if (dg->direction == VavoGraphics::Direction::north) {
        show(hairTop, true);
        show(apronTop, true);
        show(hairSide, false);
        show(apronSide, false);
    } else if (dg->direction == VavoGraphics::Direction::west) {
        show(hairSide, true);
        show(apronSide, true);
        show(hairTop, false);
        show(apronTop, false);
    }
}

void MotherVavo::TestTransition() {
    const std::string scene = GetEngine().ActiveSceneName();
    Transition::ToScene(scene, Transition::Type::shiftRight, 1);
}

ENG_REGISTER(MotherVavo, void,
             [](eng::TypeBuilder<MotherVavo>& t) { t.Method("TestTransition", &MotherVavo::TestTransition); })
