/*
 * Keeps quest events in the current save profile and carries them from accepted to completed.
 * NPCEvent adds its record at start; AcceptEvent later finds it by the id of the current talking
 * target, stores its index and sends the message named after its type. The handlers and
 * CompleteEvent reach the record again through that index, so it has to be set before any of them
 * runs. The street show finishes on a timer, the collecting quest as soon as its items are found.
 */
#include "story/NPCEvent.h"

#include "core/ui/Message.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "looks/VavoGraphics.h"
#include "overworld/OverworldVavo.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "story/Dialogue.h"
#include "story/NPC.h"

namespace {
std::vector<QuestEvent>& SavedEvents() {
    return SaveData::currentSaveProfile.events;
}
// Each name is sent as a message, so it must match the method name registered at the end of the
// file; renaming a handler means changing it in both places.
const char* HandlerName(QuestEvent::Type type) {
    switch (type) {
        case QuestEvent::Type::Collectathon:
            return "Collectathon";
        case QuestEvent::Type::Puzzle:
            return "Puzzle";
        case QuestEvent::Type::Story:
            return "Story";
        case QuestEvent::Type::Boss:
            return "Boss";
        case QuestEvent::Type::Achievements:
            return "Achievements";
        case QuestEvent::Type::Unique:
            return "Unique";
    }
    return "";
}
void Face(eng::Object* o, VavoGraphics::Direction direction) {
    if (!o) return;
    if (auto* graphics = o->GetInChildren<VavoGraphics>(true)) graphics->ChangeDirection(direction);
}
}  // namespace

// The id and the name together make the key, so one NPC can have several events. The pointer goes
// into the profile's vector and is good only until that vector grows or is replaced.
QuestEvent* NPCEvent::Saved(int id, const std::string& eventName) {
    for (QuestEvent& e : SavedEvents())
        if (e.id == id && e.eventName == eventName) return &e;
    return nullptr;
}

void NPCEvent::Start() {
    // Every load starts the NPC again; a second copy would grow the save and run the handler twice.
    if (!Saved(npcEvent.id, npcEvent.eventName)) SavedEvents().push_back(npcEvent);
}

// The range check covers -1 as well as an index left over from a longer list. The index stays
// usable when the vector grows, where a stored pointer might not, so callers fetch the record
// afresh.
QuestEvent* EventAllocationMaster::CurrentEvent() const {
    auto& events = SavedEvents();
    return currentEvent >= 0 && currentEvent < static_cast<int>(events.size()) ? &events[currentEvent]
                                                                               : nullptr;
}

void EventAllocationMaster::AcceptEvent() {
    auto& events = SavedEvents();
    for (size_t k = 0; k < events.size(); ++k) {
        // The search goes on past a match: each unfinished event of this NPC is started and
        // dispatched in list order, until a completed one ends the call.
        if (events[k].id != OverworldVavo::currentTalkingTarget) continue;
        if (events[k].completed) {
            eng::Log::Info("Event already Complete");
            return;
        }
        events[k].started = true;
        // The handler finds its event through CurrentEvent, so the index is stored before the
        // message goes out.
        currentEvent = static_cast<int>(k);
        eng::Log::Info(eng::LogText("Event Accepted for NPC ID: ", events[k].id));
        GetObject().SendMessage(HandlerName(events[k].type));
    }
}

void EventAllocationMaster::Collectathon() {
    eng::Log::Info("Collectathon func running");
    QuestEvent* event = CurrentEvent();
    if (!event || event->questItems.empty()) return;
    // The search counts up from the first id, so the quest's items need consecutive ids: a first
    // id of 40 and three items means 40, 41 and 42.
    const int first = event->questItems.front();
    const int n = static_cast<int>(event->questItems.size());
    for (int i = 0; i < n; ++i) {
        // One missing item ends the attempt before anything is changed, so the event stays open
        // and nothing is taken from the inventory.
        if (!Items::GetFromInventory<QuestItem>(first + i)) {
            eng::Log::Info("stopped searching as one item = null");
            return;
        }
        if (auto item = Items::GetItem<QuestItem>(first + i); item && item->id == event->questItems[i])
            eng::Log::Info(eng::LogText("collected Q item: ", first + i));
        // The steps below run only in the last round, which is reached only when every item was
        // found.
        if (i < n - 1) continue;
        event->completed = true;
        for (int id = first + n - 1; id >= first; --id) Items::RemoveFromInventory<QuestItem>(id, false);
        Message::ShowMessage("here's a message");
        eng::Log::Info("All Items in INVENTORY = COMPLETE");
        if (event->id == kPostmaster && !NPCDucks.empty())
            if (eng::Object* duck = NPCDucks.front().Get()) duck->SendMessage("PlayNextAction");
    }
}

// Runs the street show: the NPC behaviour on this object and the last duck's OverworldVavo are
// switched off, both turn east, and the other ducks start their actions. Twenty seconds later
// CompleteEvent gives the last duck its control back.
void EventAllocationMaster::Unique() {
    QuestEvent* event = CurrentEvent();
    if (!event || event->id != kStreetShow) return;
    if (NPC* npc = GetObject().Get<NPC>()) npc->SetEnabled(false);
    if (!NPCDucks.empty())
        if (eng::Object* last = NPCDucks.back().Get()) {
            Face(last, VavoGraphics::Direction::east);
            if (auto* duck = last->Get<OverworldVavo>()) duck->SetEnabled(false);
        }
    Face(&GetObject(), VavoGraphics::Direction::east);
    // The last duck is left out. Writing k + 1 < size keeps an empty list out of the loop, where
    // size - 1 would wrap round to a huge unsigned number.
    for (size_t k = 0; k + 1 < NPCDucks.size(); ++k)
        if (eng::Object* duck = NPCDucks[k].Get()) duck->SendMessage("PlayNextAction");
    StartRoutine(Wait(20));
}

eng::Routine EventAllocationMaster::Wait(float seconds) {
    co_await eng::WaitSeconds{seconds};
    // The event is looked up again when the wait is over, so currentEvent has to stay on the show
    // until then.
    CompleteEvent();
}

void EventAllocationMaster::CompleteEvent() {
    QuestEvent* event = CurrentEvent();
    if (!event) return;
    event->completed = true;
    // This undoes what Unique did to the last duck, so any path that ends the show should come
    // through here.
    if (event->id == kStreetShow && !NPCDucks.empty())
        if (eng::Object* last = NPCDucks.back().Get())
            if (auto* duck = last->Get<OverworldVavo>()) duck->SetEnabled(true);
    Message::ShowMessage("Quest Complete");
}

ENG_REGISTER(NPCEvent, void, [](eng::TypeBuilder<NPCEvent>& t) { t.Field("npcEvent", &NPCEvent::npcEvent); })
ENG_REGISTER(EventAllocationMaster, void, [](eng::TypeBuilder<EventAllocationMaster>& t) {
    t.Field("NPCDucks", &EventAllocationMaster::NPCDucks)
        .Method("AcceptEvent", &EventAllocationMaster::AcceptEvent)
        .Method("Collectathon", &EventAllocationMaster::Collectathon)
        .Method("Unique", &EventAllocationMaster::Unique)
        .Method("CompleteEvent", &EventAllocationMaster::CompleteEvent)
        .Method("Puzzle", &EventAllocationMaster::Puzzle)
        .Method("Story", &EventAllocationMaster::Story)
        .Method("Achievements", &EventAllocationMaster::Achievements);
})
