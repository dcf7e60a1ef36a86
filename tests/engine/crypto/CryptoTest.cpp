/*
 * Checks AES-256-CBC, MD5 and Base64 against published vectors, then against edge cases in size
 * and malformed input. The vectors are written as hex, so FromHex turns them into bytes for the
 * cipher and ToHex turns results back for comparison. The AES tests share one key and vector, and
 * mostly encrypt first and feed the result to the decryptor. Failure shows in the return value:
 * encryption gives empty bytes, while decryption and decoding give a result that tests false and
 * must be checked before it is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"

namespace {
using namespace eng::crypto;

// Takes two digits at a time, so "0f10" becomes the bytes 0x0f and 0x10. An unpaired last digit is
// dropped by the loop bound, and std::stoi throws if a pair does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

std::string ToHex(ByteView bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        // High half first: 0xa3 gives digits[10] and then digits[3], "a3".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
const Bytes kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const char* kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e5130c81c46a35ce411e5fbc1191a0a52eff69f2445"
    "df4f9b17ad"
    "2b417be66c3710";
const char* kCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d39f23369a9d9bacfa530e26304231461b2eb05e2"
    "c39be9fc"
    "da6c19078c6a9d1b";

TEST(Aes256Cbc, KnownAnswerWithFullPaddingBlock) {
    Bytes cipher = AesCbcEncrypt(kKey, kIv, FromHex(kPlain));
    // The plaintext is 64 bytes, already a multiple of 16, so padding adds a whole extra block: 64
    // + 16 = 80.
    ASSERT_EQ(cipher.size(), 80u);
    // The published ciphertext covers the four data blocks without padding, so the fifth block is
    // left out of the comparison.
    EXPECT_EQ(ToHex(ByteView(cipher).first(64)), kCipher);
    auto plain = AesCbcDecrypt(kKey, kIv, cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(ToHex(*plain), kPlain);
}

TEST(Aes256Cbc, PaddingAlwaysAddsAndChecks) {
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        std::string text(n, 'x');
        Bytes cipher = AesCbcEncrypt(kKey, kIv, AsBytes(text));
        // Padding adds 1 to 16 bytes: 15 bytes give 16, 16 give 32 and 1000 give 1008.
        EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
        auto back = AesCbcDecrypt(kKey, kIv, cipher);
        ASSERT_TRUE(back);
        EXPECT_EQ(AsText(*back), text);
    }
    Bytes cipher = AesCbcEncrypt(kKey, kIv, AsBytes("profile"));
    // The text fits one block, so a change to any ciphertext byte scrambles the whole decrypted
    // block, padding included.
    cipher.back() ^= 0x5a;
    EXPECT_FALSE(AesCbcDecrypt(kKey, kIv, cipher));
    // Ciphertext must be a non-empty multiple of 16 bytes; 15 and 0 both break that.
    EXPECT_FALSE(AesCbcDecrypt(kKey, kIv, Bytes(15, 0)));
    EXPECT_FALSE(AesCbcDecrypt(kKey, kIv, Bytes{}));
    Bytes otherKey = kKey;
    otherKey[0] ^= 1;
    // A wrong key can by chance leave an ending that looks like valid padding, so both a refusal
    // and a different text are accepted.
    auto wrong = AesCbcDecrypt(otherKey, kIv, AesCbcEncrypt(kKey, kIv, AsBytes("a longer secret text here")));
    EXPECT_TRUE(!wrong || AsText(*wrong) != "a longer secret text here");
}

TEST(Aes256Cbc, WrongKeyOrVectorSizeIsRefused) {
    eng::Log::ClearRecent();
    // Empty output is an unmistakable sign of refusal, because even an empty text encrypts to 16
    // bytes.
    EXPECT_TRUE(AesCbcEncrypt(Bytes(16, 1), kIv, AsBytes("x")).empty());
    EXPECT_FALSE(AesCbcDecrypt(kKey, Bytes(8, 0), Bytes(16, 0)));
    EXPECT_TRUE(eng::Log::Contains("32-byte key and a 16-byte vector"));
}

TEST(Md5, KnownAnswers) {
    // RFC 1321, appendix A.5.
    struct Case {
        const char* text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Md5Hex(std::string_view(c.text)), c.digest) << c.text;
    // A text is digested as its UTF-8 bytes.
    EXPECT_EQ(Md5Hex(std::string_view("\xc3\xa9")), Md5Hex(Bytes{0xc3, 0xa9}));
}

TEST(Base64, KnownAnswersAndNoLineBreaks) {
    // RFC 4648, section 10.
    struct Case {
        const char* text;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(std::string_view(c.text)), c.encoded);
        auto back = Base64Decode(c.encoded);
        ASSERT_TRUE(back) << c.encoded;
        EXPECT_EQ(AsText(*back), c.text);
    }
    Bytes all(3000);
    // Since 7 is odd, i * 7 modulo 256 runs through all 256 byte values. The 3000 bytes form 1000
    // whole groups of three, hence 4000 characters and no "=".
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i * 7);
    std::string text = Base64Encode(all);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.size(), 4000u);
    EXPECT_EQ(Base64Decode(text), all);
    // The bits of fb ff split into 62, 63 and 60, which covers "+" and "/", the two symbols that
    // differ in the URL-safe alphabet.
    EXPECT_EQ(Base64Encode(Bytes{0xfb, 0xff}), "+/8=");
}

TEST(Base64, RejectsWhatIsNotStrictBase64) {
    // The last case has a valid length of eight, with a newline where the second "=" belongs, so a
    // length check alone would not catch it.
    for (const char* bad : {"Zg=", "Zg=a", "Z===", "====", "Zm9v\n", "Zm9v!", "Zm 9v", "Zm9vYg=\n"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

}  // namespace
