/*
 * Runs the content checker over two sets of assets: the project's own, which must have no
 * problems, and a temporary set with deliberate mistakes. The second set mixes sound and faulty
 * files, covering broken JSON, wrong references, bad template fields and event calls that cannot
 * work. Each expected message must appear in the summary, and the number of problems must equal
 * the number of messages, so both a missed mistake and a false alarm fail the test.
 */
#include <gtest/gtest.h>

#include "engine/TempFolder.h"
#include "engine/data/ContentCheck.h"
#include "engine/data/ScopedAssets.h"
#include "engine/testing/TestWorld.h"

namespace {
using namespace eng;
using testing_support::ScopedAssets;
using testing_support::TempFolder;

TEST(ContentCheck, TheGamesAssetsAllResolve) {
    TestWorld world;
    ContentReport report = CheckContent();
    EXPECT_TRUE(report.Ok()) << report.Summary();
    // Lower bounds, so content can be added without touching the test, while a checker that
    // visited nothing would still fail.
    EXPECT_GE(report.assets, 6);
    EXPECT_GE(report.templates, 1);
    EXPECT_GE(report.references, 5);
    EXPECT_GE(report.bindings, 3);
}

TEST(ContentCheck, ListsEverythingThatIsMissing) {
    TempFolder dir;
    // The icon names "Art/ok" and "Art/sheet:Gold" both have to resolve, though one image lies in
    // Art and the other in Sprites/Art.
    dir.Write("Art/ok.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    dir.Write("Items/Good.json", R"({"kind": "SampleItem", "icon": "Art/ok"})");
    dir.Write("Items/Lost Icon.json", R"({"kind": "SampleItem", "icon": "Art/gone"})");
    dir.Write("Items/Typo.json", R"({"kind": "SampleItem", "prize": 3})");
    dir.Write("Sprites/Art/sheet.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    // Names one part of the sheet. "Art/sheet:Gold" picks it, while "Art/sheet:Golf" finds the
    // sheet but no such part.
    dir.Write("Sprites/Art/sheet.json", R"({"sprites": [{"name": "Gold", "rect": [0, 0, 4, 4]}]})");
    dir.Write("Items/Sheet Icon.json", R"({"kind": "SampleItem", "icon": "Art/sheet:Gold"})");
    dir.Write("Items/Sheet Typo.json", R"({"kind": "SampleItem", "icon": "Art/sheet:Golf"})");
    dir.Write("Broken.json", "{");
    // The favourite points back at this very file, so the asset exists but has the wrong kind.
    // That gives a different message from the missing asset in Other.json.
    dir.Write("Settings.json",
              R"({"kind": "SampleSettings", "favourite": "Settings", "panel": "No Such Panel",
                                   "badge": "../outside"})");
    dir.Write("Other.json", R"({"kind": "SampleSettings", "favourite": "Items/Nothing"})");
    // Packs most template mistakes into one panel. Of the five onClick calls, the first four fail
    // for different reasons and the last, Click on Button, is valid. The target "/Scoreboard" is
    // looked up in the scene and not in the template, so its message concerns the method name
    // alone.
    dir.Write("Panels/Bad Panel.json", R"({"kind": "Template", "name": "Bad",
      "behaviours": [{"type": "SampleCounter", "fields": {"stride": 2}}, {"type": "Ghost"}],
      "children": [
        {"name": "Button", "behaviours": [{"type": "SampleButton", "fields": {"counter": "Lid",
          "onClick": [{"target": "Missing", "method": "Add", "arg": 1},
                      {"target": "", "method": "Launch"},
                      {"target": "", "method": "Add", "arg": "two"},
                      {"target": "/Scoreboard", "method": "Nothing"},
                      {"target": "Button", "method": "Click"}]}}]},
        {"name": "Button"}]})");
    ScopedAssets scope(dir.Path());
    TestWorld world;
    ContentReport report = CheckContent();
    EXPECT_FALSE(report.Ok());
    std::string all = report.Summary();
    // Sixteen messages, one for each planted mistake. An empty target appears as "." in the text.
    const char* expected[] = {
        "Asset \"Broken\": not valid JSON",
        "Asset \"Items/Typo\": prize: unknown member (ignored)",
        "Asset \"Items/Lost Icon\" icon: sprite \"Art/gone\": no such sprite",
        "Asset \"Items/Sheet Typo\" icon: sprite \"Art/sheet:Golf\": no such sprite",
        "Asset \"Settings\" favourite: asset \"Settings\": is a SampleSettings, expected a SampleItem",
        "Asset \"Settings\" panel: template \"No Such Panel\": no such template",
        "Asset \"Settings\" badge: sprite \"../outside\": no such sprite",
        "Asset \"Other\" favourite: asset \"Items/Nothing\": no such asset",
        "Template \"Panels/Bad Panel\" object \"Bad\" SampleCounter: stride: no field of that name on "
        "SampleCounter",
        "Template \"Panels/Bad Panel\" object \"Bad\": no behaviour type \"Ghost\"",
        "Template \"Panels/Bad Panel\" object \"Bad/Button\" SampleButton counter: no object \"Lid\" in the "
        "template",
        "SampleButton onClick[0]: no object \"Missing\" in the template for \"Add\"",
        "SampleButton onClick[1]: no behaviour on \".\" has a method \"Launch\"",
        "SampleButton onClick[2]: \"Add\" takes a whole number, the binding gives a string",
        "SampleButton onClick[3]: no behaviour type has a method \"Nothing\"",
        "object \"Bad\": two children named \"Button\"",
    };
    for (const char* line : expected)
        EXPECT_NE(all.find(line), std::string::npos) << line << "\n---\n" << all;
    // The sound entries must stay unmentioned, including the valid fifth call, onClick[4].
    EXPECT_EQ(all.find("Items/Good"), std::string::npos) << all;
    EXPECT_EQ(all.find("Items/Sheet Icon"), std::string::npos) << all;
    EXPECT_EQ(all.find("onClick[4]"), std::string::npos) << all;
    // Catches extra reports that the searches above would not notice.
    EXPECT_EQ(report.problems.size(), std::size(expected)) << all;
}

}  // namespace
