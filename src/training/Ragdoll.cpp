/*
 * Disables the listed behaviours before freeing the body's constraints, so they are already off
 * when the spin is added.
 */
#include "training/Ragdoll.h"

void Ragdoll::RagDoll(float angularVelocity) {
    for (auto& behaviour : behaviours)
        if (eng::Behaviour* b = behaviour.Get()) b->SetEnabled(false);
    eng::Rigidbody2D* body = rb.Get();
    // Without a body the behaviours are still switched off.
    if (!body) return;
    body->SetConstraints(eng::FreezeNone);
    body->SetAngularVelocity(body->AngularVelocity() + angularVelocity);
}

ENG_REGISTER(Ragdoll, void, [](eng::TypeBuilder<Ragdoll>& t) { t.Method("RagDoll", &Ragdoll::RagDoll); })
