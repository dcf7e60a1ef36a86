// The "Shop Customer" template: a duck of random looks browsing the shop, an NPC with the first
// customer's id (the room adds one for the second) whose bubble says the line the room drew, idling
// through the customers' script.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "looks/VavoRig.h"
#include "overworld/OverworldHelpers.h"
#include "shop/ShopInside.h"
#include "story/CustomerNPC.h"
#include "story/NPC.h"
#include "story/OverworldAnimation.h"

namespace {
constexpr float kCustomerScale = 0.3f;
constexpr const char* kCustomerController = "Animations/Overworld/OverworldVavo.controller.json";

eng::Object* BuildCustomer(eng::Engine& e) {
    eng::Object* o = e.CreateObject(ShopInside::kCustomerTemplate);
    o->SetActive(false);
    eng::Object* holder = e.CreateObject("Graphics Holder", o);
    holder->SetLocalScale({kCustomerScale, kCustomerScale, 1});
    holder->SetLocalPosition({0, 0.36f, 0});
    vavo::RigOptions options;
    options.isPlayer = false;
    options.mode = VavoGraphics::Mode::overworld;
    VavoGraphics* graphics = vavo::CreateRig(e, holder, options);
    if (graphics->animator)
        graphics->animator->SetController(eng::AnimatorController::Load(kCustomerController));
    graphics->SetAppearance(vavo::RandomDressedLook(eng::GlobalRandom(), 0.6f, 0.5f));
    graphics->UpdateGraphics(false);
    auto* shadow = e.CreateObject("Shadow", o)->AddBehaviour<eng::SpriteRenderer>();
    shadow->sprite = eng::Sprites::Load("Overworld/Shadow");
    shadow->sortingOrder = -5;
    shadow->color.a = 0.1f;
    auto* npc = o->AddBehaviour<NPC>();
    npc->id = ShopInsideState::kFirstCustomerId;
    npc->vavoGraphics = graphics;
    // Browsing: its own copy of the customers' script of waits, turns and hops, varied as it loops.
    auto* customer = o->AddBehaviour<customerNPC>();
    customer->vavoGraphics = graphics;
    customer->sequence = customerNPC::CopyOfScript();
    auto* script = o->AddBehaviour<OverworldAnimation>();
    script->vavoGraphics = graphics;
    script->animator = graphics->animator;
    script->npc = npc;
    script->shadow = &shadow->GetObject();
    script->animationSequence = customer->sequence;
    o->AddBehaviour<DepthByRow>();
    o->SetActive(true);
    return o;
}
}  // namespace

ENG_TEMPLATE(ShopInside::kCustomerTemplate, BuildCustomer)
