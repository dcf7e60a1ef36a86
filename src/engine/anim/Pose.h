#pragma once
// Internal to the animation area: curves bound to the objects they move, and the pose that gathers
// sampled values (blending two states during a cross-fade) before writing them.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PropertyBindings.h"
#include "engine/core/Object.h"

namespace eng::anim_detail {

struct BoundCurve {
    const ClipCurve* curve = nullptr;
    Handle<Object> target;
    const PropertyBinding* binding = nullptr;
    int component = 0;
};

// Finds each curve's object under `root` and its binding; warns once per missing path or property.
std::vector<BoundCurve> BindCurves(const std::vector<ClipCurve>& curves, Object& root,
                                   std::string_view owner);

class Pose {
  public:
    void Clear();
    // Adds the curves sampled at `time`; with weight < 1 blends toward them from what is there.
    void Sample(const std::vector<BoundCurve>& curves, float time, float weight);
    void Apply() const;

  private:
    struct Value {
        Object* target;
        const PropertyBinding* binding;
        int component;
        float number;
        const std::string* text;
    };
    struct KeyHash {
        size_t operator()(const std::tuple<const void*, const void*, int>& k) const {
            return std::hash<const void*>()(std::get<0>(k)) * 31 +
                   std::hash<const void*>()(std::get<1>(k)) * 7 + static_cast<size_t>(std::get<2>(k));
        }
    };
    std::vector<Value> values_;
    std::unordered_map<std::tuple<const void*, const void*, int>, size_t, KeyHash> index_;
};

}  // namespace eng::anim_detail
