// Tall props of the map draw by their feet against the duck: standing a row behind a tree the
// whole dressed duck is under it, a row in front the whole duck is over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "SceneWalkFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/TileMap.h"
#include "looks/VavoGraphics.h"

namespace overworld_test {
namespace {

using PropDepth = SceneWalkTest;

TEST_F(PropDepth, ADuckARowBehindATreeIsUnderItAndARowInFrontIsOverIt) {
    LoadOverworld({0, -3});
    // The duck wears a tall hat and a costume: its top layers must stay inside its row too.
    duck->vavoGraphics->appearance.hatID = 5;
    duck->vavoGraphics->appearance.costumeID = 3;
    duck->vavoGraphics->UpdateGraphics(false);

    auto map = eng::TileMap::Load("Maps/Overworld/Overworld.tmj");
    ASSERT_NE(map, nullptr);
    const eng::ObjectLayer* props = map->FindObjectLayer("Props");
    ASSERT_NE(props, nullptr);
    const eng::MapObject* tree = nullptr;
    for (const eng::MapObject& o : props->objects)
        if (o.properties.GetString("sprite") == "Overworld/Tree" && std::abs(o.position.y) < 40) {
            tree = &o;
            break;
        }
    ASSERT_NE(tree, nullptr) << "the first region has trees";
    const float baseY = tree->properties.GetFloat("baseY", tree->position.y);

    eng::SpriteRenderer* art = nullptr;
    for (eng::SpriteRenderer* r : world->FindAll<eng::SpriteRenderer>())
        if (r->GetObject().Position().xy() == tree->position && r->GetObject().Parent() &&
            r->GetObject().Parent()->name == "Props")
            art = r;
    ASSERT_NE(art, nullptr);

    const struct {
        const char* name;
        float rowsAhead;  // half-unit rows from the tree's feet toward the viewer
        bool over;
    } rows[] = {{"a row behind", -1, false}, {"two rows behind", -2, false}, {"a row in front", 1, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        duck->TeleportToPosition({tree->position.x + 1, baseY - 0.5f * row.rowsAhead}, false);
        world.Step(2);
        int lowest = INT_MAX, highest = INT_MIN;
        for (eng::SpriteRenderer* r : duck->GetObject().GetAllInChildren<eng::SpriteRenderer>(false)) {
            if (!r->sprite || r->GetObject().name == "Shadow") continue;
            lowest = std::min(lowest, r->sortingOrder);
            highest = std::max(highest, r->sortingOrder);
        }
        ASSERT_LE(lowest, highest) << "the duck draws something";
        if (row.over)
            EXPECT_GT(lowest, art->sortingOrder);
        else
            EXPECT_LT(highest, art->sortingOrder);
    }
}

}  // namespace
}  // namespace overworld_test
