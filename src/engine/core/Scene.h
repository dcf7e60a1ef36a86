#pragma once
// Scenes and object templates, each a builder function registered by name.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace eng {

class Engine;
class Object;

using SceneBuilder = std::function<void(Engine&)>;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;  // -1: loadable by name but not in the build's list
    SceneBuilder build;
};

class SceneRegistry {
  public:
    static SceneRegistry& Get();
    void Add(std::string name, int buildIndex, SceneBuilder build);
    const SceneInfo* Find(std::string_view name) const;
    // Takes a scene out (tests that must stay where they are); gives back what it held.
    std::optional<SceneInfo> Remove(std::string_view name);
    const SceneInfo* FindByIndex(int buildIndex) const;
    // The build's scene list, by build index.
    std::vector<const SceneInfo*> BuildList() const;
    std::vector<const SceneInfo*> All() const;

  private:
    std::map<std::string, SceneInfo, std::less<>> scenes_;
};

// Registers a scene from a static initialiser: ENG_SCENE("Splash", 1, BuildSplash);
struct SceneRegistrar {
    SceneRegistrar(std::string name, int buildIndex, SceneBuilder build) {
        SceneRegistry::Get().Add(std::move(name), buildIndex, std::move(build));
    }
};

using TemplateBuilder = std::function<Object*(Engine&)>;

class Templates {
  public:
    static Templates& Get();
    void Add(std::string name, TemplateBuilder build);
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;
    // Asked for a builder when no template of that name was added (data templates load this way);
    // what it returns is added under the name. An empty builder means there is none.
    using Resolver = std::function<TemplateBuilder(std::string_view name)>;
    void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }

    // Builds a template; returns null (and logs) when no template has that name.
    static Object* Instantiate(std::string_view name);
    static Object* Instantiate(std::string_view name, Vec3 position, float rotation = 0);
    static Object* Instantiate(std::string_view name, Object* parent, bool keepWorld = false);

  private:
    const TemplateBuilder* Find(std::string_view name) const;

    // Resolved builders are kept, so lookups fill the map.
    mutable std::map<std::string, TemplateBuilder, std::less<>> builders_;
    Resolver resolver_;
};

struct TemplateRegistrar {
    TemplateRegistrar(std::string name, TemplateBuilder build) {
        Templates::Get().Add(std::move(name), std::move(build));
    }
};

}  // namespace eng

#define ENG_CONCAT_INNER(a, b) a##b
#define ENG_CONCAT(a, b) ENG_CONCAT_INNER(a, b)
#define ENG_SCENE(name, index, builder) \
    [[maybe_unused]] static ::eng::SceneRegistrar ENG_CONCAT(eng_scene_, __COUNTER__){name, index, builder};
#define ENG_TEMPLATE(name, builder) \
    [[maybe_unused]] static ::eng::TemplateRegistrar ENG_CONCAT(eng_template_, __COUNTER__){name, builder};
