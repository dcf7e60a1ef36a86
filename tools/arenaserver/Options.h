#pragma once
// The command line of the server; `arenaserver --help` lists it.
#include <optional>
#include <string>

#include "Server.h"

namespace arenaserver {

// Options from the arguments, the environment and the game's settings file; nothing (with
// `error`) when they do not make a working server. `help` is set for --help.
std::optional<ServerOptions> ParseOptions(int argc, char** argv, std::string& error, bool& help);
const char* Usage();

// The shared key: --key-file, else DUCK_SETTING_WEB_SIGNINGKEY, else "web.signingKey" of the
// settings file (DUCK_SETTINGS_FILE or the game's own), as the game itself reads it.
std::string LoadSharedKey(const std::string& keyFile, const std::string& settingsFile, std::string& error);

}  // namespace arenaserver
