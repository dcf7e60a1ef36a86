#include "engine/anim/PropertyBindings.h"

#include "engine/core/Object.h"

namespace eng {
namespace {
float& Component(Vec3& v, int c) {
    return c == 0 ? v.x : (c == 1 ? v.y : v.z);
}
}  // namespace

int PropertyBinding::ComponentIndex(std::string_view component) const {
    if (componentNames.empty()) return component.empty() ? 0 : -1;
    for (size_t i = 0; i < componentNames.size(); ++i)
        if (componentNames[i] == component) return static_cast<int>(i);
    return -1;
}

PropertyBindings& PropertyBindings::Get() {
    static PropertyBindings registry;
    return registry;
}

PropertyBindings::PropertyBindings() {
    Register({"position",
              {"x", "y", "z"},
              false,
              [](Object& o, int c, float v) {
                  Vec3 p = o.LocalPosition();
                  Component(p, c) = v;
                  o.SetLocalPosition(p);
              },
              {}});
    Register({"scale",
              {"x", "y", "z"},
              false,
              [](Object& o, int c, float v) {
                  Vec3 s = o.LocalScale();
                  Component(s, c) = v;
                  o.SetLocalScale(s);
              },
              {}});
    Register({"rotation",
              {},
              false,
              [](Object& o, int, float v) {
                  Vec3 e = o.LocalEuler();
                  e.z = v;
                  o.SetLocalEuler(e);
              },
              {}});
    Register({"active",
              {},
              false,
              [](Object& o, int, float v) {
                  bool on = v > 0.5f;
                  if (o.ActiveSelf() != on) o.SetActive(on);
              },
              {}});
    Register({"sprite", {}, true, {}, [](Object&, const std::string&) {}});
    Register({"color", {"r", "g", "b", "a"}, false, [](Object&, int, float) {}, {}});
}

void PropertyBindings::Register(PropertyBinding binding) {
    auto it = bindings_.find(binding.name);
    if (it != bindings_.end()) {
        *it->second = std::move(binding);
        return;
    }
    std::string name = binding.name;
    bindings_.emplace(std::move(name), std::make_unique<PropertyBinding>(std::move(binding)));
}

const PropertyBinding* PropertyBindings::Find(std::string_view name) const {
    auto it = bindings_.find(name);
    return it == bindings_.end() ? nullptr : it->second.get();
}

void PropertyBindings::Split(std::string_view property, std::string& base, std::string& component) {
    size_t dot = property.rfind('.');
    if (dot == std::string_view::npos) {
        base = std::string(property);
        component.clear();
    } else {
        base = std::string(property.substr(0, dot));
        component = std::string(property.substr(dot + 1));
    }
}

}  // namespace eng
