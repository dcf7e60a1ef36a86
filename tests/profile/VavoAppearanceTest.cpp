#include <gtest/gtest.h>

#include <clocale>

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
    const char* previous = std::setlocale(LC_ALL, nullptr);
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    VavoAppearance a;
    a.eyeHue = 0.25f;
    EXPECT_EQ(a.ToString(), "0 0 0 0 0 0 0 0 0.25");
    EXPECT_FLOAT_EQ(VavoAppearance("1 2 3 4 5 6 7 8 0.75").eyeHue, 0.75f);
    std::setlocale(LC_ALL, saved.c_str());
}
