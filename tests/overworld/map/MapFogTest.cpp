// The fog grid over the world rectangle: which cell a world point falls in, the five cells the
// duck clears around it (edges and corners included), when the cover picture is rebuilt, and the
// area reveal that sweeps up the map one row per frame.
#include <gtest/gtest.h>

#include <vector>

#include "../OverworldFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "overworld/map/Map.h"
#include "overworld/map/MapCover.h"
#include "overworld/map/MapNew.h"

namespace overworld_test {
namespace {

class MapFog : public OverworldTest {
  protected:
    MapFog() {
        SaveData::currentSaveProfile.clearedMapPixels.assign(MapNew::kCells, 0);
        eng::Object* o = world.Create("Map");
        map = o->AddBehaviour<MapNew>();
        eng::Object* c = world.Create("Map Cover");
        c->AddBehaviour<eng::SpriteRenderer>();
        cover = c->AddBehaviour<MapCover>();
        Duck({0, 0});
        world.Step(1);
    }
    // The centre of fog cell (x, y) in world units (the rectangle is 255 x 180 about (0, 80)).
    static eng::Vec2 CellCentre(int x, int y) {
        return {-127.5f + 5.1f * (x + 0.5f), -10 + 3.6f * (y + 0.5f)};
    }
    static int& Cell(int x, int y) { return SaveData::currentSaveProfile.clearedMapPixels[x + 50 * y]; }
    std::vector<int> Cleared() const {
        std::vector<int> ids;
        const auto& cells = SaveData::currentSaveProfile.clearedMapPixels;
        for (int i = 0; i < MapNew::kCells; ++i)
            if (cells[i]) ids.push_back(i);
        return ids;
    }
    void StandAt(eng::Vec2 at) {
        duck->GetObject().SetPosition(eng::Vec3(at, 0));
        map->UpdateClearedPixels();
    }

    MapNew* map = nullptr;
    MapCover* cover = nullptr;
};

TEST_F(MapFog, WorldPointsFallInTheirCellAndTheEdgesStayInsideTheGrid) {
    struct Case {
        eng::Vec2 at;
        int x, y;
    } cases[] = {
        {{-127.5f, -10}, 0, 0},   // bottom-left corner
        {{127.5f, -10}, 49, 0},   // the right edge is the last column, not a 51st
        {{-127.5f, 170}, 0, 49},  // the top edge is the last row
        {{127.5f, 170}, 49, 49},  // top-right corner
        {{500, 500}, 49, 49},     // far beyond: clamped
        {{-500, -500}, 0, 0},
        {CellCentre(10, 20), 10, 20},
        {{-127.5f + 5.1f * 10, -10 + 3.6f * 20 + 0.01f}, 10, 20},  // a cell's lower-left corner
    };
    for (const Case& c : cases) {
        const eng::Vec2 cell = map->WorldToPixelPoint(eng::Vec3(c.at, 0));
        EXPECT_EQ(cell, eng::Vec2(c.x, c.y)) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(map->WorldPointToPixelID(eng::Vec3(c.at, 0)), c.x + 50 * c.y);
    }
}

TEST_F(MapFog, TheDuckClearsItsCellAndItsNeighboursWithinTheGrid) {
    auto id = [](int x, int y) { return x + 50 * y; };
    struct Case {
        int x, y;
        std::vector<int> cleared;
    } cases[] = {
        {10, 20, {id(10, 19), id(9, 20), id(10, 20), id(11, 20), id(10, 21)}},
        // Sideways neighbours stay in their row: nothing wraps to the far column.
        {0, 20, {id(0, 19), id(0, 20), id(1, 20), id(0, 21)}},
        {49, 20, {id(49, 19), id(48, 20), id(49, 20), id(49, 21)}},
        // The edge rows clear too.
        {10, 0, {id(9, 0), id(10, 0), id(11, 0), id(10, 1)}},
        {10, 49, {id(10, 48), id(9, 49), id(10, 49), id(11, 49)}},
        {0, 0, {id(0, 0), id(1, 0), id(0, 1)}},
        {49, 49, {id(49, 48), id(48, 49), id(49, 49)}},
    };
    for (const Case& c : cases) {
        SaveData::currentSaveProfile.clearedMapPixels.assign(MapNew::kCells, 0);
        StandAt(CellCentre(c.x, c.y));
        EXPECT_EQ(Cleared(), c.cleared) << "duck in cell " << c.x << ", " << c.y;
    }
}

TEST_F(MapFog, TheCoverIsRebuiltOnlyWhenACellClearsOrTheDuckHasMovedFar) {
    StandAt(CellCentre(10, 20));
    world.Step(1);
    const int before = cover->rebuilds;
    StandAt(CellCentre(10, 20));  // all five already clear
    EXPECT_EQ(cover->rebuilds, before);
    StandAt(CellCentre(11, 20));  // (12, 20) and the row neighbours are new
    EXPECT_EQ(cover->rebuilds, before + 1);
    EXPECT_EQ(Cell(12, 20), 1);
    // The texture's alpha marks what is clear.
    EXPECT_EQ(cover->pixels[10 + 50 * 20].a, 129);
    EXPECT_EQ(cover->pixels[30 + 50 * 30].a, 126);
}

TEST_F(MapFog, AWrongLengthGridIsResizedKeepingWhatItHeld) {
    SaveData::currentSaveProfile.clearedMapPixels.assign(40, 1);
    map->ClearPixel(2400);
    const auto& cells = SaveData::currentSaveProfile.clearedMapPixels;
    ASSERT_EQ(cells.size(), 2500u);
    EXPECT_EQ(cells[39], 1);
    EXPECT_EQ(cells[40], 0);
    EXPECT_EQ(cells[2400], 1);
    map->ClearPixel(-1);  // out of range: nothing
    map->ClearPixel(2500);
    EXPECT_EQ(cells.size(), 2500u);
}

class AreaReveal : public MapFog {
  protected:
    AreaReveal() {
        eng::Object* o = world.Create("Old Map");
        old = o->AddBehaviour<Map>();
        old->areas = eng::Texture::Create(50, 50, "Areas");
        std::vector<eng::Color32> texels(MapNew::kCells, kSea);
        for (int y : {0, 3, 4, 49})
            for (int x = 5; x < 8; ++x) texels[x + 50 * y] = kMeadow;
        texels[20 + 50 * 10] = kMeadowFaint;  // the same colour but for its alpha
        old->areas->SetPixels32(texels);
        old->areas->Apply();
        old->areaColours = {{"Meadow", kMeadow, {}}, {"Empty", kUnused, {}}};
        world.Step(1);
    }
    static constexpr eng::Color32 kSea{10, 40, 200, 255}, kMeadow{60, 200, 60, 255},
        kMeadowFaint{60, 200, 60, 40}, kUnused{250, 0, 250, 255};
    Map* old = nullptr;
};

TEST_F(AreaReveal, SweepsUpOneRowPerFrameAndShowsTheLastRow) {
    const int before = cover->rebuilds;
    old->UncoverArea("Meadow");
    // Row 0 clears at once; the scan waits a frame at each row start after clearing something.
    EXPECT_EQ(Cell(5, 0), 1);
    EXPECT_EQ(Cell(5, 3), 0);
    int frames = 0;
    while (Cell(7, 49) == 0 && frames < 60) {
        world.Step(1);
        ++frames;
    }
    EXPECT_EQ(frames, 4);  // rows 0, 3, 4 and 10 each cost a frame; row 49 comes with the last
    EXPECT_EQ(Cell(20, 10), 1) << "alpha is not compared";
    EXPECT_EQ(Cell(8, 49), 0);
    // The last row is on the cover without waiting for another rebuild.
    EXPECT_EQ(cover->pixels[7 + 50 * 49].a, 129);
    EXPECT_GE(cover->rebuilds, before + 5);
}

TEST_F(AreaReveal, AColourWithNoCellsOrAnUnknownNameRevealsNothing) {
    old->UncoverArea("Empty");
    old->UncoverArea("Nowhere");
    world.Step(3);
    EXPECT_TRUE(Cleared().size() <= 5u);  // only what the duck stands on
    EXPECT_EQ(Logged("no area named \"Nowhere\""), 1);
}

}  // namespace
}  // namespace overworld_test
