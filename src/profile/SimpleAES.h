#pragma once
// The profile cipher: AES-256-CBC with PKCS#7 padding under the build's one key and vector, the
// same on every device so that stored profiles move between devices by transfer code. The key and
// vector are the settings "profiles.aesKey" (64 hexadecimal digits) and "profiles.aesVector" (32).
// They are never written to any log.
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Crypto.h"

class SimpleAES {
  public:
    using Bytes = eng::crypto::Bytes;

    SimpleAES();

    Bytes Key;     // 32 bytes
    Bytes Vector;  // 16 bytes

    // The UTF-8 bytes of the text, encrypted: always whole 16-byte blocks, at least one.
    Bytes Encrypt(std::string_view text) const;
    // Nothing when the bytes are not whole blocks or the padding is wrong.
    std::optional<std::string> Decrypt(eng::crypto::ByteView bytes) const;

    // The same with the bytes written as three decimal digits each ("007200...").
    std::string EncryptToString(std::string_view text) const;
    std::optional<std::string> DecryptString(std::string_view text) const;
    static std::string ByteArrToString(eng::crypto::ByteView bytes);
    // Empty (logged "Invalid string value in StrToByteArray") for an empty or malformed text.
    static Bytes StrToByteArray(std::string_view text);

    // Fresh random material, for making a new pair.
    static Bytes GenerateEncryptionKey();
    static Bytes GenerateEncryptionVector();
};
