/*
 * Loads sprites and textures by name, reading an optional JSON file beside a sprite's image for
 * its settings, and caches the results. Sprites::Load and LoadSheet go through LoadEntry, which
 * finds the image, makes its texture and cuts it into sprites; LoadTexture shares the image
 * loading but keeps its own cache and reads no settings. The raster scale and the drawing-ahead
 * switch sit beside both caches and apply to images loaded afterwards. Failed loads log and give
 * the missing marker or its texture.
 */
#include "engine/render/Sprite.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/render/detail/ImageFile.h"

namespace eng {
namespace {

// One loaded image. LoadEntry stores it with at least one sprite, which Sprites::Load relies on
// when it takes the front one.
struct SheetEntry {
    std::shared_ptr<Texture> texture;
    std::vector<std::shared_ptr<Sprite>> sprites;  // the whole image first when the file names none
};

// The transparent comparator std::less<> lets the maps be searched by string_view without building
// a string.
struct Cache {
    std::map<std::string, SheetEntry, std::less<>> sheets;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    float rasterScale = 1.0f;
    bool rasteriseAhead = false;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The file for a name: an exact extension, else .svg then .png.
std::string FindImage(const std::string& base) {
    namespace fs = std::filesystem;
    if (base.empty()) return {};
    std::string ext = fs::path(base).extension().string();
    // Other extensions count as part of the name, so "v1.2" is tried as "v1.2.svg" and then
    // "v1.2.png".
    if ((ext == ".svg" || ext == ".png") && fs::is_regular_file(base)) return base;
    for (const char* e : {".svg", ".png"})
        if (fs::is_regular_file(base + e)) return base + e;
    return {};
}

// A missing key gives the fallback silently; a value of the wrong shape gives it with an error
// naming the file.
Vec2 ReadPair(const nlohmann::json& j, const char* key, Vec2 fallback, const std::string& file) {
    if (!j.contains(key)) return fallback;
    const auto& v = j[key];
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
        return {v[0].get<float>(), v[1].get<float>()};
    Log::Error(LogText(file, ": \"", key, "\" should be [x, y], found ", v.dump()));
    return fallback;
}

bool ReadFour(const nlohmann::json& v, float out[4]) {
    if (!v.is_array() || v.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

// Gives an object in every case, so callers can look up keys without checking. An image without
// settings is normal and logs nothing; a file that does not parse to an object is logged.
nlohmann::json ReadSidecar(const std::string& imagePath) {
    std::string path = std::filesystem::path(imagePath).replace_extension(".json").string();
    std::ifstream in(path);
    if (!in) return nlohmann::json::object();
    auto j = ParseJsonOrDiscarded(std::string(std::istreambuf_iterator<char>(in), {}));
    if (j.is_discarded() || !j.is_object()) {
        Log::Error(LogText(path, ": expected a JSON object with sprite settings; using defaults"));
        return nlohmann::json::object();
    }
    return j;
}

std::shared_ptr<Texture> CheckerTexture() {
    std::vector<Color32> px(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            px[y * 8 + x] = ((x / 2 + y / 2) % 2) ? Color32{255, 0, 255} : Color32{40, 0, 40};
    auto t = Texture::FromPixels(8, 8, std::move(px), true, "Missing");
    t->filterMode = FilterMode::Point;
    return t;
}

// SVG art is drawn when its pixels are first needed (or at once on the raster workers when drawing
// ahead); PNG files are decoded here.
std::shared_ptr<Texture> LoadImageTexture(const std::string& file, float scale, bool readable,
                                          detail::LoadedImage& image, std::string& error) {
    bool svg = file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    if (!svg) {
        if (!detail::LoadImageFile(file, scale, image, error)) return nullptr;
        return Texture::FromPixels(image.width, image.height, std::move(image.pixels), readable, file);
    }
    // Shared ownership keeps the SVG text alive for the deferred drawing and lets copies of the
    // callback share it.
    auto text = std::make_shared<std::string>();
    // Only the size is worked out here, because the texture and the sprite rectangles need it
    // before there are pixels.
    if (!detail::ReadSvgSize(file, scale, image, *text, error)) return nullptr;
    int w = image.width, h = image.height, rw = image.requestWidth, rh = image.requestHeight;
    // Captures by value because it can run after this function has returned. A drawing failure
    // then comes too late to return an error, so it is logged here.
    auto make = [text, w, h, rw, rh, file] {
        std::vector<Color32> pixels;
        std::string why;
        if (!detail::RasteriseSvg(*text, rw, rh, w, h, pixels, why))
            Log::Error(LogText("Sprite file ", file, " could not be drawn: ", why, "; it shows clear"));
        return pixels;
    };
    return Texture::Deferred(w, h, std::move(make), TheCache().rasteriseAhead, readable, file);
}

// The pointer refers into the sheet map: adding sheets leaves it valid, but Unload, UnloadUnused
// or ClearCache can end it. Failures are not cached, so asking again searches the disk and logs
// again.
const SheetEntry* LoadEntry(std::string_view name) {
    Cache& cache = TheCache();
    if (auto it = cache.sheets.find(name); it != cache.sheets.end()) return &it->second;
    std::string file = FindImage(AssetPath(std::string("Sprites/") + std::string(name)));
    if (file.empty()) {
        Log::Error(
            LogText("Sprite \"", name, "\" not found: expected assets/Sprites/", name, ".svg or .png"));
        return nullptr;
    }
    auto meta = ReadSidecar(file);
    // The file's own rasterScale multiplies the global one: 2 globally and 1.5 in the file give 3.
    float scale = cache.rasterScale;
    if (meta.contains("rasterScale") && meta["rasterScale"].is_number())
        scale *= meta["rasterScale"].get<float>();
    detail::LoadedImage image;
    std::string error;
    bool readable = meta.value("readable", false);
    SheetEntry entry;
    entry.texture = LoadImageTexture(file, scale, readable, image, error);
    if (!entry.texture) {
        Log::Error(LogText("Sprite \"", name, "\" could not load from ", file, ": ", error));
        return nullptr;
    }
    // Texels per image unit: an image 200 units wide drawn 400 texels wide gives 2. Multiplying
    // rectangles, borders and pixels per unit by it keeps world size the same at any raster scale:
    // 400 / (100 * 2) is 2 units, as is 200 / 100.
    float texelsPerUnit = static_cast<float>(image.width) / image.sourceWidth;
    if (meta.value("filter", std::string()) == "point") entry.texture->filterMode = FilterMode::Point;
    if (meta.value("wrap", std::string()) == "repeat") entry.texture->wrapMode = WrapMode::Repeat;

    float ppu = 100;
    if (meta.contains("pixelsPerUnit")) {
        if (meta["pixelsPerUnit"].is_number() && meta["pixelsPerUnit"].get<float>() > 0)
            ppu = meta["pixelsPerUnit"].get<float>();
        else
            Log::Error(LogText(file, ": \"pixelsPerUnit\" should be a positive number, found ",
                               meta["pixelsPerUnit"].dump()));
    }
    Vec2 pivot = ReadPair(meta, "pivot", {0.5f, 0.5f}, file);
    float border[4] = {0, 0, 0, 0};
    if (meta.contains("border") && !ReadFour(meta["border"], border))
        Log::Error(LogText(file, ": \"border\" should be [left, bottom, right, top], found ",
                           meta["border"].dump()));
    Vec4 texBorder{border[0] * texelsPerUnit, border[1] * texelsPerUnit, border[2] * texelsPerUnit,
                   border[3] * texelsPerUnit};

    std::string baseName(name);
    if (meta.contains("sprites") && meta["sprites"].is_array()) {
        for (const auto& s : meta["sprites"]) {
            float r[4];
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("rect") ||
                !ReadFour(s["rect"], r)) {
                Log::Error(LogText(
                    file, ": each sheet sprite needs \"name\" and \"rect\": [x, y, w, h], found ", s.dump()));
                continue;
            }
            // Flips y, since the file measures from the top and textures from the bottom. With
            // height 100, rect [10, 20, 30, 40] and 2 texels per unit, x is 20, y is (100 - 20 -
            // 40) * 2 = 80, and the size is 60 by 80.
            Rect texRect{r[0] * texelsPerUnit, (image.sourceHeight - r[1] - r[3]) * texelsPerUnit,
                         r[2] * texelsPerUnit, r[3] * texelsPerUnit};
            // A sheet sprite without a pivot takes the file's. The file's border is not passed on;
            // it applies only to the whole-image sprite below.
            entry.sprites.push_back(Sprite::Create(entry.texture, texRect, ReadPair(s, "pivot", pivot, file),
                                                   ppu * texelsPerUnit, {}, s["name"].get<std::string>()));
        }
    }
    // Also covers a sheet whose entries were all rejected, so the list never stays empty.
    if (entry.sprites.empty())
        entry.sprites.push_back(Sprite::Create(
            entry.texture, Rect{0, 0, float(entry.texture->Width()), float(entry.texture->Height())}, pivot,
            ppu * texelsPerUnit, texBorder, baseName));
    return &cache.sheets.emplace(baseName, std::move(entry)).first->second;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, Vec4 border, std::string name) {
    auto s = std::make_shared<Sprite>();
    // The texture's name must be read before the pointer is moved from on the next line.
    s->name = name.empty() && texture ? texture->Name() : std::move(name);
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Size divides by this value, so zero or less becomes 100.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // Measured before the texture is moved into the call below. A null texture gives a 1 by 1
    // rectangle.
    Rect r{0, 0, texture ? float(texture->Width()) : 1.0f, texture ? float(texture->Height()) : 1.0f};
    return Create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

// A 200 by 100 texel sprite at 100 pixels per unit with pivot (0.5, 0) gives x = -1, y = 0, width
// 2, height 1.
Rect Sprite::LocalRect() const {
    Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// Made once and held outside the cache, so ClearCache does not drop it. Eight texels at 8 per unit
// make it one world unit wide.
std::shared_ptr<Sprite> Sprites::Missing() {
    static std::shared_ptr<Sprite> missing =
        Sprite::Create(CheckerTexture(), Rect{0, 0, 8, 8}, {0.5f, 0.5f}, 8, {}, "Missing");
    return missing;
}

std::shared_ptr<Sprite> Sprites::Load(std::string_view name) {
    std::string_view sheet = name, sub;
    // Splits at the first colon. Without a colon, or with nothing after it, the result is the
    // first sprite of the sheet; if two share a name, the earlier one is found.
    if (size_t colon = name.find(':'); colon != std::string_view::npos) {
        sheet = name.substr(0, colon);
        sub = name.substr(colon + 1);
    }
    const SheetEntry* entry = LoadEntry(sheet);
    if (!entry) return Missing();
    if (sub.empty()) return entry->sprites.front();
    for (const auto& s : entry->sprites)
        if (s->name == sub) return s;
    Log::Error(LogText("Sprite sheet \"", sheet, "\" has no sprite named \"", sub, "\""));
    return Missing();
}

// Returns a copy of the list, so the sprites stay valid for the caller after the sheet is
// unloaded.
std::vector<std::shared_ptr<Sprite>> Sprites::LoadSheet(std::string_view name) {
    const SheetEntry* entry = LoadEntry(name);
    if (!entry) return {Missing()};
    return entry->sprites;
}

std::shared_ptr<Texture> Sprites::LoadTexture(std::string_view path, bool readable) {
    Cache& cache = TheCache();
    // Readable and plain requests get separate entries, so a texture cached without readable
    // pixels is not handed to a caller that asked for them.
    std::string key = std::string(path) + (readable ? "|r" : "");
    if (auto it = cache.textures.find(key); it != cache.textures.end()) return it->second;
    std::string file = FindImage(AssetPath(path));
    detail::LoadedImage image;
    // This text stays in the log when no file is found.
    std::string error = "expected a .png or .svg file under assets/";
    std::shared_ptr<Texture> t;
    if (!file.empty()) t = LoadImageTexture(file, cache.rasterScale, readable, image, error);
    if (!t) {
        Log::Error(LogText("Texture \"", path, "\" could not load: ", error));
        return Missing()->texture;
    }
    cache.textures.emplace(key, t);
    return t;
}

void Sprites::SetRasterScale(float scale) {
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0)) {
        Log::Error(LogText("Raster scale must be positive, got ", scale));
        return;
    }
    // Cached images were made at the old scale and must be loaded again. Sprites that callers
    // still hold keep their old textures.
    if (scale != TheCache().rasterScale) ClearCache();
    TheCache().rasterScale = scale;
}

void Sprites::SetRasteriseAhead(bool ahead) {
    TheCache().rasteriseAhead = ahead;
}

float Sprites::RasterScale() {
    return TheCache().rasterScale;
}

// Takes the sheet name without a ":sprite" part; an unknown name does nothing. Textures from
// LoadTexture are not touched.
void Sprites::Unload(std::string_view name) {
    if (auto it = TheCache().sheets.find(name); it != TheCache().sheets.end()) TheCache().sheets.erase(it);
}

void Sprites::UnloadUnused() {
    std::erase_if(TheCache().sheets, [](const auto& kv) {
        // The entry holds the texture once and each of its sprites once more, so three sprites
        // account for 4 references and a fifth means an outside user. One outside user of the
        // texture or a sprite keeps the whole sheet.
        if (kv.second.texture.use_count() > 1 + static_cast<long>(kv.second.sprites.size())) return false;
        for (const auto& s : kv.second.sprites)
            if (s.use_count() > 1) return false;
        return true;
    });
    std::erase_if(TheCache().textures, [](const auto& kv) { return kv.second.use_count() == 1; });
}

// Objects held elsewhere live on, but the next load by name makes new ones, so old and new
// pointers differ.
void Sprites::ClearCache() {
    TheCache().sheets.clear();
    TheCache().textures.clear();
}

// A sheet counts once, however many sprites it has.
size_t Sprites::CachedCount() {
    return TheCache().sheets.size() + TheCache().textures.size();
}

}  // namespace eng
