#pragma once
#include <string>
#include <vector>

namespace preview {

// Problems with an SVG that SDL_image's rasteriser would draw wrongly: CSS <style> blocks and
// <text> are ignored, and gradients in bounding-box fractions come out flat.
std::vector<std::string> LintSvg(const std::string& text);

// Every sprite the manifests name exists, passes the lint, rasterises to something visible at its
// listed size; every list the duck drawing reads is complete; no SVG is left unreferenced.
// Prints each problem; returns the number found.
int CheckAssets(const std::string& assetRoot);

}  // namespace preview
