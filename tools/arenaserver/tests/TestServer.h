#pragma once
// A server started in the test on 127.0.0.1 with a free port, a clock standing still and a known
// key, and a tiny client that sends the game's forms to it.
#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include "arenaserver/OtherRoutes.h"
#include "arenaserver/Server.h"

namespace arenaserver::testing {

inline constexpr const char* kKey = "plumtarts";
inline constexpr const char* kModeratorKey = "moderator-only-key";
inline constexpr int64_t kStartTime = 1700000000;

struct Answer {
    int status = 0;  // 0 when no reply came
    std::string body;
    httplib::Error error = httplib::Error::Success;
};

ServerOptions TestOptions();

// "m", "key" (signed as the game signs), then p0..pN.
FormFields Signed(const std::string& method, const std::vector<std::string>& params);
std::string Encode(const FormFields& form);

class TestServer {
  public:
    explicit TestServer(ServerOptions options = TestOptions());
    ArenaServer& server() { return *server_; }
    Answer Post(const std::string& path, const FormFields& form, double timeoutSeconds = 5);
    Answer Arena(const std::string& method, const std::vector<std::string>& params) {
        return Post(kArenaPath, Signed(method, params));
    }
    Answer Get(const std::string& path);
    // Uploads a duck with skills at `level` each and returns its id.
    std::string Upload(const std::string& name, int level, const std::string& id = "");

  private:
    std::unique_ptr<ArenaServer> server_;
};

// Stats text with every skill at `level`.
std::string StatsAt(int level);
inline constexpr const char* kLooks = "3 4 1 5 2 17 6 9 0.25";

}  // namespace arenaserver::testing
