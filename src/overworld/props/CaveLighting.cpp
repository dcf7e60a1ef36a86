/*
 * Every frame DarkRoom reads the current map zone, fades its overlay and covers toward dark or
 * clear, and packs the listed lights into the overlay's material. Each CaveLight owns a shared
 * LightSource, adds it to the room's list on its first update in the dark, refreshes it there and
 * takes it out when destroyed. Lights find the room through the static instance, which Awake sets.
 * The room's Start empties the list and creates the material, so lights register from their own
 * Update rather than at start.
 */
#include "overworld/props/CaveLighting.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldVavo.h"

namespace cave_lighting {
int LightsId() {
    static const int id = eng::Shader::PropertyToID("_Lights");
    return id;
}
int LightCountId() {
    static const int id = eng::Shader::PropertyToID("_LightCount");
    return id;
}
// Moves a fade one step and clamps it, so a fade-out lands on exactly 0, which DarkRoom::Update
// tests for. At 60 frames a second the step is 2/60, about 0.033, so the overlay takes 0.45 s to
// reach 0.9.
float Toward(float value, bool up, float step, float top) {
    return std::clamp(up ? value + step : value - step, 0.0f, top);
}
}  // namespace cave_lighting

// The name check makes repeat calls harmless, so each room's Start can call this.
void DarkRoom::RegisterShader() {
    if (eng::Shader::Exists(kShader)) return;
    // Each light is (x, y, 1 - range, 10 - brightness). Light falls off smoothly to nothing at its
    // range; brightness 10 clears the dark fully at the centre, lower values leave some of it. A faint
    // warm rim makes a lantern read as firelight rather than a hole in the dark.
    eng::Shader::Register({kShader, R"(
uniform vec4 _Lights[50];
uniform float _LightCount;
void main() {
    vec4 tint = vColor * _Color;
    float lit = 0.0;
    float rim = 0.0;
    int count = int(_LightCount + 0.5);
    for (int i = 0; i < 50; ++i) {
        if (i >= count) break;
        float range = max(1.0 - _Lights[i].z, 0.01);
        float strength = clamp((10.0 - _Lights[i].w) / 10.0, 0.0, 1.0);
        float d = distance(vWorld, _Lights[i].xy) / range;
        float fall = 1.0 - smoothstep(0.15, 1.0, d);
        lit = max(lit, fall * strength);
        rim = max(rim, (1.0 - abs(d - 0.7) / 0.3) * strength);
    }
    float a = tint.a * (1.0 - lit);
    vec3 colour = mix(tint.rgb, vec3(0.55, 0.32, 0.12), clamp(rim, 0.0, 1.0) * 0.35);
    fragColor = vec4(colour * a, a);
}
)"});
}

float DarkRoom::Alpha() const {
    eng::SpriteRenderer* r = spriteRenderer.Get();
    return r ? r->color.a : 0;
}

std::vector<eng::Vec4> DarkRoom::ShaderLights() const {
    return material_ ? material_->GetVectorArray("_Lights") : std::vector<eng::Vec4>();
}

// The count is stored as a float; adding 0.5 before the cast rounds it to the nearest whole
// number, as the shader does too.
int DarkRoom::ShaderLightCount() const {
    return material_ ? static_cast<int>(material_->GetFloat(cave_lighting::LightCountId()) + 0.5f) : 0;
}

void DarkRoom::Awake() {
    instance = this;
}

// A room clears the shared reference only while it is still the current one, so a later room that
// took over in Awake keeps its place.
void DarkRoom::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

void DarkRoom::Start() {
    if (!spriteRenderer) spriteRenderer = GetObject().Get<eng::SpriteRenderer>();
    lightSources.clear();
    RegisterShader();
    eng::SpriteRenderer* r = spriteRenderer.Get();
    if (!r) {
        eng::Log::Error("DarkRoom: expected a sprite renderer on \"" + GetObject().name +
                        "\"; the caves stay lit");
        return;
    }
    r->SetMaterial(eng::Material::Create(kShader, "Dark Room"));
    // Taken from the renderer rather than from Create, so later writes reach the material the
    // overlay draws with. It stays null when Start found no renderer, and the other methods test
    // for that.
    material_ = &r->GetMaterial();
    material_->SetVectorArray(cave_lighting::LightsId(), std::vector<eng::Vec4>(kMaxLights));
    material_->SetFloat(cave_lighting::LightCountId(), 0);
}

void DarkRoom::Update() {
    // Before the zone watch knows any zone the duck counts as outside a cave.
    MapZones* zones = MapZones::instance.Get();
    // Set before the early returns below, because CaveLight::Update reads it even when the room
    // has no renderer.
    dark = zones && zones->currentZone && zones->currentZone->cave;
    const float step = kFadePerSecond * eng::Time::deltaTime();
    eng::SpriteRenderer* r = spriteRenderer.Get();
    if (!r) return;
    r->color.a = cave_lighting::Toward(r->color.a, dark, step, kMaxAlpha);
    for (auto& cover : darkCovers)
        if (eng::SpriteRenderer* c = cover.Get())
            c->color.a = cave_lighting::Toward(c->color.a, dark, step, 1);
    // The covers have already been stepped by now, so skipping the light upload for a clear
    // overlay doesn't interrupt their fade.
    if (r->color.a <= 0 || !material_) return;
    const size_t count = std::min(lightSources.size(), static_cast<size_t>(kMaxLights));
    if (lightSources.size() > count && !warnedOverLimit_) {
        warnedOverLimit_ = true;
        eng::Log::Warning(eng::LogText("DarkRoom: ", lightSources.size(),
                                       " lights registered; only the first ", kMaxLights, " are drawn"));
    }
    // The shader stops at this count, so slots past it are ignored. That matters because an
    // all-zero slot would otherwise read as a light of range 1 at full strength.
    material_->SetFloat(cave_lighting::LightCountId(), static_cast<float>(count));
    if (count == 0) return;  // the array keeps its last contents
    std::vector<eng::Vec4> lights(kMaxLights);
    // A light at (3, 4) with range 3 and brightness 10 is sent as (3, 4, -2, 0); the shader gets
    // the range back as 1 - (-2) = 3 and the strength as 10/10 = 1.
    for (size_t k = 0; k < count; ++k) lights[k] = lightSources[k]->GetVector4Representation();
    material_->SetVectorArray(cave_lighting::LightsId(), std::move(lights));
}

// Falls back to the shared room and remembers it. With no room yet, the lookup is tried again on
// every call but the warning is logged once per light.
DarkRoom* CaveLight::Room() {
    if (!darkRoom) darkRoom = DarkRoom::instance;
    DarkRoom* room = darkRoom.Get();
    if (!room && !warned_) {
        warned_ = true;
        eng::Log::Warning("Please connect this light to a dark room object");
    }
    return room;
}

// Compares shared pointers, not values, so two lanterns with equal settings still count as
// separate lights.
bool CaveLight::Registered() const {
    DarkRoom* room = darkRoom.Get();
    if (!room) return false;
    const auto& list = room->lightSources;
    return std::find(list.begin(), list.end(), lightSource) != list.end();
}

// Outside the dark nothing here runs: a following light stays where it was and its entry stays in
// the list with its last values.
void CaveLight::Update() {
    DarkRoom* room = Room();
    if (!room || !room->dark) return;
    if (!Registered()) room->lightSources.push_back(lightSource);
    lightSource->centre = GetObject().Position().xy();
    lightSource->brightness = brightness;
    lightSource->range = range;
    // Taken before the move, so a following light trails the duck by a frame.
    if (followPlayer)
        if (OverworldVavo* duck = OverworldVavo::instance.Get()) {
            const eng::Vec3 at = duck->GetObject().Position();
            GetObject().SetPosition({at.x, at.y, GetObject().Position().z});
        }
}

// Reads the reference directly instead of calling Room(), so a light that never found a room
// leaves without a lookup or a warning. If it was never listed, the erase removes nothing.
void CaveLight::OnDestroy() {
    DarkRoom* room = darkRoom.Get();
    if (!room) return;
    auto& list = room->lightSources;
    list.erase(std::remove(list.begin(), list.end(), lightSource), list.end());
}

// Decided once, at start: a later change of picture doesn't bring the glow back. A missing
// renderer or sprite counts as the wrong picture.
void HideLighting::Start() {
    auto* own = GetObject().Get<eng::SpriteRenderer>();
    const bool okay = own && own->sprite && own->sprite->name == spriteOkay;
    if (!okay)
        if (eng::Object* o = spriteToHide.Get()) o->SetActive(false);
}

ENG_REGISTER(DarkRoom, void, [](eng::TypeBuilder<DarkRoom>&) {})
ENG_REGISTER(CaveLight, void, [](eng::TypeBuilder<CaveLight>& t) {
    t.Field("brightness", &CaveLight::brightness)
        .Field("range", &CaveLight::range)
        .Field("followPlayer", &CaveLight::followPlayer);
})
ENG_REGISTER(HideLighting, void,
             [](eng::TypeBuilder<HideLighting>& t) { t.Field("spriteOkay", &HideLighting::spriteOkay); })
