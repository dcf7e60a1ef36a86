/*
 * Passes contacts on to other objects and, separately, rounds collider offsets. One relay sends
 * the parent the same kind of contact it received; the other picks the kind from the text of
 * `message` and falls back to a plain SendMessage when that text names no contact handler. Snap
 * takes no part in contacts: it is registered as a method and does its work when called.
 */
#include "core/behaviours/CollisionRelays.h"

#include <optional>

#include "core/util/BehaviourHelpers.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

void SendCollisionToParent::Relay(eng::ContactKind kind, const eng::Collision2D& c) {
    // An object without a parent relays nothing, and no warning is logged.
    if (eng::Object* parent = GetObject().Parent()) eng::SendContact(*parent, kind, c);
}

namespace {
// The match is exact and case-sensitive. An empty result tells Relay to send the name as a plain
// message, as it would for "Toggle".
std::optional<eng::ContactKind> HandlerKind(const std::string& name) {
    using K = eng::ContactKind;
    if (name == "OnCollisionBegin") return K::CollisionBegin;
    if (name == "OnCollisionStay") return K::CollisionStay;
    if (name == "OnCollisionEnd") return K::CollisionEnd;
    if (name == "OnTriggerBegin") return K::TriggerBegin;
    if (name == "OnTriggerStay") return K::TriggerStay;
    if (name == "OnTriggerEnd") return K::TriggerEnd;
    return std::nullopt;
}
}  // namespace

void SendMessageOnCollision::Relay(const eng::Collision2D& c) {
    eng::Object* target = reciever.Get();
    if (!target) {
        eng::Log::Warning("SendMessageOnCollision on \"" + GetObject().name +
                          "\": expected a receiver for \"" + message + "\", found none");
        return;
    }
    // The kind comes from `message`, not from the contact that fired: with the default
    // "OnCollisionBegin", a trigger contact also reaches the target as a collision begin.
    if (auto kind = HandlerKind(message))
        eng::SendContact(*target, *kind, c);
    else
        target->SendMessage(message);
}

void SnapColliderOffsets::Snap() {
    for (eng::Collider2D* collider : GetObject().GetAllInChildren<eng::Collider2D>(true)) {
        eng::Vec2 o = collider->Offset();
        collider->SetOffset(
            {behaviour_detail::RoundTo(o.x, snapValue.x), behaviour_detail::RoundTo(o.y, snapValue.y)});
    }
}

ENG_REGISTER(SendCollisionToParent, void, nullptr)
ENG_REGISTER(SendMessageOnCollision, void, [](eng::TypeBuilder<SendMessageOnCollision>& t) {
    t.Field("message", &SendMessageOnCollision::message).Field("reciever", &SendMessageOnCollision::reciever);
})
ENG_REGISTER(SnapColliderOffsets, void, [](eng::TypeBuilder<SnapColliderOffsets>& t) {
    t.Field("snapValue", &SnapColliderOffsets::snapValue).Method("Snap", &SnapColliderOffsets::Snap);
})
