// arenaserver: serves the arena, the save transfer and the phone tip until interrupted.
#include <csignal>
#include <cstdio>

#include "Options.h"

int main(int argc, char** argv) {
    std::string error;
    bool help = false;
    auto options = arenaserver::ParseOptions(argc, argv, error, help);
    if (help) {
        std::fputs(arenaserver::Usage(), stdout);
        return 0;
    }
    if (!options) {
        std::fprintf(stderr, "arenaserver: %s\n%s", error.c_str(), arenaserver::Usage());
        return 2;
    }
    // Wait for the signal on this thread; the server's own threads never see it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        arenaserver::ArenaServer server(*options);
        if (!server.Start(error)) {
            std::fprintf(stderr, "arenaserver: %s\n", error.c_str());
            return 1;
        }
        std::printf("arenaserver: listening on %s (%lld ducks)\n", server.BaseUrl().c_str(),
                    static_cast<long long>(server.store().DuckCount()));
        std::fflush(stdout);
        int received = 0;
        sigwait(&signals, &received);
        server.Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "arenaserver: %s\n", e.what());
        return 1;
    }
    return 0;
}
