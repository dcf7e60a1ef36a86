/*
 * Runs the HTTP client against a small server on the same machine, and the fake client against
 * canned replies. A test sends a request and gets an HttpCall back at once, then steps the world,
 * which polls the transfer and delivers callbacks, until the call is done or a wall clock limit
 * passes. Only then is the result read. The tests cover plain replies, form encoding, error kinds,
 * timeouts, ownership, coroutines, certificates and the limit on reply size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/App.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/FakeHttpClient.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

class HttpAgainstLoopback : public ::testing::Test {
  protected:
    void SetUp() override {
        client = world->AddSystem<CurlHttpClient>();
        server.Route("GET", "/tip", [](const auto&) {
            return LoopbackServer::Response{200, "Question?|Answer."};
        });
        // Echoes the id after the server has decoded the form, so a test can see that the value
        // survived the trip.
        server.Route("POST", "/save", [](const LoopbackServer::Request& r) {
            return LoopbackServer::Response{200, "stored " + r.Form("id")};
        });
        server.Route("GET", "/broken", [](const auto&) {
            return LoopbackServer::Response{500, "database down"};
        });
        server.Route("GET", "/stall", [](const auto&) {
            LoopbackServer::Response r{200, "too late"};
            // Far longer than the timeout used against this route, so a call that ends early was
            // ended by the client.
            r.delaySeconds = 5;
            return r;
        });
    }
    // Steps frames (each polls the client) until the call is done or `seconds` of wall time pass.
    bool Pump(const HttpCall& call, double seconds = 5) { return PumpIn(world, call, seconds); }
    // Static and given its world, so that a test with a second world can use it too. The limit is
    // wall time because a real transfer does not follow game time. The result is false if the call
    // is still open at the limit.
    static bool PumpIn(TestWorld& in, const HttpCall& call, double seconds = 5) {
        auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!call.Done() && Clock::now() < end) {
            in.Step(1);
            // A short pause keeps the loop from spinning while the reply is under way.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        in.Step(1);  // deliver callbacks
        return call.Done();
    }

    TestWorld world;
    LoopbackServer server;
    CurlHttpClient* client = nullptr;
};

TEST_F(HttpAgainstLoopback, GetSucceedsWithTheBody) {
    ASSERT_GT(server.Port(), 0);
    std::string seen;
    HttpCall call = client->Get(server.Url("/tip"), nullptr);
    // Adding the callback after Get loses nothing, because it is called while the world steps.
    call.OnDone([&](const HttpResult& r) { seen = r.body; });
    ASSERT_TRUE(Pump(call));
    EXPECT_TRUE(call.Result().Ok());
    EXPECT_EQ(call.Result().status, 200);
    EXPECT_EQ(seen, "Question?|Answer.");
    EXPECT_EQ(client->PendingCount(), 0u);
}

// The engine has no name of its own: requests carry the one the app starts it with.
TEST_F(HttpAgainstLoopback, TheDesktopPlatformSendsTheAppsUserAgent) {
    // A second world, because the fixture's client was created without any app options. Both can
    // reach the same server.
    TestWorld desktop;
    AppOptions options;
    options.userAgent = "Pond Tester/2";
    InstallDesktopPlatform(desktop.GetEngine(), options);
    auto* http = desktop->GetSystem<CurlHttpClient>();
    ASSERT_NE(http, nullptr);
    HttpCall call = http->Get(server.Url("/tip"), nullptr);
    ASSERT_TRUE(PumpIn(desktop, call));
    EXPECT_TRUE(call.Result().Ok());
    std::vector<LoopbackServer::Request> received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].headers["user-agent"], "Pond Tester/2");
}

TEST_F(HttpAgainstLoopback, FormPostSendsEncodedFieldsInOrder) {
    HttpCall call = client->PostForm(
        server.Url("/save"), {{"key", "k&y"}, {"id", "AB CD"}, {"load", "0"}, {"data", "a+b=c/é"}}, nullptr);
    ASSERT_TRUE(Pump(call));
    EXPECT_EQ(call.Result().body, "stored AB CD");
    auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    // Spaces become %20 and not a plus sign, a real plus becomes %2B, and é is sent as its two
    // UTF-8 bytes. Fields keep the order they were given in.
    EXPECT_EQ(received[0].body, "key=k%26y&id=AB%20CD&load=0&data=a%2Bb%3Dc%2F%C3%A9");
    ASSERT_EQ(received[0].form.size(), 4u);
    EXPECT_EQ(received[0].form[3].second, "a+b=c/é");
    // Searched for and not compared whole, since a content type may carry parameters after the
    // name.
    EXPECT_NE(received[0].headers["content-type"].find("application/x-www-form-urlencoded"),
              std::string::npos);
}

TEST_F(HttpAgainstLoopback, ErrorStatusIsAnHttpErrorThatKeepsTheBody) {
    HttpCall call = client->Get(server.Url("/broken"), nullptr);
    ASSERT_TRUE(Pump(call));
    EXPECT_TRUE(call.Result().IsHttpError());
    EXPECT_EQ(call.Result().status, 500);
    EXPECT_EQ(call.Result().body, "database down");
    // No route was added for this path, and the server answers 404.
    HttpCall missing = client->Get(server.Url("/nowhere"), nullptr);
    ASSERT_TRUE(Pump(missing));
    EXPECT_EQ(missing.Result().status, 404);
}

TEST_F(HttpAgainstLoopback, RefusedConnectionIsANetworkError) {
    int port = LoopbackServer::UnusedPort();
    HttpCall call = client->Get("http://127.0.0.1:" + std::to_string(port) + "/tip", nullptr);
    ASSERT_TRUE(Pump(call));
    EXPECT_TRUE(call.Result().IsNetworkError());
    // A refused connection fails at once, which must be told apart from running out of time
    // although both are network errors.
    EXPECT_FALSE(call.Result().timedOut);
    EXPECT_FALSE(call.Result().error.empty());
}

TEST_F(HttpAgainstLoopback, StalledServerTimesOut) {
    auto start = Clock::now();
    HttpCall call = client->Get(server.Url("/stall"), nullptr, 0.3f);
    ASSERT_TRUE(Pump(call));
    double waited = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_TRUE(call.Result().IsNetworkError());
    EXPECT_TRUE(call.Result().timedOut);
    // The lower bound leaves some slack below the 0.3 s timeout. The upper one stays under the
    // server's 5 s delay, so passing it shows that the client gave up by itself.
    EXPECT_GE(waited, 0.25);
    EXPECT_LT(waited, 3.0);
}

TEST_F(HttpAgainstLoopback, RequestIsDroppedWhenItsOwnerIsDestroyed) {
    Object* owner = world.Create("Phone");
    bool called = false;
    HttpCall call = client->Get(server.Url("/stall"), owner);
    call.OnDone([&](const HttpResult&) { called = true; });
    // Lets the request get under way, so that it is dropped in mid-transfer.
    world.Step(2);
    world->Destroy(owner);
    world.Step(2);
    // Abandoned is an outcome of its own, and the callback stays silent because the object it was
    // meant for is gone.
    EXPECT_EQ(call.Result().outcome, HttpResult::Outcome::Abandoned);
    EXPECT_EQ(client->PendingCount(), 0u);
    EXPECT_FALSE(called);
}

TEST_F(HttpAgainstLoopback, NonWebAddressesAreRefused) {
    HttpCall call = client->Get("file:///etc/passwd", nullptr);
    // The refusal is there as soon as Get returns, before any step, and is also logged with the
    // address.
    EXPECT_TRUE(call.Result().IsNetworkError());
    EXPECT_TRUE(world.Logged("file:///etc/passwd"));
    world.Step(1);
    EXPECT_EQ(client->PendingCount(), 0u);
}

// A routine that awaits a reply, as the tip, arena and transfer features do.
class TipFetcher : public Behaviour {
  public:
    std::string url;
    HttpResult result;
    bool finished = false;
    // Runs on the first frame, so url has to be set before the world is stepped.
    void Start() override { StartRoutine(Fetch(url)); }

  private:
    // The address is taken by value so that the coroutine keeps its own copy while it is
    // suspended. Passing this as the owner ties the request to the behaviour. The finished flag is
    // set last, so whoever sees it can read result.
    Routine Fetch(std::string address) {
        HttpCall call = Http().Get(address, this);
        HttpResult r = co_await call;
        result = r;
        finished = true;
    }
};

TEST_F(HttpAgainstLoopback, RoutinesAwaitTheReply) {
    auto* fetcher = world.Create("Phone")->AddBehaviour<TipFetcher>();
    fetcher->url = server.Url("/tip");
    auto end = Clock::now() + std::chrono::seconds(5);
    // There is no HttpCall to hand to Pump here, so the loop watches the behaviour's flag with the
    // same kind of time limit.
    while (!fetcher->finished && Clock::now() < end) {
        world.Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(fetcher->finished);
    EXPECT_EQ(fetcher->result.body, "Question?|Answer.");
}

TEST(HttpEncoding, EscapesAllButUnreservedCharacters) {
    EXPECT_EQ(UrlEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(UrlEncode("a b&c=d+e/f?"), "a%20b%26c%3Dd%2Be%2Ff%3F");
    // Fields are not sorted: b stays ahead of a.
    EXPECT_EQ(EncodeForm({{"b", "2"}, {"a", "1"}}), "b=2&a=1");
    // The scheme is matched without regard to case, but something must follow it, and other
    // schemes are turned down.
    EXPECT_TRUE(IsWebUrl("HTTPS://x"));
    EXPECT_FALSE(IsWebUrl("https://"));
    EXPECT_FALSE(IsWebUrl("ftp://x"));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// TLS stays verified: the loopback server's own certificate is accepted only when trusted, and
// only for the address it was made for.
TEST(HttpsAgainstLoopback, VerifiesThePeerCertificateAndName) {
    LoopbackServer server(LoopbackServer::Scheme::Https);
    ASSERT_FALSE(server.CaFile().empty());
    server.Route("GET", "/tip", [](const auto&) { return LoopbackServer::Response{200, "secure"}; });
    TestWorld world;
    CurlHttpClient::Options trusting;
    trusting.caFile = server.CaFile();
    auto* trusted = world->AddSystem<CurlHttpClient>(trusting);
    // Two clients in one world differ only in the certificate file they trust, so the same address
    // can succeed through one and fail through the other.
    auto* plain = world->AddSystem<CurlHttpClient>();
    // Waits for several calls at once under one shared limit of 5 s; a single unfinished call
    // makes it return false.
    auto pump = [&](const std::vector<HttpCall>& calls) {
        auto end = Clock::now() + std::chrono::seconds(5);
        auto done = [&] {
            return std::all_of(calls.begin(), calls.end(), [](const HttpCall& c) { return c.Done(); });
        };
        while (!done() && Clock::now() < end) {
            world.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    HttpCall ok = trusted->Get(server.Url("/tip"), nullptr);
    HttpCall untrusted = plain->Get(server.Url("/tip"), nullptr);
    // Same server and same trusted file; only the host name differs from the address the
    // certificate was made for.
    HttpCall wrongName = trusted->Get("https://localhost:" + std::to_string(server.Port()) + "/tip", nullptr);
    ASSERT_TRUE(pump({ok, untrusted, wrongName}));
    EXPECT_TRUE(ok.Result().Ok()) << ok.Result().error;
    EXPECT_EQ(ok.Result().body, "secure");
    EXPECT_TRUE(untrusted.Result().IsNetworkError());
    // Checking the text shows that the certificate caused the failure and not, say, a refused
    // connection.
    EXPECT_NE(untrusted.Result().error.find("certificate"), std::string::npos) << untrusted.Result().error;
    EXPECT_TRUE(wrongName.Result().IsNetworkError());
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A reply past the request's cap is a failed request, whether curl or the fake delivers it.
TEST_F(HttpAgainstLoopback, RepliesLongerThanTheCapFail) {
    // One byte over the default cap of 1048576.
    const std::string big(HttpRequest::kDefaultMaxReply + 1, 'x');
    server.Route("GET", "/big", [&](const auto&) { return LoopbackServer::Response{200, big}; });
    HttpCall capped = client->Get(server.Url("/big"), nullptr);
    ASSERT_TRUE(Pump(capped));
    EXPECT_TRUE(capped.Result().IsNetworkError());
    EXPECT_NE(capped.Result().error.find("longer than 1048576 bytes"), std::string::npos)
        << capped.Result().error;
    // A reply that is too long leaves no partial body behind.
    EXPECT_TRUE(capped.Result().body.empty());

    // The cap equals the reply's length here, and a reply of exactly that size must pass.
    HttpCall roomy = client->Get(server.Url("/big"), nullptr, HttpRequest::kDefaultTimeout, big.size());
    ASSERT_TRUE(Pump(roomy));
    EXPECT_TRUE(roomy.Result().Ok());
    EXPECT_EQ(roomy.Result().body.size(), big.size());
}

TEST(FakeHttp, RepliesLongerThanTheCapFail) {
    TestWorld world;
    auto* fake = world->AddSystem<FakeHttpClient>();
    fake->Answer("/tip", FakeHttpClient::Reply(std::string(100, 'x')));
    // The last two arguments are the timeout and the cap. A reply of 100 bytes fails at 99 and
    // passes at 100, the same inclusive limit as the curl client has.
    HttpCall small = fake->Get("http://127.0.0.1/tip", nullptr, 1, 99);
    HttpCall exact = fake->Get("http://127.0.0.1/tip", nullptr, 1, 100);
    world.Step(2);
    EXPECT_TRUE(small.Result().IsNetworkError());
    EXPECT_TRUE(exact.Result().Ok());
}

}  // namespace
}  // namespace eng
