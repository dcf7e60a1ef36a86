/*
 * Turns the command line into options and runs the engine from them. RunApp prepares the data
 * folder and log, then either steps the engine with no window or starts SDL and hands a window to
 * the windowed loop. Both loops build an engine, run the registered setups, load the start scene
 * and only then step frames. Setups and game flags sit in process-wide lists, so flags must be
 * added before parsing and setups before RunApp. The exit code is 1 when SDL, the window or the
 * screenshot fails and 2 for an unknown scene; otherwise it is the engine's own.
 */
#include "engine/app/App.h"

#include <SDL.h>

#include <charconv>
#include <filesystem>
#include <utility>

#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/GlWindow.h"
#include "engine/render/RenderSystem.h"

namespace eng {
namespace {
std::vector<EngineSetup>& Setups() {
    // Built on the first call, so static registrations in other files can use it whatever order
    // they are initialized in.
    static std::vector<EngineSetup> setups;
    return setups;
}
// Filled by static registrations before main reads the command line; never cleared.
std::vector<std::pair<std::string, std::string>>& GameFlags() {
    static std::vector<std::pair<std::string, std::string>> flags;
    return flags;
}
bool IsGameFlag(const std::string& arg) {
    for (const auto& [flag, help] : GameFlags())
        if (flag == arg) return true;
    return false;
}
std::string g_dataDir;

// Advances the caller's index past the value, so the parsing loop does not read it as a flag. A
// flag in last place fails here.
bool TakeValue(int& i, int argc, char** argv, std::string& out, std::string& error) {
    if (i + 1 >= argc) {
        error = std::string(argv[i]) + " needs a value";
        return false;
    }
    out = argv[++i];
    return true;
}

std::string DefaultDataDir(const std::string& folder) {
    char* pref = SDL_GetPrefPath(folder.c_str(), folder.c_str());
    std::string dir = pref ? pref : "./userdata/";
    // The path was copied into the string first; SDL_free accepts the null of a failed call.
    SDL_free(pref);
    return dir;
}

// "1024x768": two whole numbers from 1 to 16384.
bool ParseSize(std::string_view text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    auto wr = std::from_chars(text.data(), text.data() + x, w);
    auto hr = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // from_chars stops at the first character it cannot use, so the end pointers are checked too:
    // "1024x768px" parses 768 but stops at "p" and is refused.
    if (wr.ec != std::errc() || wr.ptr != text.data() + x || hr.ec != std::errc() ||
        hr.ptr != text.data() + text.size())
        return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    // Written only after every check, so a bad size leaves the caller's values alone.
    width = w;
    height = h;
    return true;
}

// Falls back to the first scene of the build list, or to "Empty" when the list is empty. On false
// nothing was loaded and the callers exit with 2.
bool StartScene(Engine& engine, const AppOptions& options) {
    std::string scene = options.scene;
    if (scene.empty()) {
        auto list = SceneRegistry::Get().BuildList();
        scene = list.empty() ? "Empty" : list.front()->name;
    }
    if (!SceneRegistry::Get().Find(scene)) {
        Log::Error(LogText("No scene named \"", scene, "\"; known scenes:"));
        for (auto* info : SceneRegistry::Get().All()) Log::Error(LogText("  ", info->name));
        return false;
    }
    engine.LoadSceneNow(scene);
    return true;
}
}  // namespace

// Options are stored as they are read, so after a false return `out` may hold the flags that came
// before the fault.
bool ParseAppOptions(int argc, char** argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames") {
            if (!TakeValue(i, argc, argv, value, error)) return false;
            long n = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // "12x" is refused because parsing stops before the "x"; 0 is accepted and means no
            // frame is run.
            if (ec != std::errc() || p != value.data() + value.size() || n < 0) {
                error = "--frames needs a whole number, got \"" + value + "\"";
                return false;
            }
            out.frames = n;
        } else if (arg == "--scene") {
            if (!TakeValue(i, argc, argv, out.scene, error)) return false;
        } else if (arg == "--data-dir") {
            if (!TakeValue(i, argc, argv, out.dataDir, error)) return false;
        } else if (arg == "--screenshot") {
            if (!TakeValue(i, argc, argv, out.screenshot, error)) return false;
        } else if (arg == "--input-script") {
            if (!TakeValue(i, argc, argv, out.inputScript, error)) return false;
        } else if (arg == "--size") {
            if (!TakeValue(i, argc, argv, value, error)) return false;
            if (!ParseSize(value, out.width, out.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, like 1024x768, got \"" + value + "\"";
                return false;
            }
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a wrong flag after --help is still an error.
            out.help = true;
        } else if (IsGameFlag(arg)) {
            // Game flags are bare switches: the argument after one is parsed as a flag of its own.
            out.extra.push_back(arg);
        } else {
            error = "unknown flag \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

void AddGameFlag(std::string flag, std::string help) {
    GameFlags().push_back({std::move(flag), std::move(help)});
}

std::string AppUsage(const std::string& program) {
    std::string text = "usage: " + program + " [flags]\n";
    const std::pair<const char*, const char*> engineFlags[] = {
        {"--headless", "run with no window, no sound and fixed 1/60 s frames"},
        {"--frames N", "stop after N frames"},
        {"--scene NAME", "start in the scene NAME (an unknown name lists the scenes)"},
        {"--data-dir DIR", "keep saves, preferences and the log in DIR"},
        {"--screenshot FILE.png", "save the last frame as a picture (needs rendering)"},
        {"--input-script FILE", "play the scripted input in FILE"},
        {"--size WxH", "the window or off-screen size in pixels, like 1024x768"},
        {"--help", "print this and exit"},
    };
    auto line = [&text](const std::string& flag, const std::string& help) {
        // Help starts in one column: "--headless" has 10 characters and gets 14 spaces. A flag of
        // 24 or more gets a single space.
        text += "  " + flag + std::string(flag.size() < 24 ? 24 - flag.size() : 1, ' ') + help + "\n";
    };
    for (const auto& [flag, help] : engineFlags) line(flag, help);
    for (const auto& [flag, help] : GameFlags()) line(flag, help);
    return text;
}

void AddEngineSetup(EngineSetup setup) {
    Setups().push_back(std::move(setup));
}

// Setups run in the order they were added, before the start scene loads, so its objects can find
// the systems they add.
void RunEngineSetups(Engine& engine, const AppOptions& options) {
    for (auto& s : Setups()) s(engine, options);
}

const std::string& DataDir() {
    return g_dataDir;
}
void SetDataDir(std::string dir) {
    // The closing slash lets callers append a file name directly: "/tmp/run" becomes "/tmp/run/".
    // An empty string stays empty, since a lone slash would mean the file system's root.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    g_dataDir = std::move(dir);
}

namespace {
int RunHeadless(const AppOptions& options) {
    Engine engine;
    if (!options.screenshot.empty())
        Log::Warning("--screenshot needs rendering; headless runs draw nothing, so no picture is saved");
    RunEngineSetups(engine, options);
    if (!StartScene(engine, options)) return 2;
    // A fixed step keeps game time independent of how fast the machine runs the loop.
    const float dt = 1.0f / 60.0f;
    for (long frame = 0; !engine.QuitRequested(); ++frame) {
        // Tested before the frame, so --frames 3 runs frames 0, 1 and 2.
        if (options.frames && frame >= *options.frames) break;
        engine.Frame(dt);
    }
    return engine.ExitCode();
}

// The engine lives inside the window's lifetime: its renderer frees GPU objects while the context
// still exists.
int RunWindowed(const AppOptions& options, GlWindow& window) {
    Engine engine;
    RunEngineSetups(engine, options);
    if (!StartScene(engine, options)) return 2;
    const bool screenshot = !options.screenshot.empty();

    // With --frames 5 the picture is taken after the frame with index 4; without --frames, after
    // the first.
    const long screenshotFrame = options.frames.value_or(1);
    int exitCode = 0;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    for (long frame = 0; !engine.QuitRequested(); ++frame) {
        if (options.frames && frame >= *options.frames) break;
        SDL_Event ev;
        // Events go out before the frame is stepped, so listeners have heard them by then. A quit
        // event still lets this frame run.
        while (SDL_PollEvent(&ev)) {
            Platform::Get().Dispatch(ev);
            if (ev.type == SDL_QUIT) engine.RequestQuit();
        }
        Uint64 now = SDL_GetPerformanceCounter();
        // The ticks are subtracted as integers first; converting the large counter values to float
        // would lose the small difference.
        float dt = static_cast<float>(now - last) / static_cast<float>(freq);
        last = now;
        // Screenshots step fixed frames, so the same command gives the same picture.
        engine.Frame(screenshot ? 1.0f / 60.0f : dt);
        if (screenshot) {
            if (frame + 1 < screenshotFrame) continue;
            auto* renderer = engine.GetSystem<RenderSystem>();
            // A missing renderer counts as a failed save.
            exitCode = renderer && renderer->SaveScreenshot(options.screenshot) ? 0 : 1;
            if (exitCode == 0) Log::Info(LogText("Saved frame ", frame + 1, " to ", options.screenshot));
            break;
        }
        window.Swap();
        // Keep to the target frame rate when vsync is off or faster.
        int fps = engine.GetTime().targetFrameRate;
        if (fps > 0) {
            // At 60 fps the budget is about 16.7 ms; after 5 ms of work 11.7 ms remain, cut to a
            // delay of 11 ms.
            double budget = 1.0 / fps;
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
    return exitCode != 0 ? exitCode : engine.ExitCode();
}
}  // namespace

int RunApp(const AppOptions& options) {
    SetDataDir(options.dataDir.empty() ? DefaultDataDir(options.dataFolder) : options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(DataDir(), ec);
    // Only logged: the run goes on without the folder.
    if (ec) Log::Error(LogText("Cannot create the data folder ", DataDir(), ": ", ec.message()));
    Log::OpenFile(DataDir() + "log.txt");
    // Set before the setups run, so they can ask Platform which mode they are in.
    Platform::Get().SetHeadless(options.headless);

    if (options.headless) {
        int code = RunHeadless(options);
        Log::CloseFile();
        return code;
    }

    // Screenshots render off-screen: no display is needed and nothing flashes up.
    const bool screenshot = !options.screenshot.empty();
    // Must come before SDL_Init, which picks the video driver.
    if (screenshot) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(LogText("SDL could not start: ", SDL_GetError()));
        return 1;
    }
    auto window = GlWindow::Open(options.title, options.width, options.height, !screenshot, !screenshot);
    if (!window) {
        SDL_Quit();
        return 1;
    }
    // Published before the engine exists so setups can reach the window, and cleared after the
    // engine is gone but before the window is destroyed, so that Platform never holds a dead
    // pointer.
    Platform::Get().SetWindow(window->Window());
    int code = RunWindowed(options, *window);
    Platform::Get().SetWindow(nullptr);
    window.reset();
    SDL_Quit();
    Log::CloseFile();
    return code;
}

}  // namespace eng
