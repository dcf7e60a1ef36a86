#pragma once
// Walks a planned route through the whole "Overworld" scene by direction keys alone: each leg holds
// its key until the duck's step under way ends at the leg's end (closing any notice on the way with the
// action key), and each talk opens the character's box with the action key, reads every page and turns down
// whatever the last page offers. Errors logged on the way are collected, and the most objects the
// scene held at once is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneWalkFixture.h"
#include "core/ui/Message.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "story/BigDialogue.h"

namespace overworld_test {

// One leg: hold the key ('W', 'A', 'S', 'D') until the duck stands at the point; or 'T': talk to the
// NPC beside the duck (the point is the NPC's).
struct Step {
    char key;
    eng::Vec2 at;
    int npc = 0;
};
inline eng::Key KeyOf(char c) { return WalkKey(c); }

class RouteWalkTest : public SceneWalkTest {
  protected:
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
        const eng::Key key = KeyOf(s.key);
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
            // Once the step under way ends at the leg's end the key is let go, so a frame's hitch
            // cannot carry the duck one step past it.
            ok = arrived() ||
                 (!duck->animationInstructions.empty() && duck->currentWorldPositionTarget == s.at);
            if (frame % 30 == 0) CountObjects();
        }
        input->Push(eng::InputEvent::KeyUp(key));
        // A pick-up on the last step holds the game still until its notice is closed.
        world.StepUntil([&] { return duck->animationInstructions.empty() || Message::showing; }, 120);
        if (Message::showing && !DismissNotices()) return false;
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

    std::vector<int> talked;
    int notices = 0;
    size_t most = 0;  // the most objects the scene held at once
    std::vector<std::string> errors, lastButtons;
};

}  // namespace overworld_test
