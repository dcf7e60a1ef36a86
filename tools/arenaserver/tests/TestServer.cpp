/*
 * Starts a real server for each test and talks to it over HTTP. Signed builds a form with its
 * signature, Encode turns it into a request body, and Post sends it and folds the outcome into an
 * Answer. Upload runs that whole path to create a duck for tests that need one.
 */
#include "TestServer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace arenaserver::testing {

ServerOptions TestOptions() {
    ServerOptions o;
    o.api.sharedKey = kKey;
    o.api.moderatorKey = kModeratorKey;
    o.clockStart = kStartTime;
    o.control = true;
    o.quiet = true;
    o.bannedWords = {"grumpy"};
    return o;
}

// The signature is the MD5 of method, key and, for "Record" alone, the third parameter. Changing
// p2 of a "Record" form after signing therefore invalidates it, while other methods leave their
// parameters unsigned.
FormFields Signed(const std::string& method, const std::vector<std::string>& params) {
    std::string key = IsModerationMethod(method) ? kModeratorKey : kKey;
    std::string signed_ = method + key + (method == "Record" && params.size() > 2 ? params[2] : "");
    FormFields form{{"m", method}, {"key", Md5Hex(signed_)}};
    for (size_t i = 0; i < params.size(); ++i) form.emplace_back("p" + std::to_string(i), params[i]);
    return form;
}

std::string Encode(const FormFields& form) {
    std::string out;
    for (const auto& [name, value] : form)
        out += (out.empty() ? "" : "&") + httplib::detail::encode_query_param(name) + "=" +
               httplib::detail::encode_query_param(value);
    return out;
}

TestServer::TestServer(ServerOptions options) : server_(std::make_unique<ArenaServer>(std::move(options))) {
    std::string error;
    // ADD_FAILURE marks the test as failed but lets it run on, since gtest's fatal assertions
    // return from the function and cannot be used in a constructor.
    if (!server_->Start(error)) ADD_FAILURE() << "the server did not start: " << error;
}

namespace {
std::unique_ptr<httplib::Client> ClientFor(ArenaServer& server, double timeoutSeconds) {
    auto client = std::make_unique<httplib::Client>(server.BaseUrl());
    // The timeout is split into whole seconds and the remaining microseconds: 0.25 becomes 0 and
    // 250000, 1.5 becomes 1 and 500000.
    auto usec = static_cast<time_t>(std::lround(timeoutSeconds * 1e6));
    client->set_read_timeout(usec / 1000000, usec % 1000000);
    client->set_connection_timeout(2, 0);
    return client;
}
}  // namespace

Answer TestServer::Post(const std::string& path, const FormFields& form, double timeoutSeconds) {
    auto client = ClientFor(*server_, timeoutSeconds);
    auto res = client->Post(path.c_str(), Encode(form), "application/x-www-form-urlencoded");
    // Status 0 cannot be confused with an HTTP reply, and the error tells a timeout from a refused
    // connection.
    if (!res) return {0, "", res.error()};
    return {res->status, res->body};
}

Answer TestServer::Get(const std::string& path) {
    auto client = ClientFor(*server_, 5);
    auto res = client->Get(path.c_str());
    if (!res) return {0, "", res.error()};
    return {res->status, res->body};
}

std::string StatsAt(int level) {
    std::string out;
    // XP is rounded up, because cutting off the fraction could leave the value just short of the
    // level.
    for (int i = 0; i < 8; ++i)
        out += (i ? " " : "") + std::to_string(static_cast<int64_t>(std::ceil(XpOfLevel(level))));
    return out;
}

std::string TestServer::Upload(const std::string& name, int level, const std::string& id) {
    std::string stats = StatsAt(level);
    // The total is computed from the same stats text that is sent, so the two agree. An empty id
    // stands for a new duck.
    Answer a = Arena("UpdateVavoInfo", {id, name, kLooks, stats, std::to_string(TotalLevelOfStats(stats)), "",
                                        CheckName(name)});
    EXPECT_EQ(a.status, 200);
    return a.body;
}

}  // namespace arenaserver::testing
