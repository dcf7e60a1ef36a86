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
    std::vector<std::string> extra;  // flags the engine does not know, for the game
    // The game's own names: the engine has none of its own.
    std::string title = "Game";       // the window's title
    std::string dataFolder = "Game";  // the per-user data folder's name
    std::string userAgent = "Game";   // sent with every HTTP request
};

// Returns false (and prints usage) when the command line is wrong.
bool ParseAppOptions(int argc, char** argv, AppOptions& out, std::string& error);

// A hook the game and engine areas use to add their systems once the engine exists.
using EngineSetup = std::function<void(Engine&, const AppOptions&)>;
void AddEngineSetup(EngineSetup setup);
void RunEngineSetups(Engine& engine, const AppOptions& options);

// The data folder in use (the preferences store and the log live there).
const std::string& DataDir();
void SetDataDir(std::string dir);

int RunApp(const AppOptions& options);

}  // namespace eng
