#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: it takes a free port, answers routes the test
// registers (method and path) on its own threads, and keeps what it received. Replies can be held
// back to make a client time out. With Scheme::Https it serves TLS under a throwaway certificate
// for 127.0.0.1, which clients trust through CaFile(). Later features add their endpoints as routes.
//
//   eng::LoopbackServer server;
//   server.Route("POST", "/BrackwellSaveTransfer.php", [](const auto& req) {
//       return eng::LoopbackServer::Response{200, "saved " + req.Form("id")};
//   });
//   client.PostForm(server.Url("/BrackwellSaveTransfer.php"), {{"id", "ABCD"}}, nullptr);
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace eng {

class LoopbackServer {
  public:
    struct Request {
        std::string method, path, query, body;
        std::map<std::string, std::string> headers;             // names in lower case
        std::vector<std::pair<std::string, std::string>> form;  // a URL-encoded body, decoded in order
        std::string Form(const std::string& name) const;
    };
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain; charset=utf-8";
        float delaySeconds = 0;  // wait this long before answering (cut short when the server stops)
    };
    using Handler = std::function<Response(const Request&)>;

    enum class Scheme : uint8_t { Http, Https };
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Handlers run on the server's threads.
    void Route(std::string method, std::string path, Handler handler);
    int Port() const { return port_; }
    std::string Url(const std::string& path) const;
    // The certificate file to trust for an Https server ("" for Http).
    const std::string& CaFile() const { return caFile_; }
    std::vector<Request> Received() const;
    void Stop();

    // A port on 127.0.0.1 that nothing listens on (for refused connections).
    static int UnusedPort();
    static std::string UrlDecode(const std::string& text);

  private:
    void AcceptLoop();
    void Serve(int socket);
    void ServeTls(int socket);
    void Handle(int socket, const std::function<long(char*, size_t)>& read,
                const std::function<void(const std::string&)>& write);

    std::shared_ptr<void> tls_;
    std::string caFile_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::condition_variable stopSignal_;
    std::vector<std::thread> workers_;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    std::vector<Request> received_;
};

}  // namespace eng
