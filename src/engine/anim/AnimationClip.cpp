#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/anim/PropertyBindings.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
using json = nlohmann::json;

bool ParseColour(const std::string& text, float out[4]) {
    // "#RRGGBB" or "#RRGGBBAA"
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    out[3] = 1;
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c)
        out[c] = static_cast<float>(std::stoi(text.substr(1 + c * 2, 2), nullptr, 16)) / 255.0f;
    return true;
}

// One key as (time, raw value, in, out).
struct RawKey {
    float time;
    const json* value;
    const json* in = nullptr;
    const json* out = nullptr;
};

bool ReadKey(const json& k, RawKey& out, std::string& error) {
    if (k.is_array() && k.size() == 2 && k[0].is_number()) {
        out = {k[0].get<float>(), &k[1]};
        return true;
    }
    if (k.is_object() && k.contains("time") && k["time"].is_number() && k.contains("value")) {
        out = {k["time"].get<float>(), &k["value"]};
        if (k.contains("in")) out.in = &k["in"];
        if (k.contains("out")) out.out = &k["out"];
        return true;
    }
    error = "a key must be [time, value] or {\"time\": t, \"value\": v}, found " + k.dump();
    return false;
}
}  // namespace

bool ParseClipCurves(const json& entry, std::vector<ClipCurve>& out, std::string& error) {
    if (!entry.is_object()) {
        error = "a curve must be an object, found " + entry.dump();
        return false;
    }
    std::string path = entry.value("path", std::string());
    if (!entry.contains("property") || !entry["property"].is_string()) {
        error = "a curve needs a \"property\" text";
        return false;
    }
    std::string property = entry["property"].get<std::string>();
    std::string base, component;
    PropertyBindings::Split(property, base, component);
    const PropertyBinding* binding = PropertyBindings::Get().Find(base);
    if (!binding && PropertyBindings::Get().Find(property)) {
        binding = PropertyBindings::Get().Find(property);
        base = property;
        component.clear();
    }
    if (binding && binding->ComponentIndex(component) < 0 && !component.empty()) {
        error = "property \"" + property + "\" has no component \"" + component + "\"";
        return false;
    }

    FloatCurve::Interpolation interp = FloatCurve::Interpolation::Linear;
    bool explicitInterp = entry.contains("interpolation");
    if (explicitInterp && (!entry["interpolation"].is_string() ||
                           !ParseInterpolation(entry["interpolation"].get<std::string>(), interp))) {
        error = "unknown interpolation " + entry["interpolation"].dump() +
                " (expected linear, constant or smooth)";
        return false;
    }
    if (!entry.contains("keys") || !entry["keys"].is_array() || entry["keys"].empty()) {
        error = "curve on \"" + property + "\" needs a non-empty \"keys\" list";
        return false;
    }
    std::vector<RawKey> raw;
    for (const json& k : entry["keys"]) {
        RawKey r{};
        if (!ReadKey(k, r, error)) return false;
        raw.push_back(r);
    }
    std::stable_sort(raw.begin(), raw.end(),
                     [](const RawKey& a, const RawKey& b) { return a.time < b.time; });
    const json& first = *raw.front().value;

    bool text = binding ? binding->text : first.is_string() && !(base == "color");
    if (text) {
        ClipCurve c{path, base, component, true};
        for (const RawKey& r : raw) {
            if (!r.value->is_string()) {
                error = "curve on \"" + property + "\" takes texts, found " + r.value->dump();
                return false;
            }
            c.words.keys.push_back({r.time, r.value->get<std::string>()});
        }
        out.push_back(std::move(c));
        return true;
    }

    // Numbers, bools, vectors or colours: work out how many components each key carries.
    auto valuesOf = [&](const json& v, std::vector<float>& vals) -> bool {
        vals.clear();
        if (v.is_number())
            vals.push_back(v.get<float>());
        else if (v.is_boolean())
            vals.push_back(v.get<bool>() ? 1.0f : 0.0f);
        else if (v.is_array()) {
            for (const json& e : v) {
                if (!e.is_number()) return false;
                vals.push_back(e.get<float>());
            }
        } else if (v.is_string()) {
            float c[4];
            if (!ParseColour(v.get<std::string>(), c)) return false;
            vals.assign(c, c + 4);
        } else {
            return false;
        }
        return !vals.empty();
    };
    std::vector<float> vals;
    if (!valuesOf(first, vals)) {
        error = "curve on \"" + property +
                "\" has a value that is not a number, bool, vector or colour: " + first.dump();
        return false;
    }
    size_t width = vals.size();
    if (width > 1 && !component.empty()) {
        error =
            "curve on \"" + property + "\" names one component but its keys hold " + std::to_string(width);
        return false;
    }
    if (binding && width > static_cast<size_t>(binding->ComponentCount())) {
        error = "curve on \"" + property + "\" has " + std::to_string(width) +
                " values per key; the property has " + std::to_string(binding->ComponentCount());
        return false;
    }
    if (!binding && width > 1) {
        error = "unknown property \"" + property + "\" cannot take vector keys";
        return false;
    }
    bool boolean = first.is_boolean();
    if (boolean && !explicitInterp) interp = FloatCurve::Interpolation::Constant;

    std::vector<ClipCurve> curves(width);
    for (size_t c = 0; c < width; ++c) {
        curves[c].path = path;
        curves[c].property = base;
        curves[c].component =
            width > 1 || component.empty()
                ? (binding && !binding->componentNames.empty() ? binding->componentNames[c] : "")
                : component;
        curves[c].number.interpolation = interp;
    }
    for (const RawKey& r : raw) {
        if (!valuesOf(*r.value, vals) || vals.size() != width) {
            error = "curve on \"" + property + "\" expects " + std::to_string(width) +
                    " value(s) per key, found " + r.value->dump();
            return false;
        }
        for (size_t c = 0; c < width; ++c) {
            Keyframe k{r.time, vals[c]};
            curves[c].number.keys.push_back(k);
        }
    }
    for (size_t c = 0; c < width; ++c) {
        FloatCurve& fc = curves[c].number;
        if (fc.interpolation != FloatCurve::Interpolation::Smooth) continue;
        fc.AutoTangents();
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i].in && raw[i].in->is_number()) fc.keys[i].inTangent = raw[i].in->get<float>();
            if (raw[i].out && raw[i].out->is_number()) fc.keys[i].outTangent = raw[i].out->get<float>();
        }
    }
    for (auto& c : curves) out.push_back(std::move(c));
    return true;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& j, std::string* error) {
    std::string err;
    auto fail = [&](std::string why) -> std::shared_ptr<AnimationClip> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    try {
        if (!j.is_object()) return fail("a clip must be a JSON object");
        auto clip = std::make_shared<AnimationClip>();
        if (!j.contains("name") || !j["name"].is_string()) return fail("a clip needs a \"name\" text");
        clip->name = j["name"].get<std::string>();
        if (j.contains("loop") && !j["loop"].is_boolean()) return fail("\"loop\" must be true or false");
        clip->loop = j.value("loop", false);
        if (j.contains("curves")) {
            if (!j["curves"].is_array()) return fail("\"curves\" must be a list");
            for (const json& c : j["curves"])
                if (!ParseClipCurves(c, clip->curves, err)) return fail(err);
        }
        if (j.contains("events")) {
            if (!j["events"].is_array()) return fail("\"events\" must be a list");
            for (const json& e : j["events"]) {
                if (!e.is_object() || !e.contains("time") || !e["time"].is_number() ||
                    !e.contains("function") || !e["function"].is_string())
                    return fail("an event needs a \"time\" number and a \"function\" text, found " +
                                e.dump());
                ClipEvent ev{e["time"].get<float>(), e["function"].get<std::string>(), {}};
                if (e.contains("arg")) {
                    const json& a = e["arg"];
                    if (a.is_string())
                        ev.argument = a.get<std::string>();
                    else if (a.is_boolean())
                        ev.argument = a.get<bool>();
                    else if (a.is_number_integer())
                        ev.argument = a.get<int>();
                    else if (a.is_number())
                        ev.argument = a.get<float>();
                    else
                        return fail("event \"" + ev.function +
                                    "\" has an argument that is not a text, number or bool");
                } else if (e.contains("string") && e["string"].is_string()) {
                    ev.argument = e["string"].get<std::string>();
                } else if (e.contains("float") && e["float"].is_number()) {
                    ev.argument = e["float"].get<float>();
                } else if (e.contains("int") && e["int"].is_number_integer()) {
                    ev.argument = e["int"].get<int>();
                } else if (e.contains("enum") && e["enum"].is_number_integer()) {
                    ev.argument = e["enum"].get<int>();
                } else if (e.contains("bool") && e["bool"].is_boolean()) {
                    ev.argument = e["bool"].get<bool>();
                }
                clip->events.push_back(std::move(ev));
            }
            std::stable_sort(clip->events.begin(), clip->events.end(),
                             [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        }
        float end = 0;
        for (const auto& c : clip->curves) end = std::max(end, c.EndTime());
        for (const auto& e : clip->events) end = std::max(end, e.time);
        if (j.contains("length")) {
            if (!j["length"].is_number() || j["length"].get<float>() < 0)
                return fail("\"length\" must be a number of seconds, 0 or more");
            clip->length = j["length"].get<float>();
        } else {
            clip->length = end;
        }
        for (const auto& e : clip->events)
            if (e.time < 0 || e.time > clip->length)
                return fail("event \"" + e.function + "\" at " + std::to_string(e.time) +
                            " s lies outside the clip's " + std::to_string(clip->length) + " s");
        return clip;
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("a value has the wrong type: ") + e.what());
    }
}

namespace {
std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& ClipCache() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view assetPath) {
    auto& cache = ClipCache();
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    std::string file = AssetPath(assetPath);
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error(LogText("Animation clip not found: ", assetPath, " (looked for ", file, ")"));
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
        Log::Error(LogText("Animation clip ", assetPath, " is not valid JSON"));
        return nullptr;
    }
    std::string error;
    auto clip = FromJson(j, &error);
    if (!clip) {
        Log::Error(LogText("Animation clip ", assetPath, ": ", error));
        return nullptr;
    }
    cache.emplace(std::string(assetPath), clip);
    return clip;
}

void AnimationClip::ClearCache() {
    ClipCache().clear();
}

float AnimationClip::SampleTime(double t) const {
    if (length <= 0) return 0;
    if (loop) {
        double w = std::fmod(t, static_cast<double>(length));
        if (w < 0) w += length;
        return static_cast<float>(w);
    }
    return static_cast<float>(std::clamp(t, 0.0, static_cast<double>(length)));
}

void AnimationClip::CollectEvents(double from, double to, std::vector<const ClipEvent*>& out) const {
    if (events.empty() || from == to) return;
    bool backward = to < from;
    double lo = backward ? to : from, hi = backward ? from : to;
    size_t first = out.size();
    auto inWindow = [&](double t) { return backward ? (t > lo && t <= hi) : (t >= lo && t < hi); };
    if (loop && length > 0) {
        // A long frame may pass several loops: each loop's events fire, up to a sane bound.
        constexpr double kMaxLoops = 1000;
        double k0 = std::floor(lo / length), k1 = std::min(std::floor(hi / length), k0 + kMaxLoops);
        for (double k = k0; k <= k1; ++k)
            for (const ClipEvent& e : events)
                if (inWindow(k * length + e.time)) out.push_back(&e);
    } else {
        for (const ClipEvent& e : events)
            if (inWindow(e.time)) out.push_back(&e);
    }
    if (backward) std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace eng
