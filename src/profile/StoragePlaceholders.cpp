/*
 * Registers three stub behaviours with the engine, one of them with a field; SimpleStorage
 * destroys its whole object on waking.
 */
#include "profile/StoragePlaceholders.h"

#include "engine/core/Engine.h"

ENG_REGISTER(SimpleStorage, void,
             [](eng::TypeBuilder<SimpleStorage>& t) { t.Field("mUserId", &SimpleStorage::mUserId); })
ENG_REGISTER(Online, void, [](eng::TypeBuilder<Online>&) {})
ENG_REGISTER(EventTracker, void, [](eng::TypeBuilder<EventTracker>&) {})

void SimpleStorage::Awake() {
    GetEngine().Destroy(ObjectPtr());
}
