/*
 * Encrypts and decrypts text with AES in CBC mode, using a key and vector read from the settings
 * when an object is built. A setting that is not hexadecimal of the right length is logged and
 * replaced by the built-in value, so construction still yields a pair. Encrypted bytes can also
 * travel as decimal text, three digits to a byte, through EncryptToString and DecryptString. Both
 * directions need the same pair, so changing either value makes earlier data unreadable.
 */
#include "profile/SimpleAES.h"

#include <openssl/rand.h>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace {
// The shipped pair; assets/Settings/settings.json carries the same values.
constexpr std::string_view kDefaultKey = "5d1f0c9a3e7b26d84a0f93c1b7e25d6a8c4f10e39b72d5a6e18c3f04b9d27a61";
constexpr std::string_view kDefaultVector = "c83e1a5f07d294b6e2a91c4d350f8b7e";

// Returns -1 for anything that is not a hexadecimal digit, which FromHex relies on to reject the
// text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs exactly two digits per byte: "a6" becomes 10 * 16 + 6 = 166. When it returns false, `out`
// may already be partly filled and must not be used.
bool FromHex(std::string_view hex, size_t bytes, eng::crypto::Bytes& out) {
    if (hex.size() != bytes * 2) return false;
    out.assign(bytes, 0);
    for (size_t i = 0; i < bytes; ++i) {
        int high = HexDigit(hex[2 * i]), low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}

eng::crypto::Bytes SettingBytes(std::string_view key, size_t bytes, std::string_view fallback) {
    eng::crypto::Bytes out;
    std::string text = eng::Settings::Get().String(key, fallback);
    if (FromHex(text, bytes, out)) return out;
    // The value itself stays out of the log.
    eng::Log::Error(eng::LogText("Setting ", key, ": expected ", bytes * 2,
                                 " hexadecimal digits, found a value of ", text.size(),
                                 " characters that is not; the built-in value is used"));
    // Assigns `out` afresh, wiping whatever the failed attempt left. The result is not tested, so
    // a fallback must itself be valid and have the right length.
    FromHex(fallback, bytes, out);
    return out;
}

eng::crypto::Bytes RandomBytes(size_t count) {
    eng::crypto::Bytes out(count);
    if (RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        eng::Log::Error("GenerateEncryption: the system gave no random bytes");
    return out;
}
}  // namespace

SimpleAES::SimpleAES()
    : Key(SettingBytes("profiles.aesKey", eng::crypto::kAesKeySize, kDefaultKey)),
      Vector(SettingBytes("profiles.aesVector", eng::crypto::kAesBlockSize, kDefaultVector)) {}

SimpleAES::Bytes SimpleAES::Encrypt(std::string_view text) const {
    return eng::crypto::AesCbcEncrypt(Key, Vector, eng::crypto::AsBytes(text));
}

// Yields nothing when the bytes do not decrypt under this pair; DecodeProfile depends on that to
// skip a slot.
std::optional<std::string> SimpleAES::Decrypt(eng::crypto::ByteView bytes) const {
    auto plain = eng::crypto::AesCbcDecrypt(Key, Vector, bytes);
    if (!plain) return std::nullopt;
    return eng::crypto::AsText(*plain);
}

std::string SimpleAES::EncryptToString(std::string_view text) const {
    return ByteArrToString(Encrypt(text));
}

std::optional<std::string> SimpleAES::DecryptString(std::string_view text) const {
    Bytes bytes = StrToByteArray(text);
    // StrToByteArray gives an empty result for empty or malformed text, so both end here and never
    // reach the cipher.
    if (bytes.empty()) return std::nullopt;
    return Decrypt(bytes);
}

// The fixed width makes separators unnecessary: 7 is written "007", 65 is "065" and 200 is "200",
// so the text is three times as long as the data.
std::string SimpleAES::ByteArrToString(eng::crypto::ByteView bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    for (uint8_t b : bytes) {
        out += static_cast<char>('0' + b / 100);
        out += static_cast<char>('0' + b / 10 % 10);
        out += static_cast<char>('0' + b % 10);
    }
    return out;
}

// Reverses ByteArrToString and accepts all or nothing: one bad group discards the bytes collected
// so far.
SimpleAES::Bytes SimpleAES::StrToByteArray(std::string_view text) {
    Bytes out;
    bool valid = !text.empty() && text.size() % 3 == 0;
    for (size_t i = 0; valid && i < text.size(); i += 3) {
        int value = 0;
        for (size_t j = i; j < i + 3; ++j) {
            valid = valid && text[j] >= '0' && text[j] <= '9';
            value = value * 10 + (text[j] - '0');
        }
        // Three digits can say up to 999, so "255" passes and "300" is refused here instead of
        // being cut down to a byte.
        valid = valid && value <= 255;
        out.push_back(static_cast<uint8_t>(value));
    }
    if (valid) return out;
    eng::Log::Error(
        eng::LogText("Invalid string value in StrToByteArray (expected groups of three digits, found ",
                     text.size(), " characters)"));
    return {};
}

// Hands back new bytes only; the Key and Vector of existing objects stay as they are.
SimpleAES::Bytes SimpleAES::GenerateEncryptionKey() {
    return RandomBytes(eng::crypto::kAesKeySize);
}

SimpleAES::Bytes SimpleAES::GenerateEncryptionVector() {
    return RandomBytes(eng::crypto::kAesBlockSize);
}
