#include "engine/testing/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace eng {
namespace {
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
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}
}  // namespace

std::string LoopbackServer::Request::Form(const std::string& name) const {
    for (const auto& [k, v] : form)
        if (k == name) return v;
    return {};
}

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

LoopbackServer::LoopbackServer() {
    listener_ = Listen(port_);
    if (listener_ >= 0) acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Stop() {
    if (stopping_.exchange(true)) return;
    stopSignal_.notify_all();
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& w : workers) w.join();
    if (listener_ >= 0) close(listener_);
    listener_ = -1;
}

void LoopbackServer::Route(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[{std::move(method), std::move(path)}] = std::move(handler);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

int LoopbackServer::UnusedPort() {
    int port = 0;
    int fd = Listen(port);
    if (fd >= 0) close(fd);
    return port;
}

void LoopbackServer::AcceptLoop() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, client] { Serve(client); });
    }
}

void LoopbackServer::Serve(int fd) {
    std::string data;
    char buf[4096];
    size_t headerEnd = std::string::npos;
    size_t contentLength = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!stopping_ && std::chrono::steady_clock::now() < deadline) {
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        data.append(buf, static_cast<size_t>(n));
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::string head = data.substr(0, headerEnd);
            std::string lower = head;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (size_t at = lower.find("content-length:"); at != std::string::npos)
                contentLength = static_cast<size_t>(std::strtoul(head.c_str() + at + 15, nullptr, 10));
        }
    }
    if (headerEnd == std::string::npos) {
        close(fd);
        return;
    }
    Request req;
    std::string head = data.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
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
            req.headers[name] = value;
        }
        at = end + 2;
    }
    req.body = data.substr(headerEnd + 4, contentLength);
    if (req.headers["content-type"].find("application/x-www-form-urlencoded") != std::string::npos) {
        std::string body = req.body;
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
        received_.push_back(req);
        if (auto it = routes_.find({req.method, req.path}); it != routes_.end()) handler = it->second;
    }
    Response res = handler ? handler(req) : Response{404, "no route for " + req.method + " " + req.path};
    if (res.delaySeconds > 0) {
        std::unique_lock lock(mutex_);
        stopSignal_.wait_for(lock, std::chrono::duration<float>(res.delaySeconds),
                             [this] { return stopping_.load(); });
    }
    if (!stopping_) {
        std::string out = "HTTP/1.1 " + std::to_string(res.status) + " " + Reason(res.status) +
                          "\r\nContent-Type: " + res.contentType +
                          "\r\nContent-Length: " + std::to_string(res.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + res.body;
        SendAll(fd, out);
    }
    close(fd);
}

}  // namespace eng
