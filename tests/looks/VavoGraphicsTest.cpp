/*
 * Checks how a rig turns an appearance and a direction into sprites, tints, mirroring and part
 * positions. Most tests make a rig through the fixture, change its look or direction, and compare
 * its renderers with the entries in Art() or the item lists. Look and pose are separate: a redraw
 * may swap sprites while scale, view and part positions stay as they were.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LooksFixture.h"

namespace looks_test {
namespace {
using Dir = VavoGraphics::Direction;

TEST_F(LooksTest, PlayerRigDrawsTheLiveProfileWhateverItIsGiven) {
    VavoAppearance mine;
    mine.bodyColourID = 7;
    mine.hatID = 5;
    mine.eyeHue = 0.3f;
    // The profile is filled before the rig is made, and the rig is made as the player's, so it has
    // to take these values rather than the ones passed in later.
    SaveData::currentSaveProfile.appearance = mine;
    SaveData::currentSaveProfile.stats.flyingXP = 1234;
    VavoGraphics* rig = Rig(Dir::south, true);

    VavoAppearance other;
    other.bodyColourID = 2;
    rig->SetAppearance(other);
    EXPECT_EQ(rig->appearance.bodyColourID, 7);
    EXPECT_EQ(rig->appearance.hatID, 5);
    EXPECT_EQ(rig->stats.flyingXP, 1234);
    EXPECT_EQ(TintOf(rig->body), Art().bodyColours[7].colour);
    EXPECT_EQ(VavoGraphics::playerBodyColour, Art().bodyColours[7].colour);
    EXPECT_EQ(SpriteOf(rig->hatTop), Art().Hat(5)->normalTop.front.Get());
}

TEST_F(LooksTest, OnlySomeHatsShowTheHairUnderThem) {
    struct Case {
        int hatID;
        bool hair, hat;
    };
    // Hat 0 is no hat, hat 5 hides the hair, and 2, 26 and 30 are worn over it. 999 names no hat,
    // so it must look like 0: hair shown and both hat layers empty.
    const Case cases[] = {{0, true, false}, {5, false, true}, {2, true, true},
                          {26, true, true}, {30, true, true}, {999, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hatID);
        VavoGraphics* rig = Rig();
        VavoAppearance look;
        look.hatID = c.hatID;
        look.hairID = 4;
        rig->SetAppearance(look);
        EXPECT_EQ(SpriteOf(rig->hair) != nullptr, c.hair);
        if (c.hair) {
            EXPECT_EQ(SpriteOf(rig->hair), Art().hairFront[4].Get());
        }
        EXPECT_EQ(SpriteOf(rig->hatTop) != nullptr, c.hat);
        EXPECT_EQ(SpriteOf(rig->hatBottom) != nullptr, c.hat);
    }
}

TEST_F(LooksTest, HatColourTintsOnlyTheBottomLayer) {
    VavoGraphics* rig = Rig();
    VavoAppearance look;
    look.hatID = 1;
    look.hatColourID = 3;
    rig->SetAppearance(look);
    EXPECT_EQ(TintOf(rig->hatBottom), Items::GetItem<Hat>(1)->graphics.colours[3]);
    EXPECT_EQ(TintOf(rig->hatTop), eng::Color::White());
}

TEST_F(LooksTest, TurningWestMirrorsWithoutPosingAgain) {
    VavoGraphics* rig = Rig(Dir::east);
    EXPECT_EQ(rig->view, "side");
    EXPECT_EQ(rig->GetObject().LocalScale().x, 1);
    // A marker no pose would give: if turning from east to west posed the rig again, the head
    // would leave x 9. The beak's x after the turn south shows that a change of view does pose it.
    rig->head->SetLocalPosition({9, 9, 0});
    rig->ChangeDirection(Dir::west);
    EXPECT_EQ(rig->view, "side");
    EXPECT_EQ(rig->GetObject().LocalScale().x, -1);
    EXPECT_EQ(rig->head->LocalPosition().x, 9);
    rig->ChangeDirection(Dir::south);
    EXPECT_EQ(rig->view, "front");
    EXPECT_EQ(rig->GetObject().LocalScale().x, 1);
    EXPECT_NEAR(rig->beak->LocalPosition().x, -0.202f, 1e-5);
}

// Scenes draw the duck smaller by scaling its rig (a race at 0.7, the speed climb at 0.38): turning
// keeps that size, so a small duck is never stretched wide.
TEST_F(LooksTest, TurningKeepsTheSizeTheSceneGaveTheRig) {
    VavoGraphics* rig = Rig(Dir::south);
    rig->GetObject().SetLocalScale({0.38f, 0.38f, 1});
    // The first turn is to the direction the rig already has, so a turn that changes nothing must
    // keep the size too. Only the sign of x may differ, hence the absolute value.
    for (Dir d : {Dir::south, Dir::west, Dir::east, Dir::north}) {
        rig->ChangeDirection(d);
        EXPECT_FLOAT_EQ(std::abs(rig->GetObject().LocalScale().x), 0.38f) << static_cast<int>(d);
        EXPECT_FLOAT_EQ(rig->GetObject().LocalScale().y, 0.38f);
    }
    rig->ChangeDirection(Dir::west);
    EXPECT_FLOAT_EQ(rig->GetObject().LocalScale().x, -0.38f);
}

TEST_F(LooksTest, LookOnlyRedrawNeitherMirrorsNorPoses) {
    VavoGraphics* rig = Rig(Dir::south);
    // The field is set directly, since ChangeDirection would also mirror. The redraw then takes
    // the side sprite from the new direction but leaves scale and view as they were for south.
    rig->direction = Dir::west;
    rig->UpdateGraphics(true);
    EXPECT_EQ(rig->GetObject().LocalScale().x, 1);
    EXPECT_EQ(rig->view, "front");
    EXPECT_EQ(SpriteOf(rig->body), Art().bodySide.Get());
}

TEST_F(LooksTest, FromBehindNoBeakNoEyesAndTheBackHair) {
    VavoGraphics* rig = Rig(Dir::north);
    VavoAppearance look;
    look.hairID = 3;
    rig->SetAppearance(look);
    EXPECT_EQ(SpriteOf(rig->beak), nullptr);
    EXPECT_FALSE(rig->eye->ActiveSelf());
    EXPECT_EQ(SpriteOf(rig->hair), Art().hairBack[3].Get());
    EXPECT_EQ(SpriteOf(rig->body), Art().bodyFront.Get());
}

TEST_F(LooksTest, OutsideIdsAreKeptInsideTheLists) {
    VavoGraphics* rig = Rig(Dir::east);
    // Each index is pulled to the nearest end of its list: eye -3 becomes the first entry, while
    // hair 500, body colour 1000 and hat colour 77 become the last.
    VavoAppearance look;
    look.hairID = 500;
    look.eyeID = -3;
    look.bodyColourID = 1000;
    look.hatID = 1;
    look.hatColourID = 77;
    look.costumeID = 13;
    look.costumeColourID = -8;
    rig->SetAppearance(look);
    EXPECT_EQ(SpriteOf(rig->eyeTop), Art().eyeTopSide.front().Get());
    EXPECT_EQ(TintOf(rig->body), Art().bodyColours.back().colour);
    EXPECT_EQ(TintOf(rig->hatBottom), Items::GetItem<Hat>(1)->graphics.colours.back());
    EXPECT_NE(SpriteOf(rig->costumeTop), nullptr);
    // The hair is checked with the hat off, because some hats hide it.
    look.hatID = 0;
    rig->SetAppearance(look);
    EXPECT_EQ(SpriteOf(rig->hair), Art().hairSide.back().Get());
}

TEST_F(LooksTest, CostumeWithTopOptionsPicksOneAndLeavesTheBottomWhite) {
    int id = 0;
    // The costume is found by its data, not by a fixed number, and must also exist as an item. The
    // last match wins; 0 means none was found and stops the test.
    for (const auto& [costumeID, worn] : Art().costumes)
        if (worn.useDifferentTopGraphics && Items::GetItem<Costume>(costumeID)) id = costumeID;
    ASSERT_NE(id, 0);
    VavoGraphics* rig = Rig();
    VavoAppearance look;
    look.costumeID = id;
    look.costumeColourID = 3;
    rig->SetAppearance(look);
    EXPECT_EQ(SpriteOf(rig->costumeTop), Art().Costume(id)->normalTopOptions[3].front.Get());
    EXPECT_EQ(TintOf(rig->costumeBottom), eng::Color::White());
}

TEST_F(LooksTest, BrokenManifestGivesAnEmptySetAndALogLine) {
    VavoGraphicsHolder h = VavoGraphicsHolder::FromJson("{not json", "{}");
    EXPECT_TRUE(h.bodyColours.empty());
    bool logged = false;
    for (const auto& line : eng::Log::Recent())
        logged = logged || line.text.find("Duck sprite manifest") != std::string::npos;
    EXPECT_TRUE(logged);
}
}  // namespace
}  // namespace looks_test
