/*
 * Draws the fog with a shader sprite fed by a small texture of cell alphas. Start registers the
 * shader, creates the texture and fills it; from then on Update hands the duck's offset to the
 * material each frame, and UpdateMap turns the profile's cells into texels again. The save profile
 * owns the cell state, and the pixels here are a copy rebuilt from scratch.
 */
#include "overworld/map/MapCover.h"

#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "overworld/OverworldVavo.h"
#include "overworld/map/MapNew.h"
#include "profile/SaveData.h"

namespace {
// The shader computes (alpha * 255 - 126) / 3, so 129 reads as 1 and 126 as 0; a change to either
// value needs the same change in that formula.
constexpr eng::Color32 kCleared{0, 0, 0, 129};
constexpr eng::Color32 kCovered{0, 0, 0, 126};
}  // namespace

int MapCover::VavoPosition() {
    static const int id = eng::Shader::PropertyToID("_VavoPosition");
    return id;
}

void MapCover::RegisterShader() {
    if (eng::Shader::Exists(kShader)) return;
    // Drifting cream cloud over land not yet seen, with an inked rim where it gives way, like the
    // unexplored edge of a hand-drawn chart. The bilinear texel read softens the cells' squares;
    // the duck's own spot is always clear.
    eng::Shader::Register({kShader, R"(
uniform sampler2D _Pixels;
uniform vec4 _VavoPosition;
void main() {
    vec2 uv = vRawUV;
    float cleared = clamp((texture(_Pixels, uv).a * 255.0 - 126.0) / 3.0, 0.0, 1.0);
    float wisps = Noise(uv * 140.0) * 0.35 + Noise(uv * 46.0 + vec2(_UTime * 0.01, 0.0)) * 0.65;
    float cover = 1.0 - cleared + (wisps - 0.5) * 0.55;
    float fog = smoothstep(0.38, 0.62, cover);
    vec2 duck = (uv - vec2(0.5) - _VavoPosition.xy) * vec2(1.0, 1.0);
    fog *= smoothstep(0.012, 0.024, length(duck));
    float rim = smoothstep(0.3, 0.5, cover) * (1.0 - smoothstep(0.5, 0.66, cover));
    vec3 cloud = mix(vec3(0.99, 0.96, 0.88), vec3(0.9, 0.86, 0.78), Noise(uv * 22.0));
    vec3 ink = vec3(0.36, 0.28, 0.24);
    vec3 colour = mix(cloud, ink, rim * 0.55 * step(0.001, fog));
    float alpha = max(fog, rim * 0.5 * step(0.001, fog));
    fragColor = vec4(colour * alpha, alpha) * vColor.a;
}
)"});
}

void MapCover::Awake() {
    instance = this;
}

void MapCover::Start() {
    RegisterShader();
    spriteRenderer = GetObject().Get<eng::SpriteRenderer>();
    texture = eng::Texture::Create(MapNew::kColumns, MapNew::kColumns, "Map Fog");
    texture->wrapMode = eng::WrapMode::Clamp;
    UpdateMap();
}

void MapCover::UpdateMap() {
    const auto& cells = SaveData::currentSaveProfile.clearedMapPixels;
    // All cells start covered, so those beyond the end of a short or empty profile list stay
    // fogged.
    pixels.assign(MapNew::kCells, kCovered);
    for (size_t i = 0; i < pixels.size() && i < cells.size(); ++i)
        if (cells[i] == 1) pixels[i] = kCleared;
    ++rebuilds;
    // A call before Start ends here with the pixels filled but nothing uploaded; Start calls again
    // once the texture exists.
    if (!texture) return;
    texture->SetPixels32(pixels);
    texture->Apply();
    if (spriteRenderer) spriteRenderer->GetMaterial().SetTexture("_Pixels", texture);
}

void MapCover::Update() {
    const OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec3 n = MapNew::WorldToNormalisedPoint(duck->GetObject().Position());
    // The shader measures from the centre: a normalised x of 0.75 is sent as 0.25, which clears
    // the spot around uv 0.75.
    const eng::Vec2 p{n.x - 0.5f, n.y - 0.5f};
    if (spriteRenderer) spriteRenderer->GetMaterial().SetVector(VavoPosition(), {p.x, p.y, 0, 0});
    // The comparison is with the position at the last rebuild made here, not with the last frame,
    // so slow steps add up until they count.
    if (ExtensionMethods::IsNear(p, vavoPos, 0.01f)) return;
    vavoPos = p;
    UpdateMap();
}

void MapCover::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

ENG_REGISTER(MapCover, void, [](eng::TypeBuilder<MapCover>& t) {
    t.Field("vavoPos", &MapCover::vavoPos).Method("UpdateMap", &MapCover::UpdateMap);
})
