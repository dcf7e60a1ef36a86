// The parents' final scene outside the Grand Tournament: Mum and Dad wait on the plaza only once the
// grand championship is won (the story shows the scene as the duck comes out). Talking to both plays
// their little scene under the letterbox bars while the credits wait their ten seconds. The arena's
// bouncer, too, waits here for the story to call him.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldParts.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "story/NPC.h"
#include "story/OverworldAnimation.h"
#include "story/OverworldNPCs.h"

namespace final_scene {
namespace {

using Action = OverworldAnimationSequence::Action;
using Type = OverworldAnimationSequence::ActionType;

Action Say(const char* text, float seconds) {
    Action a;
    a.actionType = Type::say;
    a.text = text;
    a.speakTime = seconds;
    return a;
}
Action Of(Type type, float wait = 0) {
    Action a;
    a.actionType = type;
    a.waitTime = wait;
    return a;
}
Action Face(VavoGraphics::Direction d) {
    Action a;
    a.actionType = Type::turn;
    a.direction = d;
    return a;
}

std::shared_ptr<OverworldAnimationSequence> Script(bool mum) {
    auto s = std::make_shared<OverworldAnimationSequence>();
    using D = VavoGraphics::Direction;
    if (mum)
        s->sequence = {Of(Type::hop),
                       Say("My little champion!", 2.2f),
                       Of(Type::wait, 0.4f),
                       Face(D::east),
                       Say("Shall we go home, dear?", 2.2f),
                       Of(Type::hop),
                       Of(Type::hop),
                       Face(D::south),
                       Say("Hooray!", 1.6f)};
    else
        s->sequence = {Of(Type::wait, 0.8f), Of(Type::hop),  Say("That's my duck!", 2.2f),
                       Of(Type::wait, 1.2f), Face(D::west),  Say("After the party!", 2.2f),
                       Of(Type::hop),        Face(D::south), Of(Type::hop),
                       Say("Hooray!", 1.6f)};
    return s;
}

void BuildFinalScene(eng::Engine& e) {
    Overworld* story = e.FindFirst<Overworld>(true);
    eng::Object* scene = e.CreateObject("Final Scene");
    scene->SetActive(false);
    int parents = 0;
    for (const auto& list : eng::GetAssets().LoadAll<OverworldNPCs>("OverworldNPCs"))
        for (const auto& p : list->npcs) {
            if (p.id == OverworldNPCs::kArenaBouncer) {
                // He waits hidden; the story stands him at the arena door once the game is beaten.
                if (NPC* bouncer = OverworldNPCs::Create(e, p, nullptr)) {
                    bouncer->GetObject().SetActive(false);
                    if (story) story->arenaBouncer = eng::ObjectRef(&bouncer->GetObject());
                }
                continue;
            }
            if (!OverworldNPCs::InFinalScene(p.id)) continue;
            NPC* npc = OverworldNPCs::Create(e, p, scene);
            if (!npc) continue;
            auto* animation = npc->GetObject().AddBehaviour<OverworldAnimation>();
            animation->waitToBeginAnimation = true;
            animation->freezePlayerMovement = p.id == OverworldNPCs::kFinalMum;
            animation->animationSequence = Script(p.id == OverworldNPCs::kFinalMum);
            ++parents;
        }
    if (parents != 2)
        eng::Log::Warning(eng::LogText("Overworld: the final scene expects both parents; found ", parents));
    if (story) story->finalCutscene = eng::ObjectRef(scene);
    // The camera holds the tower's doorstep with both parents in view while the scene is on.
    SmoothFollowHardBoundaries* camera = e.FindFirst<SmoothFollowHardBoundaries>(true);
    if (camera && camera->outsideGrandTournament.position == eng::Vec3{}) {
        camera->outsideGrandTournament.position = {0, 153.5f, -20};
        camera->outsideGrandTournament.orthographicSize = camera->outsideGrandTournament.orthographicSize43 =
            3;
    }
}

}  // namespace
}  // namespace final_scene

ENG_OVERWORLD_PART("Final Scene", final_scene::BuildFinalScene);
