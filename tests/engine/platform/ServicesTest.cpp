/*
 * Exercises the platform services in three setups: with recording fakes installed on an engine,
 * with nothing installed, and with the desktop classes used directly. The tests with fakes call a
 * service through its global accessor, as game code does, then read what was recorded through the
 * PlatformFakes they got back. HTTP replies and frame-bound data move on only with world.Step, so
 * where the steps stand is part of each check. The settings tests share one process-wide object
 * and the environment, which their fixture resets.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/platform/DesktopServices.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/platform/Settings.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

TEST(FakeHttp, RecordsRequestsAndAnswersOnTheNextPoll) {
    TestWorld world;
    PlatformFakes fakes = InstallPlatformFakes(world.GetEngine());
    // The answer is registered before any request exists and is matched against part of the URL,
    // so it serves the tip request but leaves the save request waiting.
    fakes.http->Answer("/tip", FakeHttpClient::Reply("Q|A"));
    std::vector<std::string> bodies;
    HttpCall tip = Http().Get("https://maker.example/tip", nullptr);
    tip.OnDone([&](const HttpResult& r) { bodies.push_back(r.body); });
    HttpCall save = Http().PostForm("https://maker.example/save", {{"id", "ABCD"}}, nullptr);
    EXPECT_FALSE(tip.Done());  // replies arrive with a poll, as real ones do
    world.Step(1);
    EXPECT_EQ(bodies, std::vector<std::string>{"Q|A"});
    EXPECT_EQ(fakes.http->Waiting(), 1u);
    // A 404 is still a completed exchange, so it counts as an HTTP error and not as a network
    // error. The reply reaches the call at the next step.
    ASSERT_TRUE(fakes.http->AnswerNext(FakeHttpClient::Reply("No save data found", 404)));
    world.Step(1);
    EXPECT_TRUE(save.Result().IsHttpError());
    ASSERT_EQ(fakes.http->sent.size(), 2u);
    EXPECT_EQ(fakes.http->sent[1].method, HttpRequest::Method::PostForm);
    EXPECT_EQ(fakes.http->sent[1].form[0].second, "ABCD");
    // No timeout was passed to PostForm, so this pins the default of 10 seconds.
    EXPECT_FLOAT_EQ(fakes.http->sent[1].timeoutSeconds, 10);
}

TEST(FakeHttp, CancelledAndOrphanedRequestsNeverCallBack) {
    TestWorld world;
    PlatformFakes fakes = InstallPlatformFakes(world.GetEngine());
    int calls = 0;
    HttpCall a = Http().Get("https://x.example/a", nullptr);
    a.OnDone([&](const HttpResult&) { ++calls; });
    // First way to abandon a request: cancelling the call itself. The second, below, is destroying
    // the owner that was passed to Get.
    Http().Cancel(a);
    auto* owner = world.Create("Owner")->AddBehaviour<Behaviour>();
    HttpCall b = Http().Get("https://x.example/b", owner);
    b.OnDone([&](const HttpResult&) { ++calls; });
    world->Destroy(owner);
    // Gives the engine a frame to carry out the destruction before any answer is offered.
    world.Step(1);
    // This pattern matches both URLs, so a request that was still listening would raise the count.
    fakes.http->Answer("x.example", FakeHttpClient::Reply("late"));
    world.Step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(a.Result().outcome, HttpResult::Outcome::Abandoned);
    EXPECT_EQ(b.Result().outcome, HttpResult::Outcome::Abandoned);
}

TEST(FakeHttp, AnEngineWithoutAClientFailsRequestsClearly) {
    TestWorld world;
    HttpResult seen;
    // The callback is attached after Get has returned and no step follows, so the failure must
    // have reached it by the time OnDone returns.
    Http().Get("https://x.example/a", nullptr).OnDone([&](const HttpResult& r) { seen = r; });
    EXPECT_TRUE(seen.IsNetworkError());
    EXPECT_TRUE(world.Logged("no client"));
}

TEST(PlatformFakes, RecordWhatTheGameAsks) {
    TestWorld world;
    PlatformFakes f = InstallPlatformFakes(world.GetEngine());
    EXPECT_TRUE(Service<Browser>().OpenUrl("https://maker.example/contact.php"));
    EXPECT_FALSE(Service<Browser>().OpenUrl("javascript:alert(1)"));
    // The refused address leaves no record; only the one that was opened is listed.
    EXPECT_EQ(f.browser->opened, std::vector<std::string>{"https://maker.example/contact.php"});

    Service<Clipboard>().SetText("profile text");
    EXPECT_EQ(Service<Clipboard>().GetText(), "profile text");

    Service<AppControl>().SetTargetFrameRate(30);
    Service<AppControl>().Quit();
    EXPECT_EQ(f.app->frameRate, 30);
    EXPECT_EQ(f.app->quits.size(), 1u);

    Service<ScreenModes>().SetResolution(1920, 1080, true);
    EXPECT_FLOAT_EQ(Service<ScreenModes>().Aspect(), 16.0f / 9.0f);
    EXPECT_TRUE(Service<ScreenModes>().Fullscreen());
    EXPECT_EQ(f.screen->calls.back(), "SetResolution 1920x1080 fullscreen");

    // The fake clock reports whatever its fields hold, so a test can pick any time of day or
    // battery state.
    f.clock->hour = 7;
    f.clock->minute = 5;
    f.clock->power = {0.4f, true};
    EXPECT_EQ(Service<DeviceClock>().LocalHour(), 7);
    EXPECT_EQ(Service<DeviceClock>().LocalMinute(), 5);
    EXPECT_TRUE(Service<DeviceClock>().Battery().charging);

    WebPortalSdk& portal = Service<WebPortalSdk>();
    bool over = false;
    portal.GameplayStart();
    portal.RequestCommercialBreak([&] { over = true; });
    // With the fake, a break stays open until EndBreak, which lets a test look at the game while
    // the break is running.
    EXPECT_FALSE(over);
    f.portal->EndBreak();
    EXPECT_TRUE(over);
    portal.HappyTime(0.5f);
    // Calls are logged in order with their arguments. Ending the break adds no entry, since the
    // game did not ask for it.
    EXPECT_EQ(f.portal->calls,
              (std::vector<std::string>{"GameplayStart", "CommercialBreak", "HappyTime 0.5"}));
}

TEST(PlatformFakes, StandInsWhenAServiceIsMissing) {
    TestWorld world;
    Service<Clipboard>().SetText("x");  // a stand-in: harmless
    // The cast holds only because no portal was installed in this world, so the accessor hands out
    // the null one.
    NullWebPortalSdk& none = static_cast<NullWebPortalSdk&>(Service<WebPortalSdk>());
    EXPECT_TRUE(none.AdsBlocked());
    bool over = false;
    none.RequestCommercialBreak([&] { over = true; });
    // The null portal runs the callback inside the request, so a game that waits for the break to
    // end does not hang.
    EXPECT_TRUE(over);
}

TEST(DesktopServices, ClockCountsFrom2020AndBatteryIsUnknownOrALevel) {
    SystemDeviceClock clock;
    int64_t since = clock.UtcSecondsSince2020();
    // 1577836800 is the Unix time at the start of 2020 in UTC. The tolerance of 2 covers a second
    // ticking over between the two clock reads.
    EXPECT_NEAR(static_cast<double>(since), static_cast<double>(std::time(nullptr) - 1577836800), 2.0);
    EXPECT_GT(since, 5 * 365 * 24 * 3600);  // after 2025
    EXPECT_GE(clock.LocalHour(), 0);
    EXPECT_LT(clock.LocalHour(), 24);
    EXPECT_LT(clock.LocalMinute(), 60);
    PowerInfo p = clock.Battery();
    // A level of -1 means unknown; otherwise it is a fraction from 0 to 1, not a percentage.
    EXPECT_TRUE(p.level == -1 || (p.level >= 0 && p.level <= 1));
}

TEST(DesktopServices, HeadlessScreenAndClipboardKeepTheirOwnValues) {
    SdlScreenModes screen(1280, 720);
    EXPECT_EQ(screen.Width(), 1280);
    EXPECT_FLOAT_EQ(screen.Aspect(), 1280.0f / 720.0f);
    screen.SetResolution(1024, 768, false);
    EXPECT_EQ(screen.Height(), 768);
    screen.SetResolution(0, 768, false);
    // A zero width makes the whole call a no-op, so the width from the previous call stays.
    EXPECT_EQ(screen.Width(), 1024);
    SdlClipboard clip;
    clip.SetText("abc");
    EXPECT_EQ(clip.GetText(), "abc");
    SdlBrowser browser;
    EXPECT_FALSE(browser.OpenUrl("file:///etc/passwd"));
}

TEST(DebugDraw, KeepsThisFramesItemsForTheRenderer) {
    TestWorld world;
    PlatformFakes f = InstallPlatformFakes(world.GetEngine());
    DebugDraw::Text({10, 10}, "xp/min 42");
    DebugDraw::Box({0, 0}, {1, 1}, {1, 0, 0, 1}, DebugSpace::World, true);
    ASSERT_EQ(f.debug->Items().size(), 2u);
    EXPECT_EQ(f.debug->Items()[0].text, "xp/min 42");
    EXPECT_TRUE(f.debug->Items()[1].filled);
    // Items live for one frame: the step drops them, so anything that should stay visible must be
    // drawn again each frame.
    world.Step(1);
    EXPECT_TRUE(f.debug->Items().empty());
}

class SettingsTest : public ::testing::Test {
  protected:
    // Overrides and environment variables both outlive a test in the same process; left in place,
    // they would decide the hosts seen by the next one.
    void TearDown() override {
        unsetenv("DUCK_SETTING_HOSTS_MAKER");
        Settings::Get().ClearOverrides();
    }
};

TEST_F(SettingsTest, HostsComeFromTheFileAndTheEnvironmentOverridesThem) {
    Settings& s = Settings::Get();
    EXPECT_EQ(Settings::EnvironmentName("hosts.maker"), "DUCK_SETTING_HOSTS_MAKER");
    // Finding the prefix at position 0 means "starts with", so the configured host can change
    // without breaking the test.
    EXPECT_EQ(s.Host("maker").rfind("https://", 0), 0u);
    setenv("DUCK_SETTING_HOSTS_MAKER", "http://127.0.0.1:8080/", 1);
    // The variable is set after Settings::Get and still takes effect. The trailing slash is
    // dropped, so joining "/contact.php" below gives one slash and not two.
    EXPECT_EQ(s.Host("maker"), "http://127.0.0.1:8080");
    EXPECT_EQ(s.Url("maker", "/contact.php"), "http://127.0.0.1:8080/contact.php");
    // The environment variable is still set here, which shows that an override outranks it.
    s.Override("hosts.maker", "https://test.example");
    EXPECT_EQ(s.Host("maker"), "https://test.example");
    EXPECT_EQ(s.String("no.such.key", "fallback"), "fallback");
}

TEST_F(SettingsTest, UnusableHostsAreRefusedWithAReason) {
    Settings& s = Settings::Get();
    // Each value breaks the expected form differently: empty, another scheme, a path, a user part,
    // a query, and no scheme at all.
    for (const char* bad :
         {"", "ftp://host", "https://host/path", "https://user@host", "https://host?x=1", "host.example"}) {
        s.Override("hosts.maker", bad);
        // Cleared on each pass, so a message about an earlier value cannot satisfy the check for
        // this one.
        Log::ClearRecent();
        EXPECT_EQ(s.Host("maker"), "") << bad;
        EXPECT_TRUE(Log::Contains("DUCK_SETTING_HOSTS_MAKER")) << bad;
    }
    s.Override("hosts.maker", "https://ok.example");
    // The host is usable here; the path is refused because it lacks its leading slash.
    EXPECT_EQ(s.Url("maker", "contact.php"), "");
}

}  // namespace
}  // namespace eng
