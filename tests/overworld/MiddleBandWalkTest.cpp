// The walk from each first town's gate to Waterfall Town, by direction keys alone: a duck at the
// gate quest's last step (strong or fit enough) walks through the heavy gate into Whisperwood and up
// the Old Forest Road, or past the quest treadmill into the Sunny Lagoon and up the Coral Coast, talks
// to every character on the way (reading each talk to its end and turning down each challenge), and
// arrives in Waterfall Town at objective 4. Nothing on the way may log an error: a missing dialogue,
// sprite or asset would. The legs come from the map's own blockers (planned once, by breadth-first
// search), so a solid prop dropped onto a path shows here as a leg that cannot be walked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneWalkFixture.h"
#include "core/audio/SoundPlayers.h"
#include "core/input/Input2.h"
#include "core/ui/Message.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/MapZones.h"
#include "overworld/OverworldVavo.h"
#include "profile/Player.h"
#include "profile/SaveData.h"
#include "story/BigDialogue.h"
#include "story/NPC.h"

namespace middle_band_test {
namespace {

// One leg: hold the key ('W', 'A', 'S', 'D') until the duck stands at the point; or 'T': talk to the
// NPC beside the duck (the point is the NPC's).
struct Step {
    char key;
    eng::Vec2 at;
    int npc = 0;
};

#include "MiddleBandRoutes.inc"

class MiddleBandWalk : public overworld_test::SceneWalkTest {
  protected:
    void Start(bool left) {
        auto& p = SaveData::currentSaveProfile;
        p.completedTutorial = p.openedMenu = true;
        p.wentLeft = left;
        p.bridgeBroken = true;
        p.currentObjectiveID = 2;
        // Strong (left) or fit (right) enough for the gate quest, which the gate's keeper has noted.
        const float xp = Player::GetXP(10.0f);
        (left ? p.stats.strengthXP : p.stats.enduranceXP) = xp;
        auto& gateQuest = p.questData.quests[15];
        gateQuest.status = SaveData::QuestStatus::started;
        gateQuest.currentStep = 1;
        AddSoundPlayers(world.GetEngine());
        LoadOverworld({left ? -60.0f : 60.0f, 8});
        eng::Log::ClearRecent();
    }
    static size_t Count(const eng::Object& o) {
        size_t n = 1;
        for (const eng::Object* c : o.Children()) n += Count(*c);
        return n;
    }
    void CountObjects() {
        size_t n = 0;
        for (const eng::Object* root : world.GetEngine().SceneRoots()) n += Count(*root);
        most = std::max(most, n);
    }
    void CollectErrors() {
        for (const eng::LogLine& line : eng::Log::Recent())
            if (line.level == eng::LogLevel::Error) errors.push_back(line.text);
        eng::Log::ClearRecent();
    }
    // Presses the action key now and then until no notice or banner holds the game still.
    bool DismissNotices() {
        for (int n = 0; n < 40; ++n) {
            if (!Message::showing && Message::bannersShowing == 0 && Message::messageQueue.empty() &&
                eng::Time::timeScale() == 1)
                return true;
            Tap(eng::Key::Space);
            // A notice slides away on real time: give it that before looking again.
            world.StepUntil([] { return !Message::showing && Message::bannersShowing == 0; }, 90);
            world.Step(5);
        }
        return false;
    }
    // Holds the key until the duck stands at the leg's end; a notice on the way (the gate quest's
    // completion) is read and closed with the action key, and the walk goes on.
    bool Leg(const Step& s) {
        const eng::Key key = overworld_test::WalkKey(s.key);
        const bool vertical = s.key == 'W' || s.key == 'S';
        auto arrived = [&] {
            const eng::Vec2 p = At();
            return vertical ? (s.key == 'W' ? p.y >= s.at.y : p.y <= s.at.y)
                            : (s.key == 'D' ? p.x >= s.at.x : p.x <= s.at.x);
        };
        input->Push(eng::InputEvent::KeyDown(key));
        bool ok = false;
        for (int frame = 0; frame < 60 * 60 && !ok; ++frame) {
            if (Message::showing) {
                input->Push(eng::InputEvent::KeyUp(key));
                ++notices;
                if (!DismissNotices()) return false;
                input->Push(eng::InputEvent::KeyDown(key));
            }
            world.Step(1);
            ok = arrived();
            if (frame % 30 == 0) CountObjects();
        }
        input->Push(eng::InputEvent::KeyUp(key));
        world.StepUntil([&] { return duck->animationInstructions.empty(); }, 120);
        world.Step(2);
        return ok && At() == s.at;
    }
    // Opens the talk with the action key, reads every page with it and turns down whatever the last
    // page offers (the focus ring moved down to the second button, then the action).
    bool Talk(const Step& s) {
        world.Step(6);
        Tap(eng::Key::Space);
        if (!world.StepUntil([] { return BigDialogue::showing; }, 30)) return false;
        BigDialogue* box = BigDialogue::instance.Get();
        if (!box) return false;
        talked.push_back(s.npc);
        for (int page = 0; page < 20 && BigDialogue::showing; ++page) {
            world.StepUntil([&] { return !box->animatingMessage; }, 600);
            world.Step(4);
            if (box->topButtonText && box->topButtonText->text == "NEXT") {
                Tap(eng::Key::Space);
                continue;
            }
            lastButtons.push_back(box->topButtonText ? box->topButtonText->text : "");
            Tap(eng::Key::DownArrow);
            Tap(eng::Key::Return);
            world.StepUntil([] { return !BigDialogue::showing; }, 120);
        }
        world.StepUntil([] { return !BigDialogue::showing; }, 240);
        world.Step(30);
        return !BigDialogue::showing;
    }
    void Run(const std::vector<Step>& route) {
        for (const Step& s : route) {
            if (s.key == 'T') {
                ASSERT_TRUE(Talk(s)) << "NPC " << s.npc << " at " << s.at.x << ", " << s.at.y << " from "
                                     << At().x << ", " << At().y;
            } else {
                ASSERT_TRUE(Leg(s)) << "to " << s.at.x << ", " << s.at.y << " stopped at " << At().x << ", "
                                    << At().y;
            }
            CollectErrors();
        }
    }

    void DropOffTheLedge(bool left);
    std::vector<int> talked;
    int notices = 0;
    size_t most = 0;  // the most objects the scene held at once
    std::vector<std::string> errors, lastButtons;
};

TEST_F(MiddleBandWalk, LeftRouteThroughTheHeavyGateWhisperwoodAndTheForestRoad) {
    Start(true);
    Run(kLeftRoute);
    EXPECT_EQ(MapZones::CurrentZoneId(), 21);
    EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 4) << "Waterfall Town found";
    EXPECT_EQ(SaveData::GetQuestStatus(15), SaveData::QuestStatus::finished) << "the heavy gate opened";
    EXPECT_EQ(talked.size(), 16u);
    EXPECT_LT(most, 2000u) << "the zones' contents come and go as the duck walks";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The one-way ledges: off the forest road down into Brawlbury, off the coast road down into Dashford;
// neither can be walked back up.
void MiddleBandWalk::DropOffTheLedge(bool left) {
    const float x = left ? -44.0f : 44.0f, side = left ? -1.0f : 1.0f;
    Start(left);
    duck->TeleportToPosition({x, 31}, false);
    world.Step(30);
    ASSERT_TRUE(Leg({'S', {x, 30.5f}}));
    ASSERT_TRUE(Leg({left ? 'A' : 'D', {x + side, 29.5f}}))
        << "jumped down into the cove, stands at " << At().x << ", " << At().y;
    world.Step(60);
    EXPECT_EQ(MapZones::CurrentZoneId(), left ? 3 : 5);
    ASSERT_TRUE(Leg({'S', {x + side, 27}})) << "the cove opens onto the town";
    EXPECT_FALSE(Leg({'W', {x + side, 30.5f}})) << "no way back up";
}

TEST_F(MiddleBandWalk, TheForestRoadLedgeDropsIntoBrawlburyOneWay) {
    DropOffTheLedge(true);
}

TEST_F(MiddleBandWalk, TheCoastRoadLedgeDropsIntoDashfordOneWay) {
    DropOffTheLedge(false);
}

TEST_F(MiddleBandWalk, RightRoutePastTheTreadmillTheLagoonAndTheCoast) {
    Start(false);
    Run(kRightRoute);
    EXPECT_EQ(MapZones::CurrentZoneId(), 21);
    EXPECT_EQ(SaveData::currentSaveProfile.currentObjectiveID, 4) << "Waterfall Town found";
    EXPECT_EQ(talked.size(), 14u);
    EXPECT_LT(most, 2000u) << "the zones' contents come and go as the duck walks";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace middle_band_test
