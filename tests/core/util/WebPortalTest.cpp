// The web portal wrapper against the recording portal SDK.
#include "core/util/WebPortal.h"

#include <string>
#include <vector>

#include "core/SoundWorld.h"
#include "engine/platform/PlatformSetup.h"

namespace {
class WebPortalTest : public SoundWorld {
  protected:
    // The recording portal belongs to the installed fakes; the fixture just keeps a pointer to it
    // for reading calls and ending breaks.
    WebPortalTest() : portal(eng::InstallPlatformFakes(world.GetEngine()).portal) {}
    void EveryOperation() {
        WebPortal::Init();
        WebPortal::GameplayStart();
        WebPortal::GameplayStop();
        WebPortal::CommercialBreak();
        WebPortal::PostCommercialBreak();
        WebPortal::HappyTime(0.5f);
    }
    eng::RecordingWebPortalSdk* portal;
};
using Calls = std::vector<std::string>;
}  // namespace

// No test line sets portalVersion here, and with it unset each operation has to return without
// touching the portal or the wrapper's own flags.
TEST_F(WebPortalTest, OutsideAPortalRunNothingReachesThePortal) {
    EveryOperation();
    EXPECT_TRUE(portal->calls.empty());
    EXPECT_FALSE(WebPortal::musicBlock);
    EXPECT_FALSE(WebPortal::started);
    EXPECT_FALSE(world.Logged("Ad is over"));
}

TEST_F(WebPortalTest, FirstWebSceneStartsThePortalRunAndReportsPlayBreaksAndCelebrations) {
    world.LoadScene("Web Portal");
    world.Step();
    EXPECT_TRUE(WebPortal::portalVersion);
    EXPECT_TRUE(world.Logged("Loading splash scene"));
    EXPECT_EQ(portal->calls, Calls{"Init"});

    WebPortal::GameplayStop();  // nothing was started yet
    WebPortal::GameplayStart();
    EXPECT_TRUE(WebPortal::started);
    WebPortal::GameplayStop();

    // The break begins 0.6 s into a one-second fade, so the silence has to hold against a fade
    // still in progress.
    Music::CrossFade("Menus", 1);
    world.StepSeconds(0.6f);
    WebPortal::CommercialBreak();
    EXPECT_TRUE(WebPortal::musicBlock);
    EXPECT_EQ(Music::masterVolume(), 0);
    // masterVolume reads zero at once, but the playing source is checked after a frame has passed
    // the new volume on to it.
    world.Step();
    EXPECT_EQ(Music::instance().targetClip->audioSource->volume, 0);
    // Plays the portal's part by calling back that the advert is over, which restores the master
    // volume to 0.5.
    portal->EndBreak();
    EXPECT_FALSE(WebPortal::musicBlock);
    EXPECT_TRUE(world.Logged("Ad is over... resuming music"));
    EXPECT_EQ(Music::masterVolume(), 0.5f);

    WebPortal::HappyTime(0.5f);
    EXPECT_EQ(portal->calls,
              (Calls{"Init", "GameplayStart", "GameplayStop", "CommercialBreak", "HappyTime 0.5"}));
}

TEST_F(WebPortalTest, BlockedAdvertsAreNeitherAskedForNorBlockTheMusic) {
    // Setting the flag directly gives a portal run without loading the web scene, so no Init
    // appears among the calls.
    WebPortal::portalVersion = true;
    portal->adsBlocked = true;
    WebPortal::CommercialBreak();
    EXPECT_TRUE(portal->calls.empty());
    EXPECT_FALSE(WebPortal::musicBlock);
}

TEST_F(WebPortalTest, AnAdvertThatNeverEndsIsGivenUpOnAfterItsTimeout) {
    WebPortal::portalVersion = true;
    world.SetTimeScale(0);  // a scene change holds the game still while it waits
    WebPortal::CommercialBreak();
    // With the 30 s limit named in the log, the block still holds at 29.5 s and is gone at 30.1 s.
    // The wait counts real time, as game time stands still.
    world.StepSeconds(WebPortal::kAdvertTimeout - 0.5f);
    EXPECT_TRUE(WebPortal::musicBlock);
    world.StepSeconds(0.6f);
    EXPECT_FALSE(WebPortal::musicBlock);
    EXPECT_TRUE(world.Logged("Ad did not end within 30 s"));

    // The first advert's callback is taken out before the second break stores its own in the same
    // place. Calling it late shows that an end is matched to the break it was made for.
    auto lateEnd = std::move(portal->pendingBreakEnd);
    WebPortal::CommercialBreak();  // a new advert; the old one's callback must not end it
    ASSERT_TRUE(lateEnd);
    lateEnd();
    EXPECT_TRUE(WebPortal::musicBlock);
    portal->EndBreak();
    EXPECT_FALSE(WebPortal::musicBlock);
}

// No platform fakes are installed in this world, so there is no SDK to grant a break and the music
// must stay unblocked.
TEST(WebPortalStandIn, WithoutAnSdkBreaksAreNeverGranted) {
    eng::TestWorld world;
    // The wrapper's state is static and outlives a test, hence a reset before and after.
    WebPortal::Reset();
    WebPortal::portalVersion = true;
    WebPortal::Init();
    WebPortal::CommercialBreak();
    EXPECT_FALSE(WebPortal::musicBlock);
    WebPortal::Reset();
}
