// The overworld part that stands the region's NPCs on the map, and the one character builder the
// rooms' keepers and trainers share: a drawn duck at the overworld's scale and the NPC behaviour
// of its role. Every character blocks its own grid point, so the duck walks round it and stops
// beside it to talk rather than on it.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "engine/physics/Physics.h"
#include "looks/VavoRig.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/StoryBlockers.h"
#include "profile/SaveData.h"
#include "story/BigDialogue.h"
#include "story/EventQuestParts.h"
#include "story/Guard.h"
#include "story/MotherVavo.h"
#include "story/OverworldNPCs.h"
#include "story/QuestNPC.h"
#include "story/ShopKeeperNPC.h"
#include "story/TrainingNPC.h"
#include "story/Vozez.h"

ENG_ASSET_KIND(OverworldNPCs, eng::Asset, "OverworldNPCs")

namespace {
constexpr float kDuckScale = 0.3f;
constexpr int kStreamedPerFrame = 1;  // characters stood up in one frame while walking
constexpr int kLookFrames = 15;
// Characters stand while within this of the duck (well past the widest view) and go beyond the far box.
constexpr eng::Vec2 kNear{18, 11}, kFar{32, 22};
// The story's own figures of the guide, which the story finds as the scene is built, stand for good.
bool StandsForGood(int id) {
    return id == Vozez::kNpcId || id == Overworld::kSecondGuide;
}
constexpr int kRopeBridgeBlocker = 78;
// The grand dojo's master steps up onto the stair to the plaza once Master Dove has sent the duck on.
constexpr int kGrandDojoMaster = 112, kMasterStepsUpAt = 20;
// Narrower than a cell and lower than a row: steps beside the character pass, steps onto it do not.
constexpr eng::Vec2 kOwnPoint{0.9f, 0.4f};
constexpr const char* kControllerPath = "Animations/Overworld/OverworldVavo.controller.json";

void BuildNPCs(eng::Engine& e) {
    BigDialogue::Ensure();
    const bool left = SaveData::currentSaveProfile.wentLeft;
    eng::Object* root = e.CreateObject("NPCs");
    auto* stream = root->AddBehaviour<NPCStream>();
    int made = 0;
    for (const auto& list : eng::GetAssets().LoadAll<OverworldNPCs>("OverworldNPCs"))
        for (const auto& p : list->npcs) {
            if (!p.OnRoute(left) || OverworldNPCs::StoryShown(p.id)) continue;
            if (list->streamed && !StandsForGood(p.id)) {
                stream->placements.push_back({p, {}});
                ++made;
            } else if (OverworldNPCs::Create(e, p, root)) {
                ++made;
            }
        }
    if (made == 0) eng::Log::Warning("Overworld: no NPCs placed; expected assets in \"OverworldNPCs\"");
}
}  // namespace

void NPCStream::Update() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec2 at = duck->GetObject().Position().xy();
    // A jump across the map (a manhole, a flight, a door) looks again at once; walking, a few times
    // a second.
    const bool jumped = std::abs(at.x - lookedFrom_.x) > kNear.x || std::abs(at.y - lookedFrom_.y) > kNear.y;
    if (!first_ && !jumped && --wait_ > 0) return;
    wait_ = kLookFrames;
    lookedFrom_ = at;
    int made = 0;
    for (Streamed& s : placements) {
        const eng::Vec2 d = s.placement.position.xy() - at;
        const bool near = std::abs(d.x) <= kNear.x && std::abs(d.y) <= kNear.y;
        const bool far = std::abs(d.x) > kFar.x || std::abs(d.y) > kFar.y;
        if (eng::Object* o = s.figure.Get()) {
            if (far) {
                eng::Destroy(o);
                s.figure = {};
            }
            continue;
        }
        if (!near || (!first_ && !jumped && made >= kStreamedPerFrame)) continue;
        if (NPC* npc = OverworldNPCs::Create(GetEngine(), s.placement, &GetObject()))
            s.figure = eng::ObjectRef(&npc->GetObject());
        ++made;
    }
    // Some left for the next look: look again next frame.
    if (made >= kStreamedPerFrame) wait_ = 1;
    first_ = false;
}

size_t NPCStream::Standing() const {
    size_t n = 0;
    for (const Streamed& s : placements) n += s.figure.Get() != nullptr;
    return n;
}

VavoGraphics* OverworldNPCs::Figure(eng::Engine& e, eng::Object& o, const VavoAppearance& look) {
    eng::Object* holder = e.CreateObject("Graphics Holder", &o);
    holder->SetLocalScale({kDuckScale, kDuckScale, 1});
    holder->SetLocalPosition({0, 0.36f, 0});
    vavo::RigOptions options;
    options.isPlayer = false;
    options.mode = VavoGraphics::Mode::overworld;
    VavoGraphics* graphics = vavo::CreateRig(e, holder, options);
    if (graphics->animator) graphics->animator->SetController(eng::AnimatorController::Load(kControllerPath));
    graphics->SetAppearance(look);
    return graphics;
}

NPC* OverworldNPCs::Create(eng::Engine& e, const Placement& p, eng::Object* parent) {
    eng::Object* o = e.CreateObject("NPC " + std::to_string(p.id), parent);
    o->SetActive(false);
    o->SetPosition(p.position);
    if (p.id == kGrandDojoMaster && SaveData::currentSaveProfile.currentObjectiveID >= kMasterStepsUpAt)
        o->SetPosition(p.position + eng::Vec3{0, 0.5f, 0});
    VavoGraphics* graphics = Figure(e, *o, p.look);

    NPC* npc = p.role == Role::trainer      ? o->AddBehaviour<TrainingNPC>()
               : p.role == Role::questGiver ? o->AddBehaviour<QuestNPC>()
                                            : o->AddBehaviour<NPC>();
    if (p.role == Role::shopKeeper) o->AddBehaviour<ShopKeeperNPC>();
    npc->id = p.id;
    npc->npcName = p.name;
    npc->overrideName = p.overrideName;
    npc->raceArea = p.raceArea;
    npc->battleArena = p.battleArena;
    npc->autoSpeak = p.autoSpeak;
    npc->moveAfterBeaten = p.moveAfterBeaten;
    npc->amountToMove = p.amountToMove;
    npc->prizes = p.prizes;
    if (p.id == MotherVavo::kNpcId) MotherVavo::Dress(*o, *graphics);
    if (p.id == Vozez::kNpcId) o->AddBehaviour<Vozez>();
    Guard::Equip(e, *o, p.id);
    event_quests::Equip(e, *o, p.id);
    if (p.id == kRopeBridgeBlocker) {
        // Hopscotch Hal hops on the rope bridge's deck and lets nobody by while he is there.
        o->AddBehaviour<JumpingBlockerVavo>()->pos = {p.position, p.position};
        auto* box = o->AddBehaviour<eng::BoxCollider2D>();
        box->SetSize({3.5f, 0.45f});
    } else {
        o->AddBehaviour<eng::BoxCollider2D>()->SetSize(kOwnPoint);
    }
    o->AddBehaviour<DepthByRow>();
    o->SetActive(true);
    return npc;
}

ENG_REGISTER(NPCStream, void, [](eng::TypeBuilder<NPCStream>&) {})
ENG_OVERWORLD_PART("NPCs", BuildNPCs);
