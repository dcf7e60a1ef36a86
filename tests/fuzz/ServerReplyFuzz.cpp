// Every server reply parser: the phone tip, the export's acknowledgement, the bounded JSON reader
// the online replies go through, and the import (which decodes a stored profile).
#include "FuzzSupport.h"
#include "engine/data/JsonRecord.h"
#include "profile/Phone.h"
#include "profile/SaveData.h"
#include "profile/SaveTransfer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUpOnce();
    std::string reply = fuzz::Text(data, size);
    Phone::ParseWebTip(reply);
    SaveTransfer::IsExportSuccess(200, reply);
    std::string why;
    eng::ParseJsonBounded(reply, why);
    SaveData::DecodeProfile(reply, "fuzz reply");
    eng::Log::ClearRecent();
    return 0;
}
