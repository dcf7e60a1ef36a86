#pragma once
// The built-in shader sources: the shared vertex stage, the prelude every fragment shader gets,
// and the game's named shaders.
#include <functional>

#include "engine/render/Material.h"

namespace eng::detail {

const char* SpriteVertexSource();
const char* FragmentPrelude();
const char* PostEffectFragment();
void RegisterBuiltinShaders(const std::function<void(ShaderSource)>& add);
void RegisterGameShaders(const std::function<void(ShaderSource)>& add);
void RegisterBuiltinMaterials(const std::function<void(std::string, std::string_view)>& add);

}  // namespace eng::detail
