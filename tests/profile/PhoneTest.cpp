/*
 * Checks the phone that shows tips during a scene change, from the tip data up to the moving
 * overlay. The first tests need no world: they cover reading time, wording per input device and
 * the parsing of web replies. The fixture then builds a phone by hand over a fake clock and a fake
 * web client, fills the static tip list, and usually switches the phone on last. A tip comes
 * either from that list at once or from the web when a reply arrives, with the list as fallback.
 * The last test runs over the shipped tips.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Random.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/platform/Settings.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "profile/Items.h"
#include "profile/Phone.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

namespace {

// Fills in only the answer. The tip has no conditions, so it suits whatever scene is being loaded.
std::shared_ptr<PhoneTip> Tip(std::string answer) {
    auto tip = std::make_shared<PhoneTip>();
    tip->pcAnswer = std::move(answer);
    return tip;
}

// One unit is 0.3 s, and the text is split at single spaces. "a  b" gives three pieces, so 0.9 s;
// the empty text is one empty piece, so 0.3 s; the eleven letters of "Tournaments" take two units,
// so 0.6 s.
TEST(PhoneTip, ReadTimeCountsUnitsPerWord) {
    const struct {
        const char* answer;
        float seconds;
    } cases[] = {
        {"abc abc abc ab abcd", 1.5f},  // five short words, one unit each
        {"abcdefghi", 0.6f},            // nine letters: two units
        {"a  b", 0.9f},                 // the empty piece between two spaces counts too
        {"", 0.3f},
        {"Tournaments", 0.6f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Tip(c.answer)->GetReadTime(), c.seconds, 1e-5f) << c.answer;
}

TEST(PhoneTip, TouchWordingAndCopyAnswer) {
    auto tip = Tip("Click the map. Double click to zoom.");
    EXPECT_EQ(tip->GetAnswer(), tip->pcAnswer);
    // Derives the touch and gamepad wording from the PC answer. Both "Click" and "click" are
    // replaced and keep their case, so "Double click" becomes "Double tap" and "Double press A".
    tip->CopyAnswer();
    EXPECT_EQ(tip->mobileAnswer, "Tap the map. Double tap to zoom.");
    EXPECT_EQ(tip->gamepadAnswer, "Press A the map. Double press A to zoom.");
    // The flag does two things: GetAnswer now returns the mobile text, and CopyAnswer no longer
    // overwrites it, so a hand-written mobile answer survives.
    tip->differentAnswerForMobile = true;
    EXPECT_EQ(tip->GetAnswer(), tip->mobileAnswer);
    tip->mobileAnswer = "kept";
    tip->CopyAnswer();
    EXPECT_EQ(tip->mobileAnswer, "kept");
}

// The text before the first bar is the question, the text up to the next bar is the answer, and
// the rest is dropped. Spaces are kept and either part may be empty, but a reply without a bar
// gives a null tip.
TEST(PhoneTip, WebReplies) {
    const struct {
        const char* reply;
        bool tip;
        const char* question;
        const char* answer;
    } cases[] = {
        {"Why?|Because.", true, "Why?", "Because."},
        {"Q|A|dropped", true, "Q", "A"},
        {"|only an answer", true, "", "only an answer"},
        {"Q|", true, "Q", ""},
        {" spaced | kept ", true, " spaced ", " kept "},
        {"no bar at all", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        Phone::TipPtr tip = Phone::ParseWebTip(c.reply);
        ASSERT_EQ(tip != nullptr, c.tip) << c.reply;
        // A null tip was the expected result for this row, and there is nothing in it to read.
        if (!tip) continue;
        EXPECT_EQ(tip->question, c.question);
        EXPECT_EQ(tip->pcAnswer, c.answer);
        EXPECT_TRUE(tip->prerequisites.empty());
    }
    // The 1000 letters must be cut to exactly kMaxWebText, so that an overlong reply cannot fill
    // the phone with text.
    Phone::TipPtr longTip = Phone::ParseWebTip(std::string(1000, 'q') + "|a");
    EXPECT_EQ(longTip->question.size(), Phone::kMaxWebText);
}

class PhoneTest : public ::testing::Test {
  protected:
    PhoneTest() {
        eng::ResetAssets(eng::AssetRoot());
        eng::StateResets::ResetAll();
        eng::AddRenderSystem(world.GetEngine());
        fakes = eng::InstallPlatformFakes(world.GetEngine());
        // Fixes the host, so the request URL can be compared in full whatever the real settings
        // hold.
        eng::Settings::Get().Override("hosts.tips", "https://tips.test");
        eng::ScreenSetup screen = eng::CreateScreen(world.GetEngine(), eng::Color::Black());
        eng::Object* body = world.Create("Phone", screen.canvas);
        body->AddBehaviour<eng::RectTransform>();
        // Made inactive before the Phone is added, so a test can set tips, clock and battery
        // fields first and then start the phone with SetActive(true).
        body->SetActive(false);  // the overlay switches it on
        phone = body->AddBehaviour<Phone>();
        // The phone is built in code here, so its label pointers must be filled by hand. Rich text
        // is off because web text is to be shown as typed, tags included.
        for (auto* label : {&phone->nameText, &phone->blueText, &phone->greyText, &phone->timeText}) {
            eng::Object* o = world.Create("Label", body);
            o->AddBehaviour<eng::RectTransform>();
            *label = o->AddBehaviour<eng::Text>();
            (*label)->richText = false;
        }
        phone->nameText->text = "Mum";
        // Both the web roll and the choice of tip are random; a fixed seed makes the counts below
        // repeatable.
        eng::GlobalRandom().Seed(1234);
    }
    ~PhoneTest() override {
        eng::Settings::Get().ClearOverrides();
        eng::StateResets::ResetAll();
    }
    // The list is static and is replaced, not added to, so nothing from an earlier call can be
    // picked.
    void UseTips(std::vector<std::shared_ptr<PhoneTip>> list) {
        Phone::tips.assign(list.begin(), list.end());
    }
    // The y value tells the state of the slide: 0 when fully shown, below -1000 when out of sight.
    eng::Vec2 Slide() const { return phone->GetObject().Get<eng::RectTransform>()->anchoredPosition; }

    eng::TestWorld world;
    eng::PlatformFakes fakes{};
    Phone* phone = nullptr;
};

TEST_F(PhoneTest, WebIsAskedOnlyPastTheThirdObjectiveAndAboutOneChangeInSeven) {
    UseTips({Tip("local")});
    phone->GetObject().SetActive(true);
    auto count = [&](int objective) {
        SaveData::currentSaveProfile.currentObjectiveID = objective;
        fakes.http->sent.clear();
        int local = 0;
        // Each call either hands over a local tip at once or sends a request. The requests are
        // never answered here, so their callbacks stay silent and the two counts must add up to
        // 400.
        for (int i = 0; i < 400; ++i) phone->GetTip([&local](Phone::TipPtr t) { local += t != nullptr; });
        return std::pair{static_cast<int>(fakes.http->sent.size()), local};
    };
    auto [webAt3, localAt3] = count(3);
    EXPECT_EQ(webAt3, 0);
    EXPECT_EQ(localAt3, 400);
    auto [webAt4, localAt4] = count(4);
    // One in seven of 400 is about 57; the wide bounds allow for chance while still catching a
    // roll that is far off.
    EXPECT_GT(webAt4, 30);
    EXPECT_LT(webAt4, 95);
    EXPECT_EQ(webAt4 + localAt4, 400);
    ASSERT_FALSE(fakes.http->sent.empty());
    EXPECT_EQ(fakes.http->sent[0].url, "https://tips.test/FennickBrackwellVantorMessage.php");
    EXPECT_EQ(fakes.http->sent[0].method, eng::HttpRequest::Method::Get);
    // With the exact URL above and no form fields, the request carries nothing about the player.
    EXPECT_TRUE(fakes.http->sent[0].form.empty());
}

// Starts the phone with a roll that always asks the web, and returns what the callback got.
struct WebCase {
    eng::HttpResult reply;
    std::string question;  // "" when the local tip must be used
    std::string sender;
};

// Only the body decides whether a web tip is used: the row with status 500 has a bar, so it still
// counts. A reply without a bar, a network failure and a timeout all give the local tip, and the
// sender stays "Mum".
TEST_F(PhoneTest, WebTipOrLocalFallback) {
    const WebCase cases[] = {
        {eng::FakeHttpClient::Reply("<b>Bold?</b>|Shown <i>as typed</i>"), "<b>Bold?</b>", "Vantor Games"},
        {eng::FakeHttpClient::Reply("Server sad|but a tip", 500), "Server sad", "Vantor Games"},
        {eng::FakeHttpClient::Reply("no bar here"), "", "Mum"},
        {eng::FakeHttpClient::NetworkFailure("no route"), "", "Mum"},
        {eng::FakeHttpClient::NetworkFailure("timed out", true), "", "Mum"},
    };
    auto local = Tip("local answer");
    local->question = "local question";
    UseTips({local});
    SaveData::currentSaveProfile.currentObjectiveID = 10;
    phone->GetObject().SetActive(true);
    for (const WebCase& c : cases) {
        // A web tip replaces the sender's name, so it is put back before each row.
        phone->nameText->text = "Mum";
        Phone::TipPtr got;
        bool called = false;
        // Repeats until the roll goes to the web. At one chance in seven, 200 misses in a row are
        // practically impossible.
        for (int tries = 0; tries < 200 && fakes.http->Waiting() == 0; ++tries) {
            // Local tips set this at once, so it is cleared on each try; after the loop it tells
            // only about the last call.
            called = false;
            phone->GetTip([&](Phone::TipPtr t) { got = t, called = true; });
        }
        ASSERT_EQ(fakes.http->Waiting(), 1u) << "no web roll in 200 tries";
        ASSERT_FALSE(called) << "a web tip waits for its reply";
        // The waiting callback refers to got and called, which end with this pass of the loop, so
        // the reply has to be delivered before then.
        ASSERT_TRUE(fakes.http->AnswerNext(c.reply));
        world.Step();
        ASSERT_TRUE(called) << "the reply, whatever it is, hands a tip over at once";
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->question, c.question.empty() ? "local question" : c.question);
        EXPECT_EQ(phone->nameText->text, c.sender);
    }
}

// The local fallback is handed over only when the request ends, so a server that never replied
// would hold the tip back for as long as the limit allows.
TEST_F(PhoneTest, TipRequestCarriesATimeout) {
    UseTips({Tip("local")});
    SaveData::currentSaveProfile.currentObjectiveID = 10;
    phone->GetObject().SetActive(true);
    for (int i = 0; i < 200 && fakes.http->sent.empty(); ++i) phone->GetTip([](Phone::TipPtr) {});
    ASSERT_FALSE(fakes.http->sent.empty());
    EXPECT_GT(fakes.http->sent[0].timeoutSeconds, 0);
    EXPECT_LE(fakes.http->sent[0].timeoutSeconds, 10);
}

TEST_F(PhoneTest, Conditions) {
    using Type = PhoneTip::PrerequisiteType;
    auto& profile = SaveData::currentSaveProfile;
    profile.currentObjectiveID = 6;
    profile.jellyCoins = 3;
    Transition::targetScene = "Speed Beginner";
    // Scene conditions look for the name inside targetScene and mind the case: "Beginner" is found
    // in "Speed Beginner", "beginner" is not, and an empty name always is. Number conditions hold
    // once the profile has reached the number, so 3 jelly coins meet "3" but not "4". "2x" fails
    // although 3 exceeds 2, because the whole text must be a number.
    const struct {
        Type type;
        const char* name;
        bool holds;
    } cases[] = {
        {Type::targetScene, "Beginner", true},
        {Type::targetScene, "beginner", false},
        {Type::targetScene, "", true},
        {Type::objectiveCompleted, "6", true},
        {Type::objectiveCompleted, "7", false},
        {Type::jellyCoinCount, "3", true},
        {Type::jellyCoinCount, "4", false},
        {Type::weaponCount, "0", true},
        {Type::weaponCount, "1", false},
        {Type::armourCount, "1", false},
        {Type::objectiveCompleted, "six", false},
        {Type::jellyCoinCount, "2x", false},
    };
    for (const auto& c : cases) {
        PhoneTip tip;
        tip.prerequisites.push_back({c.type, c.name});
        EXPECT_EQ(Phone::IsSuitableTip(tip), c.holds) << static_cast<int>(c.type) << " " << c.name;
    }
    EXPECT_TRUE(world.Logged("expected a whole number, found \"six\""));
    PhoneTip both;
    // The scene condition holds, but objective 6 has not reached 9.
    both.prerequisites = {{Type::targetScene, "Speed"}, {Type::objectiveCompleted, "9"}};
    EXPECT_FALSE(Phone::IsSuitableTip(both)) << "every condition must hold";
}

TEST_F(PhoneTest, SenderFollowsTheTipsName) {
    // Loaded from the shipped assets because the sender is chosen by the asset's name, which a tip
    // made by Tip() is not given. "Training" appears only there, not in the scene names.
    auto pro = eng::GetAssets().Load<PhoneTip>("PhoneTips/Training Pro");
    auto beginner = eng::GetAssets().Load<PhoneTip>("PhoneTips/Training Beginner");
    ASSERT_TRUE(pro && beginner);
    Transition::targetScene = "Flying Pro";
    // With a single tip in the list, the random choice has only one outcome.
    Phone::tips = {pro};
    phone->GetLocalTip();
    EXPECT_EQ(phone->nameText->text, "Master Dove") << "\"Pro\" wins over \"Training\"";
    Transition::targetScene = "Flying Beginner";
    Phone::tips = {beginner};
    phone->GetLocalTip();
    EXPECT_EQ(phone->nameText->text, "Trainer");
}

TEST_F(PhoneTest, PacesTheSceneChange) {
    auto tip = Tip("one two three four five");  // 1.5 s of reading
    tip->question = "Pace?";
    UseTips({tip});
    fakes.clock->hour = 9;
    fakes.clock->minute = 5;
    phone->GetObject().SetActive(true);
    world.Step();
    // The minute is padded to two digits, the hour is not.
    EXPECT_EQ(phone->timeText->text, "9:05");
    EXPECT_EQ(phone->blueText->text, "Pace?");
    EXPECT_LT(Slide().y, -1000);
    // A long frame does not move the slide.
    world.Step(1, 0.2f);
    EXPECT_LT(Slide().y, -1000);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Slide().y, 0);
    EXPECT_TRUE(phone->greyText->text.empty()) << "typing";
    EXPECT_FALSE(phone->readyToLoadScene);
    // By now the slide in and the typing are over. readyToLoadScene turns true at this point,
    // while finished has to wait for the reading time and the slide out.
    world.StepSeconds(1.25f);
    EXPECT_EQ(phone->greyText->text, "one two three four five");
    EXPECT_TRUE(phone->readyToLoadScene);
    EXPECT_FALSE(phone->finished);
    // After typing, 1.5 s of reading are followed by the slide out: not finished after 1.9 s,
    // finished after 2.1 s.
    world.StepSeconds(1.5f + 0.4f);
    EXPECT_FALSE(phone->finished);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(phone->finished);
    EXPECT_LT(Slide().y, -1000);
}

TEST_F(PhoneTest, BatteryPicture) {
    UseTips({Tip("x")});
    eng::Object* bar = world.Create("Level", &phone->GetObject());
    phone->batteryLevel = bar->AddBehaviour<eng::RectTransform>();
    // A marker size: with a level of -1 the phone must leave the bar alone, so 7 by 7 has to
    // survive. The charging icon follows the power flag separately and is still shown.
    phone->batteryLevel->sizeDelta = {7, 7};
    eng::Object* bolt = world.Create("Bolt", &phone->GetObject());
    phone->chargingIcon = bolt;
    fakes.clock->power = {-1, true};  // a desktop: no level
    phone->GetObject().SetActive(true);
    world.Step();
    EXPECT_EQ(phone->batteryLevel->sizeDelta, (eng::Vec2{7, 7}));
    EXPECT_TRUE(bolt->ActiveSelf());
}

TEST_F(PhoneTest, BatteryLevelAndCharging) {
    UseTips({Tip("x")});
    eng::Object* bar = world.Create("Level", &phone->GetObject());
    phone->batteryLevel = bar->AddBehaviour<eng::RectTransform>();
    eng::Object* bolt = world.Create("Bolt", &phone->GetObject());
    phone->chargingIcon = bolt;
    fakes.clock->power = {0.5f, false};
    phone->GetObject().SetActive(true);
    world.Step();
    EXPECT_NEAR(phone->batteryLevel->Size().x, 15.5f, 1e-4f);
    EXPECT_FALSE(bolt->ActiveSelf());
}

// The tips the game carries: all read cleanly, and every scene a transition can load has one.
TEST(PhoneTips, EveryLoadableSceneHasASuitableTip) {
    // This test has no fixture, so it sets up the assets, profile and inventory itself; the tips'
    // conditions read the last two.
    eng::ResetAssets(eng::AssetRoot());
    auto tips = eng::GetAssets().LoadAll<PhoneTip>(Phone::kTipFolder);
    EXPECT_TRUE(eng::GetAssets().Problems().empty()) << eng::GetAssets().Problems().front();
    ASSERT_GE(tips.size(), 20u);
    // With a fresh profile, tips that ask for progress do not suit yet, so each scene needs one
    // that a new player can get.
    SaveData::currentSaveProfile = SaveData::SaveProfile();
    Items::inventory.clear();
    const char* scenes[] = {"Title Screen", "Overworld", "Speed Beginner",   "Flying Pro",
                            "Race",         "Battle",    "Tournament",       "Tournament Results",
                            "Arena",        "Arcade",    "Create Your Vavo", ""};
    for (const char* scene : scenes) {
        Transition::targetScene = scene;
        int suitable = 0;
        for (const auto& tip : tips) {
            // Checked before the suitability test, so tips that fit none of these scenes are
            // covered too.
            EXPECT_FALSE(tip->question.empty()) << tip->Name();
            EXPECT_FALSE(tip->GetAnswer().empty()) << tip->Name();
            if (!Phone::IsSuitableTip(*tip)) continue;
            ++suitable;
        }
        EXPECT_GT(suitable, 0) << scene;
    }
    Transition::Reset();
}

}  // namespace
