#pragma once
// Ends the connection a request came in on without a reply, for the "closed connection" fault:
// the HTTP library answers every request it routes, so the socket is shut down underneath it.
#include <string>

namespace arenaserver {

// The socket is found by its two ends: our listening port and the client's port. False when no
// such socket is open in this process.
bool DropConnection(int serverPort, const std::string& clientAddress, int clientPort);

}  // namespace arenaserver
