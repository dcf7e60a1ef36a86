/*
 * Keeps the program-wide tables of shaders, named materials, property ids and global values, and
 * the property store of each material. Names become small integer ids through
 * Shader::PropertyToID, and materials and globals are both keyed by those ids. Lookups by an
 * unknown shader or material name log an error and fall back to a default, so callers get
 * something to draw with. Changes made through a material's setters raise its version, which is
 * how draws notice them. The tables have no locking of their own.
 */
#include "engine/render/Material.h"

#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/detail/ShaderLibrary.h"

namespace eng {
namespace {
// Ids only count up, so a shader registered again under an old name can be told from the one it
// replaces.
uint64_t g_nextShaderId = 1;

// Built-in shaders are created at once, while built-in materials are kept only as a shader name
// until Named first asks for them.
struct ShaderRegistry {
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
    std::map<std::string, std::string, std::less<>> namedMaterialShaders;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> namedMaterials;
    std::set<std::string, std::less<>> reportedMissing;
    ShaderRegistry() {
        detail::RegisterBuiltinShaders([this](ShaderSource s) {
            // The key is copied first because the source, name included, is moved into the shader
            // on the next line.
            std::string key = s.name;
            shaders[key] = std::make_shared<Shader>(std::move(s));
        });
        detail::RegisterBuiltinMaterials([this](std::string name, std::string_view shader) {
            namedMaterialShaders[name] = std::string(shader);
        });
    }
};
ShaderRegistry& Registry() {
    // Built on first use, so static initialisers in other source files can register shaders
    // whatever order they run in.
    static ShaderRegistry registry;
    return registry;
}

// The two members mirror each other: the id stored for a name is its index in names. Entries are
// only added, so an id keeps its meaning for the whole run.
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyNames& Properties() {
    static PropertyNames p;
    return p;
}

std::unordered_map<int, Vec4>& Globals() {
    static std::unordered_map<int, Vec4> globals;
    return globals;
}
}  // namespace

Shader::Shader(ShaderSource source) : source_(std::move(source)), id_(g_nextShaderId++) {}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
    auto& reg = Registry();
    if (auto it = reg.shaders.find(name); it != reg.shaders.end()) return it->second;
    // The insert succeeds only the first time, so a missing shader that is looked up again and
    // again is logged once.
    if (reg.reportedMissing.insert(std::string(name)).second)
        Log::Error(LogText("No shader named \"", name, "\"; drawing with \"", kDefaultName, "\""));
    return Default();
}

std::shared_ptr<const Shader> Shader::Default() {
    // The pointer is kept from the first call on. at() throws if no shader of the default name is
    // registered.
    static std::shared_ptr<const Shader> def = Registry().shaders.at(kDefaultName);
    return def;
}

bool Shader::Exists(std::string_view name) {
    return Registry().shaders.count(name) != 0;
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> out;
    for (const auto& [name, shader] : Registry().shaders) out.push_back(name);
    return out;
}

void Shader::Register(ShaderSource source) {
    std::string key = source.name;
    // Materials hold their own pointer to a shader, so those already made keep the old one until
    // SetShader is called.
    Registry().shaders[key] = std::make_shared<Shader>(std::move(source));
}

int Shader::PropertyToID(std::string_view name) {
    auto& p = Properties();
    std::string key(name);
    if (auto it = p.ids.find(key); it != p.ids.end()) return it->second;
    // Ids are dense: the first name asked for gets 0, the next 1. Merely reading a property by
    // name also assigns it an id.
    int id = static_cast<int>(p.names.size());
    p.names.push_back(key);
    p.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    auto& p = Properties();
    // An id that was never handed out gives an empty string. The reference points into the names
    // vector, so use it before another new name is added.
    return id >= 0 && id < static_cast<int>(p.names.size()) ? p.names[id] : none;
}

void Shader::SetGlobalFloat(int id, float value) {
    // Floats share the vector table and sit in x, which is where GetGlobalFloat reads them.
    Globals()[id] = {value, 0, 0, 0};
}
float Shader::GetGlobalFloat(std::string_view name) {
    return GetGlobalVector(name).x;
}
void Shader::SetGlobalVector(std::string_view name, Vec4 value) {
    Globals()[PropertyToID(name)] = value;
}
Vec4 Shader::GetGlobalVector(std::string_view name) {
    auto it = Globals().find(PropertyToID(name));
    return it == Globals().end() ? Vec4{} : it->second;
}
// Tells an unset global from one set to zero, which the getters above cannot. The out value is
// untouched when the result is false.
bool Shader::GlobalValue(int id, Vec4& out) {
    auto it = Globals().find(id);
    if (it == Globals().end()) return false;
    out = it->second;
    return true;
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    auto m = std::make_shared<Material>();
    m->name = name.empty() ? std::string(shaderName) : std::move(name);
    m->shader_ = Shader::Find(shaderName);
    return m;
}

std::shared_ptr<Material> Material::Default() {
    static std::shared_ptr<Material> def = Create(Shader::kDefaultName, "Default Sprite");
    return def;
}

std::shared_ptr<Material> Material::Named(std::string_view name) {
    auto& reg = Registry();
    // The cached material is tried first, so callers using one name share one object and see each
    // other's changes.
    if (auto it = reg.namedMaterials.find(name); it != reg.namedMaterials.end()) return it->second;
    auto shader = reg.namedMaterialShaders.find(name);
    if (shader == reg.namedMaterialShaders.end()) {
        Log::Error(LogText("No material named \"", name, "\"; using the default sprite material"));
        return Default();
    }
    auto m = Create(shader->second, std::string(name));
    reg.namedMaterials.emplace(std::string(name), m);
    return m;
}

void Material::RegisterNamed(std::string name, std::string_view shaderName) {
    // Dropping the cached material makes the next Named call build one with the new shader, while
    // existing holders keep theirs. It must come first, since name is moved from on the next line.
    Registry().namedMaterials.erase(name);
    Registry().namedMaterialShaders[std::move(name)] = std::string(shaderName);
}

std::shared_ptr<Material> Material::Copy() const {
    auto m = std::make_shared<Material>(*this);
    // The copy has its own property map but shares the shader and textures. Its change count
    // starts afresh.
    m->version_ = 1;
    return m;
}

void Material::SetShader(std::string_view shaderName) {
    SetShader(Shader::Find(shaderName));
}
void Material::SetShader(std::shared_ptr<const Shader> shader) {
    // GetShader dereferences the pointer unchecked, so null is replaced by the default shader
    // here.
    shader_ = shader ? std::move(shader) : Shader::Default();
    ++version_;
}

const MaterialValue* Material::Find(int id) const {
    auto it = props_.find(id);
    return it == props_.end() ? nullptr : &it->second;
}

void Material::SetFloat(int id, float v) {
    props_[id] = v;
    ++version_;
}

float Material::GetFloat(int id) const {
    const MaterialValue* v = Find(id);
    if (!v) return 0;
    if (auto* f = std::get_if<float>(v)) return *f;
    // A vector read as a float gives its x. Arrays and textures give 0.
    if (auto* f = std::get_if<Vec4>(v)) return f->x;
    return 0;
}

void Material::SetVector(int id, Vec4 v) {
    props_[id] = v;
    ++version_;
}

Vec4 Material::GetVector(int id) const {
    const MaterialValue* v = Find(id);
    if (!v) return {};
    if (auto* f = std::get_if<Vec4>(v)) return *f;
    if (auto* f = std::get_if<float>(v)) return {*f, 0, 0, 0};
    return {};
}

Color Material::GetColor(std::string_view p) const {
    const MaterialValue* v = Find(Shader::PropertyToID(p));
    // An unset colour reads as white, unlike GetVector, whose default is an empty vector.
    if (!v) return Color::White();
    Vec4 c = GetVector(Shader::PropertyToID(p));
    return {c.x, c.y, c.z, c.w};
}

void Material::SetVectorArray(int id, std::vector<Vec4> v) {
    props_[id] = std::move(v);
    ++version_;
}

std::vector<Vec4> Material::GetVectorArray(std::string_view p) const {
    const MaterialValue* v = Find(Shader::PropertyToID(p));
    if (auto* a = v ? std::get_if<std::vector<Vec4>>(v) : nullptr) return *a;
    return {};
}

TextureSlot& Material::Slot(std::string_view p) {
    auto& v = props_[Shader::PropertyToID(p)];
    // A new entry starts out as a float, the variant's first alternative, so it is turned into a
    // slot here. A property that held another kind of value loses it.
    if (!std::holds_alternative<TextureSlot>(v)) v = TextureSlot{};
    // Counted before the caller writes, so the returned reference is for immediate use by the
    // setters, not for keeping.
    ++version_;
    return std::get<TextureSlot>(v);
}

const TextureSlot* Material::FindSlot(std::string_view p) const {
    const MaterialValue* v = Find(Shader::PropertyToID(p));
    return v ? std::get_if<TextureSlot>(v) : nullptr;
}

void Material::SetTexture(std::string_view p, std::shared_ptr<Texture> t) {
    Slot(p).texture = std::move(t);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view p) const {
    const TextureSlot* s = FindSlot(p);
    return s ? s->texture : nullptr;
}
void Material::SetTextureOffset(std::string_view p, Vec2 offset) {
    Slot(p).offset = offset;
}
Vec2 Material::GetTextureOffset(std::string_view p) const {
    const TextureSlot* s = FindSlot(p);
    return s ? s->offset : Vec2{0, 0};
}
void Material::SetTextureScale(std::string_view p, Vec2 scale) {
    Slot(p).scale = scale;
}
Vec2 Material::GetTextureScale(std::string_view p) const {
    const TextureSlot* s = FindSlot(p);
    // An unset scale is 1, the same default as in TextureSlot.
    return s ? s->scale : Vec2{1, 1};
}

}  // namespace eng
