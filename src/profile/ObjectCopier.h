#pragma once
// Deep copies of stored records, made through their stored form.
#include <optional>

#include "engine/data/JsonCodec.h"
#include "engine/data/Record.h"

class ObjectCopier {
  public:
    template <typename T>
    static std::optional<T> Clone(const T* source) {
        static_assert(eng::Record<T>, "The type must be serializable.");
        if (!source) return std::nullopt;
        T copy{};
        eng::JsonReader reader("ObjectCopier", false);
        eng::ReadJson(eng::ToJson(*source), copy, reader);
        return copy;
    }
};
