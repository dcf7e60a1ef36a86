// Curves and gradients in JSON.
#include "engine/data/JsonCodec.h"

#include <cmath>

namespace eng {
using detail::ReadFloatMember;

namespace {
// Slopes may be infinite (a stepped key); JSON has no infinity, so those are written as text.
void WriteSlope(Json& out, float slope) {
    if (std::isinf(slope))
        out = slope > 0 ? "inf" : "-inf";
    else
        out = JsonFloat(slope);
}

// Takes back what WriteSlope produces. Only the exact texts "inf" and "-inf" become infinities;
// another string goes on to ReadJson, which reports it and leaves the slope as it was.
void ReadSlope(const Json& in, const char* name, float& out, JsonReader& reader) {
    auto it = in.find(name);
    if (it == in.end()) return;
    auto scope = reader.Member(name);
    if (it->is_string() && (*it == "inf" || *it == "-inf"))
        out = *it == "inf" ? INFINITY : -INFINITY;
    else
        ReadJson(*it, out, reader);
}

}  // namespace

void WriteJsonValue(Json& out, const AnimationCurve& curve) {
    Json keys = Json::array();
    for (const Keyframe& k : curve.Keys()) {
        Json key{{"time", JsonFloat(k.time)}, {"value", JsonFloat(k.value)}};
        WriteSlope(key["inTangent"], k.inTangent);
        WriteSlope(key["outTangent"], k.outTangent);
        keys.push_back(std::move(key));
    }
    out = Json{{"keys", std::move(keys)}};
}

void ReadJsonValue(const Json& in, AnimationCurve& curve, JsonReader& reader) {
    // Points at the key list without copying it: the input itself when it is a bare list, or the
    // "keys" member of an object. Both forms then share the checks and the loop below.
    const Json* keys = &in;
    if (in.is_object()) {
        auto it = in.find("keys");
        if (it == in.end()) {
            reader.Expected("a curve {\"keys\": [...]}", in);
            return;
        }
        keys = &*it;
    }
    if (!keys->is_array()) {
        reader.Expected("a curve {\"keys\": [...]}", in);
        return;
    }
    // Keys are gathered here and handed over once at the end, so the early returns above leave the
    // curve untouched. An entry that is not an object is reported and dropped: three entries with
    // a bad middle one give two keys.
    std::vector<Keyframe> read;
    for (size_t i = 0; i < keys->size(); ++i) {
        auto scope = reader.Index(i);
        const Json& k = (*keys)[i];
        if (!k.is_object()) {
            reader.Expected("a key {\"time\", \"value\", \"inTangent\", \"outTangent\"}", k);
            continue;
        }
        // Starts from the Keyframe defaults, not from the curve's old key at this index, so
        // members left out get the defaults.
        Keyframe key;
        ReadFloatMember(k, "time", key.time, reader);
        ReadFloatMember(k, "value", key.value, reader);
        ReadSlope(k, "inTangent", key.inTangent, reader);
        ReadSlope(k, "outTangent", key.outTangent, reader);
        read.push_back(key);
    }
    curve.SetKeys(std::move(read));
}

void WriteJsonValue(Json& out, const Gradient& gradient) {
    Json colors = Json::array(), alphas = Json::array();
    for (const auto& k : gradient.ColorKeys()) {
        // The colour is built without "a" because alpha has its own list of keys with separate
        // times.
        Json color{{"r", JsonFloat(k.color.r)}, {"g", JsonFloat(k.color.g)}, {"b", JsonFloat(k.color.b)}};
        colors.push_back(Json{{"color", std::move(color)}, {"time", JsonFloat(k.time)}});
    }
    for (const auto& k : gradient.AlphaKeys())
        alphas.push_back(Json{{"alpha", JsonFloat(k.alpha)}, {"time", JsonFloat(k.time)}});
    out = Json{{"mode", static_cast<int>(gradient.GetMode())},
               {"colorKeys", std::move(colors)},
               {"alphaKeys", std::move(alphas)}};
}

void ReadJsonValue(const Json& in, Gradient& gradient, JsonReader& reader) {
    if (!in.is_object()) {
        reader.Expected("a gradient {\"mode\", \"colorKeys\", \"alphaKeys\"}", in);
        return;
    }
    // Starting from the current keys means a list that is absent, or is not an array, goes back to
    // SetKeys as it was.
    std::vector<GradientColorKey> colors = gradient.ColorKeys();
    std::vector<GradientAlphaKey> alphas = gradient.AlphaKeys();
    if (auto it = in.find("mode"); it != in.end()) {
        auto scope = reader.Member("mode");
        // Preset to the current mode, so a value that is not a whole number is reported once by
        // ReadJson and the current mode is simply set again. A whole number such as 2 gets past
        // ReadJson and is reported below, with the mode left alone.
        int mode = static_cast<int>(gradient.GetMode());
        ReadJson(*it, mode, reader);
        if (mode == 0 || mode == 1)
            gradient.SetMode(static_cast<Gradient::Mode>(mode));
        else
            reader.Problem("expected 0 (blend) or 1 (fixed), found " + std::to_string(mode));
    }
    // Shared by both key lists. readKey runs while the name and index scopes are open, so a bad
    // channel is reported under a path like colorKeys[1].color.r.
    auto readList = [&](const char* name, auto& list, auto readKey) {
        auto it = in.find(name);
        if (it == in.end()) return;
        auto scope = reader.Member(name);
        if (!it->is_array()) {
            reader.Expected("a list of keys", *it);
            return;
        }
        // Cleared only once the value is known to be an array. From here the JSON replaces the old
        // keys and does not merge with them: two entries over five old keys leave two, and []
        // leaves none.
        list.clear();
        for (size_t i = 0; i < it->size(); ++i) {
            auto at = reader.Index(i);
            const Json& k = (*it)[i];
            if (!k.is_object()) {
                reader.Expected("a key object", k);
                continue;
            }
            list.push_back(readKey(k));
        }
    };
    readList("colorKeys", colors, [&](const Json& k) {
        GradientColorKey key;
        if (auto c = k.find("color"); c != k.end()) {
            auto scope = reader.Member("color");
            // Uses the Color reader, so a key's colour may also be a list or a hex string.
            ReadJsonValue(*c, key.color, reader);
        }
        ReadFloatMember(k, "time", key.time, reader);
        return key;
    });
    readList("alphaKeys", alphas, [&](const Json& k) {
        GradientAlphaKey key;
        ReadFloatMember(k, "alpha", key.alpha, reader);
        ReadFloatMember(k, "time", key.time, reader);
        return key;
    });
    // Both lists go in together after all reading is done, including when some entries were
    // reported and dropped.
    gradient.SetKeys(std::move(colors), std::move(alphas));
}

}  // namespace eng
