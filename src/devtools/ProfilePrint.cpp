// `game --headless --print-new-profile` prints what a new game starts from and a random duck with
// its name, for a developer to look at, then quits.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Engine.h"
#include "engine/data/JsonRecord.h"
#include "engine/math/Random.h"
#include "profile/SaveData.h"

namespace {
// An empty object or array is not a scalar either.
bool Scalar(const eng::Json& value) {
    return !value.is_object() && !value.is_array();
}

// Objects one member a line, lists of plain values on one line, and a long list of one repeated
// value as "[value x count]", so the 2500 map cells take one short line.
void Print(const eng::Json& value, int indent, std::string& out) {
    // Two spaces a level. The pad goes before members and the closing bracket, not the opening
    // one, which follows text the caller has already written.
    std::string pad(static_cast<size_t>(indent) * 2, ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        size_t i = 0;
        for (auto it = value.begin(); it != value.end(); ++it, ++i) {
            // Dumping the key as a JSON string adds its quotes and escapes special characters
            // inside it.
            out += pad + "  " + eng::Json(it.key()).dump() + ": ";
            Print(it.value(), indent + 1, out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += pad + "}";
    } else if (value.is_array() && !std::all_of(value.begin(), value.end(), Scalar)) {
        // Reached when at least one element is an object or array. An empty array passes all_of,
        // so it is left to the last branch, as an empty object is.
        out += "[\n";
        for (size_t i = 0; i < value.size(); ++i) {
            out += pad + "  ";
            Print(value[i], indent + 1, out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += pad + "]";
    } else if (value.is_array() && value.size() > 12 &&
               std::all_of(value.begin(), value.end(), [&](const eng::Json& v) { return v == value[0]; })) {
        // Twelve equal values are still written out in full; thirteen become the value followed by
        // " x 13".
        out += "[" + eng::DumpJsonText(value[0]) + " x " + std::to_string(value.size()) + "]";
    } else {
        out += eng::DumpJsonText(value);
    }
}

void PrintNewProfile() {
    SaveData::SaveProfile profile;
    std::string text = profile.ToJson();
    std::string shown;
    // Parsing the stored text back, rather than reading the profile's fields, makes the listing
    // show exactly what ToJson writes.
    Print(*eng::ParseJsonText(text, "new profile"), 0, shown);
    std::printf("A new profile (its stored JSON is %zu characters; long lists shortened here):\n%s\n\n",
                text.size(), shown.c_str());
    // Completion is a fraction, so 0.25 prints as 25%.
    std::printf("Completion %.0f%%, total level %d, stored form %zu characters of Base64\n\n",
                static_cast<double>(profile.GetCompletion() * 100), profile.stats.GetTotalLevel(),
                SaveData::EncodeProfile(profile).size());

    unsigned seed = std::random_device{}();
    // Seeding has to come before Randomise, so that draws from the global generator follow from
    // the seed printed with the duck.
    eng::GlobalRandom().Seed(seed);
    VavoAppearance duck;
    duck.Randomise(false);
    duck.GetWeaponName();
    std::printf(
        "A random duck (seed %u): %s\n  looks: %s\n  hat %d, costume %d, body colour %d, hair %d, eyes %d\n",
        seed, duck.GetName().c_str(), duck.ToString().c_str(), duck.hatID, duck.costumeID, duck.bodyColourID,
        duck.hairID, duck.eyeID);
    std::printf("  the same duck as an NPC with id 7 would be called %s\n", duck.GetName(7).c_str());
    // Pushes buffered text out before the caller asks the engine to quit.
    std::fflush(stdout);
}

// Initialising this constant runs the lambda, which is how the flag and the setup step get
// registered with no explicit call. The value itself is not read.
[[maybe_unused]] const bool registered = [] {
    eng::AddGameFlag("--print-new-profile", "print a random new duck and exit");
    eng::AddEngineSetup([](eng::Engine& engine, const eng::AppOptions& options) {
        // Setup steps run whether or not the flag was given, so a normal start leaves here without
        // printing or quitting.
        if (std::find(options.extra.begin(), options.extra.end(), "--print-new-profile") ==
            options.extra.end())
            return;
        PrintNewProfile();
        engine.RequestQuit(0);
    });
    return true;
}();
}  // namespace
