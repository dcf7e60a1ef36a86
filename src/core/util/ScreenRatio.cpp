/*
 * Turns the screen's width over height into a fraction between two reference shapes and blends
 * numbers, vectors or an object's transform by it. Each Lerp ends in At, the one place that
 * clamps, and the vector forms run the number forms once per component. The screen size is read
 * again on each call, but Start applies the result to the object just once.
 */
#include "core/util/ScreenRatio.h"

#include "engine/render/RenderSystem.h"

namespace {
float At(float from, float to, float t, bool clamped) {
    // From 10 to 20, a t of 1.5 gives 20 when clamped and 25 when not.
    if (clamped) t = t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
    return from + (to - from) * t;
}
}  // namespace

float Aspect::value() {
    eng::RenderSystem* rs = eng::CurrentRenderSystem();
    // With no render system the shape is taken as 16:9.
    eng::Vec2 size = rs ? rs->ScreenSize() : eng::Vec2{1280, 720};
    return size.x / size.y;
}

float Aspect::GetValue(float aspect1, float aspect2) {
    // The aspects must differ, as their difference is the divisor, but either order works.
    return (value() - aspect1) / (aspect2 - aspect1);
}

float Aspect::Lerp(float valueAt43, float valueAt169, bool clamped) {
    return At(valueAt43, valueAt169, (value() - k43) / kRange, clamped);
}

float Aspect::Lerp(float aspect1, float aspect2, float value1, float value2, bool clamped) {
    return At(value1, value2, GetValue(aspect1, aspect2), clamped);
}

eng::Vec3 Aspect::Lerp(eng::Vec3 valueAt43, eng::Vec3 valueAt169, bool clamped) {
    return {Lerp(valueAt43.x, valueAt169.x, clamped), Lerp(valueAt43.y, valueAt169.y, clamped),
            Lerp(valueAt43.z, valueAt169.z, clamped)};
}

eng::Vec3 Aspect::Lerp(float aspect1, float aspect2, eng::Vec3 value1, eng::Vec3 value2, bool clamped) {
    return {Lerp(aspect1, aspect2, value1.x, value2.x, clamped),
            Lerp(aspect1, aspect2, value1.y, value2.y, clamped),
            Lerp(aspect1, aspect2, value1.z, value2.z, clamped)};
}

void Aspect::Start() {
    GetObject().SetLocalPosition(Lerp(aspect1, aspect2, position1, position2, clamped));
    float s = Lerp(aspect1, aspect2, scale1, scale2, clamped);
    GetObject().SetLocalScale({s, s, s});
}

ENG_REGISTER(Aspect, void, [](eng::TypeBuilder<Aspect>& t) {
    t.Field("clamped", &Aspect::clamped)
        .Field("aspect1", &Aspect::aspect1)
        .Field("aspect2", &Aspect::aspect2)
        .Field("position1", &Aspect::position1)
        .Field("position2", &Aspect::position2)
        .Field("scale1", &Aspect::scale1)
        .Field("scale2", &Aspect::scale2);
})
