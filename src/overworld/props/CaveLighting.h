#pragma once
// Cave lighting: in a cave zone a dark overlay fades in over the view and a shader pierces it
// around the registered lights (fixed lanterns, or a light that follows the duck). Outside caves it
// fades away and does no per-light work. `HideLighting` switches off a glow that belongs to only
// one picture of its object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

namespace eng {
class Material;
class SpriteRenderer;
}  // namespace eng

class DarkRoom : public eng::Behaviour {
    ENG_BEHAVIOUR(DarkRoom)
  public:
    static constexpr const char* kShader = "Overworld/Dark Room";
    static constexpr int kMaxLights = 50;  // the shader's array; lights past it are not drawn
    static constexpr float kMaxAlpha = 0.9f;
    static constexpr float kFadePerSecond = 2;

    struct LightSource {
        eng::Vec2 centre;
        float brightness = 10;
        float range = 1;
        // What the shader receives for one light.
        eng::Vec4 GetVector4Representation() const {
            return {centre.x, centre.y, 1 - range, 10 - brightness};
        }
    };

    static inline eng::Ref<DarkRoom> instance;  // the overworld's one room; lights with none set use it

    bool dark = false;
    std::vector<std::shared_ptr<LightSource>> lightSources;
    std::vector<eng::Ref<eng::SpriteRenderer>> darkCovers;  // further sprites that fade with the overlay
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    static void RegisterShader();
    float Alpha() const;
    // The light list as the shader last received it, and its count.
    std::vector<eng::Vec4> ShaderLights() const;
    int ShaderLightCount() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    eng::Material* material_ = nullptr;
    bool warnedOverLimit_ = false;
};

class CaveLight : public eng::Behaviour {
    ENG_BEHAVIOUR(CaveLight)
  public:
    eng::Ref<DarkRoom> darkRoom;  // the overworld's room when unset
    std::shared_ptr<DarkRoom::LightSource> lightSource = std::make_shared<DarkRoom::LightSource>();
    float brightness = 10;
    float range = 1;
    bool followPlayer = false;

    bool Registered() const;
    void Update() override;
    void OnDestroy() override;

  private:
    DarkRoom* Room();
    bool warned_ = false;
};

class HideLighting : public eng::Behaviour {
    ENG_BEHAVIOUR(HideLighting)
  public:
    eng::ObjectRef spriteToHide;
    std::string spriteOkay;  // the one picture of this object that keeps its glow

    void Start() override;
};
