#pragma once
// The game binary's shell: parses the command line, picks the data folder, opens the window (or
// none when headless) and runs the frame loop until the game quits.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Engine;

struct AppOptions {
    bool headless = false;
    std::optional<long> frames;  // quit after this many frames
    std::string scene;           // start scene; empty for the first of the build list
    std::string dataDir;         // empty: the per-user data folder
    std::string screenshot;      // save the last frame here (off-screen rendering)
    std::string inputScript;
    int width = 1280, height = 720;
    std::vector<std::string> extra;  // the game's own flags (those added with AddGameFlag)
    bool help = false;               // --help: print the usage and run nothing
    // The game's own names: the engine has none of its own.
    std::string title = "Game";       // the window's title
    std::string dataFolder = "Game";  // the per-user data folder's name
    std::string userAgent = "Game";   // sent with every HTTP request
};

// Returns false with `error` naming the fault when the command line is wrong (an unknown flag,
// a missing or malformed value).
bool ParseAppOptions(int argc, char** argv, AppOptions& out, std::string& error);

// A flag the game understands beyond the engine's own (it lands in `AppOptions::extra`); added
// before the command line is read, usually from a setup's static registration.
void AddGameFlag(std::string flag, std::string help);
// Every flag with a line of help, for `--help` and for usage errors.
std::string AppUsage(const std::string& program);

// A hook the game and engine areas use to add their systems once the engine exists.
using EngineSetup = std::function<void(Engine&, const AppOptions&)>;
void AddEngineSetup(EngineSetup setup);
void RunEngineSetups(Engine& engine, const AppOptions& options);

// The data folder in use (the preferences store and the log live there).
const std::string& DataDir();
void SetDataDir(std::string dir);

int RunApp(const AppOptions& options);

}  // namespace eng
