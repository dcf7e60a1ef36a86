#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace worldcheck {

using Json = nlohmann::json;

// Read-only accessors that never throw: a missing or mistyped field reads as the fallback.
const Json& Field(const Json& object, std::string_view key);
const Json& Items(const Json& object, std::string_view key);  // an array, or an empty one
std::optional<int> IntOf(const Json& value);
std::optional<double> NumOf(const Json& value);
std::string StrOf(const Json& value, std::string fallback = {});
bool BoolOf(const Json& value, bool fallback = false);
// A 2D point written as [x, y].
bool PointOf(const Json& value, double& x, double& y);

// Looks up "/a/b/[id=3]/c": keys, array indexes and [field=value] selectors over arrays of records.
const Json* Resolve(const Json& root, std::string_view path);

// Equality of two JSON values with numbers compared loosely (the tables write 2 and 2.0 alike).
bool SameValue(const Json& a, const Json& b);

std::string Short(const Json& value);

}  // namespace worldcheck
