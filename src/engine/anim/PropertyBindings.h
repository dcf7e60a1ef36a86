#pragma once
// Animated properties by name. Clips and timelines name a property ("position.x", "sprite",
// "color.a"); a binding says how to write it onto an object. Transforms and activation are built
// in. "sprite" and "color" are declared here without effect so clips that use them load and sample
// headless; the renderer's behaviours register the real writers under the same names.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

struct PropertyBinding {
    std::string name;                         // "position", "sprite"
    std::vector<std::string> componentNames;  // {"x", "y", "z"}; empty for a single value
    bool text = false;                        // takes texts (sprite names) instead of numbers
    std::function<void(Object&, int component, float value)> setNumber;
    std::function<void(Object&, const std::string& value)> setText;

    // -1 when the component is unknown; 0 for single-valued bindings named without a component.
    int ComponentIndex(std::string_view component) const;
    int ComponentCount() const {
        return componentNames.empty() ? 1 : static_cast<int>(componentNames.size());
    }
};

class PropertyBindings {
  public:
    static PropertyBindings& Get();
    // Adds a binding, or replaces the writers of one with the same name (pointers stay valid).
    void Register(PropertyBinding binding);
    const PropertyBinding* Find(std::string_view name) const;

    // "position.x" -> ("position", "x"); "rotation" -> ("rotation", "").
    static void Split(std::string_view property, std::string& base, std::string& component);

  private:
    PropertyBindings();
    std::map<std::string, std::unique_ptr<PropertyBinding>, std::less<>> bindings_;
};

}  // namespace eng
