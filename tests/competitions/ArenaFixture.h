#pragma once
// The arena scene against our own arena server, started in the test on 127.0.0.1 with a free port
// and a clock standing still. The game's real HTTP client talks to it; the server's journal shows
// what the game sent. Null renderer, sound players, input, pointer events, memory preferences and
// a fresh profile; the race world's layers for the course previews.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "arenaserver/Records.h"
#include "arenaserver/Server.h"
#include "competitions/Arena.h"
#include "competitions/Battle.h"
#include "competitions/Race.h"
#include "competitions/RaceProps.h"
#include "core/audio/SoundPlayers.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/ui/Message.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Render.h"
#include "engine/testing/LoopbackTls.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UI.h"
#include "overworld/Overworld.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

namespace arena_test {

inline constexpr const char* kKey = "abcdefghi";
inline constexpr int64_t kNow = 1700000000;

inline void ResetArenaStatics() {
    eng::StateResets::ResetAll();
    GamepadSelectionController::active = true;
    SaveData::currentSaveProfile = SaveData::SaveProfile();
}

inline arenaserver::ServerOptions ServerOptions() {
    arenaserver::ServerOptions o;
    o.api.sharedKey = kKey;
    o.clockStart = kNow;
    o.quiet = true;
    o.bannedWords = {"grumpy"};
    return o;
}

// Every skill at `level`, with XP that still reaches it once floored in the text form.
inline VavoStats AllAt(int level) {
    VavoStats s;
    for (Skills::Skill skill : Skills::kAll)
        s.SetXP(skill, std::ceil(VavoStats::GetXP(static_cast<float>(level))));
    return s;
}

// A self-signed certificate and its key in files, for a server that speaks https.
struct CertificateFiles {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("arena-tls-" + std::to_string(::getpid()));
    std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    CertificateFiles() {
        std::filesystem::create_directories(dir);
        std::string error;
        auto tls = eng::loopback::MakeSelfSignedContext(error);
        if (!tls) return;
        std::ofstream(cert) << tls->certificatePem;
        std::ofstream(key) << tls->privateKeyPem;
    }
    ~CertificateFiles() { std::filesystem::remove_all(dir); }
};

inline arenaserver::ServerOptions WithTls(const CertificateFiles& files) {
    arenaserver::ServerOptions o = ServerOptions();
    o.certFile = files.cert;
    o.keyFile = files.key;
    return o;
}

class ArenaTest : public ::testing::Test {
  protected:
    explicit ArenaTest(arenaserver::ServerOptions options = ServerOptions(), std::string caFile = {}) {
        ResetArenaStatics();
        server = std::make_unique<arenaserver::ArenaServer>(std::move(options));
        std::string error;
        EXPECT_TRUE(server->Start(error)) << error;
        auto& settings = eng::Settings::Get();
        settings.Override("hosts.arena", server->BaseUrl());
        settings.Override("web.signingKey", kKey);
        settings.Override("arena.timeoutSeconds", "2");

        auto& e = world.GetEngine();
        const eng::PlaySystems systems = eng::InstallPlaySystems(e);
        renderer = systems.renderer;
        input = systems.input;
        AddSoundPlayers(e);
        prefs = eng::AddMemoryPreferences(e);
        world->AddSystem<eng::CurlHttpClient>(eng::CurlHttpClient::Options{caFile});
        racelayers::Setup();
        eng::GlobalRandom().Seed(52);
        eng::Log::ClearRecent();

        auto& profile = SaveData::currentSaveProfile;
        profile.name = "Puddles";
        profile.openedMenu = profile.completedTutorial = true;
        profile.avatarStats = AllAt(10);  // total level 80
    }
    ~ArenaTest() override {
        server->Stop();
        eng::Settings::Get().ClearOverrides();
        ResetArenaStatics();
    }

    // Steps frames until `done` holds or `seconds` of wall time pass; the server answers on its
    // own threads meanwhile. The bounds are generous: they are only reached when a test fails, and
    // a sanitised build on a loaded machine may take many times longer than a quiet one.
    bool Pump(const std::function<bool()>& done, double seconds = 30) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            world.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool Arrives(const std::string& scene) {
        return Pump([&] { return world->ActiveSceneName() == scene && !Transition::isTransitioning; }, 60);
    }
    // The arena scene, loaded and waiting for its first menu.
    Arena* EnterArena() {
        Transition::ToScene("Arena");
        if (!Arrives("Arena")) return nullptr;
        return Arena::instance.Get();
    }
    bool Showing(const eng::ObjectRef& menu) {
        Arena* arena = Arena::instance.Get();
        return arena && arena->currentMenu.Get() && arena->currentMenu.Get() == menu.Get() &&
               menu.Get()->ActiveInHierarchy();
    }
    // Waits until that menu is the arena's current one.
    bool WaitFor(eng::ObjectRef Arena::*menu, double seconds = 30) {
        return Pump(
            [&] {
                Arena* arena = Arena::instance.Get();
                return arena && Showing(arena->*menu);
            },
            seconds);
    }
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
    // The fields of the journal's entries for one method, in order.
    std::vector<arenaserver::JournalEntry> Sent(const std::string& method) {
        std::vector<arenaserver::JournalEntry> out;
        for (auto& e : server->journal().Entries())
            if (e.method == method) out.push_back(e);
        return out;
    }
    // Uploads a duck straight to the server (as another player's game would) and returns its id.
    std::string OtherPlayer(const std::string& name, int level) {
        arenaserver::Duck d;
        d.name = name;
        d.appearance = "3 4 1 5 2 17 6 9 0.25";
        d.stats = AllAt(level).ToString();
        d.totalLevel = AllAt(level).GetTotalLevel();
        d.cleanName = name;
        return std::to_string(server->store().AddDuck(d));
    }

    eng::TestWorld world;
    std::unique_ptr<arenaserver::ArenaServer> server;
    eng::RenderSystem* renderer = nullptr;
    eng::Input* input = nullptr;
    eng::MemoryPreferences* prefs = nullptr;
};

}  // namespace arena_test
