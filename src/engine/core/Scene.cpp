/*
 * Keeps two maps of builder functions by name, one for scenes and one for object templates. The
 * scene side only stores and looks up; the template side also runs builders against the current
 * engine and asks a resolver for names it lacks. Lookups return pointers into the maps, which stay
 * valid until the entry is erased.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {

// Made on the first call, so registrars in any source file can use it during static
// initialisation, whatever order the files run in.
SceneRegistry& SceneRegistry::Get() {
    static SceneRegistry registry;
    return registry;
}

void SceneRegistry::Add(std::string name, int buildIndex, SceneBuilder build) {
    // A clash is logged but the scene is still added, and FindByIndex then returns whichever name
    // sorts first. Adding a known name replaces its entry.
    if (buildIndex >= 0)
        if (const SceneInfo* other = FindByIndex(buildIndex); other && other->name != name)
            Log::Error(LogText("Scene \"", name, "\" takes build index ", buildIndex, " already held by \"",
                               other->name, "\""));
    scenes_[name] = SceneInfo{name, buildIndex, std::move(build)};
}

std::optional<SceneInfo> SceneRegistry::Remove(std::string_view name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return std::nullopt;
    SceneInfo info = std::move(it->second);
    scenes_.erase(it);
    return info;
}

const SceneInfo* SceneRegistry::Find(std::string_view name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
}

const SceneInfo* SceneRegistry::FindByIndex(int buildIndex) const {
    for (const auto& [name, info] : scenes_)
        if (info.buildIndex == buildIndex) return &info;
    return nullptr;
}

std::vector<const SceneInfo*> SceneRegistry::BuildList() const {
    std::vector<const SceneInfo*> list;
    for (const auto& [name, info] : scenes_)
        if (info.buildIndex >= 0) list.push_back(&info);
    std::sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->buildIndex < b->buildIndex; });
    return list;
}

std::vector<const SceneInfo*> SceneRegistry::All() const {
    std::vector<const SceneInfo*> list;
    for (const auto& [name, info] : scenes_) list.push_back(&info);
    return list;
}

Templates& Templates::Get() {
    static Templates templates;
    return templates;
}

void Templates::Add(std::string name, TemplateBuilder build) {
    builders_[std::move(name)] = std::move(build);
}

bool Templates::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

const TemplateBuilder* Templates::Find(std::string_view name) const {
    if (auto it = builders_.find(name); it != builders_.end()) return &it->second;
    if (!resolver_) return nullptr;
    TemplateBuilder build = resolver_(name);
    if (!build) return nullptr;
    // Keeps the resolved builder, so later lookups skip the resolver. A miss is not stored and is
    // asked for again next time. Has() comes through here too and may fill the map.
    return &(builders_[std::string(name)] = std::move(build));
}

// Lists names added or already resolved; those the resolver could still supply are absent.
std::vector<std::string> Templates::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, b] : builders_) names.push_back(name);
    return names;
}

Object* Templates::Instantiate(std::string_view name) {
    const TemplateBuilder* build = Get().Find(name);
    if (!build) {
        Log::Error(LogText("No template named \"", name, "\""));
        return nullptr;
    }
    return (*build)(Engine::Current());
}

Object* Templates::Instantiate(std::string_view name, Vec3 position, float rotation) {
    Object* o = Instantiate(name);
    if (o) {
        o->SetPosition(position);
        o->SetRotation(rotation);
    }
    return o;
}

Object* Templates::Instantiate(std::string_view name, Object* parent, bool keepWorld) {
    Object* o = Instantiate(name);
    // With a null parent the object stays where its builder put it.
    if (o && parent) o->SetParent(parent, keepWorld);
    return o;
}

}  // namespace eng
