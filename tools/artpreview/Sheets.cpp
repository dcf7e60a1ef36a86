/*
 * Builds named contact sheets of ducks and renders them as a grid. MakeSheet turns a kind and a
 * seed into a flat list of cells, each a look with a view, plus a column count; RenderSheet lays
 * that list out row by row and has DrawDuck paint the cells. The column counts are matched to the
 * number of cells pushed per look, so adding a view to a kind means changing its columns as well.
 */
#include "Sheets.h"

#include <random>

namespace preview {

namespace {

constexpr Direction kFacings[] = {Direction::south, Direction::east, Direction::north, Direction::west};

// Draws from the shared generator in a fixed order. Adding or moving a pick changes the looks that
// a given seed produces from there on. The palette must not be empty, since the bounds are
// inclusive.
Look RandomLook(std::mt19937& rng, const Manifest& m, bool dressed) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Look l;
    l.hairID = pick(0, 20);
    l.eyeID = pick(0, 19);
    l.bodyColourID = pick(0, int(m.bodyColours.size()) - 1);
    l.eyeHue = std::uniform_real_distribution<float>(0, 1)(rng);
    if (dressed) {
        // The first pick is 0 one time in three, which leaves the id at 0; otherwise an id from 1
        // to 33 is drawn.
        l.hatID = pick(0, 2) ? pick(1, 33) : 0;
        l.costumeID = pick(0, 2) ? pick(1, 33) : 0;
        l.hatColourID = pick(0, 5);
        l.costumeColourID = pick(0, 5);
    }
    return l;
}

void FourFacings(Sheet& s, const Look& l, bool overworld) {
    for (Direction d : kFacings) s.cells.push_back({l, {d, overworld}});
}

}  // namespace

bool MakeSheet(const std::string& kind, const Manifest& m, unsigned seed, Sheet& out, int firstId,
               int lastId) {
    std::mt19937 rng(seed);
    out = {};
    if (kind == "random") {
        for (int row = 0; row < 8; ++row) {
            // Rows 0 and 4 are undressed. Four facings in two modes fill the default eight
            // columns, so a row shows one look.
            const Look l = RandomLook(rng, m, row % 4 != 0);
            FourFacings(out, l, false);
            FourFacings(out, l, true);
        }
    } else if (kind == "hair") {
        // Three looks of three facings per row: 21 hair ids make 63 cells in 7 rows.
        out.columns = 9;
        for (int id = 0; id < 21; ++id) {
            Look l = RandomLook(rng, m, false);
            l.hairID = id;
            for (Direction d : {Direction::south, Direction::east, Direction::north})
                out.cells.push_back({l, {d, false}});
        }
    } else if (kind == "eyes") {
        out.columns = 8;
        for (int id = 0; id < 20; ++id) {
            Look l;
            l.eyeID = id;
            l.bodyColourID = id * 2;
            l.eyeHue = id / 20.0f;
            out.cells.push_back({l, {Direction::south, false}});
            out.cells.push_back({l, {Direction::east, false}});
        }
    } else if (kind == "hats" || kind == "costumes") {
        out.columns = 8;
        for (int id = firstId; id <= lastId; ++id) {
            // The looks depend on how many ids came before: id 5 gets the fifth look when the
            // range starts at 1 but the first when it starts at 5. The item colour cycles through
            // six, so id 13 takes colour 1.
            Look l = RandomLook(rng, m, false);
            (kind == "hats" ? l.hatID : l.costumeID) = id;
            (kind == "hats" ? l.hatColourID : l.costumeColourID) = id % 6;
            out.cells.push_back({l, {Direction::south, false}});
            out.cells.push_back({l, {Direction::east, false}});
            out.cells.push_back({l, {Direction::north, false}});
            out.cells.push_back({l, {Direction::south, true}});
        }
    } else if (kind == "colours") {
        out.columns = 12;
        for (int id = 0; id < int(m.bodyColours.size()); ++id) {
            Look l;
            l.bodyColourID = id;
            l.hairID = id % 13;
            l.eyeHue = 0.55f;
            out.cells.push_back({l, {Direction::south, false}});
        }
    } else if (kind == "faces") {
        out.columns = 8;
        for (int row = 0; row < 3; ++row) {
            // One look serves the whole row, so its cells differ in face and facing alone: four
            // faces by two facings give the eight columns.
            const Look l = RandomLook(rng, m, false);
            for (Face f : {Face::none, Face::closed, Face::hurt, Face::happy}) {
                out.cells.push_back({l, {Direction::south, false, f}});
                out.cells.push_back({l, {Direction::east, false, f}});
            }
        }
    } else if (kind == "frames") {
        out.columns = 4;
        for (const char* frame : {"", "bodySideWingsUp", "bodySideWingsDown"})
            out.cells.push_back({RandomLook(rng, m, false), {Direction::east, false, Face::none, frame}});
        out.cells.push_back(
            {RandomLook(rng, m, false), {Direction::south, false, Face::happy, "bodyFrontWingsUp"}});
    } else {
        return false;
    }
    return true;
}

Image RenderSheet(const Sheet& sheet, const Manifest& m, SpriteCache& cache, int cellPixels, double zoom) {
    // Rounds up so a part-filled last row still gets space: 9 cells in 8 columns give (9 + 7) / 8
    // = 2 rows.
    const int rows = int((sheet.cells.size() + sheet.columns - 1) / sheet.columns);
    Image img(sheet.columns * cellPixels, rows * cellPixels);
    img.Fill({0.97f, 0.94f, 0.88f, 1});
    // The rig spans about 2.3 units below its origin (feet) and up to 3.5 above (tall hats).
    const double ppu = cellPixels / 6.0 * zoom;
    for (size_t i = 0; i < sheet.cells.size(); ++i) {
        const int cx = int(i % sheet.columns) * cellPixels, cy = int(i / sheet.columns) * cellPixels;
        // Tiles whose row and column add up to an odd number get the darker shade, making a
        // checkerboard.
        if ((i / sheet.columns + i % sheet.columns) % 2)
            img.FillRect(cx, cy, cellPixels, cellPixels, {0.93f, 0.9f, 0.83f, 1});
        const double ox = cx + cellPixels * 0.5;
        // Zoomed in, the point 1.3 units above the rig's origin sits at the cell's centre.
        // Otherwise the origin lies 3.55 units below the top, about 130 pixels in a 220 pixel
        // cell.
        const double oy = zoom > 1 ? cy + cellPixels * 0.5 + 1.3 * ppu : cy + 3.55 * ppu;
        // Height of the shadow in units from the origin, negative being below it; it depends on
        // the mode and, in the overworld, on the facing.
        const double groundY = sheet.cells[i].view.overworld
                                   ? (sheet.cells[i].view.direction == Direction::east ||
                                              sheet.cells[i].view.direction == Direction::west
                                          ? -1.9
                                          : -1.1)
                                   : -2.02;
        // The shadow has to be painted before the duck to lie beneath it.
        if (zoom <= 1)
            img.FillEllipse(ox, oy - groundY * ppu, 1.5 * ppu, 0.3 * ppu, {0.45f, 0.38f, 0.3f, 0.18f});
        DrawDuck(img, m, cache, sheet.cells[i].look, sheet.cells[i].view, ox, oy, ppu);
    }
    return img;
}

}  // namespace preview
