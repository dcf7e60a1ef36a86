#pragma once
// Shaders by name and materials with named parameters. A material holds floats, vectors, vector
// arrays, colours and textures (with an offset and scale each) by property name; the shader reads
// the uniforms of the same names. Global values (such as "_UTime") fill what a material leaves unset.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/render/Texture.h"

namespace eng {

enum class BlendMode : uint8_t { Alpha, Additive, Multiply, Opaque };

// A fragment shader of the sprite pipeline. `fragment` is GLSL 3.30 written against the prelude of
// inputs and helpers every sprite shader gets (see detail/ShaderLibrary.cpp).
struct ShaderSource {
    std::string name;
    std::string fragment;
    BlendMode blend = BlendMode::Alpha;
    bool readsScreen = false;  // samples what is drawn behind it through _GrabTex
};

class Shader {
  public:
    static constexpr const char* kDefaultName = "Sprites/Default";
    // The registered shader of that name; logs and gives the default sprite shader when unknown.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    static std::shared_ptr<const Shader> Default();
    static bool Exists(std::string_view name);
    static std::vector<std::string> Names();
    // Adds or replaces a shader; a source that fails to compile draws with the default.
    static void Register(ShaderSource source);

    // Property names as small numbers, looked up once and kept.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static void SetGlobalFloat(int id, float value);
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalVector(std::string_view name, Vec4 value);
    static Vec4 GetGlobalVector(std::string_view name);
    static bool GlobalValue(int id, Vec4& out);

    const std::string& Name() const { return source_.name; }
    const ShaderSource& Source() const { return source_; }
    uint64_t Id() const { return id_; }

    explicit Shader(ShaderSource source);

  private:
    ShaderSource source_;
    uint64_t id_;
};

struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
};

using MaterialValue = std::variant<float, Vec4, std::vector<Vec4>, TextureSlot>;

class Material {
  public:
    static std::shared_ptr<Material> Create(std::string_view shaderName = Shader::kDefaultName,
                                            std::string name = {});
    // The shared material of sprites that set none.
    static std::shared_ptr<Material> Default();
    // Shared materials by name, made once ("RainbowBorder").
    static std::shared_ptr<Material> Named(std::string_view name);
    static void RegisterNamed(std::string name, std::string_view shaderName);
    std::shared_ptr<Material> Copy() const;

    std::string name;

    void SetShader(std::string_view shaderName);
    void SetShader(std::shared_ptr<const Shader> shader);
    const Shader& GetShader() const { return *shader_; }
    const std::shared_ptr<const Shader>& ShaderPtr() const { return shader_; }

    void SetFloat(std::string_view p, float v) { SetFloat(Shader::PropertyToID(p), v); }
    void SetFloat(int id, float v);
    float GetFloat(std::string_view p) const { return GetFloat(Shader::PropertyToID(p)); }
    float GetFloat(int id) const;
    void SetInt(std::string_view p, int v) { SetFloat(p, static_cast<float>(v)); }
    int GetInt(std::string_view p) const { return static_cast<int>(GetFloat(p)); }
    void SetVector(std::string_view p, Vec4 v) { SetVector(Shader::PropertyToID(p), v); }
    void SetVector(int id, Vec4 v);
    Vec4 GetVector(std::string_view p) const { return GetVector(Shader::PropertyToID(p)); }
    Vec4 GetVector(int id) const;
    void SetColor(std::string_view p, const Color& c) { SetVector(p, {c.r, c.g, c.b, c.a}); }
    Color GetColor(std::string_view p) const;
    void SetVectorArray(std::string_view p, std::vector<Vec4> v) {
        SetVectorArray(Shader::PropertyToID(p), std::move(v));
    }
    void SetVectorArray(int id, std::vector<Vec4> v);
    std::vector<Vec4> GetVectorArray(std::string_view p) const;
    void SetTexture(std::string_view p, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(std::string_view p) const;
    void SetTextureOffset(std::string_view p, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view p) const;
    void SetTextureScale(std::string_view p, Vec2 scale);
    Vec2 GetTextureScale(std::string_view p) const;
    bool HasProperty(std::string_view p) const { return props_.count(Shader::PropertyToID(p)) != 0; }

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    const std::map<int, MaterialValue>& Properties() const { return props_; }
    const MaterialValue* Find(int id) const;
    // Counts changes, so draws can tell when uniforms need sending again.
    uint64_t Version() const { return version_; }

  private:
    TextureSlot& Slot(std::string_view p);
    const TextureSlot* FindSlot(std::string_view p) const;
    std::shared_ptr<const Shader> shader_;
    std::map<int, MaterialValue> props_;
    uint64_t version_ = 1;
};

}  // namespace eng
