// The map picture: the overworld's tile layers drawn small from their own tileset, its props as
// miniatures of their sprites, and open sea around them, shallow by the coasts and deep away from
// them, with an inked coastline.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "Bake.h"
#include "engine/tilemap/TileMap.h"

namespace mapbake {
namespace {

constexpr const char* kMap = "Maps/Overworld/Overworld.tmj";
constexpr float kAtlasScale = 0.25f;  // the tileset is rasterised at a quarter of its size
constexpr eng::Color32 kShallow{120, 196, 222, 255};
constexpr eng::Color32 kDeep{58, 122, 176, 255};
constexpr eng::Color32 kInk{58, 42, 36, 255};

// Points into the map's tileset list, so the map must outlive its atlases and the list must not
// change meanwhile.
struct Atlas {
    const eng::Tileset* set = nullptr;
    Image image;
};

// Picks one texel of a tile; fx and fy run from 0 to 1 across the cell, from its lower left.
eng::Color32 Sample(const Atlas& atlas, int localId, double fx, double fy) {
    const eng::Tileset& t = *atlas.set;
    const int columns = std::max(1, t.columns);
    // Tiles are numbered row by row from the top left. With 4 columns, 256-pixel tiles and no
    // margin or spacing, tile 5 is in column 1, row 1, and starts at 64 after scaling.
    const double ox = (t.margin + (localId % columns) * (t.tileWidth + t.spacing)) * kAtlasScale;
    const double oy = (t.margin + (localId / columns) * (t.tileHeight + t.spacing)) * kAtlasScale;
    // Clamping to 0.999 keeps a point on the far edge in its own tile: 0.999 * 64 ends at texel
    // 63, where 1.0 would read the neighbour's first.
    const int x = static_cast<int>(ox + std::clamp(fx, 0.0, 0.999) * t.tileWidth * kAtlasScale);
    const int yTop = static_cast<int>(oy + std::clamp(1 - fy, 0.0, 0.999) * t.tileHeight * kAtlasScale);
    // The tileset counts from the top and Image from the bottom, so the row is turned over.
    const int y = atlas.image.height - 1 - yTop;
    return atlas.image.Inside(x, y) ? atlas.image.At(x, y) : eng::Color32{0, 0, 0, 0};
}

// The land as the tile layers draw it at one world point, over nothing.
eng::Color32 Terrain(const eng::TileMap& map, const std::vector<Atlas>& atlases, double wx, double wy) {
    const eng::Cell cell = map.WorldToCell({static_cast<float>(wx), static_cast<float>(wy)});
    const eng::WorldRect bounds = map.CellBounds(cell);
    // Where the point lies inside its cell, as a fraction of the cell's width.
    const double fx = (wx - bounds.min.x) / (bounds.max.x - bounds.min.x);
    const double fy = (wy - bounds.min.y) / (bounds.max.y - bounds.min.y);
    eng::Color32 out{0, 0, 0, 0};
    // Layers are composited in map order, so a later layer covers an earlier one. Hidden layers
    // and empty cells (gid 0) add nothing.
    for (const eng::TileLayer& layer : map.tileLayers) {
        if (!layer.visible) continue;
        const uint32_t gid = layer.GidAt(cell);
        if (gid == 0) continue;
        for (const Atlas& a : atlases)
            if (gid >= a.set->firstGid && gid < a.set->firstGid + static_cast<uint32_t>(a.set->tileCount))
                out = Over(out, Sample(a, static_cast<int>(gid - a.set->firstGid), fx, fy));
    }
    return out;
}

std::vector<Atlas> LoadAtlases(const std::string& assets, const eng::TileMap& map) {
    std::vector<Atlas> atlases;
    for (const eng::Tileset& set : map.tilesets) {
        Atlas a;
        a.set = &set;
        std::string error;
        if (!Load(assets + "/" + set.image, kAtlasScale, a.image, error)) {
            std::fprintf(stderr, "mapbake: tileset %s: %s; its tiles are left out\n", set.image.c_str(),
                         error.c_str());
            continue;
        }
        atlases.push_back(std::move(a));
    }
    return atlases;
}

// Chamfer distance (in pixels) from every pixel to the nearest land pixel.
std::vector<float> DistanceToLand(const Image& land) {
    const int w = land.width, h = land.height;
    std::vector<float> d(size_t(w) * h, 1e9f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (land.At(x, y).a > 127) d[size_t(y) * w + x] = 0;
    // Lowers a pixel's distance if going through the given neighbour is shorter. Two steps right
    // and one up cost 1 + 1.414 = 2.414, close to the true 2.236.
    auto relax = [&](int x, int y, int dx, int dy, float cost) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
        float& here = d[size_t(y) * w + x];
        here = std::min(here, d[size_t(ny) * w + nx] + cost);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // These four neighbours have already been visited in this pass; the backward pass uses
            // the opposite four.
            relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1), relax(x, y, -1, -1, 1.414f),
                relax(x, y, 1, -1, 1.414f);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1), relax(x, y, 1, 1, 1.414f), relax(x, y, -1, 1, 1.414f);
        }
    return d;
}

struct Prop {
    std::string sprite;
    double x = 0, y = 0;
    bool flip = false;
};

std::vector<Prop> Props(const eng::TileMap& map) {
    std::vector<Prop> props;
    for (const eng::ObjectLayer& layer : map.objectLayers) {
        // Takes the layer "Props" and those whose name begins with "container:"; rfind with
        // position 0 tests the prefix alone.
        if (layer.name != "Props" && layer.name.rfind("container:", 0) != 0) continue;
        for (const eng::MapObject& o : layer.objects) {
            const std::string sprite = o.properties.GetString("sprite");
            if (sprite.empty()) continue;
            props.push_back({sprite, o.position.x, o.position.y, o.properties.GetBool("flip")});
        }
    }
    // Farther rows first, so nearer props stand in front; ties keep the map's order.
    std::stable_sort(props.begin(), props.end(), [](const Prop& a, const Prop& b) { return a.y > b.y; });
    return props;
}

// The pivot is a fraction of the image, measured from the lower left, and marks the point that
// sits on the prop's position.
struct Miniature {
    Image image;
    double pivotX = 0.5, pivotY = 0.5;
    bool ok = false;
};

Miniature LoadMiniature(const std::string& assets, const std::string& sprite, double pixelsPerUnit) {
    Miniature m;
    const std::string base = assets + "/Sprites/" + sprite;
    // Without a readable record beside the sprite, 100 pixels per unit and a centred pivot apply.
    double ppu = 100;
    std::ifstream meta(base + ".json");
    if (meta) {
        const nlohmann::json j = nlohmann::json::parse(meta, nullptr, false);
        if (j.is_object()) {
            ppu = j.value("pixelsPerUnit", 100.0);
            if (j.contains("pivot") && j["pivot"].is_array() && j["pivot"].size() == 2) {
                m.pivotX = j["pivot"][0].get<double>();
                m.pivotY = j["pivot"][1].get<double>();
            }
        }
    }
    std::string error;
    // Rasterises straight to the final size rather than shrinking a larger image. At about 8.03
    // picture pixels per unit, a sprite of 100 pixels per unit is scaled by 0.08, so 300 pixels
    // become about 24.
    m.ok = Load(base + ".svg", static_cast<float>(pixelsPerUnit / ppu), m.image, error);
    if (!m.ok)
        std::fprintf(stderr, "mapbake: prop sprite %s: %s; it is left out\n", sprite.c_str(), error.c_str());
    return m;
}

void DrawProps(const std::string& assets, const eng::TileMap& map, const Space& space, Image& picture) {
    const double perMap = picture.width / (2 * space.range);
    // The horizontal scale serves both directions, so miniatures keep their proportions although
    // the map scales x and y differently.
    const double pixelsPerUnit = perMap * space.scaleX;
    std::map<std::string, Miniature> cache;
    for (const Prop& p : Props(map)) {
        auto it = cache.find(p.sprite);
        if (it == cache.end())
            it = cache.emplace(p.sprite, LoadMiniature(assets, p.sprite, pixelsPerUnit)).first;
        // Failed sprites are cached too, so each is tried and reported once, however many props
        // use it.
        const Miniature& m = it->second;
        if (!m.ok) continue;
        // Shifts the map range to start at 0 and scales it to pixels: map x = 0 lands at 4.4 *
        // 232.727 = 1024, the middle of the picture.
        const double cx = (space.MapX(p.x) + space.range) * perMap;
        const double cy = (space.MapY(p.y) + space.range) * perMap;
        const int x0 = static_cast<int>(std::lround(cx - m.pivotX * m.image.width));
        const int y0 = static_cast<int>(std::lround(cy - m.pivotY * m.image.height));
        for (int y = 0; y < m.image.height; ++y)
            for (int x = 0; x < m.image.width; ++x) {
                const int sx = p.flip ? m.image.width - 1 - x : x;
                // Blend ignores pixels outside the picture, so a prop at the edge is simply cut
                // off.
                picture.Blend(x0 + x, y0 + y, m.image.At(sx, y));
            }
    }
}

}  // namespace

// Builds the land on a transparent image first, because the sea's depth and the coastline are both
// worked out from its alpha. Sea, land, ink and props then go onto the picture in that order.
Image BakePicture(const std::string& assets, const Space& space, int side) {
    Image land(side, side);
    std::unique_ptr<eng::TileMap> map = eng::TileMap::Load(kMap);
    if (!map) {
        std::fprintf(stderr, "mapbake: cannot read %s; the picture is open sea\n", kMap);
        map = std::make_unique<eng::TileMap>();
    }
    const std::vector<Atlas> atlases = LoadAtlases(assets, *map);
    const double step = 2 * space.range / side;
    // Each pixel is the mean of four samples, so thin paths and shores do not flicker.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int s = 0; s < 4; ++s) {
                // The four samples sit at 0.25 and 0.75 of the pixel in each direction.
                const double mx = -space.range + (x + 0.25 + 0.5 * (s % 2)) * step;
                const double my = -space.range + (y + 0.25 + 0.5 * (s / 2)) * step;
                const eng::Color32 c = Terrain(*map, atlases, space.WorldX(mx), space.WorldY(my));
                const double ca = c.a / 255.0;
                // Colours are weighted by their alpha, so empty samples do not darken the edges.
                // One opaque sample of red 200 among three empty ones keeps red 200 and gets alpha
                // 64.
                r += c.r * ca, g += c.g * ca, b += c.b * ca, a += ca;
            }
            // An empty pixel stays transparent, and the division by a below is never by zero.
            if (a <= 0) continue;
            auto channel = [a](double v) {
                return static_cast<uint8_t>(std::clamp(std::lround(v / a), 0L, 255L));
            };
            // Two opaque samples of four give 127.5, rounded to 128, which just counts as land in
            // the tests for more than 127.
            land.At(x, y) = {channel(r), channel(g), channel(b),
                             static_cast<uint8_t>(std::clamp(std::lround(a / 4 * 255), 0L, 255L))};
        }

    const std::vector<float> distance = DistanceToLand(land);
    Image picture(side, side);
    // The width of the shallows in pixels: 32 for a side of 2048.
    const float shelf = side / 64.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = distance[size_t(y) * side + x];
            const float t = std::clamp(d / shelf, 0.0f, 1.0f);
            // A smooth step eases the colour at both ends: 8 pixels out, t is 0.25 and the mix is
            // 0.156 of the way to deep.
            picture.At(x, y) = Mix(kShallow, kDeep, t * t * (3 - 2 * t));
            // Half-covered shore pixels let the shallow colour through, which softens the edge.
            picture.Blend(x, y, land.At(x, y));
        }
    // The coast: land pixels next to open water take a line of ink.
    for (int y = 1; y < side - 1; ++y)
        for (int x = 1; x < side - 1; ++x) {
            // The loops leave out the outermost pixels so that all four neighbours exist. The
            // tests read land, not picture, so ink already laid does not affect them.
            if (land.At(x, y).a <= 127) continue;
            const bool shore = land.At(x - 1, y).a <= 127 || land.At(x + 1, y).a <= 127 ||
                               land.At(x, y - 1).a <= 127 || land.At(x, y + 1).a <= 127;
            if (shore) picture.At(x, y) = Mix(picture.At(x, y), kInk, 0.55f);
        }
    // Props come last so that they stand over the inked coast.
    DrawProps(assets, *map, space, picture);
    return picture;
}

}  // namespace mapbake
