/*
 * Gathers the server's settings from the arguments, the environment and a few small files into one
 * ServerOptions. ParseOptions walks the arguments once and keeps the file paths aside; the banned
 * words, the shared key and the moderator key are read after that loop, so the order of the
 * options does not change which source is used. A failure comes back as an empty result with a
 * text in error, while --help gives an empty result with help set. LoadSharedKey tells of failure
 * through error alone, so callers must pass in an empty string.
 */
#include "Options.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace arenaserver {
namespace {

// Both paths are string literals joined while compiling, so they stay tied to the DUCK_SOURCE_DIR
// of the build wherever the program is run from.
constexpr const char* kDefaultSettings = DUCK_SOURCE_DIR "/assets/Settings/settings.json";
constexpr const char* kDefaultBannedWords = DUCK_SOURCE_DIR "/tools/arenaserver/banned-words.txt";

// Nothing comes back when the file cannot be opened or is empty, because getline then fails; a
// file that starts with a bare newline gives an empty string instead. Carriage returns and spaces
// are cut from the end, so a key saved with Windows line ends still compares equal.
std::optional<std::string> FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// Tests the byte range itself, so the locale has no say and capitals are refused.
bool IsKey(const std::string& key) {
    if (key.size() != 9) return false;
    for (char c : key)
        if (c < 'a' || c > 'z') return false;
    return true;
}

// "UpdateVavoInfo=http500", "Record=close:1", "*=slow:2:12".
bool ParseFault(const std::string& text, std::pair<std::string, Fault>& out) {
    // The first "=" ends the method, and a text that starts with "=" has no method and is refused.
    // In "*=slow:2:12" the method is "*" and the rest splits into "slow", "2" and "12", giving
    // times 2 and seconds 12.
    size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    // Split returns at least one part even for empty text, so parts[0] exists for "Record=" too
    // and is left to ParseFaultKind to judge.
    auto parts = Split(text.substr(eq + 1), ":");
    auto kind = ParseFaultKind(parts[0]);
    if (!kind || parts.size() > 3) return false;
    // Parts left out of the text keep the values a Fault starts with.
    Fault fault{*kind};
    if (parts.size() > 1) {
        auto times = ParseInteger(parts[1]);
        if (!times) return false;
        fault.times = static_cast<int>(*times);
    }
    if (parts.size() > 2) fault.seconds = std::atof(parts[2].c_str());
    out = {text.substr(0, eq), fault};
    return true;
}

// A "#" marks a comment in the first column only; a line such as " #x" is kept as a word. When the
// file cannot be opened, ok is false and the list is empty, which lets the caller decide whether
// that matters.
std::vector<std::string> Lines(const std::string& path, bool& ok) {
    std::ifstream in(path);
    ok = static_cast<bool>(in);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

}  // namespace

const char* Usage() {
    return "arenaserver: the online arena, save transfer and phone tip endpoints on one host\n"
           "  --host ADDR            address to listen on (127.0.0.1)\n"
           "  --port N               port; 0 takes a free one and prints it (0)\n"
           "  --cert FILE --cert-key FILE   serve HTTPS with this certificate and key\n"
           "  --db FILE              SQLite database (in memory)\n"
           "  --first-id N           the first duck id handed out (1)\n"
           "  --seed N               add N generated ducks spread over the levels\n"
           "  --seed-random S        the generator's seed (1)\n"
           "  --key-file FILE        the shared key (else DUCK_SETTING_WEB_SIGNINGKEY, else the settings "
           "file)\n"
           "  --settings FILE        the game's settings file to read the shared key from\n"
           "  --moderator-key-file FILE  turns moderation on, signed with this key (else "
           "ARENASERVER_MODERATOR_KEY)\n"
           "  --ban WORD             refuse names holding WORD (repeatable)\n"
           "  --banned-words FILE    one banned word a line (default: the tool's own list)\n"
           "  --tip 'Q|A'            a phone tip to serve (repeatable)\n"
           "For tests:\n"
           "  --control              take /control/ routes (journal, faults, clock) from this machine\n"
           "  --journal FILE         append each request to FILE as a JSON line\n"
           "  --fault METHOD=KIND[:TIMES[:SECONDS]]  inject a fault (METHOD may be SaveTransfer, PhoneTip or "
           "*)\n"
           "  --clock SECONDS        a clock standing still at this time\n"
           "  --any-signature        accept any signature\n"
           "  --quiet                no line per request\n";
}

// The first source present decides and there is no falling through: a key file that is named but
// unreadable is an error even when the environment holds a key. An empty first line returns ""
// without an error, which ParseOptions then refuses by its length unless any signature is
// accepted.
std::string LoadSharedKey(const std::string& keyFile, const std::string& settingsFile, std::string& error) {
    if (!keyFile.empty()) {
        auto key = FirstLine(keyFile);
        if (!key) error = "cannot read the key file " + keyFile;
        return key.value_or("");
    }
    // A variable that is set but empty counts as not set, here and for DUCK_SETTINGS_FILE below.
    if (const char* env = std::getenv("DUCK_SETTING_WEB_SIGNINGKEY"); env && *env) return env;
    std::string path = settingsFile;
    if (path.empty()) {
        const char* env = std::getenv("DUCK_SETTINGS_FILE");
        path = env && *env ? env : kDefaultSettings;
    }
    std::ifstream in(path);
    // With exceptions turned off, a missing file and broken JSON both yield a discarded value, so
    // they end in the same message as a missing key.
    nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    // The tests go from the outside in. contains is false for anything but an object, so a "web"
    // that is a number or a string stops here before get could throw on it.
    if (settings.is_discarded() || !settings.contains("web") || !settings["web"].contains("signingKey") ||
        !settings["web"]["signingKey"].is_string()) {
        error = "no web.signingKey in " + path;
        return "";
    }
    return settings["web"]["signingKey"].get<std::string>();
}

// A repeated option replaces its earlier value, except --ban, --tip and --fault, which add to
// their lists.
std::optional<ServerOptions> ParseOptions(int argc, char** argv, std::string& error, bool& help) {
    ServerOptions o;
    std::string keyFile, settingsFile, moderatorFile, bannedFile = kDefaultBannedWords;
    bool bannedGiven = false;
    help = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it again as an option. This is what lets "--seed-random -5" carry a negative
        // number.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        // Leaves out untouched when the value is missing or is not a whole number.
        auto number = [&](int64_t& out) {
            auto v = value();
            auto n = v ? ParseInteger(*v) : std::nullopt;
            if (n) out = *n;
            return n.has_value();
        };
        int64_t n = 0;
        std::optional<std::string> v;
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            help = true;
            return std::nullopt;
        } else if (arg == "--host") {
            ok = (v = value()).has_value();
            if (ok) o.host = *v;
        } else if (arg == "--port") {
            // The range is tested on the 64-bit number, before it is narrowed. The cast below runs
            // for a refused number too, but the !ok test at the end of the loop then drops o
            // altogether.
            ok = number(n) && n >= 0 && n < 65536;
            o.port = static_cast<int>(n);
        } else if (arg == "--cert") {
            ok = (v = value()).has_value();
            if (ok) o.certFile = *v;
        } else if (arg == "--cert-key") {
            ok = (v = value()).has_value();
            if (ok) o.keyFile = *v;
        } else if (arg == "--db") {
            ok = (v = value()).has_value();
            if (ok) o.database = *v;
        } else if (arg == "--first-id") {
            ok = number(o.firstId) && o.firstId >= 1;
        } else if (arg == "--seed") {
            ok = number(n) && n >= 0 && n <= 100000;
            o.seedDucks = static_cast<int>(n);
        } else if (arg == "--seed-random") {
            ok = number(n);
            // The conversion wraps modulo 2^32, so -5 becomes the seed 4294967291.
            o.seedRandom = static_cast<uint32_t>(n);
        } else if (arg == "--key-file") {
            ok = (v = value()).has_value();
            if (ok) keyFile = *v;
        } else if (arg == "--settings") {
            ok = (v = value()).has_value();
            if (ok) settingsFile = *v;
        } else if (arg == "--moderator-key-file") {
            ok = (v = value()).has_value();
            if (ok) moderatorFile = *v;
        } else if (arg == "--ban") {
            ok = (v = value()).has_value();
            if (ok) o.bannedWords.push_back(*v);
        } else if (arg == "--banned-words") {
            ok = (v = value()).has_value();
            if (ok) bannedFile = *v, bannedGiven = true;
        } else if (arg == "--tip") {
            ok = (v = value()).has_value();
            if (ok) o.tips.push_back(*v);
        } else if (arg == "--control") {
            o.control = true;
        } else if (arg == "--journal") {
            ok = (v = value()).has_value();
            if (ok) o.journalFile = *v;
        } else if (arg == "--fault") {
            std::pair<std::string, Fault> fault;
            ok = (v = value()).has_value() && ParseFault(*v, fault);
            if (ok) o.faults.push_back(fault);
        } else if (arg == "--clock") {
            ok = number(n);
            // Assigning makes clockStart hold a value, 0 included, and the server sets its clock
            // whenever one is held.
            o.clockStart = n;
        } else if (arg == "--any-signature") {
            o.api.anySignature = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (!ok) {
            error = "expected a usable value after " + arg;
            return std::nullopt;
        }
    }
    bool bannedOk = true;
    // The file's words are added after those from --ban rather than replacing them. They are kept
    // raw here; the ArenaServer constructor brings them to the form used for matching.
    for (auto& word : Lines(bannedFile, bannedOk)) o.bannedWords.push_back(word);
    // The default list may be missing without complaint, but a list the user named must be
    // readable.
    if (!bannedOk && bannedGiven) {
        error = "cannot read the banned words " + bannedFile;
        return std::nullopt;
    }
    o.api.sharedKey = LoadSharedKey(keyFile, settingsFile, error);
    // The returned text cannot serve as the test, since an empty key may also have been read from
    // a file.
    if (!error.empty()) return std::nullopt;
    // Accepting any signature lifts the demand on the key's form, yet a key source must still be
    // found, because the error test above comes first.
    if (!o.api.anySignature && !IsKey(o.api.sharedKey)) {
        // Only its length goes out: the key itself stays out of every log.
        error = "the shared key must be nine lower-case letters (found " +
                std::to_string(o.api.sharedKey.size()) + " characters)";
        return std::nullopt;
    }
    // A named file wins over the environment variable. The length is counted after FirstLine has
    // cut the trailing spaces.
    if (!moderatorFile.empty()) {
        auto key = FirstLine(moderatorFile);
        if (!key || key->size() < 12) {
            error = "the moderator key file must hold a key of at least 12 characters";
            return std::nullopt;
        }
        o.api.moderatorKey = *key;
    } else if (const char* env = std::getenv("ARENASERVER_MODERATOR_KEY"); env && *env) {
        o.api.moderatorKey = env;
    }
    return o;
}

}  // namespace arenaserver
