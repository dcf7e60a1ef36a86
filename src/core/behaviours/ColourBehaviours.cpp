/*
 * Writes colours and shader values that drawing reads later. RotateHue and ShaderTime push a new
 * number each frame, one to its own sprite's material and one to a global that all shaders share.
 * CopyColour works once in Start, and again every frame only if `update` is set.
 * InheritSpriteColourParticles also chooses once in Start, and only stores its two colours for
 * others to read.
 */
#include "core/behaviours/ColourBehaviours.h"

#include "engine/core/Log.h"
#include "engine/render/Render.h"

int RotateHue::HSVAAdjustId() {
    // The name is looked up on the first call only; later frames reuse the id.
    static const int id = eng::Shader::PropertyToID("_HSVAAdjust");
    return id;
}

void RotateHue::Update() {
    auto* renderer = GetObject().Get<eng::SpriteRenderer>();
    if (!renderer) return;
    // The angle is worked out from the level's clock, not summed up, so sprites with equal speed
    // stay in step whenever they were created. At speed 0.5, four seconds in, x is 2.
    renderer->GetMaterial().SetVector(HSVAAdjustId(), {eng::Time::timeSinceLevelLoad() * speed, 0, 0, 0});
}

void ShaderTime::Update() {
    i += eng::Time::unscaledDeltaTime();
    eng::Shader::SetGlobalFloat("_UTime", i);
}

void CopyColour::Start() {
    Apply();
}

void CopyColour::Update() {
    if (update) Apply();
}

// The player's colour wins over a linked renderer. When the sprite or the source is missing the
// colour stays as it was, and a copy brings the source's alpha along.
void CopyColour::Apply() {
    auto* own = GetObject().Get<eng::SpriteRenderer>();
    if (playerBodyColour) {
        // Interface images draw through the sprite renderer until the interface has images of its own.
        if (own) own->color = playerBody;
        return;
    }
    auto* source = spriteRendererToCopy.Get<eng::SpriteRenderer>();
    if (own && source) own->color = source->color;
}

void InheritSpriteColourParticles::Start() {
    eng::Object* target = spriteObject ? spriteObject.Get() : &GetObject();
    auto* renderer = target->Get<eng::SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;
    for (const auto& entry : spriteCols) {
        // Sprites are matched by name and the first match ends the search. With no match, or with
        // fewer than two colours in the entry, colour1 and colour2 keep their values; colours
        // after the second are ignored.
        if (entry.sprite.Name() != renderer->sprite->name) continue;
        if (entry.colours.size() < 2) {
            eng::Log::Warning("InheritSpriteColourParticles: expected two colours for sprite \"" +
                              entry.sprite.Name() + "\", found " + std::to_string(entry.colours.size()));
            return;
        }
        colour1 = entry.colours[0];
        colour2 = entry.colours[1];
        return;
    }
}

ENG_REGISTER(RotateHue, void, [](eng::TypeBuilder<RotateHue>& t) { t.Field("speed", &RotateHue::speed); })
ENG_REGISTER(ShaderTime, void, [](eng::TypeBuilder<ShaderTime>& t) { t.Field("i", &ShaderTime::i); })
ENG_REGISTER(CopyColour, void, [](eng::TypeBuilder<CopyColour>& t) {
    t.Field("spriteRendererToCopy", &CopyColour::spriteRendererToCopy)
        .Field("update", &CopyColour::update)
        .Field("playerBodyColour", &CopyColour::playerBodyColour)
        .Field("image", &CopyColour::image);
})
ENG_REGISTER(InheritSpriteColourParticles, void, [](eng::TypeBuilder<InheritSpriteColourParticles>& t) {
    t.Field("colour1", &InheritSpriteColourParticles::colour1)
        .Field("colour2", &InheritSpriteColourParticles::colour2)
        .Field("spriteObject", &InheritSpriteColourParticles::spriteObject)
        .Field("spriteCols", &InheritSpriteColourParticles::spriteCols);
})
