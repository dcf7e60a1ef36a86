#pragma once
// The record accessors of SaveData: a record's JSON text stored plain under a key.
#include "engine/data/JsonRecord.h"
#include "profile/SaveData.h"

template <typename T>
void SaveData::SetObject(std::string_view key, const T& value) {
    std::string text = eng::ToJsonText(value);
    LogAccess("Setting", "object", key, text);
    SetPlain(key, std::move(text));
}

template <typename T>
T SaveData::GetObject(std::string_view key, const T& defaultValue) {
    std::optional<std::string> text = GetPlain(key);
    if (!text) return defaultValue;
    LogAccess("Getting", "object", key, *text);
    T value{};
    if (!eng::ReadJsonText(*text, value, key)) return defaultValue;
    return value;
}
