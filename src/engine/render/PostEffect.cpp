/*
 * Keeps one list of enabled effects for the whole process, in the order they were enabled;
 * RenderSystem reads it each frame and skips those of other engines.
 */
#include "engine/render/PostEffect.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace eng {
namespace {
std::vector<PostEffect*>& List() {
    static std::vector<PostEffect*> list;
    return list;
}
}  // namespace

PostEffect::~PostEffect() {
    // Without this, an effect destroyed while still enabled would leave a dangling pointer in the
    // list.
    if (registered_) std::erase(List(), this);
}

const std::vector<PostEffect*>& PostEffect::Active() {
    return List();
}

void PostEffect::OnEnable() {
    if (!registered_) List().push_back(this);
    registered_ = true;
}

void PostEffect::OnDisable() {
    std::erase(List(), this);
    registered_ = false;
}

ENG_REGISTER(PostEffect, void, [](TypeBuilder<PostEffect>& t) {
    t.Field("saturation", &PostEffect::saturation)
        .Field("vignetteIntensity", &PostEffect::vignetteIntensity)
        .Field("fringeIntensity", &PostEffect::fringeIntensity);
})

}  // namespace eng
