/*
 * Checks how materials store, share and copy their parameters, and how that decides the number of
 * draw calls. Sprites point at a shared material until GetMaterial gives one its own copy; the
 * tests change values on either side, draw a frame and read what the records carried.
 */
#include <gtest/gtest.h>

#include "RenderTestWorld.h"

namespace eng::testing {
namespace {

TEST(Materials, SharedChangesShowOnEveryUserAndCopiesStandAlone) {
    RenderTestWorld w;
    auto shared = Material::Create("Custom/BLUR", "Menu Blur");
    auto* a = w.AddSprite("A", {});
    auto* b = w.AddSprite("B", {});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    shared->SetFloat("_Size", 3);
    const CameraRecord& first = w.Frame();
    EXPECT_EQ(first.Find("A")->Float("_Size"), 3);
    EXPECT_EQ(first.Find("B")->Float("_Size"), 3);

    // The first GetMaterial call copies the shared material, shader included. Later changes to
    // shared therefore reach B but not A, and A's 8 does not flow back.
    a->GetMaterial().SetFloat("_Size", 8);  // A's own copy from here on
    shared->SetFloat("_Size", 5);
    const CameraRecord& second = w.Frame();
    EXPECT_EQ(second.Find("A")->Float("_Size"), 8);
    EXPECT_EQ(second.Find("B")->Float("_Size"), 5);
    EXPECT_EQ(second.Find("A")->shader, "Custom/BLUR");
    EXPECT_TRUE(a->HasOwnMaterial());
    EXPECT_EQ(shared->GetFloat("_Size"), 5);
}

TEST(Materials, ShaderSwapByNameKeepsParametersAndUnknownNamesFallBack) {
    RenderTestWorld w;
    auto m = Material::Create("Custom/BLUR");
    m->SetFloat("_Size", 2);
    // Values are kept by property name and not by shader, so _Size survives the swap.
    m->SetShader("Additive Custom");
    EXPECT_EQ(m->GetShader().Name(), "Additive Custom");
    EXPECT_EQ(m->GetFloat("_Size"), 2);
    m->SetShader("Custom/Nothing Like It");
    EXPECT_EQ(m->GetShader().Name(), Shader::kDefaultName);
    EXPECT_TRUE(w.world.Logged("No shader named \"Custom/Nothing Like It\""));
    // Asking twice gives the same object, so a change made through one is seen through the other.
    EXPECT_EQ(Material::Named("RainbowBorder"), Material::Named("RainbowBorder"));
    EXPECT_EQ(Material::Named("RainbowBorder")->GetShader().Name(), "Custom/RainbowBorder");
}

TEST(Materials, ParametersOfEveryKind) {
    auto m = Material::Create("Custom/CaveDarkness");
    int lights = Shader::PropertyToID("_Lights");
    EXPECT_EQ(lights, Shader::PropertyToID("_Lights"));
    EXPECT_EQ(Shader::PropertyName(lights), "_Lights");
    m->SetVectorArray(lights, std::vector<Vec4>(50));
    m->SetFloat("_LightCount", 2);
    // Setting an array replaces it whole: the 50 entries become 2, and no old tail remains.
    m->SetVectorArray("_Lights", {{1, 2, 0.5f, 0}, {3, 4, 0.25f, 1}});
    EXPECT_EQ(m->GetVectorArray("_Lights").size(), 2u);
    EXPECT_EQ(m->GetVectorArray("_Lights")[1], (Vec4{3, 4, 0.25f, 1}));
    m->SetVector("_VavoPosition", {0.1f, -0.2f, 0, 0});
    EXPECT_EQ(m->GetVector("_VavoPosition"), (Vec4{0.1f, -0.2f, 0, 0}));
    // White is what _Color gives before it is set.
    EXPECT_EQ(m->color(), Color::White());
    m->SetColor({1, 1, 1, 0.25f});
    EXPECT_EQ(m->GetColor("_Color").a, 0.25f);
    m->SetInt("angle", 12);
    EXPECT_EQ(m->GetInt("angle"), 12);
    auto guide = Texture::Create(8, 8, "Guide");
    m->SetTexture("_DistortionGuide", guide);
    // Offset and scale belong to one texture property, so _MainTex keeps its zero offset and the
    // untouched scale stays 1.
    m->SetTextureOffset("_DistortionGuide", {0, -1.5f});
    EXPECT_EQ(m->GetTexture("_DistortionGuide"), guide);
    EXPECT_EQ(m->GetTextureOffset("_DistortionGuide"), (Vec2{0, -1.5f}));
    EXPECT_EQ(m->GetTextureScale("_DistortionGuide"), (Vec2{1, 1}));
    EXPECT_EQ(m->GetTextureOffset("_MainTex"), (Vec2{0, 0}));
    uint64_t before = m->Version();
    m->SetFloat("_LightCount", 3);
    // The version grows with a change, which lets a holder notice it without comparing values.
    EXPECT_GT(m->Version(), before);
    auto copy = m->Copy();
    copy->SetFloat("_LightCount", 9);
    EXPECT_EQ(m->GetFloat("_LightCount"), 3);

    // Held by Shader and not by a material; it keeps this value after the test.
    Shader::SetGlobalFloat("_UTime", 2.5f);
    EXPECT_EQ(Shader::GetGlobalFloat("_UTime"), 2.5f);
}

TEST(Batching, SameMaterialAndTextureShareADrawCall) {
    RenderTestWorld w;
    auto sheet = RenderTestWorld::Square("Sheet");
    auto other = RenderTestWorld::Square("Other");
    // All 50 get the same sprite and material; positions do not matter to the count.
    for (int i = 0; i < 50; ++i) w.AddSprite("S" + std::to_string(i), {float(i % 7), 0, 0}, 0, sheet);
    EXPECT_EQ(w.Frame().batches, 1);
    // A different texture between two runs of the same one splits the batch in three.
    w.AddSprite("Other", {}, 1, other);
    w.AddSprite("Last", {}, 2, sheet);
    EXPECT_EQ(w.Frame().batches, 3);
    // Copies of a material each draw alone.
    for (auto* r : w.world->FindAll<SpriteRenderer>()) r->GetMaterial();
    EXPECT_EQ(w.Frame().batches, 52);
}

}  // namespace
}  // namespace eng::testing
