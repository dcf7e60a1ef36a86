/*
 * Runs the HTTP side of the server, from the listening socket to the journal. The constructor
 * fills the store, Start binds the port and hands the listening loop to a thread, and Stop ends
 * both. A request on one of the three game routes goes through Serve, which parses the form, takes
 * a fault if one is set, gets the reply from Answer and journals the outcome. The control routes
 * work on the same journal, faults and clock that Serve uses.
 */
#include "Server.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>

#include "Connection.h"
#include "Seed.h"

namespace arenaserver {
namespace {

// 2097152 bytes, used both as the library's limit and in the reader that AddRoutes supplies.
constexpr size_t kMaxBodyBytes = 2 << 20;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An escape that is cut short or has a wrong digit passes through as it stands: "%41+b" becomes "A
// b", while "%4G" stays "%4G".
std::string UrlDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

bool FromThisMachine(const httplib::Request& req) {
    return req.remote_addr == "127.0.0.1" || req.remote_addr == "::1";
}

const char* RouteName(int route) {
    static const char* kNames[] = {"arena", "transfer", "tip"};
    // The route's number is the index, so the names must keep the order of the Route values.
    return kNames[route];
}

}  // namespace

FormFields ParseForm(const std::string& body) {
    FormFields form;
    // Without this, Split would turn an empty body into one field with an empty name.
    if (body.empty()) return form;
    // Pairs are cut before decoding, so a "%26" or "%3D" inside a value cannot split it. "a=1&b"
    // gives a with "1" and b with "", and repeated names are kept in the order sent.
    for (const auto& pair : Split(body, "&")) {
        size_t eq = pair.find('=');
        if (eq == std::string::npos)
            form.emplace_back(UrlDecode(pair), "");
        else
            form.emplace_back(UrlDecode(std::string_view(pair).substr(0, eq)),
                              UrlDecode(std::string_view(pair).substr(eq + 1)));
    }
    return form;
}

ArenaServer::ArenaServer(ServerOptions options)
    : options_(std::move(options)),
      store_(std::make_unique<Store>(options_.database, options_.firstId)),
      tips_(options_.tips) {
    if (options_.clockStart) clock_.Set(*options_.clockStart);
    // Comes after the store is made and the clock is set, as both are passed in.
    api_ = std::make_unique<ArenaApi>(*store_, clock_, options_.api);
    for (const auto& word : options_.bannedWords) {
        // The same cleaning that gives a seeded duck its cleanName. A word such as "*.*" cleans to
        // nothing and is dropped, since every name contains the empty string.
        std::string clean = Lower(CheckName(word));
        if (!clean.empty()) store_->AddBannedWord(clean);
    }
    for (const auto& [method, fault] : options_.faults) faults_.Set(method, fault);
    if (options_.seedDucks > 0) SeedDucks(*store_, options_.seedDucks, options_.seedRandom);
}

ArenaServer::~ArenaServer() {
    // A std::thread destroyed while still joinable ends the program, so the loop has to be joined
    // first.
    Stop();
}

// With port 0 asked for, the real port is known only once Start has bound it.
std::string ArenaServer::BaseUrl() const {
    return std::string(Https() ? "https://" : "http://") + options_.host + ":" + std::to_string(port_);
}

// Binding happens here and not on the thread, so a port in use is reported to the caller and port_
// is settled before any request arrives. The routes are added first, so that the loop starts with
// all of them in place.
bool ArenaServer::Start(std::string& error) {
    if (!options_.journalFile.empty() && !journal_.WriteTo(options_.journalFile)) {
        error = "cannot open the journal file " + options_.journalFile;
        return false;
    }
    // True when exactly one of the two files was given.
    if (options_.certFile.empty() != options_.keyFile.empty()) {
        error = "HTTPS needs both a certificate and its key";
        return false;
    }
    if (Https())
        http_ = std::make_unique<httplib::SSLServer>(options_.certFile.c_str(), options_.keyFile.c_str());
    else
        http_ = std::make_unique<httplib::Server>();
    // The TLS server reads its files while being built and reports a bad pair here rather than by
    // throwing.
    if (!http_->is_valid()) {
        error = "cannot use the certificate " + options_.certFile + " with the key " + options_.keyFile;
        return false;
    }
    http_->set_payload_max_length(kMaxBodyBytes);
    AddRoutes();
    if (options_.control) AddControlRoutes();
    if (options_.port == 0) {
        port_ = http_->bind_to_any_port(options_.host);
    } else {
        port_ = options_.port;
        if (!http_->bind_to_port(options_.host, port_)) port_ = -1;
    }
    // Covers both ways of binding, as the library gives -1 when it finds no free port.
    if (port_ <= 0) {
        error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port);
        return false;
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop that comes before the listening loop has started would be missed and leave the loop
    // running for good: Start returns once it runs.
    for (int i = 0; i < 2000 && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The wait above is bounded to 2000 rounds of a millisecond, so a loop that is slow to start
    // cannot hold the caller for ever.
    return true;
}

// Held-back requests are woken before the join; otherwise the join would wait out the seconds of a
// slow fault. The tests on http_ and thread_ allow a call before Start or a second call after the
// first.
void ArenaServer::Stop() {
    {
        // Setting the flag under the mutex keeps it from falling between a waiter's test and its
        // sleep, where the notice would be missed.
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stopSignal_.notify_all();
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
}

void ArenaServer::HoldBack(double seconds) {
    std::unique_lock lock(stopMutex_);
    // Returns at once when the server is already stopping, and early when it begins to. The
    // predicate also sends stray wake-ups back to waiting.
    stopSignal_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_.load(); });
}

void ArenaServer::AddRoutes() {
    // The posted forms are read here rather than by the library, which refuses form bodies above
    // 8 KB with 413: a whole save travels as one field.
    auto posted = [this](Route route) {
        return [this, route](const httplib::Request& req, httplib::Response& res,
                             const httplib::ContentReader& content) {
            std::string body;
            bool fits = content([&](const char* data, size_t length) {
                body.append(data, length);
                // Returning false makes the library stop reading, so a body over the limit is not
                // collected to its end.
                return body.size() <= kMaxBodyBytes;
            });
            if (!fits) {
                res.status = 413;
                return;
            }
            Serve(route, req, body, res);
        };
    };
    http_->Post(kArenaPath, posted(Route::arena));
    http_->Post(kTransferPath, posted(Route::transfer));
    http_->Get(kTipPath, [this](const httplib::Request& req, httplib::Response& res) {
        Serve(Route::tip, req, req.body, res);
    });
}

Reply ArenaServer::Answer(Route route, const FormFields& form) {
    switch (route) {
        case Route::arena:
            return api_->Handle(form);
        case Route::transfer:
            return SaveTransfer(*store_, form, options_.api);
        case Route::tip:
            return tips_.Next();
    }
    // Reached only by a route value outside the three cases.
    return {500, ""};
}

// A close fault ends early and an http500 fault skips Answer. Any other fault lets the request be
// carried out in full, changes to the store included, and alters just how the reply looks or when
// it comes.
void ArenaServer::Serve(Route route, const httplib::Request& req, const std::string& body,
                        httplib::Response& res) {
    JournalEntry entry;
    entry.time = clock_.Now();
    entry.route = RouteName(static_cast<int>(route));
    entry.path = req.path;
    entry.fields = route == Route::tip ? FormFields{} : ParseForm(body);
    entry.method = route == Route::arena ? FieldOf(entry.fields, "m")
                                         : (route == Route::transfer ? "SaveTransfer" : "PhoneTip");

    std::optional<Fault> fault = faults_.Take(entry.method);
    Reply reply;
    if (fault) entry.fault = std::string(FaultName(fault->kind));
    if (fault && fault->kind == FaultKind::close) {
        // Nothing is done and nothing is answered.
        entry.status = 0;
        // Journalled before the connection is dropped, so the entry is there by the time the
        // client notices.
        journal_.Add(entry);
        DropConnection(port_, req.remote_addr, req.remote_port);
        return;
    }
    if (fault && fault->kind == FaultKind::http500) {
        // Nothing is stored; a tip still comes in the body, as some servers send one with an error.
        reply = {500, route == Route::tip ? tips_.Next().body : "Internal Server Error"};
    } else {
        // The wait comes before the work, so the store is still unchanged while the client waits.
        if (fault && fault->kind == FaultKind::slow) HoldBack(fault->seconds);
        reply = Answer(route, entry.fields);
        if (fault) reply.body = FaultyBody(fault->kind, reply.body);
        // An altered body goes out with 200 even where the true answer was a refusal such as 403;
        // a slow reply keeps its own status.
        if (fault && fault->kind != FaultKind::slow) reply.status = 200;
    }
    entry.status = reply.status;
    entry.reply = reply.body;
    if (!options_.quiet) {
        std::printf("%s %s -> %d%s%s\n", entry.route.c_str(), entry.method.c_str(), reply.status,
                    entry.fault.empty() ? "" : " fault ", entry.fault.c_str());
        std::fflush(stdout);
    }
    // The entry may be moved away because it holds its own copy of the body, and the response
    // below reads reply. Adding it before the response is sent lets a test find the entry as soon
    // as it has its answer.
    journal_.Add(std::move(entry));
    res.status = reply.status;
    res.set_content(reply.body, "text/plain; charset=utf-8");
}

void ArenaServer::AddControlRoutes() {
    // Wraps a handler with the address test and the form parsing. The handler is captured by copy,
    // because the library keeps it long after this function has returned.
    auto local = [](auto handler) {
        return [handler](const httplib::Request& req, httplib::Response& res) {
            if (!FromThisMachine(req)) {
                res.status = 403;
                res.set_content("ERROR: control from this machine only", "text/plain");
                return;
            }
            handler(ParseForm(req.body), res);
        };
    };
    http_->Get("/control/journal", local([this](const FormFields&, httplib::Response& res) {
                   nlohmann::json all = nlohmann::json::array();
                   for (const auto& e : journal_.Entries()) all.push_back(ToJson(e));
                   res.set_content(DumpJson(all), "application/json");
               }));
    http_->Post("/control/journal/clear", local([this](const FormFields&, httplib::Response& res) {
                    journal_.Clear();
                    res.set_content("OK", "text/plain");
                }));
    http_->Post("/control/fault", local([this](const FormFields& form, httplib::Response& res) {
                    auto kind = ParseFaultKind(FieldOf(form, "kind"));
                    std::string method = FieldOf(form, "method");
                    if (!kind || method.empty()) {
                        res.status = 400;
                        res.set_content("ERROR: expected a method and a fault kind", "text/plain");
                        return;
                    }
                    Fault fault{*kind};
                    // A count that ParseInteger refuses is passed over, and the fault keeps the
                    // one it starts with.
                    if (auto times = ParseInteger(FieldOf(form, "times")))
                        fault.times = static_cast<int>(*times);
                    if (std::string s = FieldOf(form, "seconds"); !s.empty())
                        fault.seconds = std::atof(s.c_str());
                    faults_.Set(method, fault);
                    res.set_content("OK", "text/plain");
                }));
    http_->Post("/control/faults/clear", local([this](const FormFields&, httplib::Response& res) {
                    faults_.Clear();
                    res.set_content("OK", "text/plain");
                }));
    http_->Post("/control/clock", local([this](const FormFields& form, httplib::Response& res) {
                    // Set runs before Advance, so one post may carry both, and the reply gives the
                    // time after the two.
                    if (auto at = ParseInteger(FieldOf(form, "set"))) clock_.Set(*at);
                    if (auto by = ParseInteger(FieldOf(form, "advance"))) clock_.Advance(*by);
                    res.set_content(std::to_string(clock_.Now()), "text/plain");
                }));
}

}  // namespace arenaserver
