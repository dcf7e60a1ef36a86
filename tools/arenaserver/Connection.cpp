/*
 * Finds an open socket by walking this process's descriptors in /proc/self/fd and shuts down those
 * whose two ends match. Descriptors that are not connected IP sockets fail one of the lookups and
 * are passed over.
 */
#include "Connection.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace arenaserver {
namespace {

// Ports are converted to host order and addresses to text, so they compare directly with the
// caller's values.
bool PortOf(const sockaddr_storage& address, int& port, std::string& host) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& a = reinterpret_cast<const sockaddr_in&>(address);
        port = ntohs(a.sin_port);
        inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        const auto& a = reinterpret_cast<const sockaddr_in6&>(address);
        port = ntohs(a.sin6_port);
        inet_ntop(AF_INET6, &a.sin6_addr, text, sizeof text);
    } else {
        return false;
    }
    host = text;
    return true;
}

}  // namespace

bool DropConnection(int serverPort, const std::string& clientAddress, int clientPort) {
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return false;
    bool dropped = false;
    while (dirent* entry = readdir(fds)) {
        char* end = nullptr;
        long fd = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", which are not numbers, and the descriptor of the directory being
        // read.
        if (*end != '\0' || fd == dirfd(fds)) continue;
        sockaddr_storage local{}, peer{};
        socklen_t localSize = sizeof local, peerSize = sizeof peer;
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        // A listening socket has no peer and drops out here, so the server's own listener is not
        // touched.
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        int localPort = 0, peerPort = 0;
        std::string localHost, peerHost;
        if (!PortOf(local, localPort, localHost) || !PortOf(peer, peerPort, peerHost)) continue;
        if (localPort == serverPort && peerPort == clientPort && peerHost == clientAddress) {
            // Shutdown ends the traffic but leaves the descriptor open for its owner to close;
            // closing it here could let its number be reused too early.
            shutdown(static_cast<int>(fd), SHUT_RDWR);
            dropped = true;
        }
    }
    closedir(fds);
    return dropped;
}

}  // namespace arenaserver
