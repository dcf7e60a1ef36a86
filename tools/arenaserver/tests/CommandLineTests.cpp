// The server binary as a player or a test runs it.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include "TestServer.h"

namespace arenaserver::testing {
namespace {

// Runs the server binary as a child whose standard output and error share one pipe. `output`
// gathers what ReadUntil has read, and Port searches only that. A pid of -1 means there is no
// child left to wait for.
struct Process {
    pid_t pid = -1;
    int out = -1;
    std::string output;

    Process(std::vector<std::string> args, std::vector<std::string> env) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(pipeFds[1], 1);
            dup2(pipeFds[1], 2);
            close(pipeFds[0]);
            // The array starts with the program's own path and must end with a null. It and putenv
            // keep pointers into args and env, which live until execv replaces the process.
            std::vector<char*> argv{const_cast<char*>(ARENASERVER_BINARY)};
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            for (auto& e : env) putenv(e.data());
            execv(ARENASERVER_BINARY, argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and buffers copied from
            // the test process, and 127 differs from the 0 and 2 the tests expect.
            _exit(127);
        }
        // While the parent held the writing end open, a read would never see the end of the pipe
        // after the server exits.
        close(pipeFds[1]);
        out = pipeFds[0];
    }
    ~Process() {
        // Wait(0) looks once without blocking. A child that still runs is killed and then reaped,
        // so no test leaves a server or a zombie behind.
        if (pid > 0 && Wait(0) < 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (out >= 0) close(out);
    }
    // Reads until the output holds `text` or the process ends; false after `seconds`.
    bool ReadUntil(const std::string& text, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The whole output is searched each time, so a text split over two reads is found, and one
        // that was read earlier returns at once.
        while (output.find(text) == std::string::npos) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p{out, POLLIN, 0};
            // Each poll gets only the time left, so a slow trickle of output cannot stretch the
            // limit.
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
            char buffer[512];
            ssize_t n = read(out, buffer, sizeof buffer);
            if (n <= 0) return false;
            output.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }
    // The exit status, or -1 while it still runs after `seconds`.
    int Wait(double seconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        do {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                // Once reaped, the number may be given to another process, so it is forgotten
                // before the destructor could signal it.
                pid = -1;
                // A child ended by a signal counts as 128, which keeps it apart from a normal
                // exit.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            }
            usleep(10000);
        } while (std::chrono::steady_clock::now() < deadline);
        return -1;
    }
    int Port() const {
        std::smatch m;
        static const std::regex kListening("listening on http://127\\.0\\.0\\.1:([0-9]+)");
        return std::regex_search(output, m, kListening) ? std::stoi(m[1]) : 0;
    }
};

TEST(CommandLine, PortZeroPrintsTheChosenPortAndSeedFillsTheLevels) {
    Process server({"--port", "0", "--seed", "12", "--quiet"}, {"DUCK_SETTING_WEB_SIGNINGKEY=zyxwvutsr"});
    // The line with the address must have been read by now, because Port does not read from the
    // pipe itself.
    ASSERT_TRUE(server.ReadUntil("ducks)")) << server.output;
    EXPECT_NE(server.output.find("(12 ducks)"), std::string::npos);
    int port = server.Port();
    ASSERT_GT(port, 0);

    httplib::Client client("127.0.0.1", port);
    // The empty p0 names no duck of the player's own, and the wanted totals are 0, 800 and 1600.
    FormFields form{{"m", "GetEnemiesNearLevels"},
                    {"key", Md5Hex("GetEnemiesNearLevelszyxwvutsr")},
                    {"p0", ""},
                    {"p1", "0"},
                    {"p2", "800"},
                    {"p3", "1600"}};
    auto res = client.Post(kArenaPath, Encode(form), "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    auto records = Split(res->body, "~");
    ASSERT_EQ(records.size(), 3u) << res->body;
    std::vector<int> levels;
    for (const auto& r : records) {
        auto fields = Split(r, "|");
        ASSERT_EQ(fields.size(), 6u);
        EXPECT_TRUE(IsAppearanceText(fields[2])) << fields[2];
        EXPECT_EQ(TotalLevelOfStats(fields[3]), std::stoi(fields[4]));
        EXPECT_LE(fields[1].size(), 14u);
        levels.push_back(std::stoi(fields[4]));
    }
    // Twelve seeded ducks have to cover the range: one near the bottom, one within 100 of the
    // middle and one near the top.
    EXPECT_LT(levels[0], 40);
    EXPECT_NEAR(levels[1], 800, 100);
    EXPECT_GT(levels[2], 1500);

    kill(server.pid, SIGTERM);
    // Status 0 shows that the server handled the signal and ended by itself; death by the signal
    // would give 128.
    EXPECT_EQ(server.Wait(10), 0);
    EXPECT_EQ(server.output.find("zyxwvutsr"), std::string::npos) << "the key is never printed";
}

TEST(CommandLine, AKeyThatIsNotNineLettersStopsTheServerWithoutShowingIt) {
    Process server({"--port", "0"}, {"DUCK_SETTING_WEB_SIGNINGKEY=Secret123"});
    server.ReadUntil("\n");
    EXPECT_EQ(server.Wait(10), 2);
    // What the child wrote stays in the pipe after it has ended, so the rest of the message can
    // still be collected here.
    server.ReadUntil("--quiet");
    EXPECT_NE(server.output.find("nine lower-case letters"), std::string::npos) << server.output;
    EXPECT_EQ(server.output.find("Secret123"), std::string::npos);
}

TEST(CommandLine, UnknownOptionsAndBadFaultsAreRefused) {
    // In turn: an unknown option, an unknown fault kind, a port above 65535, and a fault without a
    // method. The key is valid, so the option alone causes the refusal.
    for (std::vector<std::string> args : {std::vector<std::string>{"--frobnicate"},
                                          {"--fault", "Record=explode"},
                                          {"--port", "70000"},
                                          {"--fault", "=close"}}) {
        Process server(args, {"DUCK_SETTING_WEB_SIGNINGKEY=abcdefghi"});
        EXPECT_EQ(server.Wait(10), 2) << args[0];
    }
    // Asking for help succeeds without a key being passed.
    Process help({"--help"}, {});
    EXPECT_EQ(help.Wait(10), 0);
}

}  // namespace
}  // namespace arenaserver::testing
