// Reading keyframed curves from JSON, shared by clips and timelines.
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/PropertyBindings.h"

namespace eng {
namespace {
using json = nlohmann::json;

bool ParseColour(const std::string& text, float out[4]) {
    // "#RRGGBB" or "#RRGGBBAA"
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Checking the digits first keeps std::stoi from throwing below, and from accepting a sign or
    // a space.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    // Alpha starts opaque and is overwritten only by the nine-character form: "#FF8000" gives 1,
    // 0.502, 0, 1.
    out[3] = 1;
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c)
        out[c] = static_cast<float>(std::stoi(text.substr(1 + c * 2, 2), nullptr, 16)) / 255.0f;
    return true;
}

// One key as (time, raw value, in, out).
struct RawKey {
    float time;
    // These pointers borrow from the JSON entry being parsed and are valid only while it lives. A
    // null in or out means the key gave no tangent.
    const json* value;
    const json* in = nullptr;
    const json* out = nullptr;
};

bool ReadKey(const json& k, RawKey& out, std::string& error) {
    if (k.is_array() && k.size() == 2 && k[0].is_number()) {
        // The short form has no room for tangents, so in and out return to null. The value may
        // itself be a list, as in [0.5, [1, 2]].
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

// Splits one JSON entry into one ClipCurve per component: keys [0, [1, 2]] and [1, [3, 4]] on a
// two-component property give one curve from 1 to 3 and another from 2 to 4. Curves are appended
// to out only after the whole entry has passed, so on false out is unchanged and error holds the
// reason.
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
    // When the split base is unknown, the full text is tried as a property name of its own, so a
    // name that Split would cut can still be found.
    if (!binding && PropertyBindings::Get().Find(property)) {
        binding = PropertyBindings::Get().Find(property);
        base = property;
        component.clear();
    }
    // Component names can be checked only against a known property. An unknown one passes here and
    // may still carry text or single-value keys.
    if (binding && binding->ComponentIndex(component) < 0 && !component.empty()) {
        error = "property \"" + property + "\" has no component \"" + component + "\"";
        return false;
    }

    FloatCurve::Interpolation interp = FloatCurve::Interpolation::Linear;
    // Remembered separately from interp so that boolean curves can tell a requested "linear" from
    // the default.
    bool explicitInterp = entry.contains("interpolation");
    if (explicitInterp && (!entry["interpolation"].is_string() ||
                           !ParseInterpolation(entry["interpolation"].get<std::string>(), interp))) {
        error = "unknown interpolation " + entry["interpolation"].dump() +
                " (expected linear, constant or smooth)";
        return false;
    }
    // The non-empty rule is what makes raw.front() valid further down.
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
    // Evaluate needs keys in time order. The stable sort keeps keys with equal times in file
    // order, so a pair can form a jump: with (0, 0), (1, 5), (1, 9), (2, 9) the curve climbs
    // towards 5 and reads 9 at time 1.
    std::stable_sort(raw.begin(), raw.end(),
                     [](const RawKey& a, const RawKey& b) { return a.time < b.time; });
    const json& first = *raw.front().value;

    // A known property decides by its binding. For an unknown one, the earliest key decides.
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
        // An empty list fails here, so width is at least 1. A colour text yields four values even
        // without an alpha part, so the two notations can be mixed in one curve.
        return !vals.empty();
    };
    std::vector<float> vals;
    if (!valuesOf(first, vals)) {
        error = "curve on \"" + property +
                "\" has a value that is not a number, bool, vector or colour: " + first.dump();
        return false;
    }
    // The earliest key in time, not the first in the file, fixes the width that the other keys
    // must match.
    size_t width = vals.size();
    if (width > 1 && !component.empty()) {
        error =
            "curve on \"" + property + "\" names one component but its keys hold " + std::to_string(width);
        return false;
    }
    // This limit comes before componentNames is indexed by c below.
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
    // Booleans step by default, since a linear blend from false to true would pass through values
    // such as 0.5.
    if (boolean && !explicitInterp) interp = FloatCurve::Interpolation::Constant;

    std::vector<ClipCurve> curves(width);
    for (size_t c = 0; c < width; ++c) {
        curves[c].path = path;
        curves[c].property = base;
        // Vector keys take their names from the binding in order. A single value keeps the
        // component that was named, or falls to the binding's first name if there was none.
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
        // Must run before the loop below, because it overwrites both tangents of each key;
        // tangents given in the JSON then replace the computed ones.
        fc.AutoTangents();
        for (size_t i = 0; i < raw.size(); ++i) {
            // raw and fc.keys share order and length, so index i is the same key in both. One "in"
            // or "out" number applies to all components, and a tangent that is not a number is
            // ignored.
            if (raw[i].in && raw[i].in->is_number()) fc.keys[i].inTangent = raw[i].in->get<float>();
            if (raw[i].out && raw[i].out->is_number()) fc.keys[i].outTangent = raw[i].out->get<float>();
        }
    }
    for (auto& c : curves) out.push_back(std::move(c));
    return true;
}

}  // namespace eng
