// The venue choice after a challenge, and the arena over HTTPS.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "ArenaFixture.h"
#include "competitions/BattleArena.h"
#include "competitions/RaceData.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/testing/LoopbackTls.h"
#include "engine/ui/Text.h"

namespace arena_test {
namespace {

class ArenaVenuesTest : public ArenaTest {
  protected:
    // Returns null if the arena or its main menu does not appear, and the caller asserts on that.
    // GoogleTest's ASSERT macros need a function returning void, so they cannot be used in here.
    Arena* Ready() {
        Arena* arena = EnterArena();
        if (!arena || !WaitFor(&Arena::menu)) return nullptr;
        return arena;
    }
};

// The choice is opened 12 times, because a venue shown twice might turn up in some draws only. The
// set drops equal names, so a size of 3 means three different venues.
TEST_F(ArenaVenuesTest, ThreeDifferentBattleArenas) {
    Arena* arena = Ready();
    ASSERT_TRUE(arena);
    for (int round = 0; round < 12; ++round) {
        arena->ShowBattleArenas();
        std::set<std::string> names;
        for (auto& card : arena->arenaChoices) {
            ASSERT_TRUE(card.battleArena);
            names.insert(card.battleArena->name);
            EXPECT_EQ(card.name.Get()->text, card.battleArena->name);
            EXPECT_TRUE(card.bg.Get()->sprite);
        }
        EXPECT_EQ(names.size(), 3u);
    }
    arena->arenaChoices[1].Click();
    // The click stores the venue's type in a static of Battle, where the scene it loads can read
    // it.
    EXPECT_EQ(Battle::arenaType, arena->arenaChoices[1].battleArena->arenaType);
    EXPECT_TRUE(Arrives("Battle"));
}

TEST_F(ArenaVenuesTest, ThreeCoursesFromThreeAreasEachWithOneLivePreview) {
    Arena* arena = Ready();
    ASSERT_TRUE(arena);
    for (const auto& race : Arena::races()) EXPECT_FALSE(race->bannedFromArena) << race->id;
    // An area no arena course is set in offers none.
    std::set<int> used;
    for (const auto& race : Arena::races()) used.insert(static_cast<int>(race->areaType));
    // Starts one past the last area, in case every area has a course. If the loop finds an unused
    // area, that one is taken instead. Either way the lookup must answer -1.
    int empty = static_cast<int>(Race::AreaType::final) + 1;
    for (int area = 0; area <= static_cast<int>(Race::AreaType::final); ++area)
        if (!used.count(area)) empty = area;
    EXPECT_EQ(Arena::GetRaceIdInArea(empty), -1);

    // These references do not keep their objects alive: Get() gives null once an object is gone,
    // and the check after the loop relies on that.
    std::vector<eng::ObjectRef> firstCopies;
    for (int round = 0; round < 2; ++round) {
        arena->ShowRaces();
        std::set<int> areas;
        for (auto& card : arena->raceChoices) {
            ASSERT_TRUE(card.raceData && card.raceArea);
            EXPECT_NE(card.raceData->id, 143) << "the tutorial course is not an arena course";
            EXPECT_EQ(card.raceData->areaType, card.raceArea->areaType);
            areas.insert(static_cast<int>(card.raceArea->areaType));
            eng::Object* copy = card.gameObject.Get();
            ASSERT_TRUE(copy);
            eng::Object* cameraObject = copy->FindChild("Camera");
            ASSERT_TRUE(cameraObject);
            auto* camera = cameraObject->Get<eng::Camera>();
            ASSERT_TRUE(camera && camera->targetTexture);
            EXPECT_EQ(camera->targetTexture->Width(), 512);
            // An orthographic size is half the height of the view, so a course with previewSize 10
            // needs a camera size of 5.
            EXPECT_FLOAT_EQ(camera->orthographicSize, card.raceData->previewSize * 0.5f);
            // The card must show the very texture its own camera draws into; otherwise the preview
            // would stand still or show another course.
            EXPECT_EQ(card.race.Get()->texture, camera->targetTexture);
            if (round == 0) firstCopies.push_back(card.gameObject);
        }
        EXPECT_EQ(areas.size(), 3u);
        // Lets a frame pass, so that the copies replaced in this round are really gone before they
        // are looked for.
        world.Step(1);
    }
    for (const auto& old : firstCopies) EXPECT_FALSE(old.Get()) << "opening again leaves one copy per card";

    Arena::RaceChoice& pick = arena->raceChoices[2];
    // The course and its area are kept in two statics of Race. The click has to set both, or the
    // race would run in the wrong surroundings.
    pick.Click();
    EXPECT_EQ(Race::raceToLoad, pick.raceData);
    EXPECT_EQ(Race::areaType, pick.raceArea->areaType);
    EXPECT_TRUE(Arrives("Race"));
}

class ArenaTlsTest : public ArenaTest {
  protected:
    // The base class is constructed before any member of this class exists, so the certificate
    // files cannot be a member. A static inside the function is made on first use and stays valid
    // for the rest of the run.
    static CertificateFiles& Files() {
        static CertificateFiles files;
        return files;
    }
    ArenaTlsTest() : ArenaTest(WithTls(Files()), Files().cert) {}
};

// The address is checked first, so the test cannot pass over plain HTTP. The id 1 then shows that
// a whole upload and its reply went through the encrypted connection.
TEST_F(ArenaTlsTest, TheArenaSpeaksHttpsToATrustedCertificate) {
    ASSERT_EQ(server->BaseUrl().rfind("https://", 0), 0u);
    ASSERT_TRUE(EnterArena());
    ASSERT_TRUE(WaitFor(&Arena::menu));
    EXPECT_EQ(SaveData::currentSaveProfile.arenaVavoInfo.id, "1");
}

}  // namespace
}  // namespace arena_test
