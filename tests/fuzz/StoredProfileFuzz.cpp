// A stored slot or a transfer reply: Base64, then the game's cipher, then the profile JSON.
#include "FuzzSupport.h"
#include "engine/crypto/Crypto.h"
#include "profile/SaveData.h"
#include "profile/SimpleAES.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUpOnce();
    std::string text = fuzz::Text(data, size);
    SaveData::DecodeProfile(text, "fuzz slot");
    // Most inputs never get past the cipher: also feed them in encrypted, as a real slot would be.
    SaveData::DecodeProfile(eng::crypto::Base64Encode(SimpleAES().Encrypt(text)), "fuzz slot");
    eng::Log::ClearRecent();
    return 0;
}
