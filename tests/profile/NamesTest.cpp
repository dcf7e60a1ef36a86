/*
 * Covers duck names and random looks: which name parts suit a look, how GetName joins a first and
 * a last part, and how Randomise keeps ids in range. GetName with a number is repeatable for the
 * same look and parts, while GetName without one draws at random. The fallback test switches to
 * its own assets to control which parts exist; the last test runs on the names the game ships.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProfileFixture.h"
#include "engine/math/Random.h"
#include "profile/VavoName.h"

using profile_test::ProfileTest;

namespace {
// Builds a name part in memory. The range minId to maxId matters for the colour reference; the
// other references used here are matched through id.
VavoName Part(VavoName::Reference reference, int id, int minId = 0, int maxId = 0) {
    VavoName name;
    name.reference = reference;
    name.id = id;
    name.minId = minId;
    name.maxId = maxId;
    return name;
}
}  // namespace

TEST_F(ProfileTest, NameRule) {
    using R = VavoName::Reference;
    VavoAppearance look;
    struct Case {
        VavoName part;
        int body, eye, hair, hat, costume;
        bool fits;
    };
    // Ranges include both ends, so body 30 fits 20..30, and body 25 fits 0..0 once it is read as
    // 0. The costume row puts the 6 on the hat instead, so it must not fit.
    const Case cases[] = {
        {Part(R::colour, 0, 20, 30), 0, 0, 0, 0, 0, true},    // colour 0 counts as 25
        {Part(R::colour, 0, 20, 30), 25, 0, 0, 0, 0, false},  // and 25 as 0
        {Part(R::colour, 0, 0, 0), 25, 0, 0, 0, 0, true},
        {Part(R::colour, 0, 20, 30), 30, 0, 0, 0, 0, true},
        {Part(R::eyes, 1), 0, 0, 0, 0, 0, true},  // eye ids of name parts count from 1
        {Part(R::eyes, 0), 0, 0, 0, 0, 0, false},
        {Part(R::hair, 4), 0, 0, 4, 0, 0, true},
        {Part(R::hat, 6), 0, 0, 0, 6, 0, true},
        {Part(R::costume, 6), 0, 0, 0, 6, 0, false},
        {Part(R::eyeColour, 0), 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        look.bodyColourID = c.body;
        look.eyeID = c.eye;
        look.hairID = c.hair;
        look.hatID = c.hat;
        look.costumeID = c.costume;
        EXPECT_EQ(look.SuitableName(c.part), c.fits)
            << static_cast<int>(c.part.reference) << " body " << c.body;
    }
}

TEST_F(ProfileTest, RandomLooksStayInTheirRanges) {
    eng::GlobalRandom().Seed(11);
    for (int i = 0; i < 300; ++i) {
        VavoAppearance look;
        // Randomise must leave the weapon alone, so it gets a value to check afterwards.
        look.weaponID = 4;
        // Even rounds pass true, which must leave both hat and costume at 0; odd rounds may dress
        // the duck.
        look.Randomise(i % 2 == 0);
        if (i % 2 == 0) {
            EXPECT_EQ(look.hatID + look.costumeID, 0);
        }
        EXPECT_LE(look.hairID, 12);
        EXPECT_LE(look.hatID, 24);
        EXPECT_LE(look.costumeID, 24);
        EXPECT_LE(look.bodyColourID, 44);
        EXPECT_LE(look.eyeID, 19);
        EXPECT_LE(look.hatColourID, 5);
        EXPECT_GE(look.eyeHue, 0);
        EXPECT_LE(look.eyeHue, 1);
        EXPECT_EQ(look.weaponID, 4);
    }
}

TEST_F(ProfileTest, NameFallbacksWithoutFittingParts) {
    UseOwnAssets();
    VavoAppearance look;
    // With no parts at all, the unseeded call gives a plain name while the seeded one gives an
    // error text.
    EXPECT_EQ(look.GetName(), "Ducky");
    EXPECT_EQ(look.GetName(7), "ERROR - no first name found");
    // A range of 0 to 44 spans the body colours, so this first name always fits and only the last
    // name is still lacking.
    WriteAsset("Names/Waddles",
               R"({"kind": "VavoName", "type": 0, "reference": 0, "minId": 0, "maxId": 44})");
    EXPECT_EQ(look.GetName(), "Vavo");
    EXPECT_EQ(look.GetName(7), "ERROR - no last name found");
    WriteAsset("Names/McQuack", R"({"kind": "VavoName", "type": 1, "reference": 1, "id": 0})");
    // Written last but sorted first, so seed 0 picks Beakman and seed 1 McQuack; going by the
    // order of writing would swap them.
    WriteAsset("Names/Beakman", R"({"kind": "VavoName", "type": 1, "reference": 1, "id": 0})");
    EXPECT_EQ(look.GetName(0), "Waddles Beakman") << "seeded names follow the sorted load order";
    EXPECT_EQ(look.GetName(1), "Waddles McQuack");
}

TEST_F(ProfileTest, EveryLookHasShippedNamesAndSeededNamesStay) {
    VavoAppearance look;
    for (int body = 0; body <= 44; ++body) {
        look.bodyColourID = body;
        // The body colour doubles as the seed, and the same seed must give the same name again.
        std::string name = look.GetName(body);
        EXPECT_EQ(name.find("ERROR"), std::string::npos) << "body colour " << body;
        EXPECT_EQ(look.GetName(body), name);
        std::string random = look.GetName();
        EXPECT_NE(random, "Ducky");
        EXPECT_NE(random, "Vavo");
    }
    std::set<std::string> names;
    // A fixed seed makes the 50 draws repeatable, so the count of distinct names below does not
    // vary by chance.
    eng::GlobalRandom().Seed(3);
    for (int i = 0; i < 50; ++i) {
        look.Randomise(false);
        names.insert(look.GetName());
    }
    EXPECT_GT(names.size(), 35u) << "random ducks should rarely share a name";
}
