/*
 * Equips the two event quest givers and starts their event when a conversation with them ends.
 * Equip attaches the event's data, its allocation master and an EventTalk to the character, plus
 * dancers for the street show or a waiting thanks script for the postmaster. EventTalk then
 * watches the shared dialogue state, and once the box has closed it hands the master its cast and
 * accepts the event.
 */
#include "story/EventQuestParts.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "overworld/OverworldVavo.h"
#include "story/BigDialogueState.h"
#include "story/NPCEvent.h"
#include "story/OverworldAnimation.h"
#include "story/OverworldNPCs.h"

ENG_REGISTER(EventTalk, void, nullptr)

namespace event_quests {
namespace {
// Body and hair are the appearance ids given to the dancer's figure.
struct Performer {
    eng::Vec2 offset;  // from the busker
    const char* script;
    int body, hair;
};
// Two dancers a step east of the busker, where he and the duck face while the show is on.
const Performer kDancers[] = {{{2, 0.5f}, "Street Show Dancer 1", 22, 4},
                              {{3, -0.5f}, "Street Show Dancer 2", 41, 9}};

// A missing script is logged and returned as null, and the caller still attaches its animation.
eng::AssetPtr<OverworldAnimationSequence> Script(const std::string& name) {
    const std::string path = "OverworldSequences/" + name;
    auto script = eng::GetAssets().Load<OverworldAnimationSequence>(path);
    if (!script) eng::Log::Error("Event quest: expected the script \"" + path + "\"; found none");
    return script;
}

// A script that waits for the event's "PlayNextAction" before it starts.
void AddWaitingScript(eng::Object& o, const std::string& name) {
    auto* animation = o.AddBehaviour<OverworldAnimation>();
    animation->animationSequence = Script(name);
    animation->waitToBeginAnimation = true;
}

// The offset is added to the busker's own position: a busker at (10, 4) puts the first dancer at
// (12, 4.5). Both offsets point east, so facing west turns the dancers towards him.
eng::Object* Dancer(eng::Engine& e, eng::Object& busker, const Performer& p) {
    eng::Object* o = e.CreateObject(std::string("Dancer ") + p.script, &busker);
    o->SetPosition(busker.Position() + eng::Vec3{p.offset.x, p.offset.y, 0});
    VavoAppearance look;
    look.bodyColourID = p.body;
    look.hairID = p.hair;
    VavoGraphics* graphics = OverworldNPCs::Figure(e, *o, look);
    graphics->ChangeDirection(VavoGraphics::Direction::west);
    AddWaitingScript(*o, p.script);
    return o;
}
}  // namespace

// Returns false for any other id, before anything has been attached to the character.
bool Equip(eng::Engine& e, eng::Object& character, int npcId) {
    QuestEvent event;
    event.id = npcId;
    if (npcId == EventAllocationMaster::kStreetShow) {
        event.type = QuestEvent::Type::Unique;
        event.eventName = "Street Show";
    } else if (npcId == EventAllocationMaster::kPostmaster) {
        event.type = QuestEvent::Type::Collectathon;
        event.eventName = "Lost Letters";
        event.questItems = {36, 37, 38};
        // Pat's thanks play once the letters are handed in.
        AddWaitingScript(character, "Postmaster Thanks");
    } else {
        return false;
    }
    character.AddBehaviour<NPCEvent>()->npcEvent = event;
    character.AddBehaviour<EventAllocationMaster>();
    auto* talk = character.AddBehaviour<EventTalk>();
    talk->npcId = npcId;
    // The performers keep the order of kDancers, and EventTalk::Update passes them on in that
    // order.
    if (npcId == EventAllocationMaster::kStreetShow)
        for (const Performer& p : kDancers) talk->performers.emplace_back(Dancer(e, character, p));
    return true;
}
}  // namespace event_quests

void EventTalk::Update() {
    // The dialogue state is shared by all speakers, so the talk counts only if this NPC was the
    // target while the box was showing. Closing the box after talking to someone else starts
    // nothing.
    if (BigDialogueState::showing) {
        if (OverworldVavo::currentTalkingTarget == npcId) talking_ = true;
        return;
    }
    if (!talking_) return;
    // Cleared before anything else, so one conversation accepts the event at most once, even
    // though Update keeps running.
    talking_ = false;
    auto* master = GetObject().Get<EventAllocationMaster>();
    if (!master) return;
    // The ducks of the scene: the dancers then the player's duck for the show; Pat himself for the letters.
    master->NPCDucks.clear();
    // Emptying the list first keeps a second conversation from adding the same ducks again.
    auto add = [master](eng::Object* o) {
        eng::ObjectLink link;
        link.Bind(o);
        master->NPCDucks.push_back(link);
    };
    if (npcId == EventAllocationMaster::kStreetShow) {
        for (const eng::ObjectRef& dancer : performers)
            if (eng::Object* o = dancer.Get()) add(o);
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) add(&duck->GetObject());
    } else {
        add(&GetObject());
    }
    // Called last, when the cast list is complete.
    master->AcceptEvent();
}
