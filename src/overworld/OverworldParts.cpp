#include "overworld/OverworldParts.h"

#include "engine/core/Log.h"

namespace overworld {
std::map<std::string, PartBuilder>& Parts() {
    static std::map<std::string, PartBuilder> parts;
    return parts;
}

bool AddPart(const std::string& name, PartBuilder build) {
    if (!Parts().emplace(name, std::move(build)).second)
        eng::Log::Error("Overworld: the part \"" + name + "\" is registered twice; the first one is kept");
    return true;
}

void BuildParts(eng::Engine& engine) {
    for (auto& [name, build] : Parts()) build(engine);
}
}  // namespace overworld
