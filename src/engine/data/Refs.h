#pragma once
// References by name, as assets and templates carry them: to other data assets, to templates, and
// to sprites, sounds and materials. In JSON each is the name as a string ("" for none). The
// content check asks every reference whether its name resolves.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/AssetStore.h"
#include "engine/data/FieldWalk.h"
#include "engine/data/JsonCodec.h"
#include "engine/math/Vec.h"

namespace eng {

class Engine;
class Object;

enum class RefStatus { Resolved, Missing, Unchecked };

class ResourceRef {
  public:
    virtual ~ResourceRef() = default;
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool IsSet() const { return !name_.empty(); }
    // "asset", "template", "sprite", "sound", "material".
    virtual std::string_view RefKind() const = 0;
    // Resolved when the name names something that exists; `detail` says what is missing.
    virtual RefStatus Check(std::string& detail) const = 0;

  protected:
    ResourceRef() = default;
    explicit ResourceRef(std::string name) : name_(std::move(name)) {}
    ResourceRef(const ResourceRef&) = default;
    ResourceRef& operator=(const ResourceRef&) = default;

  private:
    std::string name_;
};

// Another data asset, by path ("Items/Hat 3"), of kind T or a kind derived from it.
template <typename T = Asset>
class AssetRef : public ResourceRef {
  public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : ResourceRef(std::move(path)) {}

    // From the game's store; null (logged) when it does not resolve.
    AssetPtr<T> Get() const { return IsSet() ? GetAssets().Load<T>(Name()) : nullptr; }

    std::string_view RefKind() const override { return "asset"; }
    RefStatus Check(std::string& detail) const override {
        auto a = GetAssets().TryLoad(Name());
        if (!a) {
            detail = GetAssets().Exists(Name()) ? "asset does not read" : "no such asset";
            return RefStatus::Missing;
        }
        if (!a->template Is<T>()) {
            detail = "is a " + a->Kind().name + ", expected a " + T::StaticKind().name;
            return RefStatus::Missing;
        }
        return RefStatus::Resolved;
    }
    bool operator==(const AssetRef& o) const { return Name() == o.Name(); }
};

// A template by name, C++ or JSON.
class TemplateRef : public ResourceRef {
  public:
    TemplateRef() = default;
    explicit TemplateRef(std::string name) : ResourceRef(std::move(name)) {}

    Object* Instantiate() const;
    Object* Instantiate(Vec3 position, float rotation = 0) const;
    Object* Instantiate(Object* parent, bool keepWorld = false) const;

    std::string_view RefKind() const override { return "template"; }
    RefStatus Check(std::string& detail) const override;
    bool operator==(const TemplateRef& o) const { return Name() == o.Name(); }
};

// Whether a named resource of a kind exists. The rendering and audio areas register theirs; until
// then sprites and sounds are looked for as files under the assets root.
using ResourceChecker = std::function<bool(std::string_view name)>;
void SetResourceChecker(std::string_view kind, ResourceChecker checker);
const ResourceChecker* FindResourceChecker(std::string_view kind);

template <typename Tag>
class NamedRef : public ResourceRef {
  public:
    NamedRef() = default;
    explicit NamedRef(std::string name) : ResourceRef(std::move(name)) {}
    std::string_view RefKind() const override { return Tag::kKind; }
    RefStatus Check(std::string& detail) const override {
        const ResourceChecker* checker = FindResourceChecker(Tag::kKind);
        if (!checker) return RefStatus::Unchecked;
        if ((*checker)(Name())) return RefStatus::Resolved;
        detail = "no such " + std::string(Tag::kKind);
        return RefStatus::Missing;
    }
    bool operator==(const NamedRef& o) const { return Name() == o.Name(); }
};

struct SpriteTag {
    static constexpr std::string_view kKind = "sprite";
};
struct SoundTag {
    static constexpr std::string_view kKind = "sound";
};
struct MaterialTag {
    static constexpr std::string_view kKind = "material";
};
using SpriteRef = NamedRef<SpriteTag>;
using SoundRef = NamedRef<SoundTag>;
using MaterialRef = NamedRef<MaterialTag>;

void WriteRefName(Json& out, const ResourceRef& ref);
void ReadRefName(const Json& in, ResourceRef& ref, JsonReader& reader);

template <typename R>
requires std::is_base_of_v<ResourceRef, R>
void WriteJsonValue(Json& out, const R& ref) {
    WriteRefName(out, ref);
}
template <typename R>
requires std::is_base_of_v<ResourceRef, R>
void ReadJsonValue(const Json& in, R& ref, JsonReader& reader) {
    ReadRefName(in, ref, reader);
}
template <typename R>
requires std::is_base_of_v<ResourceRef, std::remove_const_t<R>>
void WalkFieldValue(R& ref, FieldVisitor& visitor) {
    visitor.OnRef(ref);
}

}  // namespace eng
