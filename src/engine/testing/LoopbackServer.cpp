/*
 * Runs a small HTTP or HTTPS server inside the test process, reachable only from the same machine.
 * The constructor opens a port and starts the accept thread, which gives each connection its own
 * worker. Serve and ServeTls wrap the socket in a read and a write function, and Handle uses these
 * to take one request, record it, call the matching route and reply. mutex_ guards the routes, the
 * recorded requests and the worker list, while stopping_ is polled by the loops so that Stop can
 * join them.
 */
#include "engine/testing/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>
#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/testing/LoopbackTls.h"

namespace eng {
namespace {
// Returns the listening socket, or -1 with `port` untouched. Binding to port 0 lets the system
// choose a free one, which getsockname then reads back, so servers running side by side do not
// clash.
int Listen(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int yes = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. On an error the rest is dropped and
        // the caller is not told.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}
}  // namespace

// The first field of that name wins when it was sent twice. An absent field and an empty one both
// give an empty string.
std::string LoopbackServer::Request::Form(const std::string& name) const {
    for (const auto& [k, v] : form)
        if (k == name) return v;
    return {};
}

// Turns "a+b%21" into "a b!". A percent sign without two hex digits behind it is copied as it
// stands, and checking the digits first keeps stoi from throwing.
std::string LoopbackServer::UrlDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() + 0 &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

LoopbackServer::LoopbackServer(Scheme scheme) {
    std::signal(SIGPIPE, SIG_IGN);  // a client hanging up mid-reply must not end the test run
    if (scheme == Scheme::Https) {
        std::string error;
        auto tls = loopback::MakeSelfSignedContext(error);
        if (!tls) {
            std::fprintf(stderr, "loopback server: no TLS: %s\n", error.c_str());
            // Without TLS no socket is opened and no thread started, so Stop has nothing to join
            // or close.
            return;
        }
        // The process id and the counter together keep the certificate files of parallel test
        // runs, and of several servers in one run, apart.
        static std::atomic<int> counter{0};
        caFile_ = (std::filesystem::temp_directory_path() /
                   ("duck-loopback-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".pem"))
                      .string();
        std::ofstream(caFile_) << tls->certificatePem;
        // A shared_ptr<void> cannot know how to delete what it holds, so the deleter casts back to
        // the real type.
        tls_ = std::shared_ptr<void>(tls.release(),
                                     [](void* p) { delete static_cast<loopback::TlsContext*>(p); });
    }
    listener_ = Listen(port_);
    // The thread comes last because it reads listener_ and tls_ without the lock; both have to be
    // set by then.
    if (listener_ >= 0) acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    Stop();
    if (!caFile_.empty()) std::filesystem::remove(caFile_);
}

void LoopbackServer::Stop() {
    // Only the first call does the work, so the destructor may follow an explicit Stop.
    if (stopping_.exchange(true)) return;
    stopSignal_.notify_all();
    // The accept thread has to end first: after that no worker can be added and nothing polls the
    // listener any more.
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // The workers are moved out and joined without the lock, because Handle takes the same
        // mutex and a join under it would deadlock.
        workers.swap(workers_);
    }
    for (auto& w : workers) w.join();
    if (listener_ >= 0) close(listener_);
    listener_ = -1;
}

// A second route for the same method and path replaces the first. Paths must match exactly, and
// the query is cut off before the lookup.
void LoopbackServer::Route(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[{std::move(method), std::move(path)}] = std::move(handler);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

// Returns a copy made under the lock, so a test can look through it while workers add more.
std::vector<LoopbackServer::Request> LoopbackServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

// Gives a port that was free a moment ago, or 0 if none could be opened. Nothing reserves it after
// the close.
int LoopbackServer::UnusedPort() {
    int port = 0;
    int fd = Listen(port);
    if (fd >= 0) close(fd);
    return port;
}

void LoopbackServer::AcceptLoop() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // The 20 ms limit lets the loop notice stopping_ soon even when nobody connects.
        if (poll(&p, 1, 20) <= 0) continue;
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        std::lock_guard lock(mutex_);
        // A finished worker stays in the list until Stop joins it.
        workers_.emplace_back([this, client] { tls_ ? ServeTls(client) : Serve(client); });
    }
}

void LoopbackServer::Serve(int fd) {
    // Handle expects a positive byte count, 0 for nothing yet, or -1 when the connection has ended
    // or failed. recv returns 0 at the end of the stream, so that becomes -1 here.
    auto read = [&](char* buf, size_t size) -> long {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) return 0;
        ssize_t n = recv(fd, buf, size, 0);
        return n <= 0 ? -1 : static_cast<long>(n);
    };
    Handle(fd, read, [fd](const std::string& out) { SendAll(fd, out); });
    close(fd);
}

void LoopbackServer::ServeTls(int fd) {
    // Blocking TLS with socket time-outs, so a silent client cannot hold a worker for long.
    timeval tv{0, 200 * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    SSL* ssl = SSL_new(static_cast<loopback::TlsContext*>(tls_.get())->ctx);
    SSL_set_fd(ssl, fd);
    int accepted = -1;
    // Each try waits up to 200 ms for the client, so 25 of them allow a silent one about 5
    // seconds. Time-outs are tried again; other errors end the handshake.
    for (int tries = 0; tries < 25 && !stopping_; ++tries) {
        accepted = SSL_accept(ssl);
        if (accepted == 1) break;
        int err = SSL_get_error(ssl, accepted);
        if (err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE &&
            !(err == SSL_ERROR_SYSCALL && errno == EAGAIN))
            break;
    }
    if (accepted == 1) {
        auto read = [&](char* buf, size_t size) -> long {
            int n = SSL_read(ssl, buf, static_cast<int>(size));
            if (n > 0) return n;
            // A read that timed out gives 0, so Handle gets to check stopping_ and its deadline;
            // an orderly close by the client gives -1.
            return SSL_get_error(ssl, n) == SSL_ERROR_ZERO_RETURN ? -1 : (errno == EAGAIN ? 0 : -1);
        };
        Handle(fd, read,
               [ssl](const std::string& out) { SSL_write(ssl, out.data(), static_cast<int>(out.size())); });
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    // SSL_set_fd leaves the socket to the caller, so SSL_free does not close it.
    close(fd);
}

void LoopbackServer::Handle(int fd, const std::function<long(char*, size_t)>& readSome,
                            const std::function<void(const std::string&)>& write) {
    (void)fd;
    std::string data;
    char buf[4096];
    size_t headerEnd = std::string::npos;
    size_t contentLength = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!stopping_ && std::chrono::steady_clock::now() < deadline) {
        // The request is complete once the headers, the 4 bytes of the blank line and the
        // announced body are in: 80 bytes of headers with a Content-Length of 5 need 89. Without
        // that header the length stays 0 and the blank line ends it.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
        long n = readSome(buf, sizeof buf);
        if (n < 0) break;
        if (n == 0) continue;
        data.append(buf, static_cast<size_t>(n));
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::string head = data.substr(0, headerEnd);
            std::string lower = head;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            // The search runs on the lower-case copy, whose positions match `head`. 15 is the
            // length of "content-length:", and strtoul skips the space after it.
            if (size_t at = lower.find("content-length:"); at != std::string::npos)
                contentLength = static_cast<size_t>(std::strtoul(head.c_str() + at + 15, nullptr, 10));
        }
    }
    // Without a full header block there is no reply and no record. A body cut short by the
    // deadline or a hang-up still goes on with what arrived.
    if (headerEnd == std::string::npos) return;
    Request req;
    std::string head = data.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    // "GET /a?b=1 HTTP/1.1" splits into method GET, path /a and query b=1. The query stays
    // undecoded, unlike form fields.
    size_t s1 = first.find(' '), s2 = first.find(' ', s1 + 1);
    req.method = first.substr(0, s1);
    std::string target = first.substr(s1 + 1, s2 - s1 - 1);
    size_t q = target.find('?');
    req.path = target.substr(0, q);
    if (q != std::string::npos) req.query = target.substr(q + 1);
    for (size_t at = lineEnd + 2; at < head.size();) {
        size_t end = head.find("\r\n", at);
        if (end == std::string::npos) end = head.size();
        std::string line = head.substr(at, end - at);
        if (size_t colon = line.find(':'); colon != std::string::npos) {
            std::string name = line.substr(0, colon), value = line.substr(colon + 1);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            value.erase(0, value.find_first_not_of(' '));
            // Names are stored in lower case, so handlers must look them up that way. A repeated
            // header keeps its last value.
            req.headers[name] = value;
        }
        at = end + 2;
    }
    req.body = data.substr(headerEnd + 4, contentLength);
    if (req.headers["content-type"].find("application/x-www-form-urlencoded") != std::string::npos) {
        std::string body = req.body;
        // "a=1&&b" gives a with value 1 and b with an empty value; the empty piece between is
        // skipped. Splitting comes before decoding, so an encoded & or = stays inside its field.
        for (size_t at = 0; at <= body.size();) {
            size_t amp = body.find('&', at);
            if (amp == std::string::npos) amp = body.size();
            std::string pair = body.substr(at, amp - at);
            size_t eq = pair.find('=');
            if (!pair.empty())
                req.form.emplace_back(UrlDecode(pair.substr(0, eq)),
                                      eq == std::string::npos ? "" : UrlDecode(pair.substr(eq + 1)));
            at = amp + 1;
        }
    }

    Handler handler;
    {
        std::lock_guard lock(mutex_);
        // Recording comes before the reply, so a client that has its answer will find the request
        // in Received.
        received_.push_back(req);
        if (auto it = routes_.find({req.method, req.path}); it != routes_.end()) handler = it->second;
    }
    // The handler was copied under the lock and is called outside it, so a slow one holds up no
    // other connection and it may itself call Route or Received.
    Response res = handler ? handler(req) : Response{404, "no route for " + req.method + " " + req.path};
    if (res.delaySeconds > 0) {
        std::unique_lock lock(mutex_);
        // Waiting on the signal instead of sleeping lets Stop cut a long delay short, and the
        // mutex is free meanwhile.
        stopSignal_.wait_for(lock, std::chrono::duration<float>(res.delaySeconds),
                             [this] { return stopping_.load(); });
    }
    // Once stopping, nothing is sent and the client just sees the connection close.
    if (!stopping_) {
        // Each connection carries one request, so the reply announces the close.
        std::string out = "HTTP/1.1 " + std::to_string(res.status) + " " + Reason(res.status) +
                          "\r\nContent-Type: " + res.contentType +
                          "\r\nContent-Length: " + std::to_string(res.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + res.body;
        write(out);
    }
}

}  // namespace eng
