/*
 * Turns a method name and its parameters into the signed form for a request, supplies the address
 * and timeout, and cleans duck names. Form depends on Signature and yields nothing when that is
 * empty, so no unsigned form is built. The functions keep no state between calls.
 */
#include "competitions/ArenaProtocol.h"

#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "profile/SaveTransfer.h"

namespace ArenaProtocol {

std::string Url() {
    return eng::Settings::Get().Url("arena", kPath);
}

float TimeoutSeconds() {
    float seconds = eng::Settings::Get().Number("arena.timeoutSeconds", kDefaultTimeout);
    // A zero or negative setting falls back to the default.
    return seconds > 0 ? seconds : kDefaultTimeout;
}

std::string Signature(std::string_view method, const std::vector<std::string>& params) {
    std::string key = WebSigningKey("Arena");
    if (key.empty()) return "";
    std::string text = std::string(method) + key;
    // For "Record" the third parameter, p2, is signed as well, so its position in the list
    // matters.
    if (method == "Record") text += params.size() > 2 ? params[2] : "";
    return MD5::Encrypt(text);
}

std::optional<eng::FormFields> Form(std::string_view method, const std::vector<std::string>& params) {
    std::string signature = Signature(method, params);
    if (signature.empty()) return std::nullopt;
    eng::FormFields form{{"m", std::string(method)}, {"key", signature}};
    for (size_t i = 0; i < params.size(); ++i) form.emplace_back("p" + std::to_string(i), params[i]);
    return form;
}

std::string SendingLine(std::string_view method, const std::vector<std::string>& params) {
    std::string line = "Sending message " + std::string(method) + ": ";
    for (size_t i = 0; i < params.size(); ++i)
        line += "<b>p" + std::to_string(i) + ": </b> " + params[i] + ", ";
    return line;
}

std::string GetCheckName(std::string_view name) {
    static const std::string kStripped[] = {" ", "*", ".", ",", "/", "-", "_"};
    return ExtensionMethods::ReplaceMany(name, "", kStripped);
}

std::string UploadableName(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        // In UTF-8 these characters are 0xC2 plus a second byte, so both bytes are dropped
        // together. Others that start with 0xC2, such as the degree sign (0xC2 0xB0), pass through
        // whole.
        if (c == 0xC2 && i + 1 < name.size()) {
            unsigned char next = static_cast<unsigned char>(name[i + 1]);
            // The section sign, U+00A7, and the C1 controls U+0080..U+009F.
            if (next == 0xA7 || (next >= 0x80 && next <= 0x9F)) {
                ++i;
                continue;
            }
        }
        // ParseVavoInfo splits fields at "|" and removes "~", which also separates records.
        if (c < 0x20 || c == 0x7F || c == '|' || c == '~') continue;
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace ArenaProtocol
