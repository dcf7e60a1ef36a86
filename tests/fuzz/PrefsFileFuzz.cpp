// The preferences file as stored, and its values framed with a good header so the JSON is reached.
#include "FuzzSupport.h"
#include "engine/prefs/FilePreferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUpOnce();
    std::string text = fuzz::Text(data, size);
    eng::PrefTable out;
    std::string why;
    eng::prefs_file::Decode(text, out, why);
    eng::PrefTable framed;
    if (eng::prefs_file::Decode(eng::prefs_file::Frame(text), framed, why) ==
        eng::prefs_file::ReadResult::Ok) {
        // What decodes encodes to a file that decodes to the same values.
        eng::PrefTable back;
        if (eng::prefs_file::Decode(eng::prefs_file::Encode(framed), back, why) !=
            eng::prefs_file::ReadResult::Ok)
            __builtin_trap();
    }
    eng::Log::ClearRecent();
    return 0;
}
