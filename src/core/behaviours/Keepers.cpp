/*
 * Pins a position or rotation to a wanted value, and shifts a row so that its children sit
 * centred. The two keepers record their starting pose in Start and write over the object in
 * LateUpdate, so movement made during Update is replaced before the frame ends.
 */
#include "core/behaviours/Keepers.h"

#include "core/util/BehaviourHelpers.h"

using behaviour_detail::Signed;

void KeepPosition::Start() {
    startPosition = GetObject().Position();
}

void KeepPosition::LateUpdate() {
    eng::Vec3 p = GetObject().Position();
    // Each axis is pinned on its own, and z passes through as it was.
    if (keepXPosition) p.x = startPosition.x;
    if (keepYPosition) p.y = startPosition.y;
    GetObject().SetPosition(p);
}

void KeepRotation::Start() {
    if (halfStrength) initialLocalRotation = GetObject().LocalRotation();
}

void KeepRotation::LateUpdate() {
    eng::Object& obj = GetObject();
    float kept = rotationToKeep;
    if (halfStrength) {
        // The starting local rotation goes back first, so the world rotation read next reflects
        // the parent and not the result of the previous frame.
        obj.SetLocalRotation(initialLocalRotation);
        // Halfway between the unkept rotation and the wanted one: 40 from Signed with
        // rotationToKeep 0 and offset 0 gives 20.
        kept = offset + (Signed(obj.Rotation()) + rotationToKeep) * 0.5f;
    }
    obj.SetRotation(kept);
    if (limitRotation) {
        float a = Signed(obj.LocalRotation());
        // Adds only the shortfall: at -50 with a minimum of -30, 20 is added.
        if (a < minRotation) obj.SetLocalRotation(obj.LocalRotation() + minRotation - a);
        if (a > maxRotation) obj.SetLocalRotation(obj.LocalRotation() + maxRotation - a);
    }
    float a = Signed(obj.LocalRotation());
    // Closes a quarter of the gap each frame: from 0 towards 40 it shows 10, then 17.5.
    rotation = noSmoothing ? a : rotation + (a - rotation) * 0.25f;
    obj.SetLocalRotation(rotation);
}

void StayCentered::Update() {
    float sum = 0;
    int count = 0;
    for (const eng::Object* child : GetObject().Children()) {
        if (!child->ActiveInHierarchy()) continue;
        sum += child->LocalPosition().x;
        ++count;
    }
    // With nothing shown there is nothing to centre on: the row stays where it is.
    if (count == 0) return;
    // Moves opposite to the mean child x: children at 0, 2 and 4 with offset.x 1 put the row at
    // -1.
    GetObject().SetLocalPosition({offset.x - sum / static_cast<float>(count), offset.y, offset.z});
}

ENG_REGISTER(KeepPosition, void, [](eng::TypeBuilder<KeepPosition>& t) {
    t.Field("keepXPosition", &KeepPosition::keepXPosition)
        .Field("keepYPosition", &KeepPosition::keepYPosition);
})
ENG_REGISTER(KeepRotation, void, [](eng::TypeBuilder<KeepRotation>& t) {
    t.Field("rotationToKeep", &KeepRotation::rotationToKeep)
        .Field("offset", &KeepRotation::offset)
        .Field("halfStrength", &KeepRotation::halfStrength)
        .Field("limitRotation", &KeepRotation::limitRotation)
        .Field("minRotation", &KeepRotation::minRotation)
        .Field("maxRotation", &KeepRotation::maxRotation)
        .Field("noSmoothing", &KeepRotation::noSmoothing);
})
ENG_REGISTER(StayCentered, void,
             [](eng::TypeBuilder<StayCentered>& t) { t.Field("offset", &StayCentered::offset); })
