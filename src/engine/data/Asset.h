#pragma once
// Data assets: JSON files under assets/, each naming its kind. Kinds form class trees (an item, a
// shop item, an armour, a hat); code tests "is a" against a kind and its bases. A kind is a C++
// class deriving from Asset (or from another kind) that declares its stored members as a record:
//
//   class ShopItem : public Item {
//       ENG_ASSET(ShopItem)
//   public:
//       int price = 0;
//       ENG_RECORD_EXTENDS(Item, price)
//   };
//   ENG_ASSET_KIND(ShopItem, Item, "ShopItem")   // in the .cpp: class, base kind, name in the files
//
// A file: {"kind": "ShopItem", "price": 40, ...}. Members it leaves out keep the class defaults.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/FieldWalk.h"
#include "engine/data/JsonCodec.h"
#include "engine/data/Record.h"

namespace eng {

class Asset;

struct AssetKind {
    std::string name;
    const AssetKind* base = nullptr;
    std::function<std::unique_ptr<Asset>()> create;  // empty for kinds that only group others
    std::function<void(Asset&, const Json&, JsonReader&)> read;
    std::function<void(const Asset&, Json&)> write;
    std::function<void(Asset&, FieldVisitor&)> walk;

    // True for this kind and every kind derived from it.
    bool IsA(const AssetKind& other) const;
};

class AssetKinds {
  public:
    static AssetKinds& Get();
    void Add(const AssetKind* kind);
    const AssetKind* Find(std::string_view name) const;
    const std::map<std::string, const AssetKind*, std::less<>>& All() const { return kinds_; }

  private:
    std::map<std::string, const AssetKind*, std::less<>> kinds_;
};

class Asset {
  public:
    virtual ~Asset() = default;

    // The file name without its extension ("Hat 3").
    const std::string& Name() const { return name_; }
    // Folder and name below the assets root, '/'-separated, no extension ("Items/Hats/Hat 3").
    const std::string& Path() const { return path_; }

    static const AssetKind& StaticKind();
    virtual const AssetKind& Kind() const { return StaticKind(); }
    template <typename T>
    bool Is() const {
        return Kind().IsA(T::StaticKind());
    }
    template <typename T>
    const T* As() const {
        return Is<T>() ? static_cast<const T*>(this) : nullptr;
    }

    // A private, changeable copy; shared assets stay read-only.
    virtual std::unique_ptr<Asset> Clone() const = 0;

    ENG_RECORD()

  protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

  private:
    friend class AssetStore;
    std::string name_;
    std::string path_;
};

// A changeable copy of a shared asset, of its own kind.
template <typename T>
std::unique_ptr<T> CopyAsset(const T& asset) {
    return std::unique_ptr<T>(static_cast<T*>(asset.Clone().release()));
}

namespace detail {
template <typename C>
AssetKind& MakeAssetKind(const char* name, const AssetKind* base) {
    static AssetKind kind = [&] {
        AssetKind k;
        k.name = name;
        k.base = base;
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            k.create = [] { return std::unique_ptr<Asset>(new C()); };
        k.read = [](Asset& a, const Json& j, JsonReader& r) { ReadJson(j, static_cast<C&>(a), r); };
        k.write = [](const Asset& a, Json& j) { WriteJson(j, static_cast<const C&>(a)); };
        k.walk = [](Asset& a, FieldVisitor& v) { WalkValue(static_cast<C&>(a), v); };
        return k;
    }();
    static bool added = (AssetKinds::Get().Add(&kind), true);
    (void)added;
    return kind;
}
}  // namespace detail

}  // namespace eng

// In the class body of an asset kind.
#define ENG_ASSET(Class)                                   \
  public:                                                  \
    static const ::eng::AssetKind& StaticKind();           \
    const ::eng::AssetKind& Kind() const override {        \
        return StaticKind();                               \
    }                                                      \
    std::unique_ptr<::eng::Asset> Clone() const override { \
        return std::make_unique<Class>(*this);             \
    }                                                      \
                                                           \
  private:

// In the kind's .cpp: registers it under `name` with its base kind.
#define ENG_ASSET_KIND(Class, Base, name)                                      \
    const ::eng::AssetKind& Class::StaticKind() {                              \
        return ::eng::detail::MakeAssetKind<Class>(name, &Base::StaticKind()); \
    }                                                                          \
    [[maybe_unused]] static const ::eng::AssetKind& eng_asset_kind_##Class = Class::StaticKind();
