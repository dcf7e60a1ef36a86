#pragma once
// Behaviour types by name: how to make one, its fields (read from and written to JSON, declared
// once for templates, copies and debug dumps) and its methods callable by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/CallArg.h"
#include "engine/data/FieldWalk.h"
#include "engine/data/JsonCodec.h"

namespace eng {

class Behaviour;

struct FieldInfo {
    std::string name;
    // Reading keeps the old value and reports to the reader when the JSON does not fit.
    std::function<void(Behaviour&, const Json&, JsonReader&)> read;
    std::function<void(const Behaviour&, Json&)> write;
    // Hands references, event bindings and object links inside the value to the visitor.
    std::function<void(Behaviour&, FieldVisitor&)> walk;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Behaviour&, const CallArg&)> call;
};

namespace detail {
template <typename F>
struct MemberFunction;
template <typename R, typename K, typename... A>
struct MemberFunction<R (K::*)(A...)> {
    using Owner = K;
    static constexpr size_t arity = sizeof...(A);
    using Args = std::tuple<std::decay_t<A>...>;
};
template <typename R, typename K, typename... A>
struct MemberFunction<R (K::*)(A...) const> : MemberFunction<R (K::*)(A...)> {};
}  // namespace detail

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

    // A stored field: templates set it, copies copy it, dumps show it. The member may belong to C or
    // to one of its bases.
    template <typename M, typename K>
    TypeBuilder& Field(std::string name, M K::*member) {
        static_assert(std::is_base_of_v<K, C>);
        info_.fields.push_back(FieldInfo{
            name,
            [member](Behaviour& b, const Json& j, JsonReader& r) { ReadJson(j, static_cast<C&>(b).*member, r); },
            [member](const Behaviour& b, Json& j) { WriteJson(j, static_cast<const C&>(b).*member); },
            [member](Behaviour& b, FieldVisitor& v) { WalkValue(static_cast<C&>(b).*member, v); }});
        return *this;
    }

    // A method callable by name (messages, delayed invokes, data bindings) with no argument or one
    // bool, int, enum, float or string argument; a result is ignored.
    template <typename F>
    TypeBuilder& Method(std::string name, F method) {
        using Traits = detail::MemberFunction<F>;
        static_assert(std::is_base_of_v<typename Traits::Owner, C>);
        static_assert(Traits::arity <= 1, "methods called by name take at most one argument");
        if constexpr (Traits::arity == 0) {
            info_.methods[name] = {name, ArgKind::None,
                                   [method](Behaviour& b, const CallArg&) { (static_cast<C&>(b).*method)(); }};
        } else {
            using Arg = std::tuple_element_t<0, typename Traits::Args>;
            info_.methods[name] = {name, ArgKindFor<Arg>(), [method](Behaviour& b, const CallArg& a) {
                                       (static_cast<C&>(b).*method)(ArgAs<Arg>(a));
                                   }};
        }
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
    const ::eng::TypeInfo* RegisteredType() const override { \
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
