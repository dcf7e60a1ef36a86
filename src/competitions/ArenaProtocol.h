#pragma once
// How the arena client speaks to the arena server: one signed form POST per request to
// "hosts.arena" + kPath, with the fields "m", "key", then "p0".."pN" (an empty parameter is still
// sent). The signature is the MD5 of the method and the shared key "web.signingKey" (for "Record"
// also the points); the key itself is never sent or logged. Every request gives up after
// "arena.timeoutSeconds" (10 s).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Http.h"

namespace ArenaProtocol {

constexpr std::string_view kPath = "/api/fennick_brackwell/ArenaBrackwell.php";
constexpr float kDefaultTimeout = 10;

std::string Url();
float TimeoutSeconds();

// "" (logged) when the key setting is unusable.
std::string Signature(std::string_view method, const std::vector<std::string>& params);
// The form in its order; nothing without a usable key.
std::optional<eng::FormFields> Form(std::string_view method, const std::vector<std::string>& params);
// "Sending message M: <b>p0: </b> v0, <b>p1: </b> v1, " (no key, no signature).
std::string SendingLine(std::string_view method, const std::vector<std::string>& params);

// The name with every " ", "*", ".", ",", "/", "-" and "_" removed, in that order.
std::string GetCheckName(std::string_view name);
// The name without "|", "~", "§" and control characters, which would shift the fields of the
// record as every other player reads it.
std::string UploadableName(std::string_view name);

}  // namespace ArenaProtocol
