#pragma once
// Collects the sprites to write and the manifest entries that point at them. Entries are left as
// placeholders until every SVG has been traced, then filled in with the file, size and pivot.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Svg.h"

namespace art {

using Json = nlohmann::ordered_json;

class AssetSet {
  public:
    // Registers a sprite file (relative to assets/); an empty sprite registers nothing.
    std::string Add(const std::string& path, const Sprite& sprite);
    // A sprite reference whose pivot is the point `at` of the drawing frame; null for "".
    static Json Ref(const std::string& path, Vec2 at = {});
    // Traces every registered sprite, on `threads` threads.
    void Write(int threads);
    // Replaces the placeholders made by Ref with {file, size, pivot}.
    void Resolve(Json& j) const;
    const std::map<std::string, WrittenSprite>& Written() const { return written_; }

  private:
    std::map<std::string, Sprite> sprites_;
    std::map<std::string, WrittenSprite> written_;
};

}  // namespace art
