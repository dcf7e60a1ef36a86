#pragma once
// Contact relays: a part passing its contacts to its parent, a contact turned into a message, and a
// layout tool that snaps collider offsets to a grid.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Events.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"

class SendCollisionToParent : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(SendCollisionToParent)
  public:
    void OnCollisionBegin(const eng::Collision2D& c) override { Relay(eng::ContactKind::CollisionBegin, c); }
    void OnTriggerBegin(const eng::Collision2D& c) override { Relay(eng::ContactKind::TriggerBegin, c); }

  private:
    void Relay(eng::ContactKind kind, const eng::Collision2D& c);
};

// Sends `message` to `reciever` when a contact begins. A contact handler's name passes the contact
// record on; any other name is sent as a plain message.
class SendMessageOnCollision : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(SendMessageOnCollision)
  public:
    std::string message = "OnCollisionBegin";
    eng::ObjectLink reciever;

    void OnCollisionBegin(const eng::Collision2D& c) override { Relay(c); }
    void OnTriggerBegin(const eng::Collision2D& c) override { Relay(c); }

  private:
    void Relay(const eng::Collision2D& c);
};

class SnapColliderOffsets : public eng::Behaviour {
    ENG_BEHAVIOUR(SnapColliderOffsets)
  public:
    eng::Vec2 snapValue{1, 1};

    void Snap();
};
