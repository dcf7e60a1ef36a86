#pragma once
// Recipes: a clip is a length and a list of layers (tones, noise, note sequences) mixed together.
// Renders a recipe file's clips into mono samples.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sfxgen {

struct RenderedClip {
    std::string name;
    std::string folder;  // under the output folder: "SFX" or "Music"
    int sampleRate = 44100;
    std::vector<float> samples;
};

// Throws std::runtime_error naming the clip and the field that is wrong.
std::vector<RenderedClip> RenderRecipes(const nlohmann::json& recipes);

}  // namespace sfxgen
