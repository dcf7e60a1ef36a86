/*
 * Wraps OpenSSL for AES-256-CBC, MD5 as hex text, and Base64. Both AES calls check the key and
 * vector sizes, then share RunCipher. Failures come back as nullopt or an empty result, and the
 * unique_ptr aliases free each context on every return path.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Log.h"

namespace eng::crypto {
namespace {
struct CipherFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct DigestFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;
using DigestCtx = std::unique_ptr<EVP_MD_CTX, DigestFree>;

bool CheckSizes(ByteView key, ByteView iv) {
    if (key.size() == kAesKeySize && iv.size() == kAesBlockSize) return true;
    Log::Error(LogText("AES-256-CBC needs a 32-byte key and a 16-byte vector, got ", key.size(), " and ",
                       iv.size(), " bytes"));
    return false;
}

// EVP takes int lengths; larger inputs are fed in pieces.
constexpr size_t kChunk = 1 << 20;

std::optional<Bytes> RunCipher(bool encrypt, ByteView key, ByteView iv, ByteView in) {
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes when encrypting, so one extra block is enough: 20 bytes get a
    // 36-byte buffer and give 32, and 16 bytes also give 32.
    Bytes out(in.size() + kAesBlockSize);
    size_t written = 0;
    for (size_t pos = 0; pos < in.size(); pos += kChunk) {
        int n = static_cast<int>(std::min(kChunk, in.size() - pos));
        int got = 0;
        if (EVP_CipherUpdate(ctx.get(), out.data() + written, &got, in.data() + pos, n) != 1)
            return std::nullopt;
        written += static_cast<size_t>(got);
    }
    int got = 0;
    // Writes the last padded block when encrypting; when decrypting it checks and strips the
    // padding, so malformed padding ends in nullopt.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &got) != 1) return std::nullopt;
    out.resize(written + static_cast<size_t>(got));
    return out;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    // Covers everything outside the alphabet, '=' included.
    return -1;
}
}  // namespace

Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    if (!CheckSizes(key, iv)) return {};
    auto out = RunCipher(true, key, iv, plain);
    // Even empty input encrypts to one 16-byte block of padding, so an empty result from this
    // function means failure.
    if (!out) {
        Log::Error("AES-256-CBC encryption failed inside OpenSSL");
        return {};
    }
    // Names the optional's content, so without the move the bytes would be copied.
    return std::move(*out);
}

std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    if (!CheckSizes(key, iv)) return std::nullopt;
    // Padded CBC output is one or more whole blocks, so other sizes are refused before OpenSSL is
    // called.
    if (cipher.empty() || cipher.size() % kAesBlockSize != 0) return std::nullopt;
    return RunCipher(false, key, iv, cipher);
}

std::string Md5Hex(ByteView data) {
    DigestCtx ctx(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) == 1;
    for (size_t pos = 0; ok && pos < data.size(); pos += kChunk)
        ok = EVP_DigestUpdate(ctx.get(), data.data() + pos, std::min(kChunk, data.size() - pos)) == 1;
    if (!ok || EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        Log::Error("MD5 failed inside OpenSSL");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 175 gives "af".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::string Base64Encode(ByteView data) {
    std::string out;
    // EVP_EncodeBlock writes no line breaks; 3 input bytes make 4 characters.
    for (size_t pos = 0; pos < data.size(); pos += kChunk / 3 * 3) {
        // Pieces are a multiple of 3 (1048575 bytes), so only the last can end in padding;
        // otherwise '=' would land in the middle of the text.
        size_t n = std::min(kChunk / 3 * 3, data.size() - pos);
        // The extra character is room for the NUL that EVP_EncodeBlock writes: 4 input bytes need
        // 8 + 1. The resize below drops it.
        std::string part(4 * ((n + 2) / 3) + 1, '\0');
        int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(part.data()), data.data() + pos,
                                      static_cast<int>(n));
        part.resize(static_cast<size_t>(written));
        out += part;
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // Empty text skips this and decodes to no bytes; any other text has at least 4 characters
    // here, so size() - 2 is in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // Refuses '=' before the end, and also whitespace, which EVP_DecodeBlock would otherwise trim
    // at the edges.
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (Base64Value(text[i]) < 0) return std::nullopt;
    Bytes out;
    for (size_t pos = 0; pos < text.size(); pos += kChunk / 4 * 4) {
        size_t n = std::min(kChunk / 4 * 4, text.size() - pos);
        size_t at = out.size();
        out.resize(at + n / 4 * 3);
        int got = EVP_DecodeBlock(out.data() + at, reinterpret_cast<const unsigned char*>(text.data() + pos),
                                  static_cast<int>(n));
        if (got < 0) return std::nullopt;
        out.resize(at + static_cast<size_t>(got));
    }
    // EVP_DecodeBlock counts the bytes that padding stands for; drop them.
    out.resize(out.size() - padding);
    return out;
}

}  // namespace eng::crypto
