#pragma once
// The arena server: the arena's methods, the save transfer and the phone tip on one host, over
// HTTP or, given a certificate and its key, HTTPS. It serves on threads of its own from Start to
// Stop. With `control` set it also takes the test routes under /control/ (journal, faults, clock),
// from this machine only.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ArenaApi.h"
#include "Clock.h"
#include "Faults.h"
#include "Journal.h"
#include "OtherRoutes.h"
#include "Store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace arenaserver {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;                   // 0 takes a free one
    std::string certFile, keyFile;  // both set: HTTPS
    std::string database = ":memory:";
    int64_t firstId = 1;
    ApiSettings api;
    bool control = false;
    bool quiet = false;
    std::string journalFile;
    std::vector<std::pair<std::string, Fault>> faults;
    std::vector<std::string> bannedWords;
    std::vector<std::string> tips;
    int seedDucks = 0;
    uint32_t seedRandom = 1;
    std::optional<int64_t> clockStart;  // a clock that stands still from this time
};

class ArenaServer {
  public:
    // Throws std::runtime_error when the database cannot be opened.
    explicit ArenaServer(ServerOptions options);
    ~ArenaServer();
    ArenaServer(const ArenaServer&) = delete;
    ArenaServer& operator=(const ArenaServer&) = delete;

    // Binds the port and starts serving; false with `error` when it cannot.
    bool Start(std::string& error);
    void Stop();
    int Port() const { return port_; }
    bool Https() const { return !options_.certFile.empty(); }
    // "http://127.0.0.1:PORT" (or https).
    std::string BaseUrl() const;

    Journal& journal() { return journal_; }
    FaultTable& faults() { return faults_; }
    Clock& clock() { return clock_; }
    Store& store() { return *store_; }

  private:
    enum class Route { arena, transfer, tip };
    void AddRoutes();
    void AddControlRoutes();
    void Serve(Route route, const httplib::Request& req, const std::string& body, httplib::Response& res);
    Reply Answer(Route route, const FormFields& form);
    // Waits up to `seconds`; cut short by Stop.
    void HoldBack(double seconds);

    ServerOptions options_;
    Clock clock_;
    Journal journal_;
    FaultTable faults_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<ArenaApi> api_;
    TipList tips_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    std::atomic<bool> stopping_{false};
};

// "a=1&b=x%20y" -> {{"a","1"},{"b","x y"}}, in order, "+" read as a space.
FormFields ParseForm(const std::string& body);

}  // namespace arenaserver
