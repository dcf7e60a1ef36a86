#include "looks/VavoGraphicsHolder.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/render/SpriteAtlas.h"
#include "looks/VavoLooksState.h"

namespace {
using Json = nlohmann::json;

// "Sprites/Vavo/Hair/Hair00Front.svg" -> "Vavo/Hair/Hair00Front", the renderer's sprite name.
std::string SpriteName(std::string file) {
    constexpr std::string_view kRoot = "Sprites/";
    if (file.rfind(kRoot, 0) == 0) file.erase(0, kRoot.size());
    if (auto dot = file.rfind('.'); dot != std::string::npos && file.find('/', dot) == std::string::npos)
        file.erase(dot);
    return file;
}

// Manifest pivots are pixels from the top-left corner, y down; sprites want 0..1 from the lower left.
VavoSprite ReadSprite(const Json& j) {
    if (!j.is_object() || !j.contains("file")) return {};
    const Json& size = j.value("size", Json::array({1, 1}));
    const Json& pivot = j.value("pivot", Json::array({0, 0}));
    const float w = std::max(1.0f, size.at(0).get<float>()), h = std::max(1.0f, size.at(1).get<float>());
    return {SpriteName(j.at("file").get<std::string>()),
            {pivot.at(0).get<float>() / w, 1 - pivot.at(1).get<float>() / h}};
}

VavoGraphicsHolder::List ReadList(const Json& j) {
    VavoGraphicsHolder::List list;
    if (j.is_array())
        for (const Json& e : j) list.push_back(ReadSprite(e));
    return list;
}

eng::Color ReadColour(const Json& j) {
    if (!j.is_array() || j.size() < 3) return eng::Color::White();
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1};
}

eng::Vec3 ReadVec3(const Json& j) {
    return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()};
}

VavoGraphicsHolder::Views ReadViews(const Json& j) {
    if (!j.is_object()) return {};
    return {ReadSprite(j.value("side", Json())), ReadSprite(j.value("front", Json())),
            ReadSprite(j.value("back", Json()))};
}

std::map<int, VavoGraphicsHolder::Worn> ReadWorn(const Json& j) {
    std::map<int, VavoGraphicsHolder::Worn> out;
    if (!j.is_object()) return out;
    for (const auto& [key, e] : j.items()) {
        VavoGraphicsHolder::Worn w;
        w.name = e.value("name", "");
        w.normalTop = ReadViews(e.value("normalTop", Json()));
        w.overworldTop = ReadViews(e.value("overworldTop", Json()));
        w.normalBottom = ReadViews(e.value("normalBottom", Json()));
        w.overworldBottom = ReadViews(e.value("overworldBottom", Json()));
        for (const Json& c : e.value("colours", Json::array())) w.colours.push_back(ReadColour(c));
        w.useDifferentTopGraphics = e.value("useDifferentTopGraphics", false);
        for (const Json& o : e.value("normalTopOptions", Json::array()))
            w.normalTopOptions.push_back(ReadViews(o));
        for (const Json& o : e.value("overworldTopOptions", Json::array()))
            w.overworldTopOptions.push_back(ReadViews(o));
        out[std::stoi(key)] = std::move(w);
    }
    return out;
}

void ReadRig(const Json& rig, VavoGraphicsHolder& h) {
    for (const Json& p : rig.value("parts", Json::array()))
        h.parts.push_back({p.value("name", ""), p.value("parent", ""), ReadVec3(p.at("position")),
                           p.value("sortingOrder", 0), p.value("visible", true)});
    const Json poses = rig.value("poses", Json::object());
    const Json limbSprites = rig.value("limbSprites", Json::object());
    const Json animationSprites = rig.value("animationSprites", Json::object());
    for (const auto& [pose, entries] : poses.items())
        for (const Json& e : entries) {
            VavoGraphicsHolder::PoseEntry pe{e.value("part", "")};
            if (e.contains("position")) pe.position = ReadVec3(e["position"]);
            if (e.contains("rotation")) pe.rotation = e["rotation"].get<float>();
            if (e.contains("visible")) pe.visible = e["visible"].get<bool>();
            h.poses[pose].push_back(pe);
        }
    for (const auto& [pose, limbs] : limbSprites.items())
        for (const auto& [part, sprite] : limbs.items()) h.limbSprites[pose][part] = ReadSprite(sprite);
    for (const auto& [name, sprite] : animationSprites.items()) h.animationSprites[name] = ReadSprite(sprite);
}

std::string ReadText(const std::string& relative) {
    std::ifstream file(eng::AssetPath(relative), std::ios::binary);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
}  // namespace

// Every duck part shares these pages, so a whole duck (and a crowd of them) draws in a few calls.
// It lives as long as the shared holder whose sprites point into it.
namespace vavo_holder {
eng::SpriteAtlas& DuckAtlas() {
    static eng::SpriteAtlas atlas("Duck parts");
    return atlas;
}
}  // namespace vavo_holder

std::shared_ptr<eng::Sprite> VavoSprite::Get() const {
    if (name_.empty()) return nullptr;
    if (!sprite_) {
        auto base = vavo_holder::DuckAtlas().Pack(name_, eng::Sprites::Load(name_));
        sprite_ =
            eng::Sprite::Create(base->texture, base->rect, pivot_, base->pixelsPerUnit, base->border, name_);
    }
    return sprite_;
}

VavoGraphicsHolder VavoGraphicsHolder::FromJson(const std::string& manifest, const std::string& items) {
    VavoGraphicsHolder h;
    Json m = eng::ParseJsonOrDiscarded(manifest);
    if (!m.is_object()) {
        eng::Log::Error(
            "Duck sprite manifest: expected a JSON object, found unreadable text; ducks draw blank");
        return h;
    }
    try {
        for (const Json& c : m.value("bodyColours", Json::array()))
            h.bodyColours.push_back({ReadColour(c.value("colour", Json())),
                                     c.value("overrideHighlightColour", false),
                                     ReadColour(c.value("highlightColour", Json())), c.value("name", "")});
        const std::pair<const char*, List*> lists[] = {
            {"hairFront", &h.hairFront},
            {"hairBack", &h.hairBack},
            {"hairSide", &h.hairSide},
            {"hairFrontOverworld", &h.hairFrontOverworld},
            {"hairBackOverworld", &h.hairBackOverworld},
            {"hairSideOverworld", &h.hairSideOverworld},
            {"eyeBottomFront", &h.eyeBottomFront},
            {"eyeBottomSide", &h.eyeBottomSide},
            {"eyeBottomFrontOverworld", &h.eyeBottomFrontOverworld},
            {"eyeBottomSideOverworld", &h.eyeBottomSideOverworld},
            {"eyeTopFront", &h.eyeTopFront},
            {"eyeTopSide", &h.eyeTopSide},
            {"eyeTopFrontOverworld", &h.eyeTopFrontOverworld},
            {"eyeTopSideOverworld", &h.eyeTopSideOverworld},
        };
        for (auto [name, list] : lists) *list = ReadList(m.value(name, Json()));
        const std::pair<const char*, VavoSprite*> singles[] = {
            {"eyeTopFrontClosed", &h.eyeTopFrontClosed},
            {"eyeTopSideClosed", &h.eyeTopSideClosed},
            {"eyeTopOverworldFrontClosed", &h.eyeTopOverworldFrontClosed},
            {"eyeTopOverworldSideClosed", &h.eyeTopOverworldSideClosed},
            {"eyeTopFrontHurt", &h.eyeTopFrontHurt},
            {"eyeTopSideHurt", &h.eyeTopSideHurt},
            {"eyeTopOverworldFrontHurt", &h.eyeTopOverworldFrontHurt},
            {"eyeTopOverworldSideHurt", &h.eyeTopOverworldSideHurt},
            {"eyeTopFrontHappy", &h.eyeTopFrontHappy},
            {"eyeTopSideHappy", &h.eyeTopSideHappy},
            {"eyeTopOverworldFrontHappy", &h.eyeTopOverworldFrontHappy},
            {"eyeTopOverworldSideHappy", &h.eyeTopOverworldSideHappy},
            {"bodyFront", &h.bodyFront},
            {"bodySide", &h.bodySide},
            {"overworldBodyFront", &h.overworldBodyFront},
            {"overworldBodySide", &h.overworldBodySide},
            {"beakFront", &h.beakFront},
            {"beakSide", &h.beakSide},
            {"overworldBeakFront", &h.overworldBeakFront},
            {"overworldBeakSide", &h.overworldBeakSide},
        };
        for (auto [name, sprite] : singles) *sprite = ReadSprite(m.value(name, Json()));
        ReadRig(m.value("rig", Json::object()), h);
    } catch (const Json::exception& e) {
        eng::Log::Error(
            eng::LogText("Duck sprite manifest: malformed entry (", e.what(), "); the rest is skipped"));
    }
    Json w = eng::ParseJsonOrDiscarded(items);
    if (!w.is_object()) {
        eng::Log::Error(
            "Duck worn-item manifest: expected a JSON object, found unreadable text; no hats or costumes");
        return h;
    }
    try {
        h.hats = ReadWorn(w.value("hats", Json()));
        h.costumes = ReadWorn(w.value("costumes", Json()));
    } catch (const std::exception& e) {
        eng::Log::Error(eng::LogText("Duck worn-item manifest: malformed entry (", e.what(), ")"));
    }
    return h;
}

const VavoGraphicsHolder& VavoGraphicsHolder::Shared() {
    static const VavoGraphicsHolder holder = [] {
        std::string manifest = ReadText("Vavo/VavoGraphicsHolder.json");
        std::string items = ReadText("Vavo/ItemGraphics.json");
        if (manifest.empty())
            eng::Log::Error("Duck sprite manifest assets/Vavo/VavoGraphicsHolder.json is missing");
        return FromJson(manifest, items);
    }();
    return holder;
}

namespace {
// A stored look is kept within the hairs, eyes and colours the shipped sprite set holds.
[[maybe_unused]] const bool kCountsHook = [] {
    VavoLooksState::counts = [] {
        const VavoGraphicsHolder& art = VavoGraphicsHolder::Shared();
        const auto hairs = std::min(art.hairSide.size(), art.hairFront.size());
        const auto eyes = std::min(art.eyeBottomSide.size(), art.eyeTopSide.size());
        return VavoLooksState::Counts{static_cast<int>(hairs), static_cast<int>(eyes),
                                      static_cast<int>(art.bodyColours.size())};
    };
    return true;
}();
}  // namespace

const VavoGraphicsHolder::Worn* VavoGraphicsHolder::Hat(int id) const {
    auto it = hats.find(id);
    return it == hats.end() ? nullptr : &it->second;
}

const VavoGraphicsHolder::Worn* VavoGraphicsHolder::Costume(int id) const {
    auto it = costumes.find(id);
    return it == costumes.end() ? nullptr : &it->second;
}

const VavoGraphicsHolder::BodyColour& VavoGraphicsHolder::BodyColourAt(int id) const {
    static const BodyColour kFallback;
    if (bodyColours.empty()) return kFallback;
    return bodyColours[static_cast<size_t>(std::clamp(id, 0, static_cast<int>(bodyColours.size()) - 1))];
}
