// The profile JSON and its repair: whatever reads must come out in range, and read back the same.
#include <cstdlib>

#include "FuzzSupport.h"
#include "profile/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUpOnce();
    auto profile = SaveData::SaveProfile::FromJson(fuzz::Text(data, size), "fuzz profile");
    if (profile) {
        // A repaired profile is a fixed point: writing and reading it again changes nothing.
        std::string once = profile->ToJson();
        auto again = SaveData::SaveProfile::FromJson(once, "fuzz profile again");
        if (!again || again->ToJson() != once) std::abort();
    }
    eng::Log::ClearRecent();
    return 0;
}
