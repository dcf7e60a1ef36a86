#pragma once
// AES-256 in CBC mode with PKCS#7 padding, MD5 digests and Base64 text, all through OpenSSL.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::crypto {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

constexpr size_t kAesKeySize = 32;
constexpr size_t kAesBlockSize = 16;

// Always adds padding, so the result is a whole number of blocks, at least one. Empty on a key or
// vector of the wrong size (logged).
Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
// Nothing when the key or vector size is wrong, the length is not whole blocks or the padding is bad.
std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

// 32 lower-case hexadecimal digits of the digest of the bytes (a text's UTF-8 bytes).
std::string Md5Hex(ByteView data);
inline std::string Md5Hex(std::string_view text) {
    return Md5Hex(AsBytes(text));
}

// Standard alphabet, '=' padding, no line breaks.
std::string Base64Encode(ByteView data);
inline std::string Base64Encode(std::string_view text) {
    return Base64Encode(AsBytes(text));
}
// Strict: nothing for characters outside the alphabet, whitespace, a length that is not a multiple
// of four, or padding anywhere but the end.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace eng::crypto
