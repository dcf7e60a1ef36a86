#pragma once
// Behaviour types by name: how to make one, its fields (read from and written to JSON, declared
// once for templates, copies and debug dumps) and its methods callable by name.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CallArg.h"

namespace eng {

class Behaviour;

struct FieldInfo {
    std::string name;
    std::function<void(Behaviour&, const nlohmann::json&)> read;
    std::function<nlohmann::json(const Behaviour&)> write;
};

struct MethodInfo {
    std::string name;
    std::function<void(Behaviour&, const CallArg&)> call;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Behaviour>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::map<std::string, MethodInfo, std::less<>> methods;

    const MethodInfo* FindMethod(std::string_view method) const;
    const FieldInfo* FindField(std::string_view field) const;
    bool IsA(const TypeInfo& other) const;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();
    void Add(TypeInfo* type);
    const TypeInfo* Find(std::string_view name) const;
    const std::map<std::string, TypeInfo*, std::less<>>& All() const { return types_; }

private:
    std::map<std::string, TypeInfo*, std::less<>> types_;
};

template <typename C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename M>
    TypeBuilder& Field(std::string name, M C::*member) {
        info_.fields.push_back(FieldInfo{
            name,
            [member](Behaviour& b, const nlohmann::json& j) { j.get_to(static_cast<C&>(b).*member); },
            [member](const Behaviour& b) { return nlohmann::json(static_cast<const C&>(b).*member); }});
        return *this;
    }

    TypeBuilder& Method(std::string name, void (C::*method)()) {
        info_.methods[name] = {name, [method](Behaviour& b, const CallArg&) { (static_cast<C&>(b).*method)(); }};
        return *this;
    }

    template <typename A>
    TypeBuilder& Method(std::string name, void (C::*method)(A)) {
        using Arg = std::decay_t<A>;
        info_.methods[name] = {name, [method](Behaviour& b, const CallArg& a) {
                                   (static_cast<C&>(b).*method)(ArgAs<Arg>(a));
                               }};
        return *this;
    }

private:
    TypeInfo& info_;
};

namespace detail {
template <typename C, typename Base>
TypeInfo& MakeTypeInfo(const char* name, void (*describe)(TypeBuilder<C>&)) {
    static TypeInfo info = [&] {
        TypeInfo t;
        t.name = name;
        if constexpr (!std::is_same_v<Base, void>) t.base = &Base::StaticType();
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            t.create = [] { return std::unique_ptr<Behaviour>(new C()); };
        return t;
    }();
    static bool described = [&] {
        TypeBuilder<C> builder(info);
        if (describe) describe(builder);
        TypeRegistry::Get().Add(&info);
        return true;
    }();
    (void)described;
    return info;
}
}  // namespace detail

}  // namespace eng

// In the class body: gives the type its registered identity.
#define ENG_BEHAVIOUR(Class)                       \
public:                                            \
    static const ::eng::TypeInfo& StaticType();    \
    const ::eng::TypeInfo* Type() const override { \
        return &StaticType();                      \
    }                                              \
                                                   \
private:

// In the type's .cpp: registers it by name; the lambda declares its fields and methods.
#define ENG_REGISTER(Class, Base, ...)                                                        \
    const ::eng::TypeInfo& Class::StaticType() {                                             \
        return ::eng::detail::MakeTypeInfo<Class, Base>(#Class, __VA_ARGS__);               \
    }                                                                                        \
    [[maybe_unused]] static const ::eng::TypeInfo& eng_type_registrar_##Class = Class::StaticType();
