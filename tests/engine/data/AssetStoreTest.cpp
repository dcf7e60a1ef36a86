/*
 * Exercises the asset store, which turns JSON files under an assets folder into typed, shared
 * objects found by path without extension. The first tests read the sample content through
 * GetAssets(); the later ones write files to a temporary folder and point GetAssets() at it with
 * ScopedAssets. Together they cover path order, lookup by kind, sharing against copying, the
 * reading of value types, and how unusable files are reported while the rest still load. Tests
 * that look for a log message clear the recent log first, so that an older message cannot satisfy
 * them.
 */
#include <gtest/gtest.h>

#include "engine/TempFolder.h"
#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "engine/data/JsonTemplate.h"
#include "engine/data/ScopedAssets.h"
#include "samples/engine/data/SampleContent.h"

namespace {
using namespace eng;
using namespace eng::samples;
using testing_support::ScopedAssets;
using testing_support::TempFolder;

std::vector<std::string> Paths(const std::vector<AssetPtr<Asset>>& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a->Path());
    return out;
}

TEST(AssetStore, FolderLoadsInSortedPathOrderWithFileNamesAsNames) {
    const auto& items = GetAssets().LoadFolder("Samples/Items");
    // Subfolders are included, and the whole path decides the order: "Hammer" comes before
    // "Hats/Top Hat" because "m" sorts before "t".
    EXPECT_EQ(Paths(items), (std::vector<std::string>{"Samples/Items/Apple", "Samples/Items/Blue Hat",
                                                      "Samples/Items/Hammer", "Samples/Items/Hats/Top Hat"}));
    EXPECT_EQ(items[3]->Name(), "Top Hat");
    // Compares addresses, not contents: a trailing slash must lead to the same stored list, and
    // the earlier reference must still be valid.
    EXPECT_EQ(&GetAssets().LoadFolder("Samples/Items/"), &items);
}

TEST(AssetStore, KindsHonourInheritance) {
    auto hats = GetAssets().LoadAll<SampleHat>("Samples");
    ASSERT_EQ(hats.size(), 2u);
    EXPECT_EQ(hats[0]->title, "Blue hat");
    // Asking for a base kind also returns the kinds derived from it, so the two hats and the
    // hammer count along with the apple.
    EXPECT_EQ(GetAssets().LoadAll<SampleItem>("Samples").size(), 4u);
    auto hammer = GetAssets().Load<SampleItem>("Samples/Items/Hammer");
    ASSERT_TRUE(hammer);
    EXPECT_TRUE(hammer->Is<SampleTool>());
    EXPECT_FALSE(hammer->Is<SampleHat>());
    EXPECT_TRUE(hammer->Is<Asset>());
    EXPECT_EQ(hammer->As<SampleTool>()->power, 2.5f);
    EXPECT_EQ(hammer->As<SampleHat>(), nullptr);
    EXPECT_TRUE(SampleHat::StaticKind().IsA(SampleItem::StaticKind()));
    // Kinds are compared by address, so the registry has to hand out the same object that
    // StaticKind() returns.
    EXPECT_EQ(AssetKinds::Get().Find("SampleHat"), &SampleHat::StaticKind());

    Log::ClearRecent();
    // The file exists and loads, but an apple is not a tool, so the typed load gives null and logs
    // both kinds.
    EXPECT_FALSE(GetAssets().Load<SampleTool>("Samples/Items/Apple"));
    EXPECT_TRUE(Log::Contains("Asset \"Samples/Items/Apple\" is a SampleItem, not a SampleTool"));
}

TEST(AssetStore, SharedAssetsStayReadOnlyCopiesChange) {
    auto apple = GetAssets().Load<SampleItem>("Samples/Items/Apple");
    // Loading a path twice yields the same object, which is why a change needs a copy: the copy's
    // price becomes 999 while the shared one stays 5.
    EXPECT_EQ(apple, GetAssets().Load<SampleItem>("Samples/Items/Apple"));
    std::unique_ptr<SampleItem> mine = CopyAsset(*apple);
    mine->price = 999;
    EXPECT_EQ(apple->price, 5);
    EXPECT_EQ(mine->Name(), "Apple");
    // Cloning through the base type must keep the real kind; a plain copy of the Asset part would
    // lose the hat.
    std::unique_ptr<Asset> hat = GetAssets().Load<Asset>("Samples/Items/Blue Hat")->Clone();
    EXPECT_TRUE(hat->Is<SampleHat>());
}

TEST(AssetStore, ValueTypesReadFromData) {
    auto s = GetAssets().Load<SampleSettings>("Samples/Settings");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->spawnOffset, Vec2(1.5f, -2));
    EXPECT_EQ(s->startPosition, Vec3(-18, -17, 0));
    EXPECT_EQ(s->area, Rect(-5, -3, 10, 6));
    // The outer parentheses keep the commas inside the braces from being read as separate macro
    // arguments. Colour parts may exceed 1, as the fourth value here does.
    EXPECT_EQ(s->glow, (Color{1, 0.5f, 0, 2}));
    EXPECT_EQ(s->mode, SampleSettings::Mode::Wild);
    EXPECT_FLOAT_EQ(s->rise.Evaluate(0.5f), 0.25f);
    Color mid = s->fade.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_EQ(s->levels, (std::vector<int>{10, 20, 40}));
    // Asserted before the next line reads through the pointer, since a reference that does not
    // resolve would give null.
    ASSERT_TRUE(s->favourite.Get());
    EXPECT_EQ(s->favourite.Get()->title, "Apple");
    EXPECT_EQ(s->panel.Name(), "Samples/Button Panel");
    std::string detail;
    EXPECT_EQ(s->badge.Check(detail), RefStatus::Resolved);
    auto blue = GetAssets().Load<SampleHat>("Samples/Items/Blue Hat");
    EXPECT_EQ(ToColor32(blue->tint), (Color32{0x33, 0x66, 0xFF, 255}));
    EXPECT_FLOAT_EQ(GetAssets().Load<SampleHat>("Samples/Items/Hats/Top Hat")->tint.a, 1.5f);
    // A tool with no icon gives a reference with an empty name.
    EXPECT_EQ(GetAssets().Load<SampleTool>("Samples/Items/Hammer")->icon.Name(), "");
}

// Five of the JSON files cannot become assets at all, while Wrong.json has a usable kind and only
// bad members. The store keeps such an asset and reports each bad member; the text file is not
// listed.
TEST(AssetStore, BadFilesAreReportedAndLeftOut) {
    TempFolder dir;
    dir.Write("Bad/Broken.json", "{\"kind\": \"SampleItem\", ");
    dir.Write("Bad/NoKind.json", R"({"id": 1})");
    dir.Write("Bad/Unknown.json", R"({"kind": "Nope"})");
    dir.Write("Bad/Group.json", R"({"kind": "Asset"})");
    dir.Write("Bad/List.json", R"([1, 2])");
    dir.Write("Bad/Wrong.json", R"({"kind": "SampleItem", "id": 9, "price": "ten", "colour": 1})");
    dir.Write("Bad/notes.txt", "not an asset");
    // Declared after the folder, so it is destroyed first and the folder object outlives the store
    // that reads from it.
    ScopedAssets scope(dir.Path());
    const auto& loaded = GetAssets().LoadFolder("Bad");
    ASSERT_EQ(Paths(loaded), (std::vector<std::string>{"Bad/Wrong"}));
    auto wrong = loaded[0]->As<SampleItem>();
    EXPECT_EQ(wrong->id, 9);
    // The refused text "ten" leaves price at its default of 0, while the valid id beside it is
    // still read.
    EXPECT_EQ(wrong->price, 0);
    std::string all;
    for (const auto& p : GetAssets().Problems()) all += p + "\n";
    EXPECT_NE(all.find("Asset \"Bad/Broken\": not valid JSON"), std::string::npos) << all;
    EXPECT_NE(all.find("Asset \"Bad/NoKind\": expected a \"kind\" member naming one of: "),
              std::string::npos);
    EXPECT_NE(all.find("Asset \"Bad/Unknown\": unknown kind \"Nope\""), std::string::npos);
    EXPECT_NE(all.find("Asset \"Bad/Group\": kind \"Asset\" only groups other kinds"), std::string::npos);
    EXPECT_NE(all.find("Asset \"Bad/List\": expected a JSON object, found a list of 2"), std::string::npos);
    EXPECT_NE(all.find("Asset \"Bad/Wrong\": price: expected a whole number, found a string \"ten\""),
              std::string::npos);
    EXPECT_NE(all.find("Asset \"Bad/Wrong\": colour: unknown member"), std::string::npos);

    Log::ClearRecent();
    EXPECT_FALSE(GetAssets().Load<Asset>("Bad/Missing"));
    EXPECT_TRUE(Log::Contains("Asset \"Bad/Missing\": no file"));
    // A path that climbs out of the assets folder is refused with its own message, apart from the
    // one for a file that does not exist.
    EXPECT_FALSE(GetAssets().Load<Asset>("../etc/passwd"));
    EXPECT_TRUE(Log::Contains("not a path inside the assets folder"));
    EXPECT_FALSE(GetAssets().TryLoad("Bad/Missing"));
    EXPECT_TRUE(GetAssets().LoadFolder("../").empty());
}

TEST(AssetStore, SortOrderIsByteOrderOfPaths) {
    TempFolder dir;
    const std::string item = R"({"kind": "SampleItem"})";
    for (const char* name : {"b", "a b", "B", "a", "a/b", "a0", "Z/z"})
        dir.Write(std::string("S/") + name + ".json", item);
    ScopedAssets scope(dir.Path());
    // Upper case sorts before lower case, and after "S/a" come space (0x20), "/" (0x2F) and "0"
    // (0x30). The extension takes no part: with ".json" included, "S/a b" would come before "S/a",
    // because a space sorts before a dot.
    EXPECT_EQ(Paths(GetAssets().LoadFolder("S")),
              (std::vector<std::string>{"S/B", "S/Z/z", "S/a", "S/a b", "S/a/b", "S/a0", "S/b"}));
    // Just the top-level folder is listed, although S/Z and S/a are folders too.
    EXPECT_EQ(GetAssets().Folders(), (std::vector<std::string>{"S"}));
}

}  // namespace
