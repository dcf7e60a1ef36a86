/*
 * Plays clips built from JSON on a small rig and checks what reaches the renderers on its child
 * objects. Each curve finds its target by the child's path below the animator, so object names
 * must match the clip. Stepping the world advances the animation, which then writes the sprite or
 * colour.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

TEST(AnimatedProperties, ClipsSwapSpritesAndTintTheRenderer) {
    TestWorld world;
    AnimationSystem::Install(world.GetEngine());
    Object* rig = world.Create("Rig");
    Object* body = world.Create("Body", rig);
    auto* sprite = body->AddBehaviour<SpriteRenderer>();
    sprite->sprite = Sprites::Load("Samples/Duck");
    Object* shadow = world.Create("Shadow", rig);
    auto* mesh = shadow->AddBehaviour<MeshRenderer>();
    mesh->mesh = Mesh::Quad(1, 1);

    std::string error;
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({
        "name": "Swap", "length": 1, "loop": false,
        "curves": [
          { "path": "Body", "property": "sprite", "keys": [[0, "Samples/Duck"], [0.5, "Samples/Star"]] },
          { "path": "Body", "property": "color", "keys": [[0, "#ffffffff"], [1, "#ff000080"]] },
          { "path": "Shadow", "property": "color.a", "keys": [[0, 1], [1, 0]] } ] })"),
                                        &error);
    ASSERT_TRUE(clip) << error;
    auto* animator = rig->AddBehaviour<Animator>();
    animator->PlayClip(clip);
    world.Step();
    EXPECT_EQ(sprite->sprite->name, "Samples/Duck");
    world.StepSeconds(0.5f);
    EXPECT_EQ(sprite->sprite->name, "Samples/Star");
    // Halfway, green has gone from 1 to 0.5. Alpha runs from 1 to hex 80, about 0.5, so it stands
    // near 0.75. The tolerance allows for time moving in whole frames.
    EXPECT_NEAR(sprite->color.g, 0.5f, 0.05f);
    EXPECT_NEAR(sprite->color.a, 0.75f, 0.05f);
    EXPECT_NEAR(mesh->color.a, 0.5f, 0.05f);
    // This passes the one-second end; as the clip does not loop, the last key's values hold.
    world.StepSeconds(0.6f);
    EXPECT_NEAR(sprite->color.g, 0, 1e-3);
    EXPECT_NEAR(sprite->color.r, 1, 1e-3);
}

TEST(AnimatedProperties, BareSpriteNamesComeFromTheRenderersSheetAndMissingOnesLogOnce) {
    TestWorld world;
    AnimationSystem::Install(world.GetEngine());
    Object* rig = world.Create("Rig");
    auto* sprite = world.Create("Body", rig)->AddBehaviour<SpriteRenderer>();
    // The key "body_a" names no sheet, so it is looked up in this one, which does not exist.
    sprite->spriteSheet = "Samples/NoSuchSheet";
    std::string error;
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(R"({
        "name": "Bare", "length": 1, "loop": true,
        "curves": [ { "path": "Body", "property": "sprite", "keys": [[0, "body_a"]] } ] })"),
                                        &error);
    ASSERT_TRUE(clip) << error;
    rig->AddBehaviour<Animator>()->PlayClip(clip);
    // The clip keeps playing for ten frames, giving the failed lookup many chances to repeat its
    // message.
    world.Step(10);
    ASSERT_TRUE(sprite->sprite);
    // A failed lookup gives the shared placeholder sprite and not null.
    EXPECT_EQ(sprite->sprite, Sprites::Missing());
    int logged = 0;
    for (const auto& line : Log::Recent())
        if (line.text.find("NoSuchSheet") != std::string::npos) ++logged;
    EXPECT_EQ(logged, 1);
}

}  // namespace
}  // namespace eng
