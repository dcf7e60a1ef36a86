/*
 * Pins the text form of VavoAppearance, nine values parted by spaces, by writing it, reading it
 * back and writing it again. The same round trip is then made under a locale with decimal commas,
 * for VavoStats and the profile's JSON too.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "LocaleGuard.h"
#include "profile/SaveData.h"

#include "profile/VavoAppearance.h"

TEST(VavoAppearanceTest, TextFormOrderAndHueFormat) {
    VavoAppearance a;
    a.hairID = 3;
    a.hatColourID = 2;
    a.costumeID = 5;
    a.costumeColourID = 1;
    a.bodyColourID = 20;
    a.weaponID = 4;
    a.eyeID = 7;
    a.eyeHue = 0.456f;
    a.weaponName = "Stick";
    // The fields set above differ from one another so that a swapped pair would show. The second
    // value, 0, is a field left unset, and 0.456 is rounded to 0.46.
    EXPECT_EQ(a.ToString(), "3 0 2 5 1 20 4 7 0.46");
    VavoAppearance back(a.ToString());
    EXPECT_EQ(back.ToString(), a.ToString());
    EXPECT_EQ(back.weaponName, "");
    EXPECT_EQ(back.eyeID, 7);
    EXPECT_EQ(back.weaponID, 4);
    for (auto [hue, text] : {std::pair{0.5f, "0.50"}, {1.0f, "1.00"}, {0.0f, "0.00"}}) {
        VavoAppearance h;
        h.eyeHue = hue;
        EXPECT_EQ(h.ToString(), std::string("0 0 0 0 0 0 0 0 ") + text);
    }
}

TEST(VavoAppearanceTest, TextFormIgnoresTheLocale) {
    profile_test::CommaLocale german;
    if (!german.Active()) GTEST_SKIP() << "no German locale here and localedef could not make one";
    char check[16];
    // snprintf follows the locale, so this proves that commas are really in force; without it the
    // checks below could pass under an ordinary locale.
    std::snprintf(check, sizeof check, "%.2f", 0.25);
    ASSERT_STREQ(check, "0,25") << "the locale should write decimal commas";
    VavoAppearance a;
    a.eyeHue = 0.25f;
    EXPECT_EQ(a.ToString(), "0 0 0 0 0 0 0 0 0.25");
    EXPECT_FLOAT_EQ(VavoAppearance("1 2 3 4 5 6 7 8 0.75").eyeHue, 0.75f);
    VavoStats stats("10 0 0 0 0 0 0 1554");
    EXPECT_EQ(stats.ToString(), "10 0 0 0 0 0 0 1554");
    SaveData::SaveProfile p;
    p.arenaWinStreakBonus = 1.25f;
    EXPECT_NE(p.ToJson().find("\"arenaWinStreakBonus\":1.25"), std::string::npos);
    EXPECT_FLOAT_EQ(SaveData::SaveProfile::FromJson(p.ToJson(), "german")->arenaWinStreakBonus, 1.25f);
}
