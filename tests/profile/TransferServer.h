#pragma once
// The maker's transfer endpoint on the loopback server: it checks each request's signature,
// stores exported strings under their code without regard to case and answers lookups. A test can
// make it answer with a fixed text or status instead, or hold replies back.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/crypto/Crypto.h"
#include "engine/platform/Settings.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "profile/SaveTransfer.h"

namespace profile_test {

// Steps frames until `done` holds or five seconds of wall time pass (the server answers on a
// thread of its own).
inline bool PumpUntil(eng::TestWorld& world, const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < end) {
        world.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

class TransferServer {
  public:
    static constexpr const char* kSigningKey = "abcdefghi";

    TransferServer() {
        server.Route("POST", std::string(SaveTransfer::kEndpointPath),
                     [this](const eng::LoopbackServer::Request& r) { return Answer(r); });
        eng::Settings::Get().Override("hosts.transfer", server.Url(""));
        eng::Settings::Get().Override("web.signingKey", kSigningKey);
    }
    ~TransferServer() {
        server.Stop();
        eng::Settings::Get().ClearOverrides();
    }

    void Store(const std::string& code, const std::string& saveData) {
        std::lock_guard lock(mutex_);
        saves_[Lower(code)] = saveData;
    }
    std::optional<std::string> Stored(const std::string& code) const {
        std::lock_guard lock(mutex_);
        auto it = saves_.find(Lower(code));
        return it == saves_.end() ? std::nullopt : std::optional(it->second);
    }
    // Every later request gets this reply instead.
    void AnswerWith(eng::LoopbackServer::Response response) {
        std::lock_guard lock(mutex_);
        fixed_ = std::move(response);
    }

    eng::LoopbackServer server;
    int badSignatures = 0;

  private:
    static std::string Lower(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    eng::LoopbackServer::Response Answer(const eng::LoopbackServer::Request& r) {
        std::lock_guard lock(mutex_);
        if (fixed_) return *fixed_;
        if (r.Form("key") != eng::crypto::Md5Hex(r.Form("id") + kSigningKey)) {
            ++badSignatures;
            return {403, "bad signature"};
        }
        std::string code = Lower(r.Form("id"));
        if (r.Form("load") == "0") {
            saves_[code] = r.Form("saveData");
            return {200, "Saved under " + code};
        }
        auto it = saves_.find(code);
        return {200, it == saves_.end() ? "Error: No save data found for that code" : it->second};
    }

    mutable std::mutex mutex_;
    std::map<std::string, std::string> saves_;
    std::optional<eng::LoopbackServer::Response> fixed_;
};

}  // namespace profile_test
