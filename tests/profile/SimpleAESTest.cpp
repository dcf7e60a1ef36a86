/*
 * Checks SimpleAES from both ends: text through encryption and back, and bytes through their
 * decimal text form and back. The key is read from the settings when an object is built, so a test
 * sets an override first and then constructs a new object. Overrides and the recent log are shared
 * by the whole process, which is why they are cleared around the checks that depend on them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "profile/SimpleAES.h"

TEST(SimpleAESTest, EncryptsWholeBlocksAndDecryptsBack) {
    SimpleAES aes;
    ASSERT_EQ(aes.Key.size(), 32u);
    ASSERT_EQ(aes.Vector.size(), 16u);
    for (std::string text :
         {std::string(), std::string("a"), std::string(16, 'q'), std::string("{\"name\":\"D\u00fcck\"}")}) {
        auto bytes = aes.Encrypt(text);
        EXPECT_EQ(bytes.size() % 16, 0u);
        // Padding is added even when the text already fills a block: 16 bytes of text give at
        // least 32 bytes of output.
        EXPECT_GT(bytes.size(), text.size());
        EXPECT_EQ(aes.Decrypt(bytes), text);
    }
    // 15 bytes are not a whole block, so Decrypt returns no value.
    EXPECT_FALSE(aes.Decrypt(std::vector<uint8_t>(15, 1)));
}

TEST(SimpleAESTest, DecimalTextForm) {
    // Each byte takes exactly three digits, zeros in front included: 7 becomes 007 and 0 becomes
    // 000. Without the fixed width the text could not be split back into bytes.
    EXPECT_EQ(SimpleAES::ByteArrToString(std::vector<uint8_t>{7, 200, 0}), "007200000");
    EXPECT_EQ(SimpleAES::StrToByteArray("007200000"), (std::vector<uint8_t>{7, 200, 0}));
    SimpleAES aes;
    EXPECT_EQ(aes.DecryptString(aes.EncryptToString("quack")), "quack");
    eng::Log::ClearRecent();
    // Rejected forms include a length that is no multiple of three, a group above 255 and a
    // character that is no digit.
    for (const char* bad : {"", "12", "999", "12a"})
        EXPECT_TRUE(SimpleAES::StrToByteArray(bad).empty()) << bad;
    EXPECT_TRUE(eng::Log::Contains("Invalid string value in StrToByteArray"));
}

TEST(SimpleAESTest, KeyComesFromTheSettingsAndIsNeverLogged) {
    auto& settings = eng::Settings::Get();
    std::string otherKey(64, 'a');
    auto shipped = SimpleAES().Encrypt("profile");
    settings.Override("profiles.aesKey", otherKey);
    SimpleAES other;
    // Two hexadecimal digits make a byte, so 64 times 'a' gives 32 bytes of 0xAA.
    EXPECT_EQ(other.Key, std::vector<uint8_t>(32, 0xAA));
    EXPECT_NE(other.Encrypt("profile"), shipped);
    // A wrong key may give no value or some other text; the check only demands that the original
    // does not come back.
    EXPECT_FALSE(other.Decrypt(shipped) == std::optional<std::string>("profile"));

    eng::Log::ClearRecent();
    settings.Override("profiles.aesKey", "00ff-not-hex-secret");
    EXPECT_EQ(SimpleAES().Encrypt("profile"), shipped);  // falls back to the shipped key
    EXPECT_TRUE(eng::Log::Contains("profiles.aesKey: expected 64 hexadecimal digits"));
    EXPECT_FALSE(eng::Log::Contains("00ff-not-hex-secret"));
    // Left in place, the override would change the key for later tests in the same process.
    settings.ClearOverrides();
}

TEST(SimpleAESTest, GeneratedMaterialHasTheRightSizes) {
    EXPECT_EQ(SimpleAES::GenerateEncryptionKey().size(), 32u);
    EXPECT_EQ(SimpleAES::GenerateEncryptionVector().size(), 16u);
    EXPECT_NE(SimpleAES::GenerateEncryptionKey(), SimpleAES::GenerateEncryptionKey());
}
