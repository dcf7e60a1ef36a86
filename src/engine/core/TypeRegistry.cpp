/*
 * Finds behaviour types by name, and answers questions about methods, fields and kinship by
 * walking from a type up its base chain. The registry stores pointers, so a TypeInfo must live as
 * long as it can be looked up.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"

namespace eng {

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    // The derived type is searched first, so a method it declares hides a base's method of the
    // same name.
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->methods.find(method);
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo* type) {
    auto [it, inserted] = types_.emplace(type->name, type);
    // The first registration stays; adding the same object again is silent.
    if (!inserted && it->second != type) Log::Error(LogText("Behaviour type registered twice: ", type->name));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

}  // namespace eng
